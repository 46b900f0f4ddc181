#pragma once
// Records the message boxes shown while it is alive, in place of a screen:
// each box is answered at once, from a list of answers or with IDOK. It
// needs only the window layer's headers; a test that uses it links the
// layer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "win/Testing.h"
#include "win/Windows.h"

struct ShownBox {
  std::string text;
  std::string caption;
  UINT type = 0;
  HWND owner = nullptr;
  bool operator==(const ShownBox&) const = default;
};

// Boxes as this system shows them, under its caption and with no owner.
inline ShownBox ErrorBox(const std::string& text) { return {text, "QUORVEL", MB_ICONERROR | MB_OK}; }
inline ShownBox WarningBox(const std::string& text) { return {text, "QUORVEL", MB_ICONWARNING | MB_OK}; }

inline void PrintTo(const ShownBox& box, std::ostream* os) {
  *os << "{\"" << box.text << "\", \"" << box.caption << "\", 0x" << std::hex << box.type << std::dec;
  if (box.owner) *os << ", owner " << static_cast<const void*>(box.owner);
  *os << "}";
}

class MessageBoxRecorder {
 public:
  // Where no box may have an owner window, one that has fails the test
  // when it is shown.
  enum class Owners { Any, None };

  explicit MessageBoxRecorder(Owners owners = Owners::Any) {
    winlayer::SetMessageBoxHandler([this, owners](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
      if (owners == Owners::None) {
        EXPECT_EQ(owner, nullptr);
      }
      boxes.push_back({text, caption, type, owner});
      if (m_answers.empty()) return IDOK;
      const int answer = m_answers.front();
      m_answers.erase(m_answers.begin());
      return answer;
    });
  }
  ~MessageBoxRecorder() { winlayer::SetMessageBoxHandler(nullptr); }
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // The boxes from now on are answered from this list in turn, and with
  // IDOK once it is used up.
  void Answer(std::vector<int> answers) { m_answers = std::move(answers); }

  std::vector<ShownBox> boxes;

 private:
  std::vector<int> m_answers;
};
