// The keyboard: the focus, one window at a time, and the keys. Moving the
// focus sends WM_KILLFOCUS to the window that loses it and WM_SETFOCUS to
// the one that gets it; their class procedures tell the parents
// (EN_SETFOCUS, CBN_SETFOCUS, ...). A key goes to the focus window,
// through PreTranslateMessage from there up its parents; the innermost
// dialog around the focus applies the dialog rule for Enter and Escape.
#include "LayerInternal.h"

namespace winlayer {
namespace {

HWND g_focus = nullptr;

HWND CommandSource(CWnd& dialog, int id) {
  CWnd* item = dialog.GetDlgItem(id);
  return item ? item->m_hWnd : nullptr;
}

void SendCommand(CWnd& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(CommandSource(dialog, id)));
}

// Enter presses the push button that has the focus, else the enabled
// default push button, else sends IDOK.
void PressEnter(CDialog& dialog) {
  const HWND focus = GetFocus();
  Window* f = GetWindow(focus);
  if (f && IsPushButton(*f) && f->parent && f->parent->handle == dialog.m_hWnd) {
    NotifyParent(focus, BN_CLICKED);
    return;
  }
  const HWND def = DefaultPushButton(dialog.m_hWnd);
  if (def && GetWindow(def)->enabled) {
    NotifyParent(def, BN_CLICKED);
    return;
  }
  SendCommand(dialog, IDOK);
}

}  // namespace

HWND GetFocus() {
  // A focus window that has been destroyed no longer holds the focus.
  if (g_focus && !IsWindow(g_focus)) g_focus = nullptr;
  return g_focus;
}

void SetFocus(HWND hWnd) {
  if (hWnd && !IsWindow(hWnd)) return;
  const HWND previous = GetFocus();
  if (previous == hWnd) return;
  g_focus = hWnd;
  if (previous) ::SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
  // A handler of the loss may have moved the focus on; that move stands.
  if (hWnd && g_focus == hWnd) ::SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
}

HWND FirstTabStop(HWND dialog) {
  Window* w = GetWindow(dialog);
  if (!w) return nullptr;
  for (Window* c : w->children)
    if (c->visible && c->enabled && (c->style & WS_TABSTOP)) return c->handle;
  return nullptr;
}

HWND DefaultPushButton(HWND dialog) {
  Window* w = GetWindow(dialog);
  if (!w) return nullptr;
  for (Window* c : w->children)
    if (c->kind == WindowKind::Button && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return c->handle;
  return nullptr;
}

void PressKey(UINT vk) {
  // With nothing focused, keys go to the active window.
  const HWND target = GetFocus() ? GetFocus() : ActiveDialog();
  if (!target) return;
  MSG msg{target, WM_KEYDOWN, vk, 0};
  for (Window* w = GetWindow(target); w;) {
    const HWND h = w->handle;
    if (ObjectOf(*w)->PreTranslateMessage(&msg)) return;
    w = GetWindow(h);
    w = w ? w->parent : nullptr;
  }
  ::SendMessage(target, WM_KEYDOWN, vk, 0);
}

void PressKey(UINT vk, UINT /*modifiers*/) { PressKey(vk); }

}  // namespace winlayer

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd || msg->message != WM_KEYDOWN || !winlayer::IsSelfOrDescendant(m_hWnd, msg->hwnd)) return FALSE;
  if (msg->wParam == VK_ESCAPE) {
    winlayer::SendCommand(*this, IDCANCEL);
    return TRUE;
  }
  if (msg->wParam == VK_RETURN) {
    winlayer::PressEnter(*this);
    return TRUE;
  }
  return FALSE;
}
