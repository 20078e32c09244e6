// The ring's buttons: the content forms, the type table (icon, text, click
// sound, action) and the compound actions: the speed-up choice and popups,
// the gold finish, the mine boosts and the buttons that ask the server first.
#include <algorithm>
#include <any>
#include <array>
#include <limits>
#include <utility>

#include "core/time/timer.h"
#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/state/social/chat_state.h"
#include "platform/engine/messages.h"
#include "data/records/resource_type.h"
#include "data/state/commander/common_targets.h"
#include "data/state/target_data.h"
#include "data/store/local/local_seams.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "data/records/fleet_records.h"
#include "core/util/text/string_format.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "data/store/categories/task.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/module_tables.h"
#include "data/store/account_state.h"
#include "ui/framework/event_handler.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "net/net_seams.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/council/council_calls.h"
#include "ui/content/council/ui_module_council_main.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_send.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {
using Type = UiLobbyModuleCommandButton::Type;
using Zov::Data::ETaskType;
using Zov::Extension::ToLocalize;
namespace Protocol = Zov::Net::Web::Protocol;

// Runs once while this constant is initialised and ties the four widget references to their field
// names in the template. SetContent mentions the constant so that it counts as used.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiLobbyModuleCommandButton>(UiLobbyModuleCommandButton::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Icon", &UiLobbyModuleCommandButton::Icon)
      .Field("Name", &UiLobbyModuleCommandButton::Name)
      .Field("Button", &UiLobbyModuleCommandButton::Button)
      .Field("IconNew", &UiLobbyModuleCommandButton::IconNew);
  return true;
}();

// Indexed by the enumeration's value, so the order must follow Type exactly: entry 28 is
// "ProduceShip" and entry 50, the last, "PlanetResourceTrade". A name dropped from the middle
// would shift the ones after it and leave an empty one at the end, with no error from the
// compiler.
constexpr std::array<std::string_view, 51> kTypeNames{
    "Info",           "ModuleUpgrade",          "BuildAcc",         "BuildAccWithGold",
    "BattleInfo",     "Shelter",                "Research",         "ResearchAcc",
    "ResearchAccWithGold", "GuildResearchDonation", "Congress",      "Support",
    "DefenceSupport", "Trade",                  "GatherResource",   "ResourceAcc",
    "ResourceAccWithGold", "ResourceAccAll",    "BuffRemainTime",   "Exchange",
    "Supply",         "GuildBattleInfo",        "GuildJoin",        "Craft",
    "CraftCaptain",   "CraftAcc",               "CraftAccWithGold", "EquipmentInventory",
    "ProduceShip",    "ProduceShipProgress",    "ProduceShipAcc",   "ProduceShipAccWithGold",
    "RepairShip",     "RepairShipAcc",          "RepairShipAccWithGold", "GuildRepairShip",
    "StationRepair",  "Deco",                   "CaptainPosition",  "StationBuff",
    "TurretManagement", "RecruitCaptain",       "CaptainList",      "NuclearFusion",
    "NuclearBattery", "ShopItemStore",          "ShopTimeCapsule",  "ShopVip",
    "FundCenter",     "FundVipChat",            "PlanetResourceTrade"};

// What a plain button opens.
enum class Opens {
  // A content page for the module (its data travels with the page).
  PageForModule,
  // A content page titled with a text id.
  PageTitled,
  // The same, in the content shell's information form.
  PageTitledInformation,
  // A popup for the module id.
  Popup,
  // A shortcut node by its full name.
  Shortcut,
};

// One table-driven button: how it looks and what a click opens. SetContent copies the whole row
// into the click action, so the two pointer members have to refer to text that lives as long as
// the program, as the literals in PlainRows do.
struct PlainRow {
  Type type;
  int32_t text;
  const char* sprite;
  int32_t sound;
  Opens opens;
  // The page, popup or shortcut node.
  const char* target;
  // Text id of the page's title, 0 for none. Only the two titled forms read it.
  int32_t title = 0;
  // A shortcut node's values, slot by slot; none runs it as it is.
  std::vector<std::string> nodeValues = {};
};

constexpr const char* kInfo = "Zov.Scene.Ui.Content.Module.Information.UiPopupBuildingInformation";
constexpr const char* kUpgrade = "Zov.Scene.Ui.Content.Module.UiModuleUpgrade";
constexpr const char* kShortenTime = "Zov.Scene.Ui.Content.Popup.ShortenTime.UiPopupShortenTime";
constexpr int32_t kAccTimeCode = 1201;
constexpr int32_t kTextGoldFinish = 100288;
constexpr int32_t kTextGoldFinishRepair = 103339;
constexpr int32_t kTextGuildRepair = 102955;

