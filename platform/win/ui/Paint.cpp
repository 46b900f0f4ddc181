// Painting. The layer draws nothing: a paint is the conversation Windows
// has with the parent about a control's colours (WM_CTLCOLOR), and the
// colours that the parent sets on the device context are kept as the
// control's until its next paint, for the dump to show. A font is a face
// and a size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <strings.h>
#include <utility>

#include "LayerInternal.h"

namespace winlayer {
namespace {

struct FontRecord {
  std::string face;
  int points;
  std::unique_ptr<CFont> object;
};

// Fonts live as long as the program, as the stock and template fonts do.
std::map<HFONT, FontRecord>& Fonts() {
  static auto* fonts = new std::map<HFONT, FontRecord>;
  return *fonts;
}

std::map<HDC, CDC*>& DeviceContexts() {
  static std::map<HDC, CDC*> dcs;
  return dcs;
}

const FontRecord* FindFont(HFONT font) {
  auto it = Fonts().find(font);
  return it == Fonts().end() ? nullptr : &it->second;
}

UINT CtlColorType(const Window& w) {
  switch (w.kind) {
    case WindowKind::Edit:
      // A read-only or disabled edit box is drawn as a static.
      return ((w.style & ES_READONLY) || !w.enabled) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    case WindowKind::ComboBox: return CTLCOLOR_LISTBOX;
    case WindowKind::Button:
      return (w.style & BS_TYPEMASK) == BS_GROUPBOX ? CTLCOLOR_STATIC : CTLCOLOR_BTN;
    case WindowKind::Static: return CTLCOLOR_STATIC;
    case WindowKind::Dialog: break;
  }
  return CTLCOLOR_DLG;
}

}  // namespace

HFONT FontHandle(const std::string& face, int points) {
  auto& fonts = Fonts();
  for (auto& [handle, record] : fonts)
    if (record.points == points && strcasecmp(record.face.c_str(), face.c_str()) == 0) return handle;
  const auto handle = reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(0x30000 + 4 * fonts.size()));
  auto object = std::make_unique<CFont>();
  object->m_hObject = handle;
  fonts.emplace(handle, FontRecord{face, points, std::move(object)});
  return handle;
}

HBRUSH StockBrush(UINT ctlColor) {
  // One brush per kind of control background, as the system colours give.
  return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(0x40000 + 4 * ctlColor));
}

COLORREF StockBrushColor(HBRUSH brush) {
  // The classic system colours: edit boxes and lists on COLOR_WINDOW, the
  // rest on COLOR_3DFACE.
  if (brush == StockBrush(CTLCOLOR_EDIT) || brush == StockBrush(CTLCOLOR_LISTBOX)) return 0xFFFFFF;
  return 0xC0C0C0;
}

HDC RegisterDC(CDC* dc) {
  static std::uintptr_t next = 0x50000;
  const auto handle = reinterpret_cast<HDC>(next);
  next += 4;
  dc->m_hDC = handle;
  DeviceContexts()[handle] = dc;
  return handle;
}

void UnregisterDC(HDC dc) { DeviceContexts().erase(dc); }

void PaintControl(HWND hWnd) {
  Window* w = GetWindow(hWnd);
  if (!w || !w->parent) return;
  CDC dc;
  const HDC hdc = RegisterDC(&dc);
  const AFX_CTLCOLOR request{hWnd, hdc, CtlColorType(*w)};
  const LRESULT brush = ::SendMessage(w->parent->handle, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request));
  UnregisterDC(hdc);
  if (Window* painted = GetWindow(hWnd)) {
    painted->brush = reinterpret_cast<HBRUSH>(brush);
    painted->colorsSet = dc.ColorsSet();
    painted->fg = dc.ColorsSet() ? dc.GetTextColor() : 0;
    painted->bg = dc.ColorsSet() ? dc.GetBkColor() : 0;
  }
}

void Paint(HWND hWnd) {
  if (IsWindow(hWnd)) ::SendMessage(hWnd, WM_PAINT, 0, 0);
}

void PaintTree(HWND hWnd) {
  Window* w = GetWindow(hWnd);
  if (!w || !w->visible) return;
  Paint(hWnd);
  w = GetWindow(hWnd);
  if (!w) return;
  std::vector<HWND> children;
  for (const Window* child : w->children) children.push_back(child->handle);
  for (HWND child : children) PaintTree(child);
}

// A repaint reaches only what shows, as on Windows: a child that lies wholly
// outside its parent's client area (a row scrolled out of a panel) gets no
// WM_PAINT, so a scroll step costs what the panel shows.
void PaintShown(HWND hWnd) {
  Paint(hWnd);
  Window* w = GetWindow(hWnd);
  if (!w) return;
  const RECT client = ClientRect(*w);
  std::vector<HWND> children;
  for (const Window* c : w->children)
    if (c->visible && c->rect.left < client.right && c->rect.right > 0 && c->rect.top < client.bottom &&
        c->rect.bottom > 0)
      children.push_back(c->handle);
  for (HWND child : children) PaintShown(child);
}

void RepaintIfShown(HWND hWnd) {
  if (Window* w = GetWindow(hWnd); w && IsShown(*w)) PaintShown(hWnd);
}

}  // namespace winlayer

CFont* CFont::FromHandle(HFONT font) {
  const winlayer::FontRecord* record = winlayer::FindFont(font);
  return record ? record->object.get() : nullptr;
}

CString CFont::GetFaceName() const {
  const winlayer::FontRecord* record = winlayer::FindFont(m_hObject);
  return record ? CString(record->face) : CString();
}

int CFont::GetPointSize() const {
  const winlayer::FontRecord* record = winlayer::FindFont(m_hObject);
  return record ? record->points : 0;
}

CDC* CDC::FromHandle(HDC dc) {
  auto& dcs = winlayer::DeviceContexts();
  auto it = dcs.find(dc);
  return it == dcs.end() ? nullptr : it->second;
}

COLORREF CDC::SetBkColor(COLORREF color) {
  m_colorsSet = true;
  return std::exchange(m_bkColor, color);
}

COLORREF CDC::SetTextColor(COLORREF color) {
  m_colorsSet = true;
  return std::exchange(m_textColor, color);
}

COLORREF CDC::GetBkColor() const { return m_bkColor; }
COLORREF CDC::GetTextColor() const { return m_textColor; }

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

BOOL DrawIcon(HDC dc, int, int, HICON icon) { return dc && icon ? TRUE : FALSE; }

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd) { winlayer::RegisterDC(this); }

CPaintDC::~CPaintDC() { winlayer::UnregisterDC(m_hDC); }
