// The captain and ship lines of fleet listings and the foldable fleet row.
#include "screens/base/modules/controlcenter/ui_assemble_info.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/store/data_helper.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "core/time/timer.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

namespace {

using Zov::Extension::ToLocalize;
namespace P = Zov::Data::Source::Packet;
using Row = UiAssembleFleetInfo;

// Fills and folds one row of a fleet listing. Init takes a fleet record, writes the header and
// collects captains and ships into two lists, but builds no detail lines. OnClickShowDetail later
// turns those lists into copies of two hidden template lines, resizes the row and has the table
// lay itself out again. A moving fleet shows a countdown that changes to the arrived text when it
// ends. Rows are refilled for other fleets, so Init clears what the last one left, and the banish
// box keeps hold of the fleet it was opened for.
const bool kAssembleTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<XUITableViewItem>()
      .Field("BG", &Row::BG)
      .Field("BtnArrow", &Row::BtnArrow)
      .Field("simple_info", &Row::simple_info)
      .Field("commanderIcon", &Row::commanderIcon)
      .Field("LabelUsername", &Row::LabelUsername)
      .Field("LabelStaticShipCount", &Row::LabelStaticShipCount)
      .Field("LabelShipCount", &Row::LabelShipCount)
      .Field("BtnMinus", &Row::BtnMinus)
      .Field("BtnAccelerator", &Row::BtnAccelerator)
      .Field("LabelCompleted", &Row::LabelCompleted)
      .Field("LabelRemainTime", &Row::LabelRemainTime)
      .Field("detail_info", &Row::detail_info)
      .Field("HeroInfo", &Row::HeroInfo)
      .Field("ShipInfo", &Row::ShipInfo)
      .Field("scroll_grid", &Row::scroll_grid);
  Engine::Messages::Register<Row>("OnClickShowDetail", &Row::OnClickShowDetail);
  Engine::Messages::Register<Row>("OnClickBtnAccelerator", &Row::OnClickBtnAccelerator);
  return true;
}();

