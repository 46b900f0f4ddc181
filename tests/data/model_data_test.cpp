/*
 * Opens models in a scripted host session and reads their type, string parameters and materials
 * while QUORVEL is being picked. CollectFrom builds the script from pairs of menu and model text
 * and gives back one Collected for each pick, so the assertions work on copies after the session
 * has ended. The clock is fixed because a creation date that is still a placeholder is replaced by
 * the current day. The last two tests need no session and call TodayYYMMDD and CollectParameters
 * directly.
 */
#include "data/ModelData.h"

#include <gtest/gtest.h>

#include "HostSessionSupport.h"

namespace {

using NameValue = std::pair<std::string, std::string>;

// Holds copies, because the parameter list is local to the callback and is gone when it returns.
// The material count starts at -1 so that a real 0 can be told from a count that was never set.
struct Collected {
  int type = 0;
  bool supported = false;
  std::vector<NameValue> params;
  std::vector<bool> modelOnly;
  int materialCount = -1;
  std::vector<std::string> materials;
};

class ModelDataTest : public HostSessionTest {
 protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    winlayer::SetClockForTesting(LocalNoon(2004, 4, 27));
  }
  void TearDown() override {
    // The clock setting is not part of the fixture, so it has to be put back for the tests that
    // follow.
    winlayer::SetClockForTesting(0);
    HostSessionTest::TearDown();
  }

  // Opens each model in turn and picks QUORVEL in its menu, collecting its
  // data inside the pick.
  std::vector<Collected> CollectFrom(const std::vector<std::pair<std::string, std::string>>& models) {
    std::string script;
    for (const auto& [menu, text] : models) {
      // The script's length so far serves as a file number. It grows with each model, so no two
      // models of a call share a file: the first is model0, the next has a larger number.
      script += "open " + Write("model" + std::to_string(script.size()), text) + "\npick " + menu + " QUORVEL\n";
    }
    std::vector<Collected> results;
    RunSession(script + "end\n", [&results] {
      Collected c;
      c.type = GetCurrentModelType();
      c.supported = IsSupportedModel();
      ModelParam first;
      int count = -1;
      CollectModelParams(first, count);
      for (const ModelParam* p : ListRecords(first, count)) {
        c.params.emplace_back(p->name, p->value);
        c.modelOnly.push_back(p->modelOnly);
      }
      MaterialList materials;
      // True is expected for assemblies and drawings too; having no materials is not a failure but
      // a count of 0.
      EXPECT_TRUE(ReadPartMaterials(materials));
      c.materialCount = materials.materialCount;
      c.materials = materials.materialNames;
      results.push_back(c);
    });
    return results;
  }
};

TEST_F(ModelDataTest, PartGivesItsStringParametersAndMaterials) {
  const auto results = CollectFrom({{"part",
                                     "kind part\nmaterial STEEL\nmaterial ALU_6061\n"
                                     "string PART_NO A-100\ndouble WEIGHT 2.5\ninteger COUNT 4\nbool BOUGHT yes\n"
                                     "string DESCRIPTION with  two blanks \nstring creation_date ?\?-?\?-??\n"
                                     "string SYS_VER Wildfire\nstring EMPTY \n"}});
  ASSERT_EQ(results.size(), 1u);
  const Collected& c = results[0];
  EXPECT_EQ(c.type, PRO_MDL_PART);
  EXPECT_TRUE(c.supported);
  // The double, integer and bool parameters are left out and the strings keep the model's order.
  // The date placeholder becomes the fixed day, and SYS_VER is replaced although the model gives
  // it a value. Blanks inside and at the end of DESCRIPTION survive.
  EXPECT_EQ(c.params, (std::vector<NameValue>{{"PART_NO", "A-100"},
                                              {"DESCRIPTION", "with  two blanks "},
                                              {"creation_date", "04-04-27"},
                                              {"SYS_VER", "PRO/E 2001"},
                                              {"EMPTY", ""}}));
  EXPECT_EQ(c.modelOnly, std::vector<bool>(5, true));
  EXPECT_EQ(c.materialCount, 2);
  EXPECT_EQ(c.materials, (std::vector<std::string>{"STEEL", "ALU_6061"}));
  EXPECT_EQ(Requests("PartMaterialsGet").size(), 1u);
  EXPECT_EQ(Requests("MdlToModelitem").size(), 1u);
}

