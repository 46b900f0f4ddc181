// "Add &Parameters" and the updates after it, through the real program and
// host: the rows it moves, the texts it keeps, the parameters created, and
// MATERIAL_NAME_1 by the part's materials.
#include "param_session.h"

namespace {

using namespace paramrun;

constexpr const char* kParTable = "PART_NO 20 Y\nNOTE2 20 N\nDESIGNER 20 N\nCOLOR 10 N\n";
constexpr const char* kParamTable = "*param*COLOR\n RED \nBLUE\n";
constexpr const char* kModel = "kind part\nmaterial STEEL\nstring PART_NO A-100\nstring NOTE2 n\nstring OWNER Bob\n";

class AddParametersTest : public QuorvelSessionTest {
 protected:
  void SetUp() override {
    QuorvelSessionTest::SetUp();
    if (IsSkipped()) return;
    Write("part_par_table", kParTable);
    Write("param_table", kParamTable);
    Write("model.prt", kModel);
  }
};

TEST_F(AddParametersTest, MovesTheMissingRowsWithTheirTextsAndKeepsWhatWasTypedElsewhere) {
  const RunResult r = RunSteps(Type(104, "DESIGNER", "  Ann  ") + Select(104, "COLOR", " RED ") +
                               Type(103, "PART_NO", " typed ") + Type(103, "OWNER", " Eve ") + kAdd + "dump\n" +
                               "click \"&Close\"\nanswer ok\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), std::vector<std::string>{
                          R"(box "QUORVEL" question okcancel "Do you want to Close this window?" -> ok)"});
  const std::string dump = DumpBlock(r.out);
  const auto npos = std::string::npos;
  EXPECT_NE(LineWith(dump, "static 1019").find(" hidden "), npos);
  EXPECT_NE(LineWith(dump, "button 1002").find(" disabled "), npos);
  EXPECT_EQ(LineWith(dump, "combo 1006").find(" disabled "), npos);
  EXPECT_NE(LineWith(dump, "combo 1006").find(R"(items=["--Select--"] sel=0)"), npos);
  // The rebuilt rows, in slot order: the texts typed before the press, an
  // added edit row trimmed, a choice kept as chosen, a model-only row as
  // typed; the missing panel holds nothing.
  std::vector<std::string> rows;
  for (const std::string& line : Lines(dump)) {
    if (line.compare(0, 9, "    edit ") == 0 || line.compare(0, 10, "    combo ") == 0)
      rows.push_back(line.substr(4, line.find(" at ") - 4));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"edit 1100 \"typed\"", "edit 1101 \"n\"", "edit 1102 \"Ann\"",
                                            "combo 2100 \" RED \"", "edit 1103 \" Eve \""}));
  EXPECT_EQ(Read("model.prt"), kModel);
}

TEST_F(AddParametersTest, TheUpdateAfterAddingCreatesTheAddedTrimmedAndASecondOneSetsThem) {
  const RunResult r = RunSteps(Type(104, "DESIGNER", "  Ann  ") + Select(104, "COLOR", " RED ") + kAdd + kUpdate +
                               kOk + Type(103, "DESIGNER", "Bea") + kUpdate + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), (std::vector<std::string>{Box("information", kWritten), Box("information", kWritten)}));
  // Created once, then set: as a parameter the model has, the choice is
  // written as listed the second time.
  EXPECT_EQ(Read("model.prt"), std::string(kModel) + "string DESIGNER Bea\nstring COLOR  RED \n");
}

TEST_F(AddParametersTest, AMandatoryParameterAddedWithItsDefaultFailsTheUpdate) {
  Write("part_par_table", "PART_NO 20 Y\nDESIGNER 20 Y\n");
  const RunResult r = RunSteps(std::string(kAdd) + "dump 103\n" + kUpdate + kOk + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(LineWith(DumpBlock(r.out), "\"-??\?-\""), "");
  EXPECT_EQ(Boxes(r), std::vector<std::string>{Box("error", "ERROR:- Parameter: DESIGNER, is a mandatory "
                                                            "parameter. Please enter a value which is neither a NULL "
                                                            "value nor a \"-??\?-\" string")});
  EXPECT_EQ(Read("model.prt"), kModel);
}

// The update's messages leave the dialog usable; "Add &Parameters" pressed
// while one is open would take away the rows the update still reads, so
// it does nothing.
TEST_F(AddParametersTest, WaitsWhileAnUpdateMessageIsOpen) {
  Write("part_par_table", "SYS_VER 20 N\nDESIGNER 20 N\n");
  Write("model.prt", "kind part\nstring SYS_VER PRO/E 2001\n");
  const RunResult r = RunSteps(Type(103, "SYS_VER", "old") + kUpdate + kAdd + kOk + kOk + kOk + "dump\n" +
                               kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), (std::vector<std::string>{Box("error", kNotice), Box("warning", kMissingLeftOut),
                                                Box("information", kWritten)}));
  const std::string dump = DumpBlock(r.out);
  EXPECT_EQ(LineWith(dump, "button 1002").find(" disabled "), std::string::npos);
  EXPECT_NE(LineWith(dump, "static 3100 \"DESIGNER\""), "");
}

struct MaterialCase {
  const char* name;
  std::string materials;  // model file lines
  bool inModel;           // the model has MATERIAL_NAME_1 already
  std::vector<std::string> boxes;
  std::string written;    // the model file's MATERIAL_NAME_1 line, or empty for none
};

class MaterialName1Test : public AddParametersTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(MaterialName1Test, IsCreatedOnlyForAPartWithOneMaterial) {
  const MaterialCase& c = GetParam();
  Write("part_par_table", "PART_NO 20 Y\nMATERIAL_NAME_1 20 N\n");
  const std::string model = "kind part\n" + c.materials + "string PART_NO A-100\n" +
                            (c.inModel ? "string MATERIAL_NAME_1 old\n" : "");
  Write("model.prt", model);
  const int panel = c.inModel ? 103 : 104;
  std::string steps = Type(panel, "MATERIAL_NAME_1", " Brass ") + (c.inModel ? "" : kAdd) + kUpdate;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) steps += kOk;
  const RunResult r = RunSteps(steps + kCloseUpdated);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Boxes(r), c.boxes);
  std::string expected = "kind part\n" + c.materials + "string PART_NO A-100\n" + c.written;
  EXPECT_EQ(Read("model.prt"), expected);
}

const std::string kNoneAdded =
    "WARNING!: Since there is no material defined inside the Part, it is an invalid part. Please define a material "
    "to this part. The application will ignore MATERIAL_NAME_1 parameter.";
const std::string kTwoAdded =
    "WARNING! : The part cannot have more than one material definitions.Please Correct the part.";
const std::string kMismatch =
    "WARNING!: MATERIAL_NAME_1 parameter doesn\x92t match with the assigned material in the part. The material "
    "name defined for the part will overwrite the entered value.";

INSTANTIATE_TEST_SUITE_P(
    Materials, MaterialName1Test,
    ::testing::Values(
        MaterialCase{"AddedNone", "", false, {Box("warning", kNoneAdded), Box("information", kWritten)}, ""},
        MaterialCase{"AddedTwo",
                     "material STEEL\nmaterial BRASS\n",
                     false,
                     {Box("warning", kTwoAdded), Box("information", kWritten)},
                     ""},
        MaterialCase{"AddedOne",
                     "material STEEL\n",
                     false,
                     {Box("warning", kMismatch), Box("information", kWritten)},
                     "string MATERIAL_NAME_1 STEEL\n"},
        // One the model has is set with the row's text whatever the materials.
        MaterialCase{"InModelNone",
                     "",
                     true,
                     {Box("warning", " Material_Name_1 Parameter is not Defined. Ignoring this Parameter"),
                      Box("information", kWritten)},
                     "string MATERIAL_NAME_1 Brass\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
