/*
 * Writes a window and its descendants as transcript lines, one per window, so that the state on
 * screen can be read as text. Dump paints first, then looks the window up again and picks a form:
 * a header in screen coordinates for a dialog, or an indented line for another window. Both forms
 * recurse through the children with DumpTree. The small string builders each return a piece that
 * starts with a space, or nothing, so the pieces can be joined without separators.
 */
#include "Dump.h"

#include <cstdio>

#include "win/Gdi.h"

namespace winlayer::script {
namespace {

// A COLORREF keeps red in its lowest byte, so RGB(255, 0, 0) prints as 0x0000FF, not in the order
// used on the web.
std::string Hex(COLORREF color) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(color));
  return text;
}

// A range of 0 to 99 with page 10 and position 5 gives " vscroll=0..99 page=10 pos=5".
std::string ScrollState(const char* name, const SCROLLINFO& info) {
  return std::string(" ") + name + "=" + std::to_string(info.nMin) + ".." + std::to_string(info.nMax) +
         " page=" + std::to_string(info.nPage) + " pos=" + std::to_string(info.nPos);
}

// A combo box's own scroll bar belongs to its list, which is not a window
// of the tree; every other window shows the bars its style gives it.
std::string ScrollStates(const Window& w) {
  if (w.kind == WindowKind::ComboBox) return {};
  std::string out;
  if (w.style & WS_VSCROLL) out += ScrollState("vscroll", w.vscroll);
  if (w.style & WS_HSCROLL) out += ScrollState("hscroll", w.hscroll);
  return out;
}

std::string FontState(const Window& w) {
  const CFont* font = w.font ? CFont::FromHandle(w.font) : nullptr;
  // Covers both a window without a font and a handle for which no font object is found.
  if (!font) return " font=default";
  return " font=" + font->GetFaceName().str() + "," + std::to_string(font->GetPointSize());
}

// Items A and B with the second selected give items=["A","B"] sel=1; the index counts from 0.
std::string ComboState(const Window& w) {
  std::string out = " items=[";
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    if (i) out += ',';
    out += Quote(w.items[i]);
  }
  return out + "] sel=" + std::to_string(w.curSel);
}

// A drop-down list shows its selected item as its text, as
// GetWindowText returns it.
std::string ShownText(const Window& w) {
  if (w.kind != WindowKind::ComboBox) return w.text;
  // The sign is tested before the cast, which would turn -1 into a huge index. No selection, or
  // one past the end, shows as empty text.
  if (w.curSel < 0 || static_cast<std::size_t>(w.curSel) >= w.items.size()) return {};
  return w.items[static_cast<std::size_t>(w.curSel)];
}

// The order of the words is fixed, so equal states give equal lines. The usual state goes unsaid:
// only disabled and hidden windows are marked.
std::string States(const Window& w) {
  std::string out;
  if (!w.enabled) out += " disabled";
  if (!w.visible) out += " hidden";
  if (w.handle == GetFocus()) out += " focus";
  if (w.kind == WindowKind::Button && (w.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) out += " default";
  out += FontState(w);
  // Colours appear only once they have been set for the window, which is why Dump paints before it
  // comes here.
  if (w.colorsSet) out += " fg=" + Hex(w.fg) + " bg=" + Hex(w.bg);
  if (w.kind == WindowKind::Edit) out += " limit=" + std::to_string(w.limit);
  if (w.kind == WindowKind::ComboBox) out += ComboState(w);
  return out + ScrollStates(w);
}

void DumpTree(const Window& w, int depth) {
  const RECT& r = w.rect;
  // A child dialog is named by its template's number, a control by its own id.
  const int id = w.kind == WindowKind::Dialog ? static_cast<int>(w.templateId) : w.id;
  // The four edges are printed as stored in the window, without the conversion to screen
  // coordinates that DumpDialog makes. Each level indents by two spaces.
  TranscriptLine(std::string(static_cast<std::size_t>(depth) * 2, ' ') + KindName(w) + " " +
                 std::to_string(id) + " " + Quote(ShownText(w)) + " at " + std::to_string(r.left) + "," +
                 std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) +
                 States(w));
  for (const Window* child : w.children) DumpTree(*child, depth + 1);
}

// Prints a position and a size instead of four edges: a screen rectangle of 100,50,420,290 becomes
// "at 100,50 size 320,240".
void DumpDialog(const Window& dialog) {
  const RECT r = ScreenRect(dialog);
  std::string line = "window " + std::to_string(dialog.templateId) + " " + Quote(dialog.text) + " at " +
                     std::to_string(r.left) + "," + std::to_string(r.top) + " size " +
                     std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top);
  if (!dialog.enabled) line += " disabled";
  if (!dialog.visible) line += " hidden";
  TranscriptLine(line + ScrollStates(dialog));
  for (const Window* child : dialog.children) DumpTree(*child, 1);
}

}  // namespace

std::string KindName(const Window& w) {
  switch (w.kind) {
    case WindowKind::Dialog: return "panel";
    case WindowKind::Edit: return "edit";
    case WindowKind::ComboBox: return "combo";
    case WindowKind::Button: return (w.style & BS_TYPEMASK) == BS_GROUPBOX ? "groupbox" : "button";
    case WindowKind::Static: break;
  }
  // The static type is a number in the low bits of the style, not a set of flags, so it is masked
  // out and compared whole.
  const DWORD type = w.style & SS_TYPEMASK;
  if (type == SS_ICON) return "icon";
  if (type == SS_BITMAP) return "bitmap";
  // The filled rectangles (4-6), the frames (7-9) and the etched lines
  // and frames (0x10-0x12) draw no text.
  if ((type >= 0x04 && type <= 0x09) || (type >= 0x10 && type <= 0x12)) return "frame";
  return "static";
}

std::string DialogName(const Window& dialog) {
  return "dialog " + std::to_string(dialog.templateId) + " " + Quote(dialog.text);
}

void Dump(Window& window) {
  // The handle is kept because painting runs the program's own handlers, after which the reference
  // may no longer be valid; the lookup below writes nothing if the window is gone.
  const HWND handle = window.handle;
  // The dump shows the screen as it is now, so every colour comes from
  // a paint of this moment.
  PaintTree(handle);
  const Window* painted = GetWindow(handle);
  if (!painted) return;
  if (painted->kind == WindowKind::Dialog) {
    DumpDialog(*painted);
  } else {
    DumpTree(*painted, 0);
  }
}

}  // namespace winlayer::script
