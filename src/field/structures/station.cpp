/*
 * Shows a player's station on the field and offers the actions that fit its relation to the
 * viewer. OnSetEntity is the centre: each record first stops the running effects, then starts the
 * shield and fire terms again, plays the warp effect after a recent move and sets the gathering
 * icon. The terms live in one group of disposables and switch ShowShield and ShowFire on and off,
 * so clearing the group ends them together. GetCommandButtons picks the ring by sector, ownership
 * and guild, and the click handlers read the record again when tapped, since it may have changed
 * after the ring was built. They go on to shortcuts, message boxes and web requests.
 */
#include "field/structures/station.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "display/display_manager.h"
#include "field/structures/term_effect.h"
#include "field/world/world_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "data/records/record_context.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "core/data/module_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/tables/to_localize.h"
#include "field/world/sector_manager.h"
#include "platform/engine/seam.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "field/hud/ui_field_object_hud.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using UI_ = Zov::UI_;

constexpr int32_t kTextMyStation = 103052;
constexpr int32_t kTextReturnTitle = 101671;
constexpr int32_t kTextReturnMessage = 102191;
constexpr int32_t kTextNotMember = 104431;
constexpr int32_t kTextDefenceSupport = 101046;
constexpr int32_t kTextAttack = 101661;
// The fleet command of a defence support at a station.
constexpr int32_t kStationDefenceSupport = 311;
constexpr const char* kSkinPage = "Zov.Scene.Ui.Content.Skin.UiSkin";
// The skin category of station decorations.
constexpr int32_t kStationDecorationSkinCategory = 101;
// A missing exchange and one still at level 0 both count as not built.
bool IsExchangeConstructed() {
  auto exchange = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::exchange);
  return exchange && exchange->Level() >= 1;
}
}  // namespace

// The pooled effects go back to their pools; the waits end with the group.
Station::~Station() {
  if (_cancelableEffects) _cancelableEffects->Clear();
  _cancelableEffects.reset();
}

std::string Station::OwnerName() const {
  auto e = MapEntity();
  return e && e->owner ? e->owner->nickname : std::string();
}
int32_t Station::GuildID() const {
  auto e = MapEntity();
  return e ? e->GuildId() : 0;
}
std::string Station::GuildName() const {
  auto e = MapEntity();
  return e ? e->GuildName() : std::string();
}
std::string Station::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
bool Station::IsGatherActivate() const {
  auto e = MapEntity();
  // Tests a single bit, so the other flags do not matter: 0x81 gives true, 0x01 gives false.
  return e && (e->flags & 0x80) != 0;
}
bool Station::IsProtected() const {
  auto e = MapEntity();
  return e && e->IsProtected();
}
std::string Station::Name() const {
  // An id below 1 means no guild, which is also what GuildID gives without a record. With a guild
  // tagged ABC and an owner called Nova the name reads [ABC]Nova.
  if (GuildID() < 1) return OwnerName();
  return "[" + GuildShortName() + "]" + OwnerName();
}
int32_t Station::Level() const {
  auto e = MapEntity();
  return e ? e->level : FixedFieldObject::Level();
}
// The record's id is the owner's account id: IsMine compares it with the player, and OnClickSupply
// looks up the guild member by it.
std::string Station::AccountId() const {
  auto e = MapEntity();
  return e ? e->id : std::string();
}
bool Station::IsMine() const {
  auto e = MapEntity();
  return e && P::RecordContext::IsMe(e->id);
}

std::string Station::NameCard() const {
  const std::string tag = GuildID() >= 1 ? GuildShortName() : std::string();
  // The player's own card leaves the owner's name blank and adds the localized text for the own
  // station in its place.
  if (IsMine()) return NameCardOf(NameColor::own, tag, "") + ToLocalize(kTextMyStation);
  // No account id is passed, because the player's own station has already been dealt with; what is
  // left to tell apart is the guild.
  const auto relation = RelationOf("", GuildID());
  return NameCardOf(relation == Relation::guild ? NameColor::guild : NameColor::other, tag, OwnerName());
}

bool Station::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  auto e = MapEntity();
  if (!e) return made;
  // Every record runs the terms anew, so the effects match the latest ones.
  StopEffects();
  // Made once and then reused, as Clear empties the group but leaves it fit for new entries. It
  // has to exist before the first RunTerm, which hands it on.
  if (!_cancelableEffects) _cancelableEffects = std::make_shared<Rx::CompositeDisposable>();
  // A term needs both ends to count. If either is 0 the stored pair is set back to 0, so no times
  // of an earlier record linger.
  if (e->shield_term && e->shield_term->start_time > 0 && e->shield_term->end_time > 0) {
    _shieldStart = e->shield_term->start_time;
    _shieldEnd = e->shield_term->end_time;
    RunTerm(_shieldStart, _shieldEnd, true);
  } else {
    _shieldStart = _shieldEnd = 0;
  }
  if (e->fire_term && e->fire_term->start_time > 0 && e->fire_term->end_time > 0) {
    _fireStart = e->fire_term->start_time;
    _fireEnd = e->fire_term->end_time;
    RunTerm(_fireStart, _fireEnd, false);
  } else {
    _fireStart = _fireEnd = 0;
  }
  // A station that moved moments ago warps in; the player's own takes twice as long.
  const double sinceMove = P::RecordContext::SynchronizedSecond() - static_cast<double>(e->last_move_time);
  const float limit = Zov::Scene::Field::WorldManager::WarpOutEffectDuration * (IsMine() ? 2.0f : 1.0f);
  if (e->last_move_time > 0 && sinceMove < limit) {
    Zov::Scene::Field::WorldManager::PlayWarpOutEffect(Engine::Ref<FieldObject>(this), e->CenterPosition(), limit);
  }
  RefreshAssembleIcon();
  // A guild mate's station that gathers a rally shows the gathering icon.
  if (GuildID() > 0 && GuildID() == MyGuildId() && e->is_waiting_assemble) {
    SetStatusIcon(Engine::Vector3(7.5f, 0.0f, 7.5f), "icon_occupation_gather");
  } else {
    CloseStatusIcon();
  }
  return made;
}

void Station::OnDeactivate() {
  StopEffects();
  // The stored terms are cleared with the effects, so the object holds nothing of this station
  // when it is used again.
  _shieldStart = _shieldEnd = _fireStart = _fireEnd = 0;
  FixedFieldObject::OnDeactivate();
}

void Station::StopEffects() {
  // Clearing the group runs each running term's cancel, which hides its effect.
  if (_cancelableEffects) _cancelableEffects->Clear();
  // Said outright even after the group is cleared: it takes down whatever is still up and resets
  // the shown flags, without which the next ShowShield(true) or ShowFire(true) would return early.
  // Hiding twice does no harm.
  ShowShield(false);
  ShowFire(false);
}

void Station::RunTerm(int64_t start, int64_t end, bool shield) {
  Engine::Ref<Station> self(this);
  // Both kinds of term share this path; `shield` is captured to choose which effect the on and off
  // calls reach.
  RunTermEffect(_cancelableEffects, start, end, [self, shield](bool on) {
    if (!self) return;
    if (shield) {
      self->ShowShield(on);
    } else {
      self->ShowFire(on);
    }
  });
}

void Station::ShowShield(bool show) {
  if (!show) {
    // The reference is dropped right after the effect goes back to its pool, so this station
    // cannot return or touch it again once another user has it.
    if (_shieldFx) _shieldFx->RestoreToPool();
    _shieldFx.reset();
    _shieldShown = false;
    return;
  }
  // Repeated calls while the shield is up must not start a second effect, since only one handle is
  // kept and the first could no longer be returned.
  if (_shieldShown) return;
  _shieldShown = true;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  auto rendering = RenderingObject();
  if (!display || !rendering) return;
  // Under the template's shield pivot when it has an active one.
  Engine::Ref<Engine::Transform> parent = rendering->transform();
  for (const auto& child : rendering->transform()->GetComponentsInChildren<Engine::Transform>(false)) {
    // The first active child of that name wins. If none is found, the parent stays the root of the
    // rendering object.
    if (child && child->sceneObject()->name() == "fx_shield" && child->sceneObject()->activeInHierarchy()) {
      parent = child;
      break;
    }
  }
  // The handle is kept because the end comes from ShowShield(false), not from a length known here.
  _shieldFx = display->PlayEffect(kShieldEffect, parent, 0.0f);
}

void Station::ShowFire(bool show) {
  if (!show) {
    if (_fireFx) _fireFx->RestoreToPool();
    _fireFx.reset();
    _fireShown = false;
    return;
  }
  // The same guard as in ShowShield: one fire effect at a time, held by one handle.
  if (_fireShown) return;
  _fireShown = true;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  auto pivot = FxPivot();
  if (!display || !pivot) return;
  _fireFx = display->PlayEffect(kFireEffect, pivot, 0.0f);
}

