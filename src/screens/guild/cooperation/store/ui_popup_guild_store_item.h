#pragma once
// The guild store's count box: how many of an item a member buys with honor
// points, or how many an officer stocks with the guild's points. The slider
// runs from 1 to what the points, the limits and the stock allow; the use
// button sends the purchase or the stocking and answers Yes on success.
#include <cstdint>

#include "data/records/guild_records.h"
#include "platform/rx/observable.h"
#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}

namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Popup {

// The store's refusals the error table leaves to the screen: the order limit
// reached and the planet an item needs not held.
constexpr int32_t kGuildStoreOrderLimitCode = -45308;
constexpr int32_t kGuildStoreNoPlanetCode = -45309;
// The answer's code is `code` and its error-table row leaves it to the screen.
bool GuildStoreRefusedFor(int32_t code, int64_t responseCode);

class UiPopupGuildStoreItem : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupGuildStoreItem";
  UiPopupGuildStoreItem() = default;
  UiPopupGuildStoreItem(const UiPopupGuildStoreItem& other);

  Engine::Ref<Widgets::Label> labelTitle, labelName, labelDetail, labelNeedStaff, labelNeedStaffValue,
      labelResourcePoint, labelBuyLimit, labelCancel, labelUse;
  Engine::Ref<Widgets::Widget> widgetItem, widgetStaffNum, widgetCostNum, widgetBuyLimit;
  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancel, buttonUse;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;

  // A member's purchase, paid in honor points. The stream gives the answer.
  Rx::Observable<Result> SetBuyContent(const Zov::Data::Source::Packet::GuildStoreItemInfoData& item, int32_t count);
  // An officer's stocking, paid in guild points.
  Rx::Observable<Result> SetOrderContent(const Zov::Data::Source::Packet::GuildStoreItemInfoData& item,
                                         int32_t needStaff, int32_t count);
  Engine::Ref<Zov::Scene::Ui::UiIconItem> IconItem() const;
  bool IsOrder() const { return _isOrder; }
  int64_t MaxCount() const { return _max; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowTotal(int64_t count);
  void ShowItem(const Zov::Data::Source::Packet::GuildStoreItemInfoData& item);
  void OnUse();

  Zov::Data::Source::Packet::GuildStoreItemInfoData _entry;
  bool _isOrder = false;
  int64_t _price = 0;
  int64_t _max = 0;
  int32_t _sliderHandle = 0;
  IconHandle<Zov::Scene::Ui::UiIconItem> _pooledIconItem;
};

}  // namespace Zov::Scene::Ui::Content::Popup
