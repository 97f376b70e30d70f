#pragma once
// Finds the file of a font named the way the settings name fonts: a file name
// such as "verdana.ttf". Tried in turn:
//   1. a file of that name, in any letter case, anywhere below
//      /usr/share/fonts, /usr/local/share/fonts, ~/.local/share/fonts and
//      ~/.fonts (a name with folders matches the end of the path);
//   2. fontconfig's closest installed face at index 0 of the family the name
//      stands for: the name without its extension, where an ending "b" or "bd"
//      asks for the bold weight ("verdanab.ttf" is Verdana Bold);
//   3. the name inside /usr/share/fonts, which does not exist: opening it
//      fails the way any missing font does.
// UTF-8 in and out; it never fails.

#include <string>

std::string FindFontFile(const std::string& name);
