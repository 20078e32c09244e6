#pragma once
// The description of one kind of guild building and one line per ability
// it gives the guild.
#include <cstdint>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Table {
struct guild_buildingTableItem;
struct skill_etcTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

class UiGuildBuildingInfoAbility : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingInfoAbility";
  UiGuildBuildingInfoAbility() = default;
  UiGuildBuildingInfoAbility(const UiGuildBuildingInfoAbility&) = default;

  Engine::Ref<Widgets::Sprite> IconSkill;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Label> LabelDescription;

  void Set(const Zov::Table::skill_etcTableItem& row);
  void OnClose();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildBuildingInfo : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingInfo";
  UiGuildBuildingInfo() = default;
  // Settings only: a copy holds no entries.
  UiGuildBuildingInfo(const UiGuildBuildingInfo& other);

  Engine::Ref<Widgets::Label> LabelDescription;
  Engine::Ref<Widgets::Grid> Grid;
  Engine::Ref<UiGuildBuildingInfoAbility> sample;
  std::vector<Engine::Ref<UiGuildBuildingInfoAbility>> ability_list;

  void SetContent(const Zov::Table::guild_buildingTableItem& row);
  // A free entry (the first hidden one, else a new copy of the sample), shown.
  Engine::Ref<UiGuildBuildingInfoAbility> NewItem();

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
