#pragma once
// The sector achievement page of the home base's sector archive: the
// sector's name and number, the log of achievement events (newest first, a
// red dot on unread lines and on lines whose mission reward can still be
// collected) and the way to the mission list, badged while a mission reward
// waits. The read position goes to the server when the page goes to sleep.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Data::Target {
class SectorAchievementLog;
class TargetSectorAchievementLogs;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

// One log line: when, what, the mission's icon, and the way to the mission
// while its reward can be collected.
class UiFrameSectorAchievementLogItem : public Vantel::Framework::UI::UiFrame, public SectorAchievementIcons {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.SectorAchievement.UiFrameSectorAchievementLogItem";
  UiFrameSectorAchievementLogItem() = default;
  UiFrameSectorAchievementLogItem(const UiFrameSectorAchievementLogItem& other);
  ~UiFrameSectorAchievementLogItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonShortcut;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Label> labelDateTime, labelDescription;
  Engine::Ref<Widgets::Widget> widgetReward;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotIsRead;

  Engine::Ref<UiFrameSectorAchievementLogItem> SetLog(const Zov::Data::Target::SectorAchievementLog& log);
  void RefreshReddot();
  const Zov::Data::Target::SectorAchievementLog* Log() const { return _logData.get(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Zov::Data::Target::SectorAchievementLog> _logData;
};

class UiSectorAchievement : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.SectorAchievement.UiSectorAchievement";
  static constexpr int32_t kTextLogs = 105870;
  static constexpr int32_t kTextMissions = 105869;
  static constexpr int32_t kHelpList = 30060035;
  static constexpr const char* kMissionsNode = "Zov.Shortcut.Node.OpenUiSectorAchievementMissions";
  UiSectorAchievement() = default;
  UiSectorAchievement(const UiSectorAchievement& other);
  ~UiSectorAchievement() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMission;
  Engine::Ref<Widgets::Label> labelMissionButton;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotMissionReward;
  Engine::Ref<Widgets::Label> labelTitleLogs, labelServerName;
  Engine::Ref<Widgets::Widget> widgetLogs;
  Engine::Ref<Widgets::ScrollView> uiscrollviewLogs;
  Engine::Ref<Widgets::Table> tableLogs;
  Engine::Ref<UiFrameSectorAchievementLogItem> uiframeLog;

  const std::vector<Engine::Ref<UiFrameSectorAchievementLogItem>>& VisibleItems() const { return _visibleItems; }
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnSleep() override;
  void OnApplicationQuit() override { _isApplicationQuit = true; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnLogs(const Zov::Data::Target::TargetSectorAchievementLogs& logs);
  void OnAlarm();
  void OnServers();
  void RefreshMissionBadge();
  bool _built = false;
  bool _isApplicationQuit = false;
  // The last and current log indices when the missing logs were last asked
  // for on this opening; empty until the first ask.
  std::optional<std::pair<int32_t, int32_t>> _askedAt;
  std::vector<Engine::Ref<UiFrameSectorAchievementLogItem>> _visibleItems, _poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
