/*
 * Plays scripted user steps against the ZELM Add dialog and checks what the user would see and
 * what reaches the disk. Each test passes Run a script and the names for zelm_table, then compares
 * transcript lines and, where saving matters, the team directory. Files and directory changes must
 * be in place before Run, since the dialog meets them during it. Every box needs its own answer
 * step at the point where it comes up, so a script also fixes the order of the questions.
 */
#include "teamsets/ZelmAddDlg.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zelm_dialog_run.h"

namespace {

using Lines = std::vector<std::string>;

// The longest name has 7 characters, so labels are 7 x 8 = 56 pixels wide (10 to 66) and the edit
// boxes start at 76 in the tests that use this list.
const char* const kTeamNames = "PART_NO TITLE REV";

// Opened and Ended hide the base functions of the same name, so their calls to the base must stay
// qualified.
class ZelmAddDlgTest : public ZelmDialogTest {
 protected:
  static std::string Opened() { return ZelmDialogTest::Opened(132, 84, "ZELM Add"); }
  static std::string Ended() { return ZelmDialogTest::Ended(132); }
  static std::string SaveQuestion(const std::string& answer) {
    return Box("question", "yesno", "Do You want to Save Changes?", answer);
  }
  // The delete dialog's tests expect "Window" with a capital here; the comparison is exact, so the
  // two texts cannot be shared.
  static std::string CloseQuestion(const std::string& answer) {
    return Box("question", "okcancel", "Do you want to Close this window?", answer);
  }
  static std::string NameError(const std::string& text) { return Box("error", "ok", text, "ok"); }
};

// A row's number is added to both control ids: row 2 is label 6102 and edit box 5102. Rows start
// 25 pixels apart and are 20 high, so row 2 spans 10 + 2 x 25 = 60 to 80.
TEST_F(ZelmAddDlgTest, RowsShowEachTeamNameWithAnEmptyBox) {
  const DialogRun run = Run("add", "dump\nclose\nanswer ok\n", "PART_NO TITLE DESIGNER_NAME");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Labels are as wide as the longest name (13 characters, 8 pixels each);
  // the edit boxes follow 10 pixels to their right.
  EXPECT_EQ(ControlLines(run, "static 6100"), Lines{"static 6100 \"PART_NO\" at 10,10,114,30 font=Verdana,8"});
  EXPECT_EQ(ControlLines(run, "edit 5100"), Lines{"edit 5100 \"\" at 124,10,424,30 font=Verdana,8 limit=256"});
  EXPECT_EQ(ControlLines(run, "static 6101"), Lines{"static 6101 \"TITLE\" at 10,35,114,55 font=Verdana,8"});
  EXPECT_EQ(ControlLines(run, "edit 5101"), Lines{"edit 5101 \"\" at 124,35,424,55 font=Verdana,8 limit=256"});
  EXPECT_EQ(ControlLines(run, "static 6102"),
            Lines{"static 6102 \"DESIGNER_NAME\" at 10,60,114,80 font=Verdana,8"});
  EXPECT_EQ(ControlLines(run, "edit 5102"), Lines{"edit 5102 \"\" at 124,60,424,80 font=Verdana,8 limit=256"});
  EXPECT_TRUE(ControlLines(run, "static 6103").empty());
  // The panel lies over frame 1044; its content, (3 + 2) x 25 pixels, fits,
  // so it shows no scroll bar.
  EXPECT_EQ(ControlLines(run, "panel 133"),
            Lines{"panel 133 \"\" at 2,0,546,422 font=Verdana,8"});
  EXPECT_EQ(LinesStarting(run, "box"), Lines{CloseQuestion("ok")});
}

// A row's edit box is a one-line multi-line box: it refuses a line break
// and keeps every key, so Tab is typed into it rather than moving on.
TEST_F(ZelmAddDlgTest, ARowTakesNoLineBreakAndTakesTab) {
  // The doubled backslash leaves \n for the script to read as a line break; a real one would end
  // the step. The refusal stops the run with code 3, so no closing steps follow.
  const DialogRun refused = Run("add", "type 133/\"PART_NO\" \"A\\nB\"\n", "PART_NO");
  EXPECT_EQ(refused.exitCode, 3);
  EXPECT_EQ(refused.errors,
            "ui: error: line 1: cannot type into edit 133/\"PART_NO\": a one-line edit box takes no line break\n");
  const DialogRun tab = Run("add", "type 133/\"PART_NO\" A\nkey tab\ndump 133/\"PART_NO\"\nclose\nanswer ok\n", "PART_NO");
  EXPECT_EQ(tab.exitCode, 0) << tab.errors;
  // Both the tab in the text and the focus mark matter: together they show that the key was typed
  // and did not move on.
  EXPECT_EQ(LinesStarting(tab, "edit 5100"), Lines{"edit 5100 \"A\\t\" at 76,10,376,30 focus font=Verdana,8 limit=256"});
}

// Covers the two ways a value counts as missing: TITLE holds only blanks and REV is never typed,
// and both are saved as --NA--. The last row has no line end after it.
TEST_F(ZelmAddDlgTest, SaveWritesOneRowPerTeamNameUnderTheTrimmedName) {
  const DialogRun run = Run("add",
                            "type 133/\"PART_NO\" \"A-12\"\n"
                            "type 133/\"TITLE\" \"   \"\n"
                            "type 1020 \"  team_1 \"\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n",
                            kTeamNames);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.lines, (Lines{Opened(), SaveQuestion("yes"), Ended(), "app: entries 0"}));
  EXPECT_EQ(FileBytes("team_1.zelm"), "PART_NO A-12\r\nTITLE --NA--\r\nREV --NA--");
  EXPECT_EQ(Listing(), Lines{"team_1.zelm"});
}