int32_t Station::NameTagSkinKey() const {
  auto e = MapEntity();
  if (!e || !e->owner) return 0;
  for (const auto& skin : e->owner->skin) {
    // A skin without a table row is passed over. The first one of kind 2 decides, and 0 tells
    // OpenHud that there is no name tag skin to set.
    const auto* base = Zov::Table::Manager::skin_base.GetItem(skin.SkinKey());
    if (base && base->KIND == 2) return skin.SkinKey();
  }
  return 0;
}

Engine::Ref<ObjectHud> Station::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  // The flag is an empty string when the record is gone; the level and the card have fallbacks of
  // their own.
  if (hud) hud->SetName(Level(), NameCard())->SetFlag(e ? e->nation : std::string())->Complete();
  if (const int32_t nameTag = NameTagSkinKey(); hud && nameTag != 0) hud->SetNameTagSkin(nameTag);
  return hud;
}

std::vector<ButtonContent> Station::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  auto self = Engine::Ref<Station>(this);
  // Not wrapped in Closing, unlike the inline actions below: the handlers passed through here call
  // CloseCommand themselves. A new handler used with it has to do the same or the ring stays open.
  auto click = [self](void (Station::*action)()) {
    return std::function<void()>([self, action] {
      if (self) ((*self.Get()).*action)();
    });
  };
  std::vector<ButtonContent> buttons;
  buttons.emplace_back(ButtonType::view, click(&Station::OnClickView));
  // A station in another sector can only be viewed, whoever owns it.
  if (!Sector::FieldPositionExtension::IsInMySector(e->FieldPosition())) return buttons;
  if (IsMine()) {
    buttons.emplace_back(ButtonType::decoration, Closing([] {
                           // The skin page lives above the field: it takes its
                           // category by the name of its own operation.
                           auto page = UI_::FrameClassByName(kSkinPage);
                           // Either the class or the opened page may be missing, and the tap then
                           // does nothing more.
                           auto opened = page ? UI_::OpenContent(*page, UI_::ContentDataOf()) : nullptr;
                           if (opened) {
                             // The receiver is optional, so a page without that operation is no
                             // error; it simply opens without the category.
                             Engine::Messages::Send(opened->sceneObject(), "Set", kStationDecorationSkinCategory,
                                                    Engine::SendMessageOptions::DontRequireReceiver);
                           }
                         }));
    buttons.emplace_back(ButtonType::buff, Closing([] {
                           ShortcutRun run;
                           run.node = "Zov.Shortcut.Node.OpenUiStationBuff";
                           run.values = {0, 0, 0};  // buff kind 0, the normal list, not unfolded
                           RunShortcut(run);
                         }));
    buttons.emplace_back(ButtonType::enter_station, Closing([] { RunShortcut({"Zov.Shortcut.Node.GoToLobby", {}, "", {}}); }));
    return buttons;
  }
  const int32_t guildId = GuildID();
  // As with the gathering icon, the id must be at least 1, or two players without a guild would be
  // offered each other's defence support.
  if (guildId >= 1 && guildId == MyGuildId()) {
    buttons.emplace_back(ButtonType::gather_defense_station, click(&Station::OnClickDefenseSupport));
    if (IsExchangeConstructed()) buttons.emplace_back(ButtonType::supply, click(&Station::OnClickSupply));
    bool supporting = false;
    if (auto slots = Zov::Data::Manager::Common::FleetInfoList()) {
      for (const auto& fleet : slots->fleet_list) {
        // Looks for one of the player's fleets that is on defence support and has this very
        // station as its target. The same command aimed at another station does not count, so the
        // button to send support back appears only where there is some.
        if (fleet && static_cast<int32_t>(fleet->FleetCommand()) == kStationDefenceSupport &&
            fleet->TargetId() == e->id) {
          supporting = true;
        }
      }
    }
    if (supporting) buttons.emplace_back(ButtonType::back, click(&Station::OnClickBack));
    if (e->is_waiting_assemble) buttons.emplace_back(ButtonType::join_assemble, click(&Station::OnClickJoinAssemble));
    return buttons;
  }
  // Copied while the ring is built, so the scouting action works with these values even if the
  // record changes before the tap.
  const std::string accountId = e->id, profile = e->ProfileImage();
  buttons.emplace_back(ButtonType::scouting, [self, accountId, profile] {
    if (!self) return;
    self->OpenScout(accountId, profile);
    self->CloseCommand(true);
  });
  buttons.emplace_back(ButtonType::gather_attack, Closing([self] {
                         if (self) self->OpenCreateAssemble();
                       }));
  buttons.emplace_back(ButtonType::attack, Closing([self] {
                         if (self) self->OpenAttack(kTextAttack);
                       }));
  // A rally of the player's guild against this station can be joined from here;
  // OnClickJoinAssemble then takes its target branch.
  if (e->GetAssembleCount(MyGuildId()) >= 1) {
    buttons.emplace_back(ButtonType::join_assemble, click(&Station::OnClickJoinAssemble));
  }
  return buttons;
}

