#pragma once
// MFC's CWnd: a C++ object attached to one window of the window tree.
#include "win/CString.h"
#include "win/MessageMap.h"

class CFont;
class CMenu;
class CDC;

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // Destroys the attached window, if it still exists.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object attached to a window; for a window no object was attached
  // to, a wrapper that lives as long as the window. Null for no window.
  static CWnd* FromHandle(HWND hWnd);
  static CWnd* GetFocus();

  // Creates a window of a control class ("STATIC", "EDIT", "COMBOBOX",
  // "BUTTON") as a child of the parent, rectangle in its client pixels.
  BOOL Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL DestroyWindow();
  // Attaches this object to an existing window (subclassing it).
  BOOL SubclassWindow(HWND hWnd);
  HWND Detach();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;

  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  // Moves and sizes the window (parent's client pixels for a child, screen
  // pixels otherwise); the window receives WM_SIZE with its new client size.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);

  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;
  CWnd* SetFocus();

  CFont* GetFont() const;
  void SetFont(CFont* font, BOOL redraw = TRUE);
  HICON SetIcon(HICON icon, BOOL bigIcon);
  CMenu* GetSystemMenu(BOOL revert) const;

  int SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  // Moves the client area's content, its child windows with it.
  void ScrollWindow(int dx, int dy, LPCRECT scrollRect = nullptr, LPCRECT clipRect = nullptr);

  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();

  // Dispatch: the message map first, then DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL PreTranslateMessage(MSG* msg);
  // TRUE while this window's modal loop runs (DoModal, until EndDialog).
  virtual BOOL ContinueModal();
  // Called after the window is gone; the object stays, detached.
  virtual void PostNcDestroy() {}

 protected:
  // The default processing of the message being dispatched.
  LRESULT Default();

  // MFC's default handlers: each passes its message on to Default.
  void OnSize(UINT type, int cx, int cy);
  void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
  void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnPaint();
  void OnSysCommand(UINT id, LPARAM lParam);
  HCURSOR OnQueryDragIcon();

  // Set while the window runs a modal loop; EndModalLoop clears it.
  BOOL m_bContinueModal = FALSE;
  void EndModalLoop(int result);
  int m_nModalResult = -1;

  DECLARE_MESSAGE_MAP()
};

class CScrollBar : public CWnd {};

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
