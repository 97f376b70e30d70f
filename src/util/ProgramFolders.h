#pragma once
// The three folders the program keeps its files in. Unlike the other system
// helpers these throw: CExp (its box shown) when the folder cannot be named.

#include <string>

// <user data folder>/Lumisto/ followed by fileName; the data folder (with the
// folders above it) and its "Lumisto" folder are created when missing.
// Failure: "GetApplicationDataPath fails".
std::u16string GetApplicationDataPath(const std::u16string& fileName);

// <user data folder>/Lumisto/ThumbCache/ followed by fileName. Only the last
// level is created: without the "Lumisto" folder the path names a folder that
// does not exist. Failure: "GetThumbCachePath fails".
std::u16string GetThumbCachePath(const std::u16string& fileName);

// A name starting with '/' as it is; otherwise the installed font file the
// name stands for (see platform/FontLookup.h). A missing font is not a
// failure: opening the path fails instead. Failure, for a name or a found
// path that does not convert whole between UTF-16 and UTF-8: "GetFontPath fails".
std::u16string GetFontPath(const std::u16string& fontFileName);
