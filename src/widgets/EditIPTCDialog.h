#pragma once
// The "Edit IPTC data" dialog: a modal form in the window in which the user
// edits the headline, caption and copyright notice of a record and chooses
// whether saving may change the file's date and time.

#include <functional>
#include <string>

#include "metadata/IPTCInfo.h"
#include "widgets/EditIPTCForm.h"

// Which of the three texts the user changed, also one changed and then
// changed back.
struct IPTCFieldsEdited {
  bool headline = false;
  bool caption = false;
  bool copyrightNotice = false;
};

// What the dialog works on, kept for the whole run: the flag of the last Save
// stays until the next one.
struct IPTCDialogState {
  IPTCInfo record;
  std::u16string path;
  // Set by Save: true when "Modify file date/time" was left unchecked.
  bool keepTime = false;
  // Set by Save; nothing edited otherwise.
  IPTCFieldsEdited edited;
};

// Runs the form over record and path. Returns true when it ended with Save:
// then the record's headline, caption and copyright notice are the fields'
// texts (at most 4095 units each) and keepTime is 1 when "Modify file
// date/time" was left unchecked, else 0. Otherwise the record comes back as
// it was and keepTime is what the last Save of the run left (0 before any).
// Without an OpenGL window the form cannot open: false. edited, when given,
// says which fields the user changed (none unless it was Save).
bool EditIPTCDialog(IPTCInfo& record, const std::u16string& path, int& keepTime,
                    IPTCFieldsEdited* edited = nullptr);

// What a finished form leaves in the state: after Save the three texts, the
// time flag and the edited fields; after anything else nothing. Returns
// whether it was Save.
bool ApplyIPTCForm(const EditIPTCForm& form, IPTCDialogState& state);

// Tests run the form without a window: while a runner is set, EditIPTCDialog
// hands it the state (record and path filled in, nothing edited) in place of
// the window, and takes its result as the form's. An empty runner restores
// the window.
using IPTCDialogRunner = std::function<bool(IPTCDialogState& state)>;
void SetIPTCDialogRunnerForTesting(IPTCDialogRunner runner);
