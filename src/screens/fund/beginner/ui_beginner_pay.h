#pragma once
// The beginner offer: reward items a new player earns by buying credits and
// then collects once. The server decides when the rewards are ready and how
// many credits are still missing; the page shows the offer, its rewards and
// its end and, by its state, the missing credits with a way to the credit
// store or the collect button. It lives in the fund centre and in a popup
// that the ordered popups open over the package store.
#include <cstdint>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/framework/outstanding_call.h"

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
namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
class UiPopupPackageBuyCompleteItem;
}  // namespace Zov::Scene::Ui::Content::StoreBM

namespace Zov::Scene::Ui::Content::Module::FundCenter::BeginnerPay {

// One reward item of the offer.
class UiBeginnerPayItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiBeginnerPayItem";
  UiBeginnerPayItem();
  UiBeginnerPayItem(const UiBeginnerPayItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;

  void Set(int32_t itemKey, int32_t count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiBeginnerPay : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiBeginnerPay";
  UiBeginnerPay();
  UiBeginnerPay(const UiBeginnerPay& other);
  ~UiBeginnerPay() override;

  Engine::Ref<Widgets::Widget> widgetRoot, widgetLabelCredit, widgetLabelRecieved, widgetTimer;
  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimageBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfomation, buttonRecieve, buttonMove, buttonConfirm;
  Engine::Ref<Widgets::Label> labelName, labelCreditInfo, labelRecievedInfo, labelTime, labelRecieve, labelMove,
      labelConfirm;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiBeginnerPayItem> scrollviewitem;

  // Asks for the offer of the event; the page draws when the answer arrives.
  void SetContent(int32_t eventId, bool isPopupCall);
  void Draw();
  int32_t EventId() const { return _eventId; }
  bool IsPopupCall() const { return _isPopupCall; }
  const std::vector<Zov::Data::Source::Packet::BeginnerPayItem>& Items() const { return _items; }

  void InitializePage() override;
  void OnTop() override;
  void OnClose() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopCountdown();
  void ShowRemaining();
  void OnClickRecieve();
  void RequestList();

  int32_t _eventId = 0;
  bool _isPopupCall = false;
  bool _hasProduct = false;
  Zov::Scene::Ui::OutstandingCall _listPending;
  Zov::Data::Source::Packet::FundCenterBeginnerPayProduct _beginnerPay;
  std::vector<Zov::Data::Source::Packet::BeginnerPayItem> _items;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _cancelable;
  bool _listBound = false;
};

class UiPopupBeginnerPay : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiPopupBeginnerPay";
  UiPopupBeginnerPay();
  UiPopupBeginnerPay(const UiPopupBeginnerPay& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  Engine::Ref<UiBeginnerPay> Page() const { return _beginnerPayFrame; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiBeginnerPay> _beginnerPayFrame;
  uint64_t _pageClosed = 0;
};

class UiPopupBeginnerPayBuyComplete : public Zov::Scene::Ui::PopupContent,
                                      public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiPopupBeginnerPayBuyComplete";
  UiPopupBeginnerPayBuyComplete();
  UiPopupBeginnerPayBuyComplete(const UiPopupBeginnerPayBuyComplete& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDesc1, labelDesc2, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPopupPackageBuyCompleteItem> scrollviewitem;

  void SetContent(const std::string& name, const std::vector<Zov::Data::Source::Packet::FundCenterItem>& items);
  const std::vector<Zov::Data::Source::Packet::FundCenterItem>& Items() const { return _items; }

  void InitializePage() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Zov::Data::Source::Packet::FundCenterItem> _items;
  bool _listBound = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::BeginnerPay
