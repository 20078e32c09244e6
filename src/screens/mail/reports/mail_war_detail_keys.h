#pragma once
// What the war detail popup orders and sizes by: a participant's kills, its
// ships (known ships only, kind 3 last, then the higher grade first), and
// the height of one auto-sized slot.
#include <cstdint>
#include <vector>

#include "data/tables/row_ref.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Widgets {
class Grid;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct WarDetail;
struct WarDetailShipInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Table {
struct unit_shipTableItem;
}

namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail {

// The kills of one ship entry.
int32_t WarDetailKill(const Data::Source::Packet::WarDetailShipInfo& ship);
// First minus second, by the kills over all their ships (summed in 64 bits).
int64_t WarDetailCompareByKill(const Data::Source::Packet::WarDetail& a, const Data::Source::Packet::WarDetail& b);

struct WarDetailShip {
  Table::RowRef<Table::unit_shipTableItem> row;
  const Data::Source::Packet::WarDetailShipInfo* info = nullptr;
};
// The rows of a participant's ships: an id that names no ship is left out.
std::vector<WarDetailShip> WarDetailShips(const Data::Source::Packet::WarDetail& participant);

class UiMailAutoHeight : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailAutoHeight";
  // One sized piece: a widget (its collider follows) and a sprite, either may be absent.
  struct UiMailHeightSlot {
    Engine::Ref<Widgets::Widget> widget;
    Engine::Ref<Widgets::Sprite> sprite;
    // Cut to a whole height.
    void Setheight(float height) const;
  };

  UiMailAutoHeight() = default;
  UiMailAutoHeight(const UiMailAutoHeight& other);

  float Baseheight = 0;
  float Addheight = 0;
  UiMailHeightSlot ASlot;
  std::vector<Engine::Ref<Widgets::Widget>> TopUiWidgets;
  // The first kind of row and what lays it out (a table, else a grid).
  Engine::Ref<Widgets::Widget> SampleUiWidget;
  Engine::Ref<Widgets::Table> _Table;
  Engine::Ref<Widgets::Grid> _Grid;
  // The second kind of row.
  Engine::Ref<Widgets::Widget> SampleUiWidget2;
  Engine::Ref<Widgets::Table> _Table2;
  Engine::Ref<Widgets::Grid> _Grid2;

  // The slot's height for that many rows of each kind: Baseheight alone
  // without rows of the first kind.
  void ReSetPosition(int32_t sampleCount, int32_t subcount);
  // Reads the row heights, paddings and column counts once.
  void Initalize();
  float Height() const { return _height; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  float TopHeight = 0, fHeight = 0, paddingY = 0, columns = 1, fHeight2 = 0, paddingY2 = 0, columns2 = 1;
  bool _bInitalize = false;
  float _height = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail
