#pragma once
// The command of an empty cell: in the player's own sector the command ring
// with the cell's coordinates, a share button that bookmarks the cell, the
// owner of the guild zone the cell lies in, and three to five buttons (the
// planet-area display, the station move, the occupation of the cell, the
// guild-building list for ranks 4 and 5, and the move into the guild's own
// zone with its cool-down). Outside the own sector it shows nothing.
#include <vector>

#include "core/field/field_position.h"
#include "field/command/ui_field_object_command.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldCommand : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldCommand";
  UiFieldCommand() = default;
  UiFieldCommand(const UiFieldCommand& other) : UiPageForZov(other) {}

  // `followTarget` stands at the cell's centre; `isShowCommands` is true
  // exactly when the cell lies in the player's own sector.
  UiFieldCommand* SetContent(const Engine::Ref<Engine::Transform>& followTarget, const Zov::FieldPosition& position,
                             bool isShowCommands);
  void OnClickOccupationEmptyField(Engine::Vector2Int location);
  static bool CheckInsideCouncilArea(Engine::Vector2Int spot);
  static bool CheckInsideOccupationPlanetArea(Engine::Vector2Int spot);
  bool Back() override { return false; }

  // The ring opened by the last SetContent, or none.
  Engine::Ref<UiFieldObjectCommand> Command() const { return _command; }
  // The buttons of the last SetContent, in ring order.
  static std::vector<UiFieldObjectCommandButton::Content> BuildButtons(const Zov::FieldPosition& position,
                                                                      const Engine::Ref<UiFieldCommand>& page);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFieldObjectCommand> _command;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
