#pragma once
// What the war detail popup orders and sizes by: a participant's kills, its
// ships (known ships only, kind 3 last, then the higher grade first), and
// the height of one auto-sized slot.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Widgets {
class Sprite;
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
  const Table::unit_shipTableItem* row = nullptr;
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
};

}  // namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail
