/*
 * Declares a popup page and the row type it lists its entries with. A caller passes SetContents a
 * score list and the id of the occupying guild; the occupant has its own labels and mark on the
 * page, and the other guilds are shown through rows of the item type. The page holds its rows in
 * two lists of references, one of which can be read from outside through Rows.
 */
#pragma once
// One planet's occupation score: the guild occupying it now with its time
// there, and every other guild that held it, longest held first.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
// Only declared here, which is enough to name the vector type; code that fills or sorts a
// ScoreList needs the full definition.
struct OccupationPlanetScore;
}

namespace Zov::Scene::Ui::Content::OccupationPlanet {

class UiOccupationPlanetStatusItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetStatusItem";
  UiOccupationPlanetStatusItem() = default;
  // Defined out of line, so look at that definition as well when adding a field to the row.
  UiOccupationPlanetStatusItem(const UiOccupationPlanetStatusItem& other);

  Engine::Ref<Widgets::Label> labelGuildName, labelStaticTime, labelTime;
  Engine::Ref<Widgets::Sprite> spriteGuildMark;

  Engine::Ref<UiOccupationPlanetStatusItem> SetContent(const std::string& shortName, const std::string& guildName,
                                                       const std::string& guildMark, int64_t time);
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupOccupationPlanetStatus : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiPopupOccupationPlanetStatus";
  using Row = UiOccupationPlanetStatusItem;
  using ScoreList = std::vector<Zov::Data::Source::Packet::OccupationPlanetScore>;

  UiPopupOccupationPlanetStatus() = default;
  UiPopupOccupationPlanetStatus(const UiPopupOccupationPlanetStatus& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelStatus, labelEmpty, labelTime, labelStaticTime,
      labelOccupantName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Widget> widgetTime, widgetOccupant;
  Engine::Ref<Widgets::Sprite> spriteOccupantMark;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<Row> itemTemplate;

  // Sorts the list in place, longest held first; the occupant (guild id
  // above 0) fills the occupant line instead of a row.
  Engine::Ref<UiPopupOccupationPlanetStatus> SetContents(ScoreList& scores, int32_t occupantGuildId);
  void PushAll();
  Engine::Ref<Row> GetItem();
  // Hands out the page's own vector, not a copy, so what a caller sees through it changes when the
  // page changes its rows.
  const std::vector<Engine::Ref<Row>>& Rows() const { return _items; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Both lists hold counted references of the same row type, so a row can move from one to the
  // other without being built again.
  std::vector<Engine::Ref<Row>> _items, _pool;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
