// gtest first: Xlib defines None, a name that gtest uses.
#include <gtest/gtest.h>

#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
  // A duration in fractions of a second does not convert to the clock's integer ticks without the
  // cast.
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The display number that Xvfb writes on the pipe once it is ready.
int ReadNumber(int fd, double seconds) {
  std::string text;
  const auto deadline = After(seconds);
  // Without this, a silent Xvfb would hold read past the deadline. A read with nothing there now
  // returns -1, and the loop tries again after 5 ms.
  fcntl(fd, F_SETFL, O_NONBLOCK);
  while (Clock::now() < deadline) {
    char c;
    const ssize_t n = read(fd, &c, 1);
    if (n == 1) {
      // The digits come one byte at a time: '9', '7' and the newline give 97.
      if (c == '\n') return std::stoi(text);
      text += c;
    } else if (n == 0) {
      // Zero means that the write end is closed everywhere: Xvfb ended without a full line, and
      // waiting longer is useless.
      break;
    } else {
      Pause(5);
    }
  }
  return -1;
}

std::string Property(Display* d, ::Window w, Atom property) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // A missing property also returns Success, but with no data, so both are tested. The length of
  // 4096 counts 32-bit units, that is 16384 bytes, and count is in items, which are bytes for the
  // 8-bit title texts read here.
  if (XGetWindowProperty(d, w, property, 0, 4096, False, AnyPropertyType, &type, &format, &count, &after, &data) !=
          Success ||
      !data)
    return {};
  std::string text(reinterpret_cast<char*>(data), count);
  XFree(data);
  return text;
}

bool Viewable(Display* d, ::Window w) {
  XWindowAttributes a;
  // IsViewable asks for more than being mapped: the window's ancestors must be mapped too.
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

}  // namespace

// Starts Xvfb, which picks a free display number and writes it on the pipe, then connects to that
// display. A step that fails records a test failure and returns early, so a test has to expect a
// server without a connection.
XServer::XServer() {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe for Xvfb";
    return;
  }
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn has
  // returned.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Xvfb now holds the only write end. If this copy stayed open, read could not report the end of
  // the pipe, and a server that died early would cost the full 20 seconds.
  close(fds[1]);
  if (failed != 0) {
    close(fds[0]);
    // After a failed spawn the pid has no defined value; -1 makes Kill pass it over.
    m_pid = -1;
    ADD_FAILURE() << "cannot start Xvfb: " << std::strerror(failed) << " (scripts/setup.sh installs it)";
    return;
  }
  m_number = ReadNumber(fds[0], 20);
  close(fds[0]);
  if (m_number < 0) {
    ADD_FAILURE() << "Xvfb did not report its display";
    return;
  }
  m_display = XOpenDisplay(name().c_str());
  if (!m_display) ADD_FAILURE() << "cannot connect to Xvfb at " << name();
}

XServer::~XServer() { Kill(); }

void XServer::Kill() {
  // The test's own connection goes first: Xlib ends a process whose
  // server went away.
  if (m_display) XCloseDisplay(m_display);
  m_display = nullptr;
  if (m_pid <= 0) return;
  kill(m_pid, SIGKILL);
  // Reaps the child so that no zombie stays behind. With m_pid at -1 afterwards, a second Kill,
  // such as the destructor's, does nothing.
  waitpid(m_pid, nullptr, 0);
  m_pid = -1;
}

// Looks only at direct children of the root. That is where top-level windows are, as no window
// manager runs here to put them into frames.
std::vector<::Window> XServer::WindowsTitled(const std::string& title) {
  std::vector<::Window> found;
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i)
    if (Title(children[i]) == title && Viewable(m_display, children[i])) found.push_back(children[i]);
  if (children) XFree(children);
  return found;
}

::Window XServer::WaitForWindow(const std::string& title, double seconds) {
  const auto deadline = After(seconds);
  while (Clock::now() < deadline) {
    const auto found = WindowsTitled(title);
    if (!found.empty()) {
      Settle();
      // XQueryTree lists windows from bottom to top, so the last match is the uppermost one.
      return found.back();
    }
    Pause(10);
  }
  return 0;
}

// Gone means destroyed: a window that is only hidden stays in the root's list. Searching the list
// also avoids a request on a dead window, whose error would by default end the test process.
bool XServer::WaitUntilGone(::Window window, double seconds) {
  const auto deadline = After(seconds);
  while (Clock::now() < deadline) {
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    bool present = false;
    if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count; ++i) present = present || children[i] == window;
      if (children) XFree(children);
    }
    if (!present) return true;
    Pause(10);
  }
  return false;
}

bool XServer::WaitForFocus(::Window window, double seconds) {
  const auto deadline = After(seconds);
  while (Clock::now() < deadline) {
    ::Window focus;
    int revert;
    XGetInputFocus(m_display, &focus, &revert);
    // The window itself must have the focus; a child that has it does not count.
    if (focus == window) return true;
    Pause(10);
  }
  return false;
}

std::string XServer::Title(::Window window) {
  return Property(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False));
}

std::string XServer::OldTitle(::Window window) { return Property(m_display, window, XA_WM_NAME); }

::Window XServer::TransientFor(::Window window) {
  ::Window owner = 0;
  return XGetTransientForHint(m_display, window, &owner) ? owner : 0;
}

void XServer::Geometry(::Window window, int& x, int& y, int& width, int& height) {
  XWindowAttributes a;
  XGetWindowAttributes(m_display, window, &a);
  ::Window child;
  // The x and y of the attributes are relative to the parent, so the window's own origin is
  // translated to root coordinates instead.
  XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
  width = a.width;
  height = a.height;
}

void XServer::MoveTo(::Window window, int x, int y) {
  int left, top, width, height;
  Geometry(window, left, top, width, height);
  // XTest places the pointer on the screen, not in a window: for a window at 100,50, the point
  // 10,5 becomes 110,55. The -1 keeps the current screen.
  XTestFakeMotionEvent(m_display, -1, left + x, top + y, CurrentTime);
  Sync();
}

// The button stays down until Release, so calls of MoveTo in between make a drag.
void XServer::Press(::Window window, int x, int y) {
  MoveTo(window, x, y);
  XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
  Sync();
}

void XServer::Release() {
  XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
  Sync();
}

void XServer::Click(::Window window, int x, int y) {
  Press(window, x, y);
  Release();
  Settle();
}

void XServer::Type(const std::string& ascii) {
  for (char c : ascii) {
    // Letters and digits are their own keysym names, while these three characters need words.
    // "B-2" is typed as shift with "b", then "minus", then "2".
    const std::string name = c == ' ' ? "space" : c == '.' ? "period" : c == '-' ? "minus" : std::string(1, c);
    const bool upper = c >= 'A' && c <= 'Z';
    Key(upper ? std::string(1, static_cast<char>(c - 'A' + 'a')) : name, upper ? "shift" : "");
  }
  Settle();
}

void XServer::Key(const std::string& name, const std::string& modifier) {
  const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name.c_str()));
  KeyCode held = 0;
  if (modifier == "ctrl") held = XKeysymToKeycode(m_display, XK_Control_L);
  if (modifier == "shift") held = XKeysymToKeycode(m_display, XK_Shift_L);
  if (modifier == "alt") held = XKeysymToKeycode(m_display, XK_Alt_L);
  // The modifier goes down before the key and up after it, so that it is in force for the whole
  // stroke. Any other modifier text, "" included, leaves held at 0 and sends the key alone.
  if (held) XTestFakeKeyEvent(m_display, held, True, CurrentTime);
  XTestFakeKeyEvent(m_display, code, True, CurrentTime);
  XTestFakeKeyEvent(m_display, code, False, CurrentTime);
  if (held) XTestFakeKeyEvent(m_display, held, False, CurrentTime);
  Sync();
}

// Asks for closing as a window manager does. The server destroys nothing by itself; the program
// gets the message and decides.
void XServer::SendDelete(::Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask, the event goes to the client that created the window.
  XSendEvent(m_display, window, False, NoEventMask, &event);
  Settle();
}

// Returns once the server has handled every request sent so far; False keeps the events already
// queued.
void XServer::Sync() { XSync(m_display, False); }

// Paints over the window from outside, so that a test can tell which parts the program draws
// again. Right and bottom are exclusive: 10 to 30 fills 20 pixels.
void XServer::Scribble(::Window window, int left, int top, int right, int bottom, std::uint32_t rgb) {
  GC gc = XCreateGC(m_display, window, 0, nullptr);
  XSetForeground(m_display, gc, rgb);  // a 24-bit TrueColor visual: the pixel is the colour
  XFillRectangle(m_display, window, gc, left, top, static_cast<unsigned>(right - left),
                 static_cast<unsigned>(bottom - top));
  XFreeGC(m_display, gc);
  Sync();
}

void XServer::ExposeWhole(::Window window) {
  // A width and height of 0 reach to the window's far edges, and True makes the server send Expose
  // events for the cleared area.
  XClearArea(m_display, window, 0, 0, 0, 0, True);
  Settle();
}

void XServer::Settle() {
  Sync();
  // XSync covers only this connection. The program reads its events on its own and needs time to
  // react and draw.
  Pause(150);
}

bool Screenshot::Holds(int left, int top, int right, int bottom, std::uint32_t rgb) const {
  // Right and bottom are exclusive, and the rectangle is cut to the picture: left -5 and right 3
  // test columns 0 to 2. If nothing remains, the answer is false.
  for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, width); ++x)
      if (At(x, y) == rgb) return true;
  return false;
}

Screenshot TakeScreenshot(Display* display, ::Window window) {
  Screenshot shot;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a)) return shot;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = a.width;
  shot.height = a.height;
  // Pixels are stored row by row from the top, and the mask keeps the 24 colour bits as 0xRRGGBB.
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) shot.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
  XDestroyImage(image);
  return shot;
}

bool Screenshot::SavePng(const std::filesystem::path& path) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point with a nonzero value, so a failure in
  // the calls below ends here with false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = At(x, y);
      // One pixel becomes three bytes, as the casts keep the low 8 bits: 0x336699 is written as
      // 33, 66, 99.
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing writes out what is still buffered, so a full disk may show only here.
  return std::fclose(file) == 0;
}