template <class W>
void AssembleInfoSetShown(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Accepts only text that is a whole number from start to end. "12" passes, while "12a" and empty
// text fail. When no digits can be read, out keeps its value, so callers set it to 0 beforehand.
bool ParseInt(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// ---- fleet row ----

Row::UiAssembleFleetInfo(const UiAssembleFleetInfo& other)
    : XUITableViewItem(other), BG(other.BG), BtnArrow(other.BtnArrow), simple_info(other.simple_info),
      commanderIcon(other.commanderIcon), LabelUsername(other.LabelUsername),
      LabelStaticShipCount(other.LabelStaticShipCount), LabelShipCount(other.LabelShipCount), BtnMinus(other.BtnMinus),
      BtnAccelerator(other.BtnAccelerator), LabelCompleted(other.LabelCompleted),
      LabelRemainTime(other.LabelRemainTime), detail_info(other.detail_info), HeroInfo(other.HeroInfo),
      ShipInfo(other.ShipInfo), scroll_grid(other.scroll_grid) {}

Row::~UiAssembleFleetInfo() = default;

void Row::Awake() {
  XUITableViewItem::Awake();
  // Init may run this before the engine does. The flag lets the setup below happen once, so
  // handlers are not bound again and the folded height is not measured on an unfolded row.
  if (_created) return;
  _created = true;
  if (LabelStaticShipCount) LabelStaticShipCount->Set(ToLocalize(kTextShipCount));
  // The height of the folded row, from which OnClickShowDetail works out every later height.
  if (BG) original_height = BG->height();
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  auto self = Engine::Ref<Row>(this);
  if (BtnArrow) {
    BtnArrow->SetChangeEvent([self](XUIToggleButton&) {
      if (self) self->OnClickShowDetail();
    });
  }
  if (BtnAccelerator) {
    BtnAccelerator->SetEvent([self] {
      if (self) self->OnClickBtnAccelerator();
    });
  }
  // These two serve as templates: they stay hidden, and the unfolded list is made of active
  // copies.
  AssembleInfoSetShown(HeroInfo, false);
  AssembleInfoSetShown(ShipInfo, false);
}

// Both getters give an empty string while the row has no fleet.
std::string Row::path_entity_id() const { return _fleetInfo ? _fleetInfo->entity_id : std::string(); }
std::string Row::fleet_id() const { return _fleetInfo ? _fleetInfo->fleet_id : std::string(); }

// Removes every child of the grid, so the HeroInfo and ShipInfo templates cannot sit under it
// without being destroyed as well.
void Row::ClearDetailLines() {
  if (!scroll_grid) return;
  auto grid = scroll_grid->transform();
  // Runs backwards because detaching a child moves the later ones down an index, and a forward
  // loop would skip some.
  for (int i = grid->childCount() - 1; i >= 0; --i) {
    auto child = grid->GetChild(i);
    if (!child) continue;
    // Hidden at once so a layout pass this frame does not count it.
    child->sceneObject()->SetActive(false);
    // Detached before it is destroyed, so the grid no longer holds the old line when new ones are
    // added straight after.
    child->SetParent({}, false);
    Engine::Destroy(child->sceneObject());
  }
}

// Swaps the countdown for a finished text. Init uses it for a fleet that is not moving, and the
// timer's end uses it for one that was.
void Row::ShowArrived(int32_t textId) {
  AssembleInfoSetShown(LabelRemainTime, false);
  if (LabelCompleted) {
    AssembleInfoSetShown(LabelCompleted, true);
    LabelCompleted->Set(ToLocalize(textId));
  }
}

// Can be called again on the same row for another fleet. It leaves the arrow and the row's height
// alone; OnClickShowDetail sets the height.
void Row::Init(std::shared_ptr<P::FleetInfo> fleetInfo, const std::string& ownerAccountId) {
  if (!_created) Awake();
  _fleetInfo = std::move(fleetInfo);
  _ownerAccountId = ownerAccountId;
  // The lines and lists are emptied before the null check, so a row given no fleet does not keep
  // the last fleet's captains and ships.
  ClearDetailLines();
  captain_list.clear();
  ship_list.clear();
  // Reset on each fill, which is why InitForDefenseSupport sets it only after calling Init.
  is_defense_support = false;
  if (!_fleetInfo) return;
  const auto& fleet = *_fleetInfo;
  if (commanderIcon) commanderIcon->Set(fleet.profile_image, fleet.account_id);
  if (LabelUsername) {
    // The player's own fleet gets a different name colour. The name is escaped so that brackets in
    // it are shown as text and not read as colour marks.
    const char* colour = P::RecordContext::IsMe(fleet.account_id) ? "B1FF2E" : "A0CFFA";
    LabelUsername->Set(Zov::Text::Format("[{0}]{1}", colour, Widgets::EscapeMarkup(fleet.name)));
  }
  int64_t total = 0;
  for (const auto& [id, count] : fleet.departure_ships) total += count;
  if (LabelShipCount) LabelShipCount->SetCount(total, 1);
  // Keyed by hero id, and a slot with an empty id is left out. If both slots held the same hero,
  // the level of the second would remain.
  if (fleet.captain && !fleet.captain->hero_id.empty()) captain_list[fleet.captain->hero_id] = fleet.captain->level;
  if (fleet.sub_captain && !fleet.sub_captain->hero_id.empty()) {
    captain_list[fleet.sub_captain->hero_id] = fleet.sub_captain->level;
  }
  for (const auto& [idText, count] : Zov::Data::Helper::GetSortedShipListByGrade(fleet.departure_ships)) {
    int32_t id = 0;
    // A ship key that is not a whole number gets no detail line, though its count is already part
    // of the total above.
    if (ParseInt(idText, id)) ship_list[id] = count;
  }
  if (P::path_MapEntityCommandExtension::IsMovingCommand(fleet.FleetCommand())) {
    AssembleInfoSetShown(LabelCompleted, false);
    if (LabelRemainTime) {
      AssembleInfoSetShown(LabelRemainTime, true);
      // The label outlives the fleet it showed. Without this, each refill would add one more
      // listener to the same timer.
      LabelRemainTime->onTimerEnd.RemoveAllListeners();
      auto self = Engine::Ref<Row>(this);
      LabelRemainTime->onTimerEnd.AddListener([self] {
        if (self) self->ShowArrived(kTextArrived);
      });
      // Set after the listener is added, so the end of the countdown finds its handler in place.
      LabelRemainTime->SetTimeLeft(XDateTime::EpochToDateTime(fleet.end_time));
    }
  } else {
    ShowArrived(kTextArrived);
  }
}

void Row::InitForDefenseSupport(std::shared_ptr<P::FleetInfo> info) {
  Init(std::move(info), P::RecordContext::MyAccountId());
  // A fleet still under way keeps its countdown; an arrived one is stationed.
  if (LabelCompleted && LabelCompleted->sceneObject()->activeSelf()) LabelCompleted->Set(ToLocalize(kTextStationed));
  is_defense_support = true;
}

void Row::SetBanishButton(bool enable, BanishCallback callback) {
  if (BtnMinus) BtnMinus->SetEnable(enable);
  // Turning the button off leaves the earlier click handler and callback stored; a later call with
  // enable set replaces both.
  if (!enable) return;
  auto self = Engine::Ref<Row>(this);
  if (BtnMinus) {
    BtnMinus->SetEvent([self] {
      if (self) self->OnClickBanishAssembleMember();
    });
  }
  OnSendBanish = std::move(callback);
}

void Row::OnClickBanishAssembleMember() {
  if (!_fleetInfo) return;
  auto self = Engine::Ref<Row>(this);
  // The same button serves two lists, and only the question in the box depends on which one filled
  // the row.
  const int32_t message = is_defense_support ? kTextBanishSupport : kTextBanishAssemble;
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBanishTitle),
                               Zov::Text::Format(ToLocalize(message), Widgets::EscapeMarkup(_fleetInfo->name)),
                               // The fleet tapped: a refill while the box is up
                               // deals this row out for another fleet.
                               [self, fleet = _fleetInfo](Result result) {
                                 // The fleet travels with the box as a shared pointer, so the
                                 // answer does not depend on what _fleetInfo points to by then.
                                 if (self) self->BanishAssembleMemberPopupCallback(result, fleet);
                               });
}

// Acts only on a Yes, with a fleet and a stored callback. The callback receives the player's own
// account id, then the account id and fleet id of the fleet being sent away.
void Row::BanishAssembleMemberPopupCallback(Result result, const std::shared_ptr<P::FleetInfo>& fleet) {
  if (result != Result::Yes || !fleet || !OnSendBanish) return;
  OnSendBanish(P::RecordContext::MyAccountId(), fleet->account_id, fleet->fleet_id);
}

// Rebuilds the row for the arrow's present state. Lines are always removed first and made again
// only when unfolded, so calling it twice does not double them.
void Row::OnClickShowDetail() {
  // A row without an arrow counts as folded.
  const bool unfolded = BtnArrow && BtnArrow->value();
  ClearDetailLines();
  int32_t height = original_height;
  if (unfolded && scroll_grid) {
    // Starts at one so that halving rounds up. Three lines bring it to 4, which gives 2 grid rows;
    // with a cell height of 40 and a folded height of 100 the row becomes 40 * 2 + 100 + 10 = 190.
    int32_t count = 1;
    auto parent = scroll_grid->transform();
    for (const auto& [heroKey, level] : captain_list) {
      if (!HeroInfo) break;
      auto copy = Engine::Instantiate(HeroInfo, parent);
      if (!copy) continue;
      copy->transform()->localPosition({0, 0, 0});
      copy->transform()->localScale({1, 1, 1});
      // The template is hidden, so its copy has to be switched on explicitly.
      copy->sceneObject()->SetActive(true);
      copy->Set(heroKey, level, false);
      ++count;
    }
    for (const auto& [shipId, shipCount] : ship_list) {
      if (!ShipInfo) break;
      auto copy = Engine::Instantiate(ShipInfo, parent);
      if (!copy) continue;
      copy->transform()->localPosition({0, 0, 0});
      copy->transform()->localScale({1, 1, 1});
      copy->sceneObject()->SetActive(true);
      copy->Set(shipId, shipCount);
      ++count;
    }
    // Two detail lines share one grid row.
    height = static_cast<int32_t>(scroll_grid->cellHeight) * (count / 2) + original_height + 10;
  }
  if (BG) {
    BG->height(height);
    // The collider follows the background, so the area that takes taps matches the row's visible
    // size.
    if (auto box = BG->sceneObject()->GetComponent<Widgets::BoxCollider>()) {
      box->size = {static_cast<float>(BG->width()), static_cast<float>(BG->height()), 0};
    }
  }
  if (detail_info) detail_info->SetEnable(unfolded);
  // Comes after the background has its new height, because the row's own widget copies it.
  if (_widget && BG) _widget->height(BG->height());
  // The inner grid is laid out first and the table last, when the row already has its final height
  // and the rows around it can be moved to fit.
  if (scroll_grid) scroll_grid->Reposition();
  // Uses the table the row belongs to, and searches the parents only when none is set.
  auto view = owner ? owner : sceneObject()->GetComponentInParent<XUITableView>(true);
  if (view) view->Reposition();
}

