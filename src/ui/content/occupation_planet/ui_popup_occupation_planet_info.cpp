/*
 * Shows one occupation planet in a reusable popup: its header and buffs from a table row, then its
 * state, owner, occupant, war progress and defending fleet from the server. SetContents records
 * the planet's id, asks the server and blanks what the answer will fill. The answer arrives as
 * changed target data through the callback that OnOpen installs, and RefreshPlanetInfo passes it
 * on to the owner, state, occupation and fleet setters. Two timers count down the state and the
 * occupation; OnSleep stops them and OnClose removes the callback. The stored planet id ties these
 * steps together, since late answers are checked against it.
 */
#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"

#include "ui/content/module/control_center/ui_assemble_rows.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_status.h"

#include <cstdlib>
#include <map>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/categories/ability.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/mission_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {
using Vantel::Framework::Extension::SetShown;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;

// The header and the two buffs of a planet_etc row; without a row, none.
void ShowPlanetRow(UiPopupOccupationPlanetInfo& popup, const Zov::Table::planet_etcTableItem* row) {
  // Both buffs are worked out before any label is written; a null row gives default texts, so the
  // labels below are overwritten rather than left with the last planet's.
  const auto buff1 = row ? PlanetBuff(row->ABILITY1) : PlanetBuffText{};
  const auto buff2 = row ? PlanetBuff(row->ABILITY2) : PlanetBuffText{};
  Ext::SetText(popup.labelTitle, row ? row->NAME() : std::string());
  // The trade mark needs both a row and a positive IS_TRADE, so a planet missing from the table
  // shows no mark.
  SetShown(popup.widgetTrade, row && row->IS_TRADE > 0);
  Ext::SetText(popup.labelBuffDesc1, buff1.description);
  Ext::SetText(popup.labelBuffValue1, buff1.value);
  Ext::SetText(popup.labelBuffDesc2, buff2.description);
  Ext::SetText(popup.labelBuffValue2, buff2.value);
}

// The member's own spelling becomes its registered name: ZOV_FIELD(I, labelTitle) registers
// "labelTitle". Renaming a member therefore changes the name it is registered under.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs during static initialisation of this source, so the type is registered without a
// call from elsewhere. The bool exists to give that lambda something to initialise.
const bool kPlanetInfoTypes = [] {
  using I = UiPopupOccupationPlanetInfo;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(I, labelTitle) ZOV_FIELD(I, spriteGrade) ZOV_FIELD(I, widgetTrade) ZOV_FIELD(I, labelTrade)
      ZOV_FIELD(I, buttonClose) ZOV_FIELD(I, labelStatus) ZOV_FIELD(I, widgetTime) ZOV_FIELD(I, labelTime)
      ZOV_FIELD(I, widgetOwner) ZOV_FIELD(I, spriteOwnerGuildMark) ZOV_FIELD(I, labelOwnerGuildName)
      ZOV_FIELD(I, labelStaticOwner) ZOV_FIELD(I, buttonStatus) ZOV_FIELD(I, labelStatusButton)
      ZOV_FIELD(I, buttonInfo) ZOV_FIELD(I, labelInfo) ZOV_FIELD(I, buttonHelp) ZOV_FIELD(I, labelStaticBuff)
      ZOV_FIELD(I, labelBuffDesc1) ZOV_FIELD(I, labelBuffValue1) ZOV_FIELD(I, labelBuffDesc2)
      ZOV_FIELD(I, labelBuffValue2) ZOV_FIELD(I, labelOccupantTitle) ZOV_FIELD(I, widgetNormal)
      ZOV_FIELD(I, widgetGauge) ZOV_FIELD(I, widgetBattle) ZOV_FIELD(I, widgetBattleEmpty)
      ZOV_FIELD(I, widgetBattleInfo) ZOV_FIELD(I, widgetOccupationStatus) ZOV_FIELD(I, widgetPeace)
      ZOV_FIELD(I, gridNormal) ZOV_FIELD(I, labelNormalNotice) ZOV_FIELD(I, labelGauge) ZOV_FIELD(I, labelBattleEmpty)
      ZOV_FIELD(I, labelStatusEmpty) ZOV_FIELD(I, labelOccupantName) ZOV_FIELD(I, labelOccupationTime)
      ZOV_FIELD(I, labelOccupiedNotice) ZOV_FIELD(I, labelPeaceNotice) ZOV_FIELD(I, progressGauge)
      ZOV_FIELD(I, progressOccupation) ZOV_FIELD(I, buttonStatusEmpty) ZOV_FIELD(I, spriteOccupantMark)
      ZOV_FIELD(I, labelStaticDefence) ZOV_FIELD(I, labelBattlePoint) ZOV_FIELD(I, labelDefenceEmpty)
      ZOV_FIELD(I, widgetBattlePoint) ZOV_FIELD(I, widgetDefenceEmpty) ZOV_FIELD(I, gridDefence)
      ZOV_FIELD(I, captainRow) ZOV_FIELD(I, subCaptainRow) ZOV_FIELD(I, shipTemplate);
  return true;
}();
#undef ZOV_FIELD
}  // namespace

// Copies the widget references and leaves the planet's id and key, the occupant, the timers, the
// data callback and the cloned ship rows at their defaults. A copy thus starts with no planet and
// no subscriptions. A new widget member has to be added here, in the registration above and in
// VisitReferences, or a copy loses it.
UiPopupOccupationPlanetInfo::UiPopupOccupationPlanetInfo(const UiPopupOccupationPlanetInfo& other)
    : PopupContent(other), labelTitle(other.labelTitle), spriteGrade(other.spriteGrade),
      widgetTrade(other.widgetTrade), labelTrade(other.labelTrade), buttonClose(other.buttonClose),
      labelStatus(other.labelStatus), widgetTime(other.widgetTime), labelTime(other.labelTime),
      widgetOwner(other.widgetOwner), spriteOwnerGuildMark(other.spriteOwnerGuildMark),
      labelOwnerGuildName(other.labelOwnerGuildName), labelStaticOwner(other.labelStaticOwner),
      buttonStatus(other.buttonStatus), labelStatusButton(other.labelStatusButton), buttonInfo(other.buttonInfo),
      labelInfo(other.labelInfo), buttonHelp(other.buttonHelp), labelStaticBuff(other.labelStaticBuff),
      labelBuffDesc1(other.labelBuffDesc1), labelBuffValue1(other.labelBuffValue1),
      labelBuffDesc2(other.labelBuffDesc2), labelBuffValue2(other.labelBuffValue2),
      labelOccupantTitle(other.labelOccupantTitle), widgetNormal(other.widgetNormal), widgetGauge(other.widgetGauge),
      widgetBattle(other.widgetBattle), widgetBattleEmpty(other.widgetBattleEmpty),
      widgetBattleInfo(other.widgetBattleInfo), widgetOccupationStatus(other.widgetOccupationStatus),
      widgetPeace(other.widgetPeace), gridNormal(other.gridNormal), labelNormalNotice(other.labelNormalNotice),
      labelGauge(other.labelGauge), labelBattleEmpty(other.labelBattleEmpty), labelStatusEmpty(other.labelStatusEmpty),
      labelOccupantName(other.labelOccupantName), labelOccupationTime(other.labelOccupationTime),
      labelOccupiedNotice(other.labelOccupiedNotice), labelPeaceNotice(other.labelPeaceNotice),
      progressGauge(other.progressGauge), progressOccupation(other.progressOccupation),
      buttonStatusEmpty(other.buttonStatusEmpty), spriteOccupantMark(other.spriteOccupantMark),
      labelStaticDefence(other.labelStaticDefence), labelBattlePoint(other.labelBattlePoint),
      labelDefenceEmpty(other.labelDefenceEmpty), widgetBattlePoint(other.widgetBattlePoint),
      widgetDefenceEmpty(other.widgetDefenceEmpty), gridDefence(other.gridDefence), captainRow(other.captainRow),
      subCaptainRow(other.subCaptainRow), shipTemplate(other.shipTemplate) {}

// Covers a popup destroyed without OnSleep or OnClose having run. After a normal close
// _infoChanged is already empty, so the callback is not removed twice.
UiPopupOccupationPlanetInfo::~UiPopupOccupationPlanetInfo() {
  StopTimer();
  if (_infoChanged) Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetInfo>(_infoChanged);
}

// Reports the base class's references first, then this popup's own. A reference missing from this
// list stays unknown to whatever walks the object through the visitor.
void UiPopupOccupationPlanetInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(spriteGrade), v(widgetTrade), v(labelTrade), v(buttonClose), v(labelStatus), v(widgetTime);
  v(labelTime), v(widgetOwner), v(spriteOwnerGuildMark), v(labelOwnerGuildName), v(labelStaticOwner);
  v(buttonStatus), v(labelStatusButton), v(buttonInfo), v(labelInfo), v(buttonHelp);
  // The loop's list holds pointers of one type, which is why labels and widgets are walked in
  // separate loops.
  for (auto* ref : {&labelStaticBuff, &labelBuffDesc1, &labelBuffValue1, &labelBuffDesc2, &labelBuffValue2,
                    &labelOccupantTitle, &labelNormalNotice, &labelGauge, &labelBattleEmpty, &labelStatusEmpty,
                    &labelOccupantName, &labelOccupationTime, &labelOccupiedNotice, &labelPeaceNotice}) {
    v(*ref);
  }
  for (auto* ref : {&widgetNormal, &widgetGauge, &widgetBattle, &widgetBattleEmpty, &widgetBattleInfo,
                    &widgetOccupationStatus, &widgetPeace}) {
    v(*ref);
  }
  v(gridNormal), v(progressGauge), v(progressOccupation), v(buttonStatusEmpty), v(spriteOccupantMark);
  v(labelStaticDefence), v(labelBattlePoint), v(labelDefenceEmpty), v(widgetBattlePoint), v(widgetDefenceEmpty);
  v(gridDefence), v(captainRow), v(subCaptainRow), v(shipTemplate);
  // The cloned rows are made at run time and belong to no registered field, so they are reported
  // on their own here.
  for (auto& row : _shipRows) v(row);
}

// Sets what does not depend on the planet: fixed texts and the close, help and info buttons. The
// status buttons wait for SetContents, because their request carries the planet's id.
void UiPopupOccupationPlanetInfo::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  Ext::SetText(labelTrade, ToLocalize(106652));
  Ext::SetText(labelStaticOwner, ToLocalize(105308));
  Ext::SetText(labelInfo, ToLocalize(103925));
  Ext::SetText(labelStatusButton, ToLocalize(102084));
  Ext::SetText(labelStatusEmpty, ToLocalize(102084));
  Ext::SetText(labelStaticBuff, ToLocalize(103923));
  Ext::SetText(labelBattleEmpty, ToLocalize(103930));
  Ext::SetText(labelOccupiedNotice, ToLocalize(105307));
  Ext::SetText(labelPeaceNotice, ToLocalize(105375));
  Ext::SetClickEvent(buttonHelp, [] { UI_::OpenHelpList(30070009); });
  Ext::SetText(labelStaticDefence, ToLocalize(103981));
  Ext::SetText(labelDefenceEmpty, ToLocalize(105310));
  // The template stays hidden as the pattern GetShipInfoItem clones; the rows on show are its
  // clones.
  SetShown(shipTemplate, false);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // Set, not added: a popup opened again sends one request per tap.
  Ext::SetClickEvent(buttonInfo, [self] {
    Zov::Scene::Ui::SendFor(self, 
        std::make_shared<W::GetOccupationPlanetAchievement>(),
        [self](W::GetOccupationPlanetAchievement& call) {
          self->OnReceiveOccupationPlanetAchievemnet(call);
        },
        nullptr, nullptr, LockType::Delayed);
  });
}

// A failed or empty answer opens nothing, and the player stays on this popup.
void UiPopupOccupationPlanetInfo::OnReceiveStatus(W::GetOccupationPlanetScore& call) {
  if (!call.IsSuccess() || !call.Receive) return;
  auto popup = UI_::OpenPopUp<UiPopupOccupationPlanetStatus>(false, true);
  if (!popup) return;
  auto scores = call.Receive->planet_score;
  // The occupant's guild goes along with the scores. It is 0 when nobody holds the planet, and
  // also while this planet's information has not yet arrived.
  popup->SetContents(scores, _occupantGuildId);
}

void UiPopupOccupationPlanetInfo::OnReceiveOccupationPlanetAchievemnet(W::GetOccupationPlanetAchievement& call) {
  if (!call.IsSuccess() || !call.Receive) return;
  auto popup = UI_::OpenPopUp<UiPopupOccupationPlanetList>(false, true);
  if (!popup) return;
  UiPopupOccupationPlanetList::AchievementList achievements;
  // The keys are dropped here; the list popup gets just the achievements, in the container's own
  // order.
  for (const auto& [key, achievement] : call.Receive->server_achievement_list) achievements.push_back(achievement);
  popup->SetContens(achievements);
}

void UiPopupOccupationPlanetInfo::OnOpen() {
  PopupContent::OnOpen();
  // Starts the gauge empty, so it does not show an earlier planet's progress before the
  // achievement answer sets it.
  if (progressGauge) progressGauge->value(0.0f);
  // Opening again without a close in between keeps the callback already installed; a second one
  // would refresh the popup twice for each change.
  if (_infoChanged) return;
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  _infoChanged = Data::MakeCallback<Data::Target::OccupationPlanetInfo>(
      [self](const std::shared_ptr<Data::Target::OccupationPlanetInfo>& info) {
        if (self) self->RefreshPlanetInfo(info);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::OccupationPlanetInfo>(_infoChanged);
}

void UiPopupOccupationPlanetInfo::OnClose() {
  // The callback must be removed while _infoChanged still holds it, since removal is asked for by
  // that same object. Resetting it afterwards lets the next OnOpen install a new one.
  if (_infoChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetInfo>(_infoChanged);
    _infoChanged.reset();
  }
  PopupContent::OnClose();
}

// Each subscription is dropped before its timer is stopped, so no tick can write to the labels
// during the teardown. Everything is left empty, which lets OnSleep and the destructor both call
// this.
void UiPopupOccupationPlanetInfo::StopTimer() {
  _stateTimerUpdate.Dispose();
  _stateTimerUpdate = {};
  if (_stateTimer) _stateTimer->Stop();
  _stateTimer.reset();
  _occupationTimerUpdate.Dispose();
  _occupationTimerUpdate = {};
  if (_occupationTimer) _occupationTimer->Stop();
  _occupationTimer.reset();
}

void UiPopupOccupationPlanetInfo::OnSleep() {
  StopTimer();
  ClearFleetInfo();
  PopupContent::OnSleep();
}

// The order of the tests matters: zero or less is normal whatever its bits, then bit 4096 decides
// between war and peace. So 0 is normal, 1 is peace, and 4097 (4096 + 1) is occupation_war.
UiPopupOccupationPlanetInfo::EState UiPopupOccupationPlanetInfo::StateOf(const P::occupation_planet_MapEntity& planet) {
  if (planet.flags <= 0) return EState::normal;
  return (planet.flags & 4096) != 0 ? EState::occupation_war : EState::peace;
}

Engine::Ref<UiPopupOccupationPlanetInfo> UiPopupOccupationPlanetInfo::SetContents(
    const P::occupation_planet_MapEntity& planet, const std::string& tableKey, EState state) {
  (void)state;
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  // The id has to be in place before the request goes out, because RefreshPlanetInfo drops
  // information whose planet id differs from it.
  _entityId = planet.id;
  _tableKey = tableKey;
  // A reused popup knows no occupant until this planet's answer.
  _occupantGuildId = 0;
  // Scores and achievements are offered for planets of the player's own server. On other planets
  // the buttons are hidden, so a click handler left from an earlier planet cannot be reached.
  const bool mySector = planet.server_id == P::RecordContext::MyServerId();
  SetShown(buttonStatus, mySector);
  SetShown(buttonInfo, mySector);
  if (mySector) {
    // The handlers keep their own copy of the id, because `planet` is a reference that need not
    // outlive this call. Setting them again for another planet replaces the request the buttons
    // send.
    const std::string entityId = planet.id;
    for (const auto& button : {buttonStatus, buttonStatusEmpty}) {
      Ext::SetClickEvent(button, [self, entityId] {
        Zov::Scene::Ui::SendFor(self, 
            std::make_shared<W::GetOccupationPlanetScore>(entityId),
            [self](W::GetOccupationPlanetScore& call) { self->OnReceiveStatus(call); }, nullptr, nullptr,
            LockType::Delayed);
      });
    }
  }
  SetShown(buttonStatusEmpty, mySector);
  // The result is not handled here but comes back through the callback from OnOpen. The blanking
  // further down counts on it arriving after this method has returned; otherwise it would wipe the
  // fresh contents.
  Zov::Net::Web::Manager::Send(std::make_shared<W::GetOccupationPlanetInfo>(planet.id, planet.server_id));
  const auto* row = Zov::Table::Manager::planet_etc.GetItem(tableKey);
  const int32_t grade = row ? row->GRADE : 0;
  // The toast merely informs: the popup carries on and fills itself for a locked grade 5 planet as
  // well.
  if (grade == 5 && Zov::Data::Ability::PLANET_GRADE5() <= 0.0f) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextGrade5Locked));
  }
  // Grade 5 gives "icon_planet_grade_05"; a planet without a table row has grade 0 and gives
  // "icon_planet_grade_00".
  if (spriteGrade) spriteGrade->spriteName = Zov::Scene::Ui::Content::OccupationPlanet::PlanetGradeSprite(grade);
  // The popup is reused: until this planet's answer (and for good when it
  // fails) it shows this planet's header and buffs and nothing of the planet
  // shown before: no state, occupant, owner or defence.
  ShowPlanetRow(*this, row);
  SetShown(widgetOwner, false);
  Ext::SetText(labelStatus, std::string());
  SetShown(widgetTime, false);
  SetShown(widgetNormal, false);
  SetShown(widgetBattle, false);
  SetShown(widgetPeace, false);
  // Both defence widgets are hidden, as it is not yet known whether a fleet defends the planet.
  // SetFleetInfo later shows exactly one of them.
  SetShown(widgetBattlePoint, false);
  SetShown(widgetDefenceEmpty, false);
  Ext::SetText(labelBattlePoint, "0");
  return self;
}

// Fills the part that needs just the two persons and the table row; RefreshPlanetInfo runs it
// first. Either pointer may be null: no occupant gives guild 0, no owner hides the owner's block.
// Both are read during the call and not kept.
Engine::Ref<UiPopupOccupationPlanetInfo> UiPopupOccupationPlanetInfo::SetPlanetOwnerInfo(
    const std::string& entityId, const std::string& tableKey, const P::Person* occupant, const P::Person* owner) {
  _entityId = entityId;
  _tableKey = tableKey;
  _occupantGuildId = occupant ? occupant->guild_id : 0;
  if (owner) {
    SetOwnerInfo(owner->guild_name, owner->guild_short_name, owner->guild_emblem);
  } else {
    SetShown(widgetOwner, false);
  }
  // A key without a row keeps the header already on show, whereas SetContents blanks it in that
  // case.
  if (const auto* row = Zov::Table::Manager::planet_etc.GetItem(tableKey)) ShowPlanetRow(*this, row);
  return Engine::Ref<UiPopupOccupationPlanetInfo>(this);
}

void UiPopupOccupationPlanetInfo::SetOwnerInfo(const std::string& guildName, const std::string& guildShortName,
                                               const std::string& guildMark) {
  SetShown(widgetOwner, true);
  // The emblem comes as text; atoi turns text that does not begin with a number into 0.
  Ext::SetIconGuildMark(spriteOwnerGuildMark, std::atoi(guildMark.c_str()));
  // Guild names and tags are players' texts.
  Ext::SetText(labelOwnerGuildName, Widgets::EscapedTag(guildShortName) + " " + Widgets::EscapeMarkup(guildName));
}

void UiPopupOccupationPlanetInfo::RefreshPlanetInfo(const std::shared_ptr<Data::Target::OccupationPlanetInfo>& info) {
  if (!info || !info->MapEntity) return;
  const auto& planet = *info->MapEntity;
  // A late answer for the planet this popup showed before it was reopened
  // on another one is not this planet's.
  if (!_entityId.empty() && planet.id != _entityId) return;
  // Runs before SetOccupationInfo, which copies _entityId to recognise its own late answer. For a
  // popup that had no id yet, this is where it takes the planet's.
  SetPlanetOwnerInfo(planet.id, planet.planet_key, planet.occupant.get(), planet.owner.get());
  const EState state = StateOf(planet);
  SetStateInfo(state, info->EventStateEndTime, planet.IsBattleState());
  const auto& achievement = info->ServerAchievement;
  // Without an achievement the key is empty and the value 0; the empty key then reads as the
  // number 0 when the table row is looked up.
  SetOccupationInfo(state, info->EventStateEndTime, planet.occupy_start_time, planet.occupied_time,
                    achievement ? achievement->achievement_key : std::string(), achievement ? achievement->value : 0,
                    planet.occupant.get(), planet.IsBattleState());
  SetFleetInfo(info->DefenderFleetInfo.get());
}

// Ship rows are parked rather than destroyed, so GetShipInfoItem can hand them out again for the
// next fleet.
void UiPopupOccupationPlanetInfo::ClearFleetInfo() {
  SetShown(captainRow, false);
  SetShown(subCaptainRow, false);
  for (const auto& row : _shipRows) DevKit_::UI_::ParkOwnClone(row);
}

// Gives a free ship row, reusing a parked one before cloning the template. The result is empty
// when there is no template or the clone fails, so callers have to check it.
Engine::Ref<Module::ControlCenter::UiAssembleShipInfo> UiPopupOccupationPlanetInfo::GetShipInfoItem() {
  for (const auto& row : _shipRows) {
    // Being inactive is what marks a row as free. A row that stayed inactive after being handed
    // out would be given out again for the next ship.
    if (row && !row->sceneObject()->activeSelf()) {
      DevKit_::UI_::HandOutOwnClone(row);
      return row;
    }
  }
  if (!shipTemplate) return {};
  // Clones go under the defence grid, which lays them out, or under the popup itself when there is
  // no grid.
  auto row = Engine::Instantiate(shipTemplate, gridDefence ? gridDefence->transform() : transform());
  if (!row) return row;
  row->transform()->localPosition(Engine::Vector3(0, 0, 0));
  row->transform()->localScale(Engine::Vector3(1, 1, 1));
  // Kept for reuse: the list grows to the largest number of rows needed at one time, not with each
  // fleet shown.
  _shipRows.push_back(row);
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

void UiPopupOccupationPlanetInfo::SetFleetInfo(const P::FleetInfo* fleet) {
  SetShown(widgetDefenceEmpty, fleet == nullptr);
  SetShown(widgetBattlePoint, fleet != nullptr);
  if (!fleet) {
    Ext::SetText(labelBattlePoint, "0");
    return;
  }
  // Clearing first frees the rows of the previous fleet and hides both officers, so a fleet
  // without a sub captain does not show the last one's.
  ClearFleetInfo();
  if (fleet->captain && captainRow) {
    SetShown(captainRow, true);
    captainRow->Set(fleet->captain->hero_id, fleet->captain->level, false);
  }
  if (fleet->sub_captain && subCaptainRow) {
    SetShown(subCaptainRow, true);
    subCaptainRow->Set(fleet->sub_captain->hero_id, fleet->sub_captain->level, false);
  }
  std::map<int32_t, int32_t> ships;
  for (const auto& [key, count] : fleet->departure_ships) {
    // Two keys can name one ship ("101" and "0101"): their counts add up
    // held to the count's range, not wrapped.
    const int32_t shipId = std::atoi(key.c_str());
    // With "101" at 30 and "0101" at 20, the map holds 50 for ship 101, while the popup shows two
    // rows of 30 and 20. Two counts of 2,000,000,000 are held at 2,147,483,647.
    ships[shipId] = Zov::Number::ClampTo<int32_t>(Zov::Number::Add(ships[shipId], count));
    if (auto row = GetShipInfoItem()) row->Set(shipId, count);
  }
  // The power is worked out from the summed map, not from the rows, so a ship whose row could not
  // be made still counts.
  Ext::SetCount(labelBattlePoint, Zov::Data::Formula::Field::CalculateBattlePower(&ships), 1);
  // Laid out last, once the rows of this fleet have been handed out.
  if (gridDefence) gridDefence->Reposition();
}

// Shows one of three blocks by state. Normal shows either the achievement that leads to the war or
// a fixed notice, depending on endTime. War shows the occupant and the occupation's countdown, and
// peace needs nothing beyond its block and the title.
void UiPopupOccupationPlanetInfo::SetOccupationInfo(EState state, int64_t endTime, int64_t occupyStart,
                                                    int64_t occupiedTime, const std::string& achievementKey,
                                                    int32_t achievementValue, const P::Person* occupant, bool battle) {
  SetShown(widgetNormal, state == EState::normal);
  SetShown(widgetBattle, state == EState::occupation_war);
  SetShown(widgetPeace, state == EState::peace);
  if (state == EState::normal) {
    Ext::SetText(labelOccupantTitle, ToLocalize(103924));
    if (endTime <= 0) {
      // The sector achievement that opens the war, with the progress this
      // planet's information gave (not the answer's).
      Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
      // Number and id are copied for the answer's handler, because the key passed in may be a
      // temporary string that is gone by the time the answer comes.
      const int32_t key = std::atoi(achievementKey.c_str());
      const std::string planetId = _entityId;
      Zov::Scene::Ui::SendFor(*this,
          std::make_shared<W::GetOccupationPlanetAchievement>(),
          [self, key, achievementValue, planetId](W::GetOccupationPlanetAchievement& call) {
            // Set on another planet while the answer was on its way.
            if (self->_entityId != planetId || !call.IsSuccess()) return;
            const auto* row = Zov::Table::Manager::mission_sector_achievement.GetItem(key);
            if (!row) return;
            Ext::SetText(self->labelNormalNotice, Zov::Scene::Ui::Extension::Description(*row, row->CODE / 1000));
            SetShown(self->widgetGauge, true);
            if (self->progressGauge) {
              // Dividing in double keeps the fraction: 25 of 200 fills 0.125 of the gauge, where
              // whole numbers would give 0. A target of 0 gives an empty gauge instead of a
              // division by zero.
              self->progressGauge->value(row->VALUE != 0 ? static_cast<float>(static_cast<double>(achievementValue) /
                                                                               row->VALUE)
                                                         : 0.0f);
            }
            // The grid was already laid out when the request went out. The gauge and the notice
            // change now, so it has to be laid out again.
            if (self->gridNormal) self->gridNormal->Reposition();
            Ext::SetText(self->labelGauge, Zov::Text::FormatValues("{0:N0} / {1:N0}", achievementValue, row->VALUE));
          },
          nullptr, nullptr, LockType::Delayed);
    } else {
      // With an end time set, no achievement is asked for; the countdown itself is shown by
      // SetStateInfo.
      Ext::SetText(labelNormalNotice, ToLocalize(105305));
      SetShown(widgetGauge, false);
    }
    if (gridNormal) gridNormal->Reposition();
    return;
  }
  Ext::SetText(labelOccupantTitle, ToLocalize(103927));
  if (state != EState::occupation_war) return;
  // The notice and the occupation status exclude each other: outside a battle the notice stands,
  // during one the status does.
  SetShown(labelOccupiedNotice, !battle);
  SetShown(widgetOccupationStatus, battle);
  SetShown(widgetBattleEmpty, occupant == nullptr);
  SetShown(widgetBattleInfo, occupant != nullptr);
  if (!occupant) return;
  Ext::SetIconGuildMark(spriteOccupantMark, std::atoi(occupant->guild_emblem.c_str()));
  Ext::SetText(labelOccupantName, Widgets::EscapedTag(occupant->guild_short_name) + " " +
                                      Widgets::EscapeMarkup(occupant->guild_name));
  // A negative occupied time starts no countdown; 0 is valid and means the full time is still
  // needed.
  if (occupiedTime >= 0) SetOccupationCompleteTimer(occupyStart, occupiedTime);
}

void UiPopupOccupationPlanetInfo::SetOccupationCompleteTimer(int64_t occupyStart, int64_t occupiedTime) {
  const int64_t need = Zov::Table::Manager::game_config.GetLong("PLANET_OCCUPY_NEED_TIME");
  // Server times: held at the ends of the range rather than overflowing.
  const int64_t end = Zov::Number::Subtract(Zov::Number::Add(occupyStart, need), occupiedTime);
  // The timer object is reused from one refresh to the next, so the old subscription has to go
  // first or two handlers would write the same label and bar.
  _occupationTimerUpdate.Dispose();
  Timer::SetOrCreateFromSeconds(_occupationTimer, occupyStart, end);
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  auto show = [self, occupyStart, occupiedTime, need](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    Ext::SetDHMSFromSeconds(self->labelOccupationTime, t->RemainSeconds());
    if (self->progressOccupation && need > 0) {
      // Continuing that example, 300 seconds after the start the bar shows (300 + 600) / 3,600 =
      // 0.25, and it reaches 1 at the end time. The subtraction is done in double because a float
      // cannot hold present epoch seconds to the second. A need of 0 or less leaves the bar alone.
      const double passed = Timer::SynchronizedSecond() - static_cast<double>(occupyStart);
      self->progressOccupation->value(static_cast<float>((passed + static_cast<double>(occupiedTime)) /
                                                         static_cast<double>(need)));
    }
  };
  if (!_occupationTimer) return;
  // Shown once at once, so the label and bar do not wait for the timer's first update.
  show(_occupationTimer);
  _occupationTimerUpdate = _occupationTimer->ObservableOnUpdate().Subscribe(show);
}

void UiPopupOccupationPlanetInfo::SetStateInfo(EState state, int64_t endTime, bool battle) {
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  // Peace keeps this first text. War picks by whether a battle is on, and normal by whether an end
  // time is set: 1 or more gives 105304, 0 or less gives 100917.
  int32_t text = 103050;
  if (state == EState::occupation_war) text = battle ? 103051 : 103641;
  if (state == EState::normal) text = endTime >= 1 ? 105304 : 100917;
  Ext::SetText(labelStatus, ToLocalize(text));
  // No end time means nothing to count down to, so the time block is hidden and no timer is set.
  if (endTime <= 0) {
    SetShown(widgetTime, false);
    return;
  }
  SetShown(widgetTime, true);
  _stateTimerUpdate.Dispose();
  // The clock's fraction is cut off, so 1000.9 starts the timer at 1000; the timer takes whole
  // seconds for both ends.
  const int64_t now = Zov::Number::TruncToInt64(Timer::SynchronizedSecond());
  Timer::SetOrCreateFromSeconds(_stateTimer, now, endTime);
  if (!_stateTimer) return;
  // Written here as well as in the subscription, which would otherwise leave the label with old
  // text until the first second has passed. The state has its own timer, so its countdown and the
  // occupation's can run side by side.
  Ext::SetDHMSFromSeconds(labelTime, _stateTimer->RemainSeconds());
  _stateTimerUpdate = _stateTimer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) Ext::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
  });
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
