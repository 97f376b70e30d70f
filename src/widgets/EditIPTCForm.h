#pragma once
// The "Edit IPTC data" form apart from its drawing: the Headline, Caption and
// Copyright fields, the read-only path, the "Modify file date/time" check box
// and the Save and Cancel buttons; focus, keys, clicks and the outcome.
//
// Controls are placed as the form was designed, in dialog units (a quarter of
// the font's average character width across, an eighth of its line height
// down) below a title bar one line high. Tab and Shift+Tab go round the
// controls in the order of IPTCFormControl, passing Save while it is
// disabled; Escape cancels; Enter in a field starts a new line ("\r\n"), and
// elsewhere presses the focused button, or Save from the check box. Save is
// enabled by the first change of a field's text and never disabled again; the
// form remembers which fields were changed.

#include <SDL.h>

#include <string>
#include <vector>

#include "metadata/IPTCInfo.h"
#include "widgets/FormControls.h"
#include "widgets/TextEditor.h"

enum IPTCFormControl {
  IPTCHeadline,
  IPTCCaption,
  IPTCCopyright,
  IPTCModifyTime,
  IPTCSave,
  IPTCCancel,
  IPTCControlCount,
};

class EditIPTCForm {
 public:
  enum Outcome { Open, Saved, Cancelled };

  // The most UTF-16 units a field gives back.
  static constexpr size_t MaxFieldLength = 4095;
  // Pixels between a field's frame and its text.
  static constexpr int FieldPadding = 3;
  // Caption keeps this much of its right side for its scroll bar.
  static constexpr int ScrollBarWidth = 8;

  // measure is not owned and must outlive the form (its fields keep it).
  EditIPTCForm(const TextMeasure& measure, const IPTCInfo& record, const std::u16string& path);

  void Key(const SDL_keysym& key);
  // Mouse positions in pixels from the form's top-left corner.
  void Press(int x, int y);
  void Release(int x, int y);
  // The mouse wheel over a field scrolls it by lines (negative: up).
  void Wheel(int x, int y, int lines);
  void Quit() { Close(Cancelled); }

  Outcome Result() const { return outcome_; }
  int Focus() const { return focus_; }
  bool SaveEnabled() const { return saveEnabled_; }
  bool ModifyTime() const { return modifyTime_; }
  int Pressed() const { return pressed_; }
  const std::u16string& Path() const { return path_; }
  const TextEditor& Field(int control) const { return fields_[control]; }
  // Whether the user changed the field's text, also when it was changed back.
  bool Edited(int control) const { return IsField(control) && edited_[control]; }
  // A field's text as Save gives it back: its first MaxFieldLength units.
  std::u16string FieldText(int control) const;

  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  int TitleHeight() const { return titleHeight_; }
  FormRect ControlRect(int control) const { return rects_[control]; }
  FormRect PathRect() const { return pathRect_; }
  struct Label {
    const char16_t* text;
    FormRect rect;
  };
  const std::vector<Label>& Labels() const { return labels_; }

 private:
  FormRect DialogUnits(int x, int y, int width, int height) const;
  bool IsField(int control) const { return control <= IPTCCopyright; }
  bool CanFocus(int control) const { return control != IPTCSave || saveEnabled_; }
  void MoveFocus(int step);
  void Activate(int control);
  void KeyInField(const SDL_keysym& key);
  void Close(Outcome outcome);
  int ControlAt(int x, int y) const;

  double unitX_, unitY_;
  int titleHeight_;
  FormRect bounds_;
  FormRect rects_[IPTCControlCount];
  FormRect pathRect_;
  std::vector<Label> labels_;
  std::vector<TextEditor> fields_;
  std::u16string path_;
  int focus_ = IPTCHeadline;
  int pressed_ = -1;
  bool saveEnabled_ = false;
  bool edited_[IPTCCopyright + 1] = {};
  bool modifyTime_ = false;
  Outcome outcome_ = Open;
};
