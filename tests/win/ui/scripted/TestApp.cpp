// The test program: its application object runs the main test dialog, or
// with UI_TEST_FLOW set (box, yesnocancel, retrycancel) only message boxes.
#include <cstdlib>
#include <string>

#include "TestDialogs.h"
#include "win/internal/Screen.h"

namespace {

class CTestApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    const std::string flow = std::getenv("UI_TEST_FLOW") ? std::getenv("UI_TEST_FLOW") : "";
    if (flow == "box") {
      const int answer = MessageBoxA(nullptr, "Caf\xe9\tnow?", "TEST", MB_YESNO | MB_ICONWARNING);
      winlayer::TranscriptLine("app: box -> " + std::to_string(answer));
      MessageBoxA(nullptr, "Done", "TEST", MB_OK);
    } else if (flow == "yesnocancel") {
      const int answer = MessageBoxA(nullptr, "Save?", "TEST", MB_YESNOCANCEL | MB_ICONQUESTION);
      winlayer::TranscriptLine("app: box -> " + std::to_string(answer));
    } else if (flow == "retrycancel") {
      MessageBoxA(nullptr, "Retry?", "TEST", 0x00000005u);  // MB_RETRYCANCEL
    } else {
      CTestMainDlg dialog;
      dialog.DoModal();
    }
    return FALSE;
  }
};

CTestApp theApp;

}  // namespace
