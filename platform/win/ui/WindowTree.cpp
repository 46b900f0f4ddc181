// The window tree: every window's record, found by its handle. Handles are
// never given out twice, so a handle kept past its window's end finds
// nothing, as IsWindow reports on Windows.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "LayerInternal.h"
#include "win/Controls.h"

namespace winlayer {
namespace {

struct Tree {
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevel;  // creation order
  std::unordered_set<HWND> dying;
  std::uintptr_t nextHandle = 0x10010;
};

// Never destroyed: windows that outlive main must not meet a tree that is
// already gone.
Tree& TheTree() {
  static Tree* tree = new Tree;
  return *tree;
}

std::unique_ptr<CWnd> MakeWrapper(WindowKind kind) {
  // A wrapper of the kind's class, so that code casting GetDlgItem's result
  // to CEdit* or CComboBox* gets an object of that class.
  switch (kind) {
    case WindowKind::Static: return std::make_unique<CStatic>();
    case WindowKind::Edit: return std::make_unique<CEdit>();
    case WindowKind::ComboBox: return std::make_unique<CComboBox>();
    case WindowKind::Button: return std::make_unique<CButton>();
    case WindowKind::Dialog: break;
  }
  return std::make_unique<CWnd>();
}

void Unlink(Tree& tree, Window& w) {
  if (w.parent) {
    auto& siblings = w.parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &w), siblings.end());
  } else {
    tree.topLevel.erase(std::remove(tree.topLevel.begin(), tree.topLevel.end(), w.handle), tree.topLevel.end());
  }
}

std::vector<HWND> HandlesOf(const std::vector<Window*>& windows) {
  std::vector<HWND> handles;
  for (const Window* w : windows) handles.push_back(w->handle);
  return handles;
}

}  // namespace

Window* GetWindow(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto& windows = TheTree().windows;
  auto it = windows.find(hWnd);
  return it == windows.end() ? nullptr : it->second.get();
}

bool IsWindow(HWND hWnd) { return GetWindow(hWnd) != nullptr; }

std::vector<Window*> TopLevelWindows() {
  std::vector<Window*> result;
  for (HWND h : TheTree().topLevel) result.push_back(GetWindow(h));
  return result;
}

Window& NewWindow(WindowKind kind, Window* parent) {
  Tree& tree = TheTree();
  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.handle = reinterpret_cast<HWND>(tree.nextHandle);
  tree.nextHandle += 4;
  w.kind = kind;
  w.parent = parent;
  tree.windows.emplace(w.handle, std::move(owned));
  if (parent)
    parent->children.push_back(&w);
  else
    tree.topLevel.push_back(w.handle);
  return w;
}

CWnd* ObjectOf(Window& w) {
  if (w.object) return w.object;
  if (!w.wrapper) {
    w.wrapper = MakeWrapper(w.kind);
    w.wrapper->m_hWnd = w.handle;
  }
  return w.wrapper.get();
}

void DestroyWindowTree(HWND hWnd) {
  Tree& tree = TheTree();
  if (!IsWindow(hWnd) || tree.dying.count(hWnd)) return;
  tree.dying.insert(hWnd);

  // Windows destroys the windows a window owns together with it.
  std::vector<HWND> owned;
  for (Window* t : TopLevelWindows())
    if (t->owner && t->owner->handle == hWnd) owned.push_back(t->handle);
  for (HWND h : owned) DestroyWindowTree(h);

  if (GetFocus() && IsSelfOrDescendant(hWnd, GetFocus())) SetFocus(nullptr);
  ::SendMessage(hWnd, WM_DESTROY, 0, 0);
  for (HWND child : HandlesOf(GetWindow(hWnd)->children)) DestroyWindowTree(child);
  ::SendMessage(hWnd, WM_NCDESTROY, 0, 0);

  Window& w = *GetWindow(hWnd);
  CWnd* object = w.object;
  if (object) object->m_hWnd = nullptr;
  w.object = nullptr;
  if (w.wrapper) w.wrapper->m_hWnd = nullptr;
  Unlink(tree, w);
  tree.windows.erase(hWnd);
  tree.dying.erase(hWnd);
  if (object) object->PostNcDestroy();
}

bool IsSelfOrDescendant(HWND ancestor, HWND hWnd) {
  for (Window* w = GetWindow(hWnd); w; w = w->parent)
    if (w->handle == ancestor) return true;
  return false;
}

bool IsShown(const Window& w) {
  for (const Window* p = &w; p; p = p->parent)
    if (!p->visible) return false;
  return true;
}

void SetVisibleFlag(Window& w, bool visible) {
  w.visible = visible;
  w.style = visible ? (w.style | WS_VISIBLE) : (w.style & ~WS_VISIBLE);
}

void SetEnabledFlag(Window& w, bool enabled) {
  w.enabled = enabled;
  w.style = enabled ? (w.style & ~WS_DISABLED) : (w.style | WS_DISABLED);
}

void NotifyParent(HWND hWnd, UINT code) {
  Window* w = GetWindow(hWnd);
  if (!w || !w->parent) return;
  ::SendMessage(w->parent->handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(hWnd));
}

}  // namespace winlayer
