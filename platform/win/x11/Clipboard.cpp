// Ctrl+C and Ctrl+V through the X clipboard (the CLIPBOARD selection), in
// UTF-8; the edit boxes hold code page 1252.
#include <X11/Xatom.h>

#include "X11Driver.h"
#include "codepage/Cp1252.h"

namespace winlayer::x11 {

// Nothing is sent to the server here but the claim to the selection: the text waits in
// m_state.clipboard until another program asks for it and AnswerSelectionRequest hands it over. An
// empty text leaves the clipboard as it was.
void X11Driver::Copy(const std::string& text) {
  if (text.empty() || m_windows.empty()) return;
  m_state.clipboard = text;
  m_selectionOwner = m_windows.front()->xid;
  XSetSelectionOwner(m_connection->display(), m_connection->clipboard, m_selectionOwner, CurrentTime);
}

std::string X11Driver::Paste(::Window requestor) {
  Display* d = m_connection->display();
  std::string text;
  // When the program owns the selection itself, the text is taken straight from the state: the
  // wait below would block on a reply that only this program could send. XGetSelectionOwner gives
  // None (0) when there is no owner, so the test of m_selectionOwner keeps a window that was never
  // set from matching it.
  if (m_selectionOwner && XGetSelectionOwner(d, m_connection->clipboard) == m_selectionOwner) {
    text = m_state.clipboard;
  } else {
    XConvertSelection(d, m_connection->clipboard, m_connection->utf8String, m_connection->selectionProperty,
                      requestor, CurrentTime);
    // The server answers at once when nobody owns the clipboard.
    XEvent event;
    // XIfEvent blocks until an event matches and leaves the others in the queue for the normal
    // event loop.
    XIfEvent(
        d, &event, [](Display*, XEvent* e, XPointer) { return e->type == SelectionNotify ? True : False; }, nullptr);
    // None means that the conversion was refused, for lack of an owner or of a UTF-8 form.
    if (event.xselection.property == None) return {};
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 65536 * 4 = 262144 bytes are read. True deletes
    // the property once it has been read to its end.
    XGetWindowProperty(d, requestor, m_connection->selectionProperty, 0, 1 << 16, True, AnyPropertyType, &type,
                       &format, &count, &after, &data);
    if (data) {
      const std::string utf8(reinterpret_cast<char*>(data), count);
      XFree(data);
      // Text with a character outside the code page is refused whole.
      long bad = 0;
      if (!cp1252::FromUtf8(utf8, text, bad)) {
        Bell();
        return {};
      }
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
  // Old clients may leave the property None; by convention the target's name then serves as the
  // property.
  reply.property = request.property ? request.property : request.target;
  if (request.target == m_connection->targets) {
    // Xlib takes format 32 data as an array of longs, which is what Atom is.
    Atom offered[] = {m_connection->targets, m_connection->utf8String, XA_STRING};
    XChangeProperty(d, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(offered), 3);
  } else if (request.target == m_connection->utf8String || request.target == XA_STRING) {
    const std::string utf8 = cp1252::ToUtf8(m_state.clipboard);
    XChangeProperty(d, request.requestor, reply.property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
  } else {
    // A refusal is still sent as an event, so that the requestor does not go on waiting.
    reply.property = None;
  }
  XSendEvent(d, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
}

}  // namespace winlayer::x11
