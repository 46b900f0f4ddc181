// The main dialog through the real program and host: its two layouts, the
// ZELM list and the applying of a ZELM file, the About box, and the ways
// out through "&Close".
#include <filesystem>

#include "QuorvelSession.h"

namespace {

constexpr const char* kParTable = "PART_NO 20 Y\nDESCRIPTION 30 N\nFINISH 10 Y\n";
constexpr const char* kCloseBox = R"(box "QUORVEL" question okcancel "Do you want to Close this window?" -> )";
constexpr const char* kClose = "click \"&Close\"\nanswer ok\n";

class QuorvelDlgTest : public QuorvelSessionTest {
 protected:
  void SetUp() override {
    QuorvelSessionTest::SetUp();
    if (IsSkipped()) return;
    Write("part_par_table", kParTable);
  }
  // The model has every predefined parameter, so the ZELM list is offered.
  void ModelHasAll() {
    Write("model.prt",
          "kind part\nmaterial STEEL\nstring PART_NO A-100\nstring DESCRIPTION Plate\nstring FINISH matte\n");
  }
};

TEST_F(QuorvelDlgTest, SomeParameterMissingShowsBothPanelsAndNoZelmList) {
  Write("model.prt", "kind part\nstring PART_NO A-100\nstring OWNER Bob\n");
  const RunResult r = RunSteps(std::string("dump\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(DumpBlock(r.out),
            R"(window 102 "QUORVEL" at 137,71 size 750,625
  combo 1006 "" at 42,74,196,212 disabled font=Verdana,10 items=[] sel=-1
  button 1007 "ZELM &Add" at 218,72,376,98 focus font=Verdana,10
  button 1008 "ZELM &Modify" at 388,72,546,98 default font=Verdana,10
  button 1009 "ZELM &Delete" at 562,72,720,98 font=Verdana,10
  button 1003 "&Update Parameters" at 130,562,288,590 font=Verdana,10
  button 2 "&Close" at 300,562,458,590 font=Verdana,10
  button 1002 "Add &Parameters" at 476,562,634,590 font=Verdana,10
  frame 1000 "" at 8,136,372,556 font=Verdana,10
  frame 1001 "" at 378,136,736,556 font=Verdana,10
  groupbox -1 "ZELM" at 16,54,736,108 font=Verdana,10
  static -1 "                     Pre-defined Parameters" at 16,116,370,134 font=Verdana,10
  static 1019 "Missing Parameters" at 508,116,670,134 font=Verdana,10
  bitmap -1 "145" at 96,10,656,52 font=Verdana,10
  panel 103 "" at 8,136,372,556 font=Verdana,8 hscroll=0..406 page=362 pos=0
    static 1053 "*" at 14,10,28,23 font=Verdana,8 fg=0x0000FF bg=0xC0C0C0
    static -1 "Represents a mandatory field" at 28,7,198,28 font=Verdana,8
    static 3100 "PART_NO" at 20,50,76,70 font=Verdana,8
    static 6100 "*" at 10,50,20,70 font=Verdana,8 fg=0x0000FF bg=0xC0C0C0
    edit 1100 "A-100" at 86,50,386,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256
    static 4100 "OWNER" at 20,75,76,95 font=Verdana,8 fg=0xFF0000 bg=0xC0C0C0
    edit 1101 "Bob" at 86,75,286,95 font=default fg=0xFFFFFF bg=0x000000 limit=256
  panel 104 "" at 378,136,736,556 font=Verdana,8 hscroll=0..638 page=356 pos=0
    static 3100 "DESCRIPTION" at 10,50,98,70 font=Verdana,8
    edit 1100 "" at 108,50,558,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256
    static 3101 "FINISH" at 10,75,98,95 font=Verdana,8
    combo 2100 "MATTE" at 108,75,358,195 font=Verdana,8 fg=0xFFFFFF bg=0x000000 items=["MATTE","GLOSS"] sel=0
)");
}

TEST_F(QuorvelDlgTest, NothingMissingWidensThePredefinedPanelAndOffersTheZelmFiles) {
  ModelHasAll();
  WriteZelm("std.zelm", "DESCRIPTION Bracket\n");
  const RunResult r = RunSteps(std::string("dump\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string dump = DumpBlock(r.out);
  EXPECT_EQ(LineWith(dump, "combo 1006"),
            R"(  combo 1006 "--Select--" at 42,74,196,212 focus font=Verdana,10 items=["--Select--","std"] sel=0)");
  EXPECT_EQ(LineWith(dump, "button 1002"), R"(  button 1002 "Add &Parameters" at 476,562,634,590 disabled font=Verdana,10)");
  EXPECT_EQ(LineWith(dump, "button 1003"), R"(  button 1003 "&Update Parameters" at 130,562,288,590 font=Verdana,10)");
  EXPECT_EQ(LineWith(dump, "static 1019"), R"(  static 1019 "Missing Parameters" at 508,116,670,134 hidden font=Verdana,10)");
  // 100 pixels beyond frame 1000 (8..372) and 100 right of frame 1001 (378..736);
  // the horizontal maxima are the content widths (588 and 100) plus and less 100.
  EXPECT_EQ(LineWith(dump, "panel 103"),
            "  panel 103 \"\" at 8,136,472,556 font=Verdana,8 hscroll=0..688 page=462 pos=0");
  EXPECT_EQ(LineWith(dump, "panel 104"),
            "  panel 104 \"\" at 478,136,736,556 font=Verdana,8");
}

TEST_F(QuorvelDlgTest, NoRowAtAllDisablesUpdate) {
  Write("part_par_table", "PART_NO 20 Y\n");
  const RunResult r = RunSteps(std::string("dump\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(r.out, "button 1003"),
            R"(  button 1003 "&Update Parameters" at 130,562,288,590 disabled font=Verdana,10)");
  EXPECT_EQ(LineWith(r.out, "static 1019"), R"(  static 1019 "Missing Parameters" at 508,116,670,134 font=Verdana,10)");
}

// The files come in the order NTFS keeps a folder, by the upper-cased
// names, the same on every machine: ".ZELM" < "A.ZELM" < "B.ZELM" < "E.ZELM".
TEST_F(QuorvelDlgTest, TheZelmListFollowsTheListingRuleInNtfsOrder) {
  ModelHasAll();
  for (const char* name : {"b.ZELM", "c.zelm.txt", "A.zelm", "d.txt", ".zelm"}) WriteZelm(name, "PART_NO X\n");
  std::filesystem::create_directory(dir_ / "team" / "e.zelm");
  const RunResult r = RunSteps(std::string("dump 1006\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(r.out, "combo 1006"),
            R"(combo 1006 "--Select--" at 42,74,196,212 focus font=Verdana,10 items=["--Select--","","A","b","e"] sel=0)");
}

// The reader's message box takes the focus from the combo box; when it
// closes, the dialog gives the focus back, and the combo box, refilled as
// at every focus, shows "--Select--" again.
TEST_F(QuorvelDlgTest, TheComboBoxIsRefilledWhenAMessageBoxGivesItTheFocusBack) {
  ModelHasAll();
  WriteZelm("bad.zelm", std::string(40, 'N') + " X\n");
  const RunResult r = RunSteps(std::string("select 1006 bad\nanswer ok\ndump 1006\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "box").size(), 2u);
  EXPECT_EQ(LineWith(r.out, "combo 1006"),
            R"(combo 1006 "--Select--" at 42,74,196,212 focus font=Verdana,10 items=["--Select--","bad"] sel=0)");
}

TEST_F(QuorvelDlgTest, AMissingTeamDirectoryListsOnlySelect) {
  ModelHasAll();
  WriteIni("no_such_team");
  const RunResult r = RunSteps(std::string("dump 1006\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(r.out, "combo 1006"),
            R"(combo 1006 "--Select--" at 42,74,196,212 focus font=Verdana,10 items=["--Select--"] sel=0)");
}

TEST_F(QuorvelDlgTest, ATeamDirectoryLongerThanThePatternBufferIsSearchedWhole) {
  ModelHasAll();
  const std::string longFolder = "team_" + std::string(120, 'x');
  std::filesystem::create_directory(dir_ / longFolder);
  Write(longFolder + "/far.zelm", "DESCRIPTION Far\n");
  WriteIni(longFolder);
  const RunResult r = RunSteps(std::string("select 1006 far\ndump 103/1101\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(r.out, "edit 1101"), R"(edit 1101 "Far" at 118,75,568,95 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256)");
}

TEST_F(QuorvelDlgTest, ChoosingAZelmFileFillsItsValuesIntoTheRows) {
  ModelHasAll();
  WriteZelm("std.zelm", "description Bracket\nFINISH Gloss\nUNKNOWN 1\n");
  const RunResult r = RunSteps(
      "type 103/1101 typed\n"
      "select 1006 std\ndump 103\n"
      // "--Select--" changes nothing, also after a file was applied.
      "type 103/1101 again\nselect 1006 \"--Select--\"\ndump 103/1101\n"
      // The same file once more reads and applies it again.
      "select 1006 std\ndump 103/1101\n"
      // A new focus rebuilds the list and selects "--Select--"; the rows stay.
      "focus 1008\nfocus 1006\ndump 1006\ndump 103/1101\n" +
      std::string(kClose));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(DumpBlock(r.out), R"(window 103 "" at 148,229 size 464,420 hscroll=0..688 page=462 pos=0
  static 1053 "*" at 14,10,28,23 font=Verdana,8 fg=0x0000FF bg=0xC0C0C0
  static -1 "Represents a mandatory field" at 28,7,198,28 font=Verdana,8
  static 3100 "PART_NO" at 20,50,108,70 font=Verdana,8
  static 6100 "*" at 10,50,20,70 font=Verdana,8 fg=0x0000FF bg=0xC0C0C0
  edit 1100 "A-100" at 118,50,418,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256
  static 3101 "DESCRIPTION" at 20,75,108,95 font=Verdana,8
  edit 1101 "Bracket" at 118,75,568,95 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256
  static 3102 "FINISH" at 20,100,108,120 font=Verdana,8
  static 6101 "*" at 10,100,20,120 font=Verdana,8 fg=0x0000FF bg=0xC0C0C0
  combo 2100 "GLOSS" at 118,100,368,220 font=Verdana,8 fg=0xFFFFFF bg=0x000000 items=["MATTE","GLOSS"] sel=1
)");
  auto editWith = [](const std::string& text) {
    return "edit 1101 \"" + text + "\" at 118,75,568,95 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256";
  };
  EXPECT_EQ(LinesStartingWith(r.out, "edit 1101"),
            (std::vector<std::string>{editWith("again"), editWith("Bracket"), editWith("Bracket")}));
  EXPECT_EQ(LineWith(r.out, "combo 1006"),
            R"(combo 1006 "--Select--" at 42,74,196,212 focus font=Verdana,10 items=["--Select--","std"] sel=0)");
}

TEST_F(QuorvelDlgTest, ARejectedZelmFileAppliesNothing) {
  ModelHasAll();
  WriteZelm("bad.zelm", "DESCRIPTION Bracket\n" + std::string(33, 'N') + " value\n");
  const RunResult r = RunSteps("select 1006 bad\nanswer ok\ndump 103/1101\n" + std::string(kClose));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "box"),
            (std::vector<std::string>{
                R"(box "QUORVEL" error ok "One of the parameters name is exceeding the allowable character size limit, which is 32." -> ok)",
                std::string(kCloseBox) + "ok"}));
  EXPECT_EQ(LineWith(r.out, "edit 1101"), R"(edit 1101 "Plate" at 118,75,568,95 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256)");
}

TEST_F(QuorvelDlgTest, TheSystemMenuOpensTheAboutBox) {
  const RunResult r = RunSteps("sysmenu 16\ndump\nclick \"OK\"\nsysmenu 16\nkey escape\n" + std::string(kClose));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 100"),
            (std::vector<std::string>{R"(dialog 100 "About Quorvel" opened)", "dialog 100 ended IDOK",
                                      R"(dialog 100 "About Quorvel" opened)", "dialog 100 ended IDCANCEL"}));
  EXPECT_EQ(DumpBlock(r.out), R"(window 100 "About Quorvel" at 332,326 size 359,114
  icon -1 "128" at 17,28,47,61 font=MS Sans Serif,8
  static -1 "Quorvel Version 1.0" at 60,16,239,29 font=MS Sans Serif,8
  button 1 "OK" at 267,11,342,34 focus default font=MS Sans Serif,8
)");
}

struct CloseCase {
  const char* name;
  const char* steps;
  std::vector<const char*> answers;  // of the close questions, in the order shown
};

class CloseTest : public QuorvelDlgTest, public ::testing::WithParamInterface<CloseCase> {};

// Every way out asks first; a press of "&Close" while its own question is
// open closes the dialog once.
TEST_P(CloseTest, ClosingAsksThenEndsTheDialogOnce) {
  const RunResult r = RunSteps(GetParam().steps);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> expected;
  for (const char* answer : GetParam().answers) expected.push_back(std::string(kCloseBox) + answer);
  EXPECT_EQ(LinesStartingWith(r.out, "box"), expected);
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102 ended"), std::vector<std::string>{"dialog 102 ended IDOK"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(CloseCase{"CancelThenOk", "click \"&Close\"\nanswer cancel\nclick \"&Close\"\nanswer ok\n",
                                {"cancel", "ok"}},
                      CloseCase{"Escape", "key escape\nanswer ok\n", {"ok"}},
                      CloseCase{"CloseBox", "close\nanswer ok\n", {"ok"}},
                      CloseCase{"AgainWhileAskedBothOk", "click \"&Close\"\nclick \"&Close\"\nanswer ok\nanswer ok\n",
                                {"ok", "ok"}},
                      CloseCase{"AgainWhileAskedThenCancel",
                                "click \"&Close\"\nclick \"&Close\"\nanswer ok\nanswer cancel\n", {"ok", "cancel"}}),
    [](const ::testing::TestParamInfo<CloseCase>& run) { return std::string(run.param.name); });

// Message boxes have no owner, so "&Close" can be pressed while another
// handler waits in its box: that handler goes on with the rows and the
// tables when its box is answered, and they are released once it returns.
TEST_F(QuorvelDlgTest, CloseWhileAnotherHandlerWaitsInItsBox) {
  ModelHasAll();
  WriteZelm("bad.zelm", std::string(33, 'N') + " value\n");
  const RunResult r = RunSteps("select 1006 bad\nclick \"&Close\"\nanswer ok\nanswer ok\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "box").size(), 2u);
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102 ended"), std::vector<std::string>{"dialog 102 ended IDOK"});
}

TEST_F(QuorvelDlgTest, CloseWhileAnUpdateWaitsInItsNoticeStillWritesTheModel) {
  Write("part_par_table", "PART_NO 20 Y\nSYS_VER 10 N\n");
  Write("model.prt", "kind part\nstring PART_NO A-100\nstring SYS_VER 2000i\n");
  // The SYS_VER notice is open when Close is pressed; its question is
  // answered first, then the notice, then the success report.
  const RunResult r = RunSteps(
      "type 103/1101 2000i\nclick \"&Update Parameters\"\nclick \"&Close\"\n"
      "answer ok\nanswer ok\nanswer ok\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "box").size(), 3u) << r.out;
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102 ended"), std::vector<std::string>{"dialog 102 ended IDOK"});
  EXPECT_EQ(Read("model.prt"), "kind part\nstring PART_NO A-100\nstring SYS_VER PRO/E 2001\n");
}

TEST_F(QuorvelDlgTest, ASecondPressLoadsEverythingAnew) {
  Write("model.prt", "kind part\nstring PART_NO A-100\n");
  const RunResult r = RunSteps("dump 103/1100\n" + std::string(kClose) + "dump 103/1100\n" + kClose,
                               "open model.prt\npick part QUORVEL\npick part QUORVEL\nend\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string row = R"(edit 1100 "A-100" at 86,50,386,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256)";
  EXPECT_EQ(LinesStartingWith(r.out, "edit 1100"), (std::vector<std::string>{row, row}));
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102").size(), 4u);
}

TEST_F(QuorvelDlgTest, AReaderThatFailsOpensNoDialog) {
  std::filesystem::remove(dir_ / "Quorvel.ini");
  const RunResult r = RunSteps("answer ok\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "dialog").size(), 0u);
  EXPECT_EQ(LinesStartingWith(r.out, "box").size(), 1u);
}

// A script written for the dialog fails at its first line; the error names
// the box that explains why no dialog opened.
TEST_F(QuorvelDlgTest, AScriptThatFailsUnderABoxNamesTheBox) {
  std::filesystem::remove(dir_ / "Quorvel.ini");
  const RunResult r = RunSteps("click \"&Update Parameters\"\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(Lines(r.err).at(0),
            "ui: error: line 1: no dialog is open (message box \"QUORVEL\" \"Quorvel.ini file is not found inside the "
            "location  " +
                dir_.string() +
                ".\\nThe Quorvel.ini file contains the directory locations about part/assem/dwg & param tables \" "
                "waits for an answer)");
}

// Each ZELM button runs its dialog modally and comes back to the main
// dialog; a file chosen in the main dialog is not loaded in Modify.
TEST_F(QuorvelDlgTest, TheZelmButtonsRunTheirDialogs) {
  ModelHasAll();
  WriteZelm("std.zelm", "DESCRIPTION Bracket\n");
  const RunResult r = RunSteps(
      "click \"ZELM &Delete\"\nclick \"&Close\"\n"
      "select 1006 std\nclick \"ZELM &Modify\"\ndump\nclose\n"
      "click \"ZELM &Add\"\nclose\nanswer ok\n"
      // Enter on the closed combo box presses the default button, ZELM Modify.
      "focus 1006\nkey enter\nclose\n" +
      std::string(kClose));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> ended;
  for (const std::string& line : LinesStartingWith(r.out, "dialog ")) {
    if (line.find(" ended ") != std::string::npos) ended.push_back(line);
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"dialog 137 ended IDOK", "dialog 134 ended IDOK", "dialog 132 ended IDOK",
                                             "dialog 134 ended IDOK", "dialog 102 ended IDOK"}));
  const std::vector<std::string> modify = Lines(DumpBlock(r.out));
  ASSERT_FALSE(modify.empty());
  EXPECT_EQ(modify.back(), "  panel 135 \"\" at 4,8,512,422 font=Verdana,8");
}

// The bundled demo, as scripts/demo.sh runs it: the part, the assembly and
// the drawing each open the main dialog and close it again.
TEST_F(QuorvelSessionTest, TheBundledDemoRunsThroughTheMainDialog) {
  std::filesystem::copy(QUORVEL_DEMO_DIR, dir_, std::filesystem::copy_options::recursive |
                                                    std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(dir_ / "run");
  const RunResult r = RunSteps(Read("ui.txt"), Read("session.txt"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102"),
            (std::vector<std::string>{R"(dialog 102 "QUORVEL" opened)", "dialog 102 ended IDOK",
                                      R"(dialog 102 "QUORVEL" opened)", "dialog 102 ended IDOK",
                                      R"(dialog 102 "QUORVEL" opened)", "dialog 102 ended IDOK"}));
  EXPECT_EQ(LineWith(r.out, "host: string DESIGNER"), "host: string DESIGNER C. Moreau");
}

}  // namespace
