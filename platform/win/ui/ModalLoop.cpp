// Modal dialogs: the modal stack, the loop that lets the person at the
// screen act until the dialog ends, and the UI driver that stands for them.
#include <cstdio>
#include <cstdlib>

#include "LayerInternal.h"

namespace winlayer {
namespace {

std::unique_ptr<UiDriver>& Driver() {
  static std::unique_ptr<UiDriver> driver;
  return driver;
}

void RemoveEntry(HWND dialog) {
  auto& stack = ModalStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->dialog == dialog) {
      stack.erase(std::next(it).base());
      return;
    }
  }
}

}  // namespace

std::vector<ModalEntry>& ModalStack() {
  static std::vector<ModalEntry> stack;
  return stack;
}

HWND ActiveDialog() {
  const auto& stack = ModalStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (it->dialog && IsWindow(it->dialog)) return it->dialog;
  return nullptr;
}

void RunModalLoop(const std::function<bool()>& done) {
  while (!done()) CurrentDriver().WaitForInput();
}

void SetDriver(std::unique_ptr<UiDriver> driver) { Driver() = std::move(driver); }

UiDriver& CurrentDriver() {
  if (!Driver()) {
    std::fprintf(stderr, "ui: error: no input: no UI driver is installed\n");
    std::exit(3);
  }
  return *Driver();
}

}  // namespace winlayer

INT_PTR CDialog::DoModal() {
  const winlayer::DialogTemplate* t = winlayer::FindDialogTemplate(m_nIDTemplate);
  if (!t || m_hWnd) {
    std::fprintf(stderr, "ui: error: dialog %u cannot run: %s\n", m_nIDTemplate,
                 t ? "it already has a window" : "no such template");
    return -1;
  }
  // Without a parent the active window owns the dialog; the owner is
  // disabled while the dialog runs.
  const HWND owner =
      m_pParentWnd ? winlayer::TopLevelAncestor(m_pParentWnd->m_hWnd) : winlayer::ActiveDialog();
  const HWND savedFocus = winlayer::GetFocus();
  CWnd* ownerWnd = CWnd::FromHandle(owner);
  const bool disabledOwner = ownerWnd && ownerWnd->IsWindowEnabled();
  if (disabledOwner) ownerWnd->EnableWindow(FALSE);

  m_bEnded = false;
  m_nModalResult = -1;
  // The loop counts as running from the dialog's creation on, so that an
  // EndDialog in OnInitDialog ends it before it starts.
  m_bContinueModal = TRUE;
  const HWND self = winlayer::CreateDialogFromTemplate(*this, *t, owner);
  if (self && ContinueModal()) {
    ShowWindow(SW_SHOW);
    winlayer::TranscriptLine("dialog " + std::to_string(m_nIDTemplate) + " " +
                             winlayer::Quote(winlayer::GetWindow(self) ? winlayer::GetWindow(self)->text : "") +
                             " opened");
    winlayer::ModalStack().push_back(winlayer::ModalEntry{self, nullptr});
    winlayer::RunModalLoop([&] { return !ContinueModal() || !winlayer::IsWindow(self); });
    winlayer::RemoveEntry(self);
  }
  m_bContinueModal = FALSE;
  const INT_PTR result = m_nModalResult;
  if (disabledOwner && winlayer::IsWindow(owner)) CWnd::FromHandle(owner)->EnableWindow(TRUE);
  if (m_hWnd) DestroyWindow();
  // The owner, active again, gives the focus back to the window that had it.
  if (savedFocus && winlayer::IsWindow(savedFocus)) winlayer::SetFocus(savedFocus);
  winlayer::TranscriptLine("dialog " + std::to_string(m_nIDTemplate) + " ended " + winlayer::ResultName(result));
  return result;
}
