#include "Targets.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "Dump.h"
#include "LayerInternal.h"

namespace winlayer::script {
namespace {

bool IsTextStatic(const Window& w) {
  const DWORD type = w.style & SS_TYPEMASK;
  const bool simple = type == 0x000B;  // SS_SIMPLE
  return w.kind == WindowKind::Static && (type <= SS_RIGHT || simple || type == SS_LEFTNOWORDWRAP);
}

// Blanks run together and trimmed at both ends, as a caption reads.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The text as the person reads it: "&&" shows one ampersand, a single "&"
// only underlines the letter after it (not in a label with SS_NOPREFIX).
std::string ShownText(const Window& w) {
  const bool prefixed = w.kind == WindowKind::Button || !(w.style & SS_NOPREFIX);
  if (!prefixed) return Collapsed(w.text);
  std::string shown;
  for (std::size_t i = 0; i < w.text.size(); ++i) {
    if (w.text[i] != '&') {
      shown += w.text[i];
    } else if (i + 1 < w.text.size()) {
      shown += w.text[++i];
    }
  }
  return Collapsed(shown);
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

// A control named by a text: a push button by its caption, or the box
// beside a label by the label's text.
struct Named {
  Window* control;
  const Window* captioned;  // the button itself, or the label
};

// Depth first in creation order: every push button, and every label that
// has a box beside it.
void CollectNamed(const Window& parent, std::vector<Named>& out) {
  for (Window* child : parent.children) {
    if (IsPushButton(*child)) out.push_back({child, child});
    if (IsTextStatic(*child)) {
      if (Window* box = BoxBesideLabel(parent, *child)) out.push_back({box, child});
    }
    CollectNamed(*child, out);
  }
}

// The control's path from the scope: the panels on the way, then its id.
std::string PathOf(const Window& scope, const Window& control) {
  std::string path = std::to_string(control.id);
  for (const Window* w = control.parent; w && w != &scope; w = w->parent)
    path = std::to_string(w->templateId) + "/" + path;
  return path;
}

std::string CandidateName(const Window& scope, const Named& n) {
  const std::string control = KindName(*n.control) + " " + PathOf(scope, *n.control);
  return n.control == n.captioned ? control + " " + Quote(n.captioned->text)
                                  : control + " beside " + Quote(n.captioned->text);
}

// The exact caption first; else the shown form, when one control alone
// reads so.
Found FindByText(const Window& scope, const std::string& scopeName, const std::string& text) {
  std::vector<Named> named;
  CollectNamed(scope, named);
  for (const Named& n : named)
    if (n.captioned->text == text) return {n.control, {}};
  std::vector<const Named*> shown;
  for (const Named& n : named)
    if (ShownText(*n.captioned) == Collapsed(text)) shown.push_back(&n);
  if (shown.size() == 1) return {shown.front()->control, {}};
  if (shown.empty()) return {nullptr, scopeName + " has no control " + Quote(text)};
  std::string problem = scopeName + " has " + std::to_string(shown.size()) + " controls shown as " + Quote(text) + ":";
  for (std::size_t i = 0; i < shown.size(); ++i) problem += (i ? ", " : " ") + CandidateName(scope, *shown[i]);
  return {nullptr, problem};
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
  if (last.isText) return FindByText(*scope, ScopeName(*scope), last.text);
  Window* found = ChildWithId(*scope, last.id);
  if (!found) return {nullptr, ScopeName(*scope) + " has no control " + std::to_string(last.id)};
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
