#pragma once
// A private X server for a test: Xvfb on a display of its own (the first
// free one, as Xvfb reports it), 1024x768 at 24 bits, never the display
// of the person running the tests. And what a test does on it as a person
// would: find a window by its title, click, type, close, take a picture.
#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class XServer {
 public:
  XServer();   // starts the server and connects; a failure fails the test
  ~XServer();  // disconnects and stops the server
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool ok() const { return m_display != nullptr; }
  // For DISPLAY; built by appending, since GCC 12's Release build misreads
  // a literal + std::string as an overlapping copy.
  std::string name() const { return std::string(":").append(std::to_string(m_number)); }
  Display* display() const { return m_display; }
  // Ends the server at once, as a crash would.
  void Kill();

  // The top-level window with this title (_NET_WM_NAME, UTF-8), waiting
  // up to `seconds` for it to be shown; 0 when none comes.
  ::Window WaitForWindow(const std::string& title, double seconds = 10);
  // Every shown top-level window with this title.
  std::vector<::Window> WindowsTitled(const std::string& title);
  bool WaitUntilGone(::Window window, double seconds = 10);
  // Waits until the window holds the X input focus.
  bool WaitForFocus(::Window window, double seconds = 10);
  std::string Title(::Window window);
  std::string OldTitle(::Window window);  // WM_NAME
  ::Window TransientFor(::Window window);
  // The window's top-left corner and size on the screen.
  void Geometry(::Window window, int& x, int& y, int& width, int& height);

  // Mouse and keyboard through XTest, at points of a window.
  void Click(::Window window, int x, int y);
  void Press(::Window window, int x, int y);
  void MoveTo(::Window window, int x, int y);
  void Release();
  void Type(const std::string& ascii);
  // A key by its X name ("Tab", "Return", "a"), with "ctrl", "shift" or "alt" held.
  void Key(const std::string& name, const std::string& modifier = "");
  // The caption's close box without a window manager: WM_DELETE_WINDOW.
  void SendDelete(::Window window);
  // Paints straight onto a window as another client may, past the
  // program's back buffer: what the program draws again covers it.
  void Scribble(::Window window, int left, int top, int right, int bottom, std::uint32_t rgb);
  // Has the server expose the whole window, as uncovering it does.
  void ExposeWhole(::Window window);
  // Lets the program take what was sent: waits until the server is idle
  // and the program has had time to draw.
  void Settle();

 private:
  void Sync();

  pid_t m_pid = -1;
  int m_number = -1;
  Display* m_display = nullptr;
};

// A picture of the screen, 0x00RRGGBB per pixel.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // Whether a pixel of the colour lies inside the rectangle.
  bool Holds(int left, int top, int right, int bottom, std::uint32_t rgb) const;
  bool SavePng(const std::filesystem::path& path) const;
};
Screenshot TakeScreenshot(Display* display, ::Window window);
