#pragma once
// The guild mission page: the tabbed shell of the mission screens
// (accepting, the player's missions in progress, cooperation on other
// members' missions), each tab with its badge. Its shortcut node opens it and
// then picks the sub page; every tab change asks for fresh mission data.
#include <cstdint>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/guild/cooperation/mission/mission_reward_slots.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content
namespace Zov::Data {
enum class EResourceType : int32_t;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMission {

class UiGuildMission : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMission.UiGuildMission";
  static constexpr int32_t kTextTitle = 102146;
  enum class SubPage : int32_t { accept = 0, progress = 1, cooperation = 2 };
  UiGuildMission() = default;
  UiGuildMission(const UiGuildMission& other);

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> tabGroup;
  std::vector<Engine::Ref<Widgets::Label>> labelAccept, labelProgress, labelCooperation;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotAccept, reddotProgress, reddotCooperation;

  void OpenSubPage(SubPage page);
  void OnSelectToggle(int index);
  void Refresh();
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

// One offered mission: its name, duration, rewards and accept buttons.
class UiGuildMissionAcceptItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMission.UiGuildMissionAcceptItem";
  UiGuildMissionAcceptItem() = default;
  UiGuildMissionAcceptItem(const UiGuildMissionAcceptItem& other);

  Engine::Ref<Widgets::Label> labelTitle, labelTime, labelReward, labelAccept, labelAcceptGold, labelGoldPrice;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> rewardSlots;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAccept, buttonAcceptGold;
  // Where the mission icon goes.
  Engine::Ref<Engine::Transform> iconRoot;

  Engine::Ref<UiGuildMissionAcceptItem> Set(int32_t key);
  void AddResource(Zov::Data::EResourceType type, int64_t amount);
  void AddItem(int32_t itemId, int64_t count);
  void OnClickAccept();
  int32_t Key() const { return _key; }
  int32_t FilledSlots() const { return _slotIndex; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _key = 0;
  int32_t _slotIndex = 0;
  MissionIconSlot _icon;
};

// The acceptance tab: the offered missions, the accepts left, the free
// accept, the list's renewal countdown and its early renewal.
class UiGuildMissionAccept : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMission.UiGuildMissionAccept";
  UiGuildMissionAccept() = default;
  UiGuildMissionAccept(const UiGuildMissionAccept& other);
  ~UiGuildMissionAccept() override;

  Engine::Ref<Widgets::Label> labelDescription, labelAcceptCount, labelFreeAccept, labelRefreshTitle, labelRefreshTime;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiGuildMissionAcceptItem> itemTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRefresh, buttonRefreshGold;
  Engine::Ref<Widgets::Label> labelRefresh, labelRefreshGold, labelRefreshPrice;

  void SetContent();
  void Refresh();
  void Clear();
  void RequestGuildQuestData();
  void OnClickRefresh();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  bool IsEnableBackAction() override { return false; }

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Vantel::Utility::ITimerPtr _refreshTimer;
  Rx::Disposable _freeEverySecond, _freeEnd, _refreshEverySecond, _refreshEnd;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMission
