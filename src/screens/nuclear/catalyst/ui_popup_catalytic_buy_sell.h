/*
 * Declares a popup whose answer can be taken as an observable or through a callback, with the same
 * private Fill behind both. The public references are the parts that the source file registers by
 * name.
 */
#pragma once
// The question before one catalyst is bought or sold: the catalyst's icon,
// name and market price as coins, and the button of the kind asked.
#include <cstdint>

#include "platform/rx/observable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

class UiPopupCatalyticBuySell : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupCatalyticBuySell";
  // Selects the description and the action button that shows; it is not part of the result.
  enum class eType : int32_t { eBUY = 0, eSELL = 1 };

  UiPopupCatalyticBuySell() = default;
  UiPopupCatalyticBuySell(const UiPopupCatalyticBuySell& other);
  ~UiPopupCatalyticBuySell() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelName;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Widget> widgetBronze, widgetSilver, widgetGold;
  Engine::Ref<Widgets::Label> labelBronzePrice, labelSilverPrice, labelGoldPrice;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSell, buttonBuy;
  Engine::Ref<Widgets::Label> labelSellButton, labelBuyButton, labelDescription;

  // Can be called again with another key, since Fill sets everything that depends on the
  // arguments.
  Rx::Observable<Result> SetContents(eType type, int32_t catalystKey);
  void SetContents(eType type, int32_t catalystKey, ResultCallback callback);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Fill(eType type, int32_t catalystKey);
  // Set by the first InitializePage, so the click handlers are wired once per object.
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
