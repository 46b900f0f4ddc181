#include "app/QuorvelApp.h"

#include <cstdio>
#include <cstdlib>

#include "data/Records.h"
#include "dialog/QuorvelButton.h"
#include "toolkit/ProToolkit.h"

CQuorvelApp theApp;

int g_bHostEnded = 0;

namespace {

struct HostMenu {
  const char* menu;
  const char* menuFile;
  const char* auxFile;
};

const HostMenu kHostMenus[] = {
    {"part", "part.mnu", "part.aux"},
    {"assembly", "assembly.mnu", "assembly.aux"},
    {"drawing", "drawing.mnu", "drawing.aux"},
};

}  // namespace

BEGIN_MESSAGE_MAP(CQuorvelApp, CWinApp)
  ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CQuorvelApp::CQuorvelApp() = default;

CQuorvelApp::~CQuorvelApp() = default;

int OnHostTerminate(int) {
  g_bHostEnded = 1;
  return 0;
}

BOOL CQuorvelApp::InitInstance() {
  ProError status = ToolkitStartHost("proe2001", nullptr);
  if (status != PRO_TK_NO_ERROR) {
    std::printf("Error starting Pro/ENGINEER:  %d\n", status);
    std::exit(1);
  }

  // The menu files hold the QUORVEL button; a failed registration only
  // leaves the button out of that menu.
  for (const HostMenu& m : kHostMenus) {
    int id = 0;
    ProMenuFileRegister(m.menu, m.menuFile, &id);
    ProMenuAuxfileRegister(m.menu, m.auxFile, &id);
    ProMenubuttonActionSet(m.menu, "QUORVEL", OnQuorvelButton, nullptr, 0);
  }

  Enable3dControlsStatic();

  // Should the handler not be taken, the toolkit itself ends the process
  // when the session ends, so the loop below cannot outlive the host.
  ToolkitSetTerminationHandler(OnHostTerminate);

  // Each call waits about 20 ms for the host, so the loop does not spin; a
  // press of the button runs its action inside the call.
  while (!g_bHostEnded) ToolkitProcessEvents();

  // FALSE: the framework's message loop never runs, ExitInstance follows.
  return FALSE;
}

int CQuorvelApp::ExitInstance() {
  g_pConfig.reset();
  return CWinApp::ExitInstance();
}
