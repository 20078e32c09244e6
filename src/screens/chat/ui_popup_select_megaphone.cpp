// The megaphone choice: its rows, the selection and the use or purchase.
#include "screens/chat/ui_popup_select_megaphone.h"

#include <memory>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_megaphone.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Row = UiFrameSelectMegaphoneItem;
using Popup = UiPopupSelectMegaphone;

// Builds a list of megaphone kinds, keeps one of them selected and ends in a single callback that
// takes an item key. The popup makes its rows once, in InitializePage, from the megaphone table;
// SetContents then stores the callback, refreshes the counts and selects the first row. A tap on a
// row runs the closure the popup gave it, which moves the selection and redraws the cost. The use
// button passes on a held item's key at once, or offers a purchase and passes on the key if it
// succeeds and 0 if it is declined or fails.
const bool kMegaphoneTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("WidgetMegaphoneItem", &Row::WidgetMegaphoneItem)
      .Field("ToggleCheck", &Row::ToggleCheck)
      .Field("labelBanner", &Row::labelBanner);
  // Lets a message named "OnClick" reach the row's method.
  Engine::Messages::Register<Row>("OnClick", &Row::OnClick);
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTitle", &Popup::LabelTitle)
      .Field("ButtonClose", &Popup::ButtonClose)
      .Field("ScrollView", &Popup::ScrollView)
      .Field("grid", &Popup::grid)
      .Field("Sample", &Popup::Sample)
      .Field("ButtonUse", &Popup::ButtonUse)
      .Field("LabelButtonName", &Popup::LabelButtonName)
      .Field("LabelCount", &Popup::LabelCount)
      .Field("SpriteItem", &Popup::SpriteItem)
      .Field("SpriteGold", &Popup::SpriteGold);
  return true;
}();

// With no inventory the count is 0, which leads to the purchase path.
int32_t MegaphoneHeld(int32_t itemKey) {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  return inventory ? inventory->GetItemCount(itemKey) : 0;
}

template <class C>
void MegaphoneShow(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

}  // namespace

// ---- row ----

Row::UiFrameSelectMegaphoneItem(const UiFrameSelectMegaphoneItem& other)
    : UiFrame(other), WidgetMegaphoneItem(other.WidgetMegaphoneItem), ToggleCheck(other.ToggleCheck),
      labelBanner(other.labelBanner) {}

// The inventory is read on every call, so showing the text again is enough to update the count.
std::string Row::CountText() const {
  return Zov::Text::Format(ToLocalize(kTextOwned), std::to_string(MegaphoneHeld(ItemKey)));
}

// The name and key are stored first because LoadBanner already builds its text from them. The
// banner is loaded only while the row has none: a later call changes the text and the click but
// keeps the banner.
Row& Row::SetContent(const std::string& prefabName, int32_t itemKey, const std::string& itemName,
                     std::function<void()> click) {
  ItemName = itemName;
  ItemKey = itemKey;
  if (!MegaphoneItem) LoadBanner(prefabName);
  ShowBannerText();
  onClick = std::move(click);
  return *this;
}

