// The colours of the main panels' rows through the real program and host:
// white on black fields, and red text while a value is longer than its
// parameter allows, blanks around it not counted.
#include "QuorvelSession.h"

namespace {

constexpr const char* kClose = "click \"&Close\"\nanswer ok\n";
constexpr const char* kWhite = "fg=0xFFFFFF bg=0x000000";
constexpr const char* kRed = "fg=0x0000FF bg=0x000000";

// The colours of every dump of the control, in order.
std::vector<std::string> ColoursOf(const std::string& transcript, const std::string& control) {
  std::vector<std::string> colours;
  for (const std::string& line : LinesStartingWith(transcript, control + " ")) {
    const std::size_t fg = line.find("fg=");
    colours.push_back(fg == std::string::npos ? "none" : line.substr(fg, 23));
  }
  return colours;
}

class PanelColorsTest : public QuorvelSessionTest {
 protected:
  void SetUp() override {
    QuorvelSessionTest::SetUp();
    if (IsSkipped()) return;
    // Predefined: CODE (1100), NOTE (1101), the model-only OWNER (1102);
    // missing: LATER (1100 of the missing panel).
    Write("part_par_table", "CODE 8 N\nNOTE 8 N\nLATER 8 N\n");
    Write("model.prt", "kind part\nstring CODE 12345678\nstring NOTE short\nstring OWNER Bob\n");
  }
};

TEST_F(PanelColorsTest, AValueLongerThanItsMaximumTurnsRed) {
  const RunResult r = RunSteps(
      "dump 103/1100\n"
      "type 103/1100 123456789\ndump 103/1100\ndump 103/1101\n"
      "type 103/1100 \"  12345678  \"\ndump 103/1100\n"
      "type 103/1100 \" 123456789 \"\ndump 103/1100\n"
      "type 103/1100 12345678\ndump 103/1100\n" +
      std::string(kClose));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ColoursOf(r.out, "edit 1100"), (std::vector<std::string>{kWhite, kRed, kWhite, kRed, kWhite}));
  EXPECT_EQ(ColoursOf(r.out, "edit 1101"), std::vector<std::string>{kWhite});
}

// The length check holds a value to the host's 83 characters whatever the
// table allows, and so does the colour.
TEST_F(PanelColorsTest, AMaximumAboveTheHostsIsMeasuredByTheHosts) {
  Write("part_par_table", "REMARK 100 N\n");
  Write("model.prt", "kind part\nstring REMARK r\n");
  const RunResult r = RunSteps("type 103/1100 \"" + std::string(84, 'r') + "\"\ndump 103/1100\ntype 103/1100 \"" +
                               std::string(83, 'r') + "\"\ndump 103/1100\n" + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ColoursOf(r.out, "edit 1100"), (std::vector<std::string>{kRed, kWhite}));
}

TEST_F(PanelColorsTest, AModelOnlyValueIsNeverMeasured) {
  const RunResult r = RunSteps("type 103/1102 \"" + std::string(200, 'x') + "\"\ndump 103/1102\n" + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ColoursOf(r.out, "edit 1102"), std::vector<std::string>{kWhite});
}

TEST_F(PanelColorsTest, AMissingRowIsMeasuredByItsOwnParameter) {
  const RunResult r = RunSteps(
      "type 104/1100 123456789\ndump 104/1100\ndump 103/1100\n"
      "type 104/1100 12345678\ndump 104/1100\n" +
      std::string(kClose));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ColoursOf(r.out, "edit 1100"), (std::vector<std::string>{kRed, kWhite, kWhite}));
}

}  // namespace
