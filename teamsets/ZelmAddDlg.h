#pragma once
// The ZELM Add dialog: names a new ZELM file by the file-name rules, takes a
// value for each team parameter and writes the file into the ZELM team
// directory.
#include <memory>

#include "teamsets/ZelmAddPanel.h"
#include "win/Afx.h"

class CZelmAddDlg : public CDialog {
 public:
  explicit CZelmAddDlg(CWnd* parent = nullptr);
  ~CZelmAddDlg() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "&Forget This Window", the close box and Escape.
  void OnCancel() override;
  void OnSaveAndQuit();

 private:
  bool m_bSaved = false;
  std::unique_ptr<CZelmAddPanel> m_pPanel;

  DECLARE_MESSAGE_MAP()
};
