#pragma once
// The term bonus: paid term products of the fund centre. A bought product
// gives its items every day of its term; the day's items are received with
// a button, and near the term's end the product can be bought again, which
// also gives a renewal gift. One slot per product, reused in list order.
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
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::TermBonus {

using TermProduct = Zov::Data::Source::Packet::FundDateBonusProduct;

// The list's order: more days waiting first, then fewer days left, then
// those with days waiting, then the newest purchase id.
std::vector<TermProduct> TermBonusListOrder(std::vector<TermProduct> products);
// Seconds from `nowSeconds` (epoch, UTC) to the next UTC midnight.
int64_t TermBonusSecondsToMidnight(int64_t nowSeconds);

class UiTermBonusSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.TermBonus.UiTermBonusSlot";
  static constexpr const char* kRenewalDaysKey = "FINANCE_CENTER_COMMODITY_RENEWAL_DAYS";
  UiTermBonusSlot();
  UiTermBonusSlot(const UiTermBonusSlot& other);
  ~UiTermBonusSlot() override;

  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimageBanner;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelTotalCaption, labelRemainDay, labelPrice, labelReceive,
      labelRenewal, labelGift, labelDailyCaption, labelDailyRemain, labelDailyTimer;
  std::vector<Engine::Ref<Widgets::Widget>> widgetRewards;
  std::vector<Engine::Ref<Widgets::Label>> labelRewardName, labelRewardNumber;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy, buttonReceive, buttonRenewal, buttonGift, buttonHelp,
      buttonDailyClose;
  Engine::Ref<Widgets::Sprite> spriteTagNew, spriteTagHot, spriteTagBigSale;
  Engine::Ref<Widgets::Widget> widgetDaily;
  Engine::Ref<Widgets::Grid> gridDaily;
  std::vector<Engine::Ref<Widgets::Widget>> widgetCell;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> itemCell;
  std::vector<Engine::Ref<Widgets::Label>> labelCellName;

  void Set(const TermProduct& info, int32_t eventId);
  void Release();
  const TermProduct& Info() const { return _info; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Set up as it wakes, before its list records what it shows as made, so
  // that its captions and taps are part of that record.
  void Awake() override;

 private:
  void SetUp();
  void SetRewards();
  void SetTag();
  void SetButtons();
  void Receive();
  void Buy();
  bool _setUp = false;
  bool _hasInfo = false;
  TermProduct _info;
  int32_t _eventId = 0;
  std::vector<Zov::Data::Target::Item> _refreshRewardItems;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _countdown;
};

class UiTermBonus : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.TermBonus.UiTermBonus";
  UiTermBonus();
  UiTermBonus(const UiTermBonus& other);
  ~UiTermBonus() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<UiTermBonusSlot> uiframeSlot;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Table> table;

  void SetContent(int32_t eventId);
  Engine::Ref<UiTermBonusSlot> GetItem();
  void Draw();
  // The slots in use, in list order.
  std::vector<Engine::Ref<UiTermBonusSlot>> Slots() const;
  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _eventId = 0;
  std::vector<Engine::Ref<UiTermBonusSlot>> _slots;
  size_t _next = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::TermBonus
