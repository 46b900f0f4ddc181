#pragma once
// Device contexts, fonts and menus, as far as the dialogs use them.
#include "win/CString.h"
#include "win/Windows.h"

class CWnd;

class CFont {
 public:
  HFONT m_hObject = nullptr;
  operator HFONT() const { return m_hObject; }
  // The font object of a handle the layer made (a template's font).
  static CFont* FromHandle(HFONT font);
  CString GetFaceName() const;
  int GetPointSize() const;
};

class CDC {
 public:
  CDC() = default;
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  static CDC* FromHandle(HDC dc);

  // Each returns the previous colour.
  COLORREF SetBkColor(COLORREF color);
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetBkColor() const;
  COLORREF GetTextColor() const;
  BOOL DrawIcon(int x, int y, HICON icon);
  // Whether SetBkColor or SetTextColor was called on this context: the
  // layer keeps the colours of a paint only when its handler set some.
  bool ColorsSet() const { return m_colorsSet; }

 private:
  COLORREF m_textColor = 0x000000;  // a new device context's colours
  COLORREF m_bkColor = 0xFFFFFF;
  bool m_colorsSet = false;
};

// Opened for a window's WM_PAINT and released when it goes out of scope.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

 private:
  CWnd* m_pWnd;
};

class CMenu {
 public:
  HMENU m_hMenu = nullptr;
  BOOL AppendMenu(UINT flags, std::uintptr_t idNewItem = 0, LPCTSTR newItem = nullptr);
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;  // 0 for a separator
};
