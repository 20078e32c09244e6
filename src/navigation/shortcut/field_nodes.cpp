/*
 * Runs the shortcut steps that act on the galaxy map and its popups. Setters store arguments in
 * numbered slots and Process reads them back by the same numbers, so both sides must agree on
 * index and type. Steps that wait for an answer take a callback from EndLater and pass it on; the
 * others call EndProcess before Process returns. Answer callbacks work on values copied out of the
 * slots beforehand, not on the node itself.
 */
#include "navigation/shortcut/field_nodes.h"

#include <memory>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/records/account_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/step_send.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "screens/field/bookmark/ui_popup_add_bookmark.h"
#include "screens/field/galaxy/ui_change_sector.h"
#include "screens/field/main/ui_field_search.h"
#include "screens/field/spacemap/ui_space_map.h"
#include "ui/framework/ui_mode_page.h"
#include "field/world/sector_manager.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/world_manager.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/guild.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"

namespace Zov::Shortcut::Node {

namespace {
// The loading indicator of a search waits this long before it shows.
constexpr float kSearchLockDelay = 4.0f;

// Without an account record this yields 0, so callers store sector 0 instead of reading through a
// null pointer.
int32_t HomeServerId() {
  auto account = Data::Manager::Common::Account();
  return account ? static_cast<int32_t>(account->server_id) : 0;
}
}  // namespace

// ---- SelectFieldPosition ----

SelectFieldPosition& SelectFieldPosition::SetLocation(int32_t position_x, int32_t position_y,
                                                      const std::string& entityID) {
  // The home sector is looked up when the location is set, not when the step runs, so a step built
  // early keeps the id known at that moment.
  return SetLocation(HomeServerId(), position_x, position_y, entityID);
}

SelectFieldPosition& SelectFieldPosition::SetLocation(int32_t serverId, int32_t position_x, int32_t position_y,
                                                      const std::string& entityID) {
  // Slot order differs from parameter order: SetLocation(7, 120, 340, id) puts 120 in slot 0, 340
  // in slot 1, id in slot 2 and 7 in slot 3. Process depends on this layout.
  SetValue(0, position_x);
  SetValue(1, position_y);
  SetValue(2, entityID);
  SetValue(3, serverId);
  return *this;
}

void SelectFieldPosition::Process() {
  UI::OpenMainPage();
  UI::CloseAllPopUp();
  const auto& send = ShortcutSeamsOf().SendShortCut;
  // Checked before EndLater is taken: with no seam there is nobody to run the callback, so the
  // step has to end here as Fail.
  if (!Engine::SeamInstalled("Zov::Shortcut::ShortcutSeamsOf().SendShortCut", send)) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  auto end = EndLater();
  // Slot 3 goes first because the seam expects the server id ahead of the cell. The step stays
  // open until the seam runs the callback.
  send(GetValue<int32_t>(3), GetValue<int32_t>(0), GetValue<int32_t>(1), GetValue<std::string>(2),
       [end] { end(ResultEndProcess::Success); });
}

// ---- SearchFieldObject ----

SearchFieldObject& SearchFieldObject::SetSearchInfo(const std::string& mainType, const std::string& subType,
                                                    int32_t level) {
  // The two branches fill different places: a row goes to the slots, a miss goes to the member
  // texts and leaves the slots as they were. Process reads both places and lets the row win.
  if (const auto* row = Table::Manager::field_search.FindItem(mainType, subType)) {
    SetValue(0, row->KEY);
    SetValue(1, level);
    return *this;
  }
  _mainType = mainType;
  _subType = subType;
  return *this;
}

void SearchFieldObject::Process() {
  // The field mode keeps one pending callback: a later request replaces this
  // one's and the mode's end drops it. The lock rides with the callback, so
  // it comes down when the callback runs or when it is dropped uncalled.
  auto lock = std::make_shared<Scene::Ui::Helper_::Lock>(Scene::Ui::LockType::Delayed, kSearchLockDelay);
  // The kept texts are the fallback, and each column of the row replaces its own text only when it
  // is not empty. A row with a main type but an empty sub type therefore searches with the row's
  // main type and the kept sub type.
  std::string mainType = _mainType;
  std::string subType = _subType;
  if (const auto* row = Table::Manager::field_search.GetItem(GetValue<int32_t>(0))) {
    if (!row->MAIN_TYPE.empty()) mainType = row->MAIN_TYPE;
    if (!row->SUB_TYPE.empty()) subType = row->SUB_TYPE;
  }
  int32_t level = GetValue<int32_t>(1);
  // Slot 1 reading 0 means that no level was given, and the search then asks for level 1. Other
  // values pass through unchanged.
  if (level == 0) level = 1;
  const auto& send = ShortcutSeamsOf().SendSearch;
  if (!Engine::SeamInstalled("Zov::Shortcut::ShortcutSeamsOf().SendSearch", send)) {
    // Released by hand so that the lock is already down when EndProcess runs; the callback below
    // keeps the same order.
    lock->Release();
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  auto end = EndLater();
  send(mainType, level, subType, [end, lock] {
    lock->Release();
    end(ResultEndProcess::Success);
  });
}

// ---- FocusFieldPosition ----

FocusFieldPosition& FocusFieldPosition::SetFieldPosition(int32_t serverId, int32_t positionX, int32_t positionY) {
  // Here the server id sits in slot 0 and the cell in slots 1 and 2, unlike SelectFieldPosition,
  // which keeps the server id in slot 3. Slots filled for one node do not fit the other.
  SetValue(0, serverId);
  SetValue(1, positionX);
  SetValue(2, positionY);
  return *this;
}

FocusFieldPosition& FocusFieldPosition::SetFieldPosition(const Zov::FieldPosition& position) {
  return SetFieldPosition(position.SectorId, position.LocationInSector.x, position.LocationInSector.y);
}

void FocusFieldPosition::Process() {
  UI::OpenMainPage();
  UI::CloseAllPopUp();
  const auto& move = ShortcutSeamsOf().MoveCamera;
  // The move gets no callback, so the step cannot tell when the camera arrives. It ends as Success
  // right after the request, and also when the seam is absent.
  if (Engine::SeamInstalled("Zov::Shortcut::ShortcutSeamsOf().MoveCamera", move)) {
    move(GetValue<int32_t>(0), GetValue<int32_t>(1), GetValue<int32_t>(2), 0.5f, false);
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiFieldSearch ----

void OpenUiFieldSearch::Process() {
  UI::CloseAllPopUp();
  UI::OpenMainPage();
  // The lock rides with the answer's callback: it comes down when the
  // callback runs, and also when the callback is dropped uncalled (the HUD
  // the run started over went before the answer).
  auto lock = std::make_shared<Scene::Ui::Helper_::Lock>(Scene::Ui::LockType::Delayed);
  using Call = Net::Web::Protocol::GetMonsterSpawnMaxLevel;
  // The texts and the level are copied now because the answer comes later, when the slots may have
  // been cleared or refilled.
  const std::string mainType = GetValue<std::string>(0);
  const std::string subType = GetValue<std::string>(1);
  const int32_t level = GetValue<int32_t>(2);
  auto end = EndLater();
  SendForStep(end,
      std::make_shared<Call>(), Call::OnComplete([end, lock, mainType, subType, level](Call& call) {
        // A failed call, a missing answer or a popup that did not open only skips the contents.
        // The lock still comes down and the step still ends as Success, so the flow is not left
        // hanging.
        if (call.IsSuccess()) {
          using Scene::Ui::Content::Field::UiFieldSearch;
          auto popup = UI_::OpenPopUp<UiFieldSearch>(true, true);
          const auto& response = call.Receive;
          if (popup && response) {
            popup->SetContents(mainType, subType, level, response->pirate_spawn_level, response->fcamp_spawn_level);
          }
        }
        lock->Release();
        end(ResultEndProcess::Success);
      }),
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

// ---- UseGuildTeleport ----

bool UseGuildTeleport::CheckRefresh() {
  // False lets the run go on to Process; true says that the player has been told and the step is
  // finished.
  if (Data::Manager::Guild::IsGuildJoined()) return false;
  UI::OpenMessageBoxOk(Extension::ToLocalize(kTextNoGuild));
  return true;
}

void UseGuildTeleport::Process() {
  UI::CloseAllPopUp();
  UI::OpenMainPage();
  using Call = Net::Web::Protocol::GuildMasterLocation;
  const std::string itemKey = GetValue<std::string>(0);
  auto end = EndLater();
  SendForStep(end,
      std::make_shared<Call>(), Call::OnComplete([end, itemKey](Call& call) {
        const auto& answer = call.Receive;
        // The cell arrives as a list, so its length is checked before entries 0 and 1 are read as
        // x and y. A shorter list changes nothing on the field.
        if (call.IsSuccess() && answer && answer->location.size() >= 2) {
          const int32_t x = answer->location[0], y = answer->location[1];
          auto account = Data::Manager::Common::Account();
          const Zov::FieldPosition leader(account ? static_cast<int32_t>(account->server_id) : 0, x, y);
          const float cell = static_cast<float>(Zov::FieldPosition::GridSize());
          // The point is shifted back by one grid size on x and z, with height untouched. With a
          // grid size of 10, a leader at (500, 0, 300) gives (490, 0, 290). Camera and placement
          // preview share this point.
          const Engine::Vector3 point = leader.WorldPosition - Engine::Vector3(cell, 0, cell);
          const auto& camera = Scene::Ui::Content::Field::Main::HomeNavigationSeams().fieldCamera;
          if (Engine::SeamInstalled("HomeNavigationSeams().fieldCamera", camera)) {
            if (auto fieldCamera = camera()) fieldCamera->MoveToTarget(point, false);
          }
          // Integer division drops the odd cell: a range of 9 gives half 4. For a leader at (100,
          // 200) the allowed rectangle then starts at (96, 196) and measures 8 by 8.
          const int32_t half = Table::Manager::game_config.GetInt("GUILD_TELEPORT_CELL_RANGE") / 2;
          const std::vector<Engine::Rect> allowed{Engine::Rect(static_cast<float>(x - half), static_cast<float>(y - half),
                                                               static_cast<float>(half * 2), static_cast<float>(half * 2))};
          // The pending structure is filled before building mode is switched on, so the item key
          // and the allowed area are in place when the preview starts.
          if (auto pending = Data::Manager::Common::FieldStructInfo()) {
            pending->Set("station", "", itemKey, 2, &allowed, false);
          }
          Scene::Field::WorldManager::SetFieldStructureBuildingMode(true, point);
        }
        end(ResultEndProcess::Success);
      }),
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

// ---- OpenUiSpaceMap ----

void OpenUiSpaceMap::Process() {
  using Scene::Ui::Content::Field::SpaceMap::UiSpaceMap;
  // Both the mode and the page may be null, in which case nothing is shown and the step still ends
  // as Success.
  if (auto mode = UI_::Mode()) {
    if (auto page = mode->OpenUiFrame<UiSpaceMap>(true)) {
      page->SetContent(Scene::Field::Sector::Manager::CurrentLookAtSectorId());
    }
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- UseChangeSector ----

void UseChangeSector::Process() {
  const int32_t limit = GetValue<int32_t>(1);
  auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  // The limit itself still opens the page: with limit 5, level 5 goes on and level 6 ends here. A
  // limit of 0 or less switches the check off, and a missing command centre counts as level 0.
  if (limit > 0 && level > limit) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  using Scene::Ui::Content::ChangeSector::UiChangeSector;
  if (auto page = UI_::OpenContent<UiChangeSector>(Extension::ToLocalize(UiChangeSector::kTextTitle))) {
    page->SetContent(GetValue<std::string>(0));
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiPopupAddBookmark ----

OpenUiPopupAddBookmark& OpenUiPopupAddBookmark::SetPostion(const FieldPosition& position) {
  // Only the place inside the sector is stored; the sector id of the position is dropped.
  SetValue(0, position.LocationInSector.x);
  SetValue(1, position.LocationInSector.y);
  return *this;
}

OpenUiPopupAddBookmark& OpenUiPopupAddBookmark::SetName(const std::string& _name) {
  SetValue(2, _name);
  return *this;
}

void OpenUiPopupAddBookmark::Process() {
  // No callback is passed, so the step ends without learning whether the player saved the
  // bookmark.
  Scene::Ui::Content::Field::Bookmark::OpenAddBookmark(GetValue<int32_t>(0), GetValue<int32_t>(1),
                                                      GetValue<std::string>(2));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
