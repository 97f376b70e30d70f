#pragma once
// The 30 pictures the program carries, drawn by the program itself the first
// time they are asked for. An image's index is its identity everywhere:
// IconTextures[i] is the texture of image i.

#include "images/BuiltinImage.h"

enum BuiltinImageId {
  IconPrevious = 0,  // green arrow pointing left
  IconNewView = 1,   // white asterisk
  IconFolder = 2,    // grey folder; also the picture of folder items
  IconFind = 3,      // magnifying glass
  IconShowAll = 4,   // four arrowheads in the corners
  IconShowSelected = 5,
  IconNext = 6,  // green arrow pointing right
  IconSortByTags = 7,
  IconSortByTime = 8,
  IconSortByResolution = 9,
  IconSortByPath = 10,
  IconSortByName = 11,
  IconSuggestTags = 12,
  IconFindTags = 13,
  IconTagImages = 14,
  IconLockPositions = 15,  // padlock
  IconSortGroups = 16,     // four clusters of small squares
  IconOrderImages = 17,    // scattered squares
  IconRotateLeft = 18,
  IconRotateRight = 19,
  IconFavorite = 20,        // orange heart; the favourite marker
  IconRemoveFavorite = 21,  // black heart
  IconYellowTag = 22,
  IconRedTag = 23,
  IconGreenTag = 24,  // the distinct marker
  IconSortByOriginalOrder = 25,
  IconHistory = 26,    // clock face
  IconParent = 27,     // folder with an arrow pointing up
  IconEdgeArrow = 28,  // 32x128 translucent white triangle pointing right
  IconSortByViews = 29,
  BuiltinImageCount = 30,
};

// The table of images in index order, ended by a null entry.
const BuiltinImage* const* BuiltinImages();
