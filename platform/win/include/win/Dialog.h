#pragma once
// MFC's CDialog: modal dialogs (DoModal) and modeless child dialogs
// (Create), both built from a dialog template of the module's resources.
#include "win/Wnd.h"

class CDialog;
namespace winlayer {
// Whether EndDialog has run since the dialog's window was made.
bool DialogEnded(const CDialog& dialog);
}  // namespace winlayer

class CDataExchange {
 public:
  CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Attaches the dialog's control of that id to the object, so that the
// object's calls reach that control.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog modally: the owner (the parent given, else the active
  // window) is disabled while the dialog runs and enabled again after.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless; a WS_CHILD template makes a child of the
  // parent. OnInitDialog runs inside.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  UINT GetTemplateId() const { return m_nIDTemplate; }

 protected:
  virtual void DoDataExchange(CDataExchange* dx);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()

 private:
  // Set by EndDialog, modal or modeless: a panel that ended stays hidden.
  bool m_bEnded = false;
  friend bool winlayer::DialogEnded(const CDialog& dialog);
};
