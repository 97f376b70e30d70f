/*
 * Lays out and draws the Edit IPTC data form held by an EditIPTCForm. The form supplies every
 * rectangle, field content, focus and pressed state, and this window turns them into GL drawing.
 * The constructor centres the form and renders each fixed string once as a Text. For each field it
 * keeps one Text per visible line, and DrawField refills these from the field's first visible line
 * every frame. Draw offsets everything by left_ and top_, so it expects the GL origin at the
 * window's top-left corner.
 */
#include "widgets/EditIPTCWindow.h"

#include <GL/gl.h>

#include <algorithm>

#include "widgets/Fonts.h"

// form_ is declared first, so it is built before left_ and top_ read its size. Centring uses
// integer halves: a 1920-pixel screen and a 600-pixel form give left_ 660, and a form wider than
// the screen gives a negative offset.
EditIPTCWindow::EditIPTCWindow(const IPTCInfo& record, const std::u16string& path, int screenWidth,
                               int screenHeight)
    : form_(g_fonts.ListFont, record, path),
      left_((screenWidth - form_.Width()) / 2),
      top_((screenHeight - form_.Height()) / 2),
      title_(u"Edit IPTC data", g_fonts.ListTitleFont, form_.Width() - 16),
      path_(path, g_fonts.ListFont, form_.PathRect().width - 2 * EditIPTCForm::FieldPadding),
      modifyTime_(u"Modify file date/time", g_fonts.ListFont, 0),
      save_(u"Save", g_fonts.ListFont, 0),
      cancel_(u"Cancel", g_fonts.ListFont, 0) {
  // Labels and the other fixed texts pass width 0; only the path is limited, to its rectangle less
  // the padding on both sides.
  for (const EditIPTCForm::Label& label : form_.Labels()) labels_.emplace_back(label.text, g_fonts.ListFont, 0);
  for (int control = IPTCHeadline; control <= IPTCCopyright; ++control) {
    // One row list per field from IPTCHeadline to IPTCCopyright, sized once to that field's
    // visible lines; DrawField draws exactly this many rows.
    rows_.emplace_back();
    for (int i = 0; i < form_.Field(control).VisibleLines(); ++i) rows_.back().emplace_back(g_fonts.ListFont, 0);
  }
}

void EditIPTCWindow::Draw(bool caret) {
  glPushMatrix();
  glTranslatef(static_cast<float>(left_), static_cast<float>(top_), 0);
  DrawFormRect(FormRect{0, 0, form_.Width(), form_.Height()}, 0.13f, 0.14f, 0.16f, 0.97f);
  // The title bar is painted over the top of the body, then the outline goes over both.
  DrawFormRect(FormRect{0, 0, form_.Width(), form_.TitleHeight()}, 0.25f, 0.3f, 0.4f, 0.9f);
  DrawFormOutline(FormRect{0, 0, form_.Width(), form_.Height()}, 1, 1, 1, 0.3f);
  DrawFormText(title_, 8, (form_.TitleHeight() - title_.Height()) / 2, 1);

  const FormRect path = form_.PathRect();
  DrawFormOutline(path, 0.6f, 0.6f, 0.6f, 0.8f);
  DrawFormText(path_, path.x + EditIPTCForm::FieldPadding, path.y + (path.height - path_.Height()) / 2, 0.75f);
  for (size_t i = 0; i < labels_.size(); ++i) {
    const FormRect& rect = form_.Labels()[i].rect;
    DrawFormText(labels_[i], rect.x, rect.y, 1);
  }
  for (int control = IPTCHeadline; control <= IPTCCopyright; ++control) DrawField(control, caret);
  DrawFormCheckBox(form_.ControlRect(IPTCModifyTime), modifyTime_, form_.ModifyTime(),
                   form_.Focus() == IPTCModifyTime);
  FormButtonLook look;
  look.enabled = form_.SaveEnabled();
  look.focused = form_.Focus() == IPTCSave;
  look.pressed = form_.Pressed() == IPTCSave;
  DrawFormButton(form_.ControlRect(IPTCSave), save_, look);
  // The Save look is reused for Cancel: enabled is reset, focused and pressed are recomputed, and
  // hovered stays false for both.
  look.enabled = true;
  look.focused = form_.Focus() == IPTCCancel;
  look.pressed = form_.Pressed() == IPTCCancel;
  DrawFormButton(form_.ControlRect(IPTCCancel), cancel_, look);
  glPopMatrix();
}

void EditIPTCWindow::DrawField(int control, bool caret) {
  const FormRect rect = form_.ControlRect(control);
  const TextEditor& field = form_.Field(control);
  const bool focused = form_.Focus() == control;
  DrawFormRect(rect, 0.03f, 0.03f, 0.04f, 0.95f);
  const float edge = focused ? 1.0f : 0.55f;
  DrawFormOutline(rect, edge, edge, edge, 0.9f);
  const int pad = EditIPTCForm::FieldPadding, lineHeight = g_fonts.ListFont.LineHeight();
  const int first = field.FirstVisibleLine(), lineCount = static_cast<int>(field.Lines().size());
  std::vector<Text>& rows = rows_[control];
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // Rows past the field's last line are set empty, so a short field shows blanks instead of
    // lines left from earlier text.
    rows[i].Set(first + i < lineCount ? field.LineText(first + i) : u"");
    DrawFormText(rows[i], rect.x + pad, rect.y + pad + i * lineHeight, 1);
  }
  const int caretRow = field.CaretLine() - first;
  // The 2-pixel caret is drawn only for the focused field, in the shown phase, and only when its
  // line is among the visible rows.
  if (focused && caret && caretRow >= 0 && caretRow < field.VisibleLines()) {
    DrawFormRect(FormRect{rect.x + pad + field.CaretX(), rect.y + pad + caretRow * lineHeight, 2, lineHeight}, 1, 1,
                 1, 1);
  }
  if (control == IPTCCaption && lineCount > field.VisibleLines()) {
    const int bar = EditIPTCForm::ScrollBarWidth, trackHeight = rect.height - 4;
    const FormRect track{rect.x + rect.width - bar - 1, rect.y + 2, bar - 1, trackHeight};
    DrawFormRect(track, 1, 1, 1, 0.12f);
    // The thumb gets the visible share of the track, at least 6 pixels: a 96-pixel track with 4 of
    // 12 lines shown gives 32. Its top then spreads over the remaining 64 pixels as 64 * first /
    // 8, so a first line of 8 puts it at the bottom.
    const int thumbHeight = std::max(trackHeight * field.VisibleLines() / lineCount, 6);
    const int thumbTop = (trackHeight - thumbHeight) * first / (lineCount - field.VisibleLines());
    DrawFormRect(FormRect{track.x, track.y + thumbTop, track.width, thumbHeight}, 1, 1, 1, 0.55f);
  }
}
