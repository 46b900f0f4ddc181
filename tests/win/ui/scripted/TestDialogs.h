#pragma once
// The dialogs of the test program that the scripted runs drive. Every
// handler says what it saw on the transcript ("app: ..."), so a test sees
// which messages arrived and in what order.
#include <memory>

#include "win/Afx.h"

constexpr UINT kMainDialog = 200;
constexpr UINT kPanel = 210;
constexpr UINT kChildDialog = 220;

constexpr int kNameEdit = 1001;
constexpr int kKindCombo = 1002;
constexpr int kAskButton = 1003;
constexpr int kChildButton = 1004;
constexpr int kLockedButton = 1005;
constexpr int kPanelFrame = 1006;
constexpr int kQuitButton = 1007;
constexpr int kWarnButton = 1008;
constexpr int kPanelNameEdit = 1101;
constexpr int kNoteEdit = 1102;
constexpr int kSecretEdit = 1103;
constexpr int kChildEdit = 1201;
constexpr UINT kAboutCommand = 0x0010;

class CTestPanel : public CDialog {
 public:
  CTestPanel() : CDialog(kPanel) {}
  BOOL OnInitDialog() override;

 protected:
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  DECLARE_MESSAGE_MAP()
};

class CTestMainDlg : public CDialog {
 public:
  CTestMainDlg() : CDialog(kMainDialog) {}
  BOOL OnInitDialog() override;

 protected:
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnNameChange();
  void OnKindFocus();
  void OnKindSelected();
  void OnKindChanged();
  void OnAsk();
  void OnWarn();
  void OnOpenChild();
  void OnSaveAndQuit();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CTestPanel> m_panel;
};

class CTestChildDlg : public CDialog {
 public:
  CTestChildDlg() : CDialog(kChildDialog) {}
};
