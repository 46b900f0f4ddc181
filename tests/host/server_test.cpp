// Models and parameters through the toolkit calls, against the real host.
#include <sys/stat.h>

#include <vector>

#include "host_fixture.h"

namespace {

const char kPart[] =
    "kind part\n"
    "material STEEL\n"
    "material BRASS\n"
    "string PART_NO A-100\n"
    "string DESCRIPTION  spaced value \n"
    "string EMPTY \n"
    "double MASS 2.50\n"
    "integer COUNT 4\n"
    "bool RELEASED no\n";

struct Current {
  ProMdl model = nullptr;
  ProModelitem item{};
};

Current GetCurrent() {
  Current c;
  ProMdlCurrentGet(&c.model);
  ProMdlToModelitem(c.model, &c.item);
  return c;
}

ProParamvalue StringValue(const wchar_t* text) {
  ProParamvalue value;
  ToolkitMakeParamvalue(&value, text, PRO_PARAM_STRING);
  return value;
}

class ParamsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Write("part.prt", kPart);
    Write("frame.asm", "kind assembly\nstring ASSY_NO X-1\n");
    Write("frame.drw", "kind drawing\nstring DRAW_NO D-7\n");
  }
  // Runs `body` as the action of one pick in the part menu.
  void InPart(std::function<void()> body) {
    bool ran = false;
    RunSession("open part.prt\npick part QUORVEL\n", [&](const char*) {
      ran = true;
      body();
      return 0;
    });
    EXPECT_TRUE(ran) << Stderr();
  }
};

TEST_F(ParamsTest, NamesCompareWithoutRegardToCase) {
  InPart([] {
    Current c = GetCurrent();
    ProParameter param;
    ASSERT_EQ(ProParameterInit(&c.item, L"part_no", &param), PRO_TK_NO_ERROR);
    EXPECT_EQ(std::wstring(param.id), L"PART_NO");
    EXPECT_EQ(ProParameterInit(&c.item, L"PART_NUMBER", &param), PRO_TK_E_NOT_FOUND);
    ProParamvalue value = StringValue(L"B");
    EXPECT_EQ(ProParameterCreate(&c.item, L"Part_No", &value, &param), PRO_TK_E_FOUND);
  });
}

std::vector<std::wstring> g_visited;
ProError SkipMass(ProParameter* p, ProAppData) { return std::wstring(p->id) == L"MASS" ? PRO_TK_E_NOT_FOUND : 0; }
ProError Collect(ProParameter* p, ProError, ProAppData data) {
  g_visited.push_back(p->id);
  return g_visited.size() == static_cast<std::size_t>(*static_cast<int*>(data)) ? PRO_TK_GENERAL_ERROR : 0;
}

TEST_F(ParamsTest, AVisitGivesTheParametersInTheirOrder) {
  InPart([] {
    Current c = GetCurrent();
    int stopAfter = 0;
    g_visited.clear();
    EXPECT_EQ(ProParameterVisit(&c.item, SkipMass, Collect, &stopAfter), PRO_TK_NO_ERROR);
    EXPECT_EQ(g_visited, (std::vector<std::wstring>{L"PART_NO", L"DESCRIPTION", L"EMPTY", L"COUNT", L"RELEASED"}));
    stopAfter = 2;
    g_visited.clear();
    EXPECT_EQ(ProParameterVisit(&c.item, nullptr, Collect, &stopAfter), PRO_TK_GENERAL_ERROR) << "the action stops it";
    EXPECT_EQ(g_visited.size(), 2u);
  });
}

