#pragma once
// What the hover information panel says about the picture under the pointer:
// its title and its rows of facts, a label and a value each. The rows are read
// from the picture and the library once, when the picture becomes hovered.

#include <cstdint>
#include <string>
#include <vector>

class Image;

// The font of a value; labels always stand in the title font.
enum class FactFont {
  Detail,
  Title,
};

struct FactRow {
  std::u16string label;
  std::u16string text;
  // Built-in image numbers drawn as the value in place of the text, when any.
  std::vector<int> icons;
  FactFont font = FactFont::Detail;
  bool rightAligned = false;
};

// The file name of a picture; "<sub-folder name>" for a folder item, whose
// path is the sub-folder and a separator, maybe followed by a picture's name.
std::u16string HoverTitle(const std::u16string& path, bool isFolder);

// How far a picture is turned, as the panel says it ("90 right", "90 left",
// "180 right"); empty for a picture that stands upright, which gets no row.
std::u16string RotationText(float rotationTarget);

// The rows of a picture (Size, Modified, Added, Views, Attribs, Rotated when
// turned, Tags), dates told relative to `now` (seconds since 1970), or of a
// folder item (Views alone). A library read that fails has shown its box and
// ends the rows where it failed: the panel shows what was read before it.
std::vector<FactRow> ReadPictureFacts(Image& picture, int64_t now);
std::vector<FactRow> ReadFolderFacts(Image& folder);