// Built on the first call and kept for good, which lets FindRow hand out pointers into it.
// SetContent looks here before its switch, so a type listed here takes this path and a case for it
// in that switch would not be reached.
const std::vector<PlainRow>& PlainRows() {
  static const std::vector<PlainRow> rows{
      {Type::Info, 101674, "icon_lobby_module_information", 0, Opens::Popup, kInfo},
      {Type::ModuleUpgrade, 100100, "icon_lobby_module_upgrade", 0, Opens::PageForModule, kUpgrade},
      {Type::Shelter, 102567, "icon_lobby_module_hangar", 303088, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.Shelter.UiShelter"},
      {Type::Research, 100181, "icon_lobby_module_research", 303078, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratory"},
      {Type::GuildResearchDonation, 101293, "icon_lobby_module_donation", 303073, Opens::PageTitled,
       "Zov.Scene.Ui.Content.Guild.GuildResearch.UiGuildResearch", 101293},
      {Type::Exchange, 102802, "icon_lobby_module_exchange", 303084, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.Exchange.UiModuleExchange"},
      {Type::GuildJoin, 100350, "icon_lobby_module_guild", 0, Opens::PageTitled,
       "Zov.Scene.Ui.Content.Guild.UiGuildCreateAndList", 101691},
      {Type::Craft, 105035, "icon_lobby_module_production", 303081, Opens::Shortcut,
       "Zov.Shortcut.Node.OpenUiCraftingCommander"},
      {Type::CraftCaptain, 105043, "icon_lobby_module_captain_production", 303082, Opens::Shortcut,
       "Zov.Shortcut.Node.OpenUiCraftingCaptain"},
      {Type::ProduceShip, 100683, "icon_lobby_module_battleship", 303070, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.ShipFactory.UiModuleShipFactoryProduction"},
      {Type::ProduceShipProgress, 100683, "icon_lobby_module_battleship", 303070, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.ShipFactory.UiModuleShipFactoryProgress"},
      {Type::RepairShip, 100180, "icon_lobby_module_repair", 303071, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.Maintenance.UiMaintenanceRepair"},
      {Type::StationRepair, 100180, "icon_lobby_module_repair", 0, Opens::PageTitled,
       "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterRepair", 100180},
      {Type::Deco, 103340, "icon_lobby_module_decoration", 0, Opens::PageTitled, "Zov.Scene.Ui.Content.Skin.UiSkin", 0},
      // The duty page focused on duty group 0.
      {Type::CaptainPosition, 102873, "icon_lobby_module_position", 303067, Opens::Shortcut,
       "Zov.Shortcut.Node.OpenUiCaptainDuty", 0, {"0"}},
      // Every buff kind, folded, in the normal list.
      {Type::StationBuff, 100978, "icon_lobby_module_buff", 0, Opens::Shortcut, "Zov.Shortcut.Node.OpenUiStationBuff", 0,
       {"0", "Normal", "0"}},
      {Type::TurretManagement, 100186, "icon_lobby_module_superintend", 303086, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.Turret.UiModuleTurret"},
      {Type::RecruitCaptain, 102405, "icon_lobby_nonmodule_recruitment", 303072, Opens::PageTitled,
       "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainGacha", 102405},
      {Type::CaptainList, 100182, "icon_lobby_nonmodule_captain", 0, Opens::PageTitled,
       "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainList", 100182},
      {Type::NuclearFusion, 100659, "icon_lobby_nonmodule_nuclear", 0, Opens::PageForModule,
       "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticMain"},
      // Shown in the shell's information form.
      {Type::ShopTimeCapsule, 103091, "icon_lobby_nonmodule_timecapsule", 303090, Opens::PageTitledInformation,
       "Zov.Scene.Ui.Content.Event.TimeCapsule.UiTimeCapsule", 103091},
      {Type::ShopVip, 102364, "icon_lobby_nonmodule_vip", 303091, Opens::PageTitled,
       "Zov.Scene.Ui.Content.VIP.UiVIPStore", 102364},
  };
  return rows;
}

// The new mark of a plain button, read as the ring opens: something to
// craft, a free recruitment, or a captain or skill ready to upgrade.
bool PlainRowIsNew(Type type) {
  // A store that is not there counts as nothing new. CaptainPosition also falls to the default:
  // its mark depends on a server answer and is set later through SetCaptainPositionMark.
  switch (type) {
    case Type::CraftCaptain:
      return Zov::Table::Manager::item_captain_equip_info.ExistShouldCraft();
    case Type::RecruitCaptain: {
      auto gacha = Zov::Data::Manager::Common::Gacha();
      return gacha && gacha->IsAbleFreeGacha();
    }
    case Type::CaptainList: {
      auto heroes = Zov::Data::Manager::Common::HeroList();
      return heroes && (heroes->IsUpgradableAnyHero() || heroes->IsUpgradableAnySkill());
    }
    default:
      return false;
  }
}

// Null tells SetContent that the type has no plain row and is to be built by its switch.
const PlainRow* FindRow(Type type) {
  for (const auto& row : PlainRows()) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

// Closes the ring (its root page is the top of the 3D contents root), then acts.
std::function<void()> AfterClosingRing(std::function<void()> action) {
  // The ring is closed before the action runs, because Back takes whatever is on top of that root
  // and the action may open something new. An empty action is allowed and leaves a button that
  // only closes the ring, as for BuffRemainTime.
  return [action = std::move(action)] {
    if (auto contents = Zov::UI_::OpenRoot3dContentRoot()) contents->Back();
    if (action) action();
  };
}

// A page or popup of a class this build may not have: the facade names a
// missing class in one error line and opens nothing.
// A page this ring opens by its class name takes what its opener gives it by
// a message of its own operation's name, so the ring needs no link to it.
void RingOpenPageThenSend(const char* page, const std::shared_ptr<Zov::UI_::ContentData>& content, const char* message,
                      const std::any& arg = {}) {
  // An unknown class or a page that did not open ends the call before a message is sent.
  auto type = Zov::UI_::FrameClassByName(page);
  if (!type) return;
  auto opened = Zov::UI_::OpenContent(*type, content);
  // The receiver is found by the message's name, and a page without one is accepted silently. The
  // argument travels in a std::any, which keeps its exact type, so changing an int32_t to an
  // int64_t at a caller also changes what the page must unpack.
  if (opened) Engine::Messages::Send(opened->sceneObject(), message, arg, Engine::SendMessageOptions::DontRequireReceiver);
}

// The skin page opens on the category of station decorations.
constexpr int32_t kRingDecorationSkinCategory = 101;

// Carries out a plain button's click. Deco and GuildJoin are taken out before the switch because
// their pages need a message after opening, so the opens value in their rows has no effect.
void OpenByName(const PlainRow& row, const std::shared_ptr<Zov::Data::Target::ModuleData>& data) {
  if (row.type == Type::Deco) {
    RingOpenPageThenSend(row.target, Zov::UI_::ContentDataOf(), "Set", kRingDecorationSkinCategory);
    return;
  }
  if (row.type == Type::GuildJoin) {
    RingOpenPageThenSend(row.target, Zov::UI_::ContentDataOf(ToLocalize(row.title)), "SetContent");
    return;
  }
  switch (row.opens) {
    case Opens::PageForModule: {
      // The module data goes along as the page's content, so the page knows which module it was
      // opened for.
      if (auto type = Zov::UI_::FrameClassByName(row.target)) Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(data));
      break;
    }
    case Opens::PageTitled: {
      if (auto type = Zov::UI_::FrameClassByName(row.target)) {
        Zov::UI_::OpenContent(*type, row.title ? Zov::UI_::ContentDataOf(ToLocalize(row.title))
                                                : Zov::UI_::ContentDataOf());
      }
      break;
    }
    case Opens::PageTitledInformation: {
      if (auto type = Zov::UI_::FrameClassByName(row.target)) {
        Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(ToLocalize(row.title), Zov::UI_::EContentType::information));
      }
      break;
    }
    case Opens::Popup: {
      if (auto type = Zov::UI_::FrameClassByName(row.target)) {
        // The popup takes its module as content (the information popup's module id).
        if (auto popup = Zov::UI_::OpenPopUp(*type)) popup->SetContent(Zov::UI_::ContentDataOf(data));
      }
      break;
    }
    case Opens::Shortcut: {
      // A node with values goes through the hook that fills its slots in order, as strings:
      // StationBuff passes "0", "Normal" and "0". A node without values is run by the lobby's hook
      // below.
      if (!row.nodeValues.empty()) {
        ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(row.target),
                      row.nodeValues);
        break;
      }
      const auto& run = Zov::Scene::Lobby::LobbySeamsOf().RunShortcutNode;
      // The hook may be empty. The click then logs an error and has no effect beyond the ring
      // having closed.
      if (!run) {
        Debug::LogError("LobbySeams.RunShortcutNode is not installed");
      } else {
        run(row.target, nullptr);
      }
      break;
    }
  }
}

// The module's first upgrade or demolition task.
std::shared_ptr<Zov::Data::Target::DataTaskBase> BuildTask(const std::string& moduleId) {
  // Null entries are passed over, and if a module has more than one such task the order of the
  // list decides.
  for (const auto& task : Zov::Data::Manager::Task::GetAll(moduleId)) {
    if (task && (task->TaskType() == ETaskType::upgrade || task->TaskType() == ETaskType::destroy)) return task;
  }
  return nullptr;
}

std::shared_ptr<Zov::Data::Target::DataTaskBase> TaskOf(const std::string& moduleId, ETaskType type) {
  // Here none is not looked up as a task type. It asks for the module's upgrade or demolition,
  // which a single lookup by type could not express.
  return type == ETaskType::none ? BuildTask(moduleId) : Zov::Data::Manager::Task::Get(moduleId, type);
}

// Whether the inventory holds an acceleration item usable for building.
bool HasBuildSpeedUpItem() {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  if (!inventory) return false;
  using Acc = Zov::Table::item_baseTableItem::AccelerationType;
  // An item counts when some are held, its base row has KIND 12, it also has a row in the use
  // table, and it speeds up either everything or building. An item that only shortens research
  // does not count. The first match settles the answer.
  for (const auto& [id, item] : inventory->Items) {
    if (!item || item->Count == 0) continue;
    const auto* row = Zov::Table::Manager::item_base.GetItem(item->Id);
    if (!row || row->KIND != 12 || !Zov::Table::Manager::item_use.GetItem(item->Id)) continue;
    if (row->IsAnyAccelerationType({Acc::Common, Acc::Building})) return true;
  }
  return false;
}

void OpenAcquireSpeedUpItems() {
  // The popup wants an item key while only a code is known here, so the first row with that code
  // supplies the key. Without such a row the popup still opens, with key 0.
  const auto* row = Zov::Table::Manager::item_base.GetItemCodeFirst(kAccTimeCode);
  if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>()) {
    popup->SetContent(row ? row->KEY : 0);
  }
}

void OpenShortenTime(const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task) {
  // The speed-up buttons look their task up at the click. If it has ended since the ring opened,
  // there is none and the click does no more than close the ring.
  if (!task) return;
  const auto& open = Zov::Scene::Lobby::LobbySeamsOf().OpenShortenTime;
  if (!open) {
    Debug::LogError("LobbySeams.OpenShortenTime is not installed");
    return;
  }
  open(task);
}

// The guild station's repair: a player with no repair running picks ships on
// the station's page; a running repair shows its countdown, whose gold finish
// completes it. Without the station's button info nothing is asked.
void AskGuildRepairStatus() {
  auto info = Zov::Data::Manager::Guild::GuildMaintenanceButton();
  if (!info || info->guild_maintenance_id.empty()) return;
  // The id is copied because the callbacks below run later, when the store may hold different
  // button info.
  const std::string id = info->guild_maintenance_id;
  using StatusCall = Protocol::GetGuildMaintenancePersonalStatus;
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<StatusCall>(id), nullptr, std::function<void(StatusCall&)>([id](StatusCall& call) {
        using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingMaintenance;
        using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildMaintenance;
        if (!call.IsSuccess()) return;
        const auto personal = call.Receive ? call.Receive->guild_maintenance_personal : nullptr;
        const int64_t end = personal ? personal->end_time : 0;
        // No personal record and a record without an end time both give 0 here, which stands for
        // no repair running: the player gets the page for picking ships.
        if (end <= 0) {
          auto page = Zov::UI_::OpenContent(std::type_index(typeid(UiGuildBuildingMaintenance)),
                                            Zov::UI_::ContentDataOf(ToLocalize(kTextGuildRepair)))
                          .As<UiGuildBuildingMaintenance>();
          if (page) page->SetContent(id);
          return;
        }
        int64_t ships = 0;
        // The record cannot be null at this point, since an end above 0 can only have come from
        // one. The keys do not matter for the total: counts of 3 and 2 give 5 ships.
        for (const auto& [key, count] : personal->repair_ships) (void)key, ships += count;
        if (auto popup = Zov::UI_::OpenPopUp<UiPopupGuildMaintenance>(true, true)) {
          // The popup gets the end time, the number of ships and the action for its finish. The
          // action holds only the station's id, so it needs neither the ring nor the answer to
          // this call.
          popup->SetContents(end, ships, [id] {
            Zov::Net::Web::Manager::Send(std::make_shared<Protocol::GuildMaintenanceRepairComplete>(id, true));
          });
        }
      }));
}

// Covers the speed-up buttons that have exactly one task type. ProduceShipAcc tries two types at
// its click and BuildAcc uses BuildTask, so neither of them comes through here.
ETaskType AccTaskType(Type type) {
  switch (type) {
    case Type::ResearchAcc: return ETaskType::tech_research;
    case Type::CraftAcc: return ETaskType::crafting;
    case Type::RepairShipAcc: return ETaskType::repair_ship;
    default: return ETaskType::none;
  }
}
}  // namespace

std::string_view ButtonTypeName(Type type) {
  // The cast to an unsigned type lets one comparison catch both ends: -1 turns into a huge index
  // and 51 is just past the last name, and both give an empty name.
  const auto i = static_cast<size_t>(type);
  return i < kTypeNames.size() ? kTypeNames[i] : std::string_view();
}

// Copies the widget references and leaves out the timer, the subscriptions and the force watch. A
// copy shares no live update with its source and starts with an empty shown sprite and text.
UiLobbyModuleCommandButton::UiLobbyModuleCommandButton(const UiLobbyModuleCommandButton& other)
    : Vantel::Framework::UI::UiFrame(other),
      Icon(other.Icon),
      Name(other.Name),
      Button(other.Button),
      IconNew(other.IconNew) {}

// Covers a button that is destroyed while its updates still run. After OnDisable the members are
// already null and the call finds nothing to stop.
UiLobbyModuleCommandButton::~UiLobbyModuleCommandButton() { StopLiveUpdates(); }

void UiLobbyModuleCommandButton::VisitReferences(Engine::ReferenceVisitor& v) {
  Vantel::Framework::UI::UiFrame::VisitReferences(v);
  v(Icon);
  v(Name);
  v(Button);
  v(IconNew);
}

// A hidden button keeps no timer and no watch. Nothing here starts them again when it is enabled,
// so a button that returns needs a new SetContent, which RefreshButtons gives it.
void UiLobbyModuleCommandButton::OnDisable() {
  StopLiveUpdates();
  Vantel::Framework::UI::UiFrame::OnDisable();
}

// Called before new content, on disabling and on destruction, so it has to bear repeated calls:
// each member is set to null once it is ended. A live update added to the class has to be ended
// here as well.
void UiLobbyModuleCommandButton::StopLiveUpdates() {
  if (_buttonTimer) _buttonTimer->Stop();
  _buttonTimer = nullptr;
  if (_cancelableUpdate) _cancelableUpdate->Dispose();
  _cancelableUpdate = nullptr;
  if (_recordMaxForce) _recordMaxForce->Dispose();
  _recordMaxForce = nullptr;
}

void UiLobbyModuleCommandButton::SetIsNew(bool isNew) {
  if (IconNew) IconNew->enabled(isNew);
}

// The content forms attach their click through this method, which is how each of them gets the
// closing wrapper. By the time the action runs the ring is closed and has released its module, so
// an action must carry what it needs by value.
void UiLobbyModuleCommandButton::Bind(std::function<void()> onClick, int32_t soundKey) {
  Extension::SetClickEvent(Button, AfterClosingRing(std::move(onClick)));
  Extension::SetCustomUISound(Button, soundKey);
}

void UiLobbyModuleCommandButton::SetContent(const std::string& spriteName, const std::string& text, bool isNew,
                                            std::function<void()> onClick, int32_t soundKey) {
  (void)kTypes;
  // This comes first because a countdown left from the previous content would write its own text
  // over the new one at its next second.
  StopLiveUpdates();
  if (Icon) SpriteCache::SetSpriteFromCache(*Icon.Get(), spriteName);
  SetIsNew(isNew);
  Extension::SetText(Name, text);
  // Kept apart from the widgets, so ShownSprite and ShownText tell what was asked for even when
  // the button has no icon.
  _shownSprite = spriteName;
  _shownText = text;
  Bind(std::move(onClick), soundKey);
}

void UiLobbyModuleCommandButton::SetContent(const std::string& spriteName, const std::string& text,
                                            const std::string& extra, bool isNew, std::function<void()> onClick,
                                            int32_t soundKey) {
  // The extra text becomes the second line. When it is empty the line break stays, as for a
  // ResourceAcc button with no boost items held.
  SetContent(spriteName, text + "\n" + extra, isNew, std::move(onClick), soundKey);
}

// The start time is accepted but not used: what is shown depends only on the end and the
// synchronised clock.
void UiLobbyModuleCommandButton::SetContent(const std::string& spriteName, const std::string& text, int64_t,
                                            int64_t end, bool isNew, std::function<void()> onClick,
                                            int32_t soundKey) {
  // The plain form has to run before the timer is created, since it ends all live updates and
  // would stop the new timer at once.
  SetContent(spriteName, text, isNew, std::move(onClick), soundKey);
  _cancelableUpdate = std::make_shared<Rx::CompositeDisposable>();
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  // The end comes in epoch seconds and the clock in ticks, so the end is converted before the
  // subtraction. An end 90 seconds ahead gives a timer of 90 seconds, counted in ticks.
  _buttonTimer = Vantel::Utility::Timer::Create(Zov::Number::Subtract(Vantel::Utility::Timer::SecondsToTick(end), now), 0, false);
  _buttonTimer->Start();
  Engine::Ref<UiLobbyModuleCommandButton> self(this);
  // Rebuilds both lines from the captured caption each time, so the remaining time replaces the
  // old one instead of being appended to it. The fraction of a second is dropped: 59.9 seconds
  // left are shown as 59.
  auto show = [self, text](const Vantel::Utility::ITimerPtr& timer) {
    if (!self || !timer) return;
    const std::string line =
        text + "\n" + Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(Zov::Number::TruncToInt64(timer->RemainSeconds())));
    Extension::SetText(self->Name, line);
    self->_shownText = line;
  };
  // Called once by hand, because the timer reports only as seconds pass and the button would show
  // the bare caption until then.
  show(_buttonTimer);
  // The subscription is stored in _cancelableUpdate so that StopLiveUpdates can end it together
  // with the timer.
  _cancelableUpdate->Add(_buttonTimer->ObservableOnEverySecond().Subscribe(show));
}

// Tries three sources in turn: the event table for FundCenter, then the plain rows, then the
// switch for buttons with an action of their own. Much of what the button shows is read now, while
// most lookups behind a click wait for the click.
void UiLobbyModuleCommandButton::SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& data, Type type,
                                            const std::vector<Value>& values) {
  const std::string moduleId = data ? data->ModuleId() : std::string();
  if (type == Type::FundCenter) {
    // Built from the event row its values name: [event key, new flag]. A key
    // with no row leaves the button as it was.
    const int64_t* key = values.empty() ? nullptr : std::get_if<int64_t>(&values[0]);
    // The key is null when there are no values or when the first one is not an int64_t, since
    // get_if accepts only the exact alternative. With the values 7 and true, the button shows
    // event row 7 with its new mark on.
    const auto* event = key ? Zov::Table::Manager::event_base.GetItem(static_cast<int32_t>(*key)) : nullptr;
    if (!event) return;
    // The flag is optional: a missing second value, or one that is not a bool, counts as not new.
    const bool* isNew = values.size() > 1 ? std::get_if<bool>(&values[1]) : nullptr;
    // Copied out so that the click action holds a number and not a pointer into the event table.
    const int32_t shortcut = event->UI_SHORTCUT;
    SetContent(event->ICON_MENU, event->NAME(), isNew && *isNew,
               [shortcut] { ZOV_CALL_SEAM(Zov::Net::Seams().RunShortcut, shortcut); }, event->BUTTON_AUDIO);
    return;
  }
  if (const PlainRow* row = FindRow(type)) {
    // The action captures this copy and the module data, so the click still acts on the module the
    // ring was filled for after OnClosed has released it.
    PlainRow copy = *row;
    SetContent(row->sprite, ToLocalize(row->text), PlainRowIsNew(type), [copy, data] { OpenByName(copy, data); },
               row->sound);
    // Has to follow SetContent, which ends all live updates and would dispose the watch that this
    // call sets up. Without a module the level counts as 0.
    if (type == Type::CaptainPosition) SetCaptainPositionMark(data ? data->Level() : 0);
    return;
  }
  switch (type) {
    case Type::BuildAcc: {
      // Read now, as the ring opens: a stocked player gets the speed-up
      // popup, anyone else the way to get speed-up items.
      const bool stocked = HasBuildSpeedUpItem();
      SetContent("icon_lobby_module_accel", ToLocalize(100037), false,
                 [stocked, moduleId] {
                   if (stocked) {
                     // The stock was read when the ring opened, but the task is looked up only
                     // now, so an upgrade that finished in between opens nothing.
                     OpenShortenTime(BuildTask(moduleId));
                   } else {
                     OpenAcquireSpeedUpItems();
                   }
                 },
                 0);
      return;
    }
    case Type::ResearchAcc:
    case Type::CraftAcc:
    case Type::RepairShipAcc:
    case Type::ProduceShipAcc: {
      const int32_t text = type == Type::RepairShipAcc ? 103337 : 100037;
      SetContent("icon_lobby_module_accel", ToLocalize(text), false,
                 [type, moduleId] {
                   if (type == Type::ProduceShipAcc) {
                     // Building a ship is tried before upgrading one. ProduceShipAccWithGold keeps
                     // the same order, so with both tasks present the two buttons concern the same
                     // one.
                     auto task = Zov::Data::Manager::Task::Get(moduleId, ETaskType::build_ship);
                     if (!task) task = Zov::Data::Manager::Task::Get(moduleId, ETaskType::upgrade_ship);
                     OpenShortenTime(task);
                   } else {
                     OpenShortenTime(Zov::Data::Manager::Task::Get(moduleId, AccTaskType(type)));
                   }
                 },
                 0);
      return;
    }
    case Type::BuildAccWithGold:
      SetContentAccWithGold(moduleId, ETaskType::none);
      return;
    case Type::ResearchAccWithGold:
      SetContentAccWithGold(moduleId, ETaskType::tech_research);
      return;
    case Type::CraftAccWithGold:
      SetContentAccWithGold(moduleId, ETaskType::crafting);
      return;
    case Type::RepairShipAccWithGold:
      SetContentAccWithGold(moduleId, ETaskType::repair_ship);
      return;
    case Type::ProduceShipAccWithGold:
      // The choice is made while the button is filled, because the price in its caption belongs to
      // one particular task. With neither task running, SetContentAccWithGold leaves the button
      // unchanged.
      if (Zov::Data::Manager::Task::Get(moduleId, ETaskType::build_ship)) {
        SetContentAccWithGold(moduleId, ETaskType::build_ship);
      } else {
        SetContentAccWithGold(moduleId, ETaskType::upgrade_ship);
      }
      return;
    case Type::Support:
      SetContent("icon_lobby_module_worksupport", ToLocalize(101696), false,
                 [] {
                   // Needs a guild: without one the box says so and nothing opens.
                   if (!Zov::Data::Manager::Guild::IsGuildJoined()) {
                     Zov::UI_::OpenMessageBoxOk(ToLocalize(104655), false, true);
                     return;
                   }
                   RingOpenPageThenSend("Zov.Scene.Ui.Content.Guild.UiGuildSupport", Zov::UI_::ContentDataOf(ToLocalize(101291)),
                                    "SetContent");
                 },
                 303075);
      return;
    case Type::Supply:
      SetContent("icon_lobby_module_supply", ToLocalize(103317), false,
                 [] {
                   // Membership is tested at the click and not while the button is filled, so a
                   // guild joined or left while the ring is open is taken into account.
                   if (!Zov::Data::Manager::Guild::IsGuildJoined()) {
                     Zov::UI_::OpenMessageBoxOk(ToLocalize(104655), false, true);
                     return;
                   }
                   // The member list is asked for first; the page opens on its
                   // answer only: a failure is not shown as a guild of no members.
                   auto guild = Zov::Data::Manager::Guild::MyGuild();
                   Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
                       std::make_shared<Protocol::GuildMember>(guild ? guild->guild_id : 0),
                       std::function<void(Protocol::GuildMember&)>([](Protocol::GuildMember& call) {
                         if (!call.IsSuccess()) return;
                         // The page shows the guild with the members just told.
                         std::vector<Zov::Data::Source::Packet::AccountSummary> members;
                         // An answer that succeeded without a body gives an empty list, and the
                         // page still opens.
                         if (call.Receive) members = call.Receive->user_list;
                         // A message carries a single argument, so the guild and its members
                         // travel as a pair, in that order.
                         RingOpenPageThenSend("Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMember",
                                          Zov::UI_::ContentDataOf(ToLocalize(101296)), "SetContent",
                                          std::make_pair(Zov::Data::Manager::Guild::GuildData(), std::move(members)));
                       }));
                 },
                 303083);
      return;
    case Type::Congress:
      SetContent("icon_lobby_module_council", ToLocalize(101596), false,
                 [] {
                   auto account = Zov::Data::Manager::Common::Account();
                   // Read at the click and captured, so the page is given the same server the
                   // request was made for. Without an account both use 0.
                   const int32_t serverId = account ? account->server_id : 0;
                   Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
                       std::make_shared<Protocol::CouncilInformation>(serverId), nullptr,
                       [serverId](Protocol::CouncilInformation&) {
                         // The hub shows the sector it is told, the player's own here.
                         using Zov::Scene::Ui::Content::Council::UiModuleCouncilMain;
                         if (auto page = Zov::UI_::OpenContent<UiModuleCouncilMain>(ToLocalize(101596))) {
                           page->SetContent(serverId);
                         }
                       });
                 },
                 303074);
      return;
    case Type::DefenceSupport:
      SetContent("icon_lobby_module_defensesupport", ToLocalize(300026), false,
                 [] {
                   Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
                       std::make_shared<Protocol::GetDefenceSupporters>(), nullptr,
                       [](Protocol::GetDefenceSupporters& call) {
                         // The own station's page, on the supporters just told.
                         auto supporters = std::make_shared<std::vector<Zov::Data::Source::Packet::FleetInfo>>(
                             call.Receive ? call.Receive->defence_supporter_list
                                          : std::vector<Zov::Data::Source::Packet::FleetInfo>{});
                         // The list is a copy behind a shared pointer, so it does not depend on
                         // how long the call object lives. An answer without a body passes an
                         // empty list, not a null one.
                         ZOV_CALL_SEAM(Zov::Scene::Lobby::LobbySeamsOf().OpenOwnDefenceSupport, int32_t{101046},
                                       std::move(supporters));
                       });
                 },
                 303076);
      return;
    case Type::GuildBattleInfo:
      SetContent("icon_lobby_module_complexion", ToLocalize(103155), false,
                 [] {
                   Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), std::make_shared<Protocol::GuildWarStatus>(), nullptr,
                                                [](Protocol::GuildWarStatus&) {
                                                  // The hook is read when the answer arrives, not when
                                                  // the button is filled. The answer itself is not
                                                  // looked at here: it only sets the moment at which
                                                  // the page opens.
                                                  const auto& run = Zov::Scene::Lobby::LobbySeamsOf().RunShortcutNode;
                                                  if (!run) {
                                                    Debug::LogError("LobbySeams.RunShortcutNode is not installed");
                                                    return;
                                                  }
                                                  run("Zov.Shortcut.Node.Guild.OpenUiGuildBattle", nullptr);
                                                });
                 },
                 303077);
      return;
    case Type::EquipmentInventory:
      // The locker, on the commander's equipment.
      SetContent("icon_lobby_module_storage", ToLocalize(102101), false,
                 [] { ZOV_CALL_SEAM(Zov::Scene::Lobby::LobbySeamsOf().OpenLockerInventory, int32_t{1}); }, 303080);
      return;
    case Type::GuildRepairShip:
      SetContent("icon_lobby_module_guildrepair", ToLocalize(kTextGuildRepair), false, [] { AskGuildRepairStatus(); }, 0);
      return;
    case Type::BattleInfo:
      SetContent("icon_lobby_module_complexion", ToLocalize(100151), false,
                 [] {
                   // Titled with the radar's level ("Lv.3 ..."), none without a radar.
                   auto radar = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::radar);
                   // Composed at the click, so the level is the current one. The space is added in
                   // both cases, which means a title without a radar begins with it.
                   const std::string title =
                       (radar ? Extension::ToLevel(radar->Level()) : std::string()) + " " + ToLocalize(100017);
                   if (auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.Radar.UiModuleRadar")) {
                     Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(title));
                   }
                 },
                 303085);
      return;
    case Type::Trade:
      SetContent("icon_lobby_module_trade", ToLocalize(103003), false,
                 [data] {
                   if (auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.BlackMarket.UiBlackMarket")) {
                     // The page receives two things in its content, the module and mineral as the
                     // resource.
                     Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(data, Zov::Data::EResourceType::mineral));
                   }
                 },
                 303092);
      return;
    case Type::ShopItemStore:
      SetContent("icon_lobby_nonmodule_shop", ToLocalize(101047), false,
                 [] { Zov::Scene::Ui::Content::Inventory::UiInventoryMain::OpenWithStore(1); }, 303089);
      return;
    case Type::NuclearBattery:
      SetContent("icon_lobby_nonmodule_battery", ToLocalize(103007), false,
                 [data] {
                   const int32_t need = Zov::Table::Manager::game_config.GetInt("OPEN_CONTENTS_BATTERY_SLOT");
                   auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
                   // The level that counts is the command centre's, not that of the module the
                   // ring belongs to. With a required level of 10, level 9 or no centre at all
                   // gives the message naming 10, and level 10 opens the page.
                   if (!center || center->Level() < need) {
                     Zov::UI_::ShowToastMessage(Zov::Text::Format(ToLocalize(102872), need));
                     return;
                   }
                   RingOpenPageThenSend("Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearBatteryEquip",
                                    Zov::UI_::ContentDataOf(ToLocalize(103007)), "SetContent", data);
                 },
                 0);
      return;
    case Type::GatherResource: {
      // A module that is not a mine gives null here. The button is still filled, but its click
      // sends nothing.
      auto mine = std::dynamic_pointer_cast<Zov::Data::Target::MineData>(data);
      SetContent("icon_lobby_nonmodule_resource", ToLocalize(103387), false,
                 [mine, moduleId] {
                   // A mine with a unit or less to collect is left alone.
                   if (!mine || !(mine->CurrentProducted() > 1)) return;
                   Zov::Net::Web::Manager::Send(std::make_shared<Protocol::MineGatherResource>(moduleId));
                 },
                 0);
      return;
    }
    case Type::ResourceAcc:
    case Type::ResourceAccWithGold: {
      // Both boost buttons share this case and differ in icon, second line and the gold flag
      // handed on at the click. The boost item's code follows from the mine's resource, which is
      // none when the module is not a mine.
      auto mine = std::dynamic_pointer_cast<Zov::Data::Target::MineData>(data);
      const auto resource = mine ? mine->ResourceType : Zov::Data::EResourceType::none;
      const bool gold = type == Type::ResourceAccWithGold;
      const int32_t boost = Zov::UI_::GetProductBoostItemCodeFromResourceType(static_cast<int32_t>(resource));
      auto inventory = Zov::Data::Manager::Common::Inventory();
      const int32_t held = inventory ? inventory->GetItemCount(boost) : 0;
      std::string extra;
      if (gold) {
        // The gold button shows the price from the mine's own table row as its second line, or
        // nothing without a row. The other button shows how many boost items are held, but only
        // when there are some.
        const auto* row = mine ? mine->MineTableItem() : nullptr;
        extra = row ? Extension::ToNumberWithComma(static_cast<int64_t>(row->CREDITS_())) : std::string();
      } else if (held > 0) {
        extra = ToLocalize(103373) + " " + std::to_string(held);
      }
      SetContent(gold ? "icon_lobby_nonmodule_resourcegold" : "icon_lobby_nonmodule_resourceplus", ToLocalize(104643),
                 extra, false,
                 [resource, moduleId, gold, opening = Vantel::Framework::UI::Opening::Of(*this)] {
                   // The opening was captured while the button was filled, because the ring has
                   // already closed by the time this runs.
                   Zov::UI_::ProcessUseProductBoostItem(opening, resource, moduleId, gold, nullptr);
                 },
                 0);
      return;
    }
    case Type::ResourceAccAll: {
      // Boosts every idle mine of the resource without a boost at once, as
      // many as the items held reach; the box says how many first.
      auto mine = std::dynamic_pointer_cast<Zov::Data::Target::MineData>(data);
      const auto resource = mine ? mine->ResourceType : Zov::Data::EResourceType::none;
      const int32_t boost = Zov::UI_::GetProductBoostItemCodeFromResourceType(static_cast<int32_t>(resource));
      auto inventory = Zov::Data::Manager::Common::Inventory();
      const int32_t held = inventory ? inventory->GetItemCount(boost) : 0;
      // Unlike ResourceAcc, this button shows the number of items even when it is 0.
      SetContent("icon_lobby_nonmodule_resourceall", ToLocalize(104644), ToLocalize(103373) + " " + std::to_string(held),
                 false,
                 [resource, boost, held, opening = Vantel::Framework::UI::Opening::Of(*this)] {
                   // This is the number shown on the button, read when it was filled. Mines are
                   // counted anew below, at the click.
                   if (held <= 0) return;
                   int32_t idle = 0, unboosted = 0;
                   for (const auto& each : Zov::Data::Manager::Module::GetAll(resource)) {
                     // A mine being upgraded or demolished is left out of both counts, as is an
                     // empty entry.
                     if (!each || each->IsWorking({ETaskType::upgrade, ETaskType::destroy})) continue;
                     ++idle;
                     if (!each->HasBuff()) ++unboosted;
                   }
                   if (idle == 0) return;
                   // Neither the items nor the mines may be exceeded: 5 items for 3 mines without
                   // a boost give 3, and 2 items give 2. When every idle mine already has a boost
                   // the result is 0 and no box opens.
                   const int32_t count = std::min(held, unboosted);
                   if (count == 0) return;
                   const auto* item = Zov::Table::Manager::item_base.GetItem(boost);
                   Zov::UI_::OpenMessageBoxYesNo(
                       ToLocalize(101671),
                       Zov::Text::Format(ToLocalize(101756), Zov::Data::EnumExtension::ToText(resource),
                                         item ? item->NAME() : std::string(), count),
                       [resource, opening](Result result) {
                         // The boost starts only on Yes. The call is given the resource and no
                         // module id, and the number in the question is not passed on, as it
                         // serves the text alone.
                         if (result == Result::Yes) Zov::UI_::ProcessUseProductBoostItem(opening, resource, nullptr);
                       },
                       "", "", false, true, 0, 0);
                 },
                 0);
      return;
    }
    case Type::BuffRemainTime: {
      auto mine = std::dynamic_pointer_cast<Zov::Data::Target::MineData>(data);
      auto record = mine ? mine->MineModule() : nullptr;
      // The end stays 0 when the module is not a mine, has no record or has no boost running.
      const int64_t end = record && record->buff_info ? record->buff_info->end_time : 0;
      // There is no action, so a click does nothing but close the ring.
      SetContent("icon_lobby_nonmodule_resourcetime", ToLocalize(101636), 0, end, false, nullptr, 0);
      return;
    }
    case Type::FundVipChat:
      SetContent("icon_lobby_nonmodule_vipchat", ToLocalize(103405), false,
                 [] {
                   // The chat opens on the VIP group, remembered as the last one read.
                   constexpr const char* kVipGroup = "vip";
                   if (auto chat = Zov::Data::Manager::Common::ChatMessages()) {
                     // Set before the page opens, so the remembered group is already in place when
                     // the page starts.
                     chat->SetLastMessageGroup(chat->GetMessageGroups(std::string(kVipGroup)));
                   }
                   auto page = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Chatting.UiChatting");
                   if (!page) return;
                   if (auto opened = Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf())) {
                     // The group's key is sent as a std::string, not as the character pointer,
                     // because the std::any passes on exactly the type it is given.
                     Engine::Messages::Send(opened->sceneObject(), "SetVieMessageGroup", std::string(kVipGroup),
                                            Engine::SendMessageOptions::DontRequireReceiver);
                   }
                 },
                 0);
      return;
    case Type::PlanetResourceTrade:
      SetContent("icon_lobby_module_occupied_planet_trade_list", ToLocalize(106634), false,
                 [] {
                   using TradeListCall = Protocol::GetOccupationPlanetTradeList;
                   Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
                       std::make_shared<TradeListCall>(std::nullopt),
                       std::function<void(TradeListCall&)>([](TradeListCall& call) {
                         // A refusal's body reads as state 0: it is no state.
                         if (!call.IsSuccess() || !call.Receive) return;
                         // Only state 1 opens the list. States 0 and 2 each show a message of
                         // their own, 3 tells about the wait until the list's reset time, and a
                         // value not listed here does nothing.
                         switch (call.Receive->trade_avail_state) {
                           case 0:
                             Zov::UI::ShowToastMessage(ToLocalize(106711));
                             return;
                           case 1:
                             if (auto type = Zov::UI_::FrameClassByName(
                                     "Zov.Scene.Ui.Content.OccupationPlanet.UiOccupationPlanetTradeList")) {
                               Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(
                                                                ToLocalize(106637),
                                                                Zov::UI_::EContentType::information));
                             }
                             return;
                           case 2:
                             Zov::UI::ShowToastMessage(ToLocalize(106636));
                             return;
                           case 3:
                             Zov::Scene::Ui::Content::OccupationPlanet::ToastTradeListWait(
                                 call.Receive->trade_list_reset_time);
                             return;
                           default:
                             return;
                         }
                       }));
                 },
                 0);
      return;
    default:
      // Every type of the list is handled above; a value outside it changes nothing.
      return;
  }
}

// The price is worked out once, while the button is filled, and captured. The caption, the test
// for enough gold and the confirmation box of a repair or crafting task thus use the same number,
// even if the click comes later.
void UiLobbyModuleCommandButton::SetContentAccWithGold(const std::string& moduleId, ETaskType taskType) {
  auto task = TaskOf(moduleId, taskType);
  if (!task) return;
  const int32_t need = Zov::Data::Formula::Common::CalculateTaskToCredit(task);
  const int32_t caption = task->TaskType() == ETaskType::repair_ship ? kTextGoldFinishRepair : kTextGoldFinish;
  // The caption and price form one line: a price of 1200 is shown after " : " as 1,200. The action
  // holds the task itself, so the object stays alive even if the store drops it before the click.
  SetContent("icon_lobby_module_completion", ToLocalize(caption) + " : " + Extension::ToNumberWithComma(need), false,
             [task, need, opening = Vantel::Framework::UI::Opening::Of(*this)] {
               auto cash = Zov::Data::Manager::Common::Cash();
               // The balance is read at the click. A missing purse counts as not enough and leads
               // to the gold store popup for research, repair and crafting.
               const bool enough = cash && cash->IsEnough(need);
               // Decided by the type of the task that was found, not by the type asked for: a
               // request for none arrives here as an upgrade or a demolition.
               switch (task->TaskType()) {
                 case ETaskType::tech_research:
                   if (enough) {
                     Zov::UI_::OpenTechResearchConfirmCreditOrStoreWithCheck(task, true, true);
                   } else {
                     Zov::UI_::OpenInduceGoldStorePopup(nullptr);
                   }
                   return;
                 case ETaskType::repair_ship:
                 case ETaskType::crafting: {
                   if (!enough) {
                     Zov::UI_::OpenInduceGoldStorePopup(nullptr);
                     return;
                   }
                   const bool repair = task->TaskType() == ETaskType::repair_ship;
                   // Copied so that the confirmation's callback needs only the id and the price,
                   // not the task.
                   const std::string taskId = task->TaskId();
                   Zov::UI_::OpenConfirmCreditOrStoreWithCheck(
                       need,
                       [repair, taskId, need](Result result) {
                         if (result != Result::Yes) return;
                         // The two requests differ in their second argument: the repair sends
                         // true, while crafting sends the price the player was shown.
                         if (repair) {
                           Zov::Net::Web::Manager::Send(std::make_shared<Protocol::ShipRepairComplete>(taskId, true));
                         } else {
                           Zov::Net::Web::Manager::Send(std::make_shared<Protocol::CraftingComplete>(taskId, need));
                         }
                       },
                       std::nullopt, true, false);
                   return;
                 }
                 default:
                   // Upgrades, demolitions and ship production end here. The balance read above is
                   // not consulted for them: the helper gets the task and the opening and handles
                   // the rest.
                   Zov::Scene::Ui::Helper_::TaskCompleteWithGold(opening, task, nullptr);
                   return;
               }
             },
             0);
}