TEST_F(ParamsTest, ValuesComeWithTheirTypes) {
  InPart([] {
    Current c = GetCurrent();
    auto get = [&](const wchar_t* name) {
      ProParameter param;
      ProParamvalue value{};
      ProParameterInit(&c.item, name, &param);
      EXPECT_EQ(ProParameterValueGet(&param, &value), PRO_TK_NO_ERROR) << name;
      return value;
    };
    ProParamvalue v = get(L"DESCRIPTION");
    EXPECT_EQ(v.type, PRO_PARAM_STRING);
    EXPECT_EQ(std::wstring(v.value.s_val), L" spaced value ");
    EXPECT_EQ(std::wstring(get(L"EMPTY").value.s_val), L"");
    EXPECT_EQ(get(L"MASS").value.d_val, 2.5);
    EXPECT_EQ(get(L"COUNT").value.i_val, 4);
    v = get(L"RELEASED");
    EXPECT_EQ(v.type, PRO_PARAM_BOOLEAN);
    EXPECT_EQ(v.value.l_val, 0);
  });
}

TEST_F(ParamsTest, ValuesAreSetAndCreatedAndSavedInTheModelFileSyntax) {
  InPart([] {
    Current c = GetCurrent();
    ProParameter param;
    ProParameterInit(&c.item, L"part_no", &param);
    ProParamvalue value = StringValue(std::wstring(83, L'Z').c_str());
    EXPECT_EQ(ProParameterValueSet(&param, &value), PRO_TK_NO_ERROR);
    ProParameterInit(&c.item, L"COUNT", &param);
    EXPECT_EQ(ProParameterValueSet(&param, &value), PRO_TK_BAD_INPUTS) << "a parameter keeps its type";
    value = StringValue(L"caf\u00E9");
    ASSERT_EQ(ProParameterCreate(&c.item, L"NOTE", &value, &param), PRO_TK_NO_ERROR);
    EXPECT_EQ(std::wstring(param.id), L"NOTE");
    value = StringValue(L"\u4E2D");
    EXPECT_EQ(ProParameterCreate(&c.item, L"CJK", &value, &param), PRO_TK_BAD_INPUTS) << "not in code page 1252";
    value = StringValue(L"two\nlines");
    EXPECT_EQ(ProParameterCreate(&c.item, L"BROKEN", &value, &param), PRO_TK_BAD_INPUTS);
    value = StringValue(L"x");
    EXPECT_EQ(ProParameterCreate(&c.item, L"WITH BLANK", &value, &param), PRO_TK_BAD_INPUTS);
    EXPECT_EQ(ProMdlSave(c.model), PRO_TK_NO_ERROR);
  });
  EXPECT_EQ(ReadText(Path("part.prt")),
            "kind part\n"
            "material STEEL\n"
            "material BRASS\n"
            "string PART_NO " + std::string(83, 'Z') + "\n"
            "string DESCRIPTION  spaced value \n"
            "string EMPTY \n"
            "double MASS 2.50\n"
            "integer COUNT 4\n"
            "bool RELEASED no\n"
            "string NOTE caf\xE9\n");
}

TEST_F(ParamsTest, AnUnchangedModelSavesByteForByte) {
  InPart([] { EXPECT_EQ(ProMdlSave(GetCurrent().model), PRO_TK_NO_ERROR); });
  EXPECT_EQ(ReadText(Path("part.prt")), kPart);
}

TEST_F(ParamsTest, AReadOnlyModelIsNotSavedAndKeepsItsFile) {
  chmod(Path("part.prt").c_str(), 0444);
  InPart([] {
    Current c = GetCurrent();
    ProParameter param;
    ProParameterInit(&c.item, L"PART_NO", &param);
    ProParamvalue value = StringValue(L"CHANGED");
    ProParameterValueSet(&param, &value);
    EXPECT_NE(ProMdlSave(c.model), PRO_TK_NO_ERROR);
  });
  EXPECT_EQ(ReadText(Path("part.prt")), kPart);
  EXPECT_EQ(Stderr(), "host: cannot save 'part.prt': the file is read-only\n");
}

TEST_F(ParamsTest, EachKindHasTheItemThatOwnsItsParameters) {
  struct Seen {
    int status;
    int type;
    int id;
  };
  std::vector<Seen> seen;
  RunSession("open frame.asm\npick assembly QUORVEL\nopen frame.drw\npick drawing QUORVEL\n", [&](const char* menu) {
    ProMdl model = nullptr;
    ProMdlCurrentGet(&model);
    ProModelitem item{};
    const bool assembly = std::string(menu) == "assembly";
    seen.push_back({ProModelitemInit(model, assembly ? 12 : 13, assembly ? 1 : 4, &item), item.type, item.id});
    ProParameter param;
    EXPECT_EQ(ProParameterInit(&item, assembly ? L"ASSY_NO" : L"DRAW_NO", &param), PRO_TK_NO_ERROR);
    ProModelitem wrong{};
    EXPECT_EQ(ProModelitemInit(model, assembly ? 1 : 4, assembly ? 12 : 13, &wrong), PRO_TK_E_NOT_FOUND);
    ProModelitem viaModel{};
    ProMdlToModelitem(model, &viaModel);
    EXPECT_EQ(viaModel.id, item.id);
    return 0;
  });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].status, PRO_TK_NO_ERROR);
  EXPECT_EQ(seen[0].type, PRO_MDL_ASSEMBLY);
  EXPECT_EQ(seen[0].id, 12);
  EXPECT_EQ(seen[1].status, PRO_TK_NO_ERROR);
  EXPECT_EQ(seen[1].type, PRO_MDL_DRAWING);
  EXPECT_EQ(seen[1].id, 13);
}

TEST_F(ParamsTest, APartGivesItsMaterialsInOrder) {
  InPart([] {
    Current c = GetCurrent();
    ProArray names = nullptr;
    ToolkitArrayAlloc(0, sizeof(ProName), 1, &names);
    ASSERT_EQ(ProPartMaterialsGet(c.model, &names), PRO_TK_NO_ERROR);
    int count = 0;
    ToolkitArraySize(names, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::wstring(static_cast<ProName*>(names)[0]), L"STEEL");
    EXPECT_EQ(std::wstring(static_cast<ProName*>(names)[1]), L"BRASS");
    ToolkitArrayFree(&names);
    ProArray ints = nullptr;
    ToolkitArrayAlloc(0, sizeof(int), 1, &ints);
    EXPECT_EQ(ProPartMaterialsGet(c.model, &ints), PRO_TK_BAD_INPUTS) << "elements too small for names";
    ToolkitArrayFree(&ints);
  });
}

TEST_F(ParamsTest, OnlyAPartHasMaterials) {
  RunSession("open frame.asm\npick assembly QUORVEL\n", [](const char*) {
    ProMdl model = nullptr;
    ProMdlCurrentGet(&model);
    ProArray names = nullptr;
    ToolkitArrayAlloc(0, sizeof(ProName), 1, &names);
    EXPECT_NE(ProPartMaterialsGet(model, &names), PRO_TK_NO_ERROR);
    int count = -1;
    ToolkitArraySize(names, &count);
    EXPECT_EQ(count, 0);
    ToolkitArrayFree(&names);
    return 0;
  });
}

TEST_F(ParamsTest, HandlesThatTheHostNeverGaveAreRefused) {
  InPart([] {
    int local = 0;
    int type = 0;
    EXPECT_EQ(ProMdlTypeGet(&local, &type), PRO_TK_BAD_INPUTS);
    EXPECT_EQ(ProMdlSave(nullptr), PRO_TK_BAD_INPUTS);
    ProModelitem item{PRO_MDL_PART, 11, &local};
    ProParameter param;
    EXPECT_EQ(ProParameterInit(&item, L"PART_NO", &param), PRO_TK_BAD_INPUTS);
    wchar_t unterminated[PRO_NAME_SIZE];
    std::wmemset(unterminated, L'A', PRO_NAME_SIZE);
    Current c = GetCurrent();
    EXPECT_EQ(ProParameterInit(&c.item, unterminated, &param), PRO_TK_BAD_INPUTS);
  });
}

}  // namespace
