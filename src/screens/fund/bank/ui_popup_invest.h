/*
 * Shows one bank product in one of two modes, which SetContens picks after copying the product and
 * reading its table row. In the invest mode the slider feeds a live preview, and Invest sends the
 * chosen amount. In the info mode a timer updates the remaining time and closes the popup at the
 * end. SetContens must run before the buttons mean anything, since they work on the product,
 * bounds and rate it leaves behind.
 */
#pragma once
// The bank's deposit popup: a new deposit of an amount chosen on a slider
// within the product's bounds, or the running deposit with its countdown and
// its early withdrawal.
#include <cstdint>

#include "data/records/fund_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarLong;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank {

class UiPopupInvest : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Bank.UiPopupInvest";
  // SetContens tests for eInfo alone; any other value opens the slider.
  enum class eType : int32_t { eInvest = 0, eInfo = 1 };
  UiPopupInvest();
  UiPopupInvest(const UiPopupInvest& other);
  ~UiPopupInvest() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancel, buttonGetCredit, buttonInvest;
  Engine::Ref<Widgets::Label> labelTitle, labelFundName, labelPeriodName, labelPeriod, labelRateName, labelRate,
      labelInAmountName, labelInAmount, labelAcAmountName, labelAcAmount, labelRemainTimeName, labelRemainTime,
      labelCancel, labelInvestInfo, labelCredit, labelGetCredit, labelInvest;
  Engine::Ref<Widgets::Widget> widgetInfo, widgetInvest;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarRemainTime;
  Engine::Ref<DevKit_::Slider_::ElementSlider> sliderCredit;

  void SetContens(int32_t eventId, eType mode, const Zov::Data::Source::Packet::FundBankProduct& product);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FillCommon();
  void ShowRemaining(int64_t startTicks, int64_t endTicks);
  void OnSliderChange(int64_t value);
  void Invest();
  void CancelDeposit();
  void EndCountdown();

  int32_t _eventId = 0;
  // A copy, so the caller's record may change or go while the popup is open.
  Zov::Data::Source::Packet::FundBankProduct _fundProduct;
  // Non-empty only while a running deposit is counted down.
  Rx::Disposable _cancelableFundTimer;
  // Both bounds are inclusive and 32-bit, which lets Invest narrow the checked amount without
  // loss.
  int32_t min_credit = 0;
  int32_t max_credit = 0;
  // A fraction, not a percentage: 0.05 for 5%.
  float rate = 0.0f;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank
