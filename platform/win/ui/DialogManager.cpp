// The dialog manager's keyboard, as IsDialogMessage gives it: Tab and
// Shift+Tab move the focus through the tab stops, Enter presses the focused
// push button or the default one, Escape sends IDCANCEL, and a mnemonic
// (the letter after & in a caption) presses its button or focuses the
// control after its label. Each control says through WM_GETDLGCODE which
// keys it keeps for itself.
#include <cctype>
#include <vector>

#include "LayerInternal.h"

namespace winlayer {
namespace {

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSKEYDOWN || message == WM_SYSCHAR;
}

HWND ChildWithId(HWND dialog, int id) {
  Window* w = GetWindow(dialog);
  if (!w) return nullptr;
  for (Window* c : w->children)
    if (c->id == id) return c->handle;
  return nullptr;
}

void SendCommand(HWND dialog, int id, HWND control) {
  ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// The controls of the dialog in creation order; a child dialog with
// DS_CONTROL counts as a part of its parent, so its controls stand in its
// place, while any other child dialog is one control of its own.
void CollectControls(const Window& dialog, std::vector<Window*>& out) {
  for (Window* c : dialog.children) {
    if (c->kind == WindowKind::Dialog && (c->style & DS_CONTROL)) {
      if (c->visible && c->enabled) CollectControls(*c, out);
      continue;
    }
    out.push_back(c);
  }
}

bool IsTabStop(const Window& w) { return w.visible && w.enabled && (w.style & WS_TABSTOP); }

// The position among `controls` of the one that holds `hWnd`; -1 for none.
int PositionOf(const std::vector<Window*>& controls, HWND hWnd) {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (IsSelfOrDescendant(controls[i]->handle, hWnd)) return static_cast<int>(i);
  return -1;
}

// The next tab stop after `from` (before it when going back), wrapping.
HWND NextTabStop(HWND dialog, HWND from, bool back) {
  std::vector<Window*> controls;
  CollectControls(*GetWindow(dialog), controls);
  const int n = static_cast<int>(controls.size());
  if (n == 0) return nullptr;
  int at = PositionOf(controls, from);
  if (at < 0) at = back ? 0 : n - 1;
  for (int step = 1; step <= n; ++step) {
    Window* c = controls[static_cast<std::size_t>(((at + (back ? -step : step)) % n + n) % n)];
    if (IsTabStop(*c)) return c->handle;
  }
  return nullptr;
}

// Enter presses the push button that has the focus; otherwise the button
// that DM_GETDEFID names, if it is enabled, and nothing if it is not;
// IDOK only when the dialog has no default id at all.
void PressEnter(HWND dialog, HWND focus) {
  Window* f = GetWindow(focus);
  if (f && focus != dialog && IsPushButton(*f)) {
    SendCommand(dialog, f->id, focus);
    return;
  }
  const LRESULT def = ::SendMessage(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(static_cast<DWORD>(def)) == DC_HASDEFID) {
    const HWND button = ChildWithId(dialog, LOWORD(static_cast<DWORD>(def)));
    if (!button || GetWindow(button)->enabled) SendCommand(dialog, LOWORD(static_cast<DWORD>(def)), button);
    return;
  }
  SendCommand(dialog, IDOK, ChildWithId(dialog, IDOK));
}

// The letter after a single & of the text, upper-cased; 0 for none.
char MnemonicOf(const Window& w) {
  if (w.kind == WindowKind::Static && (w.style & SS_NOPREFIX)) return 0;
  const std::string& text = w.text;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    ++i;
  }
  return 0;
}

bool IsLabel(const Window& w) {
  const bool groupBox = w.kind == WindowKind::Button && (w.style & BS_TYPEMASK) == BS_GROUPBOX;
  return groupBox || (w.kind == WindowKind::Static && (w.style & SS_TYPEMASK) <= SS_RIGHT) ||
         (w.kind == WindowKind::Static && (w.style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP);
}

// The search starts after the control that has the focus and wraps, so
// that a letter that two captions share reaches each in turn.
bool PressMnemonic(HWND dialog, HWND focus, char ch) {
  const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (!std::isalnum(static_cast<unsigned char>(key))) return false;
  std::vector<Window*> controls;
  CollectControls(*GetWindow(dialog), controls);
  const int n = static_cast<int>(controls.size());
  const int at = PositionOf(controls, focus);
  for (int step = 1; step <= n; ++step) {
    const int i = ((at + step) % n + n) % n;
    Window* c = controls[static_cast<std::size_t>(i)];
    if (!c->visible || !c->enabled || MnemonicOf(*c) != key) continue;
    if (IsPushButton(*c)) {
      ClickButton(c->handle);
      return true;
    }
    if (!IsLabel(*c)) continue;
    // A label's mnemonic focuses the next control that takes the focus.
    for (int k = i + 1; k < n; ++k) {
      if (IsTabStop(*controls[static_cast<std::size_t>(k)])) {
        SetFocus(controls[static_cast<std::size_t>(k)]->handle);
        return true;
      }
    }
  }
  return false;
}

bool DialogKey(HWND dialog, const MSG& msg, LRESULT code) {
  switch (msg.message) {
    case WM_KEYDOWN:
      if (msg.wParam == VK_TAB && !(code & DLGC_WANTTAB)) {
        if (HWND next = NextTabStop(dialog, msg.hwnd, KeyHeld(kKeyShift))) SetFocus(next);
        return true;
      }
      if (msg.wParam == VK_ESCAPE) {
        SendCommand(dialog, IDCANCEL, ChildWithId(dialog, IDCANCEL));
        return true;
      }
      if (msg.wParam == VK_RETURN) {
        PressEnter(dialog, msg.hwnd);
        return true;
      }
      return false;
    case WM_CHAR:
      if (code & DLGC_WANTCHARS) return false;
      [[fallthrough]];
    case WM_SYSCHAR: return PressMnemonic(dialog, msg.hwnd, static_cast<char>(msg.wParam));
    default: return false;
  }
}

}  // namespace

BOOL DialogMessage(HWND dialog, MSG& msg) {
  if (!IsKeyMessage(msg.message) || !IsSelfOrDescendant(dialog, msg.hwnd)) return FALSE;
  const LRESULT code = ::SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
  if (!(code & DLGC_WANTMESSAGE) && DialogKey(dialog, msg, code)) return TRUE;
  // What the dialog does not take goes to the control as it would without
  // a dialog: translated into its character, then sent.
  if (!IsWindow(msg.hwnd)) return TRUE;
  TranslateKeyMessage(msg);
  ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  return TRUE;
}

LRESULT DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = GetWindow(hWnd);
  switch (message) {
    case DM_GETDEFID: {
      // The id that DM_SETDEFID set, else the dialog's default push button.
      int id = w->defId;
      if (!id) {
        for (Window* c : w->children)
          if (c->kind == WindowKind::Button && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            id = c->id;
            break;
          }
      }
      return id ? MAKELONG(static_cast<WORD>(id), DC_HASDEFID) : 0;
    }
    case DM_SETDEFID: w->defId = static_cast<int>(wParam); return TRUE;
    default: return DefaultWindowProc(hWnd, message, wParam, lParam);
  }
}

HWND FirstTabStop(HWND dialog) { return GetWindow(dialog) ? NextTabStop(dialog, nullptr, false) : nullptr; }

}  // namespace winlayer

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd) return FALSE;
  // MFC's own mend: a multi-line edit box wants every key, Escape too, yet
  // Escape in it still cancels the dialog unless its Cancel button is
  // disabled.
  const winlayer::Window* from = winlayer::GetWindow(msg->hwnd);
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && from && from->kind == winlayer::WindowKind::Edit &&
      (from->style & ES_MULTILINE) && winlayer::IsSelfOrDescendant(m_hWnd, msg->hwnd)) {
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (!cancel || cancel->IsWindowEnabled()) {
      SendMessage(WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    }
  }
  return winlayer::DialogMessage(m_hWnd, *msg);
}
