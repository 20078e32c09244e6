/*
 * Gives structures that stand on field cells their common behaviour, along with the helpers that
 * build their name texts, command ring, HUD and status icons. A record reaches an object through
 * OnSetEntity, which may subscribe to guild notices, and OnEntityChanged, which moves the object
 * to its footprint's centre and redraws its UI. Taps go the other way: the ring's buttons and
 * share action end in a page opened through a StructureSeams hook, or in a request to the server.
 * A hook that isn't installed makes its action do nothing. Subscription and assemble icon belong
 * to the object and are given up in OnDeactivate.
 */
#include "field/structures/fixed_field_object.h"

#include <cctype>

#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/structures.h"
#include "field/world/sector_manager.h"
#include "platform/engine/random.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/transform.h"
#include "platform/widgets/player_text.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/hud/ui_field_object_hud.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"
#include "ui/widgets/common/ui_popup_create_assemble.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using UI_ = Zov::UI_;

constexpr int32_t kTextOutsideSector = 103957;
// The dispatch page's title when it creates an assemble.
constexpr int32_t kTextAssembleTitle = 101662;
constexpr const char* kAddBookmarkNode = "Zov.Shortcut.Node.OpenUiPopupAddBookmark";
constexpr const char* kCommanderOtherPage = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";

// Record types become lower-case keys, which BattleLimitTableKey turns to upper case for its table
// lookup, so a changed spelling here changes that key too. A type without a case, like an object
// without a record, gives "none".
const char* TypeText(P::MapEntity::Type type) {
  using T = P::MapEntity::Type;
  switch (type) {
    case T::station: return "station";
    case T::resource_planet: return "resource_planet";
    case T::monster: return "monster";
    case T::free_camp: return "free_camp";
    case T::path: return "path";
    case T::revolution_station: return "revolution_station";
    case T::occupation_planet: return "occupation_planet";
    case T::center_council: return "center_council";
    case T::council_turret: return "council_turret";
    case T::field_occupation: return "field_occupation";
    case T::guild_building: return "guild_building";
    case T::event_camp: return "event_camp";
    case T::visit_object: return "visit_object";
    case T::battle_in: return "battle_in";
    case T::assemble_path: return "assemble_path";
    case T::occupation_planet_building: return "occupation_planet_building";
    case T::guild_flag: return "guild_flag";
    case T::pirate_resource_base: return "pirate_resource_base";
    default: return "none";
  }
}
}  // namespace

// One set of hooks for the whole program, built on the first call. The reference is to the shared
// object itself, so a hook assigned through it is seen by every later caller.
StructureSeamsT& StructureSeams() {
  static StructureSeamsT seams;
  return seams;
}

// False means that the hook isn't installed and no page was asked for; true only says that the
// hook was called, not that a page is open.
bool OpenDepartSetting(int32_t titleTextId, const Engine::Ref<FieldObject>& target) {
  const auto& seam = StructureSeams().OpenDepartSetting;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDepartSetting", seam)) return false;
  seam(titleTextId, target);
  return true;
}

bool OpenDepartSetting(int32_t titleTextId, const Engine::Ref<FieldObject>& target, DepartAction action,
                       int32_t shipCountLimit) {
  const auto& seam = StructureSeams().OpenDepartSettingFor;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDepartSettingFor", seam)) return false;
  seam(titleTextId, target, static_cast<int32_t>(action), shipCountLimit);
  return true;
}

bool RunShortcut(const ShortcutRun& run) {
  const auto& seam = StructureSeams().RunShortcut;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().RunShortcut", seam)) return false;
  seam(run);
  return true;
}

int32_t MyGuildId() { return P::RecordContext::MyGuildId(); }

int32_t MyGuildRank() {
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  return guild ? guild->guild_rank : 0;
}

// The order decides: the player's own account wins even when its guild matches as well. An empty
// account id skips the first test, and a guild id below 1 means no guild, so a player without a
// guild (0) and an object without one (0) come out as other, not guild.
Relation RelationOf(const std::string& accountId, int32_t guildId) {
  if (!accountId.empty() && P::RecordContext::IsMe(accountId)) return Relation::own;
  if (guildId >= 1 && guildId == MyGuildId()) return Relation::guild;
  return Relation::other;
}