// An assembly's and a drawing's parameters belong to the items (12, 1) and
// (13, 4); neither has materials, and the host is not asked for any.
TEST_F(ModelDataTest, AssemblyAndDrawingHaveParametersButNoMaterials) {
  const auto results = CollectFrom({{"assembly", "kind assembly\nstring ASM_NO X1\ninteger N 3\n"},
                                    {"drawing", "kind drawing\nstring CREATION_DATE 01-02-03\nstring sys_ver\n"}});
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].type, PRO_MDL_ASSEMBLY);
  EXPECT_EQ(results[0].params, (std::vector<NameValue>{{"ASM_NO", "X1"}}));
  EXPECT_EQ(results[0].materialCount, 0);
  EXPECT_EQ(results[1].type, PRO_MDL_DRAWING);
  // A creation date that is already filled in stays as it is, while an empty sys_ver is filled.
  // Both names are recognised in either case.
  EXPECT_EQ(results[1].params, (std::vector<NameValue>{{"CREATION_DATE", "01-02-03"}, {"sys_ver", "PRO/E 2001"}}));
  EXPECT_EQ(results[1].materialCount, 0);
  EXPECT_TRUE(Requests("PartMaterialsGet").empty());
  const auto items = Requests("ModelitemInit");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].find("id=12 type=1"), std::string::npos) << items[0];
  EXPECT_NE(items[1].find("id=13 type=4"), std::string::npos) << items[1];
}

TEST_F(ModelDataTest, ModelsWithoutStringParametersOrMaterials) {
  // The second model does have parameters, but none is a string, so its list is as empty as that
  // of the first.
  const auto results = CollectFrom({{"part", "kind part\n"},
                                    {"part", "kind part\nmaterial ONLY\ndouble D 1.5\ninteger I 2\nbool B no\n"}});
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].params.empty());
  EXPECT_EQ(results[0].materialCount, 0);
  EXPECT_TRUE(results[1].params.empty());
  EXPECT_EQ(results[1].materialCount, 1);
  EXPECT_EQ(results[1].materials, std::vector<std::string>{"ONLY"});
}

// The count stays as the host gives it; names beyond the list's 250 slots
// are not stored.
TEST_F(ModelDataTest, MaterialsBeyondTheListsSlotsAreCountedNotStored) {
  std::string model = "kind part\n";
  // Makes M0 to M251, two more than the list can store, so M249 in slot 250 is the last name kept.
  for (int i = 0; i < 252; ++i) model += "material M" + std::to_string(i) + "\n";
  const auto results = CollectFrom({{"part", model}});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].materialCount, 252);
  // ASSERT, because front and back on an empty vector are undefined.
  ASSERT_EQ(results[0].materials.size(), 250u);
  EXPECT_EQ(results[0].materials.front(), "M0");
  EXPECT_EQ(results[0].materials.back(), "M249");
}

// The first date needs a leading zero in every part, and 1999 and 2005 show that only the last two
// digits of the year are used on either side of the century.
TEST(TodayTest, GivesTwoDigitsEach) {
  for (const auto& [date, text] : {std::pair{LocalNoon(2005, 1, 1), "05-01-01"},
                                   std::pair{LocalNoon(2004, 4, 27), "04-04-27"},
                                   std::pair{LocalNoon(1999, 12, 31), "99-12-31"}}) {
    winlayer::SetClockForTesting(date);
    EXPECT_EQ(TodayYYMMDD(), text);
  }
  // There is no fixture here to put the clock back.
  winlayer::SetClockForTesting(0);
}

TEST(CollectParametersTest, NeedsAnArrayHandle) {
  // The owner pointer is valid, so the null array handle is the only null argument in the call.
  ProModelitem owner{};
  EXPECT_EQ(CollectParameters(&owner, nullptr), PRO_TK_BAD_INPUTS);
}

}  // namespace
