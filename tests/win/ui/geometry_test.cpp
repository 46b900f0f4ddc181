// Dialog units to pixels through the template font's base units, the
// classic non-client frame, and the rectangles and moves of CWnd.
#include <string>
#include <vector>

#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kMain = 730;
constexpr UINT kPanel = 731;

// Filled by SizedPanel::OnSize and shared by the whole file, so SetUp empties it before each test.
std::vector<std::string> g_sizes;

class SizedPanel : public CDialog {
 public:
  SizedPanel() : CDialog(kPanel) {}
  void OnSize(UINT, int cx, int cy) { g_sizes.push_back(std::to_string(cx) + "x" + std::to_string(cy)); }
  DECLARE_MESSAGE_MAP()
};

// OnSize is reached through this map entry; without it WM_SIZE would pass the panel by and g_sizes
// would stay empty.
BEGIN_MESSAGE_MAP(SizedPanel, CDialog)
  ON_WM_SIZE()
END_MESSAGE_MAP()

class GeometryTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_sizes.clear();
    auto combo = DropDown(1006, 21, 37);
    combo.cx = 77;
    combo.cy = 69;
    auto main = PopupTemplate(kMain, "Geometry", 372, 300,
                              {combo, Label(1019, "Missing", 254, 58), Button(IDCANCEL, "&Close", 150, 281)});
    main.fontFace = "Verdana";
    main.fontSize = 10;
    AddDialog(main);
    // The panel has its own font, so its units differ from those of the dialog around it, and it
    // has a border and both scroll bars to be taken off its client area.
    AddDialog(winlayer::DialogTemplate{kPanel, 0, 0, 319, 255,
                                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | DS_SETFONT, 0,
                                       "", "Verdana", 8, {Label(1053, "*", 8, 6)}});
  }
};

RECT RectOf(const winlayer::Window& w) { return w.rect; }

// EXPECT rather than ASSERT, so one run reports every edge that is off.
void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST_F(GeometryTest, TemplatesAreLaidOutInTheBaseUnitsOfTheirFont) {
  CDialog dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  // Verdana 10: 8 x 16 pixels per 4 x 8 dialog units.
  RECT client{};
  dlg.GetClientRect(&client);
  // 372 x 300 units give 372*8/4 = 744 by 300*16/8 = 600 pixels. The combo box at 21,37 of 77 x 69
  // units starts at 42,74 and ends at (21+77)*2 = 196 and (37+69)*2 = 212.
  ExpectRect(client, 0, 0, 744, 600);
  ExpectRect(RectOf(Control(dlg, 1006)), 42, 74, 196, 212);
  ExpectRect(RectOf(Control(dlg, 1019)), 508, 116, 588, 132);
}

// Position and size are rounded apart and then added. With 7 pixels per 4 units, x = 8.75 gives 9
// and the width 87.5 gives 88, so right is 97; rounding the right edge itself, 96.25, would give
// 96.
TEST_F(GeometryTest, EachTableFontHasItsOwnBaseUnitsAndPixelsAreRoundedHalfUp) {
  struct FontCase {
    const char* face;
    int points;
    RECT button;  // a button at 5, 5 of 50 x 14 units
  };
  const FontCase cases[] = {
      {"MS Sans Serif", 8, {8, 8, 83, 31}},   // 6 x 13: 7.5 and 8.125 pixels round to 8
      {"ms sans serif", 10, {9, 10, 97, 38}},  // 7 x 16, the face in any case
      {"Verdana", 8, {9, 8, 97, 31}},          // 7 x 13
      {"Verdana", 10, {10, 10, 110, 38}},      // 8 x 16
      {"", 0, {10, 10, 110, 38}},              // no font: the system font, 8 x 16
  };
  // Each case registers a template under its own id, 740 to 744.
  UINT id = 740;
  for (const FontCase& c : cases) {
    auto t = PopupTemplate(id, "Font", 100, 50, {Button(1, "b", 5, 5)});
    t.fontFace = c.face;
    t.fontSize = c.points;
    AddDialog(t);
    CDialog dlg(id);
    ASSERT_TRUE(dlg.Create(id));
    const RECT r = RectOf(Control(dlg, 1));
    ExpectRect(r, c.button.left, c.button.top, c.button.right, c.button.bottom);
    ++id;
  }
}

TEST_F(GeometryTest, TheFrameAndCaptionSurroundTheClientAreaOfAModalDialogCentredOnTheScreen) {
  CDialog dlg(kMain);
  // Queued before DoModal, which returns only after the dialog has ended; hence the EndDialog at
  // the end of the step.
  Then([&] {
    RECT window{};
    dlg.GetWindowRect(&window);
    // 3-pixel dialog frame, 19-pixel caption; centred on the 1024 x 768 screen.
    ExpectRect(window, 137, 71, 137 + 750, 71 + 625);
    RECT combo{};
    dlg.GetDlgItem(1006)->GetWindowRect(&combo);
    ExpectRect(combo, 137 + 3 + 42, 71 + 3 + 19 + 74, 137 + 3 + 196, 71 + 3 + 19 + 212);
    dlg.ScreenToClient(&combo);
    ExpectRect(combo, 42, 74, 196, 212);
    dlg.EndDialog(IDOK);
  });
  TranscriptOf([&] { dlg.DoModal(); });
}

TEST_F(GeometryTest, ScrollBarsTakeTheirRoomFromTheClientAreaAndMovesReportTheNewClientSize) {
  CDialog dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  SizedPanel panel;
  ASSERT_TRUE(panel.Create(kPanel, &dlg));
  // Verdana 8: 319 x 255 units are 558 x 414 pixels, the window one border
  // wider; the bars then take 16 pixels each.
  ExpectRect(RectOf(WindowOf(panel.m_hWnd)), 0, 0, 560, 416);
  RECT client{};
  panel.GetClientRect(&client);
  // 560 less two borders and a 16-pixel bar is 542; 416 less the same 18 is 398.
  ExpectRect(client, 0, 0, 542, 398);
  panel.MoveWindow(8, 136, 364, 420);
  // The first entry comes from Create, the second from the move: 364-18 = 346 and 420-18 = 402.
  // MoveWindow takes a width and height, not a right and bottom edge.
  EXPECT_EQ(g_sizes, (std::vector<std::string>{"542x398", "346x402"}));
  RECT window{};
  panel.GetWindowRect(&window);
  RECT dialogClient{};
  dlg.GetClientRect(&dialogClient);
  dlg.ScreenToClient(&window);
  ExpectRect(window, 8, 136, 372, 556);
}

TEST_F(GeometryTest, SystemMetricsAreThoseOfTheClassicLook) {
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
  EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
  EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

TEST_F(GeometryTest, AFontWithoutBaseUnitsFailsLoudly) {
  auto t = PopupTemplate(749, "Arial", 100, 50, {});
  t.fontFace = "Arial";
  t.fontSize = 9;
  AddDialog(t);
  CDialog dlg(749);
  // The death test runs Create in a child process, so the abort does not end the test run; the
  // message must appear on its stderr.
  EXPECT_DEATH(dlg.Create(749), "no dialog base units for the font \"Arial\" 9");
}

}  // namespace
