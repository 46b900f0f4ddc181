#pragma once
// The ZELM Modify dialog: picks a ZELM file of the team directory, shows its
// entries for editing and writes the edited values back into the same file.
#include <memory>

#include "teamsets/ZelmModifyPanel.h"
#include "win/Afx.h"

class CZelmModifyDlg : public CDialog {
 public:
  explicit CZelmModifyDlg(CWnd* parent = nullptr);
  ~CZelmModifyDlg() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Runs at opening and again after every pick: builds a new panel from the
  // list read last and refills the combo box.
  BOOL OnInitDialog() override;
  // "&Forget This Window", the close box and Escape.
  void OnCancel() override;
  void FillZelmCombo();
  void OnZelmSelected();
  void OnSaveAndQuit();

 private:
  void ReadPickedFile(const CString& pick);
  void ForgetPick();

  bool m_bSaved = false;
  CWnd* m_pSaveButton = nullptr;
  bool m_bNoSelection = true;  // no file is chosen: Save stays disabled
  std::unique_ptr<CZelmModifyPanel> m_pPanel;
  CComboBox m_zelmCombo;
  bool m_bFirst = true;  // until the first pick, the refill selects item 0
  int m_nSelected = 0;   // the combo index picked last; -1 for none
  bool m_bReading = false;
  int m_nBuilds = 0;  // panels built so far: a question asked about one panel acts on no other
  CString m_shownFile;  // the pick whose rows the panel holds; empty for none

  DECLARE_MESSAGE_MAP()
};
