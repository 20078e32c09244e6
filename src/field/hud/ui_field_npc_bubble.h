#pragma once
// The speech bubble of a neutral fleet or of a fleet's captain: a talk label
// whose bubble animation plays from its start on every new line.
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace Engine {
class Animator;
}

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldNpcBubble : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldNpcBubble";
  UiFieldNpcBubble() = default;
  UiFieldNpcBubble(const UiFieldNpcBubble& other);
  ~UiFieldNpcBubble() override;

  Engine::Ref<Widgets::Label> labelTalk;
  Engine::Ref<Engine::Animator> animatorBubble;
  // Set in the template: the state the bubble plays and how long it lasts.
  std::string startStateName = "start";
  float animationDuration = 2.0f;

  // The line is a table's text (never a player's): shown as it stands.
  void SetTalk(const std::string& text);
  float BubbleAnimatorDuration() const { return animationDuration; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
