// The system menu: Move and Close, what the program appends, and its
// commands reaching WM_SYSCOMMAND.
#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kDlg = 790;
constexpr UINT kNoMenu = 791;

class AboutDlg : public CDialog {
 public:
  AboutDlg() : CDialog(kDlg) {}
  std::vector<UINT> commands;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // FALSE gives the window's own menu to be changed; TRUE would put the standard one back.
    CMenu* menu = GetSystemMenu(FALSE);
    menu->AppendMenu(MF_SEPARATOR);
    // Windows uses the low four bits of a system command itself, so an id of one's own keeps them
    // zero and stays below the SC_ values from 0xF000.
    menu->AppendMenu(MF_STRING, 0x0010, "&About...");
    return TRUE;
  }
  void OnSysCommand(UINT id, LPARAM lParam) {
    commands.push_back(id);
    // The mask drops those four bits before the compare. Other commands must go on to the base
    // class: SC_CLOSE would otherwise be recorded and close nothing.
    if ((id & 0xFFF0) != 0x0010) CDialog::OnSysCommand(id, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AboutDlg, CDialog)
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kDlg, "Menu", 100, 50, {Button(IDCANCEL, "&Close", 5, 5)}));
    auto plain = PopupTemplate(kNoMenu, "No menu", 100, 50, {});
    // The one difference to kDlg that matters here: without this style there is no system menu to
    // return.
    plain.style &= ~WS_SYSMENU;
    AddDialog(plain);
  }
};

TEST_F(MenuTest, TheSystemMenuHoldsMoveAndCloseThenWhatIsAppended) {
  AboutDlg dlg;
  ASSERT_TRUE(dlg.Create(kDlg));
  CMenu* menu = dlg.GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu, dlg.GetSystemMenu(FALSE));
  ASSERT_EQ(menu->GetMenuItemCount(), 4);
  EXPECT_EQ(menu->GetMenuItemID(0), static_cast<UINT>(SC_MOVE));
  EXPECT_EQ(menu->GetMenuItemID(1), static_cast<UINT>(SC_CLOSE));
  EXPECT_EQ(menu->GetMenuItemID(2), 0u);  // the separator
  EXPECT_EQ(menu->GetMenuItemID(3), 0x0010u);
  EXPECT_EQ(WindowOf(dlg.m_hWnd).systemMenu[3].text, "&About...");
  // Resetting returns null and drops the separator and the About item, leaving Move and Close. It
  // comes last because the checks above need the appended items.
  EXPECT_EQ(dlg.GetSystemMenu(TRUE), nullptr);
  EXPECT_EQ(menu->GetMenuItemCount(), 2);
}

TEST_F(MenuTest, ItemsReachOnSysCommandAndCloseGoesOnToIdCancel) {
  AboutDlg dlg;
  ASSERT_TRUE(dlg.Create(kDlg));
  winlayer::ChooseSystemMenuItem(dlg.m_hWnd, 0x0010);
  // The About command is handled in OnSysCommand and leaves the dialog open, so the end seen below
  // comes from SC_CLOSE.
  EXPECT_FALSE(winlayer::DialogEnded(dlg));
  winlayer::ChooseSystemMenuItem(dlg.m_hWnd, SC_CLOSE);
  EXPECT_EQ(dlg.commands, (std::vector<UINT>{0x0010, SC_CLOSE}));
  EXPECT_TRUE(winlayer::DialogEnded(dlg));
}

TEST_F(MenuTest, AWindowWithoutWsSysMenuHasNoSystemMenu) {
  CDialog dlg(kNoMenu);
  ASSERT_TRUE(dlg.Create(kNoMenu));
  EXPECT_EQ(dlg.GetSystemMenu(FALSE), nullptr);
}

}  // namespace
