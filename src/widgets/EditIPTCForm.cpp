/*
 * Keeps the IPTC form's layout, focus, text fields and outcome, independent of drawing. The
 * constructor converts dialog units to pixels once and builds one TextEditor per field, indexed by
 * control number. Key, Press, Release and Wheel then change focus, field text or flags, and Close
 * records the first outcome only.
 */
#include "widgets/EditIPTCForm.h"

#include <algorithm>
#include <cmath>

namespace {

// Letters whose mean width is the font's average character width.
constexpr char16_t AverageSample[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

EditIPTCForm::EditIPTCForm(const TextMeasure& measure, const IPTCInfo& record, const std::u16string& path)
    : path_(path) {
  const int lineHeight = std::max(measure.LineHeight(), 1);
  // The sample has 52 letters. An average width of 7 px gives unitX 1.75; the floor of 1.0 keeps
  // it positive.
  unitX_ = std::max(measure.Width(AverageSample) / 52.0, 1.0) / 4;
  unitY_ = lineHeight / 8.0;
  titleHeight_ = lineHeight + 8;
  bounds_ = FormRect{0, 0, DialogUnits(0, 0, 274, 0).width, titleHeight_ + DialogUnits(0, 0, 0, 148).height};
  rects_[IPTCHeadline] = DialogUnits(47, 27, 220, 20);
  rects_[IPTCCaption] = DialogUnits(47, 52, 220, 40);
  rects_[IPTCCopyright] = DialogUnits(47, 97, 220, 20);
  rects_[IPTCModifyTime] = DialogUnits(52, 127, 81, 10);
  rects_[IPTCSave] = DialogUnits(162, 127, 50, 14);
  rects_[IPTCCancel] = DialogUnits(217, 127, 50, 14);
  pathRect_ = DialogUnits(7, 7, 260, 12);
  labels_ = {{u"Copyright:", DialogUnits(7, 97, 35, 8)},
             {u"Caption:", DialogUnits(7, 52, 28, 8)},
             {u"Headline:", DialogUnits(7, 27, 31, 8)}};
  for (int control = IPTCHeadline; control <= IPTCCopyright; ++control) {
    const FormRect& rect = rects_[control];
    const int scrollBar = control == IPTCCaption ? ScrollBarWidth : 0;
    // The line count is the inner height in whole lines; a 40-unit caption at lineHeight 16 (unitY
    // 2, 80 px) fits (80 - 6) / 16 = 4.
    fields_.emplace_back(measure, rect.width - 2 * FieldPadding - scrollBar,
                         (rect.height - 2 * FieldPadding) / lineHeight, MaxFieldLength);
  }
  fields_[IPTCCaption].SetText(record.caption);
  fields_[IPTCCopyright].SetText(record.copyrightNotice);
  fields_[IPTCHeadline].SetText(record.headline);
}

FormRect EditIPTCForm::DialogUnits(int x, int y, int width, int height) const {
  auto across = [&](int units) { return static_cast<int>(std::lround(units * unitX_)); };
  auto down = [&](int units) { return static_cast<int>(std::lround(units * unitY_)); };
  // Sizes come from rounded end points, so neighbouring controls meet without gaps: at unitX 1.75,
  // across(47) = 82 and across(267) = 467, giving width 385.
  return FormRect{across(x), titleHeight_ + down(y), across(x + width) - across(x), down(y + height) - down(y)};
}

std::u16string EditIPTCForm::FieldText(int control) const {
  return fields_[control].GetText().substr(0, MaxFieldLength);
}

void EditIPTCForm::Close(Outcome outcome) {
  // The first outcome wins; a later Escape or Quit cannot undo Save.
  if (outcome_ == Open) outcome_ = outcome;
}

void EditIPTCForm::MoveFocus(int step) {
  int control = focus_;
  // Adding IPTCControlCount keeps the remainder non-negative for step -1. The loop ends because
  // only Save can be unfocusable.
  do control = (control + step + IPTCControlCount) % IPTCControlCount;
  while (!CanFocus(control));
  focus_ = control;
}

void EditIPTCForm::Activate(int control) {
  switch (control) {
    case IPTCModifyTime: modifyTime_ = !modifyTime_; break;
    case IPTCSave:
      if (saveEnabled_) Close(Saved);
      break;
    case IPTCCancel: Close(Cancelled); break;
    default: break;
  }
}

void EditIPTCForm::Key(const SDL_keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if (key.sym == SDLK_ESCAPE) {
    Close(Cancelled);
  } else if (key.sym == SDLK_TAB) {
    MoveFocus(key.mod & KMOD_SHIFT ? -1 : 1);
  } else if (IsField(focus_)) {
    KeyInField(key);
  } else if (enter) {
    // Enter on the check box saves instead of toggling it.
    Activate(focus_ == IPTCModifyTime ? IPTCSave : focus_);
  } else if (key.sym == SDLK_SPACE) {
    Activate(focus_);
  }
}

void EditIPTCForm::KeyInField(const SDL_keysym& key) {
  TextEditor& field = fields_[focus_];
  bool changed = false;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: changed = field.InsertLineBreak(); break;
    case SDLK_BACKSPACE: changed = field.Backspace(); break;
    case SDLK_DELETE: changed = field.Delete(); break;
    case SDLK_LEFT: field.MoveLeft(); break;
    case SDLK_RIGHT: field.MoveRight(); break;
    case SDLK_UP: field.MoveUp(); break;
    case SDLK_DOWN: field.MoveDown(); break;
    case SDLK_HOME: field.MoveHome(); break;
    case SDLK_END: field.MoveEnd(); break;
    default:
      if (key.unicode) changed = field.Type(std::u16string(1, static_cast<char16_t>(key.unicode)));
      break;
  }
  // A change both enables Save and marks the field edited; cursor moves do neither.
  if (changed) saveEnabled_ = edited_[focus_] = true;
}

int EditIPTCForm::ControlAt(int x, int y) const {
  for (int control = 0; control < IPTCControlCount; ++control)
    if (rects_[control].Contains(x, y)) return control;
  return -1;
}

void EditIPTCForm::Press(int x, int y) {
  pressed_ = ControlAt(x, y);
  if (pressed_ < 0 || !CanFocus(pressed_)) {
    pressed_ = -1;
    return;
  }
  focus_ = pressed_;
  if (IsField(pressed_)) {
    const FormRect& rect = rects_[pressed_];
    fields_[pressed_].PlaceCaret(x - rect.x - FieldPadding, y - rect.y - FieldPadding);
    // A press in a field only places the caret, and clearing pressed_ keeps Release from
    // activating it.
    pressed_ = -1;
  }
}

void EditIPTCForm::Wheel(int x, int y, int lines) {
  const int control = ControlAt(x, y);
  if (control >= 0 && IsField(control)) fields_[control].Scroll(lines);
}

void EditIPTCForm::Release(int x, int y) {
  // A button acts only when the release lands on the control that was pressed.
  if (pressed_ >= 0 && ControlAt(x, y) == pressed_) Activate(pressed_);
  pressed_ = -1;
}
