#pragma once
// The bank: the player deposits credits in one of several products for a
// fixed time at a fixed rate and takes them back with interest when the time
// is over. One product holds the deposit at a time and every other product
// is locked meanwhile; the server keeps the deposits and their ends.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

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

namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank {

// A deposit with its interest: credit + interest% x credit in single
// precision, cut toward zero.
int64_t AccruedAmount(int64_t credit, int32_t interestPercent);
// The key of the first product holding a deposit, 0 for none.
int32_t FundingKey(const std::vector<Zov::Data::Source::Packet::FundBankProduct>& products);

class UiBankSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Bank.UiBankSlot";
  enum class ButtonType : int32_t { INVESTMENT = 0, ING = 1, COMPLETE = 2, RELEASE = 3, LOCK = 4 };
  UiBankSlot();
  UiBankSlot(const UiBankSlot& other);
  ~UiBankSlot() override;

  Engine::Ref<Widgets::Label> labelTitle, labelNamePeriod, labelPeriod, labelNameRate, labelRate, labelSituation;
  Engine::Ref<Widgets::Sprite> spriteIcon, spriteSituation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSituation;
  Engine::Ref<Widgets::Widget> widgetFxProgress;

  void Set(int32_t eventId, int32_t fundingKey, const Zov::Data::Source::Packet::FundBankProduct& product);
  void SetButton(ButtonType type);
  void Release();
  ButtonType State() const { return _state; }
  const Zov::Data::Source::Packet::FundBankProduct& Product() const { return _fundProduct; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Collect();

  int32_t _eventId = 0;
  Zov::Data::Source::Packet::FundBankProduct _fundProduct;
  Rx::Disposable _cancelableFundTimer;
  ButtonType _state = ButtonType::LOCK;
};

class UiBank : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Bank.UiBank";
  UiBank();
  UiBank(const UiBank& other);

  Engine::Ref<Widgets::Widget> widgetRoot, widgetFxPivot;
  Engine::Ref<Widgets::Label> labelBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfomation;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItemScroll;
  Engine::Ref<UiBankSlot> uiframeBankSlotSample;
  Engine::Ref<Widgets::Table> tableItemRoot;

  void SetContent(int32_t eventId);
  void Draw();
  void OnWithdraw();
  const std::vector<Engine::Ref<UiBankSlot>>& Slots() const { return _activatedBankSlots; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ReleaseSlots();

  int32_t _eventId = 0;
  std::vector<Engine::Ref<UiBankSlot>> _bankSlotPool;
  std::vector<Engine::Ref<UiBankSlot>> _activatedBankSlots;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank
