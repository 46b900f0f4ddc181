// The system menu of a window with WS_SYSMENU: Move and Close, then the
// items the program appends. The menu handle names its window.
#include <map>
#include <memory>

#include "LayerInternal.h"

namespace winlayer {
namespace {

// One CMenu object per window, kept for the program's life as MFC keeps
// its permanent menu objects; a handle outliving its window finds nothing.
std::map<HWND, std::unique_ptr<CMenu>>& MenuObjects() {
  static auto* menus = new std::map<HWND, std::unique_ptr<CMenu>>;
  return *menus;
}

HWND WindowOfMenu(HMENU menu) { return reinterpret_cast<HWND>(menu); }

std::vector<MenuItem>* ItemsOf(HMENU menu) {
  Window* w = GetWindow(WindowOfMenu(menu));
  return w && (w->style & WS_SYSMENU) ? &w->systemMenu : nullptr;
}

}  // namespace
}  // namespace winlayer

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
  winlayer::Window* w = winlayer::GetWindow(m_hWnd);
  if (!w || !(w->style & WS_SYSMENU)) return nullptr;
  if (revert) {
    // Reverting restores the standard menu; Windows then returns no menu.
    w->systemMenu = winlayer::StandardSystemMenu();
    return nullptr;
  }
  auto& slot = winlayer::MenuObjects()[m_hWnd];
  if (!slot) {
    slot = std::make_unique<CMenu>();
    slot->m_hMenu = reinterpret_cast<HMENU>(m_hWnd);
  }
  return slot.get();
}

BOOL CMenu::AppendMenu(UINT flags, std::uintptr_t idNewItem, LPCTSTR newItem) {
  std::vector<winlayer::MenuItem>* items = winlayer::ItemsOf(m_hMenu);
  if (!items) return FALSE;
  if (flags & MF_SEPARATOR)
    items->push_back({MF_SEPARATOR, 0, ""});
  else
    items->push_back({MF_STRING, static_cast<UINT>(idNewItem), newItem ? newItem : ""});
  return TRUE;
}

int CMenu::GetMenuItemCount() const {
  const std::vector<winlayer::MenuItem>* items = winlayer::ItemsOf(m_hMenu);
  return items ? static_cast<int>(items->size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
  const std::vector<winlayer::MenuItem>* items = winlayer::ItemsOf(m_hMenu);
  if (!items || position < 0 || position >= static_cast<int>(items->size())) return static_cast<UINT>(-1);
  return (*items)[static_cast<std::size_t>(position)].id;
}

namespace winlayer {

std::vector<MenuItem> StandardSystemMenu() {
  return {{MF_STRING, SC_MOVE, "&Move"}, {MF_STRING, SC_CLOSE, "&Close"}};
}

void ClickCloseBox(HWND window) { ::SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void ChooseSystemMenuItem(HWND window, UINT id) { ::SendMessage(window, WM_SYSCOMMAND, id, 0); }

}  // namespace winlayer
