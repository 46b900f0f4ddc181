#pragma once
// The About box of the main dialog's system menu; its OK button, Escape
// and its close box end it through CDialog's own handlers.
#include "win/Afx.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  DECLARE_MESSAGE_MAP()
};
