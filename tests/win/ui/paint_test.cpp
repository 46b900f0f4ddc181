// Painting: a control's colours are what its parent's WM_CTLCOLOR handler
// set on the device context, kept until the next paint; text changes
// repaint.
#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kPanel = 780;

// Counts its paints and colours two of its three controls by id; label 3100 is left alone so that
// a test can tell a control whose colours were set from one that was merely asked about.
class ColourPanel : public CDialog {
 public:
  ColourPanel() : CDialog(kPanel) {}
  int paints = 0;
  bool dcFound = false;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // The base class is called first for the brush, and the colours are set afterwards, so nothing
    // the base does to the device context can replace them.
    const HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    if (wnd->GetDlgCtrlID() == 1100) {
      dc->SetBkColor(RGB(0, 0, 0));
      // The text colour depends on the length at the moment of painting: "abcd" has 4 characters
      // and turns red, "ab" has 2 and turns white. A stale colour thus reveals a missing repaint.
      dc->SetTextColor(wnd->GetWindowTextLength() > 3 ? RGB(255, 0, 0) : RGB(255, 255, 255));
    } else if (wnd->GetDlgCtrlID() == 1053) {
      dc->SetBkColor(RGB(192, 192, 192));
      dc->SetTextColor(RGB(255, 0, 0));
    }
    return brush;
  }
  void OnPaint() {
    CPaintDC dc(this);
    // While the CPaintDC lives, looking up its handle must give this very object and not a
    // temporary wrapper.
    dcFound = CDC::FromHandle(dc.m_hDC) == &dc;
    ++paints;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColourPanel, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

class PaintTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kPanel, "Paint", 150, 60,
                            {Label(1053, "*", 5, 5), Label(3100, "NAME", 15, 5), EditBox(1100, 60, 5)}));
  }
};

TEST_F(PaintTest, TheColoursTheParentSetsAreTheControlsUntilItsNextPaint) {
  ColourPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));  // shown, so painted at once
  EXPECT_GE(panel.paints, 1);
  EXPECT_TRUE(panel.dcFound);
  const winlayer::Window& marker = Control(panel, 1053);
  EXPECT_TRUE(marker.colorsSet);
  EXPECT_EQ(marker.fg, RGB(255, 0, 0));
  EXPECT_EQ(marker.bg, RGB(192, 192, 192));
  EXPECT_FALSE(Control(panel, 3100).colorsSet);  // the handler set nothing
  EXPECT_EQ(Control(panel, 1100).fg, RGB(255, 255, 255));

  // Typing repaints: the colour follows the text at each change.
  const HWND edit = panel.GetDlgItem(1100)->m_hWnd;
  winlayer::TypeText(edit, "abcd");
  EXPECT_EQ(Control(panel, 1100).fg, RGB(255, 0, 0));
  // Setting the text from code must repaint just as typing does; the black background is the same
  // in both states.
  panel.GetDlgItem(1100)->SetWindowText("ab");
  EXPECT_EQ(Control(panel, 1100).fg, RGB(255, 255, 255));
  EXPECT_EQ(Control(panel, 1100).bg, RGB(0, 0, 0));
}

TEST_F(PaintTest, AHiddenWindowIsPaintedWhenItIsShown) {
  auto hidden = PopupTemplate(781, "Hidden", 150, 60, {Label(1053, "*", 5, 5)});
  // Without WS_VISIBLE, Create leaves the window hidden, so no control has been asked for its
  // colours until ShowWindow.
  hidden.style &= ~WS_VISIBLE;
  AddDialog(hidden);
  ColourPanel panel;
  // The constructor names kPanel, but the id given to Create picks the template, so the same class
  // and handlers serve 781.
  ASSERT_TRUE(panel.Create(781));
  EXPECT_FALSE(Control(panel, 1053).colorsSet);
  panel.ShowWindow(SW_SHOW);
  EXPECT_TRUE(Control(panel, 1053).colorsSet);
}

TEST_F(PaintTest, PaintTreeAsksForEveryVisibleControl) {
  ColourPanel panel;
  ASSERT_TRUE(panel.Create(kPanel));
  panel.GetDlgItem(1053)->ShowWindow(SW_HIDE);
  winlayer::Window& marker = Control(panel, 1053);
  // The paint at creation already set this flag. It is cleared through the reference to the live
  // control, so that PaintTree would have to set it again; the hidden label must stay false.
  marker.colorsSet = false;
  winlayer::PaintTree(panel.m_hWnd);
  EXPECT_FALSE(Control(panel, 1053).colorsSet);
  EXPECT_TRUE(Control(panel, 1100).colorsSet);
}

}  // namespace
