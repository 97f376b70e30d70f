/*
 * Runs the open dialog as a loop over a ModalScreen. Each pass rebuilds the texts if the folder
 * changed, lays out the panel from the screen size and the model's focus, draws it, then waits for
 * one event and hands it to the model. The first shown row carries over from pass to pass, so the
 * list scrolls only as far as it must to keep the focus visible. Clicks from an event are tested
 * against the layout the last frame was drawn with.
 */
#include "views/OpenDialogWindow.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "widgets/Fonts.h"
#include "widgets/ModalScreen.h"
#include "widgets/RoundedPanel.h"
#include "widgets/Text.h"

namespace {

constexpr int kMargin = 16;
// NextEvent's time limit in milliseconds; when it passes without an event, the loop draws again.
constexpr int kIdleRedrawMs = 250;

struct Layout {
  int x = 0, y = 0, width = 0, height = 0;
  int rowsTop = 0;  // window y of the first shown row
  int rowHeight = 1;
  int shownRows = 1;
  int firstRow = 0;
};

// The panel's texts, made again when the folder changes.
struct Texts {
  std::u16string folder;
  std::unique_ptr<Text> title;
  std::vector<std::unique_ptr<Text>> rows;
};

void Refresh(Texts& texts, const OpenDialogModel& model, int width) {
  // The first pass has no title yet, so it always builds; later passes rebuild only when the
  // folder changed. The row texts match the model's rows by index.
  if (texts.title && texts.folder == model.Folder()) return;
  texts.folder = model.Folder();
  texts.title = std::make_unique<Text>(u"Open: " + model.Folder(), g_fonts.ListTitleFont, width);
  texts.rows.clear();
  for (const OpenDialogRow& row : model.Rows())
    texts.rows.push_back(std::make_unique<Text>(row.isFolder ? row.name + u"/" : row.name, g_fonts.ListFont, width));
}

Layout LayOut(const ModalScreen& screen, const OpenDialogModel& model, const Texts& texts, int firstRow) {
  Layout layout;
  // For a 1000x800 screen the panel is 600x560 at (200, 120).
  layout.width = screen.Width() * 3 / 5;
  layout.height = screen.Height() * 7 / 10;
  layout.x = (screen.Width() - layout.width) / 2;
  layout.y = (screen.Height() - layout.height) / 2;
  const int titleHeight = texts.title && texts.title->Valid() ? texts.title->Height() : 0;
  layout.rowsTop = layout.y + kMargin + titleHeight + 8;
  // At least 1, so the divisions below and in RowAt never divide by zero.
  layout.rowHeight = std::max(1, g_fonts.ListFont.LineHeight());
  // With the panel above, a 20-pixel title and 20-pixel rows: rowsTop = 120+16+20+8 = 164, so
  // (680-16-164)/20 = 25 rows.
  layout.shownRows = std::max(1, (layout.y + layout.height - kMargin - layout.rowsTop) / layout.rowHeight);
  // The focused row stays in sight.
  const int focus = model.Focus();
  // With firstRow 0, 25 shown rows and focus 30, the first row becomes max(0, 30-24) = 6. A later
  // focus of 3 pulls it back to 3.
  firstRow = std::min(firstRow, focus);
  firstRow = std::max(firstRow, focus - layout.shownRows + 1);
  layout.firstRow = std::max(0, firstRow);
  return layout;
}

void Draw(const Layout& layout, const OpenDialogModel& model, const Texts& texts) {
  glPushMatrix();
  glTranslatef(static_cast<float>(layout.x), static_cast<float>(layout.y), 0);
  DrawRoundedPanel(RoundedPanel{layout.width, layout.height, 12, 0, 0, 0, 0.9f});
  glPopMatrix();
  if (texts.title && texts.title->Valid()) {
    glPushMatrix();
    glTranslatef(static_cast<float>(layout.x + kMargin), static_cast<float>(layout.y + kMargin), 0);
    texts.title->Draw(1, 0.85f, 0.4f);
    glPopMatrix();
  }
  // Stops at the end of the rows or at the last row that fits, whichever comes first.
  const int last = std::min(static_cast<int>(texts.rows.size()), layout.firstRow + layout.shownRows);
  for (int i = layout.firstRow; i < last; ++i) {
    const float top = static_cast<float>(layout.rowsTop + (i - layout.firstRow) * layout.rowHeight);
    // The highlight is drawn before the text, so the text lies on top of it.
    if (i == model.Focus()) {
      glDisable(GL_TEXTURE_2D);
      glEnable(GL_BLEND);
      glColor4f(0.3f, 0.45f, 0.8f, 0.8f);
      glRectf(static_cast<float>(layout.x + kMargin / 2), top,
              static_cast<float>(layout.x + layout.width - kMargin / 2), top + static_cast<float>(layout.rowHeight));
    }
    // A row whose text is not valid still gets its highlight but no text.
    if (!texts.rows[i]->Valid()) continue;
    glPushMatrix();
    glTranslatef(static_cast<float>(layout.x + kMargin), top, 0);
    if (model.Rows()[i].isFolder)
      texts.rows[i]->Draw(0.8f, 0.9f, 1.0f);
    else
      texts.rows[i]->DrawWhite();
    glPopMatrix();
  }
}

// The row under a window point; -1 for none.
int RowAt(const Layout& layout, const OpenDialogModel& model, int x, int y) {
  // Points left or right of the panel, or above the first row, hit nothing.
  if (x < layout.x || x >= layout.x + layout.width || y < layout.rowsTop) return -1;
  // For example, y = rowsTop + 45 with 20-pixel rows and firstRow 6 gives row 6 + 2 = 8.
  const int row = layout.firstRow + (y - layout.rowsTop) / layout.rowHeight;
  // Points below the last shown row or past the end of the rows hit nothing.
  if (row >= layout.firstRow + layout.shownRows || row >= static_cast<int>(model.Rows().size())) return -1;
  return row;
}

}  // namespace

std::u16string RunOpenDialog(OpenDialogModel& model) {
  ModalScreen screen;
  // Without a window the dialog returns "" and leaves the model untouched.
  if (!screen.IsOpen()) return std::u16string();
  Texts texts;
  int firstRow = 0;
  while (!model.Done()) {
    // Wraps text to the panel width of LayOut (three fifths of the screen) minus both margins, so
    // these two must agree.
    Refresh(texts, model, screen.Width() * 3 / 5 - 2 * kMargin);
    const Layout layout = LayOut(screen, model, texts, firstRow);
    // Kept for the next pass, so the scroll position persists between frames.
    firstRow = layout.firstRow;
    screen.BeginFrame();
    Draw(layout, model, texts);
    screen.EndFrame();
    SDL_Event event;
    if (!screen.NextEvent(&event, kIdleRedrawMs)) continue;
    switch (event.type) {
      // Closing the window cancels the dialog, so Chosen stays "".
      case SDL_QUIT: model.Cancel(); break;
      case SDL_KEYDOWN: model.Key(event.key.keysym.sym); break;
      case SDL_MOUSEBUTTONDOWN: {
        // The wheel moves the focus one row, and the next LayOut scrolls to keep it in sight.
        if (event.button.button == SDL_BUTTON_WHEELUP) model.MoveFocus(-1);
        if (event.button.button == SDL_BUTTON_WHEELDOWN) model.MoveFocus(1);
        if (event.button.button != SDL_BUTTON_LEFT) break;
        const int row = RowAt(layout, model, event.button.x, event.button.y);
        if (row < 0) break;
        if (row == model.Focus())
          model.Activate();
        else
          model.SetFocus(row);
        break;
      }
      default: break;
    }
  }
  return model.Chosen();
}
