#pragma once
// The host's answers to the toolkit's requests, against the models in
// session and the menus.
#include <memory>
#include <string>
#include <vector>

#include "HostModel.h"
#include "Menus.h"
#include "Record.h"
#include "wire/Channel.h"

namespace host {

struct HostState {
  explicit HostState(std::string menuFolder) : menus(std::move(menuFolder)) {}
  std::vector<std::unique_ptr<HostModel>> models;  // model number = index + 1
  int current = 0;                                 // 0: no model open
  Menus menus;

  HostModel* Model(int number);
  // The model whose parameters an item owns, or null for an item that owns
  // none.
  HostModel* Owner(const wire::ItemRef& item);
};

class Server {
 public:
  explicit Server(HostState& state) : m_state(state) {}

  wire::MenuRegistered Serve(const wire::MenuFileRegister& r);
  wire::MenuRegistered Serve(const wire::MenuAuxfileRegister& r);
  wire::Status Serve(const wire::MenubuttonActionSet& r);
  wire::ModelReply Serve(const wire::MdlCurrentGet& r);
  wire::TypeReply Serve(const wire::MdlTypeGet& r);
  wire::ItemReply Serve(const wire::MdlToModelitem& r);
  wire::ItemReply Serve(const wire::ModelitemInit& r);
  wire::NamesReply Serve(const wire::PartMaterialsGet& r);
  wire::NamesReply Serve(const wire::ParameterVisit& r);
  wire::ParamReply Serve(const wire::ParameterInit& r);
  wire::ValueReply Serve(const wire::ParameterValueGet& r);
  wire::Status Serve(const wire::ParameterValueSet& r);
  wire::ParamReply Serve(const wire::ParameterCreate& r);
  wire::Status Serve(const wire::MdlSave& r);

  // Answers a request and records it; false for a message that is none.
  bool Answer(const wire::AnyMessage& message, wire::Channel& channel, Record& record);

 private:
  wire::MenuRegistered Register(const std::string& menu, const std::string& file);
  HostParam* Param(const wire::ItemRef& item, const std::wstring& name);
  HostState& m_state;
};

}  // namespace host
