// The window classes: what a new window of each kind starts with, the
// default processing of messages (the class procedures of the control
// kinds, DefWindowProc below them), and statics and buttons.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "LayerInternal.h"
#include "win/Controls.h"

namespace winlayer {
namespace {

LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || size == 0) return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT SwapIcon(Window& w, WPARAM which, LPARAM icon) {
  HICON& slot = which == ICON_BIG ? w.bigIcon : w.smallIcon;
  const HICON previous = slot;
  slot = reinterpret_cast<HICON>(icon);
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT ButtonDialogCode(const Window& w) {
  switch (w.style & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  }
}

}  // namespace

LRESULT DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = GetWindow(hWnd);
  if (!w) return 0;
  switch (message) {
    case WM_SETTEXT:
      SetTextAndRepaint(hWnd, lParam ? reinterpret_cast<const char*>(lParam) : "");
      return TRUE;
    case WM_GETTEXT: return CopyText(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      if (lParam) RepaintIfShown(hWnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_SETICON: return SwapIcon(*w, wParam, lParam);
    case WM_SYSCOMMAND:
      // The Close item and the caption's close box ask the window to close.
      if ((wParam & 0xFFF0) == SC_CLOSE) ::SendMessage(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE: DestroyWindowTree(hWnd); return 0;
    case WM_PAINT:
      if (w->kind != WindowKind::Dialog) PaintControl(hWnd);
      return 0;
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND: return 1;
    case WM_CTLCOLOR: {
      const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
      return reinterpret_cast<LRESULT>(StockBrush(request ? request->nCtlType : CTLCOLOR_DLG));
    }
    case WM_QUERYDRAGICON: return reinterpret_cast<LRESULT>(w->bigIcon);
    default: return 0;
  }
}

LRESULT ClassWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = GetWindow(hWnd);
  if (!w) return 0;
  switch (w->kind) {
    case WindowKind::Edit: return EditProc(hWnd, message, wParam, lParam);
    case WindowKind::ComboBox: return ComboBoxProc(hWnd, message, wParam, lParam);
    case WindowKind::Dialog: return DialogProc(hWnd, message, wParam, lParam);
    case WindowKind::Static:
      if (message == WM_GETDLGCODE) return DLGC_STATIC;
      break;
    case WindowKind::Button:
      if (message == WM_GETDLGCODE) return ButtonDialogCode(*w);
      break;
  }
  return DefaultWindowProc(hWnd, message, wParam, lParam);
}

void SetTextAndRepaint(HWND hWnd, std::string text) {
  Window* w = GetWindow(hWnd);
  if (!w) return;
  w->text = std::move(text);
  if (w->kind != WindowKind::Dialog) RepaintIfShown(hWnd);
}

WindowKind KindOfClassName(LPCTSTR className) {
  struct Entry {
    const char* name;
    WindowKind kind;
  };
  static constexpr Entry kClasses[] = {{"STATIC", WindowKind::Static},
                                       {"EDIT", WindowKind::Edit},
                                       {"COMBOBOX", WindowKind::ComboBox},
                                       {"BUTTON", WindowKind::Button}};
  for (const Entry& e : kClasses)
    if (className && strcasecmp(e.name, className) == 0) return e.kind;
  std::fprintf(stderr, "ui: error: the window class \"%s\" is not supported\n", className ? className : "(null)");
  std::abort();
}

void InitWindowState(Window& w) {
  // A window's own scroll bars start with the range 0 to 100, as on Windows.
  const SCROLLINFO fresh{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
  if (w.style & WS_VSCROLL) w.vscroll = fresh;
  if (w.style & WS_HSCROLL) w.hscroll = fresh;
  if (w.kind == WindowKind::Edit) w.limit = 30000;
  if (w.kind == WindowKind::ComboBox) w.text.clear();  // a drop-down list shows its selection
  if (w.style & WS_SYSMENU) w.systemMenu = StandardSystemMenu();
}

bool IsPushButton(const Window& w) {
  if (w.kind != WindowKind::Button) return false;
  const DWORD type = w.style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

void ClickButton(HWND button) {
  Window* w = GetWindow(button);
  if (!w) return;
  // A push button takes the focus when it is pressed with the mouse.
  if (IsPushButton(*w)) SetFocus(button);
  if (IsWindow(button)) NotifyParent(button, BN_CLICKED);
}

}  // namespace winlayer

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("STATIC", text, style, rect, parent, id);
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}
