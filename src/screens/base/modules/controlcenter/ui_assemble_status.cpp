// The assemble status page and its member and join rows.
#include "screens/base/modules/controlcenter/ui_assemble_status.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "core/x/x_date_time.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/field_formulas.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_progress.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "core/time/timer.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

namespace {

using Zov::Extension::ToLocalize;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Item = UiAssembleStatusItem;
using Page = UiAssembleStatus;

// Registration happens as a side effect of initialising this constant, while the program's static
// objects are set up, so no caller has to start it. The strings are independent of the C++ names:
// renaming a member does not rename the field it is registered under.
const bool kStatusTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<XUITableViewItem>()
      .Field("BG", &Item::BG)
      .Field("BtnArrow", &Item::BtnArrow)
      .Field("widgetEmpty", &Item::widgetEmpty)
      .Field("LabelJoin", &Item::LabelJoin)
      .Field("simple_info", &Item::simple_info)
      .Field("commanderIcon", &Item::commanderIcon)
      .Field("LabelUsername", &Item::LabelUsername)
      .Field("LabelStaticShipCount", &Item::LabelStaticShipCount)
      .Field("LabelShipCount", &Item::LabelShipCount)
      .Field("BtnMinus", &Item::BtnMinus)
      .Field("LabelCompleted", &Item::LabelCompleted)
      .Field("LabelRemainTime", &Item::LabelRemainTime)
      .Field("ProgressRemainTime", &Item::ProgressRemainTime)
      .Field("SpriteMine", &Item::SpriteMine)
      .Field("detail_info", &Item::detail_info)
      .Field("HeroInfo", &Item::HeroInfo)
      .Field("SubHeroInfo", &Item::SubHeroInfo)
      .Field("ShipInfo", &Item::ShipInfo)
      .Field("scroll_grid", &Item::scroll_grid);
  // These handlers are reached by message name as well as from code, so renaming one here cuts off
  // whoever sends that name. The banish button has no entry, since SetBanishButton wires it
  // directly.
  Engine::Messages::Register<Item>("OnClick", &Item::OnClick);
  Engine::Messages::Register<Item>("OnClickShowDetail", &Item::OnClickShowDetail);
  Engine::Messages::Register<Item>("OnClickBtnAccelerator", &Item::OnClickBtnAccelerator);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("OwnerProfile", &Page::OwnerProfile)
      .Field("LabelStaticOwnerName", &Page::LabelStaticOwnerName)
      .Field("LabelOwnerName", &Page::LabelOwnerName)
      .Field("LabelStaticTeamCount", &Page::LabelStaticTeamCount)
      .Field("LabelTeamCount", &Page::LabelTeamCount)
      .Field("LabelStaticShipCount", &Page::LabelStaticShipCount)
      .Field("LabelShipCount", &Page::LabelShipCount)
      .Field("LabelStaticAttackPower", &Page::LabelStaticAttackPower)
      .Field("LabelAttackPower", &Page::LabelAttackPower)
      .Field("WidgetTargetZone", &Page::WidgetTargetZone)
      .Field("ProfileTarget", &Page::ProfileTarget)
      .Field("SpriteTargetType", &Page::SpriteTargetType)
      .Field("LabelTargetName", &Page::LabelTargetName)
      .Field("LabelTargetLocation", &Page::LabelTargetLocation)
      .Field("LabelStaticLeftTime", &Page::LabelStaticLeftTime)
      .Field("ProgressLeftTime", &Page::ProgressLeftTime)
      .Field("ListView", &Page::ListView)
      .Field("BtnDissolution", &Page::BtnDissolution)
      .Field("BtnJoin", &Page::BtnJoin);
  Engine::Messages::Register<Page>("OnWaitTimeEnd", &Page::OnWaitTimeEnd);
  return true;
}();

// Takes a null reference quietly, so callers can switch optional parts of a template without
// testing each one first.
template <class W_>
void AssembleStatusSetShown(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Strict parse: the whole text must be one int32_t in decimal. "12" gives 12, while "", "12a", "
// 12" and "99999999999" all give 0, so 0 can mean either a real zero or unusable text.
int32_t ParseInt(const std::string& text) {
  int32_t out = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return (!text.empty() && ec == std::errc() && ptr == end) ? out : 0;
}

// The server's counts summed in 64 bits and held to the 32-bit range of the sum.
int32_t ShipSum(const P::FleetInfo& fleet) {
  int64_t sum = 0;
  for (const auto& [id, count] : fleet.departure_ships) sum = Zov::Number::Add(sum, count);
  return Zov::Number::ClampTo<int32_t>(sum);
}

// The colour tag is added outside the escaped part. The name is player text and must not be read
// as markup, while the tag in front of it must be.
std::string OwnerLine(const P::FleetInfo& fleet) {
  const char* colour = P::RecordContext::IsMe(fleet.account_id) ? "B1FF2E" : "A0CFFA";
  return Zov::Text::Format("[{0}]{1}", colour, Widgets::EscapeMarkup(fleet.name));
}

}  // namespace

