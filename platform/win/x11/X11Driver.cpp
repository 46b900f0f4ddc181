/*
 * Keeps one X window for each shown dialog and open message box of the layer, and turns X events
 * into actions on them. WaitForInput is the cycle: Sync opens, moves and closes windows, RedrawAll
 * paints them, FocusActive sets the focus, and Handle takes events until one of them counts as an
 * action. The order matters, since painting and focus need the windows that Sync makes. The list
 * m_windows owns the windows, and m_state carries the interface state that dialogs are painted
 * with.
 */
#include "X11Driver.h"

#include <X11/Xutil.h>

#include <algorithm>

#include "LayerInternal.h"
#include "MessageBoxes.h"
#include "Painter.h"
#include "codepage/Cp1252.h"
#include "x11/DisplayDriver.h"

namespace winlayer::x11 {
namespace {

// An event type that Handle acts on must be selected here, or the server never sends it. Client
// messages and selection events are the exception: they arrive without a mask.
constexpr long kEvents = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                         StructureNotifyMask | FocusChangeMask;

XftFont* BoxFont(Connection& c) { return c.Font("MS Sans Serif", 8); }

// The client rectangle starts at 0,0, so its right and bottom serve as width and height.
RECT ClientOnScreen(const Window& w) {
  const POINT origin = ClientOrigin(w);
  const RECT client = ClientRect(w);
  return RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
}

// Position is left out on purpose: SyncDialog can move a window in place, but a new size makes it
// open another.
bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

void DrawBox(Canvas& canvas, const TopWindow& top) {
  Connection& c = canvas.connection();
  const BoxLayout& layout = top.layout;
  canvas.Fill(RECT{0, 0, layout.client.cx, layout.client.cy}, kFace);
  if (layout.icon.right > layout.icon.left)
    if (const Image* icon = c.LoadImage("msgbox-" + script::BoxIcon(*top.box) + ".xpm"))
      canvas.DrawImage(*icon, layout.icon.left, layout.icon.top);
  XftFont* font = BoxFont(c);
  int y = layout.text.top;
  for (const std::string& line : layout.lines) {
    canvas.Text(font, layout.text.left, y, line, kText);
    y += layout.lineHeight;
  }
  // The default answer is drawn both as default and as focused, and a held button looks pushed
  // just while the pointer is over it.
  const std::size_t chosen = script::DefaultAnswerIndex(*top.box);
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    ButtonLook look;
    look.isDefault = look.focused = i == chosen;
    look.pushed = top.boxPressed == static_cast<int>(i) && top.boxPressedInside;
    DrawPushButton(canvas, layout.buttons[i].rect, font, script::AnswerCaption(layout.buttons[i].answer), look);
  }
  canvas.ShowAll();
}

}  // namespace

