#pragma once
// Redraws are requested, never done on the spot: whatever changes what is shown
// ORs these bits into the main screen's redraw word, and the event loop draws a
// frame once its queue is empty and the word is not zero.

enum RedrawFlags {
  RedrawRelaxLayout = 1,   // run one overlap relaxation in the next frame
  RedrawRestartBlink = 2,  // restart the blink phase with the cursor shown
  RedrawFrame = 4,         // a frame must be drawn
};

// Registers the main screen's redraw word for RequestRedraw. Called once, right
// after the main screen is built; the word must outlive every later request.
void SetMainBrowser(int* redrawWord);

// ORs bits into the registered redraw word; does nothing before one is
// registered. For the code that has no main screen at hand.
void RequestRedraw(int flags);
