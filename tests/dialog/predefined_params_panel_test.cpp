// The predefined panel through the real program and host: the geometry of
// its rows, the 1000-slot limit of the row arrays (shared with the missing
// panel), the scroll rule on both axes of both main panels, and Enter and
// Escape in the rows of both.
#include <sstream>

#include "QuorvelSession.h"

namespace {

constexpr const char* kClose = "click \"&Close\"\nanswer ok\n";

struct GeometryCase {
  const char* name;
  const char* parTable;
  const char* model;
  const char* panelLine;  // of the main dialog's dump
  const char* rowLine;    // the panel's first edit box, or ""
};

class PanelGeometryTest : public QuorvelSessionTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PanelGeometryTest, RowsAndContentFollowTheTable) {
  Write("part_par_table", GetParam().parTable);
  Write("model.prt", GetParam().model);
  const RunResult r = RunSteps(std::string("dump\ndump 103\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(DumpBlock(r.out, 0), "panel 103"), GetParam().panelLine);
  EXPECT_EQ(LineWith(DumpBlock(r.out, 1), "edit 1100"), GetParam().rowLine);
}

// The horizontal maximum is the content width, plus 100 when nothing is
// missing; the vertical one the content height (rows + 2) * 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelGeometryTest,
    ::testing::Values(
        GeometryCase{"MaxLengthOneGivesAnEditOf15Pixels", "A 1 N\n", "kind part\nstring A x\n",
                     "  panel 103 \"\" at 8,136,472,556 font=Verdana,8",
                     "  edit 1100 \"x\" at 38,50,53,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256"},
        GeometryCase{"ContentWidthStopsAt1500", "A 200 N\n", "kind part\nstring A x\n",
                     "  panel 103 \"\" at 8,136,472,556 font=Verdana,8 hscroll=0..1600 page=462 pos=0",
                     "  edit 1100 \"x\" at 38,50,3038,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256"},
        GeometryCase{"NoRowsLeaveTheMargins", "A 5 N\n", "kind part\n",
                     "  panel 103 \"\" at 8,136,372,556 font=Verdana,8",
                     ""}),
    [](const ::testing::TestParamInfo<GeometryCase>& run) { return std::string(run.param.name); });

// A table of `count` names R0, R1, ...; the model has those listed.
std::string NumberedTable(int count) {
  std::string table;
  for (int i = 0; i < count; ++i) table.append("R").append(std::to_string(i)).append(" 5 N\n");
  return table;
}

struct LimitCase {
  const char* name;
  int parRows;
  const char* modelParams;
  const char* box;  // the limit message shown
  const char* predefinedPanel;
  const char* missingPanel;
};

class RowLimitTest : public QuorvelSessionTest, public ::testing::WithParamInterface<LimitCase> {};

// A row whose slot would be 1000 or more is not built: its panel says so
// once, keeps the rows it built, and the dialog goes on.
TEST_P(RowLimitTest, NoRowPastSlot999) {
  Write("part_par_table", NumberedTable(GetParam().parRows));
  Write("model.prt", std::string("kind part\n") + GetParam().modelParams);
  const RunResult r = RunSteps(std::string("answer ok\ndump\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "box").front(), std::string("box \"QUORVEL\" none ok \"") + GetParam().box + "\" -> ok");
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102 \"QUORVEL\" opened").size(), 1u);
  EXPECT_EQ(LineWith(r.out, "panel 103"), GetParam().predefinedPanel);
  EXPECT_EQ(LineWith(r.out, "panel 104"), GetParam().missingPanel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowLimitTest,
    ::testing::Values(
        // Slot 1000 is a present row: the predefined panel stops there, the
        // missing panel builds its 1000 rows.
        LimitCase{"PresentRowAtSlot1000", 1001, "string R1000 x\n",
                  "More than 1000 parameters will not accept current version.",
                  "  panel 103 \"\" at 8,136,372,556 font=Verdana,8",
                  "  panel 104 \"\" at 378,136,736,556 font=Verdana,8 vscroll=0..25050 page=418 pos=0"},
        // Slot 1000 is missing: the missing panel stops after 999 rows.
        LimitCase{"MissingRowAtSlot1000", 1001, "string R0 x\n",
                  "More than  1000  parameters will not accept current version.",
                  "  panel 103 \"\" at 8,136,372,556 font=Verdana,8",
                  "  panel 104 \"\" at 378,136,736,556 font=Verdana,8 vscroll=0..25025 page=418 pos=0"},
        // Model-only rows follow at predefCount: the second one would be 1000.
        LimitCase{"ModelOnlyRowAtSlot1000", 999, "string OWNER a\nstring CHECKER b\n",
                  "More than 1000 parameters will not accept current version.",
                  "  panel 103 \"\" at 8,136,372,556 font=Verdana,8",
                  "  panel 104 \"\" at 378,136,736,556 font=Verdana,8 vscroll=0..25025 page=418 pos=0"}),
    [](const ::testing::TestParamInfo<LimitCase>& run) { return std::string(run.param.name); });

// The left (horizontal) or top (vertical) edge of the first row's label at
// every dump of it.
std::vector<int> LabelEdges(const std::string& transcript, bool horizontal) {
  std::vector<int> edges;
  for (const std::string& line : LinesStartingWith(transcript, "static 3100 ")) {
    std::istringstream at(line.substr(line.find(" at ") + 4));
    int left = 0, top = 0;
    char comma = 0;
    at >> left >> comma >> top;
    edges.push_back(horizontal ? left : top);
  }
  return edges;
}

struct ScrollCase {
  const char* name;
  std::string parTable;  // present in the model unless it is the missing panel
  std::string model;     // the model's string parameters
  const char* panel;     // "103" or "104"
  const char* axis;      // "horz" or "vert"
  std::vector<const char*> requests;
  std::vector<int> edges;  // after each request
};

// A model's string parameter of that name for each row of the table.
std::string ModelOf(const std::string& table) {
  std::istringstream rows(table);
  std::string model, name, rest;
  while (rows >> name && std::getline(rows, rest)) model += "string " + name + " v\n";
  return model;
}

class ScrollRuleTest : public QuorvelSessionTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRuleTest, RowsMoveByTheRule) {
  const ScrollCase& c = GetParam();
  Write("part_par_table", c.parTable);
  Write("model.prt", "kind part\n" + c.model);
  std::string steps;
  for (const char* request : c.requests)
    steps += std::string("scroll ") + c.panel + " " + c.axis + " " + request + "\ndump " + c.panel + "/3100\n";
  const RunResult r = RunSteps(steps + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LabelEdges(r.out, std::string(c.axis) == "horz"), c.edges);
}

// The predefined panel's window is 560 x 416 pixels at its template's size,
// the missing panel's 581 x 387. A row's name of N characters and maximum
// length L make the predefined content 15 L + 8 N + 50 wide, the missing
// one 15 L + 8 N + 100; the height of one row is 75. Labels start at 20
// (predefined) or 10 (missing) and at the top 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollRuleTest,
    ::testing::Values(
        // R = |560 - 560| = 0: lines and pages stay, the thumb moves.
        ScrollCase{"RangeZero", "NAME_OF_15_CHAR 26 N\n", ModelOf("NAME_OF_15_CHAR 26 N\n"), "103", "horz",
                   {"linedown", "pagedown", "lineup", "thumbposition 30"}, {20, 20, 20, -10}},
        // R = 60: line 5, page 6; up stops at 0.
        ScrollCase{"Range60", "NAME_OF_15_CHAR 30 N\n", ModelOf("NAME_OF_15_CHAR 30 N\n"), "103", "horz",
                   {"linedown", "pagedown", "lineup", "pageup", "pageup", "lineup"}, {15, 9, 14, 20, 20, 20}},
        // R = 100: line 5, page 10.
        ScrollCase{"Range100", "NAME_OF_20_CHARACTER 30 N\n", ModelOf("NAME_OF_20_CHARACTER 30 N\n"), "103", "horz",
                   {"linedown", "pagedown"}, {15, 5}},
        // R = 437: line 21, page 43; from 430 a line moves 7 and stops at 437.
        ScrollCase{"Range437", "NAME_OF_19_CHARACTE 53 N\n", ModelOf("NAME_OF_19_CHARACTE 53 N\n"), "103", "horz",
                   {"linedown", "pagedown", "thumbtrack 430", "linedown", "linedown", "pagedown"},
                   {-1, -44, -410, -417, -417, -417}},
        // From 3 a line up moves 3 to 0; at 0 up does nothing.
        ScrollCase{"LineUpFromThree", "NAME_OF_19_CHARACTE 53 N\n", ModelOf("NAME_OF_19_CHARACTE 53 N\n"), "103", "horz",
                   {"thumbposition 3", "lineup", "lineup", "pageup"}, {17, 20, 20, 20}},
        // Beyond R the thumb is followed; down then stays, up steps back.
        ScrollCase{"ThumbBeyondRange", "NAME_OF_15_CHAR 30 N\n", ModelOf("NAME_OF_15_CHAR 30 N\n"), "103", "horz",
                   {"thumbposition 100", "linedown", "pagedown", "lineup", "pageup"}, {-80, -80, -80, -75, -69}},
        ScrollCase{"IgnoredCodes", "NAME_OF_15_CHAR 30 N\n", ModelOf("NAME_OF_15_CHAR 30 N\n"), "103", "horz",
                   {"linedown", "top", "bottom", "endscroll"}, {15, 15, 15, 15}},
        // A bar shows only while the rows do not fit, so the vertical cases
        // have 30 rows: (30 + 2) * 25 = 800 high, R = |416 - 800| = 384
        // (line 19, page 38).
        ScrollCase{"PredefinedVertical", NumberedTable(30), ModelOf(NumberedTable(30)), "103", "vert",
                   {"linedown", "pagedown", "lineup"}, {31, -7, 12}},
        // The missing panel: R = |387 - 800| = 413 (line 20, page 41), and
        // R = |581 - (15 * 57 + 40 + 100)| = 414 (line 20, page 41).
        ScrollCase{"MissingVertical", NumberedTable(30), "", "104", "vert", {"linedown", "pagedown", "lineup"},
                   {30, -11, 9}},
        ScrollCase{"MissingHorizontal", "ABCDE 57 N\n", "", "104", "horz", {"linedown", "pagedown", "pageup"},
                   {-10, -51, -10}}),
    [](const ::testing::TestParamInfo<ScrollCase>& run) { return std::string(run.param.name); });