// New when a duty the player's best force qualifies for has no captain in it.
void UiLobbyModuleCommandButton::OnUpdateRecordMaxForce(
    const std::shared_ptr<Zov::Data::Target::RecordMaxForce>& target) {
  // Stays false when there is no record, so the mark is then switched off.
  bool open = false;
  if (target) {
    auto heroes = Zov::Data::Manager::Common::HeroList();
    for (const auto& entry : Zov::Table::Manager::skill_job_list.dicData) {
      const auto& row = *entry.value;
      // A duty whose need equals the best force counts as reached: with a force of 500, a need of
      // 500 is considered and one of 501 is passed over.
      if (row.NEED_INF > target->MaxForce) continue;
      // Without a captain list every duty counts as vacant. One vacant duty is enough for the
      // mark, so the search stops there.
      if (!heroes || !heroes->GetHeroPosition(row.GROUP)) {
        open = true;
        break;
      }
    }
  }
  SetIsNew(open);
}

// From the duty level on, the mark follows the best force, asked for now;
// one watch per button however often the content is set.
void UiLobbyModuleCommandButton::SetCaptainPositionMark(int32_t moduleLevel) {
  // The required level itself is included: with 10 required, level 10 starts the watch and level 9
  // returns. The mark then keeps the off state that SetContent gave it.
  if (moduleLevel < Zov::Table::Manager::game_config.GetInt("OPEN_CONTENTS_JOB_1")) return;
  if (_recordMaxForce) _recordMaxForce->Dispose();
  Engine::Ref<UiLobbyModuleCommandButton> self(this);
  _recordMaxForce = EventHandler<Zov::Data::Target::RecordMaxForce>::Create(
      [self](const std::shared_ptr<Zov::Data::Target::RecordMaxForce>& target) {
        if (self) self->OnUpdateRecordMaxForce(target);
      });
  // The handler is bound before the request goes out, so that the answer cannot arrive while
  // nobody is listening.
  _recordMaxForce->Bind();
  // Nothing waits for this call here. The mark changes when the record reaches the handler above,
  // and it does so again with each later update while the watch lives.
  Zov::Net::Web::Manager::Send(std::make_shared<Protocol::RecordMaxForceGet>(), Zov::Scene::Ui::LockType::None);
}

}  // namespace Zov::Scene::Ui::Content::Lobby
