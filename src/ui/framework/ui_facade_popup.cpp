// The facade's popups and toasts.
#include <typeindex>
#include <typeinfo>

#include "core/number/number.h"
#include "core/ui/frame_hand_out.h"
#include "core/ui/ui_page.h"
#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"

namespace Zov {

namespace {

using Scene::Ui::UiPopupPage;

// Compares the exact run-time class, so a popup derived from the asked class does not match. An
// empty reference, or a frame that is not a UiFrame, gives false.
bool SameClass(const Engine::Ref<Vantel::Framework::UI::IUiFrame>& frame, std::type_index type) {
  if (!frame) return false;
  auto* object = dynamic_cast<Vantel::Framework::UI::UiFrame*>(frame.Get());
  return object && std::type_index(typeid(*object)) == type;
}

}  // namespace

// ---- popups ----

Engine::Ref<Scene::Ui::UiPopupPage> UI_::PopupPage() {
  // Looks for a popup page that is already open and never opens one. The result is empty when the
  // layer or the page is missing, and the methods below rely on that to do nothing.
  auto layer = Controllable();
  return layer ? layer->GetOpened<UiPopupPage>() : Engine::Ref<UiPopupPage>();
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenPopUp(std::type_index popupClass, bool isHideBackground,
                                                           bool isCloseOnBgClick) {
  auto layer = Controllable();
  if (!layer) return {};
  // Popups live inside the popup page, so the page has to be obtained from the layer before the
  // popup can be opened in it. If either step fails, the caller gets an empty reference.
  auto page = layer->OpenUiFrame<UiPopupPage>(false);
  if (!page) return {};
  // The background settings travel with this one popup as its property, so popups on the same page
  // can differ in them.
  return page->OpenNewUiFrame(popupClass, false, std::make_shared<UiPopupPage::Property>(isHideBackground, isCloseOnBgClick));
}

void UI_::HandOutAgain(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  // The full qualification matters: inside this class the bare name would find this method itself
  // and recurse without end.
  Vantel::Framework::UI::HandOutAgain(frame);
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::GetPopUp(std::type_index popupClass) {
  auto page = PopupPage();
  // Finds a popup of the class wherever it lies on the page, even covered by others; GetTopPopup
  // is the stricter question.
  return page ? page->GetOpened(popupClass) : Engine::Ref<UiFrame>();
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::GetTopPopup(std::type_index popupClass) {
  auto page = PopupPage();
  if (!page) return {};
  auto top = page->GetTop();
  if (!SameClass(top, popupClass)) return {};
  // SameClass has already proved that the object is a UiFrame, so this cast cannot give null.
  return Engine::Ref<UiFrame>(dynamic_cast<UiFrame*>(top.Get()));
}

// Tests for the popup page, not for a particular popup, which is why CloseAllPopUp has to close
// the page too.
bool UI_::IsOpenedPopup() { return static_cast<bool>(PopupPage()); }

void UI_::ClosePopUp(std::type_index popupClass) {
  auto page = PopupPage();
  if (!page) return;
  auto popup = page->GetOpened(popupClass);
  // Without an open popup of the class nothing may happen; going on to Back could close an
  // unrelated popup on top.
  if (!popup) return;
  auto top = page->GetTop();
  // With two of the class open the table finds the older one; the top one is
  // meant whenever it is of the class.
  const bool topOfClass = top && std::type_index(typeid(*top.Get())) == popupClass;
  // The first test goes by class and the second by instance. Either one means the popup to close
  // is on top, where Back acts on it.
  if (topOfClass || (top && top.InstanceId() == popup.InstanceId())) {
    // As the back key: the close sound and the Closed answer.
    if (auto layer = Controllable()) layer->Back();
    return;
  }
  // The popup is covered by one of another class here. Back would act on that top one, so this
  // popup is closed directly by its id.
  page->CloseUiFrame(popup->Id());
}

void UI_::CloseAllPopUp() {
  auto layer = Controllable();
  auto page = PopupPage();
  if (!layer || !page) return;
  // The popups are closed before the page that holds them, and the page's id is read while the
  // page reference is still held.
  page->CloseAllUiFrame();
  layer->CloseUiFrame(page->Id());
}

// ---- toasts ----

namespace {
namespace Toast = Data::Local::ToastMessage;
namespace Views = Scene::Ui::Content::ToastMessage;
}  // namespace

void UI_::ShowToastMessage(const std::string& message) {
  // Each toast function that builds its own data registers the views before it adds the message,
  // so a view is known for the data by then. New toast functions should keep this order.
  Views::RegisterFacadeToastViews();
  auto data = std::make_shared<Views::ToastMessageCenterScroll::Data>();
  data->SetText(message);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::CenterScroll);
}
void UI_::ShowToastMessageItem(int32_t itemId, int32_t itemCount, const std::string& description) {
  Views::RegisterFacadeToastViews();
  auto data = std::make_shared<Views::ToastMessageCenterScroll::Data>();
  data->SetItem(itemId, itemCount, description);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::CenterScroll);
}
void UI_::ShowToastMessageResource(int32_t resourceType, int32_t resourceCount, const std::string& description) {
  Views::RegisterFacadeToastViews();
  auto data = std::make_shared<Views::ToastMessageCenterScroll::Data>();
  data->SetResource(resourceType, resourceCount, description);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::CenterScroll);
}
void UI_::ShowToastMessageBottom(const std::string& message) {
  Views::RegisterFacadeToastViews();
  // The data class and the category passed to AddMessage go together: bottom data with
  // BottomScroll here, centre data with CenterScroll above. Change both when moving a toast.
  auto data = std::make_shared<Views::ToastMessageBottomScroll::Data>();
  data->SetText(message);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::BottomScroll);
}
void UI_::ShowToastMessageBottomItem(int32_t itemId, int32_t itemCount, const std::string& description) {
  Views::RegisterFacadeToastViews();
  auto data = std::make_shared<Views::ToastMessageBottomScroll::Data>();
  data->SetItem(itemId, itemCount, description);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::BottomScroll);
}
void UI_::ShowToastMessageBottomShip(int32_t shipId, const std::string& description) {
  Views::RegisterFacadeToastViews();
  auto data = std::make_shared<Views::ToastMessageBottomScroll::Data>();
  data->SetShip(shipId, description);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::BottomScroll);
}

