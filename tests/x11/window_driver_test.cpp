// The program in windows on a private X server, worked with the mouse and
// the keyboard as a person would; the transcript and the model file must
// be those of the scripted driver for the same steps, and the screen must
// show the dialog's colours, images and boxes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "MessageBoxLayout.h"
#include "WindowRun.h"
#include "XServer.h"

namespace {

// Colours as the screen holds them, 0xRRGGBB.
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0xC0C0C0, kRed = 0xFF0000, kBlue = 0x0000FF,
                        kShadow = 0x808080, kNavy = 0x000080, kBannerBlue = 0x0040C0,
                        kMagenta = 0xFF00FF;

struct Box {
  int left, top, right, bottom;
  int cx() const { return (left + right) / 2; }
  int cy() const { return (top + bottom) / 2; }
};

// Where the layer places the controls in the main dialog's client area
// (its dump shows the same): the panels' client areas start one pixel
// inside their border.
constexpr int kLeftPanelX = 9, kRightPanelX = 379, kPanelY = 137;
constexpr Box kPartNoEdit{kLeftPanelX + 134, kPanelY + 50, kLeftPanelX + 434, kPanelY + 70};
constexpr Box kPartNoLabel{kLeftPanelX + 20, kPanelY + 50, kLeftPanelX + 124, kPanelY + 70};
constexpr Box kMarker{kLeftPanelX + 10, kPanelY + 50, kLeftPanelX + 20, kPanelY + 70};
constexpr Box kVendorLabel{kLeftPanelX + 20, kPanelY + 150, kLeftPanelX + 124, kPanelY + 170};
constexpr Box kDesignerEdit{kRightPanelX + 140, kPanelY + 75, kRightPanelX + 440, kPanelY + 95};
constexpr Box kFinishCombo{kRightPanelX + 140, kPanelY + 100, kRightPanelX + 390, kPanelY + 220};
constexpr Box kZelmCombo{42, 74, 196, 212};
constexpr Box kAddParameters{476, 562, 634, 590};
constexpr Box kUpdate{130, 562, 288, 590};
constexpr Box kBanner{96, 10, 655, 52};
// A part of the banner that neither the system menu nor the About box
// covers.
constexpr Box kBannerRight{560, 14, 640, 48};
// After "Add Parameters" the left panel is 100 pixels wider: its
// horizontal bar runs along its foot, the whole client width of 462 pixels,
// since its rows fit in its height and it shows no vertical bar.
constexpr int kBarY = kPanelY + 402 + 8;
constexpr int kRightArrowX = kLeftPanelX + 462 - 8;

// The steps of the window run, as a UI script says them.
const char kScript[] =
    "sysmenu 16\n"
    "click \"OK\"\n"
    "type 103/1100 \"BR-1001-AND-FAR-TOO-LONG\"\n"
    "type 103/1100 \"BR-1002\"\n"
    "type 104/1101 \"J. Smith\"\n"
    "select 104/2100 PAINTED\n"
    "click \"Add &Parameters\"\n"
    "select 1006 team_b\n"
    "scroll 103 horz linedown\n"
    "scroll 103 horz endscroll\n"
    "scroll 103 horz linedown\n"
    "scroll 103 horz endscroll\n"
    "scroll 103 horz thumbtrack 60\n"
    "scroll 103 horz thumbposition 60\n"
    "scroll 103 horz endscroll\n"
    "click \"&Update Parameters\"\n"
    "answer ok\n"
    "close\n";

// The first and last row of the column that hold the colour.
std::pair<int, int> RowsWith(const Screenshot& shot, int x, int top, int bottom, std::uint32_t rgb) {
  int first = -1, last = -1;
  for (int y = top; y < bottom && y < shot.height; ++y)
    if (shot.At(x, y) == rgb) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

// The leftmost column of the band that holds the colour.
int LeftmostWith(const Screenshot& shot, const Box& band, std::uint32_t rgb) {
  for (int x = band.left; x < band.right; ++x)
    for (int y = band.top; y < band.bottom; ++y)
      if (shot.At(x, y) == rgb) return x;
  return -1;
}

bool Holds(const Screenshot& shot, const Box& b, std::uint32_t rgb) {
  return shot.Holds(b.left, b.top, b.right, b.bottom, rgb);
}

class WindowDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef QUORVEL_PATH
    GTEST_SKIP() << "quorvel and proe2001 are not built";
#endif
    ASSERT_TRUE(x_.ok());
  }