void Row::OnClickBtnAccelerator() {
  if (!_fleetInfo) return;
  // The popup offers the speed-up items of this moving fleet.
  using SpeedUp = Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem;
  // The popup may fail to open, and then nothing is filled in. It works with the fleet's entity
  // id, not the fleet id, and with both times converted to epoch values.
  if (auto popup = Zov::UI_::OpenPopUp<SpeedUp>(true, true)) {
    popup->SetContent(_fleetInfo->entity_id, Vantel::Utility::Timer::ToEpochFromSecondsHeld(_fleetInfo->start_time),
                      Vantel::Utility::Timer::ToEpochFromSecondsHeld(_fleetInfo->end_time));
  }
}

void Row::OnRemove() {
  XUITableViewItem::OnRemove();
  // Puts the arrow back to folded, so the row does not carry an unfolded state over to its next
  // use.
  if (BtnArrow) BtnArrow->Set(false);
}

// Compares two ships by their table rows, where a negative result puts the first one ahead.
int Row::SortDefault(const ShipPair& a, const ShipPair& b) {
  int32_t ka = 0, kb = 0;
  ParseInt(a.first, ka);
  ParseInt(b.first, kb);
  const auto* rb = Zov::Table::Manager::unit_ship.GetItem(kb);
  if (!rb) return -1;
  const auto* ra = Zov::Table::Manager::unit_ship.GetItem(ka);
  if (!ra) return 0;
  // The higher grade goes first, so grade 5 against grade 3 gives -1. With equal grades the lower
  // KIND goes first, and 0 means both are equal.
  if (ra->GRADE != rb->GRADE) return ra->GRADE > rb->GRADE ? -1 : 1;
  return ra->KIND < rb->KIND ? -1 : (ra->KIND > rb->KIND ? 1 : 0);
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(BG);
  v(BtnArrow);
  v(simple_info);
  v(commanderIcon);
  for (auto* r : {&LabelUsername, &LabelStaticShipCount, &LabelShipCount, &LabelCompleted, &LabelRemainTime}) v(*r);
  v(BtnMinus);
  v(BtnAccelerator);
  v(detail_info);
  v(HeroInfo);
  v(ShipInfo);
  v(scroll_grid);
  // Found in Awake and not a template field, but it is still a held reference, so it is visited
  // with the others.
  v(_widget);
}

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
