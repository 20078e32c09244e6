/*
 * Runs one announcement as a chain of callbacks. Excute copies and sorts the waiting notices and
 * sends their ids; only a positive answer leads to Open, which shows the copy in a popup. The
 * process stays open between these steps until the popup's result or an early exit reaches Finish,
 * the one place here that ends it.
 */
#include "data/store/local/sector_achievement_clear_process.h"

#include <algorithm>
#include <memory>

#include "core/x/x_json_parser.h"
#include "data/records/guidance_records.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Local::OrderedToast::Process {

bool OpenUiPopupSectorAchievementMissionClear::IsModuleInteractable() {
  if (!Zov::Data::Manager::Module::GetUnique(EModuleType::sectorarchive)) return false;
  const auto* row = Table::Manager::module_base.GetItem(EModuleType::sectorarchive);
  int32_t openLevel = row ? row->OPEN_LEVEL : -1;
  // A missing row and a negative OPEN_LEVEL both end up here, so the config value is used in
  // either case; a level of 0 in the row counts as set.
  if (openLevel < 0) openLevel = Table::Manager::game_config.GetInt("OPEN_CONTENTS_SECTOR_ACHIVE");
  const auto center = Zov::Data::Manager::Module::GetUnique(EModuleType::commandcenter);
  const int32_t centerLevel = center ? center->Level() : -1;
  // Without a command centre the level is -1, which fails against an opening level of 0 or more.
  return centerLevel >= openLevel;
}

bool OpenUiPopupSectorAchievementMissionClear::IsExcutable() {
  return Screen::InLobby() && IsModuleInteractable() && Screen::Free();
}

void OpenUiPopupSectorAchievementMissionClear::Excute() {
  const auto list = Zov::Data::Manager::Mission::SectorAchievementPopupList();
  if (!list || list->PopupInformations.empty()) {
    Finish();
    return;
  }
  auto ordered = list->PopupInformations;
  // The ids compare as text, so "m10" comes before "m9"; notices with equal ids keep their stored
  // order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Zov::Data::Target::SectorAchievementPopupInformation& a,
                      const Zov::Data::Target::SectorAchievementPopupInformation& b) { return a.MissionId < b.MissionId; });
  std::vector<std::string> ids;
  ids.reserve(ordered.size());
  for (const auto& information : ordered) ids.push_back(information.MissionId);

  const auto& send = LocalSeamsOf().SetSectorAchievementPopupList;
  if (!Engine::SeamInstalled("LocalSeamsOf().SetSectorAchievementPopupList", send)) {  // no call can be made: the announcements keep waiting
    Finish();
    return;
  }
  // The answer may come after the process is gone, so the callback holds it weakly and does not
  // prolong its life.
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  // The call's own success removes these notices from the store, so the
  // popup is handed the notices themselves, parameters included.
  send(ids, [weak, ordered](bool ok, bool result) {
    auto self = std::static_pointer_cast<OpenUiPopupSectorAchievementMissionClear>(weak.lock());
    // A process that ended while the call was under way must not open a popup any more.
    if (!self || self->HasEnded()) return;
    if (!ok || !result) {
      self->Finish();
      return;
    }
    self->Open(ordered);
  });
}

void OpenUiPopupSectorAchievementMissionClear::Open(
    const std::vector<Zov::Data::Target::SectorAchievementPopupInformation>& notices) {
  std::vector<Zov::Data::Source::Packet::SectorAchievementPopupData> records(notices.size());
  for (size_t i = 0; i < notices.size(); ++i) {
    records[i].mission_id = notices[i].MissionId;
    records[i].message_param = notices[i].MessageParam;
  }
  const std::string content = Zov::X::XJsonParser::ToJson(records);
  // Switched on before the popup opens; a refused popup goes through Finish below, which switches
  // it off again.
  Zov::Data::Manager::FullSceneEffect::SetActivated(true);
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  const bool opened = UI::OpenPopup(PopupClass, content, [weak](Scene::Ui::Result) {
    if (auto self = std::static_pointer_cast<OpenUiPopupSectorAchievementMissionClear>(weak.lock())) self->Finish();
  });
  if (!opened) Finish();
}

void OpenUiPopupSectorAchievementMissionClear::Finish() {
  // Guards a second call, which would otherwise switch off an effect that someone else may have
  // switched on since.
  if (HasEnded()) return;
  Zov::Data::Manager::FullSceneEffect::SetActivated(false);
  EndProcess();
}

}  // namespace Zov::Data::Local::OrderedToast::Process