// Each name is typed and saved in turn; every rule that fails keeps the
// dialog open for the next one.
TEST_F(ZelmAddDlgTest, FileNameRulesGiveTheirMessagesInOrder) {
  // The two messages differ only in blanks: this one has two after "ERROR !" and one at its end,
  // the other has one and none. Whole lines are compared, so a mix-up shows.
  const std::string blankMessage =
      "ERROR !  File Name can have only alphanumeric characters or Numerals or underscore.All other Special "
      "Characters are not allowed ";
  const std::string specialMessage =
      "ERROR ! File Name can have only alphanumeric characters or Numerals or underscore.All other Special "
      "Characters are not allowed";
  struct Case {
    std::string typed;  // as the script writes it
    std::string message;
  };
  // The first character that breaks the rule picks the message: "a-b c" meets the hyphen first and
  // gets specialMessage, "ab c-d" meets the blank first and gets blankMessage. A tab counts as
  // special, not as a blank. A name of blanks alone is reported as empty, and 134 characters is
  // one over the limit.
  const std::vector<Case> cases = {
      {"\"\"", "ERROR! File Name cannot be Empty. Please enter the File Name."},
      {"\"   \"", "ERROR! File Name cannot be Empty. Please enter the File Name."},
      {std::string(134, 'a'), "ERROR! File Name should not exceed more than 133 characters "},
      {"\"team 1\"", blankMessage},
      {"team-1", specialMessage},
      {"team.1", specialMessage},
      {"\"team\\t1\"", specialMessage},
      {"\"caf\xc3\xa9\"", specialMessage},
      {"\"a-b c\"", specialMessage},
      {"\"ab c-d\"", blankMessage},
  };
  std::string script;
  Lines expected = {Opened()};
  for (const Case& c : cases) {
    script += "type 1020 " + c.typed + "\nclick \"Save  File & Quit\"\nanswer ok\n";
    expected.push_back(NameError(c.message));
  }
  // Names that pass every rule reach the question before saving.
  for (const std::string& name : {std::string(133, 'a'), std::string("123"), std::string("___")}) {
    // Typing replaces the old name; otherwise "123" after the 133-character name would be too
    // long. Answering no keeps the dialog open for the next name and writes nothing, which the
    // empty listing confirms at the end.
    script += "type 1020 " + name + "\nclick \"Save  File & Quit\"\nanswer no\n";
    expected.push_back(SaveQuestion("no"));
  }
  script += "close\nanswer ok\n";
  expected.insert(expected.end(), {CloseQuestion("ok"), Ended(), "app: entries 0"});

  const DialogRun run = Run("add", script, kTeamNames);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.lines, expected);
  EXPECT_TRUE(Listing().empty());
}

