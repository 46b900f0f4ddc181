#include "teamsets/ZelmModifyDlg.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmListing.h"
#include "zelm_dialog_run.h"

namespace {

using Lines = std::vector<std::string>;

// A value written with two blanks before "--NA--" and one in lower case.
const char* const kSet1 = "PART_NO A-12\nTITLE  --NA--\nREV --na--";

class ZelmModifyDlgTest : public ZelmDialogTest {
 protected:
  static std::string Opened() { return ZelmDialogTest::Opened(134, 86, "ZELM Modify"); }
  static std::string Ended() { return ZelmDialogTest::Ended(134); }
  static std::string UpdateQuestion(const std::string& answer) {
    return Box("question", "yesno", "Do you want to update the changes ?", answer);
  }
  static std::string CloseQuestion(const std::string& answer) {
    return Box("question", "okcancel", "Do you want to Close this Window?", answer);
  }
  static std::string SaveButton(bool enabled) {
    return std::string("button 1047 \"&Save  File && Quit\" at 284,434,387,464") + (enabled ? "" : " disabled") +
           " font=MS Sans Serif,10";
  }
  static std::string Combo(const std::string& shown, const std::string& items, int sel, bool focus = false) {
    return "combo 1050 \"" + shown + "\" at 105,438,273,588" + (focus ? " focus" : "") +
           " font=MS Sans Serif,10 items=[" + items + "] sel=" + std::to_string(sel);
  }
};

TEST_F(ZelmModifyDlgTest, APickShowsTheFileAsRowsAndEnablesSave) {
  PutFile("set1.zelm", kSet1);
  PutFile("notes.txt", "");
  const DialogRun run = Run("modify", "dump\nselect 1050 set1\ndump\nclose\nanswer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ControlLines(run, "combo 1050"), (Lines{Combo("--Select--", "\"--Select--\",\"set1\"", 0, true),
                                                    Combo("set1", "\"--Select--\",\"set1\"", 1)}));
  EXPECT_EQ(ControlLines(run, "button 1047"), (Lines{SaveButton(false), SaveButton(true)}));
  // No rows at opening; three after the pick, " --NA--" and "--na--" empty.
  EXPECT_EQ(ControlLines(run, "panel 135"),
            (Lines{"panel 135 \"\" at 4,8,512,422 font=Verdana,8",
                   "panel 135 \"\" at 4,8,512,422 font=Verdana,8"}));
  EXPECT_EQ(ControlLines(run, "static 7100"), Lines{"static 7100 \"PART_NO\" at 10,10,66,30 font=Verdana,8"});
  EXPECT_EQ(ControlLines(run, "edit 8100"),
            Lines{"edit 8100 \"A-12\" at 76,10,376,30 focus font=Verdana,8 limit=256"});
  EXPECT_EQ(ControlLines(run, "static 7101"), Lines{"static 7101 \"TITLE\" at 10,35,66,55 font=Verdana,8"});
  EXPECT_EQ(ControlLines(run, "edit 8101"), Lines{"edit 8101 \"\" at 76,35,376,55 font=Verdana,8 limit=256"});
  EXPECT_EQ(ControlLines(run, "static 7102"), Lines{"static 7102 \"REV\" at 10,60,66,80 font=Verdana,8"});
  EXPECT_EQ(ControlLines(run, "edit 8102"), Lines{"edit 8102 \"\" at 76,60,376,80 font=Verdana,8 limit=256"});
  // The list itself holds the empty value in place of " --NA--".
  EXPECT_EQ(LinesStarting(run, "app:"),
            (Lines{"app: entries 3", "app: entry \"PART_NO\"=\"A-12\"", "app: entry \"TITLE\"=\"\"",
                   "app: entry \"REV\"=\"\""}));
}

TEST_F(ZelmModifyDlgTest, SaveAsksAndWritesTheEditedValuesOnYes) {
  PutFile("set1.zelm", kSet1);
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "type 135/\"PART_NO\" A-13\n"
                            "type 135/\"TITLE\" \"  x  y \"\n"
                            "click \"Save  File & Quit\"\n"
                            "answer no\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_EQ(LinesStarting(run, "box"), (Lines{UpdateQuestion("no"), UpdateQuestion("yes")}));
  EXPECT_EQ(FileBytes("set1.zelm"), "PART_NO A-13\r\nTITLE x  y\r\nREV --NA--");
}

TEST_F(ZelmModifyDlgTest, PickingSelectAgainEmptiesThePanelAndForgetAsksNothing) {
  PutFile("set1.zelm", kSet1);
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "select 1050 \"--Select--\"\n"
                            "dump\n"
                            "click \"Forget This Window\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.lines.front(), Opened());
  EXPECT_EQ(ControlLines(run, "combo 1050"), Lines{Combo("--Select--", "\"--Select--\",\"set1\"", 0, true)});
  EXPECT_EQ(ControlLines(run, "button 1047"), Lines{SaveButton(false)});
  EXPECT_TRUE(ControlLines(run, "static 7100").empty());
  EXPECT_TRUE(LinesStarting(run, "box").empty());
  EXPECT_EQ(LinesStarting(run, "app: entries"), Lines{"app: entries 0"});
}

TEST_F(ZelmModifyDlgTest, ForgetWithAFileAsksAndWritesNothing) {
  PutFile("set1.zelm", kSet1);
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "type 135/\"PART_NO\" changed\n"
                            "click \"Forget This Window\"\n"
                            "answer cancel\n"
                            "key escape\n"
                            "answer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), (Lines{CloseQuestion("cancel"), CloseQuestion("ok")}));
  EXPECT_EQ(FileBytes("set1.zelm"), kSet1);
}

// Enter and Escape in a row's edit box reach the panel first; the rows stay
// on screen, and Escape asks as it does anywhere else in the dialog.
TEST_F(ZelmModifyDlgTest, EnterInARowKeepsTheRowsAndEscapeAsksToClose) {
  PutFile("set1.zelm", kSet1);
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "type 135/\"PART_NO\" changed\n"
                            "focus 135/\"PART_NO\"\n"
                            "key enter\n"
                            "key escape\n"
                            "answer cancel\n"
                            "dump\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), (Lines{CloseQuestion("cancel"), UpdateQuestion("yes")}));
  EXPECT_EQ(ControlLines(run, "panel 135"),
            Lines{"panel 135 \"\" at 4,8,512,422 font=Verdana,8"});
  EXPECT_EQ(FileBytes("set1.zelm"), "PART_NO changed\r\nTITLE --NA--\r\nREV --NA--");
}

// The dialog has no default push button: Enter in the combo box sends IDOK,
// which ends it without a question and without writing.
TEST_F(ZelmModifyDlgTest, EnterInTheComboBoxEndsWithoutWriting) {
  PutFile("set1.zelm", kSet1);
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "type 135/\"PART_NO\" changed\n"
                            "focus 1050\n"
                            "key enter\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_TRUE(LinesStarting(run, "box").empty());
  EXPECT_EQ(FileBytes("set1.zelm"), kSet1);
}

// "--Select--" is compared exactly, so this file is a file like any other.
TEST_F(ZelmModifyDlgTest, AFileNamedLikeTheFirstItemInLowerCaseIsAFile) {
  PutFile("--select--.zelm", "OWNER ann");
  const DialogRun run = Run("modify",
                            "select 1050 \"--select--\"\n"
                            "dump\n"
                            "type 135/\"OWNER\" bob\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ControlLines(run, "button 1047"), Lines{SaveButton(true)});
  EXPECT_EQ(ControlLines(run, "static 7100"), Lines{"static 7100 \"OWNER\" at 10,10,50,30 font=Verdana,8"});
  EXPECT_EQ(FileBytes("--select--.zelm"), "OWNER bob");
}

TEST_F(ZelmModifyDlgTest, AFileOfNoRowsIsSavedEmpty) {
  PutFile("blank.zelm", "\r\n   \r\n");
  const DialogRun run = Run("modify",
                            "select 1050 blank\n"
                            "dump 135\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "window 135"), Lines{"window 135 \"\" at 257,161 size 508,414"});
  EXPECT_EQ(FileBytes("blank.zelm"), "");
}

TEST_F(ZelmModifyDlgTest, AFailedWriteKeepsTheDialogOpenWithTheEditedValues) {
  PutFile("set1.zelm", kSet1);
  std::filesystem::permissions(HostPath("set1.zelm"), std::filesystem::perms::owner_read);
  // The message names the drive: the first two characters of teamDir.
  const std::string drive = TeamDir().substr(0, 2);
  const std::string failure = " ZELM_Team  directory should be under " + drive +
                              "  \n To save the zelm file, ZELM_Team directory should be under " + drive + "  ";
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "type 135/\"PART_NO\" changed\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n"
                            "answer ok\n"
                            "dump 135\n"
                            "close\n"
                            "answer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{UpdateQuestion("yes"), Box("error", "ok", failure, "ok"), CloseQuestion("ok")}));
  EXPECT_EQ(ControlLines(run, "edit 8100"),
            Lines{"edit 8100 \"changed\" at 76,10,376,30 font=Verdana,8 limit=256"});
  EXPECT_EQ(FileBytes("set1.zelm"), kSet1);
}

