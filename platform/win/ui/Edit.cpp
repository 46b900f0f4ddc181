// Edit boxes. The limit (EM_LIMITTEXT) holds for what the user types; text
// set from code (WM_SETTEXT) is taken whole, as on Windows.
#include <algorithm>

#include "LayerInternal.h"
#include "win/Controls.h"

namespace winlayer {
namespace {

// EM_LIMITTEXT 0 lifts the limit to the largest that Windows allows.
constexpr int kNoLimit = 0x7FFFFFFE;

void NotifyChange(HWND hWnd) {
  NotifyParent(hWnd, EN_UPDATE);
  NotifyParent(hWnd, EN_CHANGE);
}

void TypeChar(HWND hWnd, char ch) {
  Window* w = GetWindow(hWnd);
  if (!w || (w->style & ES_READONLY)) return;
  std::string text = w->text;
  if (ch == '\b') {
    if (text.empty()) return;
    text.pop_back();
  } else if (static_cast<unsigned char>(ch) < 0x20 || static_cast<int>(text.size()) >= w->limit) {
    return;  // the control refuses the key
  } else {
    text += ch;
  }
  SetTextAndRepaint(hWnd, std::move(text));
  NotifyChange(hWnd);
}

}  // namespace

LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = GetWindow(hWnd);
  switch (message) {
    case EM_LIMITTEXT:
      w->limit = wParam == 0 ? kNoLimit : static_cast<int>(std::min<WPARAM>(wParam, kNoLimit));
      return 0;
    case EM_GETLIMITTEXT: return w->limit;
    case WM_CHAR: TypeChar(hWnd, static_cast<char>(wParam)); return 0;
    case WM_SETTEXT: {
      const LRESULT result = DefaultWindowProc(hWnd, message, wParam, lParam);
      // A multi-line edit box does not report text set from code.
      if (IsWindow(hWnd) && !(GetWindow(hWnd)->style & ES_MULTILINE)) NotifyChange(hWnd);
      return result;
    }
    case WM_SETFOCUS: NotifyParent(hWnd, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(hWnd, EN_KILLFOCUS); return 0;
    default: return DefaultWindowProc(hWnd, message, wParam, lParam);
  }
}

void TypeText(HWND edit, std::string_view text) {
  SetFocus(edit);
  Window* w = GetWindow(edit);
  if (!w || w->kind != WindowKind::Edit || (w->style & ES_READONLY)) return;
  // Typing over the selected text: what passes the limit is refused.
  const std::size_t room = static_cast<std::size_t>(w->limit);
  SetTextAndRepaint(edit, std::string(text.substr(0, std::min(room, text.size()))));
  NotifyChange(edit);
}

}  // namespace winlayer

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("EDIT", "", style, rect, parent, id);
}

void CEdit::LimitText(int maxChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars < 0 ? 0 : maxChars), 0); }

UINT CEdit::GetLimitText() const {
  return m_hWnd ? static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)) : 0;
}
