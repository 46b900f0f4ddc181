#pragma once
// The main dialog: the predefined and the missing parameters in two panels,
// the ZELM files of the team directory in a combo box, the ZELM Add, Modify
// and Delete dialogs, and the About box in the system menu.
#include <memory>

#include "dialog/MissingParamsPanel.h"
#include "dialog/PredefinedParamsPanel.h"
#include "win/Afx.h"

class CQuorvelDlg : public CDialog {
 public:
  explicit CQuorvelDlg(CWnd* parent = nullptr);
  ~CQuorvelDlg() override;

  BOOL PreTranslateMessage(MSG* msg) override;
  // Run by the framework when the window is created, and again by
  // OnAddParameters once it has deleted both panels.
  BOOL OnInitDialog() override;
  // Rebuilds the ZELM list: "--Select--", then the team directory's ZELM
  // files; "--Select--" selected.
  void FillZelmCombo();

  // Adding and writing parameters.
  void OnAddParameters();
  void OnUpdateParameters();
  // Each write tells whether the host took it.
  bool SetParamValue(LPCTSTR name, const CString& value);
  bool CreateParam(LPCTSTR name, const CString& value);

  BYTE m_bUpdated = FALSE;  // set by OnUpdateParameters; Close then asks nothing
  std::unique_ptr<CPredefinedParamsPanel> m_pPredefinedPanel;
  std::unique_ptr<CMissingParamsPanel> m_pMissingPanel;
  CComboBox m_zelmCombo;  // control 1006
  HICON m_hIcon = nullptr;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Counts the handlers in progress, so that a release asked for while one
  // of them waits in an owner-less message box happens once it returns.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnCloseDlg();
  void OnZelmAdd();
  void OnZelmModify();
  void OnZelmDelete();
  void OnZelmSelected();
  void OnZelmComboFocus();

 private:
  void AppendAboutItem();
  void PlacePanels();
  void EnableItem(int id, bool enable);
  // Deletes the row controls and releases the tables, once.
  void ReleasePending();

  int m_nHandlersRunning = 0;
  bool m_bReleasePending = false;
  // A parameter button's handler is running (an update may wait in one of
  // its messages): the rows it reads must stay, so the buttons wait.
  bool m_bParamsBusy = false;

  DECLARE_MESSAGE_MAP()
};
