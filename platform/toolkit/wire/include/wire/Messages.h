#pragma once
// The messages between the toolkit client (the program) and the host. This
// list is the whole protocol: both sides encode, decode and dispatch from it,
// and the host's record prints the messages from it.
//
// The exchange: the host connects with Hello. Each time the program waits
// for events again (in ToolkitProcessEvents) it sends Ready, and the host
// sends an event only after a Ready: Pick, which the program answers with
// ActionDone once the button's action has returned; End, after which the
// program lets go of the connection; Quit, after which it exits. Requests
// come from the program's toolkit calls at any time and each gets its one
// reply; the host answers them while it waits for Ready or ActionDone.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace wire {

constexpr std::int32_t kProtocolVersion = 1;

// Declares the fields that travel, in their order on the wire; the names
// serve the host's record.
#define WIRE_FIELDS(...)                                  \
  auto Tie() { return std::tie(__VA_ARGS__); }            \
  auto Tie() const { return std::tie(__VA_ARGS__); }      \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__;

// The owner of parameters: a model (by the host's number) and an item of it.
struct ItemRef {
  std::int32_t model = 0;
  std::int32_t type = 0;
  std::int32_t id = 0;
  WIRE_FIELDS(model, type, id)
};

// A parameter value; which field counts follows from the type code.
struct Value {
  std::int32_t type = 0;
  double d = 0;
  std::int32_t i = 0;  // integers, and 0 or 1 for a yes/no value
  std::wstring s;
  WIRE_FIELDS(type, d, i, s)
};

// Host to client.
struct Hello { std::int32_t version = kProtocolVersion; WIRE_FIELDS(version) };
struct Pick { std::string menu; std::string button; std::int32_t action = 0; WIRE_FIELDS(menu, button, action) };
struct End { WIRE_FIELDS() };
struct Quit { WIRE_FIELDS() };

// Client to host: the client waits for events; a pick's action returned.
struct Ready { WIRE_FIELDS() };
struct ActionDone { std::int32_t result = 0; WIRE_FIELDS(result) };

// Requests.
struct MenuFileRegister { std::string menu; std::string file; WIRE_FIELDS(menu, file) };
struct MenuAuxfileRegister { std::string menu; std::string file; WIRE_FIELDS(menu, file) };
struct MenubuttonActionSet { std::string menu; std::string button; std::int32_t action = 0; WIRE_FIELDS(menu, button, action) };
struct MdlCurrentGet { WIRE_FIELDS() };
struct MdlTypeGet { std::int32_t model = 0; WIRE_FIELDS(model) };
struct MdlToModelitem { std::int32_t model = 0; WIRE_FIELDS(model) };
struct ModelitemInit { std::int32_t model = 0; std::int32_t id = 0; std::int32_t type = 0; WIRE_FIELDS(model, id, type) };
struct PartMaterialsGet { std::int32_t model = 0; WIRE_FIELDS(model) };
struct ParameterVisit { ItemRef item; WIRE_FIELDS(item) };
struct ParameterInit { ItemRef item; std::wstring name; WIRE_FIELDS(item, name) };
struct ParameterValueGet { ItemRef item; std::wstring name; WIRE_FIELDS(item, name) };
struct ParameterValueSet { ItemRef item; std::wstring name; Value value; WIRE_FIELDS(item, name, value) };
struct ParameterCreate { ItemRef item; std::wstring name; Value value; WIRE_FIELDS(item, name, value) };
struct MdlSave { std::int32_t model = 0; WIRE_FIELDS(model) };

// Replies.
struct Status { std::int32_t status = 0; WIRE_FIELDS(status) };
struct MenuRegistered { std::int32_t status = 0; std::int32_t id = 0; WIRE_FIELDS(status, id) };
struct ModelReply { std::int32_t status = 0; std::int32_t model = 0; WIRE_FIELDS(status, model) };
struct TypeReply { std::int32_t status = 0; std::int32_t type = 0; WIRE_FIELDS(status, type) };
struct ItemReply { std::int32_t status = 0; ItemRef item; WIRE_FIELDS(status, item) };
struct NamesReply { std::int32_t status = 0; std::vector<std::wstring> names; WIRE_FIELDS(status, names) };
struct ParamReply { std::int32_t status = 0; std::wstring name; WIRE_FIELDS(status, name) };
struct ValueReply { std::int32_t status = 0; Value value; WIRE_FIELDS(status, value) };

// Marks a message that nothing answers.
struct NoReply {};

enum class Direction { kToClient, kToHost };

// Every message: its name, who sends it, and the message that answers it.
#define WIRE_MESSAGES(X)                             \
  X(Hello, kToClient, NoReply)                       \
  X(Pick, kToClient, ActionDone)                     \
  X(End, kToClient, NoReply)                         \
  X(Quit, kToClient, NoReply)                        \
  X(Ready, kToHost, NoReply)                         \
  X(ActionDone, kToHost, NoReply)                    \
  X(MenuFileRegister, kToHost, MenuRegistered)       \
  X(MenuAuxfileRegister, kToHost, MenuRegistered)    \
  X(MenubuttonActionSet, kToHost, Status)            \
  X(MdlCurrentGet, kToHost, ModelReply)              \
  X(MdlTypeGet, kToHost, TypeReply)                  \
  X(MdlToModelitem, kToHost, ItemReply)              \
  X(ModelitemInit, kToHost, ItemReply)               \
  X(PartMaterialsGet, kToHost, NamesReply)           \
  X(ParameterVisit, kToHost, NamesReply)             \
  X(ParameterInit, kToHost, ParamReply)              \
  X(ParameterValueGet, kToHost, ValueReply)          \
  X(ParameterValueSet, kToHost, Status)              \
  X(ParameterCreate, kToHost, ParamReply)            \
  X(MdlSave, kToHost, Status)                        \
  X(Status, kToClient, NoReply)                      \
  X(MenuRegistered, kToClient, NoReply)              \
  X(ModelReply, kToClient, NoReply)                  \
  X(TypeReply, kToClient, NoReply)                   \
  X(ItemReply, kToClient, NoReply)                   \
  X(NamesReply, kToClient, NoReply)                  \
  X(ParamReply, kToClient, NoReply)                  \
  X(ValueReply, kToClient, NoReply)

enum class MessageId : std::uint16_t {
  kNone = 0,
#define WIRE_ENUM(name, dir, reply) name,
  WIRE_MESSAGES(WIRE_ENUM)
#undef WIRE_ENUM
};

template <typename M>
struct MessageTraits;

#define WIRE_TRAITS(msg, dir, reply)                              \
  template <>                                                     \
  struct MessageTraits<msg> {                                     \
    static constexpr MessageId kId = MessageId::msg;              \
    static constexpr Direction kDirection = Direction::dir;       \
    static constexpr std::string_view kName = #msg;               \
    using Reply = reply;                                          \
  };
WIRE_MESSAGES(WIRE_TRAITS)
#undef WIRE_TRAITS

template <typename M>
using ReplyOf = typename MessageTraits<M>::Reply;

// A request is a message to the host that the host answers.
template <typename M>
constexpr bool kIsRequest = MessageTraits<M>::kDirection == Direction::kToHost &&
                            !std::is_same_v<ReplyOf<M>, NoReply>;

std::string_view MessageName(MessageId id);

}  // namespace wire
