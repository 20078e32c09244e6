/*
 * Declares a page tab and the cell it lists. The tab is its own scroll view controller:
 * OnBuildScrollViewData supplies the entries, and OnUpdateScrollViewInstance receives an index
 * with the cell to bind to it. A cell is given its mission through Set, and its click handlers
 * take no arguments because they work on what the cell holds. Timers belong to the cell and
 * subscriptions to the tab, so each has its own clean-up method.
 */
#pragma once
// The mission page's cooperation tab: the missions other members shared with
// the guild. The player cooperates on one (a limited number of times),
// finishes a cooperated one at once for gold, and claims the cooperation
// reward once it has ended.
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
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data {
// The fixed underlying type lets AddResource be declared while the enum is incomplete; it has to
// match the full definition, or a source that sees both does not compile.
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class GuildMissionCooperate;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMission {

class UiGuildMissionCooperationItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMission.UiGuildMissionCooperationItem";
  UiGuildMissionCooperationItem() = default;
  UiGuildMissionCooperationItem(const UiGuildMissionCooperationItem& other);
  ~UiGuildMissionCooperationItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelTime, labelReward, labelOwner, labelButton, labelImmediate, labelPrice;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> rewardSlots;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAction, buttonImmediate;
  // The owner's picture.
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> profile;

  Engine::Ref<UiGuildMissionCooperationItem> Set(const std::shared_ptr<Zov::Data::Target::GuildMissionCooperate>& mission);
  void AddResource(Zov::Data::EResourceType type, int64_t amount);
  void AddItem(int32_t itemId, int64_t count);
  void OnClickCooperation();
  void OnClickComplete();
  void OnClickImmediate();
  // Returns a reference to the member, so once the cell is given another mission it reads that
  // one; copy the pointer to hold on to a mission.
  const std::shared_ptr<Zov::Data::Target::GuildMissionCooperate>& Mission() const { return _mission; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ClearTimers();

  // Shared ownership keeps the mission alive for the cell even when the list it came from drops
  // it.
  std::shared_ptr<Zov::Data::Target::GuildMissionCooperate> _mission;
  int32_t _slotIndex = 0;
  // One pair per cell, so cells showing different missions run independently.
  Vantel::Utility::ITimerPtr _timeTimer, _priceTimer;
  GuildMission::MissionRewardRowLayout _rewardLayout;
};

class UiGuildMissionCooperation : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMission.UiGuildMissionCooperation";
  UiGuildMissionCooperation() = default;
  UiGuildMissionCooperation(const UiGuildMissionCooperation& other);
  ~UiGuildMissionCooperation() override;

  Engine::Ref<Widgets::Label> labelTitle, labelDescription, labelEmpty;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiGuildMissionCooperationItem> itemTemplate;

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
  // Handles of the live subscriptions; without them the tab could not end what it subscribed to.
  std::vector<Rx::Disposable> _ends;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMission
