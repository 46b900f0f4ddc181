// Parameters of a model item. Every wide text the caller hands in is read
// only up to its buffer's size, and every one handed out is checked to fit.
#include "Session.h"
#include "WideText.h"

namespace {

toolkit::Session& Host() { return toolkit::Session::Current(); }

bool ItemOf(const ProModelitem* item, wire::ItemRef& ref) {
  if (!item) return false;
  ref.model = toolkit::ModelNumber(item->owner);
  ref.type = item->type;
  ref.id = item->id;
  return ref.model >= 0;
}

bool ToWire(const ProParamvalue* value, wire::Value& out) {
  if (!value) return false;
  out.type = value->type;
  switch (value->type) {
    case PRO_PARAM_DOUBLE:
      out.d = value->value.d_val;
      return true;
    case PRO_PARAM_STRING:
      return toolkit::ReadBounded(value->value.s_val, PRO_VALUE_SIZE, out.s);
    case PRO_PARAM_INTEGER:
      out.i = value->value.i_val;
      return true;
    case PRO_PARAM_BOOLEAN:
      out.i = value->value.l_val != 0;
      return true;
    default:
      return false;
  }
}

bool FromWire(const wire::Value& in, ProParamvalue* value) {
  ProParamvalue result{};
  result.type = in.type;
  switch (in.type) {
    case PRO_PARAM_DOUBLE:
      result.value.d_val = in.d;
      break;
    case PRO_PARAM_STRING:
      if (!toolkit::WriteBounded(in.s, result.value.s_val)) return false;
      break;
    case PRO_PARAM_INTEGER:
      result.value.i_val = in.i;
      break;
    case PRO_PARAM_BOOLEAN:
      result.value.l_val = static_cast<short>(in.i != 0);
      break;
    default:
      return false;
  }
  *value = result;
  return true;
}

// Fills a parameter record with the name that the host knows it by.
ProError FillParameter(const ProModelitem& owner, const std::wstring& name, ProParameter* param) {
  ProParameter result{};
  result.type = owner.type;
  result.owner = owner;
  if (!toolkit::WriteBounded(name, result.id)) return PRO_TK_GENERAL_ERROR;
  *param = result;
  return PRO_TK_NO_ERROR;
}

// The owner and name of a parameter record, as the requests carry them.
bool Named(const ProParameter* param, wire::ItemRef& item, std::wstring& name) {
  return param && ItemOf(&param->owner, item) && toolkit::ReadBounded(param->id, PRO_NAME_SIZE, name);
}

}  // namespace

ProError ProParameterVisit(ProModelitem* owner, ProParameterFilter filter, ProParameterAction action,
                           ProAppData data) {
  wire::ItemRef item;
  if (!ItemOf(owner, item) || !action) return PRO_TK_BAD_INPUTS;
  const ProModelitem ownerCopy = *owner;
  auto reply = Host().Call(wire::ParameterVisit{item});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status != PRO_TK_NO_ERROR) return reply->status;
  for (const auto& name : reply->names) {
    ProParameter param;
    if (FillParameter(ownerCopy, name, &param) != PRO_TK_NO_ERROR) return PRO_TK_GENERAL_ERROR;
    if (filter && filter(&param, data) != PRO_TK_NO_ERROR) continue;
    ProError status = action(&param, PRO_TK_NO_ERROR, data);
    if (status != PRO_TK_NO_ERROR) return status;
  }
  return PRO_TK_NO_ERROR;
}

ProError ProParameterInit(ProModelitem* owner, const wchar_t* name, ProParameter* param) {
  wire::ItemRef item;
  std::wstring text;
  if (!ItemOf(owner, item) || !toolkit::ReadBounded(name, PRO_NAME_SIZE, text) || !param) return PRO_TK_BAD_INPUTS;
  auto reply = Host().Call(wire::ParameterInit{item, text});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status != PRO_TK_NO_ERROR) return reply->status;
  return FillParameter(*owner, reply->name, param);
}

ProError ProParameterValueGet(ProParameter* param, ProParamvalue* value) {
  wire::ItemRef item;
  std::wstring name;
  if (!Named(param, item, name) || !value) return PRO_TK_BAD_INPUTS;
  auto reply = Host().Call(wire::ParameterValueGet{item, name});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status != PRO_TK_NO_ERROR) return reply->status;
  return FromWire(reply->value, value) ? PRO_TK_NO_ERROR : PRO_TK_GENERAL_ERROR;
}

ProError ProParameterValueSet(ProParameter* param, ProParamvalue* value) {
  wire::ItemRef item;
  std::wstring name;
  wire::Value wireValue;
  if (!Named(param, item, name) || !ToWire(value, wireValue)) return PRO_TK_BAD_INPUTS;
  auto reply = Host().Call(wire::ParameterValueSet{item, name, wireValue});
  return reply ? reply->status : PRO_TK_COMM_ERROR;
}

ProError ProParameterCreate(ProModelitem* owner, const wchar_t* name, ProParamvalue* value,
                            ProParameter* param) {
  wire::ItemRef item;
  std::wstring text;
  wire::Value wireValue;
  if (!ItemOf(owner, item) || !toolkit::ReadBounded(name, PRO_NAME_SIZE, text) || !ToWire(value, wireValue)) {
    return PRO_TK_BAD_INPUTS;
  }
  auto reply = Host().Call(wire::ParameterCreate{item, text, wireValue});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status != PRO_TK_NO_ERROR || !param) return reply->status;
  return FillParameter(*owner, reply->name, param);
}

// The data is read as the union member of the type: a double, an int, a
// short for yes/no, or a terminated wide string of at most 83 characters.
// A string that does not fit leaves a value of no type, which every call
// refuses, rather than a cut one.
ProError ToolkitMakeParamvalue(ProParamvalue* value, const void* data, int type) {
  if (!value || !data) return PRO_TK_BAD_INPUTS;
  ProParamvalue result{};
  result.type = type;
  switch (type) {
    case PRO_PARAM_DOUBLE:
      result.value.d_val = *static_cast<const double*>(data);
      break;
    case PRO_PARAM_STRING: {
      const auto* text = static_cast<const wchar_t*>(data);
      const std::size_t n = wcsnlen(text, PRO_VALUE_SIZE);
      if (n == PRO_VALUE_SIZE) {
        value->type = 0;
        return PRO_TK_BAD_INPUTS;
      }
      std::wmemcpy(result.value.s_val, text, n);
      break;
    }
    case PRO_PARAM_INTEGER:
      result.value.i_val = *static_cast<const int*>(data);
      break;
    case PRO_PARAM_BOOLEAN:
      result.value.l_val = *static_cast<const short*>(data);
      break;
    default:
      return PRO_TK_BAD_INPUTS;
  }
  *value = result;
  return PRO_TK_NO_ERROR;
}
