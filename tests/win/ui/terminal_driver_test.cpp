// The terminal driver: each wait for input shows what waits and asks for
// one line; a line the screen cannot take is reported and asked for again.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <sstream>

#include "Drivers.h"
#include "MessageBoxes.h"
#include "TestScreen.h"

namespace {

constexpr UINT kTerminalDialog = 300;
constexpr int kAskButton = 1003;

class CAskDlg : public CDialog {
 public:
  CAskDlg() : CDialog(kTerminalDialog) {}

 protected:
  void OnAsk() { MessageBoxA(nullptr, "Sure?", "TEST", MB_YESNO | MB_ICONQUESTION); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAskDlg, CDialog)
  ON_BN_CLICKED(kAskButton, OnAsk)
END_MESSAGE_MAP()

class TerminalDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::TestModule().dialogs.push_back(uitest::PopupTemplate(
        kTerminalDialog, "Terminal", 120, 60,
        {uitest::Label(-1, "Name:", 5, 7), uitest::EditBox(1001, 50, 5), uitest::Button(kAskButton, "&Ask", 5, 25),
         uitest::Button(IDOK, "OK", 65, 40, WS_TABSTOP | BS_DEFPUSHBUTTON)}));
    winlayer::SetMessageBoxHandler(winlayer::script::ShowMessageBox);
  }

  void TearDown() override {
    EXPECT_TRUE(winlayer::TopLevelWindows().empty()) << "windows were left on the screen";
    winlayer::SetMessageBoxHandler(nullptr);
    uitest::TestModule() = winlayer::ResourceModule{};
  }

  // What the person saw on standard output while the dialog ran on the
  // lines typed; the program's own output goes there too.
  std::string Session(const std::string& typed) {
    std::istringstream in(typed);
    winlayer::SetDriver(std::make_unique<winlayer::script::TerminalDriver>(in, std::cout, m_err));
    ::testing::internal::CaptureStdout();
    CAskDlg dialog;
    dialog.DoModal();
    winlayer::SetDriver(nullptr);
    return ::testing::internal::GetCapturedStdout();
  }

  std::ostringstream m_err;
};

// The dialog as the person sees it: the focus in the edit box, or on Ask
// once it was clicked.
std::string Screen(const std::string& edit, bool askClicked = false) {
  const std::string editFocus = askClicked ? "" : " focus";
  const std::string askFocus = askClicked ? " focus" : "";
  return "window 300 \"Terminal\" at 419,322 size 186,123\n"
         "  static -1 \"Name:\" at 8,11,68,24 font=MS Sans Serif,8\n"
         "  edit 1001 \"" + edit + "\" at 75,8,165,28" + editFocus + " font=MS Sans Serif,8 limit=30000\n"
         "  button 1003 \"&Ask\" at 8,41,83,64" + askFocus + " font=MS Sans Serif,8\n"
         "  button 1 \"OK\" at 98,65,173,88 default font=MS Sans Serif,8\n";
}

TEST_F(TerminalDriverTest, ShowsWhatWaitsAtEachPromptAndDoesOneActionALine) {
  // Blank and # lines only prompt again; a dump shows the dialog without
  // a reprint after it; the box is shown while it waits, and the dialog
  // again once it is answered.
  const std::string seen =
      Session("\n# a note\ntype \"Name:\" abc\ndump 1001\nclick \"Ask\"\nanswer yes\nclick \"OK\"\n");
  EXPECT_EQ(seen, "dialog 300 \"Terminal\" opened\n" + Screen("") + "ui> ui> ui> " + Screen("abc") +
                      "ui> edit 1001 \"abc\" at 75,8,165,28 focus font=MS Sans Serif,8 limit=30000\n"
                      "ui> box \"TEST\" question yesno \"Sure?\" (answer yes|no)\n"
                      "ui> box \"TEST\" question yesno \"Sure?\" -> yes\n" +
                      Screen("abc", true) + "ui> dialog 300 ended IDOK\n");
  EXPECT_EQ(m_err.str(), "");
}