std::string GuildTagText(const std::string& guildShortName) {
  return Widgets::EscapeMarkup("[" + guildShortName + "]");
}

// The colour goes in raw because it has to work as markup, while tag and name are escaped so that
// brackets typed by a player can't act as markup. No closing mark is added, so the colour runs on
// into text appended later. With tag "ABC", name "Bob" and blankAfterTag set, the visible text is
// "[ABC] Bob"; an empty tag drops both brackets and blank.
std::string NameCardOf(const char* color, const std::string& guildShortName, const std::string& name,
                       bool blankAfterTag) {
  std::string card = color;
  if (!guildShortName.empty()) {
    card += GuildTagText(guildShortName);
    if (blankAfterTag) card += " ";
  }
  return card + Widgets::EscapeMarkup(name);
}

// Only "[-]" and a bracket pair around exactly six hex digits are removed; other brackets stay.
// "[ff0000]Hi[-]" finds ']' at index 7, jumps to 8, copies "Hi", then skips three characters,
// leaving "Hi". "[ABC]" is kept whole, so guild tags survive.
std::string StripColorMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 3, "[-]") == 0) {
      i += 3;
      continue;
    }
    // The length test comes before text[i + 7] is read, so a '[' near the end of the text is
    // copied as an ordinary character.
    if (text[i] == '[' && i + 7 < text.size() && text[i + 7] == ']') {
      bool hex = true;
      for (size_t k = 1; k <= 6; ++k) hex = hex && std::isxdigit(static_cast<unsigned char>(text[i + k]));
      if (hex) {
        i += 8;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// An empty result means there was no root, object or frame, so callers must test it. The menu
// comes back aimed at the object's command pivot but without buttons; OpenCommandRing adds those.
Engine::Ref<CommandPage> FieldObjectExtension::CommandMenu(const Engine::Ref<FieldObject>& object) {
  auto root = UI_::FieldObjectCommandRoot();
  if (!root || !object) return {};
  auto menu = root->OpenUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommand>(false);
  if (!menu) return {};
  menu->Init();
  menu->SetTarget(object->CommandPivot(), Engine::Vector3());
  return menu;
}

// The HUD is opened under the object's Id, and CloseHud finds it by that id alone. Close it with
// the id it was opened under, before the object takes another. Without a pivot the HUD follows the
// object's own transform.
Engine::Ref<ObjectHud> FieldObjectExtension::Hud(const Engine::Ref<FieldObject>& object,
                                                 const Engine::Ref<Engine::Transform>& pivot, Engine::Vector3 offset) {
  auto root = UI_::FieldObjectHudRoot().As<Zov::Scene::Ui::Content::Field::UiFieldObjectHudRoot>();
  if (!root || !object) return {};
  auto hud = root->OpenHud(object->Id);
  if (hud) hud->SetTarget(pivot ? pivot : object->transform(), offset);
  return hud;
}

void FieldObjectExtension::CloseHud(const std::string& entityId) {
  auto root = UI_::FieldObjectHudRoot().As<Zov::Scene::Ui::Content::Field::UiFieldObjectHudRoot>();
  if (root) root->CloseHudItem(entityId);
}

// The frame is handed over with no target set. RefreshAssembleIcon aims it and keeps the
// reference, which CloseAssembleIcon needs to close it.
Engine::Ref<AssembleIconFrame> FieldObjectExtension::AssembleIcon(const Engine::Ref<FieldObject>& object) {
  auto root = UI_::FieldObjectHudRoot();
  if (!root || !object) return {};
  return root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectIconAssemble>(false);
}

// Ownership is tested before guild. The test for a guild above 0 matters because a player without
// one has id 0, which would otherwise match an object whose guild id is 0 and show it as friendly.
void FieldObjectExtension::SetStatusIcon(FixedFieldObjectBase& object, int32_t guildId, bool isMine,
                                         Engine::Vector3 offset) {
  const char* icon = isMine                                   ? "icon_occupation_me"
                     : MyGuildId() > 0 && guildId == MyGuildId() ? "icon_occupation_guild"
                                                                 : "icon_occupation_enemy";
  object.SetStatusIcon(offset, icon);
}

// ---- the base ----

struct FixedFieldObjectBase::GuildInfoListener {
  // Held so that StopListeningToGuildInfo can hand the manager the same callback that was
  // registered.
  Zov::Data::Callback<Zov::Data::Target::OnUpdateGuildInfoNotify> callback;
};

// Covers an object destroyed without OnDeactivate. After OnDeactivate has run this does nothing,
// since the holder is already reset.
FixedFieldObjectBase::~FixedFieldObjectBase() { StopListeningToGuildInfo(); }

namespace {
// The people of a record that carry guild texts: owners, occupants, chairmen.
std::vector<std::shared_ptr<P::Person>> FixedFieldObjectGuildPersons(const std::shared_ptr<P::MapEntity>& e) {
  // The persons are shared with the record, not copied, so writing to one changes the record
  // itself. Entries may be null when a post has no holder; the caller has to skip those.
  if (auto r = std::dynamic_pointer_cast<P::station_MapEntity>(e)) return {r->owner};
  if (auto r = std::dynamic_pointer_cast<P::resource_planet_MapEntity>(e)) return {r->occupant};
  if (auto r = std::dynamic_pointer_cast<P::field_occupation_MapEntity>(e)) return {r->occupant};
  if (auto r = std::dynamic_pointer_cast<P::pirate_resource_base_MapEntity>(e)) return {r->occupant};
  if (auto r = std::dynamic_pointer_cast<P::center_council_MapEntity>(e)) return {r->chairman, r->occupant};
  if (auto r = std::dynamic_pointer_cast<P::council_turret_MapEntity>(e)) return {r->occupant};
  if (auto r = std::dynamic_pointer_cast<P::occupation_planet_MapEntity>(e)) return {r->owner, r->occupant};
  if (auto r = std::dynamic_pointer_cast<P::guild_building_MapEntity>(e)) return {r->owner, r->occupant};
  return {};
}
}  // namespace

void FixedFieldObjectBase::ListenToGuildInfo() {
  using Notice = Zov::Data::Target::OnUpdateGuildInfoNotify;
  // Once per object, however many records it is given.
  StopListeningToGuildInfo();
  _guildInfo = std::make_shared<GuildInfoListener>();
  Engine::Ref<FixedFieldObjectBase> self(this);
  _guildInfo->callback = Zov::Data::MakeCallback<Notice>([self](const std::shared_ptr<Notice>& notice) {
    if (!self || !notice || notice->Data.guild_id < 1) return;
    bool changed = false;
    // The record is fetched when the notice arrives, not when the subscription was made, so an
    // object that has since been given another record updates the current one.
    for (const auto& person : FixedFieldObjectGuildPersons(self->EntityData())) {
      if (!person || person->guild_id != notice->Data.guild_id) continue;
      person->guild_name = notice->Data.guild_name;
      person->guild_short_name = notice->Data.guild_short_name;
      person->guild_emblem = notice->Data.guild_emblem;
      changed = true;
    }
    // One redraw after the loop, even when owner and occupant belong to the same guild, and none
    // when the notice concerns a guild this record doesn't name.
    if (changed) self->RefreshHud();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Notice>(_guildInfo->callback);
}

void FixedFieldObjectBase::StopListeningToGuildInfo() {
  if (!_guildInfo) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnUpdateGuildInfoNotify>(
      _guildInfo->callback);
  _guildInfo.reset();
}

std::string FixedFieldObjectBase::TypeName() const {
  auto entity = EntityData();
  return TypeText(entity ? entity->EnumType() : P::MapEntity::Type::none);
}

// Turns "free_camp" into "FREE_CAMP", and gives "NONE" without a record. The cast to unsigned char
// is needed because toupper is undefined for negative char values.
std::string FixedFieldObjectBase::BattleLimitTableKey() const {
  std::string key = TypeName();
  for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

int32_t FixedFieldObjectBase::Radius() const {
  auto entity = EntityData();
  return entity ? entity->entity_size : 0;
}

Zov::FieldPosition FixedFieldObjectBase::FieldPosition() const {
  auto entity = EntityData();
  return entity ? entity->FieldPosition() : Zov::FieldPosition();
}



// A structure stands at the centre of its footprint, placed when its record
// changes (OnEntityChanged); an equal record leaves it where it stands.
bool FixedFieldObjectBase::OnSetEntity(bool) {
  // Safe to repeat for each record, because ListenToGuildInfo drops the earlier subscription
  // before adding a new one.
  if (ListensToGuildInfo()) ListenToGuildInfo();
  return false;
}

// Only a rendering object with a RotateNpc component is marked rotatable and turned. The angle is
// drawn anew on each refresh, about the vertical axis, so the facing isn't kept from one refresh
// to the next.
void FixedFieldObjectBase::OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>& object) {
  if (!object || !object->GetComponent<RotateNpc>()) return;
  IsRotatable = true;
  // The instance itself when there is no template root: the object's own
  // transform carries the HUD pivots and stays unturned.
  auto root = TemplateRoot ? TemplateRoot : object->transform();
  if (root) root->localRotation(Engine::Quaternion::Euler(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f));
}

void FixedFieldObjectBase::OnEntityChanged() {
  auto entity = EntityData();
  if (!entity) return;
  if (auto t = transform()) t->position(entity->CenterPosition());
  RefreshUi();
}

// Brings the icon in line with the record and may be called repeatedly: an icon already open is
// kept, and one that couldn't be opened is tried again next time. It shows only while the player's
// own guild has an assemble on this object; no record, no guild or a count of 0 closes it.
void FixedFieldObjectBase::RefreshAssembleIcon() {
  auto entity = EntityData();
  const int32_t guild = MyGuildId();
  if (entity && guild > 0 && entity->GetAssembleCount(guild) > 0) {
    if (!_assembleIcon) {
      _assembleIcon = FieldObjectExtension::AssembleIcon(Engine::Ref<FieldObject>(this));
      if (_assembleIcon) _assembleIcon->SetTarget(transform(), Engine::Vector3());
    }
  } else {
    CloseAssembleIcon();
  }
}

void FixedFieldObjectBase::CloseAssembleIcon() {
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_assembleIcon);
  // Clearing the reference lets the next RefreshAssembleIcon open a new icon; a stale one would
  // make it believe the icon is still showing.
  _assembleIcon = {};
}

void FixedFieldObjectBase::OnDeactivate() {
  StopListeningToGuildInfo();
  CloseAssembleIcon();
  FieldObject::OnDeactivate();
}

void FixedFieldObjectBase::PlayTouchSound(int32_t audioKey) {
  const auto& play = StructureSeams().PlaySoundUI;
  if (Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().PlaySoundUI", play)) play(audioKey);
}

void FixedFieldObjectBase::OnRefreshCommandButtons(const Engine::Ref<CommandPage>& command) {
  if (command) command->SetButtons(GetCommandButtons());
}

// Builds the ring from the record as it stands now: cell, buttons and share action. Without a
// record or a menu the result is empty and nothing more is set up.
Engine::Ref<CommandPage> FixedFieldObjectBase::OpenCommandRing() {
  auto entity = EntityData();
  if (!entity) return {};
  auto menu = FieldObjectExtension::CommandMenu(Engine::Ref<FieldObject>(this));
  if (!menu) return {};
  auto self = Self();
  menu->SetPosition(entity->FieldPosition().LocationInSector);
  menu->SetButtons(GetCommandButtons());
  menu->SetOnShare([self] {
    if (self) self->OnClickAddBookmark();
  });
  return menu;
}

// Wraps a button's action so that the ring is closed before the action runs. If the object is gone
// by the time of the tap, neither happens; an empty action makes a button that only closes.
std::function<void()> FixedFieldObjectBase::Closing(std::function<void()> action) {
  auto self = Self();
  return [self, action = std::move(action)] {
    if (!self) return;
    self->CloseCommand(true);
    if (action) action();
  };
}

// A position outside the player's sector gets a toast and leaves the ring open. Otherwise position
// and name are read before the ring closes, then passed to the bookmark shortcut.
void FixedFieldObjectBase::OnClickAddBookmark() {
  const auto position = FieldPosition();
  if (!Sector::FieldPositionExtension::IsInMySector(position)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextOutsideSector));
    return;
  }
  const std::string name = BookmarkName();
  CloseCommand(true);
  ShortcutRun run;
  run.node = kAddBookmarkNode;
  run.position = position;
  run.name = name;
  RunShortcut(run);
}

namespace {
// The scout sent to a cell of the sector at the object of that id.
std::function<void()> ScoutTo(Engine::Vector2Int at, const std::string& id) {
  // Cell and id are captured by value and nothing is sent until the page calls the function. The
  // scout therefore goes to the target as it was when the page opened, even if the object has
  // changed its record since.
  return [at, id] { Zov::Net::Web::Manager::Send(std::make_shared<W::DepartScout>(W::FieldPoint{at.x, at.y}, id)); };
}
}  // namespace

void FixedFieldObjectBase::OpenScout(const std::string& accountId, const std::string& profileImage) {
  auto entity = EntityData();
  if (!entity) return;
  const auto& seam = StructureSeams().OpenDepartScout;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDepartScout", seam)) return;
  seam(Engine::Ref<FieldObject>(this), accountId, profileImage, ScoutTo(entity->FieldPosition().LocationInSector, Id));
}

// Unlike OpenScout, this gives the page a name, cell and image instead of the object. The cell is
// read once, so the one shown and the one the scout is sent to agree.
void FixedFieldObjectBase::OpenScoutAs(const std::string& accountId, const std::string& targetName,
                                       const std::string& image, bool useProfile) {
  auto entity = EntityData();
  if (!entity) return;
  const auto& seam = StructureSeams().OpenDepartScoutFor;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDepartScoutFor", seam)) return;
  const auto at = entity->FieldPosition().LocationInSector;
  seam(accountId, targetName, at, image, useProfile, ScoutTo(at, Id));
}

// The id is stored beside the object because an object can be given another entity while a popup
// is open, and the reference alone wouldn't show that.
HeldTarget::HeldTarget(FieldObject& object) : _object(&object), _id(object.Id) {}

// Empty when the object is gone, has no record or now carries a different id. Held for "a", it
// yields nothing once the object has become "b", so call it at the moment of use and test the
// result.
Engine::Ref<FieldObject> HeldTarget::Get() const {
  if (!_object || !_object->EntityData() || _object->Id != _id) return {};
  return _object;
}

void FixedFieldObjectBase::OpenCreateAssemble() {
  auto popup = UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCreateAssemble>();
  if (!popup) return;
  // The popup knows the record; the dispatch page takes this object as the
  // assemble's target, with the waiting time the player chose, unless the
  // object has gone on to another entity by then (the rally asked for is gone).
  popup->SetContents(EntityData(), [target = HeldTarget(*this)](int32_t waitingTime) {
    auto self = target.Get();
    if (!self) return;
    const auto& seam = StructureSeams().OpenDepartAssembleCreate;
    if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDepartAssembleCreate", seam)) return;
    seam(kTextAssembleTitle, self, waitingTime);
  });
}

void FixedFieldObjectBase::OpenAttack(int32_t titleTextId) {
  OpenDepartSetting(titleTextId, Engine::Ref<FieldObject>(this));
}

// The page opens only after a successful answer; on failure this handler opens nothing. The server
// id goes into the request separately, as the constructor takes just the account.
void FixedFieldObjectBase::ShowOtherCommander(const std::string& accountId, int32_t serverId) {
  auto call = std::make_shared<W::CommanderOtherInformation>(accountId);
  call->Send.server_id = serverId;
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), call, [](W::CommanderOtherInformation& answer) {
    if (!answer.IsSuccess()) return;
    if (auto page = UI_::FrameClassByName(kCommanderOtherPage)) UI_::OpenContent(*page, nullptr);
  });
}

}  // namespace Zov::Scene::Field::Object
