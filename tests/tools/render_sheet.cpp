// Renders what the program draws into PNGs so that a person can look at it:
//   - every built-in image through OpenGL, as the program shows them: each at
//     its own size on a dark and on a light background, and at half size (from
//     its mipmaps), in index order, left to right, top to bottom;
//   - the widgets: texts in the eight fonts (accented, Greek, Cyrillic, missing
//     glyphs, shortened, shadowed), rounded panels, text panels with a cursor,
//     the hover table and both progress boxes;
//   - the icon menu opened on the canvas, with separators, a disabled icon and
//     the pointer over one icon, and the input field with a prompt, a hint, a
//     typed text shortened in the middle and completions with one selected,
//     over a few snowflakes;
//   - the side lists: a file list with every kind of row (selected, hovered)
//     at the left, a scrolled tag list with a folded section at the right;
//   - film strips of one and of two rows, coloured quads standing in for the
//     pictures, the middle one selected;
//   - the modal forms: a Yes/No message box with the mouse over "No", and the
//     "Edit IPTC data" form part way through an edit, its caret in a caption
//     longer than its box.
//
//   render_sheet [images.png [widgets.png [menu-input.png [lists.png [filmstrip.png
//                [forms.png]]]]]]      (needs DISPLAY)

#include <png.h>

#include <cstdio>
#include <vector>

#include "images/BuiltinImages.h"
#include "images/TextureList.h"
#include "runtime/CommandCode.h"
#include "runtime/SharedTextures.h"
#include "support/GlWindow.h"
#include "util/PseudoRandom.h"
#include "widgets/EditIPTCWindow.h"
#include "widgets/Fonts.h"
#include "widgets/InputField.h"
#include "widgets/MainMenu.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "widgets/FilmStrip.h"
#include "widgets/Fonts.h"
#include "widgets/ListView.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/Snow.h"
#include "widgets/Table.h"
#include "widgets/TextPanel.h"
#include "widgets/TexturedQuad.h"
#include "widgets/WindowMessageBox.h"

namespace {

constexpr int Columns = 6;
constexpr int Rows = 5;
constexpr int CellWidth = 200;
constexpr int CellHeight = 150;

void Rect(float x, float y, float width, float height) { DrawTexturedQuad(x, y, width, height); }

void Background(float x, float y, float width, float height, float grey) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor3f(grey, grey, grey);
  Rect(x, y, width, height);
}

void Icon(int index, float x, float y, float scale) {
  const BuiltinImage& image = *BuiltinImages()[index];
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, IconTextures[index]);
  glColor3f(1, 1, 1);
  Rect(x, y, image.width * scale, image.height * scale);
}

// Draws a widget with its top-left corner at (x, y) from the window's.
template <typename Widget, typename Draw>
void At(float x, float y, Widget&& widget, Draw draw) {
  glPushMatrix();
  glTranslatef(x, y, 0);
  draw(widget);
  glPopMatrix();
}