void Station::OnClickView() {
  auto e = MapEntity();
  // IsMine is false without a record, so the second branch checks for one. The ring closes in
  // every case.
  if (IsMine()) {
    RunShortcut({"Zov.Shortcut.Node.OpenUiCommander", {}, "", {}});
  } else if (e) {
    ShowOtherCommander(e->id, e->server_id);
  }
  CloseCommand(true);
}

void Station::OnClickDefenseSupport() {
  if (MyGuildId() < 1) return;
  auto e = MapEntity();
  if (!e) return;
  CloseCommand(true);
  // Filled from the record before the request goes out, because the answer comes later and the
  // station may have changed or left by then. The answer adds the supporters and the ship limit.
  DefenceSupportView view;
  view.targetId = e->id;
  auto guild = Zov::Data::Manager::Guild::GuildData();
  view.guildShortName = guild ? guild->short_name : std::string();
  view.ownerName = OwnerName();
  view.location = e->FieldPosition().LocationInSector;
  view.typeName = TypeName();
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), std::make_shared<W::GetDefenseSupportersOther>(view.targetId),
                               [view](W::GetDefenseSupportersOther& answer) mutable {
                                 // A failed call, an answer without a body and a reason other than
                                 // 0 all end here, and no view is opened.
                                 if (!answer.IsSuccess() || !answer.Receive || answer.Receive->reason != 0) return;
                                 const auto& seam = StructureSeams().OpenDefenceSupport;
                                 if (!Engine::SeamInstalled(
                                         "Zov::Scene::Field::Object::StructureSeams().OpenDefenceSupport", seam)) {
                                   return;
                                 }
                                 // The view gets its own copy of the list, so it does not depend
                                 // on how long the answer lives.
                                 view.supporters = std::make_shared<std::vector<P::FleetInfo>>(
                                     answer.Receive->defence_supporter_list);
                                 view.maxShipCount = answer.Receive->max_ship_count;
                                 seam(kTextDefenceSupport, view);
                               });
}

void Station::OnClickSupply() {
  auto e = MapEntity();
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  // The ring offered supply on the strength of the guild id in the record, but the member list is
  // a separate source and may not hold this owner. In that case the player is told so by the
  // toast.
  auto member = e && members ? members->GetGuildMemeber(e->id) : nullptr;
  if (!member) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNotMember));
  } else if (Zov::Data::Helper::CheckFieldSlot()) {
    ShortcutRun run;
    run.node = "Zov.Shortcut.Node.OpenUiExchangeSupply";
    run.name = member->account_id;
    RunShortcut(run);
  }
  CloseCommand(true);
}

void Station::OnClickBack() {
  auto e = MapEntity();
  if (!e) return;
  CloseCommand(true);
  // Only the id is carried into the box, so the return can be sent without the station or its
  // record.
  const std::string id = e->id;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextReturnTitle), ToLocalize(kTextReturnMessage), [id](Zov::Scene::Ui::Result r) {
    if (r != Zov::Scene::Ui::Result::Ok) return;
    Zov::Net::Web::Manager::Send(std::make_shared<W::DefenceSupportReturn>(id, std::string()));
  });
}

void Station::OnClickJoinAssemble() {
  auto e = MapEntity();
  if (!e) return;
  CloseCommand(true);
  // Sort type Owner (1) by the owner's id when the owner's guild waits for a
  // rally, else Target (2) by the object's id.
  const bool owner = e->is_waiting_assemble && GuildID() >= 1 && GuildID() == MyGuildId();
  ShortcutRun run;
  run.node = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
  run.name = owner ? e->id : Id;
  run.values = {owner ? 1 : 2};
  RunShortcut(run);
}

}  // namespace Zov::Scene::Field::Object
