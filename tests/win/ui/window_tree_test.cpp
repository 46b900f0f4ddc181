// The window tree: creation order, destruction of children and owned
// windows, objects detached from windows that are gone, and wrappers.
#include <memory>

#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kDlg = 720;
constexpr UINT kPanel = 721;

class WindowTreeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The first test below expects the children in just this order.
    AddDialog(PopupTemplate(kDlg, "Tree", 200, 100, {Label(IDC_STATIC, "Name", 5, 5), EditBox(1020, 50, 5),
                                                      DropDown(1006, 5, 25), Button(IDCANCEL, "&Close", 5, 45)}));
    // WS_CHILD makes this a child of the dialog it is created in, unlike the popup above, which is
    // merely owned.
    AddDialog(winlayer::DialogTemplate{kPanel, 0, 0, 100, 50, WS_CHILD | WS_VISIBLE | DS_SETFONT, 0, "", "Verdana",
                                       8, {}});
  }
};

// Counts into an int of the test, so the number can still be read after the window is gone; that
// int must outlive the object.
class CountingStatic : public CStatic {
 public:
  int* ncDestroys;
  explicit CountingStatic(int* counter) : ncDestroys(counter) {}
  void PostNcDestroy() override { ++*ncDestroys; }
};

TEST_F(WindowTreeTest, ChildrenKeepCreationOrderAndWrappersHaveTheirKindsClass) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  CStatic added;
  // Created after the template's controls, so its id 3000 has to come last in the list.
  ASSERT_TRUE(added.Create("late", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &dlg, 3000));
  std::vector<int> ids;
  for (const winlayer::Window* child : WindowOf(dlg.m_hWnd).children) ids.push_back(child->id);
  EXPECT_EQ(ids, (std::vector<int>{IDC_STATIC, 1020, 1006, IDCANCEL, 3000}));
  EXPECT_NE(dynamic_cast<CEdit*>(dlg.GetDlgItem(1020)), nullptr);
  EXPECT_NE(dynamic_cast<CComboBox*>(dlg.GetDlgItem(1006)), nullptr);
  EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDCANCEL)), nullptr);
  // The same wrapper every time, and the attached object where there is one.
  EXPECT_EQ(dlg.GetDlgItem(1020), dlg.GetDlgItem(1020));
  // FromHandle and GetDlgItem yield the test's own object when one is attached, not a second
  // wrapper for the same window.
  EXPECT_EQ(dlg.GetDlgItem(3000), &added);
  EXPECT_EQ(CWnd::FromHandle(dlg.m_hWnd), &dlg);
}

// The tree is three deep: the dialog holds the panel and the panel holds the label. Destroying the
// dialog must therefore reach a grandchild as well.
TEST_F(WindowTreeTest, DestroyingAWindowDestroysItsChildrenAndDetachesEveryObject) {
  int ncDestroys = 0;
  auto dlg = std::make_unique<CDialog>(kDlg);
  ASSERT_TRUE(dlg->Create(kDlg));
  CDialog panel(kPanel);
  ASSERT_TRUE(panel.Create(kPanel, dlg.get()));
  CountingStatic label(&ncDestroys);
  ASSERT_TRUE(label.Create("x", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &panel, 3001));
  // The handles are copied now because the destruction sets the objects' m_hWnd to null.
  const HWND edit = dlg->GetDlgItem(1020)->m_hWnd;
  const HWND labelWindow = label.m_hWnd;

  dlg->DestroyWindow();
  EXPECT_FALSE(winlayer::IsWindow(edit));
  EXPECT_FALSE(winlayer::IsWindow(labelWindow));
  EXPECT_EQ(panel.m_hWnd, nullptr);
  EXPECT_EQ(label.m_hWnd, nullptr);
  EXPECT_EQ(ncDestroys, 1);
  // Objects without windows: calls do nothing, deleting destroys nothing.
  label.SetWindowText("gone");
  EXPECT_EQ(label.GetWindowTextLength(), 0);
  EXPECT_FALSE(label.DestroyWindow());
  // The window went with DestroyWindow, so deleting the object must not raise the count to 2.
  dlg.reset();
  EXPECT_EQ(ncDestroys, 1);
}

TEST_F(WindowTreeTest, DeletingAnObjectDestroysItsWindow) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  auto edit = std::make_unique<CEdit>();
  ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &dlg, 3002));
  const HWND window = edit->m_hWnd;
  // With the focus on the control, its deletion also has to clear the focus, which the last check
  // looks at.
  winlayer::SetFocus(window);
  edit.reset();
  EXPECT_FALSE(winlayer::IsWindow(window));
  EXPECT_EQ(dlg.GetDlgItem(3002), nullptr);
  EXPECT_EQ(winlayer::GetFocus(), nullptr);
}

TEST_F(WindowTreeTest, AWindowOwnedByAnotherGoesWithItsOwner) {
  CDialog owner(kDlg);
  ASSERT_TRUE(owner.Create(kDlg));
  CDialog owned(kDlg);
  // Both dialogs come from the same popup template. Passing a parent makes the second one owned,
  // yet it stays a top-level window, hence the count of 2 below.
  ASSERT_TRUE(owned.Create(kDlg, &owner));
  EXPECT_EQ(WindowOf(owned.m_hWnd).owner, &WindowOf(owner.m_hWnd));
  EXPECT_EQ(owned.GetParent(), &owner);
  EXPECT_EQ(winlayer::TopLevelWindows().size(), 2u);
  owner.DestroyWindow();
  EXPECT_EQ(owned.m_hWnd, nullptr);
  EXPECT_TRUE(winlayer::TopLevelWindows().empty());
}

}  // namespace
