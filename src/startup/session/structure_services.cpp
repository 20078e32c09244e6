/*
 * Fills the hooks that field structures, the field HUD and the guild building page call to reach
 * screens, shortcut nodes, sound and the camera. The departure hooks share one path: turn the
 * title key into text, open the page, then hand it the target, doing nothing more if the page did
 * not open. RunShortcut carries the most logic, since it picks a setter by the node's concrete
 * type before running it. Pages, nodes and the camera are looked up at call time, so installing
 * needs no open field.
 */
#include "startup/session/structure_services.h"

#include "core/util/debug/debug.h"
#include "data/store/local/local_seams.h"
#include "data/records/occupation_planet_records.h"
#include "data/tables/to_localize.h"
#include "field/structures/fixed_field_object.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/world_manager.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/field_nodes.h"
#include "navigation/shortcut/nodes/fleet_module_nodes.h"
#include "navigation/shortcut/nodes/status_page_nodes.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/seam.h"
#include "sound/sound_helper.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/platform/translation_manager.h"
#include "ui/content/guild/guild_building/guild_building_seams.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/fleets/ui_popup_depart_scout.h"
#include "screens/field/popup/ui_popup_field_monster.h"
#include "screens/field/popup/ui_popup_field_object_detail_info.h"
#include "screens/field/popup/ui_popup_field_visit_object.h"
#include "screens/field/popup/ui_popup_pirate_resource_base_info.h"
#include "field/hud/ui_field_object_attachments.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Startup {

namespace {
namespace Object = Zov::Scene::Field::Object;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
using UI_ = Zov::UI_;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldObjectDetailInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupPirateResourceBaseInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldMonster;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldVisitObject;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupDepartScout;
}  // namespace

void InstallStructureServices() {
  // Comes ahead of the hooks and is repeated on each call of this function, whether or not the
  // hooks are already filled.
  Object::LinkStructureTypes();
  auto& seams = Object::StructureSeams();
  Engine::KeepOrInstall(seams.OpenDepartSetting, [](int32_t title, const Engine::Ref<Object::FieldObject>& target) {
    // The title arrives as a localization key, not as text, so callers of the departure hooks need
    // no access to the string tables.
    auto page = UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(title));
    if (page) page->SetTarget(target);
  });
  Engine::KeepOrInstall(seams.OpenDepartSettingFor, [](int32_t title, const Engine::Ref<Object::FieldObject>& target,
                                                       int32_t action, int32_t shipCountLimit) {
    auto page = UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(title));
    // The action crosses the seam as a number and is cast without a range check, so callers must
    // pass a value that EActionType defines.
    if (page) page->SetTarget(target, static_cast<UiDepartSetting::EActionType>(action), shipCountLimit);
  });
  Engine::KeepOrInstall(seams.OpenDepartAssembleCreate,
                        [](int32_t title, const Engine::Ref<Object::FieldObject>& target, int64_t waitTime) {
                          auto page = UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(title));
                          if (page) page->SetAssembleCreateTarget(target, waitTime);
                        });
  Engine::KeepOrInstall(seams.OpenDepartForFieldOccupation, [](int32_t title, Engine::Vector2Int cell) {
    auto page = UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(title));
    // Occupation aims at a map cell, so this hook needs no field object as its target.
    if (page) page->SetTargetForFieldOccupation(cell);
  });
  Engine::KeepOrInstall(seams.OpenDepartForPlanetTrade,
                        [](int32_t title, const Zov::Data::Source::Packet::OccupationPlanetTradeInfo& offer) {
                          auto page = UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(title));
                          // The trade offer itself serves as the target here, in place of an
                          // object or a cell.
                          if (page) page->SetTargetForOccupationPlanetTrade(offer);
                        });
  Engine::KeepOrInstall(seams.OpenDepartScout, [](const Engine::Ref<Object::FieldObject>& target,
                                                  const std::string& accountId, const std::string& profileImage,
                                                  std::function<void()> scout) {
    // The popup confirms and runs the object's own scout action; it never
    // sends the scouting itself.
    if (auto popup = UI_::OpenPopUp<UiPopupDepartScout>(true, true)) {
      popup->SetContent(target, accountId, profileImage, std::move(scout), nullptr);
    }
  });
  Engine::KeepOrInstall(seams.OpenDepartScoutFor,
                        [](const std::string& accountId, const std::string& targetName, Engine::Vector2Int cell,
                           const std::string& image, bool useProfile, std::function<void()> scout) {
                          // Serves targets described by account, name and cell, with no field
                          // object at hand. As in OpenDepartScout, the scout action is handed to
                          // the popup and not run here.
                          if (auto popup = UI_::OpenPopUp<UiPopupDepartScout>(true, true)) {
                            popup->SetContent(accountId, targetName, cell, image, std::move(scout), [] {}, useProfile);
                          }
                        });
  Engine::KeepOrInstall(seams.RunShortcut, [](const Object::ShortcutRun& run) {
    // The lookup by full name gives null for a node that is not built. That case is logged and
    // dropped, so a button leading to it does nothing visible.
    auto node = Zov::Shortcut::Shortcut::GetByFullName(run.node);
    if (!node) {
      ZOV_LOG_WARNING("{0}", "[Zov.Scene.Field.Object] : the shortcut node " + run.node + " is not built; nothing runs.");
      return;
    }
    // The nodes the structures run with arguments take them through their setters.
    if (auto* battle = dynamic_cast<Zov::Shortcut::Node::Guild::OpenUiGuildBattle*>(node.get())) {
      // Of the values, the first alone is read: 2 and 5 give sort type 2, and an empty list gives
      // 0. The test must precede front(), which is undefined on an empty container.
      const auto sort = run.values.empty() ? 0 : run.values.front();
      battle->SetSortingTarget(static_cast<Zov::Shortcut::Node::Guild::OpenUiGuildBattle::SortType>(sort), run.name);
    } else if (auto* search = dynamic_cast<Zov::Shortcut::Node::SearchFieldObject*>(node.get())) {
      // Takes the first value in the same way, with 0 for an empty list, and narrows it to 32
      // bits, so larger numbers would not survive.
      search->SetSearchInfo(run.name, run.subType, run.values.empty() ? 0 : static_cast<int32_t>(run.values.front()));
    } else if (auto* bookmark = dynamic_cast<Zov::Shortcut::Node::OpenUiPopupAddBookmark*>(node.get())) {
      // The position is optional. Without one the setter is skipped and the node keeps the
      // position it was created with, while the name is set either way.
      if (run.position) bookmark->SetPostion(*run.position);
      bookmark->SetName(run.name);
    } else if (auto* supply = dynamic_cast<Zov::Shortcut::Node::OpenUiExchangeSupply*>(node.get())) {
      // For this node the run's name field carries an account id, not a display name.
      supply->SetTargetAccountId(run.name);
    }
    // Shared by all branches and kept after them, because the setters must have run before the
    // node starts.
    node->Execute();
  });
  // This hook and the five after it point straight at the popups' static functions. Those
  // functions must stay callable with the arguments their hooks pass, so changing a parameter
  // there means changing the seam too.
  Engine::KeepOrInstall(seams.OpenObjectDetailInfo, &UiPopupFieldObjectDetailInfo::OpenFor);
  Engine::KeepOrInstall(seams.OpenTradeDetailInfo, &UiPopupFieldObjectDetailInfo::OpenForTrade);
  Engine::KeepOrInstall(seams.OpenPirateBaseInfo, &UiPopupPirateResourceBaseInfo::OpenFor);
  Engine::KeepOrInstall(seams.OpenHostileInfo, &UiPopupFieldMonster::OpenFor);
  Engine::KeepOrInstall(seams.OpenVisitInfo, &UiPopupFieldVisitObject::OpenFor);
  Engine::KeepOrInstall(seams.SetVisitCount, &UiPopupFieldVisitObject::SetVisitCountOn);
  Engine::KeepOrInstall(seams.PlaySoundUI, [](int32_t key) { Zov::Sound::SoundHelper::PlaySoundUI(key); });
  Engine::KeepOrInstall(seams.SnapFieldCamera, [](Engine::Vector3 point) {
    // The camera belongs to the field mode, so a request made while there is no field camera is
    // dropped and not repeated later.
    if (auto camera = Zov::Scene::Mode::GameModeManager::FieldCamera()) camera->MoveToTarget(point, false);
  });
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate,
                        [](const std::string& text, std::function<void(const std::string&)> done) {
                          // The translated text is handed to the callback and not returned, so
                          // whatever the callback uses must still exist when it is called.
                          Zov::Utility::Translation::TranslationManager::Instance()->Translate(text, std::move(done));
                        });
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Hud::HudSeams().PlaySound3DAttenuate,
                        [](int32_t key, const Engine::Ref<Engine::Transform>& follow) {
                          // The transform to follow is set before playback starts, so the
                          // attenuated 3D sound has its position from the first moment.
                          Zov::Sound::SoundHelper::GetAudio(key, Zov::Sound::SourceType::Source3D, false)
                              .SetTraceTarget(follow)
                              .PlayAttenuate();
                        });
  // A guild building placed from the guild's building page: on the map at
  // its camera's look position, or first the way to the map.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Guild::GuildBuilding::GuildBuildingSeamsOf().StartStructurePlacement,
                        [] {
                          auto camera = Zov::Scene::Mode::GameModeManager::FieldCamera();
                          // No field camera means the map is not up. The shortcut to the field
                          // runs and this call ends without remembering the request, so placement
                          // needs another call once the map is there.
                          if (!camera) {
                            ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode,
                                          std::string("Zov.Shortcut.Node.GoToField"), false, nullptr);
                            return;
                          }
                          // The main page is opened before building mode is switched on, so the
                          // guild page the request came from gives way to the map first.
                          UI_::OpenMainPage();
                          Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(true,
                                                                                        camera->GetLookPosition());
                        });
}

}  // namespace Zov::Startup
