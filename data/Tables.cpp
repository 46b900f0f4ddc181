#include "data/Tables.h"

#include <algorithm>

#include "data/ChoiceTables.h"
#include "data/ModelData.h"
#include "data/NameIndex.h"
#include "data/ParTable.h"
#include "data/Text.h"

namespace {

void AttachList(PredefParam& param, const ChoiceList& list) {
  const int count = std::min({list.valueCount, kMaxAllowedValues, static_cast<int>(list.values.size())});
  param.hasChoices = true;
  param.allowedCount = count;
  param.selectedIndex = 0;
  param.allowedValues.assign(list.values.begin(), list.values.begin() + count);
  if (param.allowedValues.empty()) param.allowedValues.emplace_back();
  for (int i = 0; i < count; ++i) {
    if (EqualsNoCase(param.value, list.values[static_cast<std::size_t>(i)])) param.selectedIndex = i;
  }
}

bool ReadTables(ParamTables& tables) {
  tables.predefParams = std::make_unique<PredefParam>();
  ChooseParTable();
  if (!ReadParTable(*tables.predefParams, tables.predefCount)) return false;
  tables.choiceLists = std::make_unique<ChoiceList>();
  if (!ReadParamTable(*tables.choiceLists, tables.choiceListCount)) return false;
  tables.zelmNames = std::make_unique<ZelmEntry>();
  return ReadZelmTable(*tables.zelmNames, tables.zelmNameCount);
}

}  // namespace

bool LoadTables() {
  g_pTables = std::make_unique<ParamTables>();
  ParamTables& tables = *g_pTables;
  if (!ReadTables(tables)) {
    FreeTables();
    return false;
  }
  g_pMaterials = std::make_unique<MaterialList>();
  if (!ReadPartMaterials(*g_pMaterials)) {
    FreeTables();
    return false;
  }
  tables.modelParams = std::make_unique<ModelParam>();
  CollectModelParams(*tables.modelParams, tables.modelCount);
  MergeModelParams(*tables.modelParams, tables.modelCount, *tables.predefParams, tables.predefCount);
  AttachChoiceLists(*tables.predefParams, tables.predefCount, *tables.choiceLists, tables.choiceListCount);
  return true;
}

void MergeModelParams(ModelParam& models, int modelCount, PredefParam& predefs, int predefCount) {
  const NameIndex<ModelParam> byName(models, modelCount);
  ForEachRecord(&predefs, predefCount, [&](PredefParam& param, int) {
    ModelParam* model = byName.Find(param.name);
    if (!model) return;
    param.notInModel = false;
    param.present = true;
    param.value = model->value;
    model->modelOnly = false;
  });
}

void AttachChoiceLists(PredefParam& predefs, int predefCount, const ChoiceList& lists, int listCount) {
  const NameIndex<const ChoiceList> byName(lists, listCount);
  ForEachRecord(&predefs, predefCount, [&](PredefParam& param, int) {
    if (const ChoiceList* list = byName.Find(param.name)) AttachList(param, *list);
  });
}

void FreeTables() {
  if (g_pTables) {
    ReleaseRest(g_pTables->modelParams);
    ReleaseRest(g_pTables->choiceLists);
    ReleaseRest(g_pTables->predefParams);
    ReleaseRest(g_pTables->zelmNames);
    g_pTables.reset();
  }
  g_pMaterials.reset();
}
