#pragma once
// What the window layer's tests share: a resource module that each test
// fills with its own small dialogs, a UI driver that performs queued user
// actions, and a fixture that installs both and checks that every window
// is gone when a test ends.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "win/Afx.h"
#include "win/Resource.h"
#include "win/Testing.h"
#include "win/internal/Screen.h"

namespace uitest {

// The module that ModuleResources() returns in the test program.
winlayer::ResourceModule& TestModule();

// Performs one queued action per wait for input. A wait with nothing
// queued fails the test and ends the innermost dialog with -2, so that a
// test never hangs.
class QueueDriver : public winlayer::UiDriver {
 public:
  void WaitForInput() override;
  void Then(std::function<void()> action) { m_actions.push_back(std::move(action)); }
  bool Idle() const { return m_actions.empty(); }

 private:
  std::deque<std::function<void()>> m_actions;
};

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Queues a user action for the next wait for input.
  void Then(std::function<void()> action) { m_driver->Then(std::move(action)); }
  // Message boxes are answered at once from this list (IDOK when empty)
  // and recorded.
  void AnswerBoxes(std::vector<int> answers) { m_boxes.Answer(std::move(answers)); }
  const std::vector<ShownBox>& Boxes() const { return m_boxes.boxes; }

  // The transcript lines written while `run` ran.
  static std::vector<std::string> TranscriptOf(const std::function<void()>& run);

  static winlayer::DialogTemplate& AddDialog(winlayer::DialogTemplate t);

 private:
  QueueDriver* m_driver = nullptr;
  MessageBoxRecorder m_boxes;
};

// A dialog template of the test module: a popup with a caption in
// 8-point MS Sans Serif, cx x cy dialog units.
winlayer::DialogTemplate PopupTemplate(UINT id, std::string caption, int cx, int cy,
                                       std::vector<winlayer::ControlTemplate> controls);
winlayer::ControlTemplate Button(int id, std::string text, int x, int y, DWORD style = WS_TABSTOP);
winlayer::ControlTemplate Label(int id, std::string text, int x, int y);
winlayer::ControlTemplate EditBox(int id, int x, int y, DWORD style = WS_TABSTOP | WS_BORDER);
winlayer::ControlTemplate DropDown(int id, int x, int y, DWORD style = WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL);

// A dialog that logs every WM_COMMAND it receives ("1007 BN_CLICKED",
// "1006 CBN_SETFOCUS", "2 BN_CLICKED") before its message map runs.
class LogDlg : public CDialog {
 public:
  explicit LogDlg(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  std::vector<std::string> log;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
std::string NotificationName(UINT message, WORD code);

winlayer::Window& WindowOf(HWND hWnd);
winlayer::Window& Control(const CWnd& dialog, int id);

}  // namespace uitest
