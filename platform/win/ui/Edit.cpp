// Edit boxes. The limit (EM_LIMITTEXT) holds for what the user types; text
// set from code (WM_SETTEXT) is taken whole, as on Windows. A multi-line
// box that does not scroll vertically (no ES_AUTOVSCROLL) refuses what
// would need more lines than its height shows.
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

bool IsMultiLine(const Window& w) { return (w.style & ES_MULTILINE) != 0; }

bool InDialog(const Window& w) { return w.parent && w.parent->kind == WindowKind::Dialog; }

// What a typed character puts into the box; empty when the box refuses it.
// A multi-line box takes a tab, and a line break where it wants Enter or
// stands outside a dialog; a single-line box takes neither.
std::string Insertion(const Window& w, char ch) {
  if (static_cast<unsigned char>(ch) >= 0x20) return std::string(1, ch);
  if (!IsMultiLine(w)) return {};
  if (ch == '\t') return "\t";
  if (ch == '\r' && ((w.style & ES_WANTRETURN) || !InDialog(w))) return "\r\n";
  return {};
}

void TypeChar(HWND hWnd, char ch) {
  Window* w = GetWindow(hWnd);
  if (!w || (w->style & ES_READONLY)) return;
  std::string text = w->text;
  if (ch == '\b') {
    if (text.empty()) return;
    // A line break goes as a whole.
    text.erase(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0 ? text.size() - 2 : text.size() - 1);
  } else {
    const std::string insertion = Insertion(*w, ch);
    if (insertion.empty() || text.size() + insertion.size() > static_cast<std::size_t>(w->limit)) return;
    text += insertion;
    if (!EditTakesLines(hWnd, text)) return;  // the control refuses the key
  }
  SetTextAndRepaint(hWnd, std::move(text));
  NotifyChange(hWnd);
}

LRESULT DialogCode(const Window& w) {
  // A multi-line box keeps every key for itself, Tab, Enter and Escape too.
  return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (IsMultiLine(w) ? DLGC_WANTALLKEYS : 0);
}

// Enter in a multi-line box of a dialog that does not want it presses the
// dialog's default button, when that is enabled.
void KeyDown(const Window& w, WPARAM vk) {
  if (vk != VK_RETURN || !IsMultiLine(w) || (w.style & ES_WANTRETURN) || !InDialog(w)) return;
  const HWND dialog = w.parent->handle;
  const DWORD def = static_cast<DWORD>(::SendMessage(dialog, DM_GETDEFID, 0, 0));
  if (HIWORD(def) != DC_HASDEFID) return;
  CWnd* button = CWnd::FromHandle(dialog)->GetDlgItem(LOWORD(def));
  if (button && button->IsWindowEnabled()) ClickButton(button->m_hWnd);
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
    case WM_KEYDOWN: KeyDown(*w, wParam); return 0;
    case WM_GETDLGCODE: return DialogCode(*w);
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

int EditLineCapacity(HWND edit) {
  const Window* w = GetWindow(edit);
  if (!w || w->kind != WindowKind::Edit) return 0;
  if (!IsMultiLine(*w)) return 1;
  if (w->style & ES_AUTOVSCROLL) return 0;
  const CFont* font = w->font ? CFont::FromHandle(w->font) : nullptr;
  const int lineHeight = font ? DialogBaseUnits(font->GetFaceName().str(), font->GetPointSize()).cy
                              : DialogBaseUnits("", 0).cy;
  // A line shows as soon as the box is not shorter than it; a box too
  // short for one still holds the one line it has.
  return std::max(1, static_cast<int>(ClientRect(*w).bottom) / lineHeight);
}

bool EditTakesLines(HWND edit, std::string_view text) {
  const int capacity = EditLineCapacity(edit);
  if (capacity == 0) return true;
  std::size_t lines = 1;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lines;
  return lines <= static_cast<std::size_t>(capacity);
}

void TypeText(HWND edit, std::string_view text) {
  SetFocus(edit);
  Window* w = GetWindow(edit);
  if (!w || w->kind != WindowKind::Edit || (w->style & ES_READONLY)) return;
  // Typing over the selected text: what passes the limit is refused, and so
  // is the whole insertion when its lines do not fit.
  const std::size_t room = static_cast<std::size_t>(w->limit);
  const std::string_view typed = text.substr(0, std::min(room, text.size()));
  if (!EditTakesLines(edit, typed)) return;
  SetTextAndRepaint(edit, std::string(typed));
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
