#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "support/MessageBoxLog.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"

TEST(MessageBox, ScriptAnswersInTurnThenAsNobody) {
  TestFolder folder;
  const std::string script = folder.Write("answers", "Yes\r\nOK\n\nCancel\nbogus\n");
  ScopedEnvironmentVariable variable("LUMISTO_MESSAGE_BOX_SCRIPT", script.c_str());
  MessageBoxLog log;
  EXPECT_EQ(ShowMessageBox("Delete", "Delete 2 files?", MessageBoxYesNo), MessageBoxAnswerYes);
  EXPECT_EQ(ShowMessageBox("Combine tags", "a\nb", MessageBoxOkCancel), MessageBoxAnswerOk);
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxOkCancel), MessageBoxAnswerCancel);
  // An unreadable answer and a script that ran out both answer as nobody would.
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxYesNo), MessageBoxAnswerNo);
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxYesNo), MessageBoxAnswerNo);
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxOk), MessageBoxAnswerOk);
  EXPECT_EQ(log.Text(),
            "Delete\tDelete 2 files?\tYesNo\tYes\n"
            "Combine tags\ta\\nb\tOKCancel\tOK\n"
            "c\tt\tOKCancel\tCancel\n"
            "c\tt\tYesNo\tNo\n"
            "c\tt\tYesNo\tNo\n"
            "c\tt\tOK\tOK\n");
}

TEST(MessageBox, EachBoxTakesOneLineAndOnlyAnAnswerItOffers) {
  struct Case {
    const char* script;
    MessageBoxButtons buttons[3];
    MessageBoxAnswer answers[3];
  } cases[] = {
      // An unreadable line is used up by its box; the next box gets the next line.
      {"bogus\nYes\nOK\n",
       {MessageBoxYesNo, MessageBoxYesNo, MessageBoxOk},
       {MessageBoxAnswerNo, MessageBoxAnswerYes, MessageBoxAnswerOk}},
      // Answers the box does not offer are answered as nobody would.
      {"OK\nYes\nCancel\n",
       {MessageBoxYesNo, MessageBoxOkCancel, MessageBoxOk},
       {MessageBoxAnswerNo, MessageBoxAnswerCancel, MessageBoxAnswerOk}},
      {"No\nCancel\nOK\n",
       {MessageBoxYesNo, MessageBoxOkCancel, MessageBoxOkCancel},
       {MessageBoxAnswerNo, MessageBoxAnswerCancel, MessageBoxAnswerOk}},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    const std::string script = folder.Write("answers", c.script);
    ScopedEnvironmentVariable variable("LUMISTO_MESSAGE_BOX_SCRIPT", script.c_str());
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(ShowMessageBox("c", "t", c.buttons[i]), c.answers[i]) << c.script << " box " << i;
  }
}

namespace {

int g_presented = 0;

MessageBoxAnswer AskAgainInside(const std::string&, const std::string&, MessageBoxButtons) {
  ++g_presented;
  // A box raised while this one is shown must not come back here.
  EXPECT_EQ(ShowMessageBox("inner", "t", MessageBoxYesNo), MessageBoxAnswerNo);
  return MessageBoxAnswerYes;
}

}  // namespace

TEST(MessageBox, PresenterIsReplaceableAndNeverReentered) {
  ScopedEnvironmentVariable noScript("LUMISTO_MESSAGE_BOX_SCRIPT", nullptr);
  MessageBoxPresenter previous = SetMessageBoxPresenter(AskAgainInside);
  EXPECT_EQ(ShowMessageBox("outer", "t", MessageBoxYesNo), MessageBoxAnswerYes);
  EXPECT_EQ(g_presented, 1);
  EXPECT_EQ(SetMessageBoxPresenter(previous), &AskAgainInside);
  // Without a presenter nobody answers: Cancel, No, OK.
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxOkCancel), MessageBoxAnswerCancel);
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxYesNo), MessageBoxAnswerNo);
  EXPECT_EQ(ShowMessageBox("c", "t", MessageBoxOk), MessageBoxAnswerOk);
}