TEST_F(TerminalDriverTest, ReportsALineItCannotTakeAndAsksAgain) {
  const std::string seen = Session(
      "click \"Nope\"\nfrobnicate 1\nanswer ok\ntype 1001 \"open\nclick \"Ask\"\nanswer ok\nhelp\nanswer no\n"
      "key escape\n");
  const std::string opened = "dialog 300 \"Terminal\" opened\n" + Screen("") + "ui> ui> ui> ui> ui> ";
  const std::string box = "box \"TEST\" question yesno \"Sure?\"";
  EXPECT_EQ(seen.substr(0, opened.size()), opened);
  const std::string boxShown = box + " (answer yes|no)\nui> ui> One user action a line";
  EXPECT_EQ(seen.substr(opened.size(), boxShown.size()), boxShown);
  EXPECT_NE(seen.find("  answer ok|cancel|yes|no "), std::string::npos) << seen;
  // Help tells how to name a control by its caption and which scroll codes
  // there are.
  EXPECT_NE(seen.find("as the screen\nshows it (\"ZELM Add\": no & marks, && as &, blanks run together)"), std::string::npos)
      << seen;
  EXPECT_NE(seen.find("CODE: lineup, linedown, pageup, pagedown, top, bottom, endscroll, or\n"
                      "thumbposition and thumbtrack with the thumb's position POS.\n"),
            std::string::npos)
      << seen;
  const std::string ending = "Ctrl-D ends the program.\nui> " + box + " -> no\n" + Screen("", true) +
                             "ui> dialog 300 ended IDCANCEL\n";
  ASSERT_GE(seen.size(), ending.size());
  EXPECT_EQ(seen.substr(seen.size() - ending.size()), ending);
  EXPECT_EQ(m_err.str(),
            "ui: error: dialog 300 \"Terminal\" has no control \"Nope\"\n"
            "ui: error: unknown action frobnicate\n"
            "ui: error: no message box is open\n"
            "ui: error: a text has no closing quote\n"
            "ui: error: message box \"TEST\" \"Sure?\" has no button ok\n");
}

struct TerminalRun {
  int exitCode = -1;
  std::string screen;  // standard output and error as the terminal got them
  bool noTerminal = false;  // the machine gave no pseudo-terminal
};

// Runs the test program on a pseudo-terminal without UI_SCRIPT: whole
// lines, Ctrl-D ends the input, nothing echoed and no CR added, so the
// screen reads as the program wrote it.
TerminalRun RunAtTerminal(const std::string& typed) {
  TerminalRun run;
#ifndef WINUI_SCRIPT_APP
  ADD_FAILURE() << "the test program winui_script_app was not built";
#else
  termios settings{};
  settings.c_iflag = ICRNL;
  settings.c_cflag = CS8 | CREAD;
  settings.c_lflag = ICANON;
  settings.c_cc[VEOF] = 4;
  settings.c_cc[VMIN] = 1;
  cfsetispeed(&settings, B38400);
  cfsetospeed(&settings, B38400);
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, &settings, nullptr);
  if (pid < 0) {
    run.noTerminal = true;
    return run;
  }
  if (pid == 0) {
    unsetenv("UI_SCRIPT");
    unsetenv("DISPLAY");
    unsetenv("UI_TEST_FLOW");
    execl(WINUI_SCRIPT_APP, WINUI_SCRIPT_APP, static_cast<char*>(nullptr));
    _exit(127);
  }
  EXPECT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  pollfd ready{terminal, POLLIN, 0};
  char buffer[4096];
  for (;;) {
    if (poll(&ready, 1, 20000) <= 0) {
      ADD_FAILURE() << "the program still waits; what it showed:\n" << run.screen;
      kill(pid, SIGKILL);
      break;
    }
    // The read fails once the program has closed the terminal.
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    run.screen.append(buffer, static_cast<std::size_t>(n));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(terminal);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
#endif
  return run;
}

TEST(TerminalDriver, AsksThePersonAtATerminalWhenNoScriptIsSet) {
  const TerminalRun run = RunAtTerminal("click \"Nope\"\n\x04");
  if (run.noTerminal) GTEST_SKIP() << "this machine gives no pseudo-terminal";
  EXPECT_EQ(run.exitCode, 3);
  const std::string start = "dialog 200 \"Test Main\" opened\nwindow 200 \"Test Main\" at 344,241 size 336,285\n";
  EXPECT_EQ(run.screen.substr(0, start.size()), start);
  const std::string ending =
      "\nui> ui: error: dialog 200 \"Test Main\" has no control \"Nope\"\n"
      "ui> \nui: error: the input ended while dialog 200 \"Test Main\" waits for input\n";
  ASSERT_GE(run.screen.size(), ending.size()) << run.screen;
  EXPECT_EQ(run.screen.substr(run.screen.size() - ending.size()), ending);
}

}  // namespace
