#pragma once
// Continue pay: a fund event that rewards buying on consecutive days. Each day
// pays out its rewards up to a number of times, each time after a further
// fixed amount of credits was paid that day; once the whole run is done a
// completion reward is collected once. The server counts payments and states;
// the page shows them and sends the collections.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "platform/engine/routine.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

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
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::ContinuePay {

using ContinuePayRewardPool = Vantel::Framework::ObjectPool<Zov::Scene::Ui::Content::UiItem, void>;

// One day of the run: its payments, its payouts left and its rewards.
class UiContinuePayItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.ContinuePay.UiContinuePayItem";
  UiContinuePayItem();
  UiContinuePayItem(const UiContinuePayItem& other);

  Engine::Ref<Widgets::Label> labelDay, labelDesc, labelRemain, labelMoveOn, labelMoveOff, labelMoveReceive;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> widgetItem;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMoveOn, buttonMoveOff, buttonMoveReceive;

  void SetContent(const Zov::Data::Source::Packet::ContinuePayMission& mission, int32_t eventId);
  const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>& Rewards() const { return _itemList; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  Engine::Routine LayOutStrip();

  int32_t _eventId = 0;
  bool _setUp = false;
  std::shared_ptr<ContinuePayRewardPool> _item;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _itemList;
};

// The credits a day still needs before its next payout: the payouts made so
// far plus the next one, times the credits per payout, less what was paid;
// never below 0.
int64_t ContinuePayNeed(const Zov::Data::Source::Packet::ContinuePayMission& mission);

class UiContinuePay : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.ContinuePay.UiContinuePay";
  UiContinuePay();
  UiContinuePay(const UiContinuePay& other);
  ~UiContinuePay() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiContinuePayItem> scrollviewitemDay;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExchange, buttonInfomation, buttonAchievement;
  Engine::Ref<Widgets::Label> labelExchange, labelRemainTime, labelAchievement;
  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimageBanner;
  Engine::Ref<Widgets::Sprite> spriteAchievementClose, spriteAchievementOpen;

  // Asks for the event's product; the page draws when the answer arrives.
  void SetContent(int32_t eventId);
  void Draw();
  int32_t EventId() const { return _eventId; }

  void InitializePage() override;
  void OnTop() override;
  void OnClose() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopCountdown();
  void ShowRemaining();
  void OnClickExchange();
  void RequestList();

  int32_t _eventId = 0;
  bool _hasProduct = false;
  bool _listBound = false;
  // Whether the day list was drawn in this opening: redrawn it keeps its
  // place, but a new opening starts at the first day, not where the last
  // one was scrolled.
  bool _listDrawn = false;
  Zov::Data::Source::Packet::FundCenterContinuePayProduct _product;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _cancelable;
};

// The completion reward: its items and, by the run's state, the way to the
// package store, the collect button or the closed button.
class UiPopupContinuePayTarget : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.ContinuePay.UiPopupContinuePayTarget";
  UiPopupContinuePayTarget();
  UiPopupContinuePayTarget(const UiPopupContinuePayTarget& other);

  Engine::Ref<Widgets::Label> labelTitle, labelMoveOff, labelMoveOn, labelRecieve, labelDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonMoveOff, buttonMoveOn, buttonRecieve;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> widgetItem;
  Engine::Ref<Widgets::Table> table;

  void SetContent(int32_t state, const std::vector<Zov::Data::Source::Packet::ContinuePayItem>& rewardItems);
  const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>& Rewards() const { return _itemList; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowOnly(const Engine::Ref<DevKit_::Button_::ElementButton>& button);
  Engine::Routine LayOutStrip();

  std::shared_ptr<ContinuePayRewardPool> _item;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _itemList;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::ContinuePay
