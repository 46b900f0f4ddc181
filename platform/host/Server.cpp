#include "Server.h"

#include <cstdio>

#include "ModelSave.h"
#include "toolkit/ProToolkit.h"

namespace host {

HostModel* HostState::Model(int number) {
  if (number < 1 || static_cast<std::size_t>(number) > models.size()) return nullptr;
  return models[static_cast<std::size_t>(number) - 1].get();
}

HostModel* HostState::Owner(const wire::ItemRef& item) {
  HostModel* model = Model(item.model);
  if (!model || item.type != model->kind || item.id != OwnerItemId(model->kind)) return nullptr;
  return model;
}

bool Server::Answer(const wire::AnyMessage& message, wire::Channel& channel, Record& record) {
  return std::visit(
      [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, wire::NoReply>) {
          return false;
        } else if constexpr (!wire::kIsRequest<M>) {
          return false;
        } else {
          auto reply = Serve(m);
          static_assert(std::is_same_v<decltype(reply), wire::ReplyOf<M>>);
          record.Line(FormatMessage(m) + " -> " + FormatFields(reply));
          channel.Send(reply);
          return true;
        }
      },
      message);
}

wire::MenuRegistered Server::Register(const std::string& menu, const std::string& file) {
  wire::MenuRegistered reply;
  std::string error;
  reply.status = m_state.menus.Register(menu, file, reply.id, error);
  if (reply.status != PRO_TK_NO_ERROR) std::fprintf(stderr, "host: %s\n", error.c_str());
  return reply;
}

wire::MenuRegistered Server::Serve(const wire::MenuFileRegister& r) { return Register(r.menu, r.file); }
wire::MenuRegistered Server::Serve(const wire::MenuAuxfileRegister& r) { return Register(r.menu, r.file); }

wire::Status Server::Serve(const wire::MenubuttonActionSet& r) {
  return {m_state.menus.SetAction(r.menu, r.button, r.action)};
}

wire::ModelReply Server::Serve(const wire::MdlCurrentGet&) {
  if (m_state.current == 0) return {PRO_TK_E_NOT_FOUND, 0};
  return {PRO_TK_NO_ERROR, m_state.current};
}

wire::TypeReply Server::Serve(const wire::MdlTypeGet& r) {
  HostModel* model = m_state.Model(r.model);
  if (!model) return {PRO_TK_BAD_INPUTS, 0};
  return {PRO_TK_NO_ERROR, model->kind};
}

wire::ItemReply Server::Serve(const wire::MdlToModelitem& r) {
  HostModel* model = m_state.Model(r.model);
  if (!model) return {PRO_TK_BAD_INPUTS, {}};
  return {PRO_TK_NO_ERROR, {r.model, model->kind, OwnerItemId(model->kind)}};
}

wire::ItemReply Server::Serve(const wire::ModelitemInit& r) {
  if (!m_state.Model(r.model)) return {PRO_TK_BAD_INPUTS, {}};
  wire::ItemRef item{r.model, r.type, r.id};
  if (!m_state.Owner(item)) return {PRO_TK_E_NOT_FOUND, {}};
  return {PRO_TK_NO_ERROR, item};
}

wire::NamesReply Server::Serve(const wire::PartMaterialsGet& r) {
  HostModel* model = m_state.Model(r.model);
  if (!model || model->kind != PRO_MDL_PART) return {PRO_TK_BAD_INPUTS, {}};
  wire::NamesReply reply;
  for (const auto& m : model->materials) reply.names.push_back(Widen(m));
  return reply;
}

wire::NamesReply Server::Serve(const wire::ParameterVisit& r) {
  HostModel* model = m_state.Owner(r.item);
  if (!model) return {PRO_TK_BAD_INPUTS, {}};
  wire::NamesReply reply;
  for (const auto& p : model->params) reply.names.push_back(Widen(p.name));
  return reply;
}

HostParam* Server::Param(const wire::ItemRef& item, const std::wstring& name) {
  HostModel* model = m_state.Owner(item);
  auto narrow = Narrow(name);
  return model && narrow ? model->Find(*narrow) : nullptr;
}

wire::ParamReply Server::Serve(const wire::ParameterInit& r) {
  if (!m_state.Owner(r.item)) return {PRO_TK_BAD_INPUTS, {}};
  HostParam* param = Param(r.item, r.name);
  if (!param) return {PRO_TK_E_NOT_FOUND, {}};
  return {PRO_TK_NO_ERROR, Widen(param->name)};
}

wire::ValueReply Server::Serve(const wire::ParameterValueGet& r) {
  if (!m_state.Owner(r.item)) return {PRO_TK_BAD_INPUTS, {}};
  HostParam* param = Param(r.item, r.name);
  if (!param) return {PRO_TK_E_NOT_FOUND, {}};
  return {PRO_TK_NO_ERROR, ValueOf(*param)};
}

// A parameter keeps its type, as in the CAD system.
wire::Status Server::Serve(const wire::ParameterValueSet& r) {
  if (!m_state.Owner(r.item)) return {PRO_TK_BAD_INPUTS};
  HostParam* param = Param(r.item, r.name);
  if (!param) return {PRO_TK_E_NOT_FOUND};
  auto text = SpellValue(r.value);
  if (r.value.type != param->type || !text) return {PRO_TK_BAD_INPUTS};
  param->text = *text;
  return {PRO_TK_NO_ERROR};
}

wire::ParamReply Server::Serve(const wire::ParameterCreate& r) {
  HostModel* model = m_state.Owner(r.item);
  auto name = Narrow(r.name);
  if (!model || !name || !IsValidName(*name)) return {PRO_TK_BAD_INPUTS, {}};
  if (model->Find(*name)) return {PRO_TK_E_FOUND, {}};
  auto text = SpellValue(r.value);
  if (!text) return {PRO_TK_BAD_INPUTS, {}};
  model->params.push_back(HostParam{*name, r.value.type, *text});
  return {PRO_TK_NO_ERROR, r.name};
}

wire::Status Server::Serve(const wire::MdlSave& r) {
  HostModel* model = m_state.Model(r.model);
  if (!model) return {PRO_TK_BAD_INPUTS};
  std::string error;
  if (SaveModelFile(*model, error)) return {PRO_TK_NO_ERROR};
  std::fprintf(stderr, "host: %s\n", error.c_str());
  return {PRO_TK_CANT_WRITE};
}

}  // namespace host
