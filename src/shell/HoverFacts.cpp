/*
 * Builds the texts and rows a hover shows for a picture or folder. Size and Modified come from the
 * Image's fields; the remaining rows come from calls that can throw CExp, and a throw stops the
 * list where it was, keeping the rows already built.
 */
#include "shell/HoverFacts.h"

#include "images/BuiltinImages.h"
#include "images/Image.h"
#include "platform/PathText.h"
#include "platform/WideText.h"
#include "util/Exceptions.h"
#include "util/FormatRelativeTime.h"

namespace {

FactRow TextRow(const char16_t* label, const std::u16string& text) {
  return FactRow{label, text, {}, FactFont::Detail, false};
}

FactRow ViewsRow(int views) { return FactRow{u"Views", WideNumber(views), {}, FactFont::Detail, true}; }

FactRow AttribsRow(bool distinct, bool favorite) {
  std::vector<int> icons;
  if (distinct) icons.push_back(IconGreenTag);
  if (favorite) icons.push_back(IconFavorite);
  // Neither flag set shows a dash instead of icons.
  if (icons.empty()) return TextRow(u"Attribs", u"-");
  return FactRow{u"Attribs", u"", icons, FactFont::Detail, false};
}

// The picture's own tags, in name order as the library gives them; the
// markers beginning with "." are left out before.
FactRow TagsRow(const std::vector<std::u16string>& tags) {
  std::u16string text;
  for (const std::u16string& name : tags) text += (text.empty() ? u"" : u", ") + name;
  return TextRow(u"Tags", tags.empty() ? u"-" : text);
}

}  // namespace

std::u16string HoverTitle(const std::u16string& path, bool isFolder) {
  if (!isFolder) return PathNamePart(path);
  const size_t last = path.rfind(kPathSeparator);
  // A folder's title is the name of its path before the last separator, in angle brackets.
  return u"<" + PathNamePart(last == std::u16string::npos ? path : path.substr(0, last)) + u">";
}

std::u16string RotationText(float rotationTarget) {
  // A whole number of turns, either way, shows no row; fractions of a degree
  // are dropped before the test, as before the angle.
  if (static_cast<int>(rotationTarget + 360) % 360 == 0) return u"";
  // Examples: 450 gives "90 right"; -90 becomes 270 after the wrap, above 180, so "90 left"; 180
  // stays "180 right".
  int angle = static_cast<int>(rotationTarget) % 360;
  if (angle < 0) angle += 360;
  if (angle > 180) return WideNumber(360 - angle) + u" left";
  return WideNumber(angle) + u" right";
}

std::vector<FactRow> ReadPictureFacts(Image& picture, int64_t now) {
  std::vector<FactRow> rows;
  rows.push_back(TextRow(u"Size", WideNumber(picture.originalWidth) + u"x" + WideNumber(picture.originalHeight)));
  rows.push_back(TextRow(u"Modified", FormatRelativeTime(picture.modified, now)));
  try {
    rows.push_back(TextRow(u"Added", FormatRelativeTime(picture.GetAdded(), now)));
    rows.push_back(ViewsRow(picture.GetViews()));
    rows.push_back(AttribsRow(picture.GetFlag(DistinctFlag), picture.GetFlag(FavoriteFlag)));
    const std::u16string turn = RotationText(picture.RotationTarget());
    // The rotation row uses the title font and is left out when there is no turn.
    if (!turn.empty()) rows.push_back(FactRow{u"Rotated", turn, {}, FactFont::Title, false});
    rows.push_back(TagsRow(picture.GetTags(true)));
  } catch (const CExp&) {
  }
  return rows;
}

std::vector<FactRow> ReadFolderFacts(Image& folder) {
  std::vector<FactRow> rows;
  try {
    // A folder has only a views row, and none when reading it fails.
    rows.push_back(ViewsRow(folder.GetViews()));
  } catch (const CExp&) {
  }
  return rows;
}
