/*
 * Ties a count slider to a label comparing what the chosen count covers with a needed amount. Set
 * drops the earlier listener, then either registers a new one and preselects a count, or hides the
 * label. The only state is the listener id, where 0 means none; Clear must be given the slider
 * that issued it.
 */
#include "ui/widgets/item_popups/item_need_quantity.h"

#include <cmath>
#include <string>

#include "core/number/number.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Popup {

// Needs a perItem above 0, which Set checks first. At 4 per item, a need of 9 gives 2.75 and so 3,
// while a need of 8 gives 2.5, which goes to the even 2.
int64_t ItemNeedQuantity::PreselectedCount(int64_t need, int32_t perItem) {
  const float count = static_cast<float>(need) / static_cast<float>(perItem) + 0.5f;
  return Zov::Number::RoundEvenToInt64(count);
}

void ItemNeedQuantity::Clear(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider) {
  if (_onSliderChange != 0 && slider) slider->RemoveOnChange(_onSliderChange);
  _onSliderChange = 0;
}

void ItemNeedQuantity::Set(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider,
                           const Engine::Ref<Widgets::Label>& label, const Engine::Ref<Widgets::Grid>& grid,
                           int32_t itemKey, int64_t needQuantity) {
  // Runs before the checks, so a call that ends in hiding the label leaves no listener behind.
  Clear(slider);
  const Table::item_useTableItem* use = Table::Manager::item_use.GetItem(itemKey);
  // An amount of 0 per item covers no need and would divide by zero.
  if (needQuantity >= 1 && use && use->VALUE > 0 && slider) {
    const int64_t perItem = use->VALUE;
    auto show = [label, perItem, needQuantity](int64_t n) {
      if (!label) return;
      const int64_t covered = n * perItem;
      label->text(Extension::ToNumberWithComma(covered) + " / " + Extension::ToNumberWithComma(needQuantity));
      if (covered >= needQuantity) {
        Extension::SetColorEnough(label);
      } else {
        Extension::SetColorNotEnough(label);
      }
    };
    if (label) label->sceneObject()->SetActive(true);
    _onSliderChange = slider->AddOnChange(show);
    slider->SetValue(PreselectedCount(needQuantity, use->VALUE), true);
    // Called directly with the slider's own value, so the label is right even if setting the value
    // reported no change.
    show(slider->value());
  } else if (label) {
    label->sceneObject()->SetActive(false);
  }
  if (grid) grid->Reposition();
}

}  // namespace Zov::Scene::Ui::Content::Popup
