/*
 * Opens the display, checks that its visual can be used, and then turns colours, font handles and
 * image names into the X objects that the drawing needs. A failed start leaves the display null,
 * and the destructor then has nothing to release. Fonts and images are loaded at their first use
 * and kept in maps until the connection ends, so callers borrow them and must not free them. Both
 * lookups by name go through the maps first; a missing font ends the program, while a missing
 * image gives only a warning.
 */
#include "Connection.h"

#include <X11/xpm.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "win/Gdi.h"

namespace winlayer::x11 {
namespace {

// Losing the display ends the program at once: the transcript is flushed
// line by line already, and no file is being written while the driver
// talks to the server, so nothing is left half written.
int DisplayWentAway(Display*) {
  // _exit does not flush the stdio buffers, so both streams are flushed by hand.
  std::fflush(stdout);
  std::fputs("ui: error: the display went away\n", stderr);
  std::fflush(stderr);
  _exit(3);
}

// A request on a window that has just gone (a race with the server) is no
// reason to stop.
int IgnoreProtocolError(Display*, XErrorEvent*) { return 0; }

// Scales a value of 0 to 255 to the width of the mask, rounding to nearest, and moves it into
// place. For the mask 0xF800 the shift is 11 and top is 31, so 128 becomes (3968 + 127) / 255 =
// 16, then 0x8000. A zero mask must leave early, as the loop would find no set bit to stop at.
unsigned long Channel(unsigned value, unsigned long mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long top = mask >> shift;
  return ((value * top + 127) / 255) << shift;
}

// The Windows faces of the templates, as fontconfig names installed ones.
std::string FamilyOf(const std::string& face) {
  std::string lower;
  // The cast to unsigned char matters for bytes above 0x7F: tolower is undefined for negative
  // values.
  for (char c : face) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "verdana") return "DejaVu Sans";
  return "sans-serif";
}

// The folder is found beside the executable, so the working directory does not matter. If the link
// cannot be read, the path comes back empty and the result is the relative "images".
std::filesystem::path ImageFolder() {
  std::error_code ignored;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return exe.parent_path() / "images";
}

}  // namespace

Connection::Connection() {
  XSetIOErrorHandler(DisplayWentAway);
  XSetErrorHandler(IgnoreProtocolError);
  m_display = XOpenDisplay(nullptr);
  if (!m_display) return;
  m_screen = DefaultScreen(m_display);
  // Pixel builds its values from the colour masks of the visual, which works without a colormap
  // lookup only on TrueColor.
  if (visual()->c_class != TrueColor) {
    std::fputs("ui: warning: the display has no TrueColor visual; no windows are shown\n", stderr);
    XCloseDisplay(m_display);
    m_display = nullptr;
    return;
  }
  // False makes the server create an atom that does not exist yet instead of returning None.
  wmProtocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
  wmDeleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
  wmName = XInternAtom(m_display, "WM_NAME", False);
  netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
  utf8String = XInternAtom(m_display, "UTF8_STRING", False);
  clipboard = XInternAtom(m_display, "CLIPBOARD", False);
  targets = XInternAtom(m_display, "TARGETS", False);
  selectionProperty = XInternAtom(m_display, "QUORVEL_SELECTION", False);
}

Connection::~Connection() {
  if (!m_display) return;
  // Fonts and pixmaps need the display to be released, so it is closed last.
  for (auto& [key, font] : m_fonts) XftFontClose(m_display, font);
  for (auto& [name, image] : m_images)
    if (image.pixmap) XFreePixmap(m_display, image.pixmap);
  XCloseDisplay(m_display);
}

// Red is the low byte of a COLORREF: 0x800000 is pure blue at 0x80, and gives 0x000080 on a visual
// with the masks FF0000, FF00 and FF.
unsigned long Connection::Pixel(COLORREF color) const {
  const Visual* v = visual();
  return Channel(color & 0xFF, v->red_mask) | Channel((color >> 8) & 0xFF, v->green_mask) |
         Channel((color >> 16) & 0xFF, v->blue_mask);
}

XftColor Connection::TextColor(COLORREF color) const {
  XftColor c;
  c.pixel = Pixel(color);
  // Xft wants 16 bits a channel; times 257 repeats the byte, so 0x80 becomes 0x8080 and 0xFF
  // becomes the full 0xFFFF.
  c.color.red = static_cast<unsigned short>((color & 0xFF) * 257);
  c.color.green = static_cast<unsigned short>(((color >> 8) & 0xFF) * 257);
  c.color.blue = static_cast<unsigned short>(((color >> 16) & 0xFF) * 257);
  c.color.alpha = 0xFFFF;
  return c;
}

XftFont* Connection::Font(HFONT font) {
  const CFont* object = font ? CFont::FromHandle(font) : nullptr;
  // The system font of a control without a font: bold, 16 pixels a line.
  if (!object) return Font("System", 9, true);
  return Font(object->GetFaceName().str(), object->GetPointSize());
}

XftFont* Connection::Font(const std::string& face, int points, bool bold) {
  const auto key = std::make_tuple(face, points, bold);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  // Points are turned into pixels at 96 to the inch whatever the display reports: 9 points are 12
  // pixels.
  const double pixels = points * 96.0 / 72.0;
  XftFont* opened = XftFontOpen(m_display, m_screen, XFT_FAMILY, XftTypeString, FamilyOf(face).c_str(),
                                XFT_PIXEL_SIZE, XftTypeDouble, pixels, XFT_WEIGHT, XftTypeInteger,
                                bold ? XFT_WEIGHT_BOLD : XFT_WEIGHT_MEDIUM, XFT_ANTIALIAS, XftTypeBool, False,
                                nullptr);
  if (!opened) {
    std::fprintf(stderr, "ui: error: no font is installed for \"%s\" %d\n", face.c_str(), points);
    std::exit(3);
  }
  m_fonts[key] = opened;
  return opened;
}

const Image* Connection::LoadImage(const std::string& name) {
  if (auto it = m_images.find(name); it != m_images.end()) return it->second.pixmap ? &it->second : nullptr;
  // The entry is made before the file is read, so a failure is remembered as a null pixmap and
  // neither read nor reported again. The returned pointer stays good as the map grows, since
  // std::map does not move its elements.
  Image& image = m_images[name];
  const std::string path = (ImageFolder() / name).string();
  XpmAttributes attributes{};
  attributes.valuemask = XpmSize;
  Pixmap shape = 0;
  if (XpmReadFileToPixmap(m_display, root(), path.c_str(), &image.pixmap, &shape, &attributes) != XpmSuccess) {
    std::fprintf(stderr, "ui: warning: cannot read the image \"%s\"\n", path.c_str());
    image.pixmap = 0;
    return nullptr;
  }
  // The mask of an image with transparent pixels is not kept; only the pixmap is.
  if (shape) XFreePixmap(m_display, shape);
  image.width = static_cast<int>(attributes.width);
  image.height = static_cast<int>(attributes.height);
  XpmFreeAttributes(&attributes);
  return &image;
}

}  // namespace winlayer::x11
