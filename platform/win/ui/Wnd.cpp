// CWnd: the object side of a window. Every call works on the window record
// through its handle; an object whose window is gone answers as Windows
// answers for an invalid handle (nothing happens, 0 or FALSE).
#include <algorithm>
#include <cstring>

#include "LayerInternal.h"

using winlayer::GetWindow;
using winlayer::Window;

// A wrapper made by ObjectOf has its handle cleared before its record is erased, so deleting the
// wrapper does not come back here to destroy the window a second time.
CWnd::~CWnd() {
  if (m_hWnd && winlayer::IsWindow(m_hWnd)) winlayer::DestroyWindowTree(m_hWnd);
}

// ObjectOf gives the attached object, or a wrapper made on first request. The window's record owns
// that wrapper, so the pointer must not be kept past the window's end.
CWnd* CWnd::FromHandle(HWND hWnd) {
  Window* w = GetWindow(hWnd);
  return w ? winlayer::ObjectOf(*w) : nullptr;
}

CWnd* CWnd::GetFocus() { return FromHandle(winlayer::GetFocus()); }

BOOL CWnd::Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  const winlayer::WindowKind kind = winlayer::KindOfClassName(className);
  Window* parentWindow = parent ? GetWindow(parent->m_hWnd) : nullptr;
  // A control is always a child; Windows refuses one without a parent.
  if (m_hWnd || !parentWindow) return FALSE;
  Window& w = winlayer::NewWindow(kind, parentWindow);
  w.id = static_cast<int>(id);
  w.text = text ? text : "";
  w.rect = rect;
  // WS_CHILD is added whatever the caller passed. The two calls below then set the visible and
  // enabled flags together with their style bits, so the two forms agree from the start.
  w.style = style | WS_CHILD;
  winlayer::SetVisibleFlag(w, (style & WS_VISIBLE) != 0);
  winlayer::SetEnabledFlag(w, (style & WS_DISABLED) == 0);
  winlayer::InitWindowState(w);
  // Attached before WM_CREATE goes out, so that ObjectOf answers with this object during the first
  // messages instead of making a wrapper.
  w.object = this;
  m_hWnd = w.handle;
  const HWND self = m_hWnd;
  ::SendMessage(self, WM_CREATE, 0, 0);
  const RECT client = winlayer::ClientRect(w);
  ::SendMessage(self, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  // Destroying a window clears m_hWnd, so the check needs the copy taken earlier. As handles are
  // not reused, the copy cannot match a newer window.
  return winlayer::IsWindow(self);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd || !winlayer::IsWindow(m_hWnd)) return FALSE;
  winlayer::DestroyWindowTree(m_hWnd);
  return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  Window* w = GetWindow(hWnd);
  // One object holds one window and the reverse. An earlier wrapper does not block the attachment:
  // ObjectOf looks at the attached object first, so GetDlgItem returns this object from now on.
  if (!w || m_hWnd || w->object) return FALSE;
  w->object = this;
  m_hWnd = hWnd;
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND h = m_hWnd;
  // A wrapper carries the handle without being the attached object; detaching it must leave the
  // object that is attached in place.
  if (Window* w = GetWindow(h); w && w->object == this) w->object = nullptr;
  m_hWnd = nullptr;
  return h;
}

CWnd* CWnd::GetDlgItem(int id) const {
  Window* w = GetWindow(m_hWnd);
  if (!w) return nullptr;
  // Direct children only, in creation order, so the first one made wins when ids repeat.
  for (Window* child : w->children)
    if (child->id == id) return winlayer::ObjectOf(*child);
  return nullptr;
}

int CWnd::GetDlgCtrlID() const {
  Window* w = GetWindow(m_hWnd);
  return w ? w->id : 0;
}

CWnd* CWnd::GetParent() const {
  Window* w = GetWindow(m_hWnd);
  if (!w) return nullptr;
  // Windows gives the owner of a top-level window as its parent.
  Window* up = w->parent ? w->parent : w->owner;
  return up ? winlayer::ObjectOf(*up) : nullptr;
}

DWORD CWnd::GetStyle() const {
  Window* w = GetWindow(m_hWnd);
  return w ? w->style : 0;
}

