// The reward list popup and its rows.
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using RewardRow = FrameRewardItem;
using RewardAll = UiPopupRewardAll;
using Zov::Data::EResourceType;

// The flag exists only so that its initializer runs: the lambda registers both classes during
// static initialization, with no explicit call from elsewhere. Each field is paired with a plain
// string, so renaming a member does not rename its entry, and the compiler will not notice a
// mismatch.
const bool kRewardAllTypes = [] {
  Engine::TemplateTypes::Register<RewardRow>(RewardRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelName", &RewardRow::labelName)
      .Field("labelCount", &RewardRow::labelCount)
      .Field("icon", &RewardRow::icon);
  Engine::TemplateTypes::Register<RewardAll>(RewardAll::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &RewardAll::labelTitle)
      .Field("labelConfirm", &RewardAll::labelConfirm)
      .Field("buttonClose", &RewardAll::buttonClose)
      .Field("buttonConfirm", &RewardAll::buttonConfirm)
      .Field("scrollView", &RewardAll::scrollView)
      .Field("itemTemplate", &RewardAll::itemTemplate);
  return true;
}();

// Converts a text key to a number, giving 0 unless the whole text is a valid int32. "205" gives
// 205, while "", "20x", " 20" and a value too large for int32 all give 0. The ptr == end test is
// what turns down "20x", since from_chars alone would stop after 20 and report success.
int32_t RewardKeyOf(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

// ---- row ----

RewardRow::FrameRewardItem(const FrameRewardItem& other)
    : IScrollViewItem(other), labelName(other.labelName), labelCount(other.labelCount), icon(other.icon) {}

// Fills the row for one entry. Both kinds share the count label and the item_base lookup;
// isResource then decides how the name and the picture are chosen.
void RewardRow::SetData(int32_t itemKey, int64_t count, bool isResource) {
  X::SetText(labelCount, X::ToNumberWithComma(count));
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  if (isResource) {
    // A resource takes its name from a localized text picked by the row's CODE, not from the
    // table's NAME: CODE 1102 selects text 100195. A missing row counts as code 0, which selects
    // no text.
    const int32_t code = row ? row->CODE : 0;
    const int32_t text = code == 1101 ? 100194 : code == 1102 ? 100195 : code == 1103 ? 100196 : code == 1104 ? 100197 : 0;
    if (text != 0) X::SetLocalized(labelName, text);
    if (auto picture = icon ? icon->IconItem() : Engine::Ref<UiIconItem>()) picture->SetResource(itemKey, 0);
  } else {
    // An item key without a table row, such as one RewardKeyOf could not parse and no row matches,
    // shows an empty name instead of dereferencing null.
    X::SetText(labelName, row ? row->NAME() : std::string());
    // The count is the row's label; the icon is the picture alone.
    if (auto picture = icon ? icon->IconItem() : Engine::Ref<UiIconItem>()) picture->SetHideDetail(itemKey);
  }
}

void RewardRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelName);
  v(labelCount);
  v(icon);
}

// ---- popup ----

RewardAll::UiPopupRewardAll(const UiPopupRewardAll& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle),
      labelConfirm(other.labelConfirm), buttonClose(other.buttonClose), buttonConfirm(other.buttonConfirm),
      scrollView(other.scrollView), itemTemplate(other.itemTemplate) {}

// InitializePage gives the scroll view a plain pointer to this popup as its controller. Clearing
// it here keeps a scroll view that outlives the popup from calling into a destroyed object.
RewardAll::~UiPopupRewardAll() {
  if (scrollView) scrollView->SetController(nullptr);
}

void RewardAll::InitializePage() {
  PopupContent::InitializePage();
  // The setup below is done once per instance, however often the page is initialized; the base
  // call above still runs each time.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelConfirm, 101656);
  Engine::Ref<RewardAll> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] {
    if (!self) return;
    // The action is moved out of the member before it runs, so a second click finds it empty and
    // cannot claim twice. Running it from a local also keeps the callable alive if it sets a new
    // action on this popup.
    auto action = std::exchange(self->_onGetItemClick, nullptr);
    if (action) action();
    self->Close();
  });
  // The template is only the pattern that OnBuildScrollViewData hands out, so it must not show as
  // a row of its own.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  if (scrollView) {
    // Initialize has to come before any build, since the scroll view asks its controller for the
    // rows.
    scrollView->Initialize(this);
    scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  }
}

