// The ZELM dialogs through the real program and host: opened from the main
// dialog's three buttons, with the team directory of Quorvel.ini.
#include <filesystem>
#include <string>
#include <vector>

#include "QuorvelSession.h"

namespace {

using Strings = std::vector<std::string>;

// These two steps press the main dialog's Close button and confirm its question, so every script
// here ends with them and every expected list ends with kMainClose and kMainEnded.
constexpr const char* kCloseMain = "click \"&Close\"\nanswer ok\n";

// Builds the transcript line of a message box. The text goes in unescaped, so a line break inside
// a box must be passed as a backslash and an n, which is why the directory errors below spell it
// "\\n".
std::string Box(const std::string& icon, const std::string& buttons, const std::string& text,
                const std::string& answer) {
  return "box \"QUORVEL\" " + icon + " " + buttons + " \"" + text + "\" -> " + answer;
}

// The title is compared with its leading blanks, so `blanks` has to match exactly: Opened(134, 86,
// "ZELM Modify") expects 86 blanks between the opening quote and the Z. The count must not be
// negative, as the cast would turn it into a huge length.
std::string Opened(int templateId, int blanks, const std::string& title) {
  return "dialog " + std::to_string(templateId) + " \"" + std::string(static_cast<std::size_t>(blanks), ' ') + title +
         "\" opened";
}

// IDOK is expected whichever button ended the dialog: saving, "Forget This Window" and "Close" all
// give this line, so it does not tell a save from a dismissal. The boxes before it and the file
// checks do that.
std::string Ended(int templateId) { return "dialog " + std::to_string(templateId) + " ended IDOK"; }

const std::string kMainOpened = "dialog 102 \"QUORVEL\" opened";
const std::string kMainEnded = "dialog 102 ended IDOK";
const std::string kMainClose = Box("question", "okcancel", "Do you want to Close this window?", "ok");

class ZelmDialogsProgramTest : public QuorvelSessionTest {
 protected:
  // A skip in the base class only leaves the base's own SetUp, so it is asked for here before
  // anything is written. The order of the three names is the order of the rows: TITLE is second,
  // and the Add test finds it as edit 5101.
  void SetUp() override {
    QuorvelSessionTest::SetUp();
    if (IsSkipped()) return;
    Write("zelm_table", "PART_NO\nTITLE\nREV\n");
  }

  // The transcript without the dump lines.
  static Strings Events(const RunResult& r) {
    // rfind with position 0 can match only at the start of a line, so this is a test for a prefix.
    // Dump lines begin with words such as "window", "edit" or "combo" and drop out, so a dump step
    // can be added to a script without changing the expected events.
    Strings events;
    for (const std::string& line : Lines(r.out))
      if (line.rfind("dialog ", 0) == 0 || line.rfind("box ", 0) == 0) events.push_back(line);
    return events;
  }

  std::string TeamDir() const { return dir_.string() + "/team"; }
  void MakeReadOnly(const std::string& zelmName) {
    // permissions() replaces all bits by default, so owner_read alone takes away the write
    // permission while the dialogs can still load the file.
    std::filesystem::permissions(dir_ / "team" / zelmName, std::filesystem::perms::owner_read);
  }
};

const std::string kModify = Opened(134, 86, "ZELM Modify");
const std::string kDelete = Opened(137, 59, "ZELM Delete");
const std::string kAdd = Opened(132, 84, "ZELM Add");

// The box texts are compared character by character, including the blank before this question
// mark.
std::string Update(const std::string& answer) {
  return Box("question", "yesno", "Do you want to update the changes ?", answer);
}
// The capital W matters: the main dialog and the Add dialog ask the same question with a small w,
// so this helper fits only Modify and Delete.
std::string CloseWindow(const std::string& answer) {
  return Box("question", "okcancel", "Do you want to Close this Window?", answer);
}

// The dialog is opened twice. The first time saves after one refusal; the second time leaves
// without saving, once with a file picked and once with the combo box back at "--Select--".
TEST_F(ZelmDialogsProgramTest, ModifyShowsAPickedFileAndSavesItOnYes) {
  WriteZelm("set1.zelm", "PART_NO B-2\nTITLE  --NA--\nREV Rev A");
  const RunResult r = RunSteps(std::string("click \"ZELM Modify\"\n"
                                           "select 1050 set1\n"
                                           "dump 135\n"
                                           "type 135/\"REV\" \"Rev B\"\n"
                                           "click \"Save  File & Quit\"\n"
                                           "answer no\n"
                                           "click \"Save  File & Quit\"\n"
                                           "answer yes\n"
                                           "click \"ZELM Modify\"\n"
                                           "select 1050 set1\n"
                                           "click \"Forget This Window\"\n"
                                           "answer cancel\n"
                                           "select 1050 \"--Select--\"\n"
                                           "click \"Forget This Window\"\n") +
                               kCloseMain);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // No second kModify stands between the two updates, so answering no leaves the dialog open with
  // its edits. In the second opening the close question comes only while set1 is picked: after
  // "--Select--" the same button ends the dialog without asking.
  EXPECT_EQ(Events(r), (Strings{kMainOpened, kModify, Update("no"), Update("yes"), Ended(134), kModify,
                                CloseWindow("cancel"), Ended(134), kMainClose, kMainEnded}));
  // The row with two blanks before "--NA--" shows an empty value.
  EXPECT_EQ(DumpBlock(r.out), R"(window 135 "" at 257,161 size 508,414
  static 7100 "PART_NO" at 10,10,66,30 font=Verdana,8
  edit 8100 "B-2" at 76,10,376,30 focus font=Verdana,8 limit=256
  static 7101 "TITLE" at 10,35,66,55 font=Verdana,8
  edit 8101 "" at 76,35,376,55 font=Verdana,8 limit=256
  static 7102 "REV" at 10,60,66,80 font=Verdana,8
  edit 8102 "Rev A" at 76,60,376,80 font=Verdana,8 limit=256
)");
  // The empty TITLE goes back as the marker after a single blank, though the file held two blanks
  // there. Rows are joined by CR LF, with none after the last row.
  EXPECT_EQ(Read("team/set1.zelm"), "PART_NO B-2\r\nTITLE --NA--\r\nREV Rev B");
}

// A file that cannot be written keeps the dialog open with the edits; a
// file that cannot be read leaves nothing that could be saved over it.
TEST_F(ZelmDialogsProgramTest, ModifyKeepsTheEditsWhenTheWriteFailsAndSavesNothingAfterAFailedRead) {
  // Two files are needed: locked.zelm can be read but not written, and bad.zelm fails while it is
  // read.
  WriteZelm("locked.zelm", "PART_NO B-2");
  MakeReadOnly("locked.zelm");
  // The value is 257 characters long, one over the limit of 256.
  WriteZelm("bad.zelm", "PART_NO " + std::string(257, 'v'));
  // The expected error names only the first two characters of the team path. For /tmp/x/team that
  // is "/t", and for a path with a drive letter it is the drive.
  const std::string drive = TeamDir().substr(0, 2);
  // The edit is dumped after the failed write and before bad is picked, because picking another
  // file replaces what the dialog shows. The button is dumped last, when the failed read has taken
  // effect.
  const RunResult r = RunSteps(std::string("click \"ZELM Modify\"\n"
                                           "select 1050 locked\n"
                                           "type 135/\"PART_NO\" C-3\n"
                                           "click \"Save  File & Quit\"\n"
                                           "answer yes\n"
                                           "answer ok\n"
                                           "dump 135/8100\n"
                                           "select 1050 bad\n"
                                           "answer ok\n"
                                           "dump 1047\n"
                                           "click \"Forget This Window\"\n") +
                               kCloseMain);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Both errors leave the dialog open, as there is a single Ended(134) at the end. No close
  // question comes before it: after the failed read there is nothing left to lose.
  EXPECT_EQ(Events(r),
            (Strings{kMainOpened, kModify, Update("yes"),
                     Box("error", "ok",
                         " ZELM_Team  directory should be under " + drive +
                             "  \\n To save the zelm file, ZELM_Team directory should be under " + drive + "  ",
                         "ok"),
                     Box("error", "ok",
                         "One of the parameters value is exceeding the allowable character size limit, which is 256.",
                         "ok"),
                     Ended(134), kMainClose, kMainEnded}));
  EXPECT_EQ(LineWith(r.out, "edit 8100"), "edit 8100 \"C-3\" at 76,10,376,30 font=Verdana,8 limit=256");
  // In a Windows caption a single ampersand marks the access key and a double one shows as one
  // ampersand. The script therefore names this button "Save  File & Quit", while the dump holds
  // the raw caption.
  EXPECT_EQ(LineWith(r.out, "button 1047"),
            "button 1047 \"&Save  File && Quit\" at 284,434,387,464 disabled font=MS Sans Serif,10");
  EXPECT_EQ(Read("team/locked.zelm"), "PART_NO B-2");
}

// The second file is named like the combo box's placeholder and differs only in letter case.
// Picking it must reach the file, so "--select--" and "--Select--" have to stay two different
// entries.
TEST_F(ZelmDialogsProgramTest, DeleteRemovesAPickedFileAfterOk) {
  WriteZelm("set1.zelm", "PART_NO B-2");
  WriteZelm("--select--.zelm", "PART_NO C-3");
  const RunResult r = RunSteps(std::string("click \"ZELM Delete\"\n"
                                           "dump 1051\n"
                                           "select 1052 set1\n"
                                           "dump 1051\n"
                                           "click \"Delete\"\n"
                                           "answer cancel\n"
                                           "click \"Delete\"\n"
                                           "answer ok\n"
                                           "select 1052 \"--select--\"\n"
                                           "click \"Delete\"\n"
                                           "answer ok\n"
                                           "dump 1052\n"
                                           "click \"Close\"\n") +
                               kCloseMain);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string question = " Do you want to delete this file?";
  // The cancelled question and the two confirmed ones all fall within one opening: the dialog
  // stays open after a deletion. "Close" asks nothing at the end, because the selection is back at
  // the placeholder.
  EXPECT_EQ(Events(r), (Strings{kMainOpened, kDelete, Box("question", "okcancel", question, "cancel"),
                                Box("question", "okcancel", question, "ok"), Box("question", "okcancel", question, "ok"),
                                Ended(137), kMainClose, kMainEnded}));
  const Strings buttons = LinesStartingWith(r.out, "button 1051");
  // ASSERT stops the test here if a dump is missing, since the next lines index both entries. The
  // first dump was taken before a file was picked and the second after it.
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_NE(buttons[0].find(" disabled"), std::string::npos);
  EXPECT_EQ(buttons[1].find(" disabled"), std::string::npos);
  // With both files gone only the placeholder is left, selected at index 0.
  EXPECT_EQ(LineWith(r.out, "combo 1052"),
            "combo 1052 \"--Select--\" at 173,30,359,220 font=MS Sans Serif,10 items=[\"--Select--\"] sel=0");
  // Checked on disk too: an emptied list alone would not show that the files were deleted.
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "team"));
}

TEST_F(ZelmDialogsProgramTest, DeleteTakesNoKeyWhileDeleteIsDisabledOrNothingHasTheFocus) {
  WriteZelm("set1.zelm", "PART_NO B-2");
  // Enter in the combo box names the disabled default button "&Delete" and
  // so presses nothing. After the deletion the focused button is disabled
  // and nothing has the focus, so Escape ends nothing either.
  const RunResult r = RunSteps(std::string("click \"ZELM Delete\"\n"
                                           "focus 1052\n"
                                           "key enter\n"
                                           "select 1052 set1\n"
                                           "click \"Delete\"\n"
                                           "answer ok\n"
                                           "key escape\n"
                                           "key enter\n"
                                           "click \"Close\"\n") +
                               kCloseMain);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The keys leave no trace: the one question comes from the click on "Delete", and the dialog
  // ends once, through "Close".
  EXPECT_EQ(Events(r), (Strings{kMainOpened, kDelete, Box("question", "okcancel", " Do you want to delete this file?", "ok"),
                                Ended(137), kMainClose, kMainEnded}));
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "team"));
}

TEST_F(ZelmDialogsProgramTest, DeleteTellsWhenTheFileCannotBeDeletedAndKeepsIt) {
  WriteZelm("locked.zelm", "PART_NO B-2");
  MakeReadOnly("locked.zelm");
  // The first ok confirms the deletion, the second dismisses the error, and the third answers the
  // close question. That question is asked here because locked is still picked, unlike after a
  // successful deletion.
  const RunResult r = RunSteps(std::string("click \"ZELM Delete\"\n"
                                           "select 1052 locked\n"
                                           "click \"Delete\"\n"
                                           "answer ok\n"
                                           "answer ok\n"
                                           "dump 1052\n"
                                           "click \"Close\"\n"
                                           "answer ok\n") +
                               kCloseMain);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Events(r), (Strings{kMainOpened, kDelete, Box("question", "okcancel", " Do you want to delete this file?", "ok"),
                                Box("error", "ok", "ERROR! This Zelm file could not be deleted from the ZELM team directory.",
                                    "ok"),
                                CloseWindow("ok"), Ended(137), kMainClose, kMainEnded}));
  // A failed deletion changes neither the list nor the selection: the file stays at index 1, after
  // the placeholder.
  EXPECT_EQ(LineWith(r.out, "combo 1052"),
            "combo 1052 \"locked\" at 173,30,359,220 font=MS Sans Serif,10 items=[\"--Select--\",\"locked\"] sel=1");
  EXPECT_EQ(Read("team/locked.zelm"), "PART_NO B-2");
}

