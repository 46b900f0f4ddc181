#pragma once
// MFC-style message maps: one static table per class, chained to the base
// class's table. Handlers are named as in MFC:
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//     ON_WM_SIZE()
//     ON_BN_CLICKED(1002, OnAddParameters)
//   END_MESSAGE_MAP()
// A command macro takes the member's bare name (or a qualified one such as
// CWinApp::OnHelp); the entry calls it on the object being dispatched to.
#include "win/Windows.h"

class CCmdTarget;
class CWnd;
class CDC;
class CScrollBar;

typedef LRESULT (*AFX_THUNK)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_ message
  UINT nCode;     // notification code, for WM_COMMAND
  UINT nID;       // first control id, for WM_COMMAND (0 otherwise)
  UINT nLastID;   // last control id of the range
  AFX_THUNK pfn;  // null ends the table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// What WM_CTLCOLOR carries in its lParam: the control being drawn, its
// device context and its kind (CTLCOLOR_EDIT, ...).
struct AFX_CTLCOLOR {
  HWND hWnd;
  HDC hDC;
  UINT nCtlType;
};

class CObject {
 public:
  virtual ~CObject() = default;
};

class CCmdTarget : public CObject {
 public:
  // Looks the message up in this object's map chain; TRUE when an entry
  // handled it, with the handler's result in *result.
  BOOL DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                         \
 protected:                                           \
  static const AFX_MSGMAP* GetThisMessageMap();       \
  const AFX_MSGMAP* GetMessageMap() const override;   \
                                                      \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                            \
    using ThisClass [[maybe_unused]] = theClass;                               \
    using TheBaseClass = baseClass;                                            \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                   \
  {0, 0, 0, 0, nullptr}                                                     \
  }                                                                         \
  ;                                                                         \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, _messageEntries}; \
  return &messageMap;                                                       \
  }

#define AFX_ENTRY_THUNK(body) \
  [](CCmdTarget* _t, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam) -> LRESULT { body }
#define AFX_THIS static_cast<ThisClass*>(_t)

// Commands and notifications (WM_COMMAND: LOWORD(wParam) id, HIWORD code).
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), AFX_ENTRY_THUNK(AFX_THIS->memberFxn(); return 0;)},
#define ON_CONTROL(code, id, memberFxn)                                   \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
   AFX_ENTRY_THUNK(AFX_THIS->memberFxn(); return 0;)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

// Window messages, each with MFC's handler signature.
#define ON_WM_SIZE()                                                                   \
  {WM_SIZE, 0, 0, 0, AFX_ENTRY_THUNK(AFX_THIS->OnSize(static_cast<UINT>(wParam),      \
                                                      static_cast<short>(LOWORD(lParam)), \
                                                      static_cast<short>(HIWORD(lParam))); \
                                     return 0;)},
#define ON_WM_VSCROLL()                                                                  \
  {WM_VSCROLL, 0, 0, 0, AFX_ENTRY_THUNK(AFX_THIS->OnVScroll(LOWORD(wParam), HIWORD(wParam), \
                                                            CWnd_ScrollBarFromHandle(lParam)); \
                                        return 0;)},
#define ON_WM_HSCROLL()                                                                  \
  {WM_HSCROLL, 0, 0, 0, AFX_ENTRY_THUNK(AFX_THIS->OnHScroll(LOWORD(wParam), HIWORD(wParam), \
                                                            CWnd_ScrollBarFromHandle(lParam)); \
                                        return 0;)},
#define ON_WM_CTLCOLOR()                                                                   \
  {WM_CTLCOLOR, 0, 0, 0, AFX_ENTRY_THUNK(const AFX_CTLCOLOR* _c = reinterpret_cast<const AFX_CTLCOLOR*>(lParam); \
                                         return reinterpret_cast<LRESULT>(AFX_THIS->OnCtlColor( \
                                             CWnd_DCFromHandle(_c->hDC), CWnd_FromHandle(_c->hWnd), _c->nCtlType));)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, AFX_ENTRY_THUNK(AFX_THIS->OnPaint(); return 0;)},
#define ON_WM_SYSCOMMAND() \
  {WM_SYSCOMMAND, 0, 0, 0, AFX_ENTRY_THUNK(AFX_THIS->OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;)},
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, 0, AFX_ENTRY_THUNK(return reinterpret_cast<LRESULT>(AFX_THIS->OnQueryDragIcon());)},

// Handle lookups the entries need (defined with CWnd and CDC).
CWnd* CWnd_FromHandle(HWND hWnd);
CScrollBar* CWnd_ScrollBarFromHandle(LPARAM lParam);
CDC* CWnd_DCFromHandle(HDC hDC);
