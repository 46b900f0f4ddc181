// The missing panel through the real program and host: what its rows show
// (MATERIAL_NAME_1 above all) and how wide its content grows.
#include "QuorvelSession.h"

namespace {

constexpr const char* kClose = "click \"&Close\"\nanswer ok\n";

struct MaterialCase {
  const char* name;
  const char* materials;  // model lines
  const char* shown;      // the text of the missing MATERIAL_NAME_1 row
};

class MissingMaterialTest : public QuorvelSessionTest, public ::testing::WithParamInterface<MaterialCase> {};

// A mandatory row starts as "-???-"; the missing MATERIAL_NAME_1 shows the
// part's material when there is exactly one, and nothing otherwise.
TEST_P(MissingMaterialTest, TheMaterialRowOffersTheOnlyMaterial) {
  Write("part_par_table", "MATERIAL_NAME_1 40 Y\nPART_NO 20 Y\n");
  Write("model.prt", std::string("kind part\n") + GetParam().materials);
  const RunResult r = RunSteps(std::string("dump 104\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(DumpBlock(r.out), std::string(R"(window 104 "" at 518,229 size 358,420 hscroll=0..820 page=356 pos=0
  static 3100 "MATERIAL_NAME_1" at 10,50,130,70 font=Verdana,8
  edit 1100 ")") + GetParam().shown + R"(" at 140,50,740,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256
  static 3101 "PART_NO" at 10,75,130,95 font=Verdana,8
  edit 1101 "-???-" at 140,75,440,95 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256
)");
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingMaterialTest,
                         ::testing::Values(MaterialCase{"NoMaterial", "", ""},
                                           MaterialCase{"OneMaterial", "material STEEL\n", "STEEL"},
                                           MaterialCase{"TwoMaterials", "material STEEL\nmaterial ALU\n", ""}),
                         [](const ::testing::TestParamInfo<MaterialCase>& run) { return std::string(run.param.name); });

// Present, the record's own value shows; with a choice list the row is a
// drop-down list like any other.
TEST_F(QuorvelSessionTest, OnlyTheMissingEditRowOfMaterialName1IsReplaced) {
  Write("part_par_table", "MATERIAL_NAME_1 40 N\nPART_NO 20 Y\n");
  Write("model.prt", "kind part\nmaterial STEEL\nstring MATERIAL_NAME_1 ALU\n");
  Write("param_table", "*param*MATERIAL_NAME_1\nALU\nSTEEL\n");
  const RunResult r = RunSteps(std::string("dump 103/2100\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(r.out, "combo 2100"),
            R"(combo 2100 "ALU" at 150,50,400,170 font=Verdana,8 fg=0xFFFFFF bg=0x000000 items=["ALU","STEEL"] sel=0)");

  Write("model.prt", "kind part\nmaterial STEEL\n");
  const RunResult missing = RunSteps(std::string("dump 104/2100\n") + kClose);
  EXPECT_EQ(missing.exitCode, 0) << missing.err;
  EXPECT_EQ(LineWith(missing.out, "combo 2100"),
            R"(combo 2100 "ALU" at 140,50,390,170 font=Verdana,8 fg=0xFFFFFF bg=0x000000 items=["ALU","STEEL"] sel=0)");
}

// No bound: 15 * 200 + 8 + 100. The edit box follows the maximum length.
TEST_F(QuorvelSessionTest, TheMissingContentWidthHasNoBound) {
  Write("part_par_table", "A 200 N\n");
  const RunResult r = RunSteps(std::string("dump 104\n") + kClose);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(LineWith(r.out, "window 104"),
            "window 104 \"\" at 518,229 size 358,420 hscroll=0..3108 page=356 pos=0");
  EXPECT_EQ(LineWith(r.out, "edit 1100"), R"(  edit 1100 "" at 28,50,3028,70 font=Verdana,8 fg=0xFFFFFF bg=0x000000 limit=256)");
}

}  // namespace
