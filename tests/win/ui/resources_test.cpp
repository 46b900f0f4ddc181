// The module's strings and icons, and the calls that load them.
#include "TestScreen.h"

namespace {

using namespace uitest;

// Adds one string, one icon and an empty dialog after the base SetUp; numbers 999 and 142 are left
// out so that the tests can ask for something missing.
class ResourcesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    TestModule().strings.push_back({101, "&About Quorvel..."});
    TestModule().icons.push_back({141, 32, 32, "application icon"});
    AddDialog(PopupTemplate(795, "Icons", 100, 50, {}));
  }
};

TEST_F(ResourcesTest, StringsLoadWholeOrCutToTheBuffer) {
  char buffer[64];
  EXPECT_EQ(LoadStringA(AfxGetInstanceHandle(), 101, buffer, sizeof buffer), 17);
  EXPECT_STREQ(buffer, "&About Quorvel...");
  // A buffer of 7 holds 6 characters and the terminating null, so the text is cut to "&About" and
  // the count returned excludes the null.
  EXPECT_EQ(LoadStringA(AfxGetInstanceHandle(), 101, buffer, 7), 6);
  EXPECT_STREQ(buffer, "&About");
  EXPECT_EQ(LoadStringA(AfxGetInstanceHandle(), 999, buffer, sizeof buffer), 0);
  // A missing string also empties the buffer, which still held "&About" from the call before.
  EXPECT_STREQ(buffer, "");

  CString text;
  EXPECT_TRUE(text.LoadString(101));
  EXPECT_EQ(text, "&About Quorvel...");
  EXPECT_FALSE(text.LoadString(999));
}

TEST_F(ResourcesTest, IconsLoadByNumberAndAWindowKeepsItsIcons) {
  const HICON icon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCE(141));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCE(142)), nullptr);
  CDialog dlg(795);
  ASSERT_TRUE(dlg.Create(795));
  // SetIcon returns the icon it replaces, and the big and small icons are kept apart: both first
  // calls give null, and clearing the big one below returns it while the small one stays.
  EXPECT_EQ(dlg.SetIcon(icon, TRUE), nullptr);
  EXPECT_EQ(dlg.SetIcon(icon, FALSE), nullptr);
  EXPECT_EQ(dlg.SetIcon(nullptr, TRUE), icon);
  EXPECT_EQ(WindowOf(dlg.m_hWnd).smallIcon, icon);
  CPaintDC dc(&dlg);
  EXPECT_TRUE(dc.DrawIcon(0, 0, icon));
  EXPECT_FALSE(dc.DrawIcon(0, 0, nullptr));
}

}  // namespace
