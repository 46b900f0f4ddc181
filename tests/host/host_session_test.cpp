// The host's session as the program sees it: picks, the record, show, and
// the lines that cannot be done.
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "HostRecord.h"
#include "ProcessRun.h"
#include "host_fixture.h"

namespace {

// The record and show tests compare this model's contents literally, so a change here has to be
// carried into their expected texts.
const char kPart[] =
    "kind part\n"
    "material STEEL\n"
    "string PART_NO A-100\n";
const char kAssembly[] = "kind assembly\nstring ASSY_NO X-1\n";
const char kDrawing[] = "kind drawing\n";

// Puts one model of each kind into the test's folder before a host is started. The host runs in
// that folder, which is why the scripts open the files by bare name.
class HostSessionTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Write("part.prt", kPart);
    Write("frame.asm", kAssembly);
    Write("frame.drw", kDrawing);
  }
};

// Asks the host at the moment of the call, so inside an action it gives the type of the model
// whose menu was picked.
int CurrentType() {
  ProMdl model = nullptr;
  int type = 0;
  ProMdlCurrentGet(&model);
  ProMdlTypeGet(model, &type);
  return type;
}

TEST_F(HostSessionTest, EachMenuOffersTheButtonAndRunsTheSameAction) {
  std::vector<std::pair<std::string, int>> picks;
  RunSession(
      "open part.prt\npick part QUORVEL\n"
      "open frame.asm\npick assembly QUORVEL\n"
      "open frame.drw\npick drawing QUORVEL\n"
      "end\n",
      [&](const char* menu) {
        // RegisterMenus passes each menu's name as the action's data, and RunAction hands it on.
        // That is how one action can tell the menus apart.
        picks.emplace_back(menu, CurrentType());
        return 0;
      });
  const std::vector<std::pair<std::string, int>> expected = {
      {"part", PRO_MDL_PART}, {"assembly", PRO_MDL_ASSEMBLY}, {"drawing", PRO_MDL_DRAWING}};
  EXPECT_EQ(picks, expected);
  EXPECT_EQ(g_endReason, PROTERM_EXIT);
  EXPECT_EQ(Stderr(), "");
}

TEST_F(HostSessionTest, TheRecordHoldsEachRequestWithItsAnswer) {
  RunSession("open part.prt\npick part QUORVEL\n", [](const char*) {
    ProMdl model = nullptr;
    ProMdlCurrentGet(&model);
    ProModelitem item;
    ProMdlToModelitem(model, &item);
    ProParameter param;
    // Asked for in lower case; the host answers with the model's own spelling, and the next
    // request in the record carries "PART_NO".
    ProParameterInit(&item, L"part_no", &param);
    ProParamvalue value;
    ProParameterValueGet(&param, &value);
    // An arbitrary value that has to come back as result=7. The pick is recorded once its action
    // has returned, so its line follows the requests the action made.
    return 7;
  });
  // kStartRecord has to match what starting the host and registering the menus leave in the
  // record. The script has no "end" line: running out of lines also ends the session, with the
  // same "End".
  EXPECT_EQ(Record(),
            std::string(kStartRecord) +
            "MdlCurrentGet -> status=0 model=1\n"
            "MdlToModelitem model=1 -> status=0 item={model=1 type=2 id=11}\n"
            "ParameterInit item={model=1 type=2 id=11} name=\"part_no\" -> status=0 name=\"PART_NO\"\n"
            "ParameterValueGet item={model=1 type=2 id=11} name=\"PART_NO\" -> status=0 value=string \"A-100\"\n"
            "Pick menu=\"part\" button=\"QUORVEL\" action=1 -> result=7\n"
            "End\n");
}

TEST_F(HostSessionTest, ShowPrintsTheCurrentModelAfterTheHostPrefix) {
  // The value is " caf\xE9 " with a blank on each side, and both must survive. The file holds the
  // accented letter as one byte, while show prints it as the character U+00E9 in the output's
  // encoding.
  Write("accent.prt", "kind part\nstring NOTE  caf\xE9 \n");
  RunSession("open accent.prt\nshow\nopen frame.asm\nshow\n");
  EXPECT_EQ(Stdout(),
            "host: kind part\n"
            "host: string NOTE  caf\u00E9 \n"
            "host: kind assembly\n"
            "host: string ASSY_NO X-1\n");
}

TEST_F(HostSessionTest, LinesThatCannotBeDoneAreReportedAndTheSessionGoesOn) {
  Write("bad.prt", "kind part\nstrng X 1\n");
  RunSession(
      "# comments and blank lines are skipped\n"
      "\n"
      "pick part QUORVEL\n"
      "show\n"
      "open missing.prt\n"
      "open bad.prt\n"
      "  open part.prt  \n"
      "pick assembly QUORVEL\n"
      "pick tools QUORVEL\n"
      "pick part OTHER\n"
      "pick part\n"
      "show now\n"
      "fly away\n"
      "open\n"
      "show\n");
  EXPECT_EQ(Stderr(),
            "host: error: line 3: no model is open, so no menu is shown\n"
            "host: error: line 4: no model is open\n"
            "host: error: line 5: cannot open model file 'missing.prt': No such file or directory\n"
            "host: error: line 6: bad.prt:2: unknown item 'strng'\n"
            "host: error: line 8: the assembly menu is not shown for the current model\n"
            "host: error: line 9: there is no menu 'tools'\n"
            "host: error: line 10: no registered menu file gives the part menu a button 'OTHER'\n"
            "host: error: line 11: pick needs a menu and a button\n"
            "host: error: line 12: show takes nothing after it\n"
            "host: error: line 13: unknown command 'fly'\n"
            "host: error: line 14: open needs a model file\n");
  EXPECT_EQ(Stdout(), "host: kind part\nhost: material STEEL\nhost: string PART_NO A-100\n");
}

TEST_F(HostSessionTest, AButtonNeedsBothAMenuFileAndAnAction) {
  // Start is called without RegisterMenus so that each menu can be given only half of what a
  // button needs: part gets no menu file, assembly gets the file but no action. The registrations
  // must come before Serve, which lets the script's picks run.
  ASSERT_EQ(Start("open part.prt\npick part QUORVEL\nopen frame.asm\npick assembly QUORVEL\n"), PRO_TK_NO_ERROR);
  int id = 0;
  // The auxiliary file alone gives the part menu no button.
  ProMenuAuxfileRegister("part", "part.aux", &id);
  EXPECT_EQ(ProMenubuttonActionSet("part", "QUORVEL", RunAction, nullptr, 0), PRO_TK_E_NOT_FOUND);
  ProMenuFileRegister("assembly", "assembly.mnu", &id);
  Serve();
  EXPECT_EQ(Stderr(),
            "host: error: line 2: no registered menu file gives the part menu a button 'QUORVEL'\n"
            "host: error: line 4: the button 'QUORVEL' of the assembly menu has no action\n");
}

TEST_F(HostSessionTest, MenuFilesAreFoundByBareNameInTheMenuFolder) {
  ASSERT_EQ(Start("end\n"), PRO_TK_NO_ERROR);
  int id = 0;
  EXPECT_EQ(ProMenuFileRegister("part", "nothing.mnu", &id), PRO_TK_E_NOT_FOUND);
  // A name with a folder in it is refused as bad input, not looked up and reported as not found.
  EXPECT_EQ(ProMenuFileRegister("part", "../menus/part.mnu", &id), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProMenuFileRegister("part", "drawing.mnu", &id), PRO_TK_BAD_INPUTS) << "another menu's file";
  EXPECT_EQ(ProMenuFileRegister("part", "part.mnu", &id), PRO_TK_NO_ERROR);
  Serve();
}

TEST_F(HostSessionTest, ATextFolderGivesTheMenuFolder) {
  std::filesystem::create_directories(Path("text/menus"));
  Write("text/menus/part.mnu", "menu part\nbutton QUORVEL\nbutton EXTRA\n");
  ASSERT_EQ(Start("end\n", Path("text").c_str()), PRO_TK_NO_ERROR);
  int id = 0;
  EXPECT_EQ(ProMenuFileRegister("part", "part.mnu", &id), PRO_TK_NO_ERROR);
  // EXTRA stands only in the menu file written above, so accepting an action for it proves which
  // folder was read.
  EXPECT_EQ(ProMenubuttonActionSet("part", "EXTRA", RunAction, nullptr, 0), PRO_TK_NO_ERROR);
  // Only part.mnu was written to that folder, so the auxiliary file is not found there.
  EXPECT_EQ(ProMenuFileRegister("part", "part.aux", &id), PRO_TK_E_NOT_FOUND);
  Serve();
}

TEST_F(HostSessionTest, AnEmptyScriptEndsTheSessionAtOnce) {
  ASSERT_EQ(Start(""), PRO_TK_NO_ERROR);
  Serve();
  EXPECT_TRUE(g_hostEnded);
  // No menus are registered here, so nothing stands between the greeting and the end.
  EXPECT_EQ(Record(), "Hello version=1\nEnd\n");
}

TEST_F(HostSessionTest, WithoutASessionScriptTheHostDoesNotStart) {
  unsetenv("PROE_SESSION");
  // StartCaptured is used directly because Start would write a script and set PROE_SESSION again.
  EXPECT_NE(StartCaptured(), PRO_TK_NO_ERROR);
  // Only the first line is compared, since the toolkit's own messages go to the same file. Without
  // any line break, find gives npos, npos + 1 wraps to 0, and the empty result fails the
  // comparison.
  EXPECT_EQ(Stderr().substr(0, Stderr().find('\n') + 1),
            "host: error: PROE_SESSION is not set: there is no session to run\n");
}

TEST_F(HostSessionTest, QuitEndsTheProgramWithExitCodeZero) {
  // The statement runs in a child process, since quit ends the calling program from within Serve.
  // Exit code 2 would mean the host did not start, 3 that Serve came back without ending the
  // program.
  EXPECT_EXIT(
      {
        if (Start("open part.prt\nquit\nshow\n") != PRO_TK_NO_ERROR) std::exit(2);
        RegisterMenus();
        Serve();
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Stdout(), "") << "the host ends with the session";
}

TEST_F(HostSessionTest, AbortEndsTheSessionAbnormallyAtOnce) {
  RunSession("open part.prt\npick part QUORVEL\nabort\nshow\n");
  EXPECT_EQ(g_endReason, PROTERM_ABNORMAL);
  EXPECT_EQ(Stdout(), "");
  // Takes the record from its last pick onward. It closes with "abort" where an ordinary session
  // has "End". The result is 0 because RunAction returns that when no action was given.
  EXPECT_EQ(Record().substr(Record().rfind("Pick")), "Pick menu=\"part\" button=\"QUORVEL\" action=1 -> result=0\nabort\n");
}

// A model file is a regular file of at most 64 MiB: a folder, a device or
// a FIFO (whose open would wait for a writer) is refused at once, as is a
// larger file, each in the usual form of the file and the reason.
TEST_F(HostSessionTest, OpenRefusesWhatIsNoModelFileAtOnce) {
  std::filesystem::create_directory(Path("folder.prt"));
  ASSERT_EQ(::mkfifo(Path("pipe.prt").c_str(), 0644), 0);
  Write("huge.prt", "kind part\n");
  // One byte over the limit: 64 << 20 is 67108864. Growing the file this way needs no data to be
  // written.
  std::filesystem::resize_file(Path("huge.prt"), (std::uintmax_t{64} << 20) + 1);
  Write("limit.prt", "kind part\n");
  std::filesystem::resize_file(Path("limit.prt"), std::uintmax_t{64} << 20);
  RunSession("open folder.prt\nopen pipe.prt\nopen /dev/zero\nopen huge.prt\nopen limit.prt\n");
  EXPECT_EQ(Stderr(),
            "host: error: line 1: cannot open model file 'folder.prt': it is not a regular file\n"
            "host: error: line 2: cannot open model file 'pipe.prt': it is not a regular file\n"
            "host: error: line 3: cannot open model file '/dev/zero': it is not a regular file\n"
            "host: error: line 4: cannot open model file 'huge.prt': it is larger than 64 MiB\n"
            "host: error: line 5: limit.prt:2: the line holds a NUL byte\n");
}

// Control bytes of a bad line are shown escaped, so that they cannot work
// on the terminal.
TEST_F(HostSessionTest, ABadLineIsShownWithItsControlBytesEscaped) {
  // Each hexadecimal escape ends at the next character that is no hexadecimal digit, here "[" and
  // "p". Only the first word of the unknown line is reported, so "away" is missing from the
  // message.
  RunSession("fly\x1B[2J away\nopen no\x07pe.prt\n");
  EXPECT_EQ(Stderr(),
            "host: error: line 1: unknown command 'fly\\x1B[2J'\n"
            "host: error: line 2: cannot open model file 'no\\x07pe.prt': No such file or directory\n");
}

// A session script that is a folder or cannot be read is no session: the
// host says so and ends with a non-zero exit code.
TEST_F(HostSessionTest, ASessionScriptThatCannotBeReadEndsTheHost) {
  std::filesystem::create_directory(Path("session.d"));
  Write("secret.txt", "end\n");
  ::chmod(Path("secret.txt").c_str(), 0);
  struct Case {
    std::string script;
    std::string error;
  };
  // The wording differs by the step that fails: the folder is reported as "cannot read", the file
  // without permissions as "cannot open".
  std::vector<Case> cases = {
      {Path("session.d").string(), "cannot read the session script '" + Path("session.d").string() + "': Is a directory"},
  };
  // Root reads every file whatever its mode.
  if (::geteuid() != 0)
    cases.push_back({Path("secret.txt").string(),
                     "cannot open the session script '" + Path("secret.txt").string() + "': Permission denied"});
  for (const Case& c : cases) {
    // Runs the host as a plain program, not through the toolkit, so that its exit code can be
    // tested and its error output compared whole.
    ProgramStart start{.program = PROE2001_PATH, .env = {{"PROE_SESSION", c.script}}};
    const RunResult run = RunProgram(start);
    EXPECT_EQ(run.exitCode, 1) << c.script;
    EXPECT_EQ(run.err, "host: error: " + c.error + "\n");
  }
}

}  // namespace