// ---- row ----

Item::UiAssembleStatusItem(const UiAssembleStatusItem& other)
    : XUITableViewItem(other), BG(other.BG), BtnArrow(other.BtnArrow), widgetEmpty(other.widgetEmpty),
      LabelJoin(other.LabelJoin), simple_info(other.simple_info), commanderIcon(other.commanderIcon),
      LabelUsername(other.LabelUsername), LabelStaticShipCount(other.LabelStaticShipCount),
      LabelShipCount(other.LabelShipCount), BtnMinus(other.BtnMinus), LabelCompleted(other.LabelCompleted),
      LabelRemainTime(other.LabelRemainTime), ProgressRemainTime(other.ProgressRemainTime),
      SpriteMine(other.SpriteMine), detail_info(other.detail_info), HeroInfo(other.HeroInfo),
      SubHeroInfo(other.SubHeroInfo), ShipInfo(other.ShipInfo), scroll_grid(other.scroll_grid) {}

Item::~UiAssembleStatusItem() = default;

void Item::Awake() {
  XUITableViewItem::Awake();
  Create();
}

// One-time setup, called from Awake as well as from Init and SetEmpty, so it does not matter
// whether a row is filled before or after it awakes. The copy constructor leaves out _created, so
// a copied row does its own setup instead of inheriting the flag.
void Item::Create() {
  if (_created) return;
  _created = true;
  if (LabelStaticShipCount) LabelStaticShipCount->Set(ToLocalize(kTextShipCount));
  if (BG) original_height = BG->height();
  auto self = Engine::Ref<Item>(this);
  // The toggle's change event is the one place that drives folding. Code that wants to fold or
  // unfold the row sets the toggle and lets this event do the rest.
  if (BtnArrow) {
    BtnArrow->SetChangeEvent([self](XUIToggleButton&) {
      if (self) self->OnClickShowDetail();
    });
  }
  if (LabelJoin) LabelJoin->text(ToLocalize(kTextJoin));
  if (LabelCompleted) LabelCompleted->Set(ToLocalize(kTextArrived));
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  // ShipInfo is the pattern that NewShipItem clones. The original stays hidden, or it would show
  // up as a line that belongs to no ship.
  AssembleStatusSetShown(ShipInfo, false);
}

std::string Item::path_entity_id() const { return _fleetInfo ? _fleetInfo->entity_id : std::string(); }
std::string Item::fleet_id() const { return _fleetInfo ? _fleetInfo->fleet_id : std::string(); }
// The kind of row is read from the visibility of widgetEmpty, not from a flag: Init hides it and
// SetEmpty shows it. A template without widgetEmpty therefore never counts as a join row.
bool Item::IsJoinRow() const { return widgetEmpty && widgetEmpty->sceneObject()->activeSelf(); }

// Fills the row for one fleet. The row may have shown another fleet or the join prompt before, so
// each part is set or reset here instead of being assumed to be in its initial state.
void Item::Init(std::shared_ptr<P::FleetInfo> fleetInfo, const std::string& ownerAccountId,
                std::function<void()> callbackSizeChange) {
  Create();
  _fleetInfo = std::move(fleetInfo);
  _ownerAccountId = ownerAccountId;
  AssembleStatusSetShown(widgetEmpty, false);
  if (simple_info) simple_info->SetEnable(true);
  // Must come before the new lines are requested below, so that NewShipItem can reuse the previous
  // fleet's lines and none of them stays visible.
  ClearShipList();
  // onClickItem has two roles. On a fleet row it is called after folding has changed the height;
  // on a join row, where SetEmpty stores it, it is the join action itself.
  onClickItem = std::move(callbackSizeChange);
  if (!_fleetInfo) return;
  const auto& fleet = *_fleetInfo;
  if (commanderIcon) commanderIcon->Set(fleet.profile_image, fleet.account_id);
  AssembleStatusSetShown(SpriteMine, P::RecordContext::IsMe(fleet.account_id));
  if (LabelUsername) LabelUsername->Set(OwnerLine(fleet));
  if (LabelShipCount) LabelShipCount->SetCount(ShipSum(fleet), 1);
  // A captain record with an empty hero_id counts as no captain, and the icon is hidden. The sub
  // captain below follows the same rule.
  const bool hasCaptain = fleet.captain && !fleet.captain->hero_id.empty();
  AssembleStatusSetShown(HeroInfo, hasCaptain);
  if (hasCaptain && HeroInfo) HeroInfo->Set(fleet.captain->hero_id, fleet.captain->level, false);
  const bool hasSub = fleet.sub_captain && !fleet.sub_captain->hero_id.empty();
  AssembleStatusSetShown(SubHeroInfo, hasSub);
  if (hasSub && SubHeroInfo) SubHeroInfo->Set(fleet.sub_captain->hero_id, fleet.sub_captain->level, false);
  for (const auto& [idText, count] : Zov::Data::Helper::GetSortedShipListByGrade(fleet.departure_ships)) {
    // NewShipItem returns an empty reference when the template lacks the pattern or the grid, in
    // which case the ship gets no line.
    if (auto line = NewShipItem()) line->Set(ParseInt(idText), count);
  }
  // Either the bar or the arrived label is visible, not both. The bar is chosen for a moving
  // command, and the listener below swaps the two when the bar runs out.
  if (P::path_MapEntityCommandExtension::IsMovingCommand(fleet.FleetCommand()) && ProgressRemainTime) {
    AssembleStatusSetShown(LabelCompleted, false);
    AssembleStatusSetShown(ProgressRemainTime, true);
    // Rows are filled repeatedly, and each fill adds a listener. Without this call they would pile
    // up on the same bar.
    ProgressRemainTime->onSlideEnd.RemoveAllListeners();
    auto self = Engine::Ref<Item>(this);
    ProgressRemainTime->onSlideEnd.AddListener([self] {
      if (!self) return;
      AssembleStatusSetShown(self->ProgressRemainTime, false);
      AssembleStatusSetShown(self->LabelCompleted, true);
    });
    ProgressRemainTime->Init(XDateTime::EpochToDateTime(fleet.start_time), XDateTime::EpochToDateTime(fleet.end_time),
                             true);
    // A travel already over has no bar to wait for.
    if (XDateTime::DateTimeToEpoch(XDateTime::Now()) >= fleet.end_time) {
      // The end second itself counts as over: with an end_time of 1000 the label appears at a
      // clock of 1000 or later, while at 999 the bar stays.
      AssembleStatusSetShown(ProgressRemainTime, false);
      AssembleStatusSetShown(LabelCompleted, true);
    }
  } else {
    AssembleStatusSetShown(ProgressRemainTime, false);
    AssembleStatusSetShown(LabelCompleted, true);
  }
  // This flag picks the message in OnClickBanishAssembleMember, so a row filled here asks with the
  // assemble text.
  is_defense_support = false;
  // Leaves the row folded. The toggle's event can lead to OnClickShowDetail and on to onClickItem,
  // so this comes after the ship lines and the callback are in place.
  if (BtnArrow) BtnArrow->Set(false);
}

// Turns the row into the join prompt. Dropping the fleet makes path_entity_id and fleet_id return
// empty strings and turns the accelerator and banish handlers into no-ops.
void Item::SetEmpty(std::function<void()> callbackJoin) {
  Create();
  _fleetInfo = nullptr;
  AssembleStatusSetShown(widgetEmpty, true);
  if (simple_info) simple_info->SetEnable(false);
  if (detail_info) detail_info->SetEnable(false);
  if (BtnMinus) BtnMinus->SetEnable(false);
  // Runs after detail_info is switched off, because the height depends on whether the detail is
  // active.
  RefreshWidgetHeight();
  onClickItem = std::move(callbackJoin);
}

// Disabling changes the button alone. A callback stored earlier is kept, so a banish prompt that
// is already open can still be answered after the button goes away.
void Item::SetBanishButton(bool enable, BanishCallback callback) {
  if (BtnMinus) BtnMinus->SetEnable(enable);
  if (!enable) return;
  auto self = Engine::Ref<Item>(this);
  if (BtnMinus) {
    BtnMinus->SetEvent([self] {
      if (self) self->OnClickBanishAssembleMember();
    });
  }
  OnSendBanish = std::move(callback);
}

void Item::OnClick() {
  if (!IsJoinRow()) {
    // Flipping the toggle is enough, as its change event calls OnClickShowDetail. Calling that
    // method here too would do the work twice.
    if (BtnArrow) BtnArrow->Set(!BtnArrow->value());
    return;
  }
  if (onClickItem) onClickItem();
}

// Applies the toggle's state to the detail part. The order matters: the grid places its lines, the
// height is then measured from those positions, and the callback lets the owning list lay out its
// rows with the new height. Without an arrow the detail is switched off.
void Item::OnClickShowDetail() {
  if (detail_info) detail_info->SetEnable(BtnArrow && BtnArrow->value());
  if (scroll_grid) scroll_grid->Reposition();
  RefreshWidgetHeight();
  if (onClickItem) onClickItem();
}

void Item::OnClickBtnAccelerator() {
  if (!_fleetInfo) return;
  // As the fleet row does: the speed-up items of this moving fleet.
  using SpeedUp = Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem;
  if (auto popup = Zov::UI_::OpenPopUp<SpeedUp>(true, true)) {
    // The popup is given entity_id, whereas the banish request goes by fleet_id. The two are
    // separate fields of the record and cannot be swapped.
    popup->SetContent(_fleetInfo->entity_id, Vantel::Utility::Timer::ToEpochFromSecondsHeld(_fleetInfo->start_time),
                      Vantel::Utility::Timer::ToEpochFromSecondsHeld(_fleetInfo->end_time));
  }
}

// Opens the confirmation; nothing is sent from here. The answer arrives in
// BanishAssembleMemberPopupCallback, possibly after the row has been refilled or emptied.
void Item::OnClickBanishAssembleMember() {
  if (!_fleetInfo) return;
  auto self = Engine::Ref<Item>(this);
  const int32_t message =
      is_defense_support ? UiAssembleFleetInfo::kTextBanishSupport : UiAssembleFleetInfo::kTextBanishAssemble;
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(UiAssembleFleetInfo::kTextBanishTitle),
                               Zov::Text::Format(ToLocalize(message), Widgets::EscapeMarkup(_fleetInfo->name)),
                               // The fleet tapped: a refill while the box is up
                               // deals this row out for another fleet.
                               [self, fleet = _fleetInfo](Result result) {
                                 if (self) self->BanishAssembleMemberPopupCallback(result, fleet);
                               });
}

void Item::BanishAssembleMemberPopupCallback(Result result, const std::shared_ptr<P::FleetInfo>& fleet) {
  // The fleet is taken from the argument and not from _fleetInfo, which may be null or another
  // fleet by now. Any answer but Yes ends here.
  if (result != Result::Yes || !fleet || !OnSendBanish) return;
  OnSendBanish(P::RecordContext::MyAccountId(), fleet->account_id, fleet->fleet_id);
}

// Hands out one ship line, preferring a parked one to a new clone. If a row showed five ship types
// and now shows three, three pooled lines are reused and two stay parked; with seven types next,
// two more are cloned.
Engine::Ref<UiAssembleShipInfo> Item::NewShipItem() {
  Engine::Ref<UiAssembleShipInfo> line;
  for (const auto& pooled : _pooledshipList) {
    // An inactive line is a free line. This relies on ParkOwnClone deactivating it and
    // HandOutOwnClone activating it again: a line left inactive after being handed out would be
    // returned a second time for the next ship.
    if (pooled && !pooled->sceneObject()->activeSelf()) {
      line = pooled;
      break;
    }
  }
  if (!line) {
    if (!ShipInfo || !scroll_grid) return {};
    line = Engine::Instantiate(ShipInfo, scroll_grid->transform());
    if (!line) return {};
    // The clone is given a neutral position and scale under its new parent, instead of whatever
    // offset the pattern had. The grid arranges it later, in Reposition.
    line->transform()->localPosition({0, 0, 0});
    line->transform()->localScale({1, 1, 1});
    // Remembered here so that ClearShipList can park it and VisitReferences can report it.
    _pooledshipList.push_back(line);
  }
  DevKit_::UI_::HandOutOwnClone(line);
  return line;
}

// Lines are parked, not destroyed, so the pool keeps the size of the longest ship list this row
// has shown.
void Item::ClearShipList() {
  for (const auto& line : _pooledshipList) DevKit_::UI_::ParkOwnClone(line);

}

// Computes the row's height from the lowest visible ship line, so it needs the grid to have been
// repositioned already. With the detail switched off, or with no visible line, extra stays 0.
void Item::RefreshWidgetHeight() {
  int32_t extra = 0;
  if (detail_info && detail_info->sceneObject()->activeSelf() && scroll_grid) {
    auto grid = scroll_grid->transform();
    // Searches from the last child backwards and stops at the first active one, which is taken to
    // be the lowest. Parked lines remain children of the grid and have to be skipped, or a short
    // list would be as tall as an earlier long one.
    for (int i = grid->childCount() - 1; i >= 0; --i) {
      auto child = grid->GetChild(i);
      if (!child || !child->sceneObject()->activeSelf()) continue;
      auto w = child->sceneObject()->GetComponent<Widgets::Widget>();
      const float h = w ? static_cast<float>(w->height()) : 0.0f;
      extra = Zov::Number::FloorToInt32(h - child->localPosition().y);
      break;
    }
  }
  auto detailWidget = detail_info ? detail_info->sceneObject()->GetComponent<Widgets::Widget>()
                                   : Engine::Ref<Widgets::Widget>();
  // The detail widget's own height is added to the lines' extent: with an extra of 120 and a
  // detail height of 40, the row becomes 160 high.
  if (_widget) _widget->height(extra + (detailWidget ? detailWidget->height() : 0));
}

