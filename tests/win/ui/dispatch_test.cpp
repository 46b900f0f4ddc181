// Message maps: lookup by message, code and id, the derived class's table
// before its base's, and default processing through Default.
#include <string>
#include <vector>

#include "TestScreen.h"

namespace {

using uitest::ScreenTest;

// Handlers append to this log in the order they run. It is shared by the whole file, so SetUp
// empties it, and tests empty it again after Create when creation itself adds entries.
std::vector<std::string> g_calls;

class BaseDlg : public CDialog {
 public:
  BaseDlg() : CDialog(600) {}
  void OnFirst() { g_calls.push_back("base first"); }
  void OnSecond() { g_calls.push_back("base second"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseDlg, CDialog)
  ON_BN_CLICKED(1001, OnFirst)
  ON_BN_CLICKED(1002, OnSecond)
END_MESSAGE_MAP()

class DerivedDlg : public BaseDlg {
 public:
  // Hides the base method rather than overriding it, as that one is not virtual. Only the 1002
  // entry in this class's own table brings the click here.
  void OnSecond() { g_calls.push_back("derived second"); }
  void OnComboFocus() { g_calls.push_back("combo focus"); }
  void OnRange() { g_calls.push_back("range"); }
  void OnSize(UINT type, int cx, int cy) {
    g_calls.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    // Passes the message on to the base class, so logging does not replace the normal handling.
    CDialog::OnSize(type, cx, cy);
  }
  void OnSysCommand(UINT id, LPARAM lParam) {
    g_calls.push_back("syscommand " + std::to_string(id));
    CDialog::OnSysCommand(id, lParam);
  }
  // Has no entry in this class's table: the table of CDialog routes IDCANCEL to the virtual
  // method.
  void OnCancel() override {
    g_calls.push_back("cancel");
    CDialog::OnCancel();
  }
  DECLARE_MESSAGE_MAP()
};

// The last entry is written out because it covers a range of ids, 1010 to 1019, where the macros
// above name one id each.
BEGIN_MESSAGE_MAP(DerivedDlg, BaseDlg)
  ON_WM_SIZE()
  ON_WM_SYSCOMMAND()
  ON_BN_CLICKED(1002, OnSecond)
  ON_CBN_SETFOCUS(1003, OnComboFocus)
  {WM_COMMAND, BN_CLICKED, 1010, 1019, AFX_ENTRY_THUNK(AFX_THIS->OnRange(); return 0;)},
END_MESSAGE_MAP()

class DispatchTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_calls.clear();
    AddDialog(uitest::PopupTemplate(600, "Dispatch", 100, 50, {uitest::DropDown(1003, 5, 5)}));
  }
};

// Packs the message as a control would, with the id in the low word and the code in the high word.
// The template has no buttons, so dispatch goes by these numbers alone.
LRESULT Command(CWnd& wnd, int id, int code) {
  return wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
}

TEST_F(DispatchTest, DerivedEntriesComeBeforeTheBaseTableAndTheBaseTableStillServes) {
  DerivedDlg dlg;
  ASSERT_TRUE(dlg.Create(600));
  g_calls.clear();
  Command(dlg, 1001, BN_CLICKED);
  Command(dlg, 1002, BN_CLICKED);
  // 1015 lies within the range entry, while 1020 is just past its end.
  Command(dlg, 1015, BN_CLICKED);
  Command(dlg, 1020, BN_CLICKED);          // no entry: nothing
  Command(dlg, 1003, CBN_SELCHANGE);       // wrong code: nothing
  Command(dlg, 1003, CBN_SETFOCUS);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"base first", "derived second", "range", "combo focus"}));
}

TEST_F(DispatchTest, CDialogTableRoutesIdCancelToTheVirtualOnCancel) {
  DerivedDlg dlg;
  ASSERT_TRUE(dlg.Create(600));
  g_calls.clear();
  Command(dlg, IDCANCEL, BN_CLICKED);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"cancel"}));
  // Ending a modeless dialog hides and marks it; the object still has its window for these checks.
  EXPECT_TRUE(winlayer::DialogEnded(dlg));
  EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(DispatchTest, DefaultGivesTheMessageToTheDefaultProcessing) {
  DerivedDlg dlg;
  ASSERT_TRUE(dlg.Create(600));
  g_calls.clear();
  // SC_CLOSE through Default: WM_CLOSE, then the dialog's IDCANCEL.
  dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  // 61536 is SC_CLOSE, 0xF060. "cancel" can follow only if OnSysCommand hands the message on to
  // CDialog.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"syscommand 61536", "cancel"}));
}

TEST_F(DispatchTest, CreationSendsTheClientSizeBeforeInitDialogAndThenFocusesTheFirstTabStop) {
  // Declares no table of its own, so the entries of DerivedDlg serve it and log the size and the
  // focus.
  class SizeFirst : public DerivedDlg {
   public:
    BOOL OnInitDialog() override {
      g_calls.push_back("init");
      return CDialog::OnInitDialog();
    }
  } dlg;
  ASSERT_TRUE(dlg.Create(600));
  RECT client{};
  dlg.GetClientRect(&client);
  // Built from the actual client area, so the test does not depend on font metrics.
  const std::string size = "size " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
  // The size arrives before OnInitDialog, so a size handler must not rely on anything set up
  // there. The focus comes last, once OnInitDialog has returned TRUE.
  EXPECT_EQ(g_calls, (std::vector<std::string>{size, "init", "combo focus"}));
}

TEST_F(DispatchTest, AnObjectWithoutAWindowTakesNoMessages) {
  DerivedDlg dlg;
  // With a window, this id would have logged "base first"; without one the answer is 0 and no
  // handler runs.
  EXPECT_EQ(Command(dlg, 1001, BN_CLICKED), 0);
  EXPECT_EQ(dlg.SendMessage(WM_GETTEXTLENGTH), 0);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(::SendMessage(nullptr, WM_CLOSE, 0, 0), 0);
}

}  // namespace
