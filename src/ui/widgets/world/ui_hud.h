#pragma once
// A HUD over a thing of the 3D world (a name tag, a state icon, a speech
// bubble): a frame whose content follows a world transform through its
// follower, and which can stop following and hide.
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content {

class UiFollowTargetInGame;

class UiHud : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiHud";
  UiHud() = default;
  UiHud(const UiHud&) = default;
  ~UiHud() override;

  // The HUD's content: what follows and what hides.
  Engine::Ref<Engine::Transform> Root;
  Engine::Ref<UiFollowTargetInGame> FollowTargetInGame;

  // Follows `followTarget` (plus `offset`) with the content, from the next camera update.
  void Set(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset);
  // Stops (false) or resumes (true) following, and hides or shows the content.
  void Activate(bool active);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A HUD with one line of speech.
class UiSpeechBubble : public UiHud {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiSpeechBubble";
  UiSpeechBubble() = default;
  UiSpeechBubble(const UiSpeechBubble&) = default;
  ~UiSpeechBubble() override;

  Engine::Ref<Widgets::Label> labelSpeech;

  // The text, shown as it stands.
  void SetContent(const std::string& text);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content
