// Dialogs from templates: modeless children and top-level dialogs, data
// exchange, and ending.
#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kDlg = 800;
constexpr UINT kPanel = 801;

// Registers a host dialog and a child panel. The host's combo box 1006 is disabled, which makes
// edit box 1020 its first control able to take the focus; the panel brings its own font.
class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kDlg, "Host", 200, 120,
                            {Label(IDC_STATIC, "Name", 5, 5), DropDown(1006, 50, 5, CBS_DROPDOWNLIST | WS_TABSTOP | WS_DISABLED),
                             EditBox(1020, 50, 20), Button(IDCANCEL, "&Close", 5, 100)}));
    AddDialog(winlayer::DialogTemplate{kPanel, 10, 40, 100, 50, WS_CHILD | WS_VISIBLE | WS_BORDER | DS_SETFONT, 0,
                                       "", "Verdana", 8, {Label(1053, "*", 8, 6), EditBox(1100, 20, 5)}});
  }
};

// Notes, from inside OnInitDialog, whether the window is visible and how many controls it has.
// Both fields start with values the test does not expect, so a handler that never ran would be
// noticed.
class Panel : public CDialog {
 public:
  Panel() : CDialog(kPanel) {}
  bool wasVisible = true;
  int controlsAtInit = 0;
  BOOL OnInitDialog() override {
    // The base call comes first, as it runs the data exchange.
    CDialog::OnInitDialog();
    wasVisible = IsWindowVisible();
    controlsAtInit = static_cast<int>(winlayer::GetWindow(m_hWnd)->children.size());
    return TRUE;
  }
};

TEST_F(DialogTest, AChildTemplateMakesAChildOfTheParentBuiltBeforeOnInitDialogAndShownAfter) {
  CDialog host(kDlg);
  ASSERT_TRUE(host.Create(kDlg));
  Panel panel;
  ASSERT_TRUE(panel.Create(kPanel, &host));
  EXPECT_EQ(panel.GetParent(), &host);
  // The panel is created after the host's own controls and so stands last among its children.
  EXPECT_EQ(WindowOf(host.m_hWnd).children.back(), &WindowOf(panel.m_hWnd));
  EXPECT_FALSE(panel.wasVisible);
  EXPECT_EQ(panel.controlsAtInit, 2);
  EXPECT_TRUE(panel.IsWindowVisible());
  // Placed in the parent's client pixels, in the panel's own base units.
  EXPECT_EQ(WindowOf(panel.m_hWnd).rect.left, 18);
  EXPECT_EQ(WindowOf(panel.m_hWnd).rect.top, 65);
  // The panel's controls have its font; the host's have the host's.
  EXPECT_EQ(CFont::FromHandle(Control(panel, 1100).font)->GetFaceName(), "Verdana");
  EXPECT_EQ(panel.GetDlgItem(1100)->GetFont()->GetPointSize(), 8);
  EXPECT_EQ(host.GetDlgItem(1020)->GetFont()->GetFaceName(), "MS Sans Serif");
}

TEST_F(DialogTest, TheFirstFocusSkipsDisabledControlsAndAChildGetsItsOwnFirstTabStop) {
  CDialog host(kDlg);
  ASSERT_TRUE(host.Create(kDlg));
  EXPECT_EQ(winlayer::GetFocus(), host.GetDlgItem(1020)->m_hWnd);  // 1006 is disabled
  CDialog panel(kPanel);
  ASSERT_TRUE(panel.Create(kPanel, &host));
  // Creating the child takes the focus away from the host's edit box 1020.
  EXPECT_EQ(winlayer::GetFocus(), panel.GetDlgItem(1100)->m_hWnd);
}

TEST_F(DialogTest, OnInitDialogReturningFalseKeepsTheFocusWhereItIs) {
  class NoFocus : public CDialog {
   public:
    NoFocus() : CDialog(kDlg) {}
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      // FALSE tells the dialog manager to leave the focus alone; nothing had it before, so it
      // stays null.
      return FALSE;
    }
  } dlg;
  ASSERT_TRUE(dlg.Create(kDlg));
  EXPECT_EQ(winlayer::GetFocus(), nullptr);
}

TEST_F(DialogTest, AChildTemplateWithoutAParentAndAMissingTemplateCreateNothing) {
  CDialog panel(kPanel);
  // The template has WS_CHILD, and a child window cannot exist without a parent.
  EXPECT_FALSE(panel.Create(kPanel));
  CDialog missing(899);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(missing.Create(899));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ui: error: no dialog template 899\n");
}

TEST_F(DialogTest, DdxControlAttachesTheObjectOnceAcrossRepeatedExchanges) {
  class BoundDlg : public CDialog {
   public:
    BoundDlg() : CDialog(kDlg) {}
    CComboBox combo;
    int exchanges = 0;
    void DoDataExchange(CDataExchange* dx) override {
      ++exchanges;
      DDX_Control(dx, 1006, combo);
    }
  } dlg;
  ASSERT_TRUE(dlg.Create(kDlg));
  EXPECT_EQ(dlg.exchanges, 1);
  // GetDlgItem must return the member itself and not another wrapper for the same window.
  EXPECT_EQ(dlg.GetDlgItem(1006), &dlg.combo);
  // The second exchange meets a combo object that is already attached, and must leave that
  // attachment as it is.
  dlg.OnInitDialog();  // run again, as a dialog may do
  EXPECT_EQ(dlg.exchanges, 2);
  EXPECT_EQ(dlg.GetDlgItem(1006), &dlg.combo);
  dlg.combo.AddString("a");
  EXPECT_EQ(WindowOf(dlg.combo.m_hWnd).items, (std::vector<std::string>{"a"}));
}

TEST_F(DialogTest, OnOkRunsTheDataExchangeThenEndsWithIdOk) {
  class OkDlg : public CDialog {
   public:
    OkDlg() : CDialog(kDlg) {}
    std::vector<BOOL> directions;
    // FALSE moves data to the controls when the dialog opens, TRUE takes it back on OK; hence the
    // order FALSE, TRUE below.
    void DoDataExchange(CDataExchange* dx) override { directions.push_back(dx->m_bSaveAndValidate); }
  } dlg;
  // DoModal does not return until the dialog ends, so the command that ends it has to be arranged
  // beforehand.
  Then([&] { dlg.SendMessage(WM_COMMAND, IDOK, 0); });
  TranscriptOf([&] { EXPECT_EQ(dlg.DoModal(), IDOK); });
  EXPECT_EQ(dlg.directions, (std::vector<BOOL>{FALSE, TRUE}));
}

}  // namespace
