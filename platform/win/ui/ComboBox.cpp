// Drop-down lists (CBS_DROPDOWNLIST): items in the order added unless
// CBS_SORT is set, one selection or none; the window text is the selected
// item.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "LayerInternal.h"
#include "win/Controls.h"

namespace winlayer {
namespace {

bool InRange(const Window& w, WPARAM index) { return index < w.items.size(); }

void Select(HWND hWnd, int index) {
  Window* w = GetWindow(hWnd);
  w->curSel = index;
  SetTextAndRepaint(hWnd, index < 0 ? std::string() : w->items[static_cast<std::size_t>(index)]);
}

LRESULT Insert(HWND hWnd, std::size_t index, const char* text) {
  Window* w = GetWindow(hWnd);
  w->items.insert(w->items.begin() + static_cast<std::ptrdiff_t>(index), text);
  // The selection stays on its item.
  if (w->curSel >= 0 && static_cast<std::size_t>(w->curSel) >= index) ++w->curSel;
  return static_cast<LRESULT>(index);
}

LRESULT AddString(HWND hWnd, const char* text) {
  Window* w = GetWindow(hWnd);
  std::size_t index = w->items.size();
  if (w->style & CBS_SORT) {
    index = 0;
    while (index < w->items.size() && strcasecmp(w->items[index].c_str(), text) <= 0) ++index;
  }
  return Insert(hWnd, index, text);
}

LRESULT DeleteString(HWND hWnd, WPARAM index) {
  Window* w = GetWindow(hWnd);
  if (!InRange(*w, index)) return CB_ERR;
  w->items.erase(w->items.begin() + static_cast<std::ptrdiff_t>(index));
  // Deleting the selected item leaves the list without a selection.
  if (w->curSel == static_cast<int>(index))
    Select(hWnd, -1);
  else if (w->curSel > static_cast<int>(index))
    --w->curSel;
  return static_cast<LRESULT>(GetWindow(hWnd)->items.size());
}

// The first item after `startAfter` (-1: from the top) that matches, going
// round to the top as Windows does.
template <typename Match>
LRESULT Find(const Window& w, WPARAM startAfter, Match match) {
  const std::size_t n = w.items.size();
  const std::size_t first = static_cast<int>(startAfter) < 0 || startAfter >= n ? 0 : startAfter + 1;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (first + k) % n;
    if (match(w.items[i])) return static_cast<LRESULT>(i);
  }
  return CB_ERR;
}

LRESULT FindExact(const Window& w, WPARAM startAfter, const char* text) {
  return Find(w, startAfter, [&](const std::string& item) { return strcasecmp(item.c_str(), text) == 0; });
}

LRESULT FindPrefix(const Window& w, WPARAM startAfter, const char* text) {
  const std::size_t len = std::strlen(text);
  return Find(w, startAfter, [&](const std::string& item) { return strncasecmp(item.c_str(), text, len) == 0; });
}

LRESULT SetCurSel(HWND hWnd, WPARAM index) {
  Window* w = GetWindow(hWnd);
  if (!InRange(*w, index)) {
    Select(hWnd, -1);
    return CB_ERR;
  }
  Select(hWnd, static_cast<int>(index));
  return static_cast<LRESULT>(index);
}

LRESULT GetItemText(const Window& w, WPARAM index, LPARAM buffer) {
  if (!InRange(w, index) || !buffer) return CB_ERR;
  const std::string& item = w.items[index];
  std::memcpy(reinterpret_cast<char*>(buffer), item.c_str(), item.size() + 1);
  return static_cast<LRESULT>(item.size());
}

LRESULT ListMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = GetWindow(hWnd);
  const char* text = reinterpret_cast<const char*>(lParam);
  switch (message) {
    case CB_ADDSTRING: return text ? AddString(hWnd, text) : CB_ERR;
    case CB_INSERTSTRING:
      if (!text) return CB_ERR;
      if (static_cast<int>(wParam) < 0) return Insert(hWnd, w->items.size(), text);
      return wParam <= w->items.size() ? Insert(hWnd, wParam, text) : CB_ERR;
    case CB_DELETESTRING: return DeleteString(hWnd, wParam);
    case CB_RESETCONTENT:
      w->items.clear();
      Select(hWnd, -1);
      return TRUE;
    case CB_GETCOUNT: return static_cast<LRESULT>(w->items.size());
    case CB_GETCURSEL: return w->curSel < 0 ? CB_ERR : w->curSel;
    case CB_SETCURSEL: return SetCurSel(hWnd, wParam);
    case CB_GETLBTEXT: return GetItemText(*w, wParam, lParam);
    case CB_GETLBTEXTLEN: return InRange(*w, wParam) ? static_cast<LRESULT>(w->items[wParam].size()) : CB_ERR;
    case CB_FINDSTRINGEXACT: return text ? FindExact(*w, wParam, text) : CB_ERR;
    case CB_SELECTSTRING: {
      const LRESULT found = text ? FindPrefix(*w, wParam, text) : CB_ERR;
      if (found != CB_ERR) Select(hWnd, static_cast<int>(found));
      return found;
    }
    default: return CB_ERR;
  }
}

}  // namespace

LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_GETCOUNT:
    case CB_GETCURSEL:
    case CB_SETCURSEL:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: return ListMessage(hWnd, message, wParam, lParam);
    case CB_LIMITTEXT: return TRUE;  // a drop-down list has no edit field to limit
    case CB_SHOWDROPDOWN:
      NotifyParent(hWnd, wParam ? CBN_DROPDOWN : CBN_CLOSEUP);
      return TRUE;
    case WM_SETTEXT: {
      // A drop-down list shows only its items: the text selects its item.
      const char* text = reinterpret_cast<const char*>(lParam);
      const LRESULT found = FindExact(*GetWindow(hWnd), static_cast<WPARAM>(-1), text ? text : "");
      if (found == CB_ERR) return CB_ERR;
      Select(hWnd, static_cast<int>(found));
      return TRUE;
    }
    // A drop-down list keeps the arrows and the letters, which pick items.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_SETFOCUS: NotifyParent(hWnd, CBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(hWnd, CBN_KILLFOCUS); return 0;
    default: return DefaultWindowProc(hWnd, message, wParam, lParam);
  }
}

void DropDownCombo(HWND combo) {
  // The click that opens the list gives the combo box the focus first.
  SetFocus(combo);
  if (IsWindow(combo)) NotifyParent(combo, CBN_DROPDOWN);
}

void PickComboItem(HWND combo, int index) {
  Window* w = GetWindow(combo);
  if (!w || w->kind != WindowKind::ComboBox) return;
  // The list reports the choice, closes, then reports the changed selection.
  Select(combo, index >= 0 && static_cast<std::size_t>(index) < w->items.size() ? index : -1);
  NotifyParent(combo, CBN_SELENDOK);
  NotifyParent(combo, CBN_CLOSEUP);
  NotifyParent(combo, CBN_SELCHANGE);
}

}  // namespace winlayer

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("COMBOBOX", "", style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CComboBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index, 0)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT, 0, 0); }

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)) : CB_ERR; }
int CComboBox::GetCurSel() const { return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0)) : CB_ERR; }
int CComboBox::SetCurSel(int select) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(select), 0)); }

int CComboBox::GetLBText(int index, LPTSTR text) const {
  if (!m_hWnd) return CB_ERR;
  return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length == CB_ERR) {
    text.Empty();
    return;
  }
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  GetLBText(index, buffer.data());
  text = CString(buffer.data(), length);
}

int CComboBox::GetLBTextLen(int index) const {
  if (!m_hWnd) return CB_ERR;
  return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
  if (!m_hWnd) return CB_ERR;
  return static_cast<int>(
      ::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