void UI_::ShowToastReceiveItems(const std::vector<std::pair<std::string, int32_t>>& rewardItems, int32_t mineral,
                                int32_t metal, int32_t gas, int32_t silver) {
  // With no items and no amount of at least 1 there is nothing to show, so no empty toast appears.
  // Negative amounts count as nothing.
  if (mineral < 1 && metal < 1 && gas < 1 && silver < 1 && rewardItems.empty()) return;
  Views::RegisterFacadeToastViews();
  auto data = std::make_shared<Views::ToastMessageRewardItems::Data>();
  for (const auto& [itemId, count] : rewardItems) data->AddItem(itemId, count);
  // Pairs each amount with its resource type number, in the order in which the entries are added
  // to the toast.
  const std::pair<int32_t, int32_t> amounts[] = {{1, mineral}, {2, metal}, {3, gas}, {4, silver}};
  for (const auto& [type, amount] : amounts) {
    // With mineral 500 and the other three at 0, only type 1 is added. Items are added above
    // without such a test, so an item with a count of 0 is still listed.
    if (amount > 0) data->AddResource(type, amount);
  }
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::OverlapEffect);
}

void UI_::ShowToastReceiveItems(const std::vector<Data::Source::Packet::Item>& rewardItems, int32_t mineral,
                                int32_t metal, int32_t gas, int32_t silver) {
  // Reduces the packets to id and amount pairs and leaves the checks and the toast to the overload
  // above.
  std::vector<std::pair<std::string, int32_t>> items;
  items.reserve(rewardItems.size());
  for (const auto& item : rewardItems) items.emplace_back(item.item_id, item.amount);
  ShowToastReceiveItems(items, mineral, metal, gas, silver);
}

void UI_::ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>& rewardItems,
                                const std::map<Data::EResourceType, int64_t>& resources) {
  std::vector<std::pair<std::string, int32_t>> items;
  for (const auto& [id, count] : rewardItems) items.emplace_back(id, count);
  auto amount = [&resources](Data::EResourceType type) {
    // A resource missing from the map counts as 0 and is then left out of the toast. An amount of
    // 3000000000 is held at 2147483647.
    auto it = resources.find(type);
    // Held to the toast's 32-bit range, never wrapped into a small or negative amount.
    return it == resources.end() ? 0 : Number::ClampTo<int32_t>(it->second);
  };
  // Only these four resource types are read; an entry of another type in the map is not shown.
  ShowToastReceiveItems(items, amount(Data::EResourceType::mineral), amount(Data::EResourceType::metal),
                        amount(Data::EResourceType::gas), amount(Data::EResourceType::silver));
}

// Looks the items up by the reward group, while the resource amounts come from the caller. If the
// group yields no items and the amounts are all below 1, no toast appears.
void UI_::ShowToastReceiveItems(int32_t rewardGroupKey, int32_t mineral, int32_t metal, int32_t gas, int32_t silver) {
  std::vector<std::pair<std::string, int32_t>> items;
  for (const auto& item : Table::Manager::item_group_reward.GetRewardItems(rewardGroupKey)) {
    // The shared overload takes item ids as text, so the table's numeric id is converted here.
    items.emplace_back(std::to_string(item.Id), item.Count);
  }
  ShowToastReceiveItems(items, mineral, metal, gas, silver);
}

}  // namespace Zov

namespace Zov {

// The pages' own openers hold the work; the facade is their one way in.
void UI_::ToastView() { Scene::Ui::UiToastPage::ToastView(); }

void UI_::OrderedToastView() { Scene::Ui::UiOrderedToastPage::OrderedToastView(); }

}  // namespace Zov
