#include <GL/gl.h>

#include <ctime>

#include "canvas/CanvasView.h"
#include "canvas/Selection.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "shell/Browser.h"
#include "shell/HoverFacts.h"
#include "shell/HoverPanelPlace.h"
#include "widgets/Fonts.h"
#include "widgets/PushedMatrix.h"
#include "widgets/RoundedPanel.h"

namespace {

// How long (ms) the pointer must rest before a panel first shows; once one
// shows, it follows the pointer from picture to picture at once.
constexpr Uint32 kHoverRest = 200;
// The table left when the pointer is on no picture.
constexpr int kEmptyTableWidth = 300;
constexpr int kFactIconSize = 16;
constexpr int kPanelRadius = 8;
constexpr float kPanelAlpha = 0.85f;
// The title and the table stand this far inside the panel, and apart.
constexpr int kPanelInset = 8;

const Font& FontOf(FactFont font) {
  return font == FactFont::Title ? g_fonts.ImageDetailTitleFont : g_fonts.ImageDetailFont;
}

Table FactTable(const std::vector<FactRow>& rows) {
  Table table(static_cast<int>(g_runtime.BigThumbSize * 1.5));
  for (size_t k = 0; k < rows.size(); ++k) {
    const FactRow& row = rows[k];
    if (k > 0) table.AddRow();
    table.AddText(row.label, g_fonts.ImageDetailTitleFont, 0, 0);
    if (row.icons.empty()) {
      table.AddText(row.text, FontOf(row.font), row.rightAligned ? CellRightAligned : 0, 0);
    } else {
      std::vector<GLuint> textures;
      for (int icon : row.icons) textures.push_back(IconTextures[icon]);
      table.AddIcons(textures, kFactIconSize, 0, 0);
    }
  }
  table.Layout();
  return table;
}

}  // namespace

void Browser::ChooseHoveredPicture(int pointerX, int pointerY, Uint32 now, bool interactive) {
  // The canvas under the viewer is not what the pointer points at.
  if (viewMode == ViewViewer) {
    canvas.hoverImage = -1;
    return;
  }
  // A progress frame may be drawn inside a library statement, where reading
  // facts must not query; a panel shown keeps still until the next frame of
  // the loop, as it does while the pointer is in the menu bar.
  if (!interactive || mainMenu.Contains(pointerX, pointerY)) return;
  const bool rested = canvas.hoverHoldTime != -1 && canvas.dragMode == 0 &&
                      now - static_cast<Uint32>(canvas.hoverHoldTime) > kHoverRest;
  if (!rested && canvas.hoverImage == -1) return;
  const int hovered = ImageAt(Canvas(), pointerX, pointerY);
  // The facts of one picture are read once however long the pointer stays.
  if (hovered == canvas.hoverImage) return;
  canvas.hoverImage = hovered;
  hoverFade.current = 0;
  hoverFade.target = 1;
  if (hovered == -1) {
    hoverTable = Table(kEmptyTableWidth);
    return;
  }
  Image& picture = *images[hovered];
  hoverTitle.Set(HoverTitle(picture.path, picture.isFolder));
  hoverTable =
      FactTable(picture.isFolder ? ReadFolderFacts(picture) : ReadPictureFacts(picture, std::time(nullptr)));
}

void Browser::DrawHoveredPicture(bool interactive) {
  Image& picture = *images[canvas.hoverImage];
  const float fade = hoverFade.current, zoom = canvas.canvasZoom.current;
  const float big = static_cast<float>(g_runtime.BigThumbSize);
  try {
    PushedMatrix grown;
    glTranslatef(picture.drawPosition.x, picture.drawPosition.y, 0);
    // From the thumbnail at canvas scale to the large thumbnail at screen
    // scale, whatever the zoom.
    const float scale = (1 - fade) + fade / zoom;
    glScalef(scale, scale, scale);
    const float box = g_runtime.ThumbSize * (1 - fade) + big * fade;
    // Its loading is its own: it takes nothing of the frame's thumbnail
    // budget and asks for no frame.
    picture.Draw(box, box, false, interactive, false, true, false, 1.0f);
  } catch (...) {
    DropImage(canvas.hoverImage);
    return;
  }

  PushedMatrix panel;
  glTranslatef(picture.drawPosition.x, picture.drawPosition.y, 0);
  glScalef(1 / zoom, 1 / zoom, 1 / zoom);
  HoverPanelSizes sizes;
  if (!hoverTitle.String().empty()) {
    sizes.titleWidth = hoverTitle.Width();
    sizes.titleHeight = hoverTitle.GetFont().LineHeight();
  }
  sizes.tableWidth = hoverTable.GetWidth();
  sizes.tableHeight = hoverTable.GetHeight();
  sizes.originalWidth = picture.originalWidth;
  sizes.originalHeight = picture.originalHeight;
  sizes.centreY = (canvas.camera.currentY + picture.drawPosition.y) * zoom;
  sizes.bigThumbSize = g_runtime.BigThumbSize;
  sizes.screenHeight = screenHeight;
  const HoverPanelPlace place = PlaceHoverPanel(sizes);
  glTranslatef(static_cast<float>(place.left), place.top, 0);
  RoundedPanel box;
  box.width = place.width;
  box.height = place.height;
  box.cornerRadius = kPanelRadius;
  box.alpha = kPanelAlpha;
  DrawRoundedPanel(box);
  glTranslatef(kPanelInset, kPanelInset, 0);
  {
    PushedMatrix title;
    glTranslatef(place.width * 0.5f - kPanelInset - sizes.titleWidth * 0.5f, 0, 0);
    hoverTitle.DrawWithShadow(1, 0, 0);
  }
  glTranslatef(0, static_cast<float>(sizes.titleHeight + kPanelInset), 0);
  hoverTable.Draw();
}
