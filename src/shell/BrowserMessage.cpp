/*
 * Draws the message text centred on the origin, only when it is valid and not empty.
 */
#include <GL/gl.h>

#include "shell/Browser.h"

bool Browser::MessageShown() const { return messageText.Valid() && !messageText.GetText().empty(); }

void Browser::DrawMessage() {
  if (!MessageShown()) return;
  glPushMatrix();
  glTranslatef(-(messageText.GetWidth() / 2), -(messageText.GetHeight() / 2), 0);
  messageText.Draw(false);
  glPopMatrix();
}
