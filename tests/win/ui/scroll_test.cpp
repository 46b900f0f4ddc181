// A window's own scroll bars: positions clamped as Windows clamps them,
// ScrollWindow moving the children, and scroll requests reaching OnVScroll.
#include <string>

#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kPanel = 770;

std::vector<std::string> g_requests;

class ScrollPanel : public CDialog {
 public:
  ScrollPanel() : CDialog(kPanel) {}
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    g_requests.push_back("v " + std::to_string(code) + " " + std::to_string(pos) + (bar ? " bar" : ""));
    CDialog::OnVScroll(code, pos, bar);
  }
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    g_requests.push_back("h " + std::to_string(code) + " " + std::to_string(pos));
    CDialog::OnHScroll(code, pos, bar);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollPanel, CDialog)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

class ScrollTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_requests.clear();
    auto t = PopupTemplate(kPanel, "Scroll", 150, 100, {Label(1, "a", 5, 5), EditBox(2, 50, 5)});
    t.style |= WS_VSCROLL | WS_HSCROLL;
    AddDialog(t);
  }
};

struct ClampCase {
  int nMin, nMax;
  UINT nPage;
  int nPos;
  int expected;
};

TEST_F(ScrollTest, PositionsAreKeptWhereAPageStillFits) {
  const ClampCase cases[] = {
      {0, 100, 0, 50, 50},   {0, 100, 10, 95, 91}, {0, 100, 10, -5, 0},  {0, 100, 1, 100, 100},
      {0, 50, 400, 0, 0},    {0, 50, 400, 30, 0},  {10, 20, 0, 5, 10},   {0, 790, 346, 600, 445},
  };
  ScrollPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));
  for (const ClampCase& c : cases) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, c.nMin, c.nMax, c.nPage, c.nPos, 0};
    EXPECT_EQ(panel.SetScrollInfo(SB_VERT, &info), c.expected) << c.nMax << " " << c.nPage << " " << c.nPos;
    EXPECT_EQ(panel.GetScrollPos(SB_VERT), c.expected);
  }
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 0, 0};
  panel.SetScrollInfo(SB_HORZ, &info);
  EXPECT_EQ(panel.SetScrollPos(SB_HORZ, 40), 0);    // the previous position
  EXPECT_EQ(panel.SetScrollPos(SB_HORZ, 500), 40);
  EXPECT_EQ(panel.GetScrollPos(SB_HORZ), 91);
  SCROLLINFO read{};
  EXPECT_TRUE(panel.GetScrollInfo(SB_HORZ, &read));
  EXPECT_EQ(read.nMax, 100);
  EXPECT_EQ(read.nPage, 10u);
}

TEST_F(ScrollTest, ANewWindowsBarsRunFromZeroToAHundred) {
  ScrollPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));
  SCROLLINFO read{};
  panel.GetScrollInfo(SB_VERT, &read);
  EXPECT_EQ(read.nMin, 0);
  EXPECT_EQ(read.nMax, 100);
  EXPECT_EQ(read.nPage, 0u);
  EXPECT_EQ(read.nPos, 0);
}

TEST_F(ScrollTest, ScrollWindowMovesEveryChild) {
  ScrollPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));
  const RECT label = Control(panel, 1).rect;
  const RECT edit = Control(panel, 2).rect;
  panel.ScrollWindow(0, -25);
  panel.ScrollWindow(-7, 0);
  EXPECT_EQ(Control(panel, 1).rect.top, label.top - 25);
  EXPECT_EQ(Control(panel, 1).rect.left, label.left - 7);
  EXPECT_EQ(Control(panel, 2).rect.bottom, edit.bottom - 25);
  EXPECT_EQ(Control(panel, 2).rect.right, edit.right - 7);
}

TEST_F(ScrollTest, RequestsOfTheWindowsOwnBarsCarryTheCodeAndThePositionAsGiven) {
  ScrollPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));
  winlayer::ScrollRequest(panel.m_hWnd, SB_VERT, SB_THUMBPOSITION, 900);
  winlayer::ScrollRequest(panel.m_hWnd, SB_HORZ, SB_LINEDOWN, 0);
  EXPECT_EQ(g_requests, (std::vector<std::string>{"v 4 900", "h 1 0"}));
  EXPECT_EQ(panel.GetScrollPos(SB_VERT), 0);  // the bar moves only when told to
}

}  // namespace