// First step of every SetData overload: it drops the previous list and action. isCanGet is not
// stored; it only sets whether the confirm button is gray.
void RewardAll::Begin(bool isCanGet) {
  if (buttonConfirm) buttonConfirm->SetGrayScaler(!isCanGet);
  _items.clear();
  // The popup is pooled: a box the last opener closed without claiming must
  // not be claimed by the next opener's confirm. Openers set their action
  // after the list.
  _onGetItemClick = nullptr;
}

// Last step for the overloads that add items alone. Keys 30, 10, 20 become 10, 20, 30, and two
// entries with the same key stay separate rows in the order they came. The comparator treats two
// resources as equal, so the stable sort would leave them in insertion order.
void RewardAll::Finish() {
  std::stable_sort(_items.begin(), _items.end(), [](const ItemData& a, const ItemData& b) {
    if (a.isResource != b.isResource) return a.isResource;
    return !a.isResource && a.key < b.key;
  });
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

RewardAll& RewardAll::SetData(bool isCanGet, const std::vector<Zov::Data::Target::Item>& items) {
  Begin(isCanGet);
  for (const auto& item : items) _items.push_back({item.Id, item.Count, false});
  Finish();
  return *this;
}

RewardAll& RewardAll::SetData(bool isCanGet, const std::vector<Zov::Data::Target::Item>& items,
                              const std::map<EResourceType, int64_t>& resources) {
  Begin(isCanGet);
  for (const auto& item : items) _items.push_back({item.Id, item.Count, false});
  // This must run before the resources go in: the comparator looks at keys alone and would mix
  // them among the items.
  std::stable_sort(_items.begin(), _items.end(), [](const ItemData& a, const ItemData& b) { return a.key < b.key; });
  // Silver, gas, metal, mineral each go to the front: the list starts with
  // mineral, metal, gas, silver, those present.
  const std::pair<EResourceType, int32_t> kinds[] = {{EResourceType::silver, UiIconItem::kItemSilver},
                                                     {EResourceType::gas, UiIconItem::kItemGas},
                                                     {EResourceType::metal, UiIconItem::kItemMetal},
                                                     {EResourceType::mineral, UiIconItem::kItemMineral}};
  // A kind missing from the map gets no row, but one present with amount 0 does. Resource types
  // outside these four are passed over.
  for (const auto& [type, key] : kinds) {
    auto it = resources.find(type);
    if (it != resources.end()) _items.insert(_items.begin(), {key, it->second, true});
  }
  // Finish is not needed here because the list is already in its final order.
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  return *this;
}

RewardAll& RewardAll::SetData(bool isCanGet, const std::vector<Zov::Data::Source::Packet::Item>& items) {
  Begin(isCanGet);
  // Packet items carry their id as text, so it goes through RewardKeyOf to match the numeric keys
  // used for sorting and table lookup.
  for (const auto& item : items) _items.push_back({RewardKeyOf(item.item_id), item.amount, false});
  Finish();
  return *this;
}

RewardAll& RewardAll::SetData(bool isCanGet, const Zov::X::OrderedMap<std::string, int32_t>& items) {
  Begin(isCanGet);
  for (const auto& [key, count] : items) _items.push_back({RewardKeyOf(key), count, false});
  Finish();
  return *this;
}

// Call this after SetData, because Begin clears the action. An empty function is allowed: confirm
// then just closes the popup.
RewardAll& RewardAll::SetOnGetItemClick(std::function<void()> action) {
  _onGetItemClick = std::move(action);
  return *this;
}

void RewardAll::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  // One entry per reward, all from the same template, keeps scroll indexes equal to _items
  // indexes, which OnUpdateScrollViewInstance relies on.
  for (size_t i = 0; i < _items.size(); ++i) buildMeta.push_back(itemTemplate);
}

void RewardAll::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<RewardRow>();
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  if (!row || index < 0 || static_cast<size_t>(index) >= _items.size()) return;
  const auto& data = _items[static_cast<size_t>(index)];
  row->SetData(data.key, data.count, data.isResource);
  // A row's pooled icon draws above the popup's background.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<Vantel::Framework::UI::UiFrame>(this));
}

// The same six references are listed in the registration, the copy constructor and here, so a new
// one belongs in all three.
void RewardAll::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(labelConfirm);
  v(buttonClose);
  v(buttonConfirm);
  v(scrollView);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest
