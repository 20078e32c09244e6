#pragma once
// What the use and buy popups share: the label that shows how far the chosen
// count covers a needed amount of a resource, kept up to date by a listener
// on the count slider.
#include <cstdint>

#include "platform/engine/object.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace DevKit_::Slider_ {
class ElementSlider;
}

namespace Zov::Scene::Ui::Content::Popup {

class ItemNeedQuantity {
 public:
  // Replaces the previous listener. With a positive need and an item_use row
  // of `itemKey` giving a positive amount per item, the label shows
  // "count × amount / need" in the enough or not-enough colour, the slider
  // preselects the count that covers the need, and the listener follows the
  // slider; otherwise the label is hidden. The grid is laid out again.
  void Set(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider, const Engine::Ref<Widgets::Label>& label,
           const Engine::Ref<Widgets::Grid>& grid, int32_t itemKey, int64_t needQuantity);
  // Removes the listener from the slider.
  void Clear(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider);
  bool HasListener() const { return _onSliderChange != 0; }

  // The count that covers `need` at `perItem` each: need / perItem + 0.5 in
  // single precision, halves to the even neighbour.
  static int64_t PreselectedCount(int64_t need, int32_t perItem);

 private:
  int32_t _onSliderChange = 0;
};

}  // namespace Zov::Scene::Ui::Content::Popup
