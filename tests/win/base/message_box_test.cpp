/*
 * MessageBoxA is diverted to a handler that records each call and supplies the answer. The handler
 * is global, so the fixture clears it after each test. With no handler and no screen, the call
 * must print the text and end the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/Testing.h"
#include "win/Windows.h"

namespace {

struct Shown {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

class MessageBox : public ::testing::Test {
 protected:
  void TearDown() override { winlayer::SetMessageBoxHandler(nullptr); }
};

TEST_F(MessageBox, ReachesTheHandlerWithWhatWasAsked) {
  std::vector<Shown> shown;
  winlayer::SetMessageBoxHandler([&](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // The texts are copied into strings, which may not be built from a null pointer, so the second
    // call relies on null arriving as "".
    shown.push_back({owner, text, caption, type});
    return IDYES;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Save?", "QUORVEL", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OK), IDYES);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].owner, nullptr);
  EXPECT_EQ(shown[0].text, "Save?");
  EXPECT_EQ(shown[0].caption, "QUORVEL");
  EXPECT_EQ(shown[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(shown[1].text, "");
  EXPECT_EQ(shown[1].caption, "Error");  // as Windows titles a box without a caption
}

TEST_F(MessageBox, WithoutAScreenTheProcessEnds) {
  winlayer::SetMessageBoxHandler(nullptr);
  // The byte 0xE9 of the code page must come out as the UTF-8 pair C3 A9, and the exit code must
  // be 3.
  EXPECT_EXIT(MessageBoxA(nullptr, "Caf\xE9 not found", "QUORVEL", MB_OK), ::testing::ExitedWithCode(3),
              "^ui: error: no screen to show a message box: \"Caf\xC3\xA9 not found\"\n$");
}

}  // namespace
