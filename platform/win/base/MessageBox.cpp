#include <cstdio>
#include <cstdlib>
#include <utility>

#include "codepage/Cp1252.h"
#include "win/Testing.h"
#include "win/Windows.h"

namespace {

winlayer::MessageBoxHandler& Handler() {
  static winlayer::MessageBoxHandler handler;
  return handler;
}

}  // namespace

namespace winlayer {

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

}  // namespace winlayer

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const LPCSTR shown = text ? text : "";
  if (!Handler()) {
    // A message box nobody can see would wait for ever; a run without a
    // screen ends instead, saying what it would have shown.
    std::fprintf(stderr, "ui: error: no screen to show a message box: \"%s\"\n", cp1252::ToUtf8(shown).c_str());
    std::exit(3);
  }
  // A copy, so that a handler may install another one while it runs.
  const winlayer::MessageBoxHandler handler = Handler();
  // Windows titles a box without a caption "Error".
  return handler(owner, shown, caption ? caption : "Error", type);
}
