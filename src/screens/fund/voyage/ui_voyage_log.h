#pragma once
// The voyage log: a season pass of the fund centre. The page shows the
// season's time left, the voyage level and its experience bar, the way to buy
// levels, and two tabs (rewards and missions) with their new-marks. The
// reward tab lists one slot per level with a free and a premium side, the
// final reward last, and holds the premium pass purchase and receive-all.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog {

using VoyageSeason = Zov::Data::Source::Packet::FundCenterVoyageLogProduct;
using VoyageRewardData = Zov::Data::Target::OnFundCenterVoyageLogList::VoyageRewardData;

enum class RewardState : int32_t { processing = 0, readyToReward = 1, complete = 2 };

// The free and the premium side of the entry with row key `key`: the final
// entry is open once the season's experience reaches its row's, and never
// claimed; a level entry is claimed when listed, else open from its level.
// The premium side stays shut without the pass.
RewardState VoyageNormalRewardState(const VoyageSeason& season, const std::vector<VoyageRewardData>& rewards,
                                    int32_t key);
RewardState VoyageSpecialRewardState(const VoyageSeason& season, const std::vector<VoyageRewardData>& rewards,
                                     int32_t key);

class FrameVoyageLogRewardsItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.FrameVoyageLogRewardsItem";
  using OnRecieveHandler = std::function<void(int32_t key, bool isPremium, bool isLastReward)>;
  FrameVoyageLogRewardsItem();
  FrameVoyageLogRewardsItem(const FrameVoyageLogRewardsItem& other);
  ~FrameVoyageLogRewardsItem() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemNormal, itemSpecial;
  Engine::Ref<Widgets::Widget> widgetNormalNone, widgetNormalLock, widgetNormalOpen, widgetNormalReceived;
  Engine::Ref<Widgets::Widget> widgetSpecialNone, widgetSpecialLock, widgetSpecialOpen, widgetSpecialReceived;
  Engine::Ref<Widgets::Label> labelLevel, labelLevelLock;

  void Set(int32_t key, int32_t normal, int32_t special, int32_t level, RewardState normalState,
           RewardState premiumState, bool shouldRecieve, bool isLastReward, OnRecieveHandler OnRecieve);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class FrameVoyageLogRewards : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.FrameVoyageLogRewards";
  static constexpr const char* kEffectLevelKey = "PREMIUM_EFFECT_VOYAGELOG_REWARD_LV";
  FrameVoyageLogRewards();
  FrameVoyageLogRewards(const FrameVoyageLogRewards& other);
  ~FrameVoyageLogRewards() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonNormal, buttonPremium, buttonBuyPremium, buttonReceiveAll;
  Engine::Ref<Widgets::Label> labelNormal, labelPremium, labelBuyPremiumPrice, labelReceiveAll;
  Engine::Ref<Widgets::Widget> widgetComplete, widgetEffectPanel, widgetEffectBack, widgetEffectFront, widgetBottom,
      widgetList;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<FrameVoyageLogRewardsItem> scrollviewItem;

  void SetContent(int32_t eventId);
  void Refresh();
  RewardState GetNormalRewardState(int32_t rewardKey) const;
  RewardState GetSpecialRewardState(int32_t rewardKey) const;
  void OnRecieve(int32_t key, bool isPremium, bool isLastReward);
  void ReceiveAll();
  void BuyPremium();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SetUp();
  Engine::Routine RestrictListLater();
  bool _setUp = false;
  int32_t _eventId = 0;
  std::vector<VoyageRewardData> _rewards;
  VoyageSeason _season;
  bool _hasSeason = false;
  int _listBottom = 0;
  bool _listBottomRead = false;
};

class UiVoyageLog : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.UiVoyageLog";
  UiVoyageLog();
  UiVoyageLog(const UiVoyageLog& other);
  ~UiVoyageLog() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfo, buttonLevelBuy;
  Engine::Ref<Widgets::Label> labelTime, labelLevelCaption, labelLevel, labelExp;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarExp;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupTab;
  std::vector<Engine::Ref<Widgets::Label>> labelRewardTab, labelMissionTab;
  std::vector<Engine::Ref<Widgets::Widget>> widgetNew;

  void SetContent(int32_t eventId);
  void Refresh();
  int32_t EventId() const { return _eventId; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;

 private:
  void OnTab(int index, bool on);
  void StopTimer();
  int32_t _eventId = 0;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _countdown;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog
