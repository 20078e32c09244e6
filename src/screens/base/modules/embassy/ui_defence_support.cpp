// The defence support page, its history popup and the history rows.
#include "screens/base/modules/embassy/ui_defence_support.h"

#include <cmath>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/culture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Embassy {

namespace {

using Zov::Extension::ToLocalize;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
namespace X = Zov::Scene::Ui::Extension;
using Page = UiDefenceSupport;
using HistoryPopup = UiDefenceSupportHistory;
using Entry = UiDefenseSupporterInfo;
using Row = ControlCenter::UiAssembleFleetInfo;
using Depart = Field::Depart::UiDepartSetting;

// The value itself is never read; the constant exists so that its initialiser runs during static
// initialisation and registers the three types. Each string is the field name used by the template
// data and is paired with a member pointer, so renaming a member does not require changing the
// string, while changing the string breaks the match with the data.
const bool kEmbassyTypes = [] {
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("LabelStaticShipCount", &Page::LabelStaticShipCount)
      .Field("LabelShipCount", &Page::LabelShipCount)
      .Field("LabelGuildShortName", &Page::LabelGuildShortName)
      .Field("LabelUsername", &Page::LabelUsername)
      .Field("LabelCoordinate", &Page::LabelCoordinate)
      .Field("GridButton", &Page::GridButton)
      .Field("BtnHistory", &Page::BtnHistory)
      .Field("BtnJoin", &Page::BtnJoin)
      .Field("BtnReturn", &Page::BtnReturn)
      .Field("ListView", &Page::ListView);
  Engine::TemplateTypes::Register<Entry>(Entry::FullName)
      .Field("scrollviewitem", &Entry::scrollviewitem)
      .Field("commanderUserProfile", &Entry::commanderUserProfile)
      .Field("labelName", &Entry::labelName)
      .Field("labelStaticShipCount", &Entry::labelStaticShipCount)
      .Field("labelShipCount", &Entry::labelShipCount)
      .Field("labelDate", &Entry::labelDate)
      .Field("labelTime", &Entry::labelTime);
  Engine::TemplateTypes::Register<HistoryPopup>(HistoryPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &HistoryPopup::buttonClose)
      .Field("buttonOk", &HistoryPopup::buttonOk)
      .Field("labelTitle", &HistoryPopup::labelTitle)
      .Field("labelTextTitle", &HistoryPopup::labelTextTitle)
      .Field("labelOk", &HistoryPopup::labelOk)
      .Field("scrollviewitem", &HistoryPopup::scrollviewitem)
      .Field("scrollview", &HistoryPopup::scrollview);
  return true;
}();

// Decides whether a player who already has a fleet at the target may send another. A "station"
// gives false, so there the join button is disabled once the player's own fleet is in the list.
// Without an own fleet SetContent does not ask this and passes true to IsJoinButtonEnable.
bool IsJoinableObject(const std::string& type) {
  return type == "center_council" || type == "council_turret" || type == "occupation_planet";
}

}  // namespace

// ---- page ----

Page::UiDefenceSupport(const UiDefenceSupport& other)
    : UiPageSocketResponse(other), LabelStaticShipCount(other.LabelStaticShipCount),
      LabelShipCount(other.LabelShipCount), LabelGuildShortName(other.LabelGuildShortName),
      LabelUsername(other.LabelUsername), LabelCoordinate(other.LabelCoordinate), GridButton(other.GridButton),
      BtnHistory(other.BtnHistory), BtnJoin(other.BtnJoin), BtnReturn(other.BtnReturn), ListView(other.ListView) {}

Page::~UiDefenceSupport() = default;

// Sets the captions that do not depend on the content. The one on BtnJoin is only a starting
// value, since the SetContent overload for other targets writes it again according to whether the
// player already has a fleet there.
void Page::InitializePage() {
  UiPageSocketResponse::InitializePage();
  if (LabelStaticShipCount) LabelStaticShipCount->Set(ToLocalize(102265));
  if (BtnHistory) BtnHistory->SetMainLabel(ToLocalize(102587));
  if (BtnJoin) BtnJoin->SetMainLabel(ToLocalize(101696));
  if (BtnReturn) BtnReturn->SetMainLabel(ToLocalize(101643));
}

void Page::OnWakeUp() {
  UiPageSocketResponse::OnWakeUp();
  // Zero capacity makes IsJoinButtonEnable answer false until a SetContent call works out the real
  // room, so a number from an earlier target cannot carry over.
  support_capacity = 0;
}

void Page::OnSleep() {
  // The rows' banish callbacks hold a reference to this page, so the rows are taken out before the
  // base class goes to sleep. supporter_list stays as it is until KeepList replaces it.
  if (ListView) ListView->RemoveAll();
  UiPageSocketResponse::OnSleep();
}

// The server's counts summed in 64 bits and held to the 32-bit range of the total.
int32_t Page::ShipTotal(const FleetList& list) {
  int64_t ships = 0;
  for (const auto& fleet : list) {
    // An empty list, or fleets without ships, gives 0. Counts that add up to 3,000,000,000 come
    // back as 2,147,483,647 instead of wrapping to a negative number.
    for (const auto& [id, count] : fleet.departure_ships) ships = Zov::Number::Add(ships, count);
  }
  return Zov::Number::ClampTo<int32_t>(ships);
}

void Page::KeepList(std::shared_ptr<FleetList> fleetList) {
  // The list being replaced is emptied, not just released, so any other holder of that shared list
  // sees it empty too. The pointer comparison matters when the same list is passed in again:
  // clearing it then would wipe the content about to be shown.
  if (supporter_list && supporter_list != fleetList) supporter_list->clear();
  supporter_list = std::move(fleetList);
}

void Page::SetContent(std::shared_ptr<FleetList> fleetList, bool isMine,
                      const Engine::Ref<Zov::Scene::Field::Object::FieldObject>& /*target*/) {
  // A null list leaves the page exactly as it was, including the previous rows and buttons. The
  // check has to come before KeepList, which would otherwise clear the current list and leave a
  // null pointer to dereference in ShipTotal.
  if (!fleetList) return;
  KeepList(std::move(fleetList));
  IsMine = isMine;
  const int32_t ships = ShipTotal(*supporter_list);
  // No maximum is taken into account here, so 300 ships give -300 and the capacity is not
  // positive. IsJoinButtonEnable refuses such a value, in line with the join button being disabled
  // for this overload.
  support_capacity = -ships;
  if (BtnHistory) {
    BtnHistory->SetEnable(true);
    BtnHistory->SetEvent([] { Zov::UI_::OpenPopUp<UiDefenceSupportHistory>(); });
  }
  // Both buttons are set explicitly because the other overload may have enabled them on this same
  // page instance.
  if (BtnJoin) BtnJoin->SetEnable(false);
  if (BtnReturn) BtnReturn->SetEnable(false);
  auto guild = Zov::Data::Manager::Guild::GuildData();
  if (LabelGuildShortName) {
    // The whole text is escaped, brackets included, so the label shows a guild name literally and
    // does not read "[...]" as markup. With no guild data the label shows an empty pair of
    // brackets.
    LabelGuildShortName->Set(Widgets::EscapeMarkup("[" + (guild ? guild->short_name : std::string()) + "]"));
  }
  if (LabelUsername) LabelUsername->Set(Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname()));
  if (LabelCoordinate) {
    auto station = Zov::Data::Manager::Common::Station();
    // The location is only indexed when it has at least two elements; a missing station or a short
    // location shows as X 0 : Y 0.
    const int32_t x = station && station->location.size() >= 2 ? station->location[0] : 0;
    const int32_t y = station && station->location.size() >= 2 ? station->location[1] : 0;
    LabelCoordinate->Set(Zov::Text::Format("X {0} : Y {1}", x, y));
  }
  int64_t embassyMax = 0;
  if (auto embassy = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::embassy)) {
    // The cast yields null when the module's table row is of another type or absent. The maximum
    // then stays 0 and only the ability bonus added below counts.
    if (const auto* row = dynamic_cast<const Zov::Table::module_embassyTableItem*>(embassy->GetModuleTableItem())) {
      embassyMax = row->MAX_SHIP;
    }
  }
  // The table's maximum and the server's bonus, summed in 64 bits and held to the shown int.
  const int32_t maximum = Zov::Number::ClampTo<int32_t>(
      Zov::Number::Add(embassyMax, Zov::Number::TruncToInt64(Zov::Data::Ability::REINFORCE_MAX_SHIP())));
  // The N0 format groups digits and drops decimals, so 12500 ships of 20000 read as 12,500/20,000
  // in a culture that groups with commas.
  if (LabelShipCount) LabelShipCount->Set(Zov::Text::FormatValues("{0:N0}/{1:N0}", ships, maximum));
  Refresh();
}

