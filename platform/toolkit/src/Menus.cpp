// Menu files and button actions. The host keeps the menus; the client keeps
// the actions and tells the host only their numbers.
#include <map>

#include "Session.h"

namespace {

struct MenuAction {
  ProMenubuttonAction action;
  ProAppData data;
  int value;
};

std::map<int, MenuAction>& Actions() {
  static std::map<int, MenuAction> actions;
  return actions;
}

template <typename Request>
ProError Register(const char* menu, const char* file, int* id) {
  if (!menu || !file) return PRO_TK_BAD_INPUTS;
  auto reply = toolkit::Session::Current().Call(Request{menu, file});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (id && reply->status == PRO_TK_NO_ERROR) *id = reply->id;
  return reply->status;
}

}  // namespace

namespace toolkit {

int RunMenuAction(int action) {
  auto it = Actions().find(action);
  if (it == Actions().end()) return PRO_TK_E_NOT_FOUND;
  MenuAction a = it->second;  // the action may set another and so move the entry
  return a.action(a.data, a.value);
}

void ForgetMenuActions() { Actions().clear(); }

}  // namespace toolkit

ProError ProMenuFileRegister(const char* menu, const char* file, int* id) {
  return Register<wire::MenuFileRegister>(menu, file, id);
}

ProError ProMenuAuxfileRegister(const char* menu, const char* file, int* id) {
  return Register<wire::MenuAuxfileRegister>(menu, file, id);
}

ProError ProMenubuttonActionSet(const char* menu, const char* button, ProMenubuttonAction action,
                                ProAppData data, int value) {
  if (!menu || !button || !action) return PRO_TK_BAD_INPUTS;
  static int lastAction = 0;
  const int number = ++lastAction;
  auto reply = toolkit::Session::Current().Call(wire::MenubuttonActionSet{menu, button, number});
  if (!reply) return PRO_TK_COMM_ERROR;
  if (reply->status == PRO_TK_NO_ERROR) Actions()[number] = MenuAction{action, data, value};
  return reply->status;
}
