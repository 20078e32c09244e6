#pragma once
// The unidentified signal event's page: the player hands in the event's
// report items at the price the server names, each earning that many event
// points; point thresholds unlock rewards. The page counts down to the next
// price renewal (or to the event's end when that comes first), and leads to
// the event's guild ranking.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class TweenAlpha;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Data::Target {
class EventStructureForUnidentifiedSignalData;
class Inventory;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}
namespace Zov::Scene::Ui::Content::Event::Frame {
class UiFrameEventUnidentifiedSignalRewardItem;
}

namespace Zov::Scene::Ui::Content::Event {

class UiEventUnidentifiedSignal : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventUnidentifiedSignal";
  static constexpr int32_t kEventCode = 118;
  static constexpr int32_t kHelpList = 30100010;
  using RewardItem = Frame::UiFrameEventUnidentifiedSignalRewardItem;

  UiEventUnidentifiedSignal() = default;
  UiEventUnidentifiedSignal(const UiEventUnidentifiedSignal& other);
  ~UiEventUnidentifiedSignal() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Event::UiWebImage> eventimageBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGuildRanking;
  Engine::Ref<Widgets::Label> labelGuildRanking, labelSubmitInfo;
  Engine::Ref<Widgets::Widget> widgetRefreshPrice;
  Engine::Ref<Widgets::Label> labelRefreshTitle, labelRefreshTime, labelProcessing;
  Engine::Ref<Widgets::Widget> widgetEndTime;
  Engine::Ref<Widgets::Label> labelEndTime, labelRewardTitle, labelCurrentPoint;
  Engine::Ref<Widgets::Widget> widgetRewardList;
  Engine::Ref<RewardItem> uiframeRewardItem1, uiframeRewardItem2;
  Engine::Ref<Widgets::ScrollView> scrollviewReward;
  Engine::Ref<Widgets::Table> tableReward;
  Engine::Ref<Widgets::Widget> widgetSubmit;
  Engine::Ref<Widgets::Sprite> spriteReportItem;
  Engine::Ref<Widgets::Label> labelReportItemName, labelSubmitCount, labelPredictedPoint;
  Engine::Ref<DevKit_::Input_::ElementInput> inputSubmitCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMin, buttonMax;
  Engine::Ref<Widgets::Label> labelMin, labelMax, labelCurrentCount;
  Engine::Ref<Widgets::Widget> widgetEmptyReport;
  Engine::Ref<Widgets::Label> labelEmptyReport;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSubmit;
  Engine::Ref<Widgets::Label> labelSubmit;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotSubmit;

  // Asks for the event's information again.
  UiEventUnidentifiedSignal& Refresh();
  void OnUpdateByEventStructureForUnidentifiedSignalData(
      const std::shared_ptr<Zov::Data::Target::EventStructureForUnidentifiedSignalData>& data);
  void OnUpdateByInventoryData(const std::shared_ptr<Zov::Data::Target::Inventory>& data);
  void OnUpdateByRankingData();
  void SetSubmitReportCount(int32_t count);
  void RefreshSubmitButton();
  void RefreshTimer();
  // Returns every reward item to its template's pool.
  void AllPush();
  void OnClickContentPageRightTopButton();

  int32_t CurrentSubmitCount() const { return _currentSubmitCount; }
  bool IsSubmitGray() const { return _isSubmitGray; }
  // The reward items shown, per template.
  const std::vector<Engine::Ref<RewardItem>>& VisibleRewardItems(size_t templateIndex) const {
    return _visibleRewardItems[templateIndex];
  }
  size_t PooledRewardItemCount(size_t templateIndex) const { return _poolRewardItems[templateIndex].size(); }
  // The reward item the first opening scrolled to, if any.
  Engine::Ref<RewardItem> FocusedRewardItem() const { return _focusedRewardItem; }

  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  void StopRefreshTimer();
  void OnClickSubmit();
  void OnInputSubmit();
  void OnInputChange();
  static std::shared_ptr<Zov::Data::Target::EventStructureForUnidentifiedSignalData> EventData();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  Rx::CompositeDisposable _disposables;
  Vantel::Utility::ITimerPtr _refreshEventInfoTimer;
  std::vector<Engine::Ref<RewardItem>> _visibleRewardItems[2];
  std::vector<Engine::Ref<RewardItem>> _poolRewardItems[2];
  Engine::Ref<RewardItem> _focusedRewardItem;
  Engine::Ref<Widgets::TweenAlpha> _processingTween;
  int32_t _currentSubmitCount = 1;
  bool _isFocus = false;
  bool _isSubmitGray = false;
};

}  // namespace Zov::Scene::Ui::Content::Event