void Page::SetContent(std::shared_ptr<FleetList> fleetList, const std::string& targetId,
                      const std::string& guildShorName, const std::string& userName, Engine::Vector2Int targetPos,
                      const std::string& targetType, int32_t maxShipCount, bool isOwner) {
  if (!fleetList) return;
  KeepList(std::move(fleetList));
  IsMine = isOwner;
  const int32_t ships = ShipTotal(*supporter_list);
  // Both numbers are the server's: the room left is held to the int's range.
  support_capacity = Zov::Number::ClampTo<int32_t>(Zov::Number::Subtract(maxShipCount, ships));
  // The callbacks set below run long after this call has returned. They therefore hold the page by
  // reference and copy the strings and position by value, as the parameters may be gone by then.
  auto self = Engine::Ref<Page>(this);
  if (BtnJoin) {
    const std::string targetName = "[" + guildShorName + "] " + userName;
    BtnJoin->SetEvent([self, targetId, targetName, targetPos, targetType] {
      if (!self) return;
      // The capacity is read at the tap, not when the button was set up, and before Close, so
      // nothing that closing does to the page can change the limit handed to the dispatch page.
      // With a maximum of 1000 and 750 ships in place the limit is 250.
      const int32_t limit = self->support_capacity;
      self->Close();
      auto depart = Zov::UI_::OpenContent<Depart>(ToLocalize(kTextTitle));
      if (!depart) return;
      // TypeFromName writes its result into this variable, which is then cast to the entity type
      // that SetTarget expects.
      int32_t type = 0;
      P::MapEntity::TypeFromName(targetType, type);
      // Only a "station" target is sent as defence_join; every other type name goes out as
      // defence_assemble.
      depart->SetTarget(
          targetType == "station" ? Depart::EActionType::defence_join : Depart::EActionType::defence_assemble,
          targetId, targetName, targetPos, static_cast<Depart::EntityType>(type), limit);
    });
  }
  // Points into the vector held by supporter_list, so it is valid only while that list is neither
  // changed nor replaced. It is used within this call only. The search stops at the first own
  // fleet, so with several of them the state of the return button follows the first one in list
  // order.
  const P::FleetInfo* mine = nullptr;
  for (const auto& fleet : *supporter_list) {
    if (P::RecordContext::IsMe(fleet.account_id)) {
      mine = &fleet;
      break;
    }
  }
  if (BtnHistory) BtnHistory->SetEnable(false);
  if (mine) {
    const bool joinable = IsJoinableObject(targetType);
    if (BtnJoin) {
      BtnJoin->SetEnable(joinable);
      BtnJoin->SetMainLabel(ToLocalize(100762));
      // The button can be enabled and still grey: being enabled depends on the target type, the
      // grey state also on the room left, a free fleet slot and waiting ships.
      BtnJoin->SetGrayScale(!IsJoinButtonEnable(joinable));
    }
    if (BtnReturn) {
      BtnReturn->SetEnable(true);
      if (P::path_MapEntityCommandExtension::IsMovingCommand(mine->FleetCommand())) {
        // A grey look alone would leave a click set by an earlier SetContent call in place, which
        // is why the listeners are removed as well.
        BtnReturn->SetGrayScale(true);
        // No click while the fleet is still under way.
        if (BtnReturn->button) BtnReturn->button->onClick.Clear();
      } else {
        BtnReturn->SetGrayScale(false);
        // The page closes first and the request is sent without waiting for an answer here, so no
        // list needs refreshing. The same request type serves the banish below, where the second
        // argument names the member to send back.
        BtnReturn->SetEvent([self, targetId] {
          if (self) self->Close();
          Zov::Net::Web::Manager::Send(std::make_shared<W::DefenceSupportReturn>(targetId, std::string()),
                                       LockType::Delayed);
        });
      }
    }
  } else {
    if (BtnReturn) BtnReturn->SetEnable(false);
    if (BtnJoin) {
      BtnJoin->SetEnable(true);
      BtnJoin->SetMainLabel(ToLocalize(101696));
      // Passing true skips the target type check, so a first fleet may go to any type of target as
      // long as the room, slot and ship conditions hold.
      BtnJoin->SetGrayScale(!IsJoinButtonEnable(true));
    }
  }
  if (LabelGuildShortName) LabelGuildShortName->Set(Widgets::EscapeMarkup("[" + guildShorName + "]"));
  if (LabelUsername) LabelUsername->Set(Widgets::EscapeMarkup(userName));
  if (LabelCoordinate) LabelCoordinate->Set(Zov::Text::Format("X {0} : Y {1}", targetPos.x, targetPos.y));
  if (LabelShipCount) LabelShipCount->Set(Zov::Text::FormatValues("{0:N0}/{1:N0}", ships, maxShipCount));
  Refresh();
}

// Rebuilds all rows from supporter_list. It reads IsMine as well, so both must be set before the
// call; the SetContent overloads do this and call it last. A null list leaves the table empty.
void Page::Refresh() {
  if (!ListView) return;
  ListView->RemoveAll();
  auto self = Engine::Ref<Page>(this);
  if (supporter_list) {
    for (const auto& fleet : *supporter_list) {
      auto row = ListView->NewItem().As<Row>();
      if (!row) continue;
      // The row receives its own shared copy of the fleet, so it stays valid when KeepList later
      // clears the list.
      row->InitForDefenseSupport(std::make_shared<P::FleetInfo>(fleet));
      // Only the owner of the target can send fleets back, and not their own: with IsMine true and
      // three fleets of which one is the player's, two rows get the button.
      row->SetBanishButton(IsMine && !P::RecordContext::IsMe(fleet.account_id),
                           [self](const std::string& owner, const std::string& target, const std::string& fleetId) {
                             if (self) self->OnSendBanishDefenceSupportMember(owner, target, fleetId);
                           });
    }
  }
  // Depths are adjusted once the rows exist, so the new widgets are covered too, and the layout is
  // refreshed before the scroll position is reset.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(ListView->transform());
  ListView->Refresh();
  ExtensionUIScrollView::ResetPositionDelayed(ListView->scroll_view);
  // Lays out the buttons again, since SetContent may have just enabled or disabled some of them.
  if (GridButton) GridButton->Reposition();
}

// Needs room at the target, a free fleet slot and at least one waiting ship. With 4 slots, 3
// fleets out pass and 4 do not. A missing fleet list counts as no fleets out, while missing ship
// data refuses the join.
bool Page::IsJoinButtonEnable(bool isJoinAddAble) const {
  if (!isJoinAddAble || support_capacity <= 0) return false;
  auto slots = Zov::Data::Manager::Common::FleetInfoList();
  const size_t inField = slots ? slots->fleet_list.size() : 0;
  auto ships = Zov::Data::Manager::Common::Ships();
  return static_cast<int64_t>(inField) < Zov::Data::Helper::FieldSlotCount() && ships &&
         ships->GetShipTotalWaiting() > 0;
}

void Page::OnSendBanishDefenceSupportMember(const std::string& ownerAccountId, const std::string& targetAccountId,
                                            const std::string& /*fleetId*/) {
  auto banish = std::make_shared<W::DefenceSupportReturn>(ownerAccountId, targetAccountId);
  auto refresh = std::make_shared<W::GetDefenceSupporters>();
  auto self = Engine::Ref<Page>(this);
  // The list request is paired with the banish so the page shows the server's state afterwards,
  // not a local guess. If the answer fails or has no content, the rows stay as they were.
  SendAndWait<W::DefenceSupportReturn, W::GetDefenceSupporters>(
      banish, refresh, [self](std::shared_ptr<W::GetDefenceSupporters> answer) {
        if (!self || !answer || !answer->IsSuccess() || !answer->Receive) return;
        // The received fleets are copied into a new list, so KeepList sees a different pointer and
        // clears the old one. The empty last argument selects the overload with the ignored
        // target.
        self->SetContent(std::make_shared<FleetList>(answer->Receive->defence_supporter_list), true, {});
      });
}

// Passes the base class references first, then those of this page. A new Engine::Ref member has to
// be added here as well as to the registration and the copy constructor.
void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageSocketResponse::VisitReferences(v);
  for (auto* r : {&LabelStaticShipCount, &LabelShipCount, &LabelGuildShortName, &LabelUsername, &LabelCoordinate}) {
    v(*r);
  }
  v(GridButton);
  v(BtnHistory);
  v(BtnJoin);
  v(BtnReturn);
  v(ListView);
}

// ---- history row ----

void Entry::Awake() {
  IScrollViewItem::Awake();
  X::SetText(labelStaticShipCount, ToLocalize(102584));
}

// Fills one row from one history entry. Every label except the static caption is overwritten, so
// an instance can be reused for another entry.
void Entry::Set(const P::GuildBattleSupportHistory& entry) {
  if (commanderUserProfile) commanderUserProfile->Set(entry.profile_image, entry.account_id);
  // The name is text chosen by a player, so it is escaped to keep markup in it from being
  // interpreted.
  X::SetText(labelName, Widgets::EscapeMarkup(entry.name));
  X::SetText(labelShipCount, Zov::Text::FormatValues("{0:N0}", entry.ship_count));
  const auto local =
      Zov::Utility::String::ToDeviceLocalTime(Zov::Data::Source::Packet::RecordContext::ToDate(entry.time));
  // The date in the device's own short form (the current culture's pattern).
  X::SetText(labelDate,
             Zov::Utility::String::FormatDateTime(local, Engine::CultureInfo::CurrentCulture().shortDatePattern));
  // Uses the same local time as the date above, on a 24-hour clock with padded parts: five past
  // nine and seven seconds in the morning reads 09 : 05 : 07.
  X::SetText(labelTime, Zov::Utility::String::FormatDateTime(local, "HH : mm : ss"));
}

void Entry::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitem);
  v(commanderUserProfile);
  for (auto* r : {&labelName, &labelStaticShipCount, &labelShipCount, &labelDate, &labelTime}) v(*r);
}

// ---- history popup ----

HistoryPopup::UiDefenceSupportHistory(const UiDefenceSupportHistory& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose), buttonOk(other.buttonOk),
      labelTitle(other.labelTitle), labelTextTitle(other.labelTextTitle), labelOk(other.labelOk),
      scrollviewitem(other.scrollviewitem), scrollview(other.scrollview) {}

// InitializePage hands the scroll view a raw pointer to this popup, which would dangle if the
// scroll view outlived it.
HistoryPopup::~UiDefenceSupportHistory() {
  if (scrollview) scrollview->SetController(nullptr);
}

void HistoryPopup::InitializePage() {
  PopupContent::InitializePage();
  X::SetText(labelTitle, ToLocalize(102587));
  X::SetText(labelTextTitle, ToLocalize(102588));
  X::SetText(labelOk, ToLocalize(101656));
  auto self = Engine::Ref<HistoryPopup>(this);
  for (const auto& button : {buttonClose, buttonOk}) {
    if (!button) continue;
    X::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  // This item is the pattern for the rows, not a row itself, so it is hidden.
  // OnBuildScrollViewData then names it once per entry.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) {
    scrollview->Initialize(this);
    scrollview->onBottomScroll.AddListener([self] {
      if (self) self->OnBottomScroll();
    });
  }
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildBattleSupportHistoryList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::GuildBattleSupportHistoryList>&) {
        if (!self || !self->scrollview) return;
        // Runs when the history list in the data store reports a change, such as an added page. It
        // passes Location::None, whereas the first page after opening passes Location::Front.
        self->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
        Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(self->transform());
      },
      EventBind::OpenAndClose);
}

void HistoryPopup::OnOpen() {
  PopupContent::OnOpen();
  // The history lives in the shared guild data, so entries from an earlier opening would still be
  // there. Clearing it together with the page number and the lock makes the entry count match the
  // pages loaded since this opening, which OnBottomScroll relies on.
  if (auto list = Zov::Data::Manager::Guild::GuildBattleSupportHistory()) list->Clear();
  _page = 0;
  _lock = false;
  auto self = Engine::Ref<HistoryPopup>(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildBattleDefenceSupportHistory>(0), nullptr,
      [self](W::GuildBattleDefenceSupportHistory&) {
        if (self->scrollview) self->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
      },
      nullptr, LockType::Delayed);
}

// Adds the same pattern item once for each entry, so only the number matters here; the text is
// filled in by OnUpdateScrollViewInstance using the index.
void HistoryPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto list = Zov::Data::Manager::Guild::GuildBattleSupportHistory();
  if (!list || !scrollviewitem) return;
  for (size_t i = 0; i < list->supportHistory.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void HistoryPopup::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto list = Zov::Data::Manager::Guild::GuildBattleSupportHistory();
  auto entry = item.As<Entry>();
  // The store can be cleared or changed after the view was built, so the index is checked against
  // the present size before it is used.
  if (!list || !entry || index < 0 || index >= static_cast<int>(list->supportHistory.size())) return;
  entry->Set(list->supportHistory[static_cast<size_t>(index)]);
}

void HistoryPopup::OnBottomScroll() {
  auto list = Zov::Data::Manager::Guild::GuildBattleSupportHistory();
  if (!list || list->supportHistory.empty() || _lock) return;
  const int32_t pageSize = Zov::Table::Manager::game_config.GetInt(kPageSize);
  // Without a page size there is no telling whether more pages follow.
  if (pageSize <= 0 || list->supportHistory.size() % static_cast<size_t>(pageSize) != 0) return;
  // Set before sending, so further bottom events do not request the same page twice while an
  // answer is pending.
  _lock = true;
  auto self = Engine::Ref<HistoryPopup>(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildBattleDefenceSupportHistory>(_page + 1),
      [self](W::GuildBattleDefenceSupportHistory& call) {
        self->_lock = false;
        if (call.IsSuccess()) ++self->_page;
      },
      nullptr, nullptr, LockType::Delayed);
}

void HistoryPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonOk);
  for (auto* r : {&labelTitle, &labelTextTitle, &labelOk}) v(*r);
  v(scrollviewitem);
  v(scrollview);
}

}  // namespace Zov::Scene::Ui::Content::Module::Embassy
