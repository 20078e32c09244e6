/*
 * Prepares the war detail popup's data and sizes one of its slots. Ship entries are matched by
 * numeric id to table rows and sorted for display, and participants are compared by summed kills.
 * The component measures its sample widgets on the first ReSetPosition, keeps those measurements,
 * and turns row counts into a height that it pushes to the slot's widget and sprite. Template
 * registration happens during static initialization, through a constant whose value only serves to
 * run it.
 */
#include "screens/mail/reports/mail_war_detail_keys.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "data/records/fleet_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail {

namespace {

int64_t WarDetailKillSum(const Data::Source::Packet::WarDetail& participant) {
  int64_t sum = 0;
  for (const auto& [key, ship] : participant.ship_data) sum += WarDetailKill(ship);
  return sum;
}

// Kind 3 goes after every other kind.
int32_t WarDetailKindOrder(int32_t kind) { return kind == 3 ? std::numeric_limits<int32_t>::max() : kind; }

}  // namespace

int32_t WarDetailKill(const Data::Source::Packet::WarDetailShipInfo& ship) { return ship.kill; }

int64_t WarDetailCompareByKill(const Data::Source::Packet::WarDetail& a, const Data::Source::Packet::WarDetail& b) {
  return WarDetailKillSum(a) - WarDetailKillSum(b);
}

// The info pointers in the result point into participant.ship_data, so the participant must
// outlive the returned list and its ship_data must not change meanwhile.
std::vector<WarDetailShip> WarDetailShips(const Data::Source::Packet::WarDetail& participant) {
  std::vector<WarDetailShip> ships;
  for (const auto& [key, info] : participant.ship_data) {
    int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be a number: "12a" parses as 12 but stops before the end, so it is
    // dropped, as is a value too large for 32 bits.
    if (key.empty() || ec != std::errc() || ptr != key.data() + key.size()) continue;
    if (const auto* row = Table::Manager::unit_ship.GetItem(id)) ships.push_back({row, &info});
  }
  // Kinds 3, 1, 5 come out as 1, 5, 3. Ships equal in kind and grade keep their order from
  // ship_data, because the sort is stable.
  std::stable_sort(ships.begin(), ships.end(), [](const WarDetailShip& a, const WarDetailShip& b) {
    const int32_t ka = WarDetailKindOrder(a.row->KIND), kb = WarDetailKindOrder(b.row->KIND);
    if (ka != kb) return ka < kb;
    return a.row->GRADE > b.row->GRADE;
  });
  return ships;
}

void UiMailAutoHeight::UiMailHeightSlot::Setheight(float height) const {
  // The cast drops the fraction, so 120.9 becomes 120, and widget and sprite get the same whole
  // number.
  const int whole = static_cast<int>(height);
  if (widget) {
    widget->height(whole);
    // The collider is refitted after the new height is set, so that it matches it.
    widget->ResizeCollider();
  }
  if (sprite) sprite->height(whole);
}

namespace {

const bool kAutoHeightTypes = [] {
  using A = UiMailAutoHeight;
  Engine::TemplateTypes::Register<A>(A::FullName)
      .Field("Baseheight", &A::Baseheight)
      .Field("Addheight", &A::Addheight)
      .Field("TopUiWidgets", &A::TopUiWidgets)
      .Field("SampleUiWidget", &A::SampleUiWidget)
      .Field("_Table", &A::_Table)
      .Field("_Grid", &A::_Grid)
      .Field("SampleUiWidget2", &A::SampleUiWidget2)
      .Field("_Table2", &A::_Table2)
      .Field("_Grid2", &A::_Grid2)
      // The sized slot is a pair of references, written by a template as two
      // fields of its own.
      .Custom("ASlot.widget",
              [](A& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                a.ASlot.widget = Engine::TemplateValueAs<Engine::Ref<Widgets::Widget>>(v, r);
              })
      .Custom("ASlot.sprite", [](A& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        a.ASlot.sprite = Engine::TemplateValueAs<Engine::Ref<Widgets::Sprite>>(v, r);
      });
  return true;
}();

}  // namespace

// The cached measurements, the flag and _height are left at their defaults, so a copy measures its
// own references on its first ReSetPosition.
UiMailAutoHeight::UiMailAutoHeight(const UiMailAutoHeight& other)
    : Engine::Component(other),
      Baseheight(other.Baseheight),
      Addheight(other.Addheight),
      ASlot(other.ASlot),
      TopUiWidgets(other.TopUiWidgets),
      SampleUiWidget(other.SampleUiWidget),
      _Table(other._Table),
      _Grid(other._Grid),
      SampleUiWidget2(other.SampleUiWidget2),
      _Table2(other._Table2),
      _Grid2(other._Grid2) {}

// A reference field added to the class belongs here as well as in the copy constructor and the
// template registration.
void UiMailAutoHeight::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(ASlot.widget), v(ASlot.sprite), v(SampleUiWidget), v(_Table), v(_Grid), v(SampleUiWidget2), v(_Table2), v(_Grid2);
  for (auto& w : TopUiWidgets) v(w);
}

void UiMailAutoHeight::Initalize() {
  if (SampleUiWidget) {
    fHeight = static_cast<float>(SampleUiWidget->height());
    if (_Table) {
      paddingY = _Table->padding.y;
      columns = static_cast<float>(_Table->columns);
    } else if (_Grid) {
      paddingY = 0;
      columns = static_cast<float>(_Grid->maxPerLine);
    }
  }
  if (SampleUiWidget2) {
    fHeight2 = static_cast<float>(SampleUiWidget2->height());
    if (_Table2) {
      paddingY2 = _Table2->padding.y;
      columns2 = static_cast<float>(_Table2->columns);
    } else if (_Grid2) {
      paddingY2 = 0;
      columns2 = static_cast<float>(_Grid2->maxPerLine);
    }
  }
  // TopHeight is added to, not assigned, so a second run would count these widgets twice;
  // _bInitalize keeps ReSetPosition from causing one.
  for (const auto& w : TopUiWidgets)
    if (w) TopHeight += static_cast<float>(w->height());
  _bInitalize = true;
}

void UiMailAutoHeight::ReSetPosition(int32_t sampleCount, int32_t subcount) {
  if (!_bInitalize) Initalize();
  if (sampleCount == 0) {
    _height = Baseheight;
  } else {
    // A layout of "0 columns" is one line: every row side by side.
    const float c1 = columns > 0 ? columns : static_cast<float>(std::max(sampleCount, 1));
    const float c2 = columns2 > 0 ? columns2 : static_cast<float>(std::max(subcount, 1));
    // Rounding up gives a part-filled line its full height: 7 rows in 3 columns take 3 lines. With
    // base 100, added 20, top 30, padding 5, row height 40 and no second rows, the height is 150 +
    // 45 * 3 = 285.
    const float a = std::ceil(static_cast<float>(sampleCount) / c1);
    const float b = std::ceil(static_cast<float>(subcount) / c2);
    _height = Baseheight + Addheight + TopHeight + (paddingY + fHeight) * a + (paddingY2 + fHeight2) * b;
  }
  ASlot.Setheight(_height);
}

}  // namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail
