/*
 * Puts a row of buttons over a followed world transform. SetContent is the full path: it builds
 * the button list, SetTarget hands Root and the transform to a follower component, and SetButtons
 * shows the one menu made for that number of buttons. The setters return this so that calls can be
 * chained.
 */
#include "field/command/ui_field_structure_command.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
const bool kStructureCommandTypes = [] {
  Engine::TemplateTypes::Register<UiFieldStructureCommand>(UiFieldStructureCommand::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("Root", &UiFieldStructureCommand::Root)
      .Field("Menus", &UiFieldStructureCommand::Menus);
  return true;
}();
}  // namespace

// The follower is left out of the copy, so the new page finds or adds one on its own scene object.
UiFieldStructureCommand::UiFieldStructureCommand(const UiFieldStructureCommand& other)
    : UiPageForZov(other), Root(other.Root), Menus(other.Menus) {}

void UiFieldStructureCommand::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(Root);
  for (auto& m : Menus) v(m);
  v(_followTargetInGame);
}

Engine::Ref<UiFollowTargetInGame> UiFieldStructureCommand::FollowTargetInGame() {
  // An existing component is looked up before one is added, and the result is kept, so repeated
  // calls share one follower.
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->GetComponent<UiFollowTargetInGame>();
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->AddComponent<UiFollowTargetInGame>();
  return _followTargetInGame;
}

UiFieldStructureCommand* UiFieldStructureCommand::SetTarget(const Engine::Ref<Engine::Transform>& followTarget,
                                                            Engine::Vector3 offset) {
  if (auto follow = FollowTargetInGame()) follow->Set(Root, followTarget, offset);
  return this;
}

UiFieldStructureCommand* UiFieldStructureCommand::SetButtons(const std::vector<Content>& buttonContens) {
  const size_t n = buttonContens.size();
  // Menus is indexed by button count less one: two buttons show Menus[1] and hide the rest. A
  // count of zero, or one above Menus.size(), changes nothing, so SetContent needs at least two
  // entries here.
  if (n == 0 || n > Menus.size()) return this;
  for (size_t i = 0; i < Menus.size(); ++i) {
    if (!Menus[i]) continue;
    Menus[i]->sceneObject()->SetActive(i == n - 1);
    if (i == n - 1) Menus[i]->SetContent(buttonContens);
  }
  return this;
}

UiFieldStructureCommand* UiFieldStructureCommand::SetContent(const Engine::Ref<Engine::Transform>& followTarget,
                                                             Engine::Vector2Int /*location*/, ButtonType buttonType,
                                                             std::function<void()> callbackOk,
                                                             std::function<void()> callbackCancel) {
  std::vector<Content> contents{Content(buttonType, std::move(callbackOk)),
                                Content(ButtonType::cancel, std::move(callbackCancel))};
  SetTarget(followTarget, Engine::Vector3());
  return SetButtons(contents);
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
