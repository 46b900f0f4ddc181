#pragma once
// The ZELM Delete dialog: picks a ZELM file of the team directory and
// deletes it after a question.
#include "win/Afx.h"

class CZelmDeleteDlg : public CDialog {
 public:
  explicit CZelmDeleteDlg(CWnd* parent = nullptr);
  ~CZelmDeleteDlg() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "&Close", the close box and Escape.
  void OnCancel() override;
  void FillZelmCombo();
  void OnZelmSelected();
  void OnDeleteFile();

 private:
  CString SelectedText() const;

  CWnd* m_pDeleteButton = nullptr;
  CComboBox m_zelmCombo;

  DECLARE_MESSAGE_MAP()
};
