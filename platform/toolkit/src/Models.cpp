// Models, their items and materials, and saving. A model handle points at a
// record that holds the host's number of the model; handles live as long as
// the session, so the program may keep them between calls.
#include <map>
#include <memory>

#include "ArrayStore.h"
#include "Session.h"
#include "WideText.h"

namespace {

std::map<int, std::unique_ptr<int>>& Handles() {
  static std::map<int, std::unique_ptr<int>> handles;
  return handles;
}

toolkit::Session& Host() { return toolkit::Session::Current(); }

void FillItem(const wire::ItemRef& ref, ProModelitem* item) {
  item->type = ref.type;
  item->id = ref.id;
  item->owner = toolkit::ModelHandle(ref.model);
}

ProError ItemFrom(const std::optional<wire::ItemReply>& reply, ProModelitem* item) {
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status == PRO_TK_NO_ERROR) FillItem(reply->item, item);
  return reply->status;
}

bool ArrayOfNames(ProArray* names) {
  if (!*names) return ToolkitArrayAlloc(0, sizeof(ProName), 1, names) == PRO_TK_NO_ERROR;
  return toolkit::ArrayElementSize(*names) == static_cast<int>(sizeof(ProName));
}

}  // namespace

namespace toolkit {

int ModelNumber(ProMdl model) {
  for (const auto& [number, handle] : Handles()) {
    if (handle.get() == model) return number;
  }
  return -1;
}

ProMdl ModelHandle(int number) {
  auto& handle = Handles()[number];
  if (!handle) handle = std::make_unique<int>(number);
  return handle.get();
}

void ForgetModels() { Handles().clear(); }

}  // namespace toolkit

ProError ProMdlCurrentGet(ProMdl* model) {
  if (!model) return PRO_TK_BAD_INPUTS;
  *model = nullptr;
  auto reply = Host().Call(wire::MdlCurrentGet{});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status == PRO_TK_NO_ERROR) *model = toolkit::ModelHandle(reply->model);
  return reply->status;
}

ProError ProMdlTypeGet(ProMdl model, int* type) {
  const int number = toolkit::ModelNumber(model);
  if (number < 0 || !type) return PRO_TK_BAD_INPUTS;
  auto reply = Host().Call(wire::MdlTypeGet{number});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status == PRO_TK_NO_ERROR) *type = reply->type;
  return reply->status;
}

ProError ProMdlToModelitem(ProMdl model, ProModelitem* item) {
  const int number = toolkit::ModelNumber(model);
  if (number < 0 || !item) return PRO_TK_BAD_INPUTS;
  return ItemFrom(Host().Call(wire::MdlToModelitem{number}), item);
}

ProError ProModelitemInit(ProMdl model, int id, int type, ProModelitem* item) {
  const int number = toolkit::ModelNumber(model);
  if (number < 0 || !item) return PRO_TK_BAD_INPUTS;
  return ItemFrom(Host().Call(wire::ModelitemInit{number, id, type}), item);
}

ProError ProPartMaterialsGet(ProMdl part, ProArray* names) {
  const int number = toolkit::ModelNumber(part);
  if (number < 0 || !names || !ArrayOfNames(names)) return PRO_TK_BAD_INPUTS;
  auto reply = Host().Call(wire::PartMaterialsGet{number});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status != PRO_TK_NO_ERROR) return reply->status;
  for (const auto& text : reply->names) {
    ProName name;
    if (!toolkit::WriteBounded(text, name)) return PRO_TK_GENERAL_ERROR;
    ProError added = ToolkitArrayAdd(names, -1, 1, name);
    if (added != PRO_TK_NO_ERROR) return added;
  }
  return PRO_TK_NO_ERROR;
}

ProError ProMdlSave(ProMdl model) {
  const int number = toolkit::ModelNumber(model);
  if (number < 0) return PRO_TK_BAD_INPUTS;
  auto reply = Host().Call(wire::MdlSave{number});
  return reply ? reply->status : PRO_TK_COMM_ERROR;
}
