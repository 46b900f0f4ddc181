// The application object and the framework's entry: AfxWinMain runs
// InitInstance and, when it returns FALSE, ends with ExitInstance's
// result; otherwise Run serves the windows until none is left.
#include <cstdio>
#include <cstdlib>

#include "LayerInternal.h"
#include "win/WinApp.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {
  if (g_app) {
    std::fprintf(stderr, "ui: error: a program has one application object\n");
    std::abort();
  }
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
  // The message loop: the person at the screen acts while any window is
  // left; the program ends when the last one is gone.
  winlayer::RunModalLoop([] { return winlayer::TopLevelWindows().empty(); });
  return ExitInstance();
}

void CWinApp::OnHelp() {
  // No help file comes with the program.
  std::fprintf(stderr, "ui: error: no help is available\n");
}

BOOL CWinApp::Enable3dControlsStatic() {
  // Controls are always drawn in the 3-D look here.
  return TRUE;
}

CWinApp* AfxGetApp() { return g_app; }

HINSTANCE AfxGetInstanceHandle() {
  // The one module: resources are found through ModuleResources().
  static char module;
  return reinterpret_cast<HINSTANCE>(&module);
}

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (!app) {
    std::fprintf(stderr, "ui: error: the program has no application object\n");
    return 1;
  }
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}
