#include "data/ModelData.h"

#include <cwchar>

#include "data/SpecialNames.h"
#include "data/Text.h"
#include "win/CTime.h"

namespace {

// Wide text of a fixed-size toolkit field, read no further than the field
// even when the host left it without a terminator.
std::string NarrowField(const wchar_t* field, std::size_t size) {
  std::string text;
  return ToolkitWideToNarrow(text, std::wstring(field, wcsnlen(field, size)).c_str());
}

int ArrayCount(ProArray array) {
  int count = 0;
  if (!array || ToolkitArraySize(array, &count) != PRO_TK_NO_ERROR) return 0;
  return count;
}

// The text that a collected string parameter is given. A creation date of
// "??-??-??" holds no date yet and takes today's.
std::string CollectedValue(const std::string& name, std::string value) {
  if (EqualsNoCase(name, kCreationDateParamName) && value == kUndatedValue) value = TodayYYMMDD();
  if (EqualsNoCase(name, kSysVerParamName)) value = kSysVerValue;
  return value;
}

}  // namespace

ProMdl GetCurrentModel() {
  ProMdl model = nullptr;
  ProMdlCurrentGet(&model);
  return model;
}

int GetCurrentModelType() {
  int type = 0;
  ProMdlTypeGet(GetCurrentModel(), &type);
  return type;
}

bool IsSupportedModel() {
  const int type = GetCurrentModelType();
  return type == PRO_MDL_ASSEMBLY || type == PRO_MDL_PART || type == PRO_MDL_DRAWING;
}

ProModelitem GetModelItem() {
  const ProMdl model = GetCurrentModel();
  ProModelitem item{};
  switch (GetCurrentModelType()) {
    case PRO_MDL_PART:
      ProMdlToModelitem(model, &item);
      break;
    case PRO_MDL_ASSEMBLY:
      ProModelitemInit(model, 12, PRO_MDL_ASSEMBLY, &item);
      break;
    case PRO_MDL_DRAWING:
      ProModelitemInit(model, 13, PRO_MDL_DRAWING, &item);
      break;
    default:
      break;
  }
  return item;
}

ProError AcceptParameter(ProParameter*, ProAppData) { return PRO_TK_NO_ERROR; }

ProError OnParameterVisited(ProParameter* param, ProError, ProAppData data) {
  return AppendParameter(param, data);
}

ProError AppendParameter(ProParameter* param, ProAppData data) {
  return ToolkitArrayAdd(static_cast<ProArray*>(data), -1, 1, param);
}

ProError CollectParameters(ProModelitem* owner, ProArray* parameters) {
  if (!parameters) return PRO_TK_BAD_INPUTS;
  const ProError status = ToolkitArrayAlloc(0, sizeof(ProParameter), 1, parameters);
  if (status != PRO_TK_NO_ERROR) return status;
  const ProError visit = ProParameterVisit(owner, AcceptParameter, OnParameterVisited, parameters);
  if (visit != PRO_TK_NO_ERROR) {
    ToolkitArrayFree(parameters);
    *parameters = nullptr;
    return visit;
  }
  return PRO_TK_NO_ERROR;
}

void CollectModelParams(ModelParam& first, int& count) {
  count = 0;
  ReleaseRest(first.next);
  RecordAppender<ModelParam> records(first);
  ProModelitem owner = GetModelItem();
  ProArray array = nullptr;
  CollectParameters(&owner, &array);
  const int collected = ArrayCount(array);
  ProParameter* params = static_cast<ProParameter*>(array);
  for (int i = 0; i < collected; ++i) {
    ProParamvalue value{};
    ProParameterValueGet(&params[i], &value);
    if (value.type != PRO_PARAM_STRING) continue;
    ModelParam& param = records.Add();
    param.name = NarrowField(params[i].id, PRO_NAME_SIZE);
    param.value = CollectedValue(param.name, NarrowField(value.value.s_val, PRO_VALUE_SIZE));
    param.modelOnly = true;
    ++count;
  }
  if (array) ToolkitArrayFree(&array);
}

bool ReadPartMaterials(MaterialList& list) {
  list.materialNames.clear();
  list.materialCount = 0;
  if (GetCurrentModelType() != PRO_MDL_PART) return true;
  ProArray array = nullptr;
  if (ToolkitArrayAlloc(0, sizeof(ProName), 1, &array) != PRO_TK_NO_ERROR) return true;
  ProPartMaterialsGet(GetCurrentModel(), &array);
  list.materialCount = ArrayCount(array);
  // The count is kept as the host gives it; names beyond the list's slots
  // are not stored.
  const ProName* names = static_cast<const ProName*>(array);
  for (int i = 0; i < list.materialCount && i < kMaxMaterials; ++i) {
    list.materialNames.push_back(NarrowField(names[i], PRO_NAME_SIZE));
  }
  if (array) ToolkitArrayFree(&array);
  return true;
}

std::string TodayYYMMDD() {
  const CTime now = CTime::GetCurrentTime();
  return (now.Format("%y-") + now.Format("%m-%d")).str();
}