// The bar shows the position the request left, within what its range and
// page allow; the vertical bar, whose range fits in its page, is hidden and
// takes no request.
TEST_F(QuorvelSessionTest, TheBarFollowsThePosition) {
  Write("part_par_table", "NAME_OF_19_CHARACTE 53 N\n");
  Write("model.prt", "kind part\nstring NAME_OF_19_CHARACTE v\n");
  const RunResult r = RunSteps("scroll 103 horz thumbtrack 430\ndump 103\nscroll 103 vert linedown\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(LineWith(r.out, "window 103"), "window 103 \"\" at 148,229 size 464,420 hscroll=0..1097 page=462 pos=430");
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "ui: error: line 3: panel 103 has no vertical scroll bar\n");
}

// A row's edit box shows one line and does not scroll: a line break typed
// into it is refused.
TEST_F(QuorvelSessionTest, ARowTakesNoLineBreak) {
  Write("model.prt", "kind part\nstring PART_NO A-100\n");
  const RunResult r = RunSteps("type 103/\"PART_NO\" \"A\\nB\"\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
            "ui: error: line 1: cannot type into edit 103/\"PART_NO\": a one-line edit box takes no line break\n");
}

// A row's edit box or drop-down list sits in its panel, the innermost
// dialog around it: Enter there changes nothing, and Escape asks to close
// the main dialog as Escape anywhere else in it does. Neither panel hides.
TEST_F(QuorvelSessionTest, EnterInARowIsIgnoredAndEscapeAsksToClose) {
  Write("part_par_table", "PART_NO 20 Y\nNOTE 10 N\nFINISH 10 N\n");
  Write("model.prt", "kind part\nstring PART_NO A-100\n");
  const RunResult r = RunSteps(
      "focus 103/\"PART_NO\"\nkey enter\nfocus 104/\"NOTE\"\nkey enter\nfocus 104/\"FINISH\"\nkey enter\n"
      "dump 103\ndump 104\n"
      "focus 104/\"NOTE\"\nkey escape\nanswer cancel\nfocus 103/\"PART_NO\"\nkey escape\nanswer ok\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LinesStartingWith(r.out, "window 10"),
            (std::vector<std::string>{
                "window 103 \"\" at 148,229 size 364,420 hscroll=0..406 page=362 pos=0",
                "window 104 \"\" at 518,229 size 358,420"}));
  const std::string question = R"(box "QUORVEL" question okcancel "Do you want to Close this window?" -> )";
  EXPECT_EQ(LinesStartingWith(r.out, "box"), (std::vector<std::string>{question + "cancel", question + "ok"}));
  EXPECT_EQ(LinesStartingWith(r.out, "dialog "),
            (std::vector<std::string>{R"(dialog 102 "QUORVEL" opened)", "dialog 102 ended IDOK"}));
}

}  // namespace
