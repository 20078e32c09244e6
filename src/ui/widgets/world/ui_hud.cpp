/*
 * Connects a HUD's content to the follower that places it over a world transform. Set hands the
 * follower Root as the element to move, and Activate switches the follower and Root together.
 * UiSpeechBubble adds only a text label to this.
 */
#include "ui/widgets/world/ui_hud.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiHud>(UiHud::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Root", &UiHud::Root)
      .Field("FollowTargetInGame", &UiHud::FollowTargetInGame);
  Engine::TemplateTypes::Register<UiSpeechBubble>(UiSpeechBubble::FullName)
      .Inherits<UiHud>()
      .Field("labelSpeech", &UiSpeechBubble::labelSpeech);
  return true;
}();
}  // namespace

UiHud::~UiHud() = default;

void UiHud::VisitReferences(Engine::ReferenceVisitor& v) {
  Vantel::Framework::UI::UiFrame::VisitReferences(v);
  v(Root);
  v(FollowTargetInGame);
}

void UiHud::Set(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset) {
  // `offset` replaces the follower's own Offset, it is not added to it.
  if (FollowTargetInGame) FollowTargetInGame->Set(Root, followTarget, offset);
}

void UiHud::Activate(bool active) {
  // The follower sets Root's active state itself at each step, so hiding Root alone would last
  // only until the next camera update that finds the point in view.
  if (FollowTargetInGame) FollowTargetInGame->enabled(active);
  if (Root) Root->sceneObject()->SetActive(active);
}

UiSpeechBubble::~UiSpeechBubble() = default;

void UiSpeechBubble::VisitReferences(Engine::ReferenceVisitor& v) {
  UiHud::VisitReferences(v);
  v(labelSpeech);
}

void UiSpeechBubble::SetContent(const std::string& text) {
  // Without a label the text is dropped, not kept for later.
  if (labelSpeech) labelSpeech->text(text);
}

}  // namespace Zov::Scene::Ui::Content