X11Driver::X11Driver(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

// Close takes the window out of the list, which is what ends the loop. It needs the connection,
// which is still open while this body runs.
X11Driver::~X11Driver() {
  while (!m_windows.empty()) Close(*m_windows.back());
}

void X11Driver::WaitForInput() {
  Sync();
  RedrawAll();
  FocusActive();
  // XNextEvent flushes by itself only when no event is queued, so the drawing is sent before older
  // events are worked through.
  XFlush(m_connection->display());
  for (;;) {
    XEvent event;
    XNextEvent(m_connection->display(), &event);
    // An event that was no action goes straight to the next one; this loop syncs and redraws
    // nothing for it.
    if (!Handle(event)) continue;
    // An action was done: the program runs on with what it changed; the
    // next wait shows it.
    DropGone();
    // The program may now compute for a long time without an X call, so the requests that close
    // windows are sent at once.
    XFlush(m_connection->display());
    return;
  }
}

// Windows that are gone are closed first, so the lookups below find none of them. Calling this
// again with nothing changed opens and moves nothing.
void X11Driver::Sync() {
  DropGone();
  for (Window* w : TopLevelWindows())
    if (w->visible && w->kind == WindowKind::Dialog) SyncDialog(*w);
  for (ModalEntry& entry : ModalStack())
    if (entry.box && !entry.box->answered) SyncBox(*entry.box);
}

void X11Driver::SyncDialog(Window& w) {
  const RECT client = ClientOnScreen(w);
  TopWindow* top = FindDialog(w.handle);
  // The canvas and the size hints are fixed when a window opens, so a new size means closing it
  // and opening another, which is then drawn whole.
  if (top && !SameSize(top->placed, client)) {
    Close(*top);
    top = nullptr;
  }
  if (!top) {
    // An owner without an X window of its own gives 0, and Open then sets no transient hint.
    const TopWindow* owner = w.owner ? FindDialog(w.owner->handle) : nullptr;
    top = &Open(client, w.text, owner ? owner->xid : 0);
    top->dialog = w.handle;
  } else if (top->placed.left != client.left || top->placed.top != client.top) {
    XMoveWindow(m_connection->display(), top->xid, client.left, client.top);
    top->placed = client;
  }
  if (top->title != w.text) SetTitle(*top, w.text);
}

// A box is known by the address of its state. Its layout is worked out once, at opening, and kept
// for the later draws.
void X11Driver::SyncBox(MessageBoxState& box) {
  for (auto& top : m_windows)
    if (top->box == &box) return;
  // A canvas of one pixel on the root window serves for measuring text, since the box's own window
  // cannot be made before its size is known.
  Canvas measure(*m_connection, m_connection->root(), 1, 1);
  XftFont* font = BoxFont(*m_connection);
  BoxLayout layout = LayOutMessageBox(
      box, [&](std::string_view line) { return measure.TextWidth(font, line); }, Canvas::LineHeight(font));
  const NonClient nc = NonClientOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
  // The layout places the outer window, while the X window is just the client area, so the origin
  // moves in by the frame and down by the caption as well.
  const int left = layout.window.left + nc.frame, top = layout.window.top + nc.frame + nc.caption;
  TopWindow& opened = Open(RECT{left, top, left + layout.client.cx, top + layout.client.cy}, box.caption, 0);
  opened.box = &box;
  opened.layout = std::move(layout);
}

TopWindow& X11Driver::Open(const RECT& client, const std::string& title, ::Window transientFor) {
  Display* d = m_connection->display();
  // X refuses a window with a width or height of 0.
  const int width = std::max(1, static_cast<int>(client.right - client.left));
  const int height = std::max(1, static_cast<int>(client.bottom - client.top));
  XSetWindowAttributes attributes{};
  attributes.background_pixel = m_connection->Pixel(kFace);
  attributes.event_mask = kEvents;
  auto top = std::make_unique<TopWindow>();
  top->xid = XCreateWindow(d, m_connection->root(), client.left, client.top, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                           CWBackPixel | CWEventMask, &attributes);
  top->placed = client;
  // A dialog frame does not size: the window manager is asked to keep the
  // size and the place that the layer gave.
  XSizeHints* hints = XAllocSizeHints();
  hints->flags = PPosition | USPosition | PMinSize | PMaxSize;
  hints->x = client.left;
  hints->y = client.top;
  hints->min_width = hints->max_width = width;
  hints->min_height = hints->max_height = height;
  XSetWMNormalHints(d, top->xid, hints);
  XFree(hints);
  XClassHint classHint{const_cast<char*>("quorvel"), const_cast<char*>("Quorvel")};
  XSetClassHint(d, top->xid, &classHint);
  // With this protocol set, the window manager's close button sends a client message, which Handle
  // picks up, instead of cutting the connection.
  Atom protocols[] = {m_connection->wmDeleteWindow};
  XSetWMProtocols(d, top->xid, protocols, 1);
  if (transientFor) XSetTransientForHint(d, top->xid, transientFor);
  SetTitle(*top, title);
  top->canvas = std::make_unique<Canvas>(*m_connection, top->xid, width, height);
  // Mapping comes after the hints and the title because a window manager reads them when the
  // window is mapped.
  XMapRaised(d, top->xid);
  m_windows.push_back(std::move(top));
  // The reference survives later growth of the list, which moves the pointers and not the windows.
  // It ends when Close is called on this window.
  return *m_windows.back();
}

// The title is kept in the layer's own encoding, so that SyncDialog can compare it with the
// window's text; the X properties get it as UTF-8.
void X11Driver::SetTitle(TopWindow& top, const std::string& title) {
  top.title = title;
  const std::string utf8 = cp1252::ToUtf8(title);
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  for (Atom property : {m_connection->wmName, m_connection->netWmName})
    XChangeProperty(m_connection->display(), top.xid, property, m_connection->utf8String, 8, PropModeReplace, bytes,
                    static_cast<int>(utf8.size()));
}

// Frees the window, so the caller's reference is dead afterwards. Clearing m_focused lets
// FocusActive set the focus again, and the canvas goes before the X window that it draws on.
void X11Driver::Close(TopWindow& top) {
  if (m_focused == top.xid) m_focused = 0;
  top.canvas.reset();
  XDestroyWindow(m_connection->display(), top.xid);
  m_windows.erase(std::find_if(m_windows.begin(), m_windows.end(), [&](auto& t) { return t.get() == &top; }));
}

// Closes the windows of what the layer no longer shows: destroyed or hidden
// windows, answered boxes.
void X11Driver::DropGone() {
  // Going from the back keeps the remaining indexes right when Close removes an entry.
  for (std::size_t i = m_windows.size(); i-- > 0;) {
    TopWindow& top = *m_windows[i];
    bool gone = false;
    if (top.box) {
      gone = top.box->answered ||
             std::none_of(ModalStack().begin(), ModalStack().end(), [&](const ModalEntry& e) { return e.box == top.box; });
    } else {
      const Window* w = GetWindow(top.dialog);
      gone = !w || !w->visible;
    }
    if (gone) Close(top);
  }
  if (m_state.dropped && !IsWindow(m_state.dropped)) m_state.dropped = nullptr;
  if (m_state.systemMenu && !IsWindow(m_state.systemMenu)) m_state.systemMenu = nullptr;
}

// The first drawing is whole. Later ones compare with the pieces stored last time: RedrawChanged
// does so for a dialog, and a message box is a single piece, drawn again entirely or not at all.
void X11Driver::Redraw(TopWindow& top) {
  const bool whole = !top.drawn;
  top.drawn = true;
  if (!top.box) {
    RedrawChanged(*top.canvas, top.dialog, m_state, top.pieces, whole);
    return;
  }
  // Packs the held button and whether the pointer is on it into one number: no button gives 0,
  // button 0 held gives 3 inside and 2 outside.
  const std::size_t look = static_cast<std::size_t>(top.boxPressed + 1) * 2 + (top.boxPressedInside ? 1 : 0);
  DrawnPieces now{DrawnPiece{nullptr, PieceKind::MessageBox, top.canvas->bounds(), look}};
  const bool changed = whole || ChangedRegion(top.pieces, now);
  top.pieces = std::move(now);
  if (changed) DrawBox(*top.canvas, top);
}

void X11Driver::RedrawAll() {
  // Painting may run the program's WM_CTLCOLOR handlers; the list is taken
  // first.
  std::vector<TopWindow*> all;
  for (auto& top : m_windows) all.push_back(top.get());
  for (TopWindow* top : all) Redraw(*top);
}

// Without a window manager nobody moves the X focus: it follows the window
// that the layer makes active, the open message box before the dialog.
void X11Driver::FocusActive() {
  TopWindow* target = nullptr;
  if (MessageBoxState* box = script::WaitingBox()) {
    for (auto& top : m_windows)
      if (top->box == box) target = top.get();
  } else {
    target = FindDialog(ActiveDialog());
  }
  // The focus is set when the target changes and not at every wait, which spares a request each
  // time.
  if (!target || target->xid == m_focused) return;
  m_focused = target->xid;
  XSetInputFocus(m_connection->display(), target->xid, RevertToParent, CurrentTime);
}

TopWindow* X11Driver::Find(::Window xid) {
  for (auto& top : m_windows)
    if (top->xid == xid) return top.get();
  return nullptr;
}

TopWindow* X11Driver::FindDialog(HWND dialog) {
  if (!dialog) return nullptr;
  for (auto& top : m_windows)
    if (top->dialog == dialog) return top.get();
  return nullptr;
}

void X11Driver::Bell() { XBell(m_connection->display(), 0); }

// Returns true when the event was an action after which the program must run on; false keeps
// WaitForInput in its loop. Events still queued for a closed window find no top, and the mouse,
// expose and close cases then do nothing. Keys go to Key whichever window got them.
bool X11Driver::Handle(XEvent& event) {
  TopWindow* top = Find(event.xany.window);
  switch (event.type) {
    case Expose:
      // The uncovered part is shown again from the canvas without painting the controls anew.
      if (top) top->canvas->Show(RECT{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                                      event.xexpose.y + event.xexpose.height});
      return false;
    case ButtonPress:
      // The wheel (buttons 4 and 5) does nothing: these windows have no
      // wheel handler.
      return top && event.xbutton.button == Button1 && Press(*top, event.xbutton.x, event.xbutton.y);
    case ButtonRelease:
      return top && event.xbutton.button == Button1 && Release(*top, event.xbutton.x, event.xbutton.y);
    case MotionNotify:
      return top && Motion(*top, event.xmotion.x, event.xmotion.y);
    case KeyPress: return Key(event.xkey);
    case ClientMessage:
      if (top && event.xclient.message_type == m_connection->wmProtocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == m_connection->wmDeleteWindow)
        return CloseBoxWindow(*top);
      return false;
    case SelectionRequest: AnswerSelectionRequest(event.xselectionrequest); return false;
    case SelectionClear:
      m_selectionOwner = 0;
      return false;
    default: return false;
  }
}

}  // namespace winlayer::x11

namespace winlayer::x11 {

std::unique_ptr<UiDriver> OpenDisplayDriver() {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as one that is not set.
  if (!display || !*display) return nullptr;
  auto connection = std::make_unique<Connection>();
  if (!connection->IsOpen()) return nullptr;
  return std::make_unique<X11Driver>(std::move(connection));
}

}  // namespace winlayer::x11
