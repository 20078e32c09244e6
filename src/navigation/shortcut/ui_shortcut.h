#pragma once
// A button's chain of shortcut navigations: on a click the shortcuts of the
// template's base keys run one after another, each when the one before it
// ended with success; a failure stops the chain. Keys that name no shortcut
// are left out. It lives with the shortcuts because it runs them.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/behaviour_vantel.h"

namespace Zov::Shortcut {
class BaseShortcutNode;
}

namespace Zov::Scene::Ui {

class UiShortcut : public Vantel::Framework::BehaviourVantel {
 public:
  UiShortcut() = default;
  UiShortcut(const UiShortcut& other);
  ~UiShortcut() override;

  std::vector<int32_t> shortcutBaseKeys;

  // The toolkit's click on this object.
  void OnClick();

 private:
  // Made on the first click and reused.
  std::optional<std::vector<std::shared_ptr<Zov::Shortcut::BaseShortcutNode>>> _shortcuts;
};

}  // namespace Zov::Scene::Ui
