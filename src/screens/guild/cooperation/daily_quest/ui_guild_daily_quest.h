#pragma once
// The guild's daily and random quests: counters the whole guild fills, each
// with up to five reward boxes along its progress bar. A member previews and
// claims a reached box, or claims every reached box of a tab at once; the
// list renews at the server's refresh time, counted down on the page.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "data/state/social/guild_targets.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}

namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest {

// One reward box: its count, its look (open, empty, locked) and a glow while
// it can be claimed.
class FrameQuestReward : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.FrameQuestReward";
  static constexpr const char* kGlowEffect = "fx_ui_reward_box_e01";
  using RewardState = Zov::Data::Target::DataGuildDailyQuest::RewardState;
  FrameQuestReward() = default;
  FrameQuestReward(const FrameQuestReward& other);
  ~FrameQuestReward() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Widget> spriteOpen, spriteEmpty, spriteLock, widgetFxPivot;

  void SetData(int32_t value, RewardState reward_state_type, std::function<void()> on_click);
  RewardState State() const { return _state; }
  bool IsGlowing() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void KillGlow();

  std::function<void()> _onClick;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _glow;
  RewardState _state = RewardState::Lock;
};

// One quest row: title, description, progress and its reward boxes, placed
// along the bar at the counts that open them.
class FrameQuestItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.FrameQuestItem";
  using QuestInformation = Zov::Data::Target::DataGuildDailyQuest::QuestInformation;
  FrameQuestItem() = default;
  FrameQuestItem(const FrameQuestItem& other);

  Engine::Ref<FrameQuestReward> rewardTemplate;
  Engine::Ref<Widgets::Label> labelTitle, labelDescription, labelProgressValue, labelProgressMax;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressBar;

  void SetData(const QuestInformation& quest);
  const std::vector<Engine::Ref<FrameQuestReward>>& Rewards() const { return _used; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<FrameQuestReward>> _used, _idle;
};

class UiGuildDailyQuest : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.UiGuildDailyQuest";
  static constexpr int32_t kTextTitle = 102593;
  enum class Tab : int32_t { DailyQuest = 0, RandomQuest = 1 };
  UiGuildDailyQuest() = default;
  UiGuildDailyQuest(const UiGuildDailyQuest& other);
  ~UiGuildDailyQuest() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> tabGroup;
  std::vector<Engine::Ref<Widgets::Label>> labelDaily, labelRandom;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotDaily, reddotRandom;
  Engine::Ref<Widgets::Label> labelExplain, labelTime, labelReceiveAll;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceiveAll;
  Engine::Ref<FrameQuestItem> itemTemplate;

  Tab selectTap = Tab::DailyQuest;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnTabChange(int index);
  void OnQuestChanged();
  void RefreshReceiveAll();
  void RebuildList();
  void RestartRefreshTimer();
  void StopRefreshTimer();
  void OnClickReceiveAll();
  std::vector<Zov::Data::Target::DataGuildDailyQuest::QuestInformation>* TabQuests() const;

  Vantel::Utility::ITimerPtr _refreshTimer;
  std::vector<Rx::Disposable> _refreshDisposable;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest
