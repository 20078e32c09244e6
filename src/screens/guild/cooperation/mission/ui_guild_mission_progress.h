/*
 * Declares the tab, the cell it repeats and the state each keeps between calls. The tab's
 * SetContent only asks for the mission status; the mission event then runs Refresh, which rebuilds
 * the scroll view, and its callbacks hand a mission to a cell through Set. The cell's buttons act
 * on the mission stored there. The tab also watches the running missions and asks for the status
 * again shortly after one ends.
 */
#pragma once
// The mission page's progress tab: the player's own missions with their
// remaining time, cooperation state and rewards; a mission is shared with the
// guild from its cell, and its reward claimed once it has ended with a
// cooperator.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "screens/guild/cooperation/mission/mission_reward_slots.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class GuildMissionProgress;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildMissionProgressItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  // The name the type is registered under. It follows the C++ namespace, so unlike the tab's name
  // it has no GuildMission part.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildMissionProgressItem";
  UiGuildMissionProgressItem() = default;
  // Copies the template fields only: mission, countdown, icon and layout start fresh, so a copy
  // never stops the timer of the cell it was made from.
  UiGuildMissionProgressItem(const UiGuildMissionProgressItem& other);
  ~UiGuildMissionProgressItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelTime, labelReward, labelCooperated, labelNotCooperated, labelButton;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> rewardSlots;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAction;
  // Where the mission icon goes.
  Engine::Ref<Engine::Transform> iconRoot;

  Engine::Ref<UiGuildMissionProgressItem> Set(const std::shared_ptr<Zov::Data::Target::GuildMissionProgress>& mission);
  void RefreshButton();
  void AddResource(Zov::Data::EResourceType type, int64_t amount);
  void AddItem(int32_t itemId, int64_t count);
  void OnClickShare();
  void OnClickReceipt();
  // A reference to the member: it follows the next Set, so copy the pointer to keep this mission.
  const std::shared_ptr<Zov::Data::Target::GuildMissionProgress>& Mission() const { return _mission; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  void ClearCountdown();

  std::shared_ptr<Zov::Data::Target::GuildMissionProgress> _mission;
  // Position in rewardSlots for the next reward; Set starts it at 0 for each mission.
  int32_t _slotIndex = 0;
  // Null while the cell shows no running time, as for a complete mission.
  Vantel::Utility::ITimerPtr _countdown;
  GuildMission::MissionIconSlot _icon;
  GuildMission::MissionRewardRowLayout _rewardLayout;
};

namespace GuildMission {

class UiGuildMissionProgress : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMission.UiGuildMissionProgress";
  UiGuildMissionProgress() = default;
  // The subscriptions and the _built flag are not copied, so a copy can go through InitializePage
  // itself.
  UiGuildMissionProgress(const UiGuildMissionProgress& other);
  ~UiGuildMissionProgress() override;

  Engine::Ref<Widgets::Label> labelDescription, labelEmpty, labelBottom;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiGuildMissionProgressItem> itemTemplate;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBottom;

  void SetContent();
  void Refresh();
  void Clear();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  bool IsEnableBackAction() override { return false; }

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // One subscription per mission that is not complete, made anew by each Refresh.
  std::vector<Rx::Disposable> _ends;
  bool _built = false;
};

}  // namespace GuildMission
}  // namespace Zov::Scene::Ui::Content::Guild
