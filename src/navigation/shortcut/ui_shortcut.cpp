/*
 * Turns a click into a chain of shortcut nodes: the base keys are resolved to nodes anew on each
 * click, each node is linked to its successor through an end callback, and then the first is
 * executed. Later nodes start from those callbacks, after OnClick may have returned.
 */
#include "navigation/shortcut/ui_shortcut.h"

#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  // The key list is set by the screen that carries the button: the template
  // format holds no lists of numbers.
  Engine::TemplateTypes::Register<UiShortcut>();
  Engine::Messages::Register<UiShortcut>("OnClick", &UiShortcut::OnClick);
  return true;
}();
}  // namespace

// Copies the keys only; the copy starts without nodes and builds its own on its first click.
UiShortcut::UiShortcut(const UiShortcut& other) : BehaviourVantel(other), shortcutBaseKeys(other.shortcutBaseKeys) {}
UiShortcut::~UiShortcut() = default;

void UiShortcut::OnClick() {
  if (shortcutBaseKeys.empty()) return;
  if (!_shortcuts) _shortcuts.emplace();
  _shortcuts->clear();
  for (int32_t key : shortcutBaseKeys) {
    if (auto node = Zov::Shortcut::Shortcut::GetByBaseKey(key)) _shortcuts->push_back(std::move(node));
  }
  if (_shortcuts->empty()) return;
  for (size_t i = 1; i < _shortcuts->size(); ++i) {
    // The callback holds the next node weakly, so it does not keep that node alive once the list
    // is cleared or destroyed.
    std::weak_ptr<Zov::Shortcut::BaseShortcutNode> next = (*_shortcuts)[i];
    (*_shortcuts)[i - 1]->AddOnEndProcess([next](Zov::Shortcut::ResultEndProcess result) {
      if (result != Zov::Shortcut::ResultEndProcess::Success) return;
      if (auto node = next.lock()) node->Execute();
    });
  }
  _shortcuts->front()->Execute();
}

}  // namespace Zov::Scene::Ui