  Screenshot Shot(::Window w) { return TakeScreenshot(x_.display(), w); }

  // Opens the drop-down list and clicks the item `below` rows under the
  // selected one, which the open list shows highlighted.
  void PickBelowSelection(::Window dialog, const Box& combo, int below) {
    x_.Click(dialog, combo.left + 10, combo.top + 8);
    const Screenshot open = Shot(dialog);
    const auto [first, last] = RowsWith(open, combo.left + 4, combo.top + 10, combo.bottom + 200, kNavy);
    ASSERT_GT(first, 0) << "the list did not open with its selection highlighted";
    const int height = last - first + 1;
    x_.Click(dialog, combo.left + 10, first + below * height + height / 2);
  }

  XServer x_;
  DemoCopy scripted_, windowed_;
};

TEST_F(WindowDriverTest, AMouseAndKeyboardRunMatchesTheScriptedRunAndShowsTheDialogAsWindowsDraws) {
  const RunResult expected = RunProgram(scripted_.Start(kScript, ""));
  ASSERT_EQ(expected.exitCode, 0) << expected.err;

  RunningProgram program(windowed_.Start("", x_.name()));
  const ::Window dialog = x_.WaitForWindow("QUORVEL");
  ASSERT_NE(dialog, 0u) << "the main dialog did not open";
  EXPECT_EQ(x_.OldTitle(dialog), "QUORVEL");
  int left, top, width, height;
  x_.Geometry(dialog, left, top, width, height);
  // The client area of the 750 x 625 dialog placed at 137,71.
  EXPECT_EQ(width, 744);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(left, 140);
  EXPECT_EQ(top, 93);
  ASSERT_TRUE(x_.WaitForFocus(dialog));

  const Screenshot first = Shot(dialog);
  if (const char* save = std::getenv("QUORVEL_SCREENSHOT")) first.SavePng(save);
  // A row's text: white on black cells inside the white box.
  const Box partNoText{kPartNoEdit.left + 3, kPartNoEdit.top + 2, kPartNoEdit.left + 60, kPartNoEdit.bottom - 2};
  EXPECT_TRUE(Holds(first, partNoText, kWhite));
  EXPECT_EQ(first.At(partNoText.left + 1, partNoText.top + 1), kBlack);
  // (The box runs on past the panel's right edge, which clips it.)
  EXPECT_EQ(first.At(kPartNoEdit.left + 150, kPartNoEdit.cy()), kWhite);
  EXPECT_TRUE(Holds(first, kMarker, kRed));
  EXPECT_TRUE(Holds(first, kMarker, kGrey));
  EXPECT_TRUE(Holds(first, kVendorLabel, kBlue));
  EXPECT_FALSE(Holds(first, kPartNoLabel, kBlue));
  EXPECT_EQ(first.At(kBanner.left + 2, kBanner.top + 2), kWhite);
  EXPECT_TRUE(Holds(first, Box{kBanner.left, kBanner.top, kBanner.left + 150, kBanner.bottom}, kBannerBlue));

  // An action redraws only what it changed: paint put on the banner past
  // the program's back buffer stays through the system menu and the About
  // box above the dialog, until the server exposes the window.
  x_.Scribble(dialog, kBannerRight.left, kBannerRight.top, kBannerRight.right, kBannerRight.bottom, kMagenta);

  // The About box, from the system menu: its icon at its place.
  x_.Key("space", "alt");
  x_.Key("Up");  // from the top of the menu round to its last item, "&About Quorvel..."
  x_.Key("Return");
  const ::Window about = x_.WaitForWindow("About Quorvel");
  ASSERT_NE(about, 0u);
  EXPECT_EQ(x_.TransientFor(about), dialog);
  EXPECT_TRUE(Holds(Shot(about), Box{17, 28, 49, 60}, kBannerBlue));
  // The dialog below is disabled: a click there changes nothing.
  x_.Click(dialog, kUpdate.cx(), kUpdate.cy());
  x_.Press(about, 304, 22);  // OK, held down: drawn pushed in
  x_.Settle();
  EXPECT_TRUE(Holds(Shot(dialog), kBannerRight, kMagenta));
  x_.Release();
  ASSERT_TRUE(x_.WaitUntilGone(about));
  ASSERT_TRUE(x_.WaitForFocus(dialog));
  x_.Settle();
  EXPECT_TRUE(Holds(Shot(dialog), kBannerRight, kMagenta));
  x_.ExposeWhole(dialog);
  const Screenshot exposed = Shot(dialog);
  for (int y = kBannerRight.top; y < kBannerRight.bottom; ++y)
    for (int x = kBannerRight.left; x < kBannerRight.right; ++x)
      ASSERT_EQ(exposed.At(x, y), first.At(x, y)) << "at " << x << "," << y;

  // An over-long value turns red as it is typed; then a short one.
  x_.Click(dialog, kPartNoEdit.cx(), kPartNoEdit.cy());
  x_.Key("a", "ctrl");
  x_.Type("BR-1001-AND-FAR-TOO-LONG");
  EXPECT_TRUE(Holds(Shot(dialog), kPartNoEdit, kRed));
  x_.Key("a", "ctrl");
  x_.Type("BR-1002");
  EXPECT_FALSE(Holds(Shot(dialog), kPartNoEdit, kRed));

  // A missing parameter's value and a choice, then added.
  x_.Click(dialog, kDesignerEdit.cx(), kDesignerEdit.cy());
  x_.Key("End");
  for (int i = 0; i < 5; ++i) x_.Key("BackSpace");
  x_.Type("J. Smith");
  PickBelowSelection(dialog, kFinishCombo, 1);  // NONE -> PAINTED
  x_.Click(dialog, kAddParameters.cx(), kAddParameters.cy());
  const Screenshot added = Shot(dialog);
  // "Add Parameters" is disabled now: its caption is grey, not black.
  const Box caption{kAddParameters.left + 12, kAddParameters.top + 6, kAddParameters.right - 12, kAddParameters.bottom - 6};
  EXPECT_TRUE(Holds(added, caption, kShadow));
  EXPECT_FALSE(Holds(added, caption, kBlack));

  // A ZELM file is applied: team_b, two below "--Select--".
  PickBelowSelection(dialog, kZelmCombo, 2);

  // The left panel scrolled: two clicks on the right arrow move the rows
  // a line (10 pixels) each, then the thumb is dragged further.
  const Box firstRow{kLeftPanelX, kPartNoLabel.top, kLeftPanelX + 200, kPartNoLabel.bottom};
  const int before = LeftmostWith(Shot(dialog), firstRow, kBlack);
  x_.Click(dialog, kRightArrowX, kBarY);
  x_.Click(dialog, kRightArrowX, kBarY);
  const int stepped = LeftmostWith(Shot(dialog), firstRow, kBlack);
  EXPECT_EQ(before - stepped, 20);
  const Screenshot bar = Shot(dialog);
  const int thumbLeft = [&] {
    for (int x = kLeftPanelX + 17; x < kRightArrowX; ++x)
      if (bar.At(x, kBarY - 7) == kWhite) return x;  // the thumb's highlight edge
    return -1;
  }();
  ASSERT_GT(thumbLeft, 0);
  x_.Press(dialog, thumbLeft + 20, kBarY);
  x_.MoveTo(dialog, thumbLeft + 20 + 10, kBarY);
  // The drag goes to the position of the script's thumbtrack, 60.
  x_.MoveTo(dialog, thumbLeft + 20 + 19, kBarY);
  x_.Release();
  x_.Settle();

  x_.Click(dialog, kUpdate.cx(), kUpdate.cy());
  ::Window box = 0;
  for (int i = 0; i < 100 && !box; ++i) {
    for (::Window w : x_.WindowsTitled("QUORVEL"))
      if (w != dialog) box = w;
    if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_NE(box, 0u) << "no message box after Update";
  x_.Settle();
  int bx, by, bw, bh;
  x_.Geometry(box, bx, by, bw, bh);
  // Having no owner, the box is centred on the 1024 x 768 screen, its frame
  // (3 pixels, and the caption's 19, as the dialog's place above shows)
  // counted.
  EXPECT_EQ(bx - 3, (1024 - (bw + 6)) / 2);
  EXPECT_EQ(by - 3 - 19, (768 - (bh + 6 + 19)) / 2);
  const std::vector<RECT> buttons = winlayer::BoxButtonRects(SIZE{bw, bh}, 1);
  const Screenshot boxShot = Shot(box);
  const RECT& ok = buttons[0];
  // The default button's dark frame, with its caption inside.
  EXPECT_EQ(boxShot.At(ok.left, (ok.top + ok.bottom) / 2), kBlack);
  EXPECT_TRUE(boxShot.Holds(ok.left + 20, ok.top + 4, ok.right - 20, ok.bottom - 4, kBlack));
  // The information icon at the top left.
  EXPECT_TRUE(boxShot.Holds(11, 11, 43, 43, kBannerBlue));
  x_.Click(box, (ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
  ASSERT_TRUE(x_.WaitUntilGone(box));

  x_.SendDelete(dialog);
  const RunResult actual = program.Wait();
  EXPECT_EQ(actual.exitCode, 0) << actual.err;
  EXPECT_EQ(actual.err, expected.err);
  EXPECT_EQ(actual.out, expected.out);
  EXPECT_EQ(windowed_.Model(), scripted_.Model());
  EXPECT_NE(windowed_.Model().find("string PART_NO BR-1002\n"), std::string::npos);
}

// The window driver only for a display that opens, and never under
// QUORVEL_UI=terminal: the terminal driver then finds that the test's
// input is no terminal and the program ends at once, with no window shown.
TEST_F(WindowDriverTest, QuorvelUiTerminalOrADisplayThatDoesNotOpenOpensNoWindow) {
  struct Case {
    const char* what;
    std::string display;
    std::optional<std::string> ui;
  };
  // The server has one screen: its screen 7 does not open.
  const Case cases[] = {{"QUORVEL_UI=terminal", x_.name(), "terminal"},
                        {"a display that does not open", x_.name() + ".7", std::nullopt}};
  for (const Case& c : cases) {
    ProgramStart start = windowed_.Start("", c.display);
    start.env["QUORVEL_UI"] = c.ui;
    start.limitSeconds = 10;
    const RunResult r = RunProgram(start);
    EXPECT_EQ(r.exitCode, 3) << c.what;
    EXPECT_EQ(r.out, "dialog 102 \"QUORVEL\" opened\n") << c.what;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
              "ui: error: no input: set UI_SCRIPT to a script of user actions, or run from a terminal "
              "(dialog 102 \"QUORVEL\" waits for input)\n")
        << c.what;
    EXPECT_TRUE(x_.WindowsTitled("QUORVEL").empty()) << c.what;
  }
}

TEST_F(WindowDriverTest, LosingTheDisplayEndsTheProgramWithItsMessageWithinASecond) {
  RunningProgram program(windowed_.Start("", x_.name()));
  ASSERT_NE(x_.WaitForWindow("QUORVEL"), 0u);
  const auto killed = std::chrono::steady_clock::now();
  x_.Kill();
  const RunResult r = program.Wait();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
  EXPECT_EQ(r.exitCode, 3);
  // (The host then says that the program has gone.)
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "ui: error: the display went away\n");
  EXPECT_EQ(r.out, "dialog 102 \"QUORVEL\" opened\n");
  EXPECT_LT(seconds, 1.0);
}

}  // namespace