// The overwrite question comes before the save question. After no, the save question is not
// reached; after yes it still has to be answered, hence the two yes steps in a row at the end.
TEST_F(ZelmAddDlgTest, ATakenNameInAnotherCaseAsksBeforeOverwriting) {
  PutFile("Team1.zelm", "PART_NO OLD");
  const std::string question =
      " The File ' TEAM1 ' already exists. Do you want to overwrite the existing File?";
  const DialogRun run = Run("add",
                            "type 133/\"PART_NO\" NEW\n"
                            "type 1020 TEAM1\n"
                            "click \"Save  File & Quit\"\n"
                            "answer no\n"
                            "dump 133\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n"
                            "answer yes\n",
                            kTeamNames);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), (Lines{Box("question", "yesno", question, "no"),
                                              Box("question", "yesno", question, "yes"), SaveQuestion("yes")}));
  // No keeps the dialog open with what was typed.
  EXPECT_EQ(ControlLines(run, "edit 5100"), Lines{"edit 5100 \"NEW\" at 76,10,376,30 font=Verdana,8 limit=256"});
  // The file keeps the name it has on disk, as Windows replaces it.
  EXPECT_EQ(Listing(), Lines{"Team1.zelm"});
  EXPECT_EQ(FileBytes("Team1.zelm"), "PART_NO NEW\r\nTITLE --NA--\r\nREV --NA--");
}

// Escape in a row asks like Escape anywhere in the dialog; Enter there
// leaves the rows on screen.
TEST_F(ZelmAddDlgTest, ForgetAsksAndWritesNothing) {
  // Tries four ways out: Escape in a row, the Forget button, closing the window, and Escape again.
  // Only the last is answered with ok. Enter adds no box to the list, and the single pair of
  // dialog lines shows that no cancelled attempt ended the dialog.
  const DialogRun run = Run("add",
                            "type 133/\"PART_NO\" A\n"
                            "focus 133/\"PART_NO\"\n"
                            "key enter\n"
                            "key escape\n"
                            "answer cancel\n"
                            "dump 133\n"
                            "type 1020 team1\n"
                            "click \"Forget This Window\"\n"
                            "answer cancel\n"
                            "close\n"
                            "answer cancel\n"
                            "key escape\n"
                            "answer ok\n",
                            kTeamNames);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{CloseQuestion("cancel"), CloseQuestion("cancel"), CloseQuestion("cancel"), CloseQuestion("ok")}));
  EXPECT_EQ(LinesStarting(run, "window 133"),
            Lines{"window 133 \"\" at 239,155 size 544,422"});
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_TRUE(Listing().empty());
}

TEST_F(ZelmAddDlgTest, AFailedWriteKeepsTheDialogOpenWithTheTypedValues) {
  // Points the dialog at a folder that is never created, so the write fails only after the user
  // has agreed to save.
  UseTeamDir(InTeamDir("missing"));
  const std::string failure = " ERROR! There is no  ZELM_Team  directory under " + RunTeamDir() +
                              "  \n To save the zelm file, ZELM_Team directory should be under " + RunTeamDir() +
                              "  ";
  const DialogRun run = Run("add",
                            "type 133/\"TITLE\" Bracket\n"
                            "type 1020 team1\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n"
                            "answer ok\n"
                            "dump\n"
                            "close\n"
                            "answer ok\n",
                            kTeamNames);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{SaveQuestion("yes"), Box("error", "ok", failure, "ok"), CloseQuestion("ok")}));
  EXPECT_EQ(ControlLines(run, "edit 5101"), Lines{"edit 5101 \"Bracket\" at 76,35,376,55 font=Verdana,8 limit=256"});
  EXPECT_EQ(ControlLines(run, "edit 1020"),
            Lines{"edit 1020 \"team1\" at 80,434,236,460 font=Verdana,10 limit=30000"});
  // Listing looks at the parent of the missing folder: the failed save must not create that folder
  // or drop the file beside it.
  EXPECT_TRUE(Listing().empty());
}

