#pragma once
// MFC's CWinApp and the program's entry: the one application object is
// constructed during static initialisation; AfxWinMain runs InitInstance
// and, when it returns FALSE, ends with ExitInstance's result.
#include "win/MessageMap.h"

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();  // 0
  virtual int Run();           // the framework's message loop
  void OnHelp();
  BOOL Enable3dControlsStatic();

  LPCTSTR m_pszAppName;

  DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
int AfxWinMain();

#define ID_HELP 0xE146
