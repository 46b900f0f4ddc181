#pragma once
// What the window layer's own files share behind the public headers: the
// window records' life, the class procedures of the control kinds, the
// geometry rules and the device contexts of a paint.
#include <string>
#include <string_view>

#include "win/Dialog.h"
#include "win/Gdi.h"
#include "win/Resource.h"
#include "win/Wnd.h"
#include "win/internal/Screen.h"

namespace winlayer {

// --- The tree (WindowTree.cpp) ---
// A new window record below `parent` (null: top level), last in creation
// order, with a handle of its own that is never given out again.
Window& NewWindow(WindowKind kind, Window* parent);
// Destroys the window, the windows it owns and its children: WM_DESTROY,
// then the children, then WM_NCDESTROY; detaches every object.
void DestroyWindowTree(HWND hWnd);
// The object that receives the window's messages: the attached one, else
// a wrapper of the kind's class made on first use.
CWnd* ObjectOf(Window& w);
// True when `hWnd` is `ancestor` or lies below it.
bool IsSelfOrDescendant(HWND ancestor, HWND hWnd);
// Visible itself and every parent up to the top-level window.
bool IsShown(const Window& w);
void SetVisibleFlag(Window& w, bool visible);
void SetEnabledFlag(Window& w, bool enabled);
// Sends WM_COMMAND with the window's id and the code to its parent.
void NotifyParent(HWND hWnd, UINT code);

// --- Class procedures (Controls.cpp, Edit.cpp, ComboBox.cpp) ---
// What the window's class does with a message nobody handled: the control
// kinds' own behaviour, then DefaultWindowProc.
LRESULT ClassWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sets a window's text; a shown control is repainted.
void SetTextAndRepaint(HWND hWnd, std::string text);
// What a new window starts with: its scroll bars, its system menu, the
// state of its control kind.
void InitWindowState(Window& w);
std::vector<MenuItem> StandardSystemMenu();
WindowKind KindOfClassName(LPCTSTR className);

// --- Geometry (Geometry.cpp) ---
int MulDiv(int number, int numerator, int denominator);
struct NonClient {
  int frame;    // each side
  int caption;  // above the client area
  int vscroll;  // right of it
  int hscroll;  // below it
};
NonClient NonClientOf(DWORD style, DWORD exStyle);
// The window size that holds a client area of the given size: frames and
// caption only, as AdjustWindowRectEx computes it (scroll bars take their
// room out of the client area).
SIZE WindowSizeForClient(DWORD style, DWORD exStyle, int cx, int cy);
SIZE ScreenSize();
// Dialog base units of a template font (average character width, height).
SIZE DialogBaseUnits(const std::string& face, int points);
RECT DialogUnitsToPixels(SIZE baseUnits, int x, int y, int cx, int cy);

// --- Painting (Paint.cpp) ---
// A control's own painting: asks its parent for colours (WM_CTLCOLOR).
void PaintControl(HWND hWnd);
// Repaints the window when it is on screen (a text or font change).
void RepaintIfShown(HWND hWnd);
HFONT FontHandle(const std::string& face, int points);
HBRUSH StockBrush(UINT ctlColor);
// The colour a brush paints with (the stock brushes are the only ones).
COLORREF StockBrushColor(HBRUSH brush);
// Registers a device context so that CDC::FromHandle finds it.
HDC RegisterDC(CDC* dc);
void UnregisterDC(HDC dc);

// --- Dialogs (DialogTemplate.cpp, DialogManager.cpp, Keyboard.cpp) ---
// Builds the dialog's window from its template, runs WM_SIZE and
// WM_INITDIALOG and the first focus; `parent` for a child template, else
// `owner`. Null when the template is missing.
HWND CreateDialogFromTemplate(CDialog& dialog, const DialogTemplate& t, HWND parentOrOwner);
// The first visible, enabled WS_TABSTOP control of the dialog in creation
// order, or null.
HWND FirstTabStop(HWND dialog);
// IsDialogMessage: TRUE when the key message is for the dialog or a window
// in it, which it then has handled or translated and sent.
BOOL DialogMessage(HWND dialog, MSG& msg);
// TranslateMessage: queues the character that a key message makes.
void TranslateKeyMessage(const MSG& msg);
// Whether a modifier (kKeyShift, ...) is held with the key being pressed.
bool KeyHeld(UINT modifier);
HWND TopLevelAncestor(HWND hWnd);
bool IsPushButton(const Window& w);

}  // namespace winlayer
