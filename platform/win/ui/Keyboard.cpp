// The keyboard: the focus, one window at a time, and the keys. Moving the
// focus sends WM_KILLFOCUS to the window that loses it and WM_SETFOCUS to
// the one that gets it; their class procedures tell the parents
// (EN_SETFOCUS, CBN_SETFOCUS, ...). A key is a message in the queue, taken
// as MFC's message loop takes it: offered to PreTranslateMessage from the
// window up its parents, else translated into its character and sent.
#include <deque>

#include "LayerInternal.h"

namespace winlayer {
namespace {

HWND g_focus = nullptr;
UINT g_modifiers = 0;  // the modifier keys held while a key is pressed

std::deque<MSG>& PostedKeys() {
  static std::deque<MSG> queue;
  return queue;
}

// The character a key makes on a US keyboard, as TranslateMessage gives
// it; 0 for a key that makes none.
char CharOfKey(WPARAM vk, UINT modifiers) {
  if (vk >= 'A' && vk <= 'Z') {
    if (modifiers & kKeyCtrl) return static_cast<char>(vk - 'A' + 1);
    return static_cast<char>(modifiers & kKeyShift ? vk : vk - 'A' + 'a');
  }
  if (vk >= '0' && vk <= '9') return modifiers & (kKeyShift | kKeyCtrl) ? 0 : static_cast<char>(vk);
  switch (vk) {
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

// MFC's walk: the window's object and then its parents' objects, the
// innermost first; the first that takes the message ends the walk.
bool WalkPreTranslateTree(MSG& msg) {
  for (Window* w = GetWindow(msg.hwnd); w;) {
    const HWND h = w->handle;
    if (ObjectOf(*w)->PreTranslateMessage(&msg)) return true;
    w = GetWindow(h);
    w = w ? w->parent : nullptr;
  }
  return false;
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

HWND TakeFocusForMessageBox() {
  const HWND had = GetFocus();
  SetFocus(nullptr);
  return had;
}

void GiveFocusBackAfterMessageBox(HWND hadFocus) {
  if (GetFocus()) return;
  const Window* w = GetWindow(hadFocus);
  const HWND active = ActiveDialog();
  if (!w || !active || !IsSelfOrDescendant(active, hadFocus) || !IsShown(*w) || !w->enabled) return;
  SetFocus(hadFocus);
}

bool KeyHeld(UINT modifier) { return (g_modifiers & modifier) != 0; }

void TranslateKeyMessage(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
  const char ch = CharOfKey(msg.wParam, g_modifiers);
  if (!ch) return;
  PostedKeys().push_back(
      MSG{msg.hwnd, static_cast<UINT>(msg.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR), static_cast<unsigned char>(ch), 0});
}

void PressKey(UINT vk) { PressKey(vk, 0); }

void PressKey(UINT vk, UINT modifiers) {
  const HWND focus = GetFocus();
  // With nothing focused, keys go to the active window as system keys.
  const HWND target = focus ? focus : ActiveDialog();
  if (!target) return;
  const bool system = (modifiers & kKeyAlt) || !focus;
  const UINT heldBefore = g_modifiers;
  g_modifiers = modifiers;
  PostedKeys().push_back(MSG{target, static_cast<UINT>(system ? WM_SYSKEYDOWN : WM_KEYDOWN), vk, 0});
  while (!PostedKeys().empty()) {
    MSG msg = PostedKeys().front();
    PostedKeys().pop_front();
    if (!IsWindow(msg.hwnd) || WalkPreTranslateTree(msg) || !IsWindow(msg.hwnd)) continue;
    TranslateKeyMessage(msg);
    ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  }
  g_modifiers = heldBefore;
}

}  // namespace winlayer
