#pragma once
// The credit store: the credit packs the server lists, each with its
// credits, a first-purchase bonus while it applies, a hot or new mark, its
// picture and the platform's price; its buy button starts the purchase of
// that pack. The page only hosts the list frame, which asks for the list
// every time it opens and redraws whenever the list changes.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/skin_records.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::StoreBM {

class UiFrameStoreCreditItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiFrameStoreCreditItem";
  UiFrameStoreCreditItem();
  UiFrameStoreCreditItem(const UiFrameStoreCreditItem& other);

  Engine::Ref<Widgets::Sprite> spriteCredit;
  Engine::Ref<Widgets::Label> labelTitle, labelExplain, labelBuyValue, labelBonusValue, labelBonus;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy;
  Engine::Ref<Widgets::Widget> widgetNew, widgetHot, widgetBonus;

  void Set(const Zov::Data::Source::Packet::CreditStoreProduct& item);
  const Zov::Data::Source::Packet::CreditStoreProduct& Product() const { return _product; }
  // The credits the purchase delivers, as the slot shows them.
  int64_t Credited() const { return _credited; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Data::Source::Packet::CreditStoreProduct _product;
  int64_t _credited = 0;
};

// The credits with the first-purchase bonus when it applies (`BUY` 0 and
// `BONUS_TYPE` 1 or 2), in 64 bits.
int64_t CreditedAmount(const Zov::Data::Source::Packet::CreditStoreProduct& item);
// The bonus explanation's text id, 0 without a bonus.
int32_t CreditBonusText(const Zov::Data::Source::Packet::CreditStoreProduct& item);

class UiFrameStoreCredit : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiFrameStoreCredit";
  UiFrameStoreCredit();
  UiFrameStoreCredit(const UiFrameStoreCredit& other);

  Engine::Ref<UiFrameStoreCreditItem> uiframeCredit;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Label> labelDesc;

  void Refresh();
  const std::vector<Engine::Ref<UiFrameStoreCreditItem>>& Slots() const { return _creditItemPooledList; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<UiFrameStoreCreditItem>> _creditItemPool;
  std::vector<Engine::Ref<UiFrameStoreCreditItem>> _creditItemPooledList;
};

class UiStoreCredit : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStoreCredit";
  static constexpr int32_t kTextTitle = 105153;
  UiStoreCredit();
  UiStoreCredit(const UiStoreCredit& other);

  void SetContent();
  Engine::Ref<UiFrameStoreCredit> Frame() const { return _frame; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFrameStoreCredit> _frame;
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
