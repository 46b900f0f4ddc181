/*
 * Plays scripted user steps against the ZELM Delete dialog and checks its combo box, its Delete
 * button, the boxes it shows and the files that remain. Tests fill the team directory before Run,
 * because the dialog lists it when it opens. A dump step records the state at that moment, so the
 * helpers return one element per dump, in script order, and tests compare these with the steps
 * between the dumps.
 */
#include "teamsets/ZelmDeleteDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "zelm_dialog_run.h"

namespace {

using Lines = std::vector<std::string>;

// The helpers turn transcript lines into short values, so a test can compare the states of several
// dumps at once.
class ZelmDeleteDlgTest : public ZelmDialogTest {
 protected:
  static std::string Opened() { return ZelmDialogTest::Opened(137, 59, "ZELM Delete"); }
  static std::string Ended() { return ZelmDialogTest::Ended(137); }
  static std::string DeleteQuestion(const std::string& answer) {
    return Box("question", "okcancel", " Do you want to delete this file?", answer);
  }
  static std::string CloseQuestion(const std::string& answer) {
    return Box("question", "okcancel", "Do you want to Close this Window?", answer);
  }
  // Whether "&Delete" was enabled at each dump.
  static std::vector<bool> DeleteEnabled(const DialogRun& run) {
    std::vector<bool> enabled;
    // An enabled button has no mark of its own in the dump; only the word "disabled" is written,
    // so its absence counts as enabled.
    for (const std::string& line : ControlLines(run, "button 1051"))
      enabled.push_back(line.find(" disabled") == std::string::npos);
    return enabled;
  }
  // The combo box's state as a dump line ends: its items and selection.
  static std::vector<std::string> ComboStates(const DialogRun& run) {
    std::vector<std::string> states;
    // Cuts off the id, position and other leading parts. A combo line must contain " items=",
    // since substr throws when the search finds nothing.
    for (const std::string& line : ControlLines(run, "combo 1052")) states.push_back(line.substr(line.find(" items=")));
    return states;
  }
};

// The text file must not appear among the items, and names are listed without .zelm. Close needs
// no answer at the end because the selection is back on the first item.
TEST_F(ZelmDeleteDlgTest, APickEnablesDeleteAndSelectDisablesItAgain) {
  PutFile("set1.zelm", "A 1");
  PutFile("notes.txt", "");
  const DialogRun run = Run("delete",
                            "dump\n"
                            "select 1052 set1\n"
                            "dump\n"
                            "select 1052 \"--Select--\"\n"
                            "dump\n"
                            "click \"Close\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // at(0) throws if the script produced no dump, where an index would read past the end.
  EXPECT_EQ(ControlLines(run, "button 1051").at(0),
            "button 1051 \"&Delete\" at 53,92,191,120 disabled default font=MS Sans Serif,10");
  EXPECT_EQ(DeleteEnabled(run), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(ComboStates(run), (Lines{" items=[\"--Select--\",\"set1\"] sel=0", " items=[\"--Select--\",\"set1\"] sel=1",
                                     " items=[\"--Select--\",\"set1\"] sel=0"}));
  EXPECT_EQ(LinesStarting(run, "dialog"), (Lines{Opened(), Ended()}));
  EXPECT_TRUE(LinesStarting(run, "box").empty());
}

// The first dump falls between the two questions and the second after the deletion, so the states
// show cancel and ok separately.
TEST_F(ZelmDeleteDlgTest, DeleteAsksAndRemovesTheFileOnOk) {
  PutFile("set1.zelm", "A 1");
  PutFile("set2.zelm", "B 2");
  const DialogRun run = Run("delete",
                            "select 1052 set1\n"
                            "click \"Delete\"\n"
                            "answer cancel\n"
                            "dump\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "dump\n"
                            "click \"Close\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), (Lines{DeleteQuestion("cancel"), DeleteQuestion("ok")}));
  // Cancel changes nothing; OK removes the file and its item and goes back
  // to "--Select--", after which Close asks nothing.
  const Lines states = ComboStates(run);
  // Stops here on a wrong count, since the next lines index both states.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_NE(states[0].find("\"set1\""), std::string::npos);
  EXPECT_EQ(states[1], " items=[\"--Select--\",\"set2\"] sel=0");
  EXPECT_EQ(DeleteEnabled(run), (std::vector<bool>{true, false}));
  EXPECT_EQ(Listing(), Lines{"set2.zelm"});
}

// The Close button and closing the window must ask alike while a file is selected; cancel keeps
// the dialog open for the second try.
TEST_F(ZelmDeleteDlgTest, CloseWithAFileSelectedAsks) {
  PutFile("set1.zelm", "A 1");
  const DialogRun run = Run("delete",
                            "select 1052 set1\n"
                            "click \"Close\"\n"
                            "answer cancel\n"
                            "close\n"
                            "answer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.lines, (Lines{Opened(), CloseQuestion("cancel"), CloseQuestion("ok"), Ended(), "app: entries 0"}));
  EXPECT_EQ(Listing(), Lines{"set1.zelm"});
}

// "--Select--" is compared exactly, so this file is a file like any other.
TEST_F(ZelmDeleteDlgTest, AFileNamedLikeTheFirstItemInLowerCaseIsDeleted) {
  // Close asks nothing at the end, so the deletion must have moved the selection to the real
  // "--Select--" item.
  PutFile("--select--.zelm", "A 1");
  const DialogRun run = Run("delete",
                            "select 1052 \"--select--\"\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "click \"Close\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), Lines{DeleteQuestion("ok")});
  EXPECT_TRUE(Listing().empty());
}

// A file that cannot be deleted (read-only here, or a folder named like a
// ZELM file) is told about and keeps its item.
TEST_F(ZelmDeleteDlgTest, AFailedDeletionIsToldAndKeepsTheItem) {
  PutFile("locked.zelm", "A 1");
  // Set after the file is written, as the write needs the permission. On a POSIX host a plain
  // unlink checks the folder and not the file, so the expected failure follows the Windows rule
  // that a read-only file cannot be deleted.
  std::filesystem::permissions(HostPath("locked.zelm"), std::filesystem::perms::owner_read);
  std::filesystem::create_directory(HostPath("folder.zelm"));
  const std::string failure = "ERROR! This Zelm file could not be deleted from the ZELM team directory.";
  // Each Delete click takes two answers: one for the question and one for the error box. The final
  // close asks as well, because the folder's item is still selected.
  const DialogRun run = Run("delete",
                            "select 1052 locked\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "answer ok\n"
                            "dump\n"
                            "select 1052 folder\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "answer ok\n"
                            "close\n"
                            "answer ok\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{DeleteQuestion("ok"), Box("error", "ok", failure, "ok"), DeleteQuestion("ok"),
                   Box("error", "ok", failure, "ok"), CloseQuestion("ok")}));
  const Lines states = ComboStates(run);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_NE(states[0].find("\"locked\""), std::string::npos);
  // The test does not fix the order in which the two names are listed. "--Select--" is item 0, so
  // locked is item 1 when it stands before folder and item 2 when it stands after it.
  EXPECT_EQ(states[0].substr(states[0].find(" sel=")),
            " sel=" + std::to_string(states[0].find("\"locked\"") < states[0].find("\"folder\"") ? 1 : 2));
  EXPECT_EQ(DeleteEnabled(run), std::vector<bool>{true});
  EXPECT_EQ(Listing(), (Lines{"folder.zelm", "locked.zelm"}));
}

// Someone else removed the file after the listing: it is gone all the same,
// so its item goes without a message.
TEST_F(ZelmDeleteDlgTest, AFileThatVanishedLeavesTheListWithoutAMessage) {
  PutFile("set1.zelm", "A 1");
  PutFile("set2.zelm", "B 2");
  // The program deletes the file right after the dialog has listed the folder, so set1 can still
  // be selected though nothing is left on disk.
  RemoveOnOpen("set1.zelm");
  const DialogRun run = Run("delete",
                            "select 1052 set1\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "dump\n"
                            "click \"Close\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"), Lines{DeleteQuestion("ok")});
  EXPECT_EQ(ComboStates(run), Lines{" items=[\"--Select--\",\"set2\"] sel=0"});
  EXPECT_EQ(DeleteEnabled(run), std::vector<bool>{false});
  EXPECT_EQ(Listing(), Lines{"set2.zelm"});
}

// 日本.zelm and 中文.zelm both list as "??", a spelling that names no file:
// deleting it removes neither, and deleting another file leaves both.
TEST_F(ZelmDeleteDlgTest, NamesOutsideTheCodePageAreNeverDeleted) {
  PutForeignNamedFiles();
  PutFile("set1.zelm", "A 1");
  const std::string failure = "ERROR! This Zelm file could not be deleted from the ZELM team directory.";
  const DialogRun run = Run("delete",
                            "select 1052 \"??\"\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "answer ok\n"
                            "select 1052 set1\n"
                            "click \"Delete\"\n"
                            "answer ok\n"
                            "click \"Close\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(LinesStarting(run, "box"),
            (Lines{DeleteQuestion("ok"), Box("error", "ok", failure, "ok"), DeleteQuestion("ok")}));
  // Listing sorts by bytes, and the Chinese name starts with E4, before the Japanese one with E6.
  EXPECT_EQ(Listing(), (Lines{kChineseFile, kJapaneseFile}));
  ExpectForeignNamedFilesUntouched();
}

// Without a Zelm_t line the team directory is empty, which is no folder.
TEST_F(ZelmDeleteDlgTest, AnEmptyTeamDirectoryListsNothing) {
  UseTeamDir("");
  const DialogRun run = Run("delete", "dump\nclick \"Close\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Only the fixed first item remains, so no entries of the root or the current folder are offered
  // for deletion.
  EXPECT_EQ(ComboStates(run), Lines{" items=[\"--Select--\"] sel=0"});
}

}  // namespace
