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
  // The thumb stops at the bar's last position, 100 for 0..100 with no page.
  winlayer::ScrollRequest(panel.m_hWnd, SB_VERT, SB_THUMBPOSITION, 900);
  winlayer::ScrollRequest(panel.m_hWnd, SB_HORZ, SB_LINEDOWN, 0);
  EXPECT_EQ(g_requests, (std::vector<std::string>{"v 4 100", "h 1 0"}));
  EXPECT_EQ(panel.GetScrollPos(SB_VERT), 0);  // the bar moves only when told to
}

TEST_F(ScrollTest, ThePageStaysWithinTheRange) {
  ScrollPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL | SIF_DISABLENOSCROLL, 0, 50, 400, 0, 0};
  panel.SetScrollInfo(SB_VERT, &info);
  SCROLLINFO read{};
  panel.GetScrollInfo(SB_VERT, &read);
  EXPECT_EQ(read.nPage, 51u);
}

// A panel that sets both its bars from its content at every size change,
// as the row panels do, and logs each size it is told of.
class ContentPanel : public CDialog {
 public:
  ContentPanel() : CDialog(kPanel) {}
  int contentWidth = 0, contentHeight = 0;
  std::vector<std::string> sizes;
  void OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    sizes.push_back(std::to_string(cx) + "x" + std::to_string(cy));
    SetBar(SB_VERT, contentHeight, cy);
    SetBar(SB_HORZ, contentWidth, cx);
  }
  void SetBar(int bar, int maximum, int page) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, maximum, static_cast<UINT>(page), 0, 0};
    SetScrollInfo(bar, &info);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ContentPanel, CDialog)
  ON_WM_SIZE()
END_MESSAGE_MAP()

TEST_F(ScrollTest, ABarWhoseRangeFitsIsHiddenAndTheWindowHearsOfItsNewSizeAtOnce) {
  ContentPanel panel;
  panel.contentHeight = 10;
  panel.contentWidth = 1000;
  ASSERT_TRUE(panel.Create(kPanel));
  RECT client{};
  panel.GetClientRect(&client);
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  const int cx = client.right - bar, cy = client.bottom;  // the client area with both bars
  // Hiding the vertical bar widens the client area by the bar: the nested
  // WM_SIZE comes inside the first OnSize, whose horizontal bar then takes
  // the older width as its page.
  EXPECT_EQ(panel.sizes, (std::vector<std::string>{std::to_string(cx) + "x" + std::to_string(cy),
                                                   std::to_string(cx + bar) + "x" + std::to_string(cy)}));
  EXPECT_FALSE(winlayer::ScrollBarShown(panel.m_hWnd, SB_VERT));
  EXPECT_TRUE(winlayer::ScrollBarShown(panel.m_hWnd, SB_HORZ));
  SCROLLINFO horz{};
  panel.GetScrollInfo(SB_HORZ, &horz);
  EXPECT_EQ(horz.nPage, static_cast<UINT>(cx));
  // A hidden bar takes no request.
  g_requests.clear();
  EXPECT_FALSE(winlayer::ScrollRequest(panel.m_hWnd, SB_VERT, SB_LINEDOWN, 0));
  EXPECT_TRUE(g_requests.empty());
  // Content that no longer fits shows the bar again.
  panel.contentHeight = 1000;
  panel.SetBar(SB_VERT, panel.contentHeight, cy);
  EXPECT_TRUE(winlayer::ScrollBarShown(panel.m_hWnd, SB_VERT));
  panel.GetClientRect(&client);
  EXPECT_EQ(client.right, cx);
}

}  // namespace
