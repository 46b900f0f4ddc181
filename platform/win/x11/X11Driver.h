#pragma once
// The driver of the X display. Each wait for input first brings the X
// windows in line with the layer (a window for every shown top-level
// window and every open message box), draws them, gives the X focus to
// the window that the layer makes active, then blocks on the connection
// until the person does something. A window is drawn whole when it opens;
// after that only the part that an action changed is drawn again.
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Drawn.h"
#include "MessageBoxLayout.h"
#include "UiState.h"

namespace winlayer::x11 {

struct TopWindow {
  ::Window xid = 0;
  std::unique_ptr<Canvas> canvas;
  RECT placed{};              // the client area on the screen
  std::string title;
  HWND dialog = nullptr;      // a top-level window of the layer, or
  MessageBoxState* box = nullptr;  // an open message box
  BoxLayout layout;           // the box's
  int boxPressed = -1;        // the box button held down
  bool boxPressedInside = false;
  bool drawn = false;         // the back buffer holds the whole window
  DrawnPieces pieces;         // what it showed when last drawn
};

class X11Driver : public UiDriver {
 public:
  explicit X11Driver(std::unique_ptr<Connection> connection);
  ~X11Driver() override;
  void WaitForInput() override;

 private:
  // Windows (X11Driver.cpp).
  void Sync();
  void SyncDialog(Window& w);
  void SyncBox(MessageBoxState& box);
  TopWindow& Open(const RECT& client, const std::string& title, ::Window transientFor);
  void Close(TopWindow& top);
  void DropGone();
  void SetTitle(TopWindow& top, const std::string& title);
  void Redraw(TopWindow& top);
  void RedrawAll();
  void FocusActive();
  TopWindow* Find(::Window xid);
  TopWindow* FindDialog(HWND dialog);
  bool Handle(XEvent& event);
  void Bell();

  // The mouse (Mouse.cpp).
  bool Press(TopWindow& top, int x, int y);
  bool Release(TopWindow& top, int x, int y);
  bool Motion(TopWindow& top, int x, int y);
  bool PressInDialog(Window& dialog, int x, int y);
  bool PressOnBar(Window& w, int bar, int x, int y);
  bool PressInList(Window& combo, int x, int y);
  bool PressInBox(TopWindow& top, int x, int y);
  bool ReleaseInBox(TopWindow& top, int x, int y);
  void CloseList(bool cancelled);
  bool CloseBoxWindow(TopWindow& top);

  // The keyboard (Keys.cpp, Clipboard.cpp).
  bool Key(XKeyEvent& event);
  bool KeyInBox(MessageBoxState& box, KeySym sym);
  bool KeyInList(KeySym sym);
  bool KeyInMenu(KeySym sym);
  bool KeyInEdit(Window& edit, KeySym sym, unsigned state, const std::string& typed);
  bool TypeInto(Window& edit, const std::string& typed);
  void Copy(const std::string& text);
  std::string Paste(::Window requestor);
  void AnswerSelectionRequest(const XSelectionRequestEvent& request);

  std::unique_ptr<Connection> m_connection;
  std::vector<std::unique_ptr<TopWindow>> m_windows;
  UiState m_state;
  ::Window m_focused = 0;
  ::Window m_selectionOwner = 0;
  HWND m_scrolling = nullptr;  // a window whose bar a line or page click holds
  int m_scrollBar = SB_VERT;
};

}  // namespace winlayer::x11