DWORD CWnd::GetExStyle() const {
  Window* w = GetWindow(m_hWnd);
  return w ? w->exStyle : 0;
}

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
  if (!m_hWnd) {
    if (buffer && maxCount > 0) buffer[0] = '\0';
    return 0;
  }
  // A negative count becomes 0 first, since the cast to the unsigned WPARAM would turn -1 into a
  // huge buffer size.
  return static_cast<int>(
      ::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(std::max(maxCount, 0)), reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const {
  // One byte more than the length, for the terminating null: "OK" takes a buffer of 3, and the
  // count of 2 leaves the null out of the CString.
  std::string buffer(static_cast<std::size_t>(GetWindowTextLength()) + 1, '\0');
  const int n = GetWindowText(buffer.data(), static_cast<int>(buffer.size()));
  text = CString(buffer.data(), n);
}

int CWnd::GetWindowTextLength() const {
  return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  Window* w = GetWindow(m_hWnd);
  if (!w) return FALSE;
  // The result is the state before the call: TRUE means the window was disabled. A call that
  // changes nothing returns it too, but sends no WM_ENABLE and paints nothing.
  const BOOL wasDisabled = !w->enabled;
  if (w->enabled == (enable != FALSE)) return wasDisabled;
  winlayer::SetEnabledFlag(*w, enable != FALSE);
  // A window that is disabled loses the keyboard focus, with its children.
  if (!enable && winlayer::GetFocus() && winlayer::IsSelfOrDescendant(m_hWnd, winlayer::GetFocus()))
    winlayer::SetFocus(nullptr);
  SendMessage(WM_ENABLE, enable ? TRUE : FALSE, 0);
  winlayer::RepaintIfShown(m_hWnd);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  Window* w = GetWindow(m_hWnd);
  return w && w->enabled;
}

BOOL CWnd::ShowWindow(int command) {
  Window* w = GetWindow(m_hWnd);
  if (!w) return FALSE;
  const BOOL wasVisible = w->visible;
  // Every command except SW_HIDE just shows the window; none of them minimizes or maximizes it
  // here.
  const bool show = command != SW_HIDE;
  if (w->visible == show) return wasVisible;
  winlayer::SetVisibleFlag(*w, show);
  const HWND self = m_hWnd;
  if (!show && winlayer::GetFocus() && winlayer::IsSelfOrDescendant(self, winlayer::GetFocus())) {
    // Hiding the window that holds the focus hands it to the parent.
    winlayer::SetFocus(w->parent ? w->parent->handle : nullptr);
  }
  SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  // A WM_SHOWWINDOW handler may have destroyed the window or hidden it again, so its record is
  // looked up afresh. Under a hidden parent the flag changes but nothing is painted.
  if (show && winlayer::IsWindow(self)) {
    if (Window* shown = GetWindow(self); shown && winlayer::IsShown(*shown)) winlayer::PaintTree(self);
  }
  return wasVisible;
}

// Takes the parents into account, whereas IsWindowEnabled reads the window's own flag alone.
BOOL CWnd::IsWindowVisible() const {
  Window* w = GetWindow(m_hWnd);
  return w && winlayer::IsShown(*w);
}

BOOL CWnd::IsIconic() const { return (GetStyle() & WS_MINIMIZE) != 0; }

CWnd* CWnd::SetFocus() {
  // Read before the focus moves; null when no window had it.
  CWnd* previous = GetFocus();
  if (m_hWnd) winlayer::SetFocus(m_hWnd);
  return previous;
}

CFont* CWnd::GetFont() const {
  if (!m_hWnd) return nullptr;
  const auto font = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
  return font ? CFont::FromHandle(font) : nullptr;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

void CWnd::Invalidate(BOOL) { winlayer::RepaintIfShown(m_hWnd); }

// Paints the whole tree on each call while the window is shown, whether or not anything was
// invalidated.
void CWnd::UpdateWindow() {
  if (Window* w = GetWindow(m_hWnd); w && winlayer::IsShown(*w)) winlayer::PaintTree(m_hWnd);
}
