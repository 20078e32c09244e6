#pragma once
// The HUD's fund banner: the offers of the fund-centre menu (the bank among
// them), each with its icon and either its name or the time its event has
// left, ordered by the offers' fund order. An offer with a reward waiting (or
// marked to be pushed) is centred and held; otherwise the offers turn over
// every "FINANCE_CENTER_BANNER_CHANGE_TIME" seconds, read anew on each turn.
// The banner tells the top-right menu to show its red dot while some offer
// has a reward waiting. A tap on an offer runs the offer's shortcut.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/rx/disposable.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Widget;
class Sprite;
class Label;
class Table;
class CenterOnChild;
}  // namespace Widgets
namespace Zov::Data::Target {
class OnFundCenterMenu;
class OnFundCenterBankList;
class OnFundCenterReward;
class ModuleData;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct event_baseTableItem;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class BannerCarousel;

class UiMainFrameFundBannerItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameFundBannerItem";

  UiMainFrameFundBannerItem() = default;
  UiMainFrameFundBannerItem(const UiMainFrameFundBannerItem& other);
  ~UiMainFrameFundBannerItem() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> widgetTime;
  Engine::Ref<Widgets::Label> labelRemainTime;
  Engine::Ref<Widgets::Sprite> widgetNew;

  Engine::Ref<UiMainFrameFundBannerItem> Set(const Zov::Table::event_baseTableItem* row);
  Engine::Ref<UiMainFrameFundBannerItem> SetNewIcon(bool isNew);
  // The row shown; null once the item is parked.
  const Zov::Table::event_baseTableItem* EventBaseItem() const { return _eventBaseItem; }
  bool IsNew() const { return _isNew; }
  // The name, or the icon and the time left of a timed offer.
  std::string ShownText() const;
  void OnClick();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Rx::Disposable> _cancelableTimer;
  Zov::Table::RowRef<Zov::Table::event_baseTableItem> _eventBaseItem;
  bool _isNew = false;
};

class UiMainFrameFundBanner : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameFundBanner";
  static constexpr const char* kPeriodKey = "FINANCE_CENTER_BANNER_CHANGE_TIME";
  // The event id of the bank offer.
  static constexpr int32_t BANK_EVENT_ID = 200001;
  // An offer of this show type is centred like one with a reward waiting.
  static constexpr int32_t kShowTypePushed = 8;

  UiMainFrameFundBanner() = default;
  UiMainFrameFundBanner(const UiMainFrameFundBanner& other);
  // Registers the banner and its item for templates (once).
  static void RegisterTypes();
  ~UiMainFrameFundBanner() override;

  Engine::Ref<UiMainFrameFundBannerItem> uiframeBannerItem;
  Engine::Ref<Widgets::Widget> widgetPooledparent;
  Engine::Ref<Widgets::Table> table;

  bool IsShow() override;
  void OnOpen() override;
  void OnUpdateFundCenterMenu(const std::shared_ptr<Zov::Data::Target::OnFundCenterMenu>& menu);
  void OnUpdateFundCenterList(const std::shared_ptr<Zov::Data::Target::OnFundCenterBankList>& list);
  void OnUpdateFundCenterReward(const std::shared_ptr<Zov::Data::Target::OnFundCenterReward>& reward);
  void OnCommandCenterModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void SetFundMenuListData(const std::vector<int32_t>* eventIds);
  void SetFundRewardListData(const std::vector<int32_t>* eventIds);
  void CreateBanners();
  void RefreshBanners();
  bool IsNew(int32_t eventId) const;
  void AllPush();
  void CenterOnStart();
  void StopBannerCenterOn();
  void StopBannerRoutine();
  void RefreshReddot();

  const std::vector<Engine::Ref<UiMainFrameFundBannerItem>>& VisibleItems() const { return _visibleItems; }
  int RotateIndex() const;
  // The offer in the middle now; none before the first centring.
  Engine::Ref<UiMainFrameFundBannerItem> CenteredItem() const { return _centered; }
  // Whether the carousel is turning (not held on one offer).
  bool IsRotating() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void OnWake();
  void OnSleepBanner();
  void CenterOn(int index);
  void BannerCenterOn();
  void BannerRoutine();
  void DisposeFundTimers();
  void DisposeBankTimer();
  Engine::Ref<UiMainFrameFundBannerItem> PopItem();
  BannerCarousel& Carousel();

  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  std::shared_ptr<Rx::Disposable> _centerOnBanner;
  // The rotation: the offer in the middle (the count and index of the
  // offers taking part) and its turn every period.
  std::unique_ptr<BannerCarousel> _carousel;
  std::vector<Engine::Ref<UiMainFrameFundBannerItem>> _visibleItems;
  std::vector<Engine::Ref<UiMainFrameFundBannerItem>> _pool;
  Zov::Table::RowRefList<Zov::Table::event_baseTableItem> _fundMenuDataList;
  std::vector<int32_t> _newList;
  std::vector<std::shared_ptr<Rx::Disposable>> _cancelableFundTimers;
  std::shared_ptr<Rx::Disposable> _cancelableBankTimer;
  // The look at the bank list on the frame after its deposit's end.
  std::shared_ptr<Rx::Disposable> _bankMaturedRefresh;
  Engine::Ref<UiMainFrameFundBannerItem> _centered;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
