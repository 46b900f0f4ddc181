// A dialog's window from its template: the dialog, then its controls in
// template order, laid out in the base units of the template's font.
#include <algorithm>

#include "LayerInternal.h"

namespace winlayer {
namespace {

WindowKind KindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static: return WindowKind::Static;
    case ControlKind::Edit: return WindowKind::Edit;
    case ControlKind::ComboBox: return WindowKind::ComboBox;
    case ControlKind::Button: return WindowKind::Button;
  }
  return WindowKind::Static;
}

void AddControl(Window& dialog, const ControlTemplate& c, SIZE base) {
  Window& w = NewWindow(KindOf(c.kind), &dialog);
  w.id = c.id;
  w.text = c.text;
  w.rect = DialogUnitsToPixels(base, c.x, c.y, c.cx, c.cy);
  w.style = c.style | WS_CHILD | WS_VISIBLE;
  w.exStyle = c.exStyle;
  SetVisibleFlag(w, true);
  SetEnabledFlag(w, (c.style & WS_DISABLED) == 0);
  InitWindowState(w);
  // The dialog gives its controls its own font (WM_SETFONT at creation).
  w.font = dialog.font;
}

RECT PlaceDialog(const DialogTemplate& t, const Window* parent, const Window* owner, SIZE base) {
  const RECT client = DialogUnitsToPixels(base, t.x, t.y, t.cx, t.cy);
  const SIZE size = WindowSizeForClient(t.style, t.exStyle | (t.style & DS_MODALFRAME ? WS_EX_DLGMODALFRAME : 0),
                                        client.right - client.left, client.bottom - client.top);
  POINT at{client.left, client.top};
  // A top-level dialog's position counts from its owner's client area.
  if (!parent && owner) {
    const POINT origin = ClientOrigin(*owner);
    at.x += origin.x;
    at.y += origin.y;
  }
  return RECT{at.x, at.y, at.x + size.cx, at.y + size.cy};
}

// MFC centres a dialog that OnInitDialog did not move or show, when it has
// no owner or its owner is disabled (a modal dialog): over the owner when
// that is on screen, else over the screen, kept within the screen.
void CenterIfUnmoved(Window& w, const RECT& before) {
  if (w.parent || w.visible || w.rect.left != before.left || w.rect.top != before.top) return;
  if (w.owner && w.owner->enabled) return;
  const SIZE screen = ScreenSize();
  const RECT area = w.owner && w.owner->visible ? ScreenRect(*w.owner) : RECT{0, 0, screen.cx, screen.cy};
  const int width = w.rect.right - w.rect.left;
  const int height = w.rect.bottom - w.rect.top;
  int left = area.left + ((area.right - area.left) - width) / 2;
  int top = area.top + ((area.bottom - area.top) - height) / 2;
  left = std::max(0, std::min(left, screen.cx - width));
  top = std::max(0, std::min(top, screen.cy - height));
  w.rect = RECT{left, top, left + width, top + height};
}

}  // namespace

HWND CreateDialogFromTemplate(CDialog& dialog, const DialogTemplate& t, HWND parentOrOwner) {
  const bool child = (t.style & WS_CHILD) != 0;
  Window* parent = child ? GetWindow(parentOrOwner) : nullptr;
  if (child && !parent) return nullptr;  // Windows makes no child without a parent
  Window* owner = child ? nullptr : GetWindow(TopLevelAncestor(parentOrOwner));
  const SIZE base = DialogBaseUnits(t.fontFace, t.fontSize);

  Window& w = NewWindow(WindowKind::Dialog, parent);
  w.owner = owner;
  w.id = static_cast<int>(t.id);
  w.templateId = t.id;
  w.text = t.caption;
  w.style = t.style;
  w.exStyle = t.exStyle | (t.style & DS_MODALFRAME ? WS_EX_DLGMODALFRAME : 0);
  // Windows shows the dialog only once WM_INITDIALOG has run.
  SetVisibleFlag(w, false);
  SetEnabledFlag(w, (t.style & WS_DISABLED) == 0);
  if (!t.fontFace.empty()) w.font = FontHandle(t.fontFace, t.fontSize);
  w.rect = PlaceDialog(t, parent, owner, base);
  InitWindowState(w);
  for (const ControlTemplate& c : t.controls) AddControl(w, c, base);
  w.object = &dialog;
  dialog.m_hWnd = w.handle;

  const HWND h = w.handle;
  const RECT before = w.rect;
  const RECT client = ClientRect(w);
  ::SendMessage(h, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  const LRESULT setFocus = ::SendMessage(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(FirstTabStop(h)), 0);
  if (!IsWindow(h)) return nullptr;
  // TRUE from OnInitDialog asks for the first tab stop to get the focus.
  if (setFocus) {
    if (HWND first = FirstTabStop(h)) SetFocus(first);
  }
  if (!IsWindow(h)) return nullptr;
  CenterIfUnmoved(*GetWindow(h), before);
  if ((t.style & WS_VISIBLE) && !DialogEnded(dialog)) dialog.ShowWindow(SW_SHOW);
  return IsWindow(h) ? h : nullptr;
}

HWND TopLevelAncestor(HWND hWnd) {
  Window* w = GetWindow(hWnd);
  while (w && w->parent) w = w->parent;
  return w ? w->handle : nullptr;
}

}  // namespace winlayer
