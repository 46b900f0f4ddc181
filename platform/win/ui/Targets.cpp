#include "Targets.h"

#include <cstdlib>

#include "Dump.h"
#include "LayerInternal.h"

namespace winlayer::script {
namespace {

bool IsTextStatic(const Window& w) {
  const DWORD type = w.style & SS_TYPEMASK;
  const bool simple = type == 0x000B;  // SS_SIMPLE
  return w.kind == WindowKind::Static && (type <= SS_RIGHT || simple || type == SS_LEFTNOWORDWRAP);
}

// The text as the person reads it: "&&" shows one ampersand, a single "&"
// only underlines the letter after it.
std::string WithoutMnemonics(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      shown += text[i];
    } else if (i + 1 < text.size()) {
      shown += text[++i];
    }
  }
  return shown;
}

bool ReadsAs(const Window& w, const std::string& text) {
  if (w.text == text) return true;
  const bool prefixed = w.kind == WindowKind::Button || !(w.style & SS_NOPREFIX);
  return prefixed && WithoutMnemonics(w.text) == text;
}

// The edit box or combo box on the label's row to its right. A combo box's
// rectangle includes its list, so it also spans the rows below its own;
// the control whose top is nearest the label's wins, then the nearest one.
Window* BoxBesideLabel(const Window& parent, const Window& label) {
  const LONG middle = (label.rect.top + label.rect.bottom) / 2;
  Window* best = nullptr;
  for (Window* c : parent.children) {
    if (c->kind != WindowKind::Edit && c->kind != WindowKind::ComboBox) continue;
    if (c->rect.left <= label.rect.left || middle < c->rect.top || middle >= c->rect.bottom) continue;
    if (!best) {
      best = c;
      continue;
    }
    const LONG distance = std::labs(c->rect.top - label.rect.top);
    const LONG bestDistance = std::labs(best->rect.top - label.rect.top);
    if (distance < bestDistance || (distance == bestDistance && c->rect.left < best->rect.left)) best = c;
  }
  return best;
}

// Depth first in creation order: the first push button with that caption,
// or the first label with that text that has a box beside it.
Window* FindByText(const Window& parent, const std::string& text) {
  for (Window* child : parent.children) {
    if (IsPushButton(*child) && ReadsAs(*child, text)) return child;
    if (IsTextStatic(*child) && ReadsAs(*child, text)) {
      if (Window* box = BoxBesideLabel(parent, *child)) return box;
    }
    if (Window* found = FindByText(*child, text)) return found;
  }
  return nullptr;
}

Window* ChildWithId(const Window& parent, int id) {
  for (Window* child : parent.children)
    if (child->id == id) return child;
  return nullptr;
}

Window* ChildDialog(const Window& parent, int templateId) {
  for (Window* child : parent.children)
    if (child->kind == WindowKind::Dialog && child->templateId == static_cast<UINT>(templateId)) return child;
  return nullptr;
}

std::string ScopeName(const Window& scope) {
  return scope.parent ? "panel " + std::to_string(scope.templateId) : DialogName(scope);
}

}  // namespace

Found FindTarget(const Target& target) {
  Window* scope = GetWindow(ActiveDialog());
  if (!scope) return {nullptr, "no dialog is open"};
  for (std::size_t i = 0; i + 1 < target.steps.size(); ++i) {
    Window* child = ChildDialog(*scope, target.steps[i].id);
    if (!child) return {nullptr, ScopeName(*scope) + " has no panel " + std::to_string(target.steps[i].id)};
    scope = child;
  }
  const TargetStep& last = target.steps.back();
  Window* found = last.isText ? FindByText(*scope, last.text) : ChildWithId(*scope, last.id);
  if (!found) {
    const std::string control = last.isText ? Quote(last.text) : std::to_string(last.id);
    return {nullptr, ScopeName(*scope) + " has no control " + control};
  }
  return {found, {}};
}

std::optional<std::string> Unusable(const Window& window, const std::string& name) {
  for (const Window* w = &window; w; w = w->parent) {
    if (!w->visible) return name + (w == &window ? " is hidden" : " is in a hidden window");
    if (!w->enabled) return name + (w == &window ? " is disabled" : " is in a disabled window");
  }
  return std::nullopt;
}

}  // namespace winlayer::script
