// Message dispatch: SendMessage hands a message to the window's object,
// whose WindowProc looks it up in the message-map chain and leaves what no
// entry handles to DefWindowProc, the window class's own behaviour.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "LayerInternal.h"

namespace {

// The messages being dispatched, innermost last, for CWnd::Default.
std::vector<MSG>& MessagesInFlight() {
  // One stack serves every window: a send made inside a handler pushes on top of the outer one, so
  // the last element is the message being handled right now.
  static std::vector<MSG> messages;
  return messages;
}

// WM_COMMAND entries match on notification code and an inclusive id range, other messages on their
// number alone. An entry for ids 100 to 105 with code BN_CLICKED takes MAKEWPARAM(103, BN_CLICKED)
// but not id 106.
bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam) {
  if (entry.nMessage != message) return false;
  if (message != WM_COMMAND) return true;
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // The casts to WORD bring the entry to the 16 bits that wParam carries, so an entry id of -1
  // becomes 65535 and still equals the packed id.
  return static_cast<WORD>(entry.nCode) == code && static_cast<WORD>(entry.nID) <= id &&
         id <= static_cast<WORD>(entry.nLastID);
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The entry with a null pfn ends the table for the loop in DispatchToMap, and the null base
  // below ends the chain.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Walks from the object's own map towards the base maps and stops at the first match, so a derived
// entry hides a base one. TRUE means that a handler ran, even if it returned 0.
BOOL CCmdTarget::DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
      if (!Matches(*entry, message, wParam)) continue;
      const LRESULT r = entry->pfn(this, wParam, lParam);
      if (result) *result = r;
      return TRUE;
    }
  }
  return FALSE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  winlayer::Window* w = winlayer::GetWindow(hWnd);
  if (!w) return 0;
  CWnd* object = winlayer::ObjectOf(*w);
  // The message must be on the stack before WindowProc runs, because a handler may call Default,
  // which reads it from there.
  MessagesInFlight().push_back(MSG{hWnd, message, wParam, lParam});
  const LRESULT result = object->WindowProc(message, wParam, lParam);
  MessagesInFlight().pop_back();
  return result;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // An object without a window takes no messages.
  if (!m_hWnd) return 0;
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The default behaviour runs only when no map entry took the message; a handler that wants it as
  // well calls Default.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return DispatchToMap(message, wParam, lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  return winlayer::ClassWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::ContinueModal() { return m_bContinueModal; }

// Only stores the result and clears the flag that ContinueModal reports; the window is not
// destroyed here.
void CWnd::EndModalLoop(int result) {
  m_nModalResult = result;
  m_bContinueModal = FALSE;
}

// Replays the current message with its original parameters. It goes straight to DefWindowProc,
// since WindowProc would find the same handler again and recurse.
LRESULT CWnd::Default() {
  const auto& messages = MessagesInFlight();
  if (messages.empty() || messages.back().hwnd != m_hWnd) {
    std::fprintf(stderr, "ui: error: CWnd::Default called outside the dispatch of a message to this window\n");
    std::abort();
  }
  // A copy, because sends made during DefWindowProc push onto the vector and may move its
  // elements.
  const MSG msg = messages.back();
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// These base handlers ignore their arguments and pass on the raw message, so a changed argument
// from an override has no effect. Called outside a dispatch to this window, they abort through
// Default.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd_FromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }

CScrollBar* CWnd_ScrollBarFromHandle(LPARAM lParam) {
  if (lParam == 0) return nullptr;  // the window's own scroll bar
  std::fprintf(stderr, "ui: error: scroll-bar controls are not supported\n");
  std::abort();
}

CDC* CWnd_DCFromHandle(HDC hDC) { return CDC::FromHandle(hDC); }