// After a file that the reader rejects, the dialog is as after a pick of
// "--Select--": no rows, Save disabled, so neither the rows of the file
// shown before nor an empty list can be written over the rejected file.
TEST_F(ZelmModifyDlgTest, ARejectedFileLeavesNoRowsAndNothingToSave) {
  PutFile("good.zelm", "A 1\nB 2");
  const std::string bad = "A 1\n" + std::string(33, 'N') + " x";
  PutFile("bad.zelm", bad);
  const DialogRun run = Run("modify",
                            "select 1050 good\n"
                            "select 1050 bad\n"
                            "answer ok\n"
                            "dump\n"
                            "click \"Forget This Window\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{Box("error", "ok",
                       "One of the parameters name is exceeding the allowable character size limit, which is 32.",
                       "ok")}));
  EXPECT_EQ(ControlLines(run, "button 1047"), Lines{SaveButton(false)});
  EXPECT_TRUE(ControlLines(run, "static 7100").empty());
  EXPECT_NE(ControlLines(run, "combo 1050").at(0).find(" sel=0"), std::string::npos);
  EXPECT_EQ(LinesStarting(run, "app:"), Lines{"app: entries 0"});
  EXPECT_EQ(FileBytes("bad.zelm"), bad);
}

// The panel shows 1000 rows; saving would drop the rest of the file.
TEST_F(ZelmModifyDlgTest, AFileOfMoreThanAThousandEntriesCannotBeSavedOver) {
  std::string rows;
  for (int i = 1; i <= 1001; ++i) rows.append("N").append(std::to_string(i)).append(" v\n");
  PutFile("big.zelm", rows);
  const DialogRun run = Run("modify",
                            "select 1050 big\n"
                            "answer ok\n"
                            "scroll 135 vert pagedown\n"
                            "dump\n"
                            "close\n"
                            "answer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{Box("warning", "ok",
                       "This Zelm file holds 1001 parameters. Only the first 1000 are shown, and the file cannot be "
                       "saved from this window: saving would remove the other parameters from it.",
                       "ok"),
                   CloseQuestion("ok")}));
  EXPECT_EQ(ControlLines(run, "button 1047"), Lines{SaveButton(false)});
  EXPECT_EQ(ControlLines(run, "static 8099").size(), 1u);
  EXPECT_EQ(ControlLines(run, "edit 9099").size(), 1u);
  EXPECT_TRUE(ControlLines(run, "edit 9100").empty());
  // A page is a tenth of the range between the template-sized window and
  // the 1002 x 25 pixels of the rows.
  EXPECT_EQ(ControlLines(run, "panel 135"),
            Lines{"panel 135 \"\" at 4,8,512,422 font=Verdana,8 vscroll=0..25050 page=406 pos=2468"});
  EXPECT_TRUE(FileBytes("big.zelm") == rows);
}

