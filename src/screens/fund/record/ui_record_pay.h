#pragma once
// Record pay: a fund event that rewards the total credits paid during the
// event. Each tier is reached at a cumulative amount and grants bonus credits
// and items once collected. The page shows the amount paid, the time left, a
// gauge with one box per tier, and one slot per tier with its rewards.
#include <cstdint>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::RecordPay {

using RecordPayProduct = Zov::Data::Source::Packet::FundRecordPayProduct;
using RecordPayTier = Zov::Data::Source::Packet::FundRecordPayProduct::Product;

// The gauge's value: whole tiers reached times the width per tier, plus the
// part of the next tier paid so far (single precision); full past the last.
float RecordPayGaugeValue(const std::vector<RecordPayTier>& tiers, int32_t paid, int32_t widthPerUnit);
// The tiers as the list shows them: ready to collect first, then by state;
// equal ones keep the server's order.
std::vector<RecordPayTier> RecordPayListOrder(const std::vector<RecordPayTier>& tiers);
// Collects a reached tier when the product is there and not past its end;
// then the list again and, after it, the fund centre's menu and marks.
void RecordPayCollect(int32_t eventId, int32_t recordPayId, int32_t tierId);

class UiRecordPayProductSlotRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.RecordPay.UiRecordPayProductSlotRewardItem";
  UiRecordPayProductSlotRewardItem();
  UiRecordPayProductSlotRewardItem(const UiRecordPayProductSlotRewardItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Widget> widgetFxOuter;

  void Set(int32_t itemKey, int32_t count, bool accent);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiRecordPayProductSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.RecordPay.UiRecordPayProductSlot";
  UiRecordPayProductSlot();
  UiRecordPayProductSlot(const UiRecordPayProductSlot& other);

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Label> labelRecordPay, labelBonusGold, labelMoveButton;
  std::vector<Engine::Ref<Widgets::Label>> labelReceiveButton;
  Engine::Ref<Widgets::Widget> widgetRewards, widgetComplete;
  Engine::Ref<UiRecordPayProductSlotRewardItem> uiframeRewardItem;
  Engine::Ref<Widgets::Grid> gridRewards;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove, buttonReceive;

  void Set(int32_t eventId, int32_t recordPayId, const RecordPayTier& tier);
  void AllPush();
  int DefaultHeight() const { return _defaultWidgetHeight; }
  const std::vector<Engine::Ref<UiRecordPayProductSlotRewardItem>>& Rewards() const { return _visibleItems; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Set up as it wakes, before its list records what it shows as made, so
  // that its captions and taps are part of that record.
  void Awake() override;

 private:
  void SetUp();

  bool _setUp = false;
  int32_t _recordPayId = 0, _recordPayProductId = 0, _eventId = 0;
  std::vector<Engine::Ref<UiRecordPayProductSlotRewardItem>> _visibleItems, _poolItems;
  Engine::Ref<Widgets::Widget> _widget;
  int _defaultWidgetHeight = 0;
};

class UiRecordPayTopSlotRewardBoxItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.RecordPay.UiRecordPayTopSlotRewardBoxItem";
  UiRecordPayTopSlotRewardBoxItem();
  UiRecordPayTopSlotRewardBoxItem(const UiRecordPayTopSlotRewardBoxItem& other);

  Engine::Ref<Widgets::Sprite> spriteIconArrow;
  Engine::Ref<Widgets::Label> labelPoint;
  Engine::Ref<Widgets::Widget> widgetFxBoxOpen, widgetBoxEmpty, widgetBoxLock, widgetBoxOpen;

  void Set(int32_t eventId, int32_t recordPayId, const RecordPayTier& tier, int32_t maxPoint);
  void SetPositionX(float x);
  Engine::Ref<DevKit_::Button_::ElementButton> RewardButton() const { return _rewardButton; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Set up as it wakes, before its list records what it shows as made, so
  // that its captions and taps are part of that record.
  void Awake() override;

 private:
  void SetUp();
  void OnClick();

  bool _setUp = false;
  int32_t _recordPayId = 0, _recordPayProductId = 0, _eventId = 0;
  Engine::Ref<DevKit_::Button_::ElementButton> _rewardButton;
};

class UiRecordPayTopSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.RecordPay.UiRecordPayTopSlot";
  UiRecordPayTopSlot();
  UiRecordPayTopSlot(const UiRecordPayTopSlot& other);
  ~UiRecordPayTopSlot() override;

  int _widthPerUnit = 100;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp;
  Engine::Ref<Widgets::Label> labelCurrentRecordPay, labelLeftTime;
  Engine::Ref<Widgets::ScrollView> uiscrollviewRewardBoxList;
  Engine::Ref<Widgets::Widget> widgetRewardBoxList;
  Engine::Ref<UiRecordPayTopSlotRewardBoxItem> uiframeRewardBox;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarGauge;

  void Set(int32_t eventId, const RecordPayProduct* product);
  void Release();
  void AllPush();
  const std::vector<Engine::Ref<UiRecordPayTopSlotRewardBoxItem>>& Boxes() const { return _visibleItems; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  void StopTimer();

  bool _setUp = false;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _disposableUpdateTimer;
  std::vector<Engine::Ref<UiRecordPayTopSlotRewardBoxItem>> _visibleItems, _poolItems;
};

class UiRecordPay : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.RecordPay.UiRecordPay";
  UiRecordPay();
  UiRecordPay(const UiRecordPay& other);

  Engine::Ref<Widgets::Widget> widgetRoot, widgetProducts;
  Engine::Ref<UiRecordPayTopSlot> uiframeTop;
  Engine::Ref<Widgets::Label> labelRewardListTitle;
  Engine::Ref<UiRecordPayProductSlot> uiframeProduct;
  Engine::Ref<Widgets::ScrollView> uiscrollviewProducts;
  Engine::Ref<Widgets::Table> tableProducts;

  void SetContent(int32_t eventId);
  void Draw();
  void AllPush();
  static const RecordPayProduct* FirstProduct();
  const std::vector<Engine::Ref<UiRecordPayProductSlot>>& Slots() const { return _visibleItems; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RequestList();

  int32_t _eventId = 0;
  std::vector<Engine::Ref<UiRecordPayProductSlot>> _visibleItems, _poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::RecordPay
