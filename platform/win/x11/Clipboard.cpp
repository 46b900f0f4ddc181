// Ctrl+C and Ctrl+V through the X clipboard (the CLIPBOARD selection), in
// UTF-8; the edit boxes hold code page 1252.
#include <X11/Xatom.h>

#include <optional>

#include "X11Driver.h"
#include "codepage/Cp1252.h"

namespace winlayer::x11 {
namespace {

// UTF-8 to code page 1252; nothing when a character has no place there.
std::optional<std::string> FromUtf8(const std::string& utf8) {
  std::string narrow;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    unsigned long code = extra == 0 ? lead : lead & (0x3F >> extra);
    if (i + static_cast<std::size_t>(extra) >= utf8.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    const unsigned char byte = code > 0xFFFF ? '?' : cp1252::FromWide(static_cast<wchar_t>(code));
    if (byte == '?' && code != '?') return std::nullopt;
    narrow += static_cast<char>(byte);
  }
  return narrow;
}

}  // namespace

void X11Driver::Copy(const std::string& text) {
  if (text.empty() || m_windows.empty()) return;
  m_state.clipboard = text;
  m_selectionOwner = m_windows.front()->xid;
  XSetSelectionOwner(m_connection->display(), m_connection->clipboard, m_selectionOwner, CurrentTime);
}

std::string X11Driver::Paste(::Window requestor) {
  Display* d = m_connection->display();
  std::string text;
  if (m_selectionOwner && XGetSelectionOwner(d, m_connection->clipboard) == m_selectionOwner) {
    text = m_state.clipboard;
  } else {
    XConvertSelection(d, m_connection->clipboard, m_connection->utf8String, m_connection->selectionProperty,
                      requestor, CurrentTime);
    // The server answers at once when nobody owns the clipboard.
    XEvent event;
    XIfEvent(
        d, &event, [](Display*, XEvent* e, XPointer) { return e->type == SelectionNotify ? True : False; }, nullptr);
    if (event.xselection.property == None) return {};
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, requestor, m_connection->selectionProperty, 0, 1 << 16, True, AnyPropertyType, &type,
                       &format, &count, &after, &data);
    if (data) {
      const std::string utf8(reinterpret_cast<char*>(data), count);
      XFree(data);
      auto narrow = FromUtf8(utf8);
      if (!narrow) {
        Bell();
        return {};
      }
      text = *narrow;
    }
  }
  // A single-line box takes the text up to its first line break.
  return text.substr(0, text.find_first_of("\r\n"));
}

void X11Driver::AnswerSelectionRequest(const XSelectionRequestEvent& request) {
  Display* d = m_connection->display();
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  reply.property = request.property ? request.property : request.target;
  if (request.target == m_connection->targets) {
    Atom offered[] = {m_connection->targets, m_connection->utf8String, XA_STRING};
    XChangeProperty(d, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(offered), 3);
  } else if (request.target == m_connection->utf8String || request.target == XA_STRING) {
    const std::string utf8 = cp1252::ToUtf8(m_state.clipboard);
    XChangeProperty(d, request.requestor, reply.property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
  } else {
    reply.property = None;
  }
  XSendEvent(d, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
}

}  // namespace winlayer::x11