// Walks one dialog through each refusal in turn, correcting only the name. Every refused or
// declined save keeps the dialog open, so the part number typed at the start is still there for
// the final save.
TEST_F(ZelmDialogsProgramTest, AddChecksTheNameAsksBeforeOverwritingAndWritesEveryTeamName) {
  WriteZelm("Team1.zelm", "PART_NO OLD");
  // The texts for a blank and for another special character differ only in their spacing: this one
  // has two blanks after the exclamation mark and one at its end. Keep both as they are, since the
  // comparison shows which check refused the name.
  const std::string blank =
      "ERROR !  File Name can have only alphanumeric characters or Numerals or underscore.All other Special "
      "Characters are not allowed ";
  const std::string special =
      "ERROR ! File Name can have only alphanumeric characters or Numerals or underscore.All other Special "
      "Characters are not allowed";
  // The question repeats the name as it was typed, not as the existing file spells it.
  const std::string overwrite = " The File ' TEAM1 ' already exists. Do you want to overwrite the existing File?";
  const std::string save = "Do You want to Save Changes?";
  // A name of 134 characters is refused and one of 133 gets as far as the save question, which
  // pins the limit from both sides. TEAM1 then meets Team1.zelm, as names are compared without
  // regard to letter case, so two answers are needed: one to overwrite and one to save.
  const RunResult r = RunSteps("click \"ZELM Add\"\n"
                               "type 133/\"PART_NO\" A-12\n"
                               "type 1020 \"team 1\"\n"
                               "click \"Save  File & Quit\"\n"
                               "answer ok\n"
                               "type 1020 team-1\n"
                               "click \"Save  File & Quit\"\n"
                               "answer ok\n"
                               "type 1020 " + std::string(134, 'a') + "\n"
                               "click \"Save  File & Quit\"\n"
                               "answer ok\n"
                               "type 1020 " + std::string(133, 'a') + "\n"
                               "click \"Save  File & Quit\"\n"
                               "answer no\n"
                               "type 1020 TEAM1\n"
                               "click \"Save  File & Quit\"\n"
                               "answer yes\n"
                               "answer yes\n" +
                               std::string(kCloseMain));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Events(r),
            (Strings{kMainOpened, kAdd, Box("error", "ok", blank, "ok"), Box("error", "ok", special, "ok"),
                     Box("error", "ok", "ERROR! File Name should not exceed more than 133 characters ", "ok"),
                     Box("question", "yesno", save, "no"), Box("question", "yesno", overwrite, "yes"),
                     Box("question", "yesno", save, "yes"), Ended(132), kMainClose, kMainEnded}));
  // The old content is replaced under the file's existing spelling. The two names left blank are
  // written as well, each with the marker --NA--.
  EXPECT_EQ(Read("team/Team1.zelm"), "PART_NO A-12\r\nTITLE --NA--\r\nREV --NA--");
}

TEST_F(ZelmDialogsProgramTest, AddKeepsWhatWasTypedWhenTheTeamDirectoryIsMissing) {
  // Points the team directory at a folder that is never created.
  WriteIni("missing");
  const std::string missing = dir_.string() + "/missing";
  const RunResult r = RunSteps(std::string("click \"ZELM Add\"\n"
                                           "type 133/\"TITLE\" Bracket\n"
                                           "type 1020 team1\n"
                                           "click \"Save  File & Quit\"\n"
                                           "answer yes\n"
                                           "answer ok\n"
                                           "dump 133/5101\n"
                                           "click \"Forget This Window\"\n"
                                           "answer ok\n") +
                               kCloseMain);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Here the error names the whole path of the missing directory. The save question is still asked
  // first, so the failure shows only after yes, and leaving the dialog afterwards needs a
  // confirmation because the entries are unsaved.
  EXPECT_EQ(Events(r),
            (Strings{kMainOpened, kAdd, Box("question", "yesno", "Do You want to Save Changes?", "yes"),
                     Box("error", "ok",
                         " ERROR! There is no  ZELM_Team  directory under " + missing +
                             "  \\n To save the zelm file, ZELM_Team directory should be under " + missing + "  ",
                         "ok"),
                     Box("question", "okcancel", "Do you want to Close this window?", "ok"), Ended(132), kMainClose,
                     kMainEnded}));
  EXPECT_EQ(LineWith(r.out, "edit 5101"), "edit 5101 \"Bracket\" at 76,35,376,55 font=Verdana,8 limit=256");
  // A failed save must not create the directory as a side effect.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
