/*
 * Draws the program's built-in pictures once as vector shapes with IconPainter and hands them out
 * as a pointer table. The order in DrawAll is the table's order, so a picture's index is its place
 * in that list, and the static_assert ties the count to the icon textures. All but the 32 x 128
 * edge arrow are 64 x 64; the sort icons start from SortIcon's large S and add a key picture at
 * KeySpot.
 */
#include "images/BuiltinImages.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "images/IconPainter.h"
#include "runtime/SharedTextures.h"

static_assert(BuiltinImageCount == IconTextureCount, "one icon texture per built-in image");

// Every picture is drawn as a sticker: a light or coloured shape with a dark
// outline, so that it reads on the dark translucent menu panel as well as on a
// bright thumbnail.

namespace {

using namespace Icons;

const Colour Ink = {0.07f, 0.07f, 0.09f, 0.9f};
const Colour White = {1.0f, 1.0f, 1.0f};
const Colour Green = {0.25f, 0.78f, 0.25f};
const Colour Blue = {0.35f, 0.65f, 1.0f};
const Colour Glass = {0.75f, 0.88f, 1.0f, 0.45f};
const Colour Metal = {0.82f, 0.83f, 0.86f};
const Colour Handle = {0.35f, 0.28f, 0.22f};
const Colour Paper = {0.96f, 0.82f, 0.5f};
const Colour Yellow = {1.0f, 0.86f, 0.12f};
const Colour Red = {0.9f, 0.16f, 0.12f};
const Colour Orange = {1.0f, 0.52f, 0.1f};
constexpr float Edge = 1.6f;  // outline width in pixels

Point Offset(Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// An arrow from tail to head: a shaft, then a triangular head.
Shape Arrow(Point tail, Point head, float shaftHalf, float headHalf, float headLength) {
  float dx = head.x - tail.x, dy = head.y - tail.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // (ux, uy) is the unit direction from tail to head and (nx, ny) is that direction turned a
  // quarter turn, so side() steps across the arrow; tail and head must differ or length is zero.
  float ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
  Point neck = {head.x - ux * headLength, head.y - uy * headLength};
  auto side = [&](Point p, float by) { return Point{p.x + nx * by, p.y + ny * by}; };
  // Corners run along one side of the shaft, out to the head, to the tip and back along the other
  // side: PreviousArrow's tail (56,32) and head (6,32) give neck (28,32) and corners (56,25),
  // (28,25), (28,14), (6,32), (28,50), (28,39), (56,39).
  return Polygon({side(tail, shaftHalf), side(neck, shaftHalf), side(neck, headHalf), head,
                  side(neck, -headHalf), side(neck, -shaftHalf), side(tail, -shaftHalf)});
}

// Two round bowls joined in the middle.
Shape LetterS(Point centre, float height, float halfWidth) {
  // Each bowl's radius is a quarter of the height and its centre lies one radius above or below,
  // so the two circles together span the height: 42 gives r 10.5.
  float r = height / 4;
  return Union(ArcStroke(Offset(centre, 0, -r), r, 90, 330, halfWidth),
               ArcStroke(Offset(centre, 0, r), r, -90, 150, halfWidth));
}

Shape QuestionMark(Point c, float height, float halfWidth) {
  return Union(Union(ArcStroke(Offset(c, 0, -0.2f * height), 0.18f * height, 180, 450, halfWidth),
                     Stroke(Offset(c, 0, -0.02f * height), Offset(c, 0, 0.12f * height),
                            halfWidth)),
               Circle(Offset(c, 0, 0.34f * height), halfWidth * 1.3f));
}

Shape Plus(Point c, float size, float halfWidth) {
  float h = size / 2;
  return Union(Stroke(Offset(c, 0, -h), Offset(c, 0, h), halfWidth),
               Stroke(Offset(c, -h, 0), Offset(c, h, 0), halfWidth));
}

// A luggage tag, one unit long, pointing along degrees.
void Tag(IconPainter& p, Point centre, float size, float degrees, Colour colour) {
  // The body is built in unit coordinates pointing along +x, 0.9 units from end to end before
  // Grown, and Placed brings it to centre, size and angle.
  Shape body = Grown(Polygon({{-0.46f, -0.22f}, {0.2f, -0.22f}, {0.44f, 0}, {0.2f, 0.22f},
                              {-0.46f, 0.22f}}),
                     0.04f);
  Shape hole = Circle({0.24f, 0}, 0.075f);
  p.Outlined(Placed(body, centre, size, degrees), colour, Ink, Edge);
  // An Ink disc a little larger than the hole, then the hole erased, leaves an Ink rim around the
  // hole that matches the body's outline.
  p.Fill(Placed(Grown(hole, 0.03f), centre, size, degrees), Ink);
  p.Erase(Placed(hole, centre, size, degrees));
}

void Magnifier(IconPainter& p, Point lens, float radius) {
  float ring = radius * 0.2f;
  Point handleStart = Offset(lens, radius * 0.75f, radius * 0.75f);
  Point handleEnd = Offset(lens, radius * 1.75f, radius * 1.75f);
  // The handle goes first so the glass and rim cover its inner end: with radius 17 it starts about
  // 18 from the lens centre, under a rim of half-width 3.4.
  p.Outlined(Stroke(handleStart, handleEnd, ring * 1.5f), Handle, Ink, Edge);
  p.Fill(Circle(lens, radius), Glass);
  p.Outlined(ArcStroke(lens, radius, 0, 360, ring), Metal, Ink, Edge);
}

void Clock(IconPainter& p, Point c, float r) {
  p.Outlined(Circle(c, r), {0.22f, 0.32f, 0.48f}, Ink, Edge);
  p.Fill(Circle(c, r * 0.84f), White);
  constexpr float Pi = 3.14159265f;
  for (int hour = 0; hour < 12; ++hour) {
    float a = hour * Pi / 6, cs = std::cos(a), sn = std::sin(a);
    // Ticks sit at 30-degree steps from angle 0; hours 0, 3, 6 and 9 start nearer the centre, at
    // 0.6 r instead of 0.68 r, so they are longer.
    float inner = hour % 3 == 0 ? 0.6f : 0.68f;
    // The max keeps the ticks of small clocks visible: r 14 gives 0.49, raised to 0.6.
    p.Fill(Stroke(Offset(c, cs * r * inner, sn * r * inner), Offset(c, cs * r * 0.76f, sn * r * 0.76f),
                  std::max(0.6f, r * 0.035f)),
           Ink);
  }
  auto hand = [&](float degrees, float length, float half) {
    float a = degrees * Pi / 180;
    p.Fill(Stroke(c, Offset(c, std::cos(a) * length, std::sin(a) * length), half), Ink);
  };
  hand(210, r * 0.42f, std::max(0.9f, r * 0.07f));  // ten o'clock
  hand(-30, r * 0.62f, std::max(0.7f, r * 0.05f));  // ten past
  p.Fill(Circle(c, std::max(1.2f, r * 0.08f)), Red);
}

void Folder(IconPainter& p) {
  Shape back = Union(Box({19, 15}, {12, 5}, 2.5f), Box({32, 33}, {26, 19}, 3));
  Shape front = Grown(Polygon({{12, 25}, {59, 25}, {55, 51}, {7, 51}}), 1.5f);
  // The back, tab and body, is outlined first so that the slanted front panel overlaps it.
  p.Outlined(back, {0.58f, 0.58f, 0.62f}, Ink, Edge);
  p.Outlined(front, {0.8f, 0.8f, 0.83f}, Ink, Edge);
}

Shape Heart(Point centre, float size) {
  // Two circles make the lobes and a triangle the point, in unit coordinates scaled by size.
  Shape unit = Union(Union(Circle({-0.25f, -0.12f}, 0.27f), Circle({0.25f, -0.12f}, 0.27f)),
                     Polygon({{-0.495f, -0.04f}, {0.495f, -0.04f}, {0, 0.5f}}));
  return Placed(unit, centre, size, 0);
}

// An arrowhead whose tip points away from base, as wide as it is long.
Shape Arrowhead(Point tip, float dx, float dy) {
  // (dx, dy) runs from the tip to the middle of the base, and the base is as wide as (dx, dy) is
  // long: tip (5,5) with (14,14) gives corners (12,26) and (26,12).
  return Polygon({tip, {tip.x + dx - dy / 2, tip.y + dy + dx / 2},
                  {tip.x + dx + dy / 2, tip.y + dy - dx / 2}});
}

BuiltinImage FlippedLeftRight(BuiltinImage image) {
  for (int y = 0; y < image.height; ++y) {
    // Rows start at y x width x 4 because the pixels have no gaps between rows.
    uint8_t* row = &image.pixels[y * image.width * 4];
    // Pixels swap from both ends inward; the middle column of an odd width stays where it is.
    for (int l = 0, r = image.width - 1; l < r; ++l, --r)
      for (int c = 0; c < 4; ++c) std::swap(row[l * 4 + c], row[r * 4 + c]);
  }
  return image;
}

// Sorting icons: a large S with a small picture of the sort key beside it.
constexpr Point KeySpot = {46, 44};

IconPainter SortIcon() {
  // The painter is returned unfinished, so each sort icon adds its key picture before calling
  // Finish.
  IconPainter p(64, 64);
  p.Outlined(LetterS({19, 28}, 42, 4.2f), White, Ink, Edge);
  return p;
}

BuiltinImage PreviousArrow() {
  IconPainter p(64, 64);
  p.Outlined(Arrow({56, 32}, {6, 32}, 7, 18, 22), Green, Ink, Edge);
  return p.Finish();
}

BuiltinImage Asterisk() {
  IconPainter p(64, 64);
  Shape star = Stroke({32, 9}, {32, 55}, 4.5f);
  // Three bars of length 46 at 60-degree steps: the slanted ones have dx 39.8 and dy 23, about 46
  // long at 30 degrees from horizontal.
  star = Union(star, Stroke({12.1f, 20.5f}, {51.9f, 43.5f}, 4.5f));
  star = Union(star, Stroke({12.1f, 43.5f}, {51.9f, 20.5f}, 4.5f));
  p.Outlined(star, White, Ink, Edge);
  return p.Finish();
}

BuiltinImage GreyFolder() {
  IconPainter p(64, 64);
  Folder(p);
  return p.Finish();
}

BuiltinImage MagnifyingGlass() {
  IconPainter p(64, 64);
  Magnifier(p, {26, 26}, 17);
  return p.Finish();
}

BuiltinImage CornerArrowheads() {
  IconPainter p(64, 64);
  // Each tip sits at a corner with its base toward the centre, so the heads point outward.
  Shape heads = Union(Union(Arrowhead({5, 5}, 14, 14), Arrowhead({59, 5}, -14, 14)),
                      Union(Arrowhead({5, 59}, 14, -14), Arrowhead({59, 59}, -14, -14)));
  p.Outlined(heads, White, Ink, Edge);
  return p.Finish();
}

BuiltinImage FramedSquare() {
  IconPainter p(64, 64);
  // Here the bases face the corners, so the heads point inward at the blue square.
  Shape heads = Union(Union(Arrowhead({20, 20}, -13, -13), Arrowhead({44, 20}, 13, -13)),
                      Union(Arrowhead({20, 44}, -13, 13), Arrowhead({44, 44}, 13, 13)));
  p.Outlined(heads, White, Ink, Edge);
  p.Outlined(Box({32, 32}, {8, 8}, 1), Blue, Ink, Edge);
  return p.Finish();
}

BuiltinImage SortByTag() {
  IconPainter p = SortIcon();
  Tag(p, KeySpot, 28, -135, Yellow);
  return p.Finish();
}

BuiltinImage SortByClock() {
  IconPainter p = SortIcon();
  Clock(p, KeySpot, 14);
  return p.Finish();
}

BuiltinImage SortByRectangle() {
  IconPainter p = SortIcon();
  p.Outlined(Box(KeySpot, {14, 10}, 1.5f), Blue, Ink, Edge);
  p.Outlined(Box(Offset(KeySpot, -6, 4), {6, 4}, 1), {0.15f, 0.35f, 0.7f}, Ink, 1.0f);
  return p.Finish();
}

BuiltinImage SortByPath() {
  IconPainter p = SortIcon();
  p.Outlined(Stroke({46, 36}, {56, 14}, 2.6f), White, Ink, Edge);
  p.Outlined(Box({47, 48}, {14, 7}, 2.5f), Metal, Ink, Edge);
  p.Fill(Circle({55, 48}, 2), Green);
  p.Fill(Stroke({37, 48}, {46, 48}, 1), {0.4f, 0.4f, 0.45f});
  return p.Finish();
}

BuiltinImage SortByName() {
  IconPainter p = SortIcon();
  // An A over a Z, with a downward arrow between them.
  Shape letters = Union(Polyline({{41, 24}, {48, 5}, {55, 24}}, 2.2f), Stroke({44, 17}, {52, 17}, 2));
  letters = Union(letters, Polyline({{41, 41}, {55, 41}, {41, 58}, {55, 58}}, 2.2f));
  p.Outlined(letters, White, Ink, Edge);
  p.Outlined(Arrow({48, 27}, {48, 37}, 1.5f, 4, 4.5f), Green, Ink, 1.0f);
  return p.Finish();
}

// A large pale tag toward the upper left, leaving the lower right for the symbol each caller adds.
void TagWithSymbol(IconPainter& p) { Tag(p, {28, 30}, 50, -135, Paper); }

BuiltinImage TagQuestion() {
  IconPainter p(64, 64);
  TagWithSymbol(p);
  p.Outlined(QuestionMark({47, 44}, 30, 3), Blue, Ink, Edge);
  return p.Finish();
}

BuiltinImage TagMagnifier() {
  IconPainter p(64, 64);
  TagWithSymbol(p);
  Magnifier(p, {42, 40}, 9);
  return p.Finish();
}

BuiltinImage TagPlus() {
  IconPainter p(64, 64);
  TagWithSymbol(p);
  p.Outlined(Plus({46, 46}, 22, 3.6f), Green, Ink, Edge);
  return p.Finish();
}

BuiltinImage Padlock() {
  IconPainter p(64, 64);
  Shape shackle = Union(ArcStroke({32, 24}, 12, 180, 360, 3.5f),
                        Union(Stroke({20, 24}, {20, 34}, 3.5f), Stroke({44, 24}, {44, 34}, 3.5f)));
  p.Outlined(shackle, Metal, Ink, Edge);
  // The body is outlined after the shackle, so where the two overlap the body lies on top.
  p.Outlined(Box({32, 45}, {19, 14}, 4), {0.95f, 0.74f, 0.2f}, Ink, Edge);
  p.Fill(Union(Circle({32, 42}, 4), Stroke({32, 42}, {32, 51}, 1.8f)), Ink);
  return p.Finish();
}

BuiltinImage SquareClusters() {
  IconPainter p(64, 64);
  const Point centres[4] = {{17, 17}, {47, 17}, {17, 47}, {47, 47}};
  const Colour colours[4] = {Blue, Orange, Green, {0.75f, 0.5f, 1.0f}};
  // Four clusters of four squares, 12 apart around their centres and one colour per cluster: 16
  // boxes in all.
  for (int i = 0; i < 4; ++i)
    for (float dx : {-6.0f, 6.0f})
      for (float dy : {-6.0f, 6.0f})
        p.Outlined(Box(Offset(centres[i], dx, dy), {4.5f, 4.5f}, 0.8f), colours[i], Ink, 1.2f);
  return p.Finish();
}

BuiltinImage ScatteredSquares() {
  IconPainter p(64, 64);
  struct Piece {
    Point centre;
    float size, degrees;
    Colour colour;
  };
  const Piece pieces[] = {
      {{14, 13}, 12, 12, Blue},          {{41, 10}, 10, -16, Orange}, {{53, 31}, 13, 22, Green},
      {{27, 33}, 12, -8, White},         {{11, 48}, 10, 28, Orange},  {{38, 51}, 14, 6, Blue},
      {{56, 55}, 8, -24, {0.75f, 0.5f, 1.0f}},
  };
  for (const Piece& piece : pieces)
    p.Outlined(Placed(Box({0, 0}, {0.5f, 0.5f}, 0.06f), piece.centre, piece.size, piece.degrees),
               piece.colour, Ink, 1.2f);
  return p.Finish();
}

BuiltinImage RotateLeft() {
  IconPainter p(64, 64);
  // The arc and the triangle together make a turning arrow; DrawAll's mirrored copy serves the
  // other direction.
  Shape arrow = Union(ArcStroke({34, 36}, 18, 180, 395, 4.2f),
                      Polygon({{5, 33}, {27, 33}, {16, 51}}));
  p.Outlined(arrow, Blue, Ink, Edge);
  return p.Finish();
}

BuiltinImage HeartIcon(Colour colour, Colour outline) {
  IconPainter p(64, 64);
  p.Outlined(Heart({32, 34}, 56), colour, outline, Edge);
  return p.Finish();
}

BuiltinImage TagMarker(Colour colour) {
  IconPainter p(64, 64);
  Tag(p, {32, 32}, 54, -135, colour);
  return p.Finish();
}

BuiltinImage SortByOriginalOrder() {
  IconPainter p = SortIcon();
  p.Outlined(Arrow({34, 44}, {61, 44}, 4, 10, 11), Green, Ink, Edge);
  return p.Finish();
}

BuiltinImage ClockFace() {
  IconPainter p(64, 64);
  Clock(p, {32, 32}, 29);
  return p.Finish();
}

BuiltinImage ParentFolder() {
  IconPainter p(64, 64);
  Folder(p);
  p.Outlined(Arrow({33, 49}, {33, 22}, 4.5f, 11, 12), Green, Ink, Edge);
  return p.Finish();
}

BuiltinImage EdgeArrow() {
  IconPainter p(32, 128);
  // A tall triangle with its tip at the middle of the right edge, (31,64), filled without an
  // outline, unlike the stickers.
  p.Fill(Polygon({{1, 2}, {31, 64}, {1, 126}}), {1, 1, 1, 0.55f});
  return p.Finish();
}

BuiltinImage SortByViews() {
  IconPainter p = SortIcon();
  float s = 17;
  // The eye is where two circles of radius 17 overlap, their centres 10.2 above and below KeySpot:
  // 13.6 tall and 2 x sqrt(17^2 - 10.2^2) = 27.2 wide.
  Shape eye = Intersection(Circle(Offset(KeySpot, 0, 0.6f * s), s), Circle(Offset(KeySpot, 0, -0.6f * s), s));
  p.Outlined(eye, White, Ink, Edge);
  p.Fill(Circle(KeySpot, 0.36f * s), Blue);
  p.Fill(Circle(KeySpot, 0.17f * s), Ink);
  return p.Finish();
}

// This order is the table's order: inserting or moving a call shifts the index of every later
// picture.
std::vector<BuiltinImage> DrawAll() {
  std::vector<BuiltinImage> images;
  images.push_back(PreviousArrow());
  images.push_back(Asterisk());
  images.push_back(GreyFolder());
  images.push_back(MagnifyingGlass());
  images.push_back(CornerArrowheads());
  images.push_back(FramedSquare());
  // The next arrow is the previous arrow mirrored.
  images.push_back(FlippedLeftRight(PreviousArrow()));
  images.push_back(SortByTag());
  images.push_back(SortByClock());
  images.push_back(SortByRectangle());
  images.push_back(SortByPath());
  images.push_back(SortByName());
  images.push_back(TagQuestion());
  images.push_back(TagMagnifier());
  images.push_back(TagPlus());
  images.push_back(Padlock());
  images.push_back(SquareClusters());
  images.push_back(ScatteredSquares());
  images.push_back(RotateLeft());
  // The mirrored arrow turns the other way.
  images.push_back(FlippedLeftRight(RotateLeft()));
  images.push_back(HeartIcon(Orange, Ink));
  // The reverse of the orange heart: a dark fill with a light outline.
  images.push_back(HeartIcon({0.06f, 0.06f, 0.07f}, {0.85f, 0.85f, 0.88f, 0.9f}));
  images.push_back(TagMarker(Yellow));
  images.push_back(TagMarker(Red));
  images.push_back(TagMarker(Green));
  images.push_back(SortByOriginalOrder());
  images.push_back(ClockFace());
  images.push_back(ParentFolder());
  images.push_back(EdgeArrow());
  images.push_back(SortByViews());
  return images;
}

}  // namespace

const BuiltinImage* const* BuiltinImages() {
  // Both statics are built on the first call; later calls return the same table.
  static const std::vector<BuiltinImage> images = DrawAll();
  static const std::array<const BuiltinImage*, BuiltinImageCount + 1> table = [] {
    // Value-initialised with {}, so the one slot past the images stays null and ends the table.
    std::array<const BuiltinImage*, BuiltinImageCount + 1> pointers{};
    // These pointers stay valid because images is a const static vector that never changes after
    // it is built.
    for (int i = 0; i < BuiltinImageCount; ++i) pointers[i] = &images[i];
    return pointers;
  }();
  return table.data();
}