void Item::OnRemove() {
  XUITableViewItem::OnRemove();
  // Folding may run OnClickShowDetail and through it the stored callback, so that callback has to
  // cope with being called while the row is leaving the list.
  if (BtnArrow) BtnArrow->Set(false);
  ClearShipList();
}

int Item::SortDefault(const ShipPair& a, const ShipPair& b) { return UiAssembleFleetInfo::SortDefault(a, b); }

// Reports the Engine references this row holds. A new reference member belongs here, and if it
// comes from the template also in the copy constructor and the field registration. The pool and
// _widget appear only here, because each row obtains them at run time.
void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(BG);
  v(BtnArrow);
  v(widgetEmpty);
  v(LabelJoin);
  v(simple_info);
  v(commanderIcon);
  // The braced list works only for members of one and the same type, which is why other references
  // are visited one by one.
  for (auto* r : {&LabelUsername, &LabelStaticShipCount, &LabelShipCount, &LabelCompleted, &LabelRemainTime}) v(*r);
  v(BtnMinus);
  v(ProgressRemainTime);
  v(SpriteMine);
  v(detail_info);
  v(HeroInfo);
  v(SubHeroInfo);
  v(ShipInfo);
  v(scroll_grid);
  for (auto& line : _pooledshipList) v(line);
  v(_widget);
}

// ---- page ----

Page::UiAssembleStatus(const UiAssembleStatus& other)
    : UiPageSocketResponse(other), OwnerProfile(other.OwnerProfile), LabelStaticOwnerName(other.LabelStaticOwnerName),
      LabelOwnerName(other.LabelOwnerName), LabelStaticTeamCount(other.LabelStaticTeamCount),
      LabelTeamCount(other.LabelTeamCount), LabelStaticShipCount(other.LabelStaticShipCount),
      LabelShipCount(other.LabelShipCount), LabelStaticAttackPower(other.LabelStaticAttackPower),
      LabelAttackPower(other.LabelAttackPower), WidgetTargetZone(other.WidgetTargetZone),
      ProfileTarget(other.ProfileTarget), SpriteTargetType(other.SpriteTargetType),
      LabelTargetName(other.LabelTargetName), LabelTargetLocation(other.LabelTargetLocation),
      LabelStaticLeftTime(other.LabelStaticLeftTime), ProgressLeftTime(other.ProgressLeftTime),
      ListView(other.ListView), BtnDissolution(other.BtnDissolution), BtnJoin(other.BtnJoin) {}

Page::~UiAssembleStatus() = default;

// Sets the texts and handlers that do not depend on an assembly. Whatever does depend on one is
// written by SetContent, which can run many times on the same page.
void Page::InitializePage() {
  UiPageSocketResponse::InitializePage();
  if (LabelStaticOwnerName) LabelStaticOwnerName->Set(ToLocalize(102583));
  if (LabelStaticTeamCount) LabelStaticTeamCount->Set(ToLocalize(102558));
  if (LabelStaticShipCount) LabelStaticShipCount->Set(ToLocalize(102265));
  if (LabelStaticAttackPower) LabelStaticAttackPower->Set(ToLocalize(101434));
  if (LabelStaticLeftTime) LabelStaticLeftTime->Set(ToLocalize(101636));
  auto self = Engine::Ref<Page>(this);
  if (BtnDissolution) {
    BtnDissolution->SetMainLabel(ToLocalize(101640));
    BtnDissolution->SetEvent([self] {
      if (self) self->OnClickButtonDissolution();
    });
  }
  if (BtnJoin) {
    BtnJoin->SetMainLabel(ToLocalize(100606));
    BtnJoin->SetEvent([self] {
      if (self) self->OnClickButtonJoin();
    });
  }
  if (ProgressLeftTime) {
    // Added without clearing earlier listeners, unlike the bar in the row, so this method has to
    // run once per page. A second run would report the end of the wait twice.
    ProgressLeftTime->onSlideEnd.AddListener([self] {
      if (self) self->OnWaitTimeEnd();
    });
  }
}

// Rebuilds the whole page from one assembly and its fleets, both for the first fill and after a
// banish. The caller's list is sorted in place. Without an assembly nothing is touched and the
// page keeps what it showed.
void Page::SetContent(FleetList& fleetList, std::shared_ptr<P::AssembleInfo> assembleInfo) {
  if (!assembleInfo) return;
  assemble_info = std::move(assembleInfo);
  // Refers into the object held by assemble_info, so that pointer must not be replaced while this
  // method is still reading from it.
  const auto& assemble = *assemble_info;
  if (ListView) ListView->RemoveAll();
  // Earliest start first. The sort is stable, so fleets with the same start_time keep the order in
  // which they arrived.
  std::stable_sort(fleetList.begin(), fleetList.end(), [](const auto& a, const auto& b) {
    // Null entries go to the end. Two nulls compare false both ways, as the sort's strict ordering
    // requires; the loops below then skip them.
    if (!b) return a != nullptr;
    if (!a) return false;
    return a->start_time < b->start_time;
  });
  // The totals need a pass of their own, before rows are made, because the room left decides
  // whether a join row is added.
  int64_t shipTotal = 0;
  int32_t fleetCount = 0;
  for (const auto& fleet : fleetList) {
    if (!fleet) continue;
    shipTotal = Zov::Number::Add(shipTotal, ShipSum(*fleet));
    ++fleetCount;
  }
  // Two fleets of 2,000,000,000 ships add up to 4,000,000,000 in 64 bits and are then held at
  // 2,147,483,647 instead of wrapping to a negative number, which would look like free room.
  const int32_t shipSum = Zov::Number::ClampTo<int32_t>(shipTotal);
  // Both limits must leave space. With 4 of 5 fleets and 99,999 of 100,000 ships there is room;
  // reaching either maximum exactly means there is none.
  const bool hasRoom = fleetCount < assemble.max_member_count && shipSum < assemble.max_ship_count;
  const bool amOwner = P::RecordContext::IsMe(assemble.account_id);
  int32_t targetType = 0;
  if (assemble.target_info) P::MapEntity::TypeFromName(assemble.target_info->target_type, targetType);
  bool amMember = false;
  int64_t power = 0;
  std::string ownerName;
  auto self = Engine::Ref<Page>(this);
  for (const auto& fleet : fleetList) {
    if (!fleet) continue;
    auto row = ListView ? ListView->NewItem().As<Item>() : Engine::Ref<Item>();
    if (!row) continue;
    std::map<int32_t, int32_t> ships;
    for (const auto& [idText, count] : fleet->departure_ships) ships[ParseInt(idText)] = count;
    row->Init(fleet, assemble.account_id, [self] {
      if (self && self->ListView) self->ListView->Reposition();
    });
    // Called for each fleet row, also with false, because a reused row may still have the button
    // from its last use. The owner can banish other players' fleets but not their own.
    row->SetBanishButton(amOwner && !P::RecordContext::IsMe(fleet->account_id),
                         [self](const std::string& owner, const std::string& target, const std::string& fleetId) {
                           if (self) self->OnSendBanishAssembleMember(owner, target, fleetId);
                         });
    // Each fleet's power is truncated before it is added, so two fleets worth 10.9 points each
    // count as 20, not 21.
    power = Zov::Number::Add(power, Zov::Number::TruncToInt64(Zov::Data::Formula::Field::CalcOtherFleetBattlePoint(
        ships, fleet->captain ? fleet->captain->hero_id : std::string(),
        fleet->sub_captain ? fleet->sub_captain->hero_id : std::string(), targetType)));
    if (P::RecordContext::IsMe(fleet->account_id)) amMember = true;
    // The owner's name is taken from the owner's own fleet in the list. If that fleet is not
    // there, the name stays empty.
    if (fleet->account_id == assemble.account_id) ownerName = fleet->name;
  }
  // Comes after the fleet loop, so the join prompt is the last row, and it is offered only to a
  // player who has no fleet here yet.
  if (hasRoom && !amMember && ListView) {
    if (auto row = ListView->NewItem().As<Item>()) {
      row->SetEmpty([self] {
        if (self) self->OnClickButtonJoin();
      });
    }
  }
  if (OwnerProfile) {
    OwnerProfile->Set(assemble.attacker_info ? assemble.attacker_info->profile_image : std::string(),
                      assemble.account_id);
  }
  if (LabelOwnerName) LabelOwnerName->Set(Widgets::EscapeMarkup(ownerName));
  if (LabelTeamCount) LabelTeamCount->Set(Zov::Text::Format("{0} / {1}", fleetCount, assemble.max_member_count));
  if (LabelShipCount) {
    LabelShipCount->Set(Zov::Text::FormatValues("{0:N0} / {1:N0}", shipSum, assemble.max_ship_count));
  }
  if (LabelAttackPower) LabelAttackPower->SetCount(power, 1);
  // Reads the assembly from assemble_info, which is why the member is assigned at the start of
  // this method.
  RefreshTargetInfo();
  // Kept for OnClickButtonJoin, which works out from it how many ships may still be sent.
  total_ship_count = shipSum;
  if (amOwner) {
    if (BtnDissolution) BtnDissolution->SetEnable(true);
    if (BtnJoin) BtnJoin->SetEnable(false);
  } else {
    if (BtnDissolution) BtnDissolution->SetEnable(false);
    if (BtnJoin) {
      BtnJoin->SetEnable(true);
      // Grey under exactly the opposite of the condition for the join row, so the button and the
      // list agree on whether joining is possible. Change the two together.
      BtnJoin->SetGrayScale(amMember || !hasRoom);
    }
  }
  if (ListView) {
    ListView->Refresh();
    ExtensionUIScrollView::ResetPositionDelayed(ListView->scroll_view);
  }
  // Last: a wait already over closes the page at once.
  if (ProgressLeftTime) {
    ProgressLeftTime->Init(XDateTime::EpochToDateTime(assemble.time_started),
                           XDateTime::EpochToDateTime(assemble.time_complete), true);
    // Covers a refill that arrives when the wait is already over, with the final second counting
    // as over. A page that is not open yet is not closed from here.
    if (IsOpened() && XDateTime::DateTimeToEpoch(XDateTime::Now()) >= assemble.time_complete) OnWaitTimeEnd();
  }
}

