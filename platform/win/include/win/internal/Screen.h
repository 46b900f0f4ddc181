#pragma once
// The window layer's inside: the window tree, focus, the modal stack, the
// UI driver seam and the transcript. The MFC-style classes sit on top of
// it; the drivers (scripted, terminal) and the dump work on it. The
// system's own code never includes this header.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win/Windows.h"

class CWnd;

namespace winlayer {

enum class WindowKind { Dialog, Static, Edit, ComboBox, Button };

struct MenuItem {
  UINT flags;  // MF_STRING or MF_SEPARATOR
  UINT id;     // command id; 0 for a separator
  std::string text;
};

struct Window {
  HWND handle = nullptr;
  Window* parent = nullptr;          // null for a top-level window
  Window* owner = nullptr;           // owner of a top-level window
  std::vector<Window*> children;     // creation order
  WindowKind kind = WindowKind::Static;
  int id = 0;                        // control id; a dialog's is its template id
  UINT templateId = 0;               // dialogs
  std::string text;                  // caption or control text, code page 1252
  RECT rect{};                       // window rectangle: parent's client pixels for a child, screen pixels otherwise
  DWORD style = 0;
  DWORD exStyle = 0;
  bool enabled = true;
  bool visible = false;
  HFONT font = nullptr;              // null: the default font of a new control
  CWnd* object = nullptr;            // the attached object
  std::unique_ptr<CWnd> wrapper;     // made by CWnd::FromHandle when no object is attached
  SCROLLINFO vscroll{};              // windows with WS_VSCROLL
  SCROLLINFO hscroll{};              // windows with WS_HSCROLL
  int limit = 30000;                 // edit boxes
  std::vector<std::string> items;    // combo boxes
  int curSel = -1;                   // combo boxes
  int defId = 0;                     // dialogs: the id DM_SETDEFID set; 0 for none
  bool colorsSet = false;            // the parent's WM_CTLCOLOR set colours at the last paint
  COLORREF fg = 0, bg = 0;
  HBRUSH brush = nullptr;            // the background brush WM_CTLCOLOR returned at the last paint
  std::vector<MenuItem> systemMenu;  // windows with WS_SYSMENU: Move, Close, then what is appended
  HICON bigIcon = nullptr, smallIcon = nullptr;
};

Window* GetWindow(HWND hWnd);  // null when no such window exists (any more)
bool IsWindow(HWND hWnd);
std::vector<Window*> TopLevelWindows();  // creation order
RECT ClientRect(const Window& w);        // in its own client pixels (left, top 0)
POINT ClientOrigin(const Window& w);     // the client area's top-left in screen pixels
RECT ScreenRect(const Window& w);        // the window rectangle in screen pixels

// Focus: moving it sends the notifications of the control kinds to the
// parent (CBN_SETFOCUS / CBN_KILLFOCUS, EN_SETFOCUS / EN_KILLFOCUS).
HWND GetFocus();
void SetFocus(HWND hWnd);
// A message box takes the focus while it is open: the window that had it
// loses it (WM_KILLFOCUS). When the box has closed and the dialog is active
// again, the dialog manager gives the focus back to the control that had
// it, unless another window has taken it meanwhile or that control is gone,
// hidden or disabled. A message-box handler calls the one as the box opens
// and the other, with what the first returned, as it closes.
HWND TakeFocusForMessageBox();
void GiveFocusBackAfterMessageBox(HWND hadFocus);

// Painting a window asks its parent for colours (WM_CTLCOLOR); the colours
// set on the device context are kept as the window's until the next paint.
void Paint(HWND hWnd);
void PaintTree(HWND hWnd);  // the window and every visible window below it

// The modal stack: dialogs running DoModal and open message boxes, the
// innermost last. Input goes to the innermost entry that takes it.
struct MessageBoxState {
  std::string text;
  std::string caption;
  UINT type = 0;
  bool answered = false;
  int answer = 0;
};
struct ModalEntry {
  HWND dialog = nullptr;             // a modal dialog, or
  MessageBoxState* box = nullptr;    // an open message box
};
std::vector<ModalEntry>& ModalStack();
HWND ActiveDialog();  // the innermost modal dialog that still exists, or null

// Runs the person at the screen until done() holds: every round is one
// user action taken by the driver. After every action the condition is
// tested again, so a handler that ended or destroyed the window is seen.
void RunModalLoop(const std::function<bool()>& done);

// What the person at the screen does, as Windows carries it out: each call
// sends the messages that the action causes. The drivers check first that
// the target can take the action (exists, enabled, visible).
// A key (VK_RETURN, VK_ESCAPE, VK_TAB, 'A'..'Z', ...) with the modifiers
// held: WM_KEYDOWN to the focus window, WM_SYSKEYDOWN with Alt or when
// nothing has the focus (then to the active window). Each message goes
// through PreTranslateMessage from its window up the parents, so that the
// innermost dialog applies the dialog keys first; what nobody takes is
// translated into its character (WM_CHAR, WM_SYSCHAR), which goes the
// same way.
enum : UINT { kKeyShift = 1, kKeyCtrl = 2, kKeyAlt = 4 };
void PressKey(UINT vk, UINT modifiers);
void PressKey(UINT vk);  // no modifiers
// A mouse click on a push button: the button takes the focus, then its
// parent receives BN_CLICKED.
void ClickButton(HWND button);
// Replaces an edit box's text as typing would: the edit box takes the focus,
// the text is cut at its limit, EN_UPDATE and EN_CHANGE go to the parent.
// A text whose lines the box cannot hold is refused whole, as the box
// refuses the key that would break the line.
void TypeText(HWND edit, std::string_view text);
// The lines an edit box holds: 1 for a single-line box, as many as its
// height shows for a multi-line box without ES_AUTOVSCROLL, 0 for no bound.
int EditLineCapacity(HWND edit);
// Whether the box holds the text's lines (line breaks as "\r\n" or "\n").
bool EditTakesLines(HWND edit, std::string_view text);
// Choosing from a drop-down list takes two steps, as the mouse does: the
// click that opens the list gives it the focus (CBN_SETFOCUS, whose handler
// may refill the list) and sends CBN_DROPDOWN; the click on an item selects
// it and sends CBN_SELENDOK, CBN_CLOSEUP and CBN_SELCHANGE, in that order.
// A driver looks the item up between the two.
void DropDownCombo(HWND combo);
void PickComboItem(HWND combo, int index);
// The caption's close box: WM_SYSCOMMAND SC_CLOSE.
void ClickCloseBox(HWND window);
// A system-menu item: WM_SYSCOMMAND with its command id.
void ChooseSystemMenuItem(HWND window, UINT id);
// A request of the window's own scroll bar (bar SB_VERT or SB_HORZ):
// WM_VSCROLL or WM_HSCROLL with the code and the position, which for the
// thumb (SB_THUMBPOSITION, SB_THUMBTRACK) stays between the bar's first
// position and its last. A bar that is not shown takes no request: false.
bool ScrollRequest(HWND window, int bar, UINT code, int pos);
// Whether the window shows its own bar. SetScrollInfo hides a bar whose
// range fits in its page; a combo box's WS_VSCROLL is its list's bar.
bool ScrollBarShown(HWND window, int bar);
// The bar's last position: nMax - max(nPage - 1, 0).
int LastPosition(const SCROLLINFO& info);

// Where user actions come from: the scripted driver (UI_SCRIPT), the
// terminal driver, or a test's own.
class UiDriver {
 public:
  virtual ~UiDriver() = default;
  // Performs exactly one user action on the screen; ends the process when
  // no further action can come.
  virtual void WaitForInput() = 0;
};
void SetDriver(std::unique_ptr<UiDriver> driver);
UiDriver& CurrentDriver();
// Chooses the driver from the environment (UI_SCRIPT) and installs the
// message-box handler; the entry point calls it before InitInstance.
// Without UI_SCRIPT, `openDisplay` (when given) is tried first unless
// QUORVEL_UI=terminal: it returns the driver of a display that opened, or
// null, and then the terminal and the no-input drivers are chosen as before.
using DisplayDriverFactory = std::unique_ptr<UiDriver> (*)();
void InstallDriverFromEnvironment(DisplayDriverFactory openDisplay = nullptr);

// The transcript on standard output: one whole line per event, flushed.
void TranscriptLine(std::string_view line);
// A narrow text in double quotes, escaped (\n \t \" \\), as UTF-8.
std::string Quote(std::string_view narrow);
// The transcript name of a dialog result: IDOK, IDCANCEL or the number.
std::string ResultName(INT_PTR result);

}  // namespace winlayer
