// Message boxes in scripted runs: a box waits until it is answered, its
// transcript line is written then, and the windows behind a box without
// an owner stay usable.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

using uitest::RunScript;

using uitest::kMainOpened;
const std::string kAsk = "box \"TEST\" question okcancel \"Really ask?\" -> ";

TEST(MessageBoxes, AreAnsweredByButtonKeyOrCloseBox) {
  const uitest::ScriptCase cases[] = {
      {"click \"Ask\"\nanswer ok\nclose\n", kAsk + "ok\napp: ask -> 1\n"},
      {"click \"Ask\"\nanswer cancel\nclose\n", kAsk + "cancel\napp: ask -> 2\n"},
      {"click \"Ask\"\nkey enter\nclose\n", kAsk + "ok\napp: ask -> 1\n"},
      {"click \"Ask\"\nkey escape\nclose\n", kAsk + "cancel\napp: ask -> 2\n"},
      {"click \"Ask\"\nclose\nclose\n", kAsk + "cancel\napp: ask -> 2\n"},
      // MB_DEFBUTTON2 makes Cancel the button that Enter presses.
      {"click \"Warn\"\nkey enter\nclose\n", "box \"TEST\" warning okcancel \"Careful\" -> cancel\napp: warn -> 2\n"},
  };
  for (const uitest::ScriptCase& c : cases) {
    const uitest::ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.exitCode, 0) << c.script;
    EXPECT_EQ(run.err, "") << c.script;
    EXPECT_EQ(run.out, kMainOpened + c.expected + "dialog 200 ended IDCANCEL\n") << c.script;
  }
}

TEST(MessageBoxes, LeaveTheDialogUsableWhenTheyHaveNoOwner) {
  // The second press enters the handler again while its first box is
  // open; `answer` answers the innermost box, and each line is written as
  // its box is answered.
  const uitest::ScriptRun run = RunScript("click \"Ask\"\nclick \"&Ask\"\nanswer ok\nanswer cancel\nclose\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kMainOpened + kAsk + "ok\napp: ask -> 1\n" + kAsk +
                         "cancel\napp: ask -> 2\ndialog 200 ended IDCANCEL\n");
}

TEST(MessageBoxes, DisableTheirOwnerWhileOpen) {
  const uitest::ScriptRun blocked = RunScript("click \"Warn\"\nclick \"Ask\"\n");
  EXPECT_EQ(blocked.exitCode, 3);
  EXPECT_EQ(blocked.out, kMainOpened);
  EXPECT_EQ(blocked.err,
            "ui: error: line 2: button \"Ask\" is in a disabled window (message box \"TEST\" \"Careful\" waits for "
            "an answer)\n");

  const uitest::ScriptRun after = RunScript("click \"Warn\"\nanswer ok\nclick \"Ask\"\nanswer ok\nclose\n");
  EXPECT_EQ(after.exitCode, 0) << after.err;
  EXPECT_EQ(after.out, kMainOpened + "box \"TEST\" warning okcancel \"Careful\" -> ok\napp: warn -> 1\n" + kAsk +
                           "ok\napp: ask -> 1\ndialog 200 ended IDCANCEL\n");
}

TEST(MessageBoxes, RefuseWhatTheyDoNotOffer) {
  const uitest::ScriptRun run = RunScript("click \"Ask\"\nanswer yes\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.out, kMainOpened);
  EXPECT_EQ(run.err, "ui: error: line 2: message box \"TEST\" \"Really ask?\" has no button yes\n");
}

TEST(MessageBoxes, WorkWithoutAnyDialog) {
  const std::string yesNo = "box \"TEST\" warning yesno \"Caf\xc3\xa9\\tnow?\" -> ";
  const std::string done = "box \"TEST\" none ok \"Done\" -> ok\n";
  // Escape does nothing to a Yes/No box; a box with OK alone takes it as OK.
  const uitest::ScriptCase answered[] = {
      {"key escape\nanswer no\nkey escape\n", yesNo + "no\napp: box -> 7\n" + done},
      {"key enter\nclose\n", yesNo + "yes\napp: box -> 6\n" + done},
  };
  for (const uitest::ScriptCase& c : answered) {
    const uitest::ScriptRun run = RunScript(c.script, "box");
    EXPECT_EQ(run.exitCode, 0) << c.script;
    EXPECT_EQ(run.err, "") << c.script;
    EXPECT_EQ(run.out, c.expected) << c.script;
  }
  // A line aimed at a dialog names the box that waits instead.
  const std::string waiting = " (message box \"TEST\" \"Caf\xc3\xa9\\tnow?\" waits for an answer)";
  const uitest::ScriptCase refused[] = {
      {"close\n", "line 1: message box \"TEST\" \"Caf\xc3\xa9\\tnow?\" has no close box"},
      {"click 1\n", "line 1: no dialog is open" + waiting},
      {"dump\n", "line 1: no dialog is open" + waiting},
  };
  for (const uitest::ScriptCase& c : refused) {
    const uitest::ScriptRun run = RunScript(c.script, "box");
    EXPECT_EQ(run.exitCode, 3) << c.script;
    EXPECT_EQ(run.out, "") << c.script;
    EXPECT_EQ(run.err, "ui: error: " + c.expected + "\n") << c.script;
  }
}

TEST(MessageBoxes, OfferYesNoAndCancel) {
  const uitest::ScriptCase cases[] = {
      {"answer cancel\n", "cancel\napp: box -> 2\n"},
      {"key escape\n", "cancel\napp: box -> 2\n"},
      {"key enter\n", "yes\napp: box -> 6\n"},
      {"answer no\n", "no\napp: box -> 7\n"},
  };
  for (const uitest::ScriptCase& c : cases) {
    const uitest::ScriptRun run = RunScript(c.script, "yesnocancel");
    EXPECT_EQ(run.exitCode, 0) << c.script;
    EXPECT_EQ(run.out, "box \"TEST\" question yesnocancel \"Save?\" -> " + c.expected) << c.script;
  }
}

TEST(MessageBoxes, RefuseButtonsTheyCannotShow) {
  const uitest::ScriptRun run = RunScript("answer cancel\n", "retrycancel");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "ui: error: MessageBoxA: buttons 0x5 are not supported\n");
}

}  // namespace
