#pragma once
// The shell's progress display lent to the view operations (loading a folder,
// saving a layout, a search), which may not see the main screen themselves.

class Browser;

// From now until DetachViewProgressOnScreen, view operations show their
// progress on this main screen.
void AttachViewProgressOnScreen(Browser& browser);
void DetachViewProgressOnScreen();