// Shows the target's icon, name and position. The kinds are tested in order and the first match
// wins; a target that matches none of them is shown with a profile picture and a guild tag.
void Page::RefreshTargetInfo() {
  if (!assemble_info) return;
  const auto& assemble = *assemble_info;
  const auto* target = assemble.target_info.get();
  // The sprite and the profile share one place, so showing one hides the other. Each branch calls
  // this, because the previous content may have used the other one.
  auto showIcon = [this](bool icon) {
    AssembleStatusSetShown(SpriteTargetType, icon);
    AssembleStatusSetShown(ProfileTarget, !icon);
  };
  auto setName = [this](const std::string& name) {
    if (LabelTargetName) LabelTargetName->text(name);
  };
  if (!target || !target->target_exists) {
    showIcon(true);
    setName("");
    Extension::SetIconModuleSprite(SpriteTargetType, "icon_battle_destination_changed");
  } else {
    if (target->IsGuildBuildingTarget()) {
      showIcon(true);
      Extension::SetIconGuildModule(SpriteTargetType, target->guild_building_key);
      setName(Widgets::EscapeMarkup(assemble.TargetName()));
    } else if (target->IsCenterCouncilTarget()) {
      showIcon(true);
      Extension::SetIconModuleSprite(SpriteTargetType, "icon_guild_assembly");
      setName(ToLocalize(101596));
    } else if (target->IsCouncilTurretTarget()) {
      showIcon(true);
      Extension::SetIconModuleSprite(SpriteTargetType, "icon_guild_turret");
      setName(ToLocalize(100680));
    } else if (target->IsOccupationPlanetTarget()) {
      showIcon(true);
      const auto* row = Zov::Table::Manager::planet_etc.GetItem(target->planet_key);
      // The 0 before the grade is fixed text: grade 3 gives "icon_occupation_planet_g03". A planet
      // that is not in the table is drawn as grade 1.
      Extension::SetIconModuleSprite(SpriteTargetType,
                                     Zov::Text::Format("icon_occupation_planet_g0{0}", row ? row->GRADE : 1));
      setName(Widgets::EscapeMarkup(assemble.TargetName()));
    } else if (target->IsEventCampTarget() || target->IsMonsterTarget()) {
      showIcon(true);
      Extension::SetIconEnemyGroupIcon(SpriteTargetType, target->enemy_group);
      setName(Widgets::EscapeMarkup(assemble.TargetName()));
    } else if (target->IsPirateResourceBase()) {
      showIcon(true);
      const auto* row = Zov::Table::Manager::pirate_resource_planet.GetItem(target->planet_key);
      // A planet that is not in the table leads to an empty icon name, not to a null access.
      Extension::SetIconModuleSprite(SpriteTargetType, row ? row->ICON : std::string());
      setName(Widgets::EscapeMarkup(assemble.TargetName()));
    } else {
      showIcon(false);
      if (ProfileTarget) ProfileTarget->Set(target->profile_image, target->target_entity_id);
      const std::string shortName = assemble.TargetGuildShortName();
      const std::string name = Widgets::EscapeMarkup(assemble.TargetName());
      // The tag's square brackets would otherwise be read as markup, like the colour tag in
      // OwnerLine. The name has been escaped already, so the tag is escaped separately; escaping
      // the joined text would treat the name twice.
      setName(shortName.empty() ? name : Widgets::EscapeMarkup("[" + shortName + "]\n") + name);
    }
    // Needs both coordinates; with fewer, the label is left as it is.
    if (LabelTargetLocation && assemble.destination.size() >= 2) {
      LabelTargetLocation->Set(Zov::Text::Format("X {0} : Y {1}", assemble.destination[0], assemble.destination[1]));
    }
  }
  if (WidgetTargetZone) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(WidgetTargetZone->transform());
}

