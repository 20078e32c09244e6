/*
 * Shows what a box item can give, with the amount and chance of each entry. SetContents fills the
 * header from the item's table row, follows the item's use data to a reward group, and copies that
 * group's entries into _items. It then rebuilds the scroll view, which calls back for one template
 * per entry and has each row filled from the entry at the same index. InitializePage must have run
 * first, since it makes this popup the scroll view's controller.
 */
#include "ui/widgets/item_info/ui_popup_item_probability.h"

#include <cstdio>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupItemProbabilityItem>(UiPopupItemProbabilityItem::FullName)
      .Field("itemIcon", &UiPopupItemProbabilityItem::itemIcon)
      .Field("labelName", &UiPopupItemProbabilityItem::labelName)
      .Field("labelValue", &UiPopupItemProbabilityItem::labelValue)
      .Field("labelProbability", &UiPopupItemProbabilityItem::labelProbability);
  Engine::TemplateTypes::Register<UiPopupItemProbability>(UiPopupItemProbability::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupItemProbability::buttonClose)
      .Field("spriteIcon", &UiPopupItemProbability::spriteIcon)
      .Field("labelTitle", &UiPopupItemProbability::labelTitle)
      .Field("labelItemName", &UiPopupItemProbability::labelItemName)
      .Field("itemIcon", &UiPopupItemProbability::itemIcon)
      .Field("labelItemInfo", &UiPopupItemProbability::labelItemInfo)
      .Field("labelProbability", &UiPopupItemProbability::labelProbability)
      .Field("scrollview", &UiPopupItemProbability::scrollview)
      .Field("scrollviewitemItem", &UiPopupItemProbability::scrollviewitemItem)
      .Field("buttonConform", &UiPopupItemProbability::buttonConform)
      .Field("labelConform", &UiPopupItemProbability::labelConform);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

// The general number format: the shortest text of up to seven significant
// digits ("12.5", "0.05", "10", "1E-05").
std::string GeneralNumber(float value) {
  // Seven significant digits, a sign, a point and an exponent fit easily in 32 characters. They
  // also hide the float's rounding: 0.1f widened to double is about 0.100000001, yet prints as
  // "0.1".
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  std::string out = text;
  if (auto e = out.find('e'); e != std::string::npos) out[e] = 'E';
  return out;
}
}  // namespace

// ---- row ----

void UiPopupItemProbabilityItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(itemIcon);
  v(labelName);
  v(labelValue);
  v(labelProbability);
}

// The chance is taken as a percentage already and is not scaled: 12.5 becomes "12.5%". An item
// missing from item_base gets an empty name, which also wipes the name left by the row's previous
// entry.
void UiPopupItemProbabilityItem::Set(int32_t item, int32_t num, float dice) {
  if (itemIcon) itemIcon->Set(item);
  const auto* row = Table::Manager::item_base.GetItem(item);
  SetText(labelName, row ? row->NAME() : std::string());
  SetText(labelValue, Extension::ToNumberWithComma(num));
  SetText(labelProbability, GeneralNumber(dice) + "%");
}

// ---- popup ----

UiPopupItemProbability::UiPopupItemProbability(const UiPopupItemProbability& other)
    : PopupContent(other),
      IScrollViewController(),
      buttonClose(other.buttonClose),
      spriteIcon(other.spriteIcon),
      labelTitle(other.labelTitle),
      labelItemName(other.labelItemName),
      itemIcon(other.itemIcon),
      labelItemInfo(other.labelItemInfo),
      labelProbability(other.labelProbability),
      scrollview(other.scrollview),
      scrollviewitemItem(other.scrollviewitemItem),
      buttonConform(other.buttonConform),
      labelConform(other.labelConform) {}

void UiPopupItemProbability::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(spriteIcon);
  v(labelTitle);
  v(labelItemName);
  v(itemIcon);
  v(labelItemInfo);
  v(labelProbability);
  v(scrollview);
  v(scrollviewitemItem);
  v(buttonConform);
  v(labelConform);
}

void UiPopupItemProbability::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelConform, Zov::Extension::ToLocalize(kTextConform));
  SetText(labelProbability, Zov::Extension::ToLocalize(kTextProbability));
  if (buttonClose) buttonClose->onClick.Set([this] { Close(); });
  if (buttonConform) buttonConform->onClick.Set([this] { Close(); });
  // The template row is only there to be handed to the scroll view, so it is hidden itself.
  if (scrollviewitemItem) scrollviewitemItem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
}

// Can be called again for another box: the texts are overwritten, even with empty ones for an
// unknown item, and the entry list starts afresh.
void UiPopupItemProbability::SetContents(int32_t itemKey, int32_t count) {
  const auto* box = Table::Manager::item_base.GetItem(itemKey);
  SetText(labelItemName, box ? box->NAME() : std::string());
  if (labelItemInfo) {
    labelItemInfo->text(box ? box->DESC() : std::string());
    // Pad the description so its area always takes the same lines.
    const int lines = labelItemInfo->lineCount();
    // The count is read after the text is set, since it depends on that text. Zero lines count as
    // one, having no breaks.
    const int breaks = lines > 0 ? lines - 1 : 0;
    std::string text = labelItemInfo->text();
    // Adds the breaks still lacking. If kInfoLines were 4, a two-line description would have one
    // break, so i runs over 1 and 2 and two lines are added, making four. A description already
    // that long or longer is left as it is.
    for (int i = breaks; i < kInfoLines - 1; ++i) text += "\n ";
    labelItemInfo->text(text);
  }
  if (itemIcon) itemIcon->SetCount(itemKey, count);

  _items.clear();
  // The chain is item_use VALUE to item_group_reward, then its GROUP1 to the entries of
  // item_group. If either lookup finds nothing, _items stays empty.
  if (const auto* use = Table::Manager::item_use.GetItem(itemKey)) {
    if (const auto* reward = Table::Manager::item_group_reward.GetItem(use->VALUE)) {
      Table::Manager::item_group.GetItemsByCode(reward->GROUP1, [this](int32_t item, int32_t num, float dice) {
        _items.push_back({item, num, dice});
      });
    }
  }
  // Runs even when no entries were found, so the rows of the box shown before do not remain.
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
}

void UiPopupItemProbability::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // The same template is pushed once per entry; only the number of pushes matters here, and the
  // contents follow in OnUpdateScrollViewInstance.
  for (size_t i = 0; i < _items.size(); ++i) buildMeta.push_back(scrollviewitemItem);
}

void UiPopupItemProbability::OnUpdateScrollViewInstance(
    int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // An index outside the current entries is ignored and leaves the row untouched.
  if (index < 0 || static_cast<size_t>(index) >= _items.size()) return;
  if (auto row = item.As<UiPopupItemProbabilityItem>()) {
    const GroupItemInfo& info = _items[index];
    row->Set(info.Item, info.Num, info.Dice);
  }
}

}  // namespace Zov::Scene::Ui::Content::Popup
