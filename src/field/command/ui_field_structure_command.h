#pragma once
// The two buttons that ride on a structure's ghost while it is being placed:
// the confirm button of the placement kind, then `cancel`.
#include <functional>
#include <vector>

#include "field/command/ui_field_object_command.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldStructureCommand : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldStructureCommand";
  using ButtonType = UiFieldObjectCommandButton::ButtonType;
  using Content = UiFieldObjectCommandButton::Content;

  UiFieldStructureCommand() = default;
  UiFieldStructureCommand(const UiFieldStructureCommand& other);

  Engine::Ref<Engine::Transform> Root;
  std::vector<Engine::Ref<UiFieldObjectCommandMenu>> Menus;

  Engine::Ref<UiFollowTargetInGame> FollowTargetInGame();
  UiFieldStructureCommand* SetTarget(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset);
  UiFieldStructureCommand* SetButtons(const std::vector<Content>& buttonContens);
  // `location` is the ghost's cell; the buttons do not depend on it.
  UiFieldStructureCommand* SetContent(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector2Int location,
                                      ButtonType buttonType, std::function<void()> callbackOk,
                                      std::function<void()> callbackCancel);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFollowTargetInGame> _followTargetInGame;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