// Where no template or instance is found, MegaphoneItem stays empty and ShowBannerText falls back
// to the plain label.
void Row::LoadBanner(const std::string& prefabName) {
  const auto prototype = ZOV_CALL_SEAM(HudSeamsOf().LoadMegaphoneTemplate, prefabName);
  if (!prototype) return;
  const auto parent = WidgetMegaphoneItem ? WidgetMegaphoneItem->transform() : transform();
  auto object = Engine::ObjectOps::Instantiate(prototype, parent);
  if (!object) return;
  object->SetActive(true);
  object->transform()->localPosition(Engine::Vector3{0, 0, 0});
  object->name(prefabName);
  MegaphoneItem = object->GetComponent<ToastMessage::Frame::ToastMessageFrameMegaphone>();
  if (!MegaphoneItem) return;
  MegaphoneItem->SetContent(ItemName + " " + CountText(), false);
  // Runs on the whole row once the banner hangs under it, so that the new widgets are included in
  // the depth adjustment.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// The banner carries the name and count; the plain line stands in only for a
// kind without a banner.
void Row::ShowBannerText() {
  const std::string text = ItemName + " " + CountText();
  // The popup takes the selected item's icon from this field, so it has to be filled before the
  // row is selected; it is empty for a row without a banner.
  IconName = MegaphoneItem ? MegaphoneItem->IconName() : std::string();
  if (MegaphoneItem) MegaphoneItem->SetContent(text, false);
  MegaphoneShow(labelBanner, !MegaphoneItem);
  X::SetText(labelBanner, text);
}

void Row::Refresh() { ShowBannerText(); }

void Row::SetCheck(bool on) {
  if (ToggleCheck) ToggleCheck->Set(on);
}

// The row does not check itself: the popup's closure sets the check marks of the whole list.
void Row::OnClick() {
  if (onClick) onClick();
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(WidgetMegaphoneItem);
  v(ToggleCheck);
  v(labelBanner);
  // The banner is made at run time and is not a registered template field, but it is a held
  // reference and is visited like the others.
  v(MegaphoneItem);
}

// ---- popup ----

Popup::UiPopupSelectMegaphone(const UiPopupSelectMegaphone& other)
    : PopupContent(other), LabelTitle(other.LabelTitle), ButtonClose(other.ButtonClose), ScrollView(other.ScrollView),
      grid(other.grid), Sample(other.Sample), ButtonUse(other.ButtonUse), LabelButtonName(other.LabelButtonName),
      LabelCount(other.LabelCount), SpriteItem(other.SpriteItem), SpriteGold(other.SpriteGold) {}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  (void)kMegaphoneTypes;
  X::SetLocalized(LabelTitle, kTextTitle);
  X::SetLocalized(LabelButtonName, kTextUse);
  Engine::Ref<Popup> self(this);
  X::SetClickEvent(ButtonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(ButtonUse, [self] {
    if (self) self->OnClickUse();
  });
  // The sample only serves as the pattern for the rows, so it is hidden and each copy is switched
  // on.
  if (Sample) Sample->sceneObject()->SetActive(false);
  // Without a sample or grid the list stays empty, and SetContents then selects nothing.
  if (!Sample || !grid) return;
  for (const auto& [key, row] : Zov::Table::Manager::item_megaphone.dicData) {
    (void)key;
    if (!row) continue;
    auto item = Engine::Instantiate(Sample, grid->transform());
    if (!item) continue;
    item->sceneObject()->SetActive(true);
    // The closure takes the key by value, so it does not depend on the table row later.
    const int32_t itemKey = row->ITEM;
    item->SetContent(row->PREFAB_NAME, itemKey, ToLocalize(row->NAME_), [self, itemKey] {
      if (self) self->OnChangeSelectedItem(itemKey);
    });
    item_list.push_back(item);
  }
}

Popup& Popup::SetContents(std::function<void(int32_t)> onUse) {
  onClickUse = std::move(onUse);
  // Clearing the selection gets the first row past the equality check in OnChangeSelectedItem. If
  // 501 was selected last time and is first again, its cost and icon would otherwise not be
  // redrawn after the counts changed.
  selectedItemKey = 0;
  if (item_list.empty()) return *this;
  for (const auto& item : item_list) {
    if (item) item->Refresh();
  }
  if (grid) grid->Reposition();
  if (ScrollView) ScrollView->ResetPosition();
  if (item_list.front()) OnChangeSelectedItem(item_list.front()->ItemKey);
  return *this;
}

// Choosing the selected row again changes nothing. Otherwise each row's check is set by comparing
// keys, which also clears the previous one.
void Popup::OnChangeSelectedItem(int32_t itemKey) {
  if (itemKey == selectedItemKey) return;
  selectedItemKey = itemKey;
  std::string icon;
  for (const auto& item : item_list) {
    if (!item) continue;
    item->SetCheck(item->ItemKey == itemKey);
    if (item->ItemKey == itemKey) icon = item->IconName;
  }
  if (MegaphoneHeld(itemKey) >= 1) {
    MegaphoneShow(SpriteItem, true);
    MegaphoneShow(SpriteGold, false);
    // This is the cost of one use and not the stock: with 3 held it still reads 1. With none held,
    // the gold price takes its place.
    X::SetText(LabelCount, "1");
  } else {
    MegaphoneShow(SpriteItem, false);
    MegaphoneShow(SpriteGold, true);
    const auto* base = Zov::Table::Manager::item_base.GetItem(itemKey);
    // An item missing from the base table shows a price of 0; OnClickUse will not open a purchase
    // for it.
    X::SetText(LabelCount, X::ToCount(int64_t{base ? base->CASH : 0}, 1));
  }
  if (SpriteItem) SpriteItem->spriteName = icon;
}

// The stock is read again at the press, so the branch follows the current count and not the cost
// drawn at selection. The key and callback are copied because the purchase answer arrives after
// Close and must not depend on this popup.
void Popup::OnClickUse() {
  if (selectedItemKey < 0) return;
  const int32_t key = selectedItemKey;
  auto onUse = onClickUse;
  if (MegaphoneHeld(key) >= 1) {
    if (onUse) onUse(key);
    Close();
    return;
  }
  const auto* base = Zov::Table::Manager::item_base.GetItem(key);
  // The popup stays open here and the callback is not called.
  if (!base) return;
  const std::string message = ToLocalize(base->NAME_) + " \n " + ToLocalize(kTextBuyAsk);
  // The page hears the purchase's outcome: this popup closes at once.
  auto onAnswer = [key, onUse, beneath = Zov::Scene::Ui::OpeningBeneath(*this)](Result result) {
    if (result != Result::Yes) {
      // Here 0 tells the page that nothing was bought, so the callback also hears a refusal.
      if (onUse) onUse(0);
      return;
    }
    Zov::Scene::Ui::SendFor(beneath,
        std::make_shared<W::BuyMegaphone>(key),
        [key, onUse](W::BuyMegaphone& call) {
          // Buying key 501 passes on 501 after success and 0 after failure; the page can treat the
          // first like a megaphone already held.
          if (onUse) onUse(call.IsSuccess() ? key : 0);
        },
        nullptr, nullptr, LockType::Delayed);
  };
  Zov::UI::OpenMessageboxUseGold(message, base->CASH, std::move(onAnswer), false, true, ToLocalize(kTextBuy));
  Close();
}

void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle);
  v(ButtonClose);
  v(ScrollView);
  v(grid);
  v(Sample);
  v(ButtonUse);
  v(LabelButtonName);
  v(LabelCount);
  v(SpriteItem);
  v(SpriteGold);
  // The rows are created in code, so they are visited through the list and not as named fields.
  for (auto& item : item_list) v(item);
}

}  // namespace Zov::Scene::Ui::Content::Chatting
