#pragma once
// The connection to the X server and what the windows share on it: the
// visual, the atoms, the fonts of the layer's font handles and the images
// of the program's resources.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <map>
#include <string>
#include <tuple>

#include "win/internal/Screen.h"

namespace winlayer::x11 {

struct Image {
  Pixmap pixmap = 0;
  int width = 0, height = 0;
};

class Connection {
 public:
  // Null display: the connection failed; nothing else may be called then.
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsOpen() const { return m_display != nullptr; }
  Display* display() const { return m_display; }
  int screen() const { return m_screen; }
  ::Window root() const { return RootWindow(m_display, m_screen); }
  Visual* visual() const { return DefaultVisual(m_display, m_screen); }
  Colormap colormap() const { return DefaultColormap(m_display, m_screen); }
  int depth() const { return DefaultDepth(m_display, m_screen); }

  // The pixel of a COLORREF (0x00BBGGRR) on the TrueColor visual.
  unsigned long Pixel(COLORREF color) const;
  XftColor TextColor(COLORREF color) const;

  // The font that a layer font handle stands for; null: the default font
  // of a new control (the system font).
  XftFont* Font(HFONT font);
  // A template face at a point size.
  XftFont* Font(const std::string& face, int points, bool bold = false);

  // An image of the program's resources by its file name (without the
  // folder); null when the file is missing or unreadable.
  const Image* LoadImage(const std::string& name);

  Atom wmProtocols = 0, wmDeleteWindow = 0, wmName = 0, netWmName = 0, utf8String = 0, clipboard = 0,
       targets = 0, selectionProperty = 0;

 private:
  Display* m_display = nullptr;
  int m_screen = 0;
  std::map<std::tuple<std::string, int, bool>, XftFont*> m_fonts;
  std::map<std::string, Image> m_images;
};

}  // namespace winlayer::x11
