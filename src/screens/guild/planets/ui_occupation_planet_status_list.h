/*
 * Declares the page that lists one grade's occupation planets and the row that shows a single
 * planet. The page owns the flow: a tab sets the grade and asks the server, and the arriving
 * status data is turned into rows, each filled through the row's Set. Both types are built from
 * templates, so their public Ref members are filled by registered name, while the private members
 * hold state made at run time.
 */
#pragma once
// Every occupation planet of one grade with its state, owner and occupant,
// the planets of the player's guild first; one tab per grade, each asking
// the server for the planets' status anew.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Table {
struct planet_etcTableItem;
}
namespace Zov::Data::Target {
class OccupationPlanetStatusData;
class OccupationPlanetStatusInformation;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::OccupationPlanet {

// One planet's line. It is reused for different planets, so its contents hold only until the next
// Set.
class UiFrameOccupationPlanetStatusItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiFrameOccupationPlanetStatusItem";
  UiFrameOccupationPlanetStatusItem() = default;
  // Copies the template's references but neither _planet nor the colours; a clone gets those from
  // Set and Awake.
  UiFrameOccupationPlanetStatusItem(const UiFrameOccupationPlanetStatusItem& other);

  Engine::Ref<Widgets::Sprite> spriteIcon, spriteNormal, spriteBattle;
  Engine::Ref<Widgets::Label> labelState, labelName, labelPosition, labelOwnerTitle, labelOwner, labelOccupantTitle,
      labelOccupant;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;
  std::vector<Engine::Ref<Widgets::Widget>> widgetBuffs;
  // Parallel lists: entry i of each belongs to the planet's ability i.
  std::vector<Engine::Ref<Widgets::Label>> labelBuffDesc, labelBuffValue;

  void Set(const Zov::Data::Target::OccupationPlanetStatusInformation& planet);
  // Null before the first Set, and also when the planet's key has no table entry.
  const Zov::Table::planet_etcTableItem* Planet() const { return _planet; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Kept after Set because the position button reads the coordinates from it when clicked.
  Zov::Table::RowRef<Zov::Table::planet_etcTableItem> _planet;
  Engine::Color _myGuild, _otherGuild, _locked, _war, _peace;
};

class UiOccupationPlanetStatusList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetStatusList";
  static constexpr int32_t kTextTitle = 103927;
  using Row = UiFrameOccupationPlanetStatusItem;

  UiOccupationPlanetStatusList() = default;
  // The grade, the row lists and _built start fresh in a copy, so it sets itself up in
  // InitializePage and shares no rows with its source.
  UiOccupationPlanetStatusList(const UiOccupationPlanetStatusList& other);

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTab;
  // Every label showing the name of grade 1 ... 5.
  std::vector<Engine::Ref<Widgets::Label>> labelTab1, labelTab2, labelTab3, labelTab4, labelTab5;
  // labelBattleCount receives the grade's OccupiedPlanetCount, labelAllCount its PlanetCount.
  Engine::Ref<Widgets::Label> labelAllTitle, labelAllCount, labelBattleTitle, labelBattleCount;
  Engine::Ref<Widgets::Widget> widgetPool;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Row> itemTemplate;

  // Rebuilds the whole list for the selected grade; data for other grades in the same object is
  // ignored.
  void OnUpdateOccupationPlanetStatus(const Zov::Data::Target::OccupationPlanetStatusData& data);
  void AllPush();
  void OnClickContentPageRightTopButton();
  int32_t SelectedGrade() const { return _grade; }
  const std::vector<Engine::Ref<Row>>& Rows() const { return _rows; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnTab(int index);
  Engine::Ref<Row> TakeRow();
  // 1 to 5 by the tab chosen, 0 before the first tab and after closing.
  int32_t _grade = 0;
  // _rows holds the rows on show in display order, _spare the parked ones. A row is in one list at
  // a time.
  std::vector<Engine::Ref<Row>> _rows, _spare;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