// The first answer belongs to the warning, which comes up before any user step. "#101" makes the
// names P1 to P101, one more than the dialog shows.
TEST_F(ZelmAddDlgTest, ALongZelmTableBuildsTheFirstHundredRowsAndSaysSoOnce) {
  const DialogRun run = Run("add",
                            "answer ok\n"
                            "dump 133\n"
                            "type 1020 big\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n",
                            "#101");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{Box("warning", "ok",
                       "zelm_table names 101 team parameters. Only the first 100 are shown here and written into "
                       "the new ZELM file.",
                       "ok"),
                   SaveQuestion("yes")}));
  // The hundredth row has index 99: label id 6100 + 99 and top 10 + 99 x 25 = 2485. Id 6200 would
  // be the row for P101.
  EXPECT_EQ(ControlLines(run, "static 6199"), Lines{"static 6199 \"P100\" at 10,2485,42,2505 font=Verdana,8"});
  EXPECT_TRUE(ControlLines(run, "static 6200").empty());
  const std::string bytes = FileBytes("big.zelm");
  // The searched text is 13 characters long, so finding it at size - 13 proves that P100 ends the
  // file. With no line end after it, 100 rows hold 99 line feeds.
  EXPECT_EQ(bytes.rfind("\r\nP100 --NA--"), bytes.size() - 13);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 99);
}

// Rows beyond the panel's height scroll by the shared rule: a step up from
// the top does nothing, and a line down moves every row up by a twentieth
// of the range between the template-sized window and the 800 pixels of 30
// rows (21 pixels here).
TEST_F(ZelmAddDlgTest, RowsScrollVertically) {
  // If the step up had any effect, the first label would not stand at 10 - 21 = -11 after the one
  // step down.
  const DialogRun run = Run("add",
                            "scroll 133 vert lineup\n"
                            "scroll 133 vert linedown\n"
                            "dump 133\n"
                            "close\n"
                            "answer ok\n",
                            "#30");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const Lines window = LinesStarting(run, "window 133");
  ASSERT_EQ(window.size(), 1u);
  // The range is (30 + 2) x 25 = 800, by the same row rule as for a short table. The position's
  // value is left open here; the label below pins the movement.
  EXPECT_NE(window[0].find(" vscroll=0..800 page=414 pos="), std::string::npos) << window[0];
  EXPECT_EQ(ControlLines(run, "static 6100"), Lines{"static 6100 \"P1\" at 10,-11,34,9 font=Verdana,8"});
}

// Without a Zelm_t line the team directory is empty, which is no folder:
// the save fails as for a missing folder and writes nothing in the root.
TEST_F(ZelmAddDlgTest, AnEmptyTeamDirectoryIsNoFolder) {
  UseTeamDir("");
  // The process id keeps the name apart from files of other test runs, because this one could land
  // in a folder shared by the whole system.
  const std::string name = "quorvel" + std::to_string(::getpid());
  // An empty folder joined to the name by a separator would give a path in the root, so that is
  // where a wrongly accepted save would show.
  const std::string inRoot = "/" + name + ".zelm";
  const std::string failure = " ERROR! There is no  ZELM_Team  directory under   \n To save the zelm file, ZELM_Team "
                              "directory should be under   ";
  const DialogRun run = Run("add",
                            "type 1020 " + name + "\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n"
                            "answer ok\n"
                            "close\n"
                            "answer ok\n",
                            kTeamNames);
  // Must be read before the removal, which would otherwise hide a written file. Removing a file
  // that does not exist is no error.
  const bool inRootWritten = std::filesystem::exists(inRoot);
  std::filesystem::remove(inRoot);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{SaveQuestion("yes"), Box("error", "ok", failure, "ok"), CloseQuestion("ok")}));
  EXPECT_FALSE(inRootWritten);
}

}  // namespace