// The question has no owner window, so the combo box stays usable while it
// is open: a file picked meanwhile must not be written into the file asked
// about, nor the other way round.
TEST_F(ZelmModifyDlgTest, APickWhileTheSaveQuestionIsOpenWritesNothing) {
  PutFile("a.zelm", "A 1");
  PutFile("b.zelm", "B 2");
  const DialogRun run = Run("modify",
                            "select 1050 a\n"
                            "type 135/\"A\" changed\n"
                            "click \"Save  File & Quit\"\n"
                            "select 1050 b\n"
                            "answer yes\n"
                            "dump\n"
                            "close\n"
                            "answer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), (Lines{UpdateQuestion("yes"), CloseQuestion("ok")}));
  EXPECT_EQ(ControlLines(run, "static 7100"), Lines{"static 7100 \"B\" at 10,10,18,30 font=Verdana,8"});
  EXPECT_EQ(FileBytes("a.zelm"), "A 1");
  EXPECT_EQ(FileBytes("b.zelm"), "B 2");
}

// Someone else deletes the first listed file after the dialog has opened;
// the refill after the pick selects by position, so the combo box then
// names the file after the one picked. Save writes the rows shown into the
// file they were read from and leaves the file the combo box names alone.
TEST_F(ZelmModifyDlgTest, AfterTheDirectoryChangedSaveWritesTheRowsIntoTheirOwnFile) {
  // Each file holds one row named after it: a.zelm holds "A 1".
  const auto label = [](const std::string& stem) { return std::string(1, static_cast<char>(std::toupper(stem[0]))); };
  for (const std::string stem : {"a", "b", "c"}) PutFile(stem + ".zelm", label(stem) + " 1");
  // The dialog lists the folder in this same order.
  const std::vector<CString> listed = ListZelmFiles();
  ASSERT_EQ(listed.size(), 3u);
  const std::string picked(listed[1]), shifted(listed[2]);
  RemoveOnOpen(std::string(listed[0]) + ".zelm");
  const DialogRun run = Run("modify",
                            "select 1050 " + picked + "\n"
                            "dump\n"
                            "type 135/\"" + label(picked) + "\" changed\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ControlLines(run, "combo 1050"),
            Lines{Combo(shifted, "\"--Select--\",\"" + picked + "\",\"" + shifted + "\"", 2)});
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_EQ(FileBytes(picked + ".zelm"), label(picked) + " changed");
  EXPECT_EQ(FileBytes(shifted + ".zelm"), label(shifted) + " 1");
}

// The combo box can lose its selection beside the rows read: the pick's
// index is past the end of the list after the refill. Save still asks and
// writes the rows into the file they were read from.
TEST_F(ZelmModifyDlgTest, WithNoSelectionBesideTheRowsSaveAsksAndWritesTheirFile) {
  PutFile("a.zelm", "A 1");
  PutFile("b.zelm", "B 1");
  const std::vector<CString> listed = ListZelmFiles();
  ASSERT_EQ(listed.size(), 2u);
  const std::string picked(listed[1]);
  RemoveOnOpen(std::string(listed[0]) + ".zelm");
  const std::string label(1, static_cast<char>(std::toupper(picked[0])));
  const DialogRun run = Run("modify",
                            "select 1050 " + picked + "\n"
                            "dump 1050\n"
                            "type 135/\"" + label + "\" changed\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "combo 1050"), Lines{Combo("", "\"--Select--\",\"" + picked + "\"", -1)});
  EXPECT_EQ(LinesStarting(run, "box"), Lines{UpdateQuestion("yes")});
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_EQ(Listing(), Lines{picked + ".zelm"});
  EXPECT_EQ(FileBytes(picked + ".zelm"), label + " changed");
}

// A file that fails to read part way (an I/O error on a network folder) is
// not shown in part: the dialog goes back to "--Select--", so nothing can
// be saved over it.
TEST_F(ZelmModifyDlgTest, AReadErrorLeavesTheFileAsItIs) {
  const std::string bytes = "A 1\r\nB 2\r\nC 3";
  PutFile("set1.zelm", bytes);
  FailRead(2);
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "answer ok\n"
                            "dump\n"
                            "click \"Forget This Window\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            Lines{Box("error", "ok", "ERROR! This Zelm file could not be read completely. It is left as it is.", "ok")});
  EXPECT_EQ(ControlLines(run, "button 1047"), Lines{SaveButton(false)});
  EXPECT_TRUE(ControlLines(run, "static 7100").empty());
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_EQ(LinesStarting(run, "app:"), Lines{"app: entries 0"});
  EXPECT_EQ(FileBytes("set1.zelm"), bytes);
}

// 日本.zelm and 中文.zelm both list as "??", a spelling that names no file:
// picking it reads nothing, and saving another file touches and renames
// neither of them.
TEST_F(ZelmModifyDlgTest, NamesOutsideTheCodePageAreNeverReadNorReplaced) {
  PutForeignNamedFiles();
  PutFile("set1.zelm", "A 1");
  const DialogRun run = Run("modify",
                            "select 1050 \"??\"\n"
                            "answer ok\n"
                            "select 1050 set1\n"
                            "type 135/\"A\" changed\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{Box("error", "ok",
                       "ERROR! This Zelm file is not found in the ZELM team directory specified inside Quorvel.ini file",
                       "ok"),
                   UpdateQuestion("yes")}));
  EXPECT_EQ(Listing(), (Lines{"set1.zelm", kChineseFile, kJapaneseFile}));
  ExpectForeignNamedFilesUntouched();
  EXPECT_EQ(FileBytes("set1.zelm"), "A changed");
}

// Ctrl-Z would end the file for the text-mode reader: it is saved as a
// blank, and every row reads back.
TEST_F(ZelmModifyDlgTest, ACtrlZTypedInAValueKeepsEveryRow) {
  PutFile("set1.zelm", "A 1\r\nB 2\r\nC 3");
  const DialogRun run = Run("modify",
                            "select 1050 set1\n"
                            "type 135/\"A\" \"x\\x1Ay\"\n"
                            "click \"Save  File & Quit\"\n"
                            "answer yes\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(FileBytes("set1.zelm"), "A x y\r\nB 2\r\nC 3");
  g_pZelmEntries = std::make_unique<ZelmEntry>();
  EXPECT_TRUE(ReadZelmFile(*g_pZelmEntries, "set1.zelm"));
  EXPECT_EQ(g_nZelmEntries, 3);
}

}  // namespace