void Page::OnClickButtonJoin() {
  if (!assemble_info) return;
  // A reference of its own keeps the assembly alive across Close, after which it is still needed
  // for the dispatch page.
  auto info = assemble_info;
  // The ships that still fit: with a maximum of 100,000 and 75,000 already present, the limit is
  // 25,000.
  const int32_t limit = info->max_ship_count - total_ship_count;
  Close();
  if (auto depart = Zov::UI_::OpenContent<Field::Depart::UiDepartSetting>(ToLocalize(kTextTitle))) {
    depart->SetAssembleJoinTarget(*info, limit);
  }
}

void Page::OnClickButtonDissolution() {
  if (!assemble_info) return;
  auto self = Engine::Ref<Page>(this);
  // The id is copied because the answer may come after the page has gone or has been filled with
  // another assembly. The request is sent for this id either way, and the page is closed only if
  // it still exists.
  const std::string id = assemble_info->id;
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(102090), [self, id](Result result) {
    if (result != Result::Yes) return;
    Zov::Net::Web::Manager::Send(std::make_shared<W::AssembleDismiss>(id), LockType::Delayed);
    if (self) self->Close();
  });
}

// The request identifies the member by fleet id alone. The account ids are part of the shared
// callback signature and are not used here.
void Page::OnSendBanishAssembleMember(const std::string& /*ownerAccountId*/, const std::string& /*targetAccountId*/,
                                      const std::string& fleetId) {
  if (!assemble_info) return;
  auto banish = std::make_shared<W::BanishAssembleMember>(assemble_info->id, fleetId);
  auto refresh = std::make_shared<W::GetAssembleMemberList>(assemble_info->id);
  auto self = Engine::Ref<Page>(this);
  // The member list is requested as the follow-up to the banish, and the handler receives that
  // list. The page is then rebuilt from the server's answer instead of removing a row locally.
  SendAndWait<W::BanishAssembleMember, W::GetAssembleMemberList>(
      banish, refresh, [self](std::shared_ptr<W::GetAssembleMemberList> answer) {
        if (!self || !answer || !answer->IsSuccess() || !answer->Receive) return;
        FleetList list;
        // Each fleet is copied into a shared object of its own, since rows and open prompts go on
        // holding it after the answer has been released.
        for (const auto& fleet : answer->Receive->fleet_info) list.push_back(std::make_shared<P::FleetInfo>(fleet));
        self->SetContent(list, answer->Receive->assemble_event);
      });
}

// Handles a banish result delivered to the page itself. It asks for the list again and ends in
// SetContent, like the handler above, so the two conversions of the answer should stay alike.
void Page::OnRecvBAnishAssembleMember(const std::shared_ptr<W::BanishAssembleMember>& protocol) {
  if (!protocol || !protocol->IsSuccess() || !assemble_info) return;
  auto self = Engine::Ref<Page>(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GetAssembleMemberList>(assemble_info->id), nullptr,
      [self](W::GetAssembleMemberList& answer) {
        if (!answer.Receive) return;
        FleetList list;
        for (const auto& fleet : answer.Receive->fleet_info) list.push_back(std::make_shared<P::FleetInfo>(fleet));
        self->SetContent(list, answer.Receive->assemble_event);
      },
      nullptr, LockType::Delayed);
}

// Reached from the registered message, from the end of the progress bar and directly from
// SetContent, so it may be called when another of these has already closed the page.
void Page::OnWaitTimeEnd() { Close(); }

// Follows the same rule as the row's version. assemble_info is absent because it is a shared
// pointer to plain data, not an Engine reference.
void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageSocketResponse::VisitReferences(v);
  v(OwnerProfile);
  for (auto* r : {&LabelStaticOwnerName, &LabelOwnerName, &LabelStaticTeamCount, &LabelTeamCount,
                  &LabelStaticShipCount, &LabelShipCount, &LabelStaticAttackPower, &LabelAttackPower,
                  &LabelTargetLocation, &LabelStaticLeftTime}) {
    v(*r);
  }
  v(WidgetTargetZone);
  v(ProfileTarget);
  v(SpriteTargetType);
  v(LabelTargetName);
  v(ProgressLeftTime);
  v(ListView);
  v(BtnDissolution);
  v(BtnJoin);
}

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
