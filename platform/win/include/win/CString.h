/*
 * Wraps one std::string and gives it MFC's interface, with int lengths and indexes that count
 * bytes. Constructors, assignment, appending, joining and equality that take a lone C string treat
 * null as empty text. Copies are independent, since the string member owns its bytes.
 */
#pragma once
// MFC's CString: a narrow (code page 1252) text object.
#include <cstdarg>
#include <string>
#include <string_view>

#include "win/Windows.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}
  // Takes exactly length bytes, embedded NULs included; there is no null check here, and a
  // negative length turns into a huge size_t.
  CString(const char* text, int length) : m_text(text, static_cast<std::size_t>(length)) {}
  CString(const std::string& text) : m_text(text) {}
  CString(char ch, int repeat = 1) : m_text(static_cast<std::size_t>(repeat), ch) {}

  int GetLength() const { return static_cast<int>(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  // Uses at(), so an index equal to the length throws std::out_of_range; so does -1, which the
  // cast makes huge.
  char GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }
  char operator[](int index) const { return GetAt(index); }
  // The pointer lasts only until the text is changed or the object destroyed, so don't keep one
  // taken from a temporary.
  operator LPCTSTR() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }

  CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
  CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
  CString& operator+=(const char* text) { m_text += text ? text : ""; return *this; }
  CString& operator+=(char ch) { m_text += ch; return *this; }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  // Without this overload, comparing with a literal would be ambiguous, because CString converts
  // both from and to const char*.
  friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }

  // Exact and case-blind comparison: 0 when equal, as lstrcmp and lstrcmpi.
  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;

  // Removes leading / trailing white space (blank, tab, CR, LF, VT, FF).
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim() { TrimRight(); return TrimLeft(); }

  // The attribute counts the hidden this as argument 1, so format is 2 and the variadic values
  // start at 3.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Find(char ch) const;
  int Find(const char* sub, int start = 0) const;
  CString& MakeUpper();
  CString& MakeLower();
  // Loads a string resource of the module (defined by the UI layer).
  BOOL LoadString(UINT id);

 private:
  std::string m_text;
};
