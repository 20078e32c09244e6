#pragma once
// One occupation planet as a row: its icon, name and cell (a tap goes there
// on the map), its two buffs, and for the guild's own list the button that
// gives the planet up.
#include <functional>
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct planet_etcTableItem;
}

namespace Zov::Scene::Ui::Content::OccupationPlanet {

class UiOccupationPlanetInfoItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetInfoItem";
  using DiscardAction = std::function<void(const std::string&)>;

  UiOccupationPlanetInfoItem() = default;
  UiOccupationPlanetInfoItem(const UiOccupationPlanetInfoItem& other);

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName, labelPosition, labelStaticBuff, labelBuffDesc1, labelBuffValue1,
      labelBuffDesc2, labelBuffValue2, labelDiscard;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition, buttonDiscard;

  // Nothing changes without a row; the discard button (where the row has
  // one) is shown only to members who may give planets up.
  Engine::Ref<UiOccupationPlanetInfoItem> SetContents(const Zov::Table::planet_etcTableItem* row,
                                                      DiscardAction discard);
  Engine::Ref<UiOccupationPlanetInfoItem> SetContent(const std::string& planetKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// A planet buff's two texts: the description, and the value followed by its
// unit text ("5%", "2.5%"); both empty without a skill_planet row.
struct PlanetBuffText {
  std::string description, value;
};
PlanetBuffText PlanetBuff(int32_t skillPlanetKey);

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