void DrawWidgets() {
  glClearColor(0.25f, 0.3f, 0.35f, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  const struct {
    const char16_t* name;
    const Font& font;
  } fonts[] = {
      {u"DirectoryFont", g_fonts.DirectoryFont},     {u"FilmStripFont", g_fonts.FilmStripFont},
      {u"InputFieldFont", g_fonts.InputFieldFont},   {u"ImageDetailFont", g_fonts.ImageDetailFont},
      {u"ImageDetailTitleFont", g_fonts.ImageDetailTitleFont}, {u"StatusLineFont", g_fonts.StatusLineFont},
      {u"ListFont", g_fonts.ListFont},               {u"ListTitleFont", g_fonts.ListTitleFont},
  };
  std::vector<Text> texts;
  float y = 10;
  for (const auto& f : fonts) {
    texts.emplace_back(std::u16string(f.name) + u": Café déjà vu, Ελληνικά, Кириллица", f.font, 0);
    At(10, y, texts.back(), [](const Text& t) { t.DrawWhite(); });
    y += f.font.LineHeight();
  }
  Text missing(u"Missing glyphs: 漢字 \U0001F600 end", g_fonts.ListFont, 0);
  At(10, y, missing, [](const Text& t) { t.Draw(1, 1, 0.5f); });
  y += g_fonts.ListFont.LineHeight();
  Text shortened(u"A very long folder name that is shortened in the middle to 300 pixels", g_fonts.ListFont, 300);
  At(10, y, shortened, [](const Text& t) { t.Draw(0.6f, 0.9f, 1); });
  y += g_fonts.ListFont.LineHeight() + 6;
  RoundedPanel light{260, 40, 0, 0.9f, 0.9f, 0.85f, 1};
  At(10, y, light, DrawRoundedPanel);
  Text shadowed(u"Shadowed title", g_fonts.DirectoryFont, 0);
  At(20, y + 4, shadowed, [](const Text& t) { t.DrawWithShadow(1, 0.8f, 0.2f); });

  // Rounded panels: no corners, small corners, large coloured corners.
  At(620, 10, RoundedPanel{120, 90, 0, 1, 1, 1, 0.85f}, DrawRoundedPanel);
  At(760, 10, RoundedPanel{120, 90, 8, 0, 0, 0, 0.85f}, DrawRoundedPanel);
  At(900, 10, RoundedPanel{160, 90, 30, 0.2f, 0.5f, 1, 0.9f}, DrawRoundedPanel);

  // Text panels: fitted with wrapped paragraphs and a cursor; outlined.
  TextPanel fitted(u"Wrapped text panel: these words wrap at 260 pixels, greedily.\n\nA second paragraph, "
                   u"half a line below.",
                   g_fonts.StatusLineFont, 260);
  fitted.margin = 12;
  At(620, 120, fitted, [](const TextPanel& p) { p.Draw(true); });
  TextPanel outlined(u"Outlined panel, at least 400 wide", g_fonts.InputFieldFont, 0);
  outlined.fitToText = false;
  outlined.margin = 8;
  At(620, 260, outlined, [](const TextPanel& p) { p.Draw(false); });

  // The hover table on its panel, limited to 330 pixels.
  Table table(330);
  const Font& title = g_fonts.ImageDetailTitleFont;
  const Font& value = g_fonts.ImageDetailFont;
  const std::pair<const char16_t*, const char16_t*> rows[] = {
      {u"File", u"IMG_2041.jpg"},
      {u"Size", u"4000 x 3000"},
      {u"Modified", u"Tuesday 14:05"},
      {u"Caption", u"Evening on the beach after the long walk along the cliffs, with the whole family"},
  };
  for (const auto& row : rows) {
    table.AddRow();
    table.AddText(row.first, title, CellRightAligned, 0);
    table.AddText(row.second, value, 0, 0);
  }
  table.AddRow();
  table.AddText(u"Tags", title, CellRightAligned, 0);
  table.AddIcons(std::vector<GLuint>(12, IconTextures[0]), 24, 0, 0);
  const int tableWidth = table.GetWidth() + 8, tableHeight = table.GetHeight();
  At(620, 330, RoundedPanel{tableWidth + 24, tableHeight + 24, 12, 0, 0, 0, 0.85f}, DrawRoundedPanel);
  At(632, 342, table, [](Table& t) { t.Draw(); });

  // Progress boxes: the bar at one half, and the stripes.
  ProgressOverlay bar(0, u"", u"");
  bar.SetTitle(u"Loading folder");
  bar.SetMessage(u"Reading IMG_2041.jpg (20 of 40)");
  bar.SetProgress(0.5f);
  At(10, 380, bar, [](const ProgressOverlay& p) { p.Draw(); });
  ProgressOverlay stripes(1, u"", u"");
  stripes.SetTitle(u"Searching");
  stripes.SetMessage(u"Looking through the library, which may take a while");
  stripes.SetProgress(-1);
  At(10, 400 + bar.GetHeight(), stripes, [](const ProgressOverlay& p) { p.Draw(); });
  glFinish();
}

void DrawMenuAndInput(int width, int height) {
  // The canvas menu: left-packed navigation and sorting, right-packed tagging.
  MainMenu menu(8, 8, width - 16, 48 + 16);
  menu.AddEntry(u"Back", CommandBack, AlignLeft, 0, IconTextures[IconPrevious]);
  menu.AddEntry(u"Forward", CommandForward, AlignLeft, EntryDisabled, IconTextures[IconNext]);
  menu.AddEntry(u"Parent folder", CommandParent, AlignLeft, 0, IconTextures[IconParent]);
  menu.AddSeparator(AlignLeft);
  menu.AddEntry(u"Sort by name", CommandSortByName, AlignLeft, 0, IconTextures[IconSortByName]);
  menu.AddEntry(u"Sort by time", CommandSortByTime, AlignLeft, 0, IconTextures[IconSortByTime]);
  menu.AddEntry(u"Sort by colour", CommandSortByColor, AlignLeft, 0, IconTextures[IconSortGroups]);
  menu.AddEntry(u"Find", CommandFind, AlignRight, 0, IconTextures[IconFind]);
  menu.AddSeparator(AlignRight);
  menu.AddEntry(u"Tag images", CommandTagImages, AlignRight, 0, IconTextures[IconTagImages]);
  menu.AddEntry(u"Favourite", CommandMakeFavorite, AlignRight, EntryDisabled, IconTextures[IconFavorite]);
  menu.EntryLabelAt(8 + 48 * 4 + 8 + 20, 30);  // the pointer over "Sort by time"
  while (menu.Draw()) {
  }

  // Snow that has fallen for a while, drawn in the shell's centred projection.
  glClearColor(0.25f, 0.3f, 0.35f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SeedRandom(1);
  for (int frame = 0; frame < 1000; ++frame) StepSnow(SnowFlakes, width, height, Random, [](auto&, float) {});
  glPushMatrix();
  glTranslatef(width / 2, height / 2, 0);
  DrawSnow(width, height);
  glPopMatrix();
  menu.Draw();

  // The input field as the shell centres it, with the typed text too long for a
  // 700-pixel window, and the second completion selected.
  InputField field(0);
  field.Resize(700);
  field.SetPromptAndHint(u"Fast Search", u"Words, \"phrases\", -excluded, ~fuzzy, tag:, path:, date:, color:");
  field.SetText(u"holiday beach 2019 tag:family path:/home/someone/Pictures/Holidays in the mountains/2019");
  field.SetCompletions({u"holiday beach 2019", u"holiday beach 2019 tag:family",
                        u"holiday beach 2019 tag:family path:/home/someone/Pictures/A folder with a very long name "
                        u"that the list shortens in the middle/2019",
                        u"holiday"});
  field.MoveSelection(1);
  field.MoveSelection(1);
  At((width - field.GetWidth()) / 2, 200, field, [](const InputField& f) { f.Draw(true); });
  glFinish();
}

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

std::unique_ptr<Image> Picture(const std::u16string& path) {
  return std::make_unique<Image>(Image::Detached{}, path, 0, false, false, false, u"");
}

// Draws frames until nothing moves any more, so that what is written is what
// stays on the screen.
template <typename Frame>
void Settle(Frame frame) {
  for (int i = 0; i < 300; ++i) {
    glClearColor(0.25f, 0.3f, 0.35f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    glLoadIdentity();
    const bool moving = frame();
    glPopMatrix();
    if (!moving) break;
  }
  glFinish();
}

void DrawLists(int width, int height) {
  std::vector<std::unique_ptr<Image>> pictures;
  ListView files(u"Holiday 2024", width, height, ListLeft);
  files.AddSeparator(u"Pictures");
  const char16_t* names[] = {u"IMG_2041.jpg", u"IMG_2042.jpg", u"beach at dusk.png", u"cliffs.jpg",
                             u"a very long file name that the row shortens in the middle of it, twice over.jpg",
                             u"family.jpg", u"sunset.jpg"};
  for (const char16_t* name : names) {
    pictures.push_back(Picture(u"/home/me/Pictures/2024/" + std::u16string(name)));
    files.AddFileRow(static_cast<int>(pictures.size()) - 1, pictures.back().get());
  }
  pictures[2]->selected = true;
  files.AddBlankSeparator();
  for (const char16_t* folder : {u"Autumn", u"Spring", u"Summer"}) files.AddDirRow(folder);
  files.Row(files.RowCount() - 1).SetSelected(true);
  files.AddSeparator(u"History");
  files.AddHistoryRow(100, u"Today: /home/me/Pictures/2024");
  files.AddHistoryRow(101, u"Yesterday: tag:beach");
  files.UpdateHover(100, files.TitleHeight() + g_fonts.ListFont.LineHeight() + 11 + 4 * g_fonts.ListFont.LineHeight() + 2);

  ListView tags(u"Tags", width, height, ListRight);
  tags.AddSeparator(u"Top tags");
  for (int i = 0; i < 6; ++i) tags.AddTagRow(i, u"top" + std::u16string(1, u'a' + i), u"Top tag " + std::u16string(1, u'A' + i));
  tags.AddSeparator(u"People (folded)");
  for (int i = 0; i < 5; ++i) tags.AddTagRow(10 + i, u"person" + std::u16string(1, u'a' + i), u"");
  tags.AddBlankSeparator();
  for (int i = 0; i < 60; ++i)
    tags.AddTagRow(20 + i, u"keyword " + Number(i), u"");
  tags.Row(tags.RowCount() - 58).SetSelected(true);
  // Fold the second section, then scroll so the top tags leave the page.
  const int line = g_fonts.ListFont.LineHeight(), top = tags.TitleHeight();
  tags.HitTest(width - 100, top + line + 11 + 6 * line + 2, true);
  tags.Wheel(1);
  tags.UpdateHover(width - 100, top + 11 * line + 2);
  Settle([&] { return files.Draw() | tags.Draw(); });
}

// Each picture a quad of its own hue filling its box, with a darker frame.
bool DrawColouredQuad(const std::vector<std::unique_ptr<Image>>& pictures, Image& picture, const StripPicture& how) {
  size_t index = 0;
  while (pictures[index].get() != &picture) ++index;
  const float hue = index * 0.618f - static_cast<int>(index * 0.618f);
  const float box = how.box;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor3f(0.2f + 0.6f * hue, 0.8f - 0.5f * hue, 0.3f + 0.3f * (1 - hue));
  DrawTexturedQuad(-box / 2, -box / 2, box, box);
  if (how.highlighted) {
    glColor3f(1, 1, 1);
    glLineWidth(2);
    glBegin(GL_LINE_LOOP);
    glVertex2f(-box / 2, -box / 2);
    glVertex2f(box / 2, -box / 2);
    glVertex2f(box / 2, box / 2);
    glVertex2f(-box / 2, box / 2);
    glEnd();
    glLineWidth(1);
  }
  return false;
}

void DrawFilmStrips(int width, int height) {
  std::vector<std::unique_ptr<Image>> pictures;
  for (int i = 0; i < 40; ++i) pictures.push_back(Picture(u"/home/me/Pictures/strip_" + std::u16string(1, u'A' + i % 26) + u".jpg"));
  auto drawer = [&pictures](Image& picture, const StripPicture& how) { return DrawColouredQuad(pictures, picture, how); };
  FilmStrip one(width, height, drawer), two(width, height, drawer);
  for (int i = 0; i < 12; ++i) one.AddItem(i, pictures[i].get());
  for (int i = 0; i < 40; ++i) two.AddItem(i, pictures[i].get());
  one.Select(5);
  two.Select(20);
  const RuntimeValues saved = g_runtime;
  Settle([&] {
    glTranslatef(0, -height / 2 + 160, 0);
    g_runtime.FilmStripRows = 1;
    bool moving = one.Draw();
    glTranslatef(0, 360, 0);
    g_runtime.FilmStripRows = 2;
    return two.Draw() | moving;
  });
  g_runtime = saved;
}

void DrawForms(int width, int height) {
  // Something to stand for the frame the forms open over.
  glClearColor(0.2f, 0.25f, 0.3f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int i = 0; i < 12; ++i)
    At(20 + (i % 6) * 195, 40 + (i / 6) * 360, RoundedPanel{170, 300, 10, 0.3f + 0.05f * (i % 5), 0.5f, 0.6f, 1},
       DrawRoundedPanel);

  const int half = width * 40 / 100;
  WindowMessageBox box("Delete files", "Delete 3 files for good?\nThey cannot be brought back.", MessageBoxYesNo,
                       half, height);
  const FormRect no = box.Form().Buttons()[1].rect;
  box.Form().Hover(no.x + 1, no.y + 1);
  box.Draw();

  IPTCInfo record;
  record.headline = u"Evening at the beach";
  record.caption = u"Walking along the cliffs after sunset, the whole family; the light over the bay "
                   u"turned from orange to violet while the tide came in, and the children ran back and forth "
                   u"between the rocks.\r\nSecond paragraph.\r\nThird paragraph, further down.";
  record.copyrightNotice = u"\u00a9 2010 Ann \u00c5str\u00f6m";
  EditIPTCWindow dialog(record, u"/home/ann/Pictures/2010/Summer holiday/IMG_2041.jpg", width - half, height);
  EditIPTCForm& form = dialog.Form();
  SDL_keysym key = {};
  key.sym = SDLK_TAB;
  form.Key(key);  // to Caption
  key.sym = SDLK_DOWN;
  for (int i = 0; i < 6; ++i) form.Key(key);
  key.sym = SDLK_END;
  form.Key(key);
  key.sym = SDLK_UNKNOWN;
  for (char16_t c : std::u16string(u" \u00c9t\u00e9 \u65e5\u672c")) {
    key.unicode = c;
    form.Key(key);
  }
  glPushMatrix();
  glTranslatef(static_cast<float>(half), 0, 0);
  dialog.Draw(true);
  glPopMatrix();
  glFinish();
}

bool WritePng(const GlWindow& window, const char* path) {
  std::vector<uint8_t> frame = ReadFrame(window);
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = window.Width();
  image.height = window.Height();
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path, 0, frame.data(), 0, nullptr)) {
    std::fprintf(stderr, "render_sheet: cannot write %s: %s\n", path, image.message);
    return false;
  }
  std::printf("%s\n", path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* output = argc > 1 ? argv[1] : "builtin-images.png";
  const char* widgetsOutput = argc > 2 ? argv[2] : "widgets.png";
  const char* menuOutput = argc > 3 ? argv[3] : "menu-input.png";
  const char* listsOutput = argc > 4 ? argv[4] : "lists.png";
  const char* stripOutput = argc > 5 ? argv[5] : "filmstrip.png";
  const char* formsOutput = argc > 6 ? argv[6] : "forms.png";
  GlWindow window(Columns * CellWidth, Rows * CellHeight);
  if (!window.IsOpen()) {
    std::fprintf(stderr, "render_sheet: %s\n", window.Error().c_str());
    return 1;
  }
  CreateSharedTextures();
  TextureList textures;
  CreateIconTextures(textures);

  // Drawn from the top-left corner of the window.
  glTranslatef(-window.Width() / 2, -window.Height() / 2, 0);
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int i = 0; i < BuiltinImageCount; ++i) {
    float x = (i % Columns) * CellWidth, y = (i / Columns) * CellHeight;
    Background(x + 4, y + 4, 92, CellHeight - 8, 0.15f);
    Background(x + 100, y + 4, 96, CellHeight - 8, 0.88f);
    bool tall = i == IconEdgeArrow;
    float top = tall ? y + 11 : y + 14;
    Icon(i, x + 14, top, 1);
    Icon(i, x + 116, top, 1);
    if (!tall) {
      Icon(i, x + 30, y + 96, 0.5f);
      Icon(i, x + 132, y + 96, 0.5f);
    } else {
      Icon(i, x + 56, top, 0.5f);
      Icon(i, x + 158, top, 0.5f);
    }
  }
  glFinish();
  if (!WritePng(window, output)) return 1;

  OpenGlobalFonts();
  DrawWidgets();
  if (!WritePng(window, widgetsOutput)) return 1;
  DrawMenuAndInput(window.Width(), window.Height());
  if (!WritePng(window, menuOutput)) return 1;
  DrawLists(window.Width(), window.Height());
  if (!WritePng(window, listsOutput)) return 1;
  DrawFilmStrips(window.Width(), window.Height());
  if (!WritePng(window, stripOutput)) return 1;
  DrawForms(window.Width(), window.Height());
  if (!WritePng(window, formsOutput)) return 1;
  DeleteSharedTextures();
  return 0;
}
