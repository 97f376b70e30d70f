#pragma once
// Menu entries and keyboard shortcuts never run operations themselves: they post
// one of these codes as an SDL user event, and the event loop's switch runs the
// operation as soon as the event that posted it has been handled, before any
// event queued after that one. Codes above 34 are ignored.

enum CommandCode {
  CommandOpen = 0,
  CommandOrderImages = 1,
  CommandArrangeGroups = 2,
  CommandLockPositions = 3,
  CommandBack = 4,
  CommandForward = 5,
  CommandNewView = 6,
  // 7 is unused: the switch does nothing for it.
  CommandSortByPath = 8,
  CommandSortByViews = 9,
  CommandSortByTime = 10,
  CommandSortByName = 11,
  CommandSortByResolution = 12,
  CommandSortGroups = 13,
  CommandSortByOriginalOrder = 14,
  CommandSortByTags = 15,
  CommandSortByColor = 16,
  CommandFind = 17,
  CommandShowAll = 18,
  CommandShowSelected = 19,
  CommandTagImages = 20,
  CommandSuggestTags = 21,
  CommandNextImage = 22,
  CommandPreviousImage = 23,
  CommandDeepFind = 24,
  CommandFindTags = 25,
  CommandRotateLeft = 26,
  CommandRotateRight = 27,
  CommandSortByRelation = 28,
  CommandRelateSelected = 29,
  CommandMakeFavorite = 30,
  CommandHistory = 31,
  CommandRemoveFavorite = 32,
  CommandParent = 33,
  CommandEditIptc = 34,
};

// Posts an SDL user event (SDL_USEREVENT) carrying the code; the result of the
// push is ignored, as a full queue only loses one command.
void PushCommand(int code);
