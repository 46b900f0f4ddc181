// "&Update Parameters" through the real program and host: the rule check
// in order, the values the host receives and saves, the writes it refuses,
// the limits of the host's fields, and a save that fails.
#include <sys/stat.h>

#include "param_session.h"

namespace {

using namespace paramrun;

constexpr const char* kParTable = "PART_NO 20 Y\nFINISH 10 N\nDESIGNER 20 N\n";
// Allowed values keep their blanks.
constexpr const char* kParamTable = "*param*FINISH\n GLOSS \nMATTE\n";
constexpr const char* kModel = "kind part\nmaterial STEEL\nstring PART_NO A-100\nstring FINISH MATTE\nstring NOTE old\n";

class UpdateParametersTest : public QuorvelSessionTest {
 protected:
  void SetUp() override {
    QuorvelSessionTest::SetUp();
    if (IsSkipped()) return;
    Write("part_par_table", kParTable);
    Write("param_table", kParamTable);
    Write("model.prt", kModel);
  }
};

TEST_F(UpdateParametersTest, SetsTheShownValuesAndLeavesTheMissingOut) {
  const RunResult r = RunSteps(Type(103, "PART_NO", "  A-1  ") + Select(103, "FINISH", " GLOSS ") +
                               Type(103, "NOTE", " kept ") + kUpdate + kOk + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), (std::vector<std::string>{Box("warning", kMissingLeftOut), Box("information", kWritten)}));
  // The row of a parameter the model has is trimmed, its choice kept as
  // listed; a model-only row reaches the host trimmed.
  EXPECT_EQ(Read("model.prt"),
            "kind part\nmaterial STEEL\nstring PART_NO A-1\nstring FINISH  GLOSS \nstring NOTE kept\n");
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102 ended"), std::vector<std::string>{"dialog 102 ended IDOK"});
}

// A list without values gives a drop-down list with nothing selected: the
// model keeps the value the user never touched, and an added parameter is
// created with the empty text.
TEST_F(UpdateParametersTest, AChoiceRowWithNothingSelectedLeavesTheModelsValue) {
  Write("part_par_table", std::string(kParTable) + "COLOR 10 N\n");
  Write("param_table", "*param*FINISH\n*param*COLOR\n");
  const RunResult r = RunSteps(std::string(kAdd) + kUpdate + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), std::vector<std::string>{Box("information", kWritten)});
  EXPECT_EQ(Read("model.prt"), std::string(kModel) + "string DESIGNER \nstring COLOR \n");
}

struct RefusedCase {
  const char* name;
  std::string parTable;
  std::string model;
  std::string steps;  // after "Add Parameters", before the update
  std::string saved;
  std::vector<std::string> refused;
};

class RefusedWriteTest : public UpdateParametersTest, public ::testing::WithParamInterface<RefusedCase> {};

std::string RefusedBox(const std::vector<std::string>& names) {
  std::string text = "ERROR! These parameters could not be written into the model:";
  for (const std::string& name : names) text += "\n" + name;
  return Box("error", text + "\nThe other parameters were written and the model was saved.");
}

// A write the host refuses stops nothing: every other row is written, the
// model is saved, and the box names what was refused. What the model holds
// under a refused name stays as it was.
TEST_P(RefusedWriteTest, TheOtherRowsAreWrittenAndTheModelIsSaved) {
  const RefusedCase& c = GetParam();
  Write("part_par_table", c.parTable);
  Write("model.prt", c.model);
  const RunResult r = RunSteps(std::string(kAdd) + c.steps + Type(103, "PART_NO", "A-2") + kUpdate + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), std::vector<std::string>{RefusedBox(c.refused)});
  EXPECT_EQ(Read("model.prt"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Host, RefusedWriteTest,
    ::testing::Values(
        // Two rows of one name: the first creates the parameter, the
        // second's create is refused and not turned into a set.
        RefusedCase{"ADuplicateParTableRow", "PART_NO 20 Y\nDESIGNER 20 N\nFINISH 10 N\nDESIGNER 20 N\n", kModel,
                    "type 103/1101 Ann\ntype 103/1102 Bob\n",
                    "kind part\nmaterial STEEL\nstring PART_NO A-2\nstring FINISH MATTE\nstring NOTE old\n"
                    "string DESIGNER Ann\n",
                    {"DESIGNER"}},
        // Listed as missing since only string parameters are read; the
        // model's number stays.
        RefusedCase{"ANameTheModelHoldsAsANumber", "PART_NO 20 Y\nWEIGHT 10 N\nDESIGNER 20 N\n",
                    "kind part\nstring PART_NO A-100\ndouble WEIGHT 2.5\n",
                    Type(103, "WEIGHT", "heavy") + Type(103, "DESIGNER", "Ann"),
                    "kind part\nstring PART_NO A-2\ndouble WEIGHT 2.5\nstring DESIGNER Ann\n", {"WEIGHT"}}),
    [](const auto& test) { return std::string(test.param.name); });

// While a message of the update is open the dialog stays usable: what is
// typed then is not what was checked, so it is left to the next update.
TEST_F(UpdateParametersTest, TheTextsCheckedAreTheTextsWritten) {
  Write("part_par_table", "SYS_VER 20 N\nPART_NO 20 Y\n");
  Write("model.prt", "kind part\nstring SYS_VER PRO/E 2001\nstring PART_NO old\n");
  const RunResult r = RunSteps(Type(103, "SYS_VER", "old") + Type(103, "PART_NO", "new") + kUpdate +
                               Type(103, "PART_NO", "") + kOk + kOk + kUpdate + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), (std::vector<std::string>{
                          Box("error", kNotice), Box("information", kWritten),
                          Box("error", "ERROR:- Parameter: PART_NO, is a mandatory parameter. Please enter a value "
                                       "which is neither a NULL value nor a \"-??\?-\" string")}));
  EXPECT_EQ(Read("model.prt"), "kind part\nstring SYS_VER PRO/E 2001\nstring PART_NO new\n");
}

struct CheckCase {
  const char* name;
  std::string parTable;
  std::string model;
  std::string steps;
  std::vector<std::string> boxes;  // all answered OK
  std::string shownText;           // in the first row afterwards, when it matters
};

class CheckTest : public UpdateParametersTest, public ::testing::WithParamInterface<CheckCase> {};

// A failed check writes nothing and shows its own message only; "&Close"
// then asks nothing.
TEST_P(CheckTest, TheFirstFailureEndsTheCheckAndNothingIsWritten) {
  const CheckCase& c = GetParam();
  Write("part_par_table", c.parTable);
  Write("model.prt", c.model);
  std::string steps = c.steps + kUpdate;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) steps += kOk;
  const RunResult r = RunSteps(steps + "dump 103\n" + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), c.boxes);
  EXPECT_EQ(Read("model.prt"), c.model);
  if (!c.shownText.empty()) {
    EXPECT_NE(LineWith(DumpBlock(r.out), "edit 1100 " + Quoted(c.shownText)), "");
  }
}

const char kDate[] = "CREATION_DATE parameter value format is incorrect. The format should be YY-MM-DD.";
const std::string kVersionModel =
    "kind part\nstring SYS_VER PRO/E 2001\nstring CREATION_DATE 04-04-27\nstring DESIGNER Ann\nstring PART_NO P\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckTest,
    ::testing::Values(
        CheckCase{"VersionCorrectedThenDateFails",
                  "SYS_VER 20 N\nCREATION_DATE 8 N\nDESIGNER 10 Y\nPART_NO 3 N\n", kVersionModel,
                  Type(103, "SYS_VER", "PRO/E 2000") + Type(103, "CREATION_DATE", "04-13-01") +
                      Type(103, "DESIGNER", ""),
                  {Box("error", kNotice), Box("error", kDate)},
                  "PRO/E 2001"},
        CheckCase{"MandatoryFailsAndLaterRowsShowNothing",
                  "DESIGNER 10 Y\nPART_NO 3 N\nSYS_VER 20 N\n",
                  "kind part\nstring DESIGNER Ann\nstring PART_NO P\nstring SYS_VER PRO/E 2001\n",
                  Type(103, "DESIGNER", " -??\?- ") + Type(103, "PART_NO", "toolong") + Type(103, "SYS_VER", "x"),
                  {Box("error", "ERROR:- Parameter: DESIGNER, is a mandatory parameter. Please enter a value which "
                                "is neither a NULL value nor a \"-??\?-\" string")},
                  ""},
        CheckCase{"LengthOfTheTrimmedText",
                  "PART_NO 5 N\n", "kind part\nstring PART_NO P\n", Type(103, "PART_NO", " abcdef "),
                  {Box("error", "ERROR:- Parameter: PART_NO, value: abcdef(6) - exceeds the character length limit "
                                "(5) ")},
                  ""}),
    [](const auto& test) { return std::string(test.param.name); });

