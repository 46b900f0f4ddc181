#pragma once
// The application object: a program without a main window that starts
// Pro/ENGINEER, hooks the QUORVEL button into its part, assembly and drawing
// menus, and serves the host until it ends the session.
#include "win/WinApp.h"

class CQuorvelApp : public CWinApp {
 public:
  CQuorvelApp();
  ~CQuorvelApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CQuorvelApp theApp;

// Set by OnHostTerminate; the loop of InitInstance ends once it is set.
extern int g_bHostEnded;

// The termination handler: the host has ended the session.
int OnHostTerminate(int reason);