struct LimitCase {
  const char* name;
  std::string parTable;
  std::string paramTable;
  std::string model;
  std::string steps;  // before the update
  std::string message;
};

class HostLimitTest : public UpdateParametersTest, public ::testing::WithParamInterface<LimitCase> {};

// What the host cannot hold whole is never cut: the update stops before
// anything is written, with the host's limit in the message.
TEST_P(HostLimitTest, ATextOrNameTooLongForTheHostWritesNothing) {
  const LimitCase& c = GetParam();
  Write("part_par_table", c.parTable);
  Write("param_table", c.paramTable);
  Write("model.prt", c.model);
  const RunResult r = RunSteps(c.steps + Type(103, "PART_NO", "changed") + kUpdate + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), std::vector<std::string>{Box("error", c.message)});
  EXPECT_EQ(Read("model.prt"), c.model);
}

const std::string k90(90, 'r');
const std::string k32(32, 'N');

INSTANTIATE_TEST_SUITE_P(
    Fields, HostLimitTest,
    ::testing::Values(
        LimitCase{"EditRowAllowedMoreByItsTable", "PART_NO 20 N\nREMARK 100 N\n", kParamTable,
                  "kind part\nstring PART_NO P\nstring REMARK r\n", Type(103, "REMARK", k90),
                  "ERROR:- Parameter: REMARK, value: " + k90 + "(90) - exceeds the character length limit (83) "},
        LimitCase{"ModelOnlyRow", "PART_NO 20 N\n", kParamTable, "kind part\nstring PART_NO P\nstring NOTE n\n",
                  Type(103, "NOTE", " " + k90 + " "),
                  "ERROR:- Parameter: NOTE, value: " + k90 + "(90) - exceeds the character length limit (83) "},
        LimitCase{"ChoiceValue", "PART_NO 20 N\nFINISH 10 N\n", "*param*FINISH\nMATTE\n" + k90 + "\n",
                  "kind part\nstring PART_NO P\nstring FINISH MATTE\n", Select(103, "FINISH", k90),
                  "ERROR:- Parameter: FINISH, value: " + k90 + "(90) - exceeds the character length limit (83) "},
        LimitCase{"AddedName", "PART_NO 20 N\n" + k32 + " 10 N\n", kParamTable, "kind part\nstring PART_NO P\n",
                  std::string(kAdd),
                  "ERROR:- Parameter:" + k32 + "(32) - exceeds the character length limit (31) "}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UpdateParametersTest, AModelThatCannotBeSavedIsReportedAndStaysAsItWas) {
  chmod((dir_ / "model.prt").c_str(), 0444);
  const RunResult r = RunSteps(Type(103, "PART_NO", "A-2") + kUpdate + kOk + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), (std::vector<std::string>{Box("warning", kMissingLeftOut), Box("error", kNotWritten)}));
  EXPECT_EQ(Read("model.prt"), kModel);
}

// The update's messages have no owner: the buttons stay usable while one
// is open. A second press waits for nothing and does nothing; "&Close"
// confirmed meanwhile lets the update finish first.
TEST_F(UpdateParametersTest, PressesWhileItsMessageIsOpenDoNoHarm) {
  Write("part_par_table", "SYS_VER 20 N\nPART_NO 20 N\n");
  Write("model.prt", "kind part\nstring SYS_VER PRO/E 2001\nstring PART_NO old\n");
  const RunResult r = RunSteps(Type(103, "SYS_VER", "old") + Type(103, "PART_NO", "new") + kUpdate + kUpdate + "click \"&Close\"\n" + kOk + kOk +
                               kOk);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r),
            (std::vector<std::string>{
                R"(box "QUORVEL" question okcancel "Do you want to Close this window?" -> ok)",
                Box("error", kNotice), Box("information", kWritten)}));
  EXPECT_EQ(Read("model.prt"), "kind part\nstring SYS_VER PRO/E 2001\nstring PART_NO new\n");
  EXPECT_EQ(LinesStartingWith(r.out, "dialog 102 ended"), std::vector<std::string>{"dialog 102 ended IDOK"});
}

}  // namespace
