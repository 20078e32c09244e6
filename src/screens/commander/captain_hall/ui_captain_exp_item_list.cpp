/*
 * Shows one captain's level and experience above the owned experience items, and reacts to store
 * events while the player feeds them. The page finds the captain by its stored list key and passes
 * captain and item keys to the list frame, which rebuilds its table rows from both. A row only
 * opens the use popup and sends no request itself. The outcome arrives as an experience notice,
 * after which the page decides whether to close. Captain data and inventory data arrive
 * separately, so the list frame keeps the latest of each.
 */
#include "screens/commander/captain_hall/ui_captain_exp_item_list.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/content/fx/ui_popup_captain_level_up.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using ExpItemRow = UiFrameScrollViewItemExp;
using ExpItemListFrame = UiFrameScrollViewExpItemList;
using ExpItemPage = UiCaptainExpItemList;
using Zov::Extension::ToLocalize;
namespace ExpItemText = Zov::Scene::Ui::Extension;

// Runs as this constant is initialized. The quoted names are the keys under which template data
// reaches the members, so renaming one means changing the template too.
const bool kCaptainExpItemTypes = [] {
  Engine::TemplateTypes::Register<ExpItemRow>(ExpItemRow::FullName)
      .Inherits<XUITableViewItem>()
      .Field("spriteIcon", &ExpItemRow::spriteIcon)
      .Field("labelCount", &ExpItemRow::labelCount)
      .Field("labelName", &ExpItemRow::labelName)
      .Field("labelDescription", &ExpItemRow::labelDescription)
      .Field("buttonUse", &ExpItemRow::buttonUse)
      .Field("labelUse", &ExpItemRow::labelUse);
  Engine::TemplateTypes::Register<ExpItemListFrame>(ExpItemListFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("tableView", &ExpItemListFrame::tableView);
  Engine::TemplateTypes::Register<ExpItemPage>(ExpItemPage::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelLevel", &ExpItemPage::labelLevel)
      .Field("labelExp", &ExpItemPage::labelExp)
      .Field("progressbarExp", &ExpItemPage::progressbarExp)
      .Field("labelEmpty", &ExpItemPage::labelEmpty)
      .Field("buttonMove", &ExpItemPage::buttonMove)
      .Field("labelMove", &ExpItemPage::labelMove)
      .Field("uiframeList", &ExpItemPage::uiframeList);
  return true;
}();

bool ExpItemIsHeroExp(int32_t itemKey) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  return row && row->CODE == ExpItemPage::kHeroExpCode;
}

// A missing inventory counts as nothing owned, which lets the experience notice close the page.
bool ExpItemStillOwned() {
  auto inventory = Data::Manager::Common::Inventory();
  return inventory && inventory->HasItemByCode(ExpItemPage::kHeroExpCode);
}

// The order of the shop's consumables; an item the shop does not list goes last.
int32_t ExpItemSort(int32_t itemKey) {
  // Scans the whole shop table for one item; if several entries sell it, the first one met
  // decides.
  for (const auto entry : Zov::Table::Manager::store_consume.dicData) {
    if (entry.value && entry.value->ITEM == itemKey) return entry.value->SORT;
  }
  return INT_MAX;
}

// Gives the acquire popup an item to show even when the player owns none; 0 means the item table
// has no such item.
int32_t ExpItemFirstKey() {
  for (const auto entry : Zov::Table::Manager::item_base.dicData) {
    if (entry.value && entry.value->CODE == ExpItemPage::kHeroExpCode) return entry.value->KEY;
  }
  return 0;
}

}  // namespace

// ---- row ----

void ExpItemRow::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(spriteIcon), v(labelCount), v(labelName), v(labelDescription), v(buttonUse), v(labelUse);
}

void ExpItemRow::Awake() {
  XUITableViewItem::Awake();
  (void)kCaptainExpItemTypes;
  ExpItemText::SetLocalized(labelUse, kTextUse);
  Engine::Ref<ExpItemRow> self(this);
  // Bound once per row object. The handler reads the fields at the time of the tap, so reusing the
  // row for another item through Set needs no new binding.
  ExpItemText::SetClickEvent(buttonUse, [self] {
    if (self) self->OnClickUse();
  });
}

// The three stored values are what a later tap on the use button works with. Without an item row
// the name and description are blanked, so that a reused row does not keep the texts of its
// previous item.
void ExpItemRow::Set(const std::string& heroListKey, int32_t itemKey, bool isMaxLevel) {
  _heroListKey = heroListKey;
  _itemKey = itemKey;
  _isMaxLevel = isMaxLevel;
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  auto inventory = Data::Manager::Common::Inventory();
  ExpItemText::SetIconItem(spriteIcon, itemKey);
  ExpItemText::SetText(labelCount, ExpItemText::ToNumberWithComma(inventory ? inventory->GetItemCount(itemKey) : 0));
  ExpItemText::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  ExpItemText::SetText(labelDescription, row ? ToLocalize(row->DESC_) : std::string());
}

void ExpItemRow::OnClickUse() {
  // Judged by the value from the last Set, not by a fresh look at the captain, so the list has to
  // rebuild its rows when the captain changes.
  if (_isMaxLevel) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextMaxLevel));
    return;
  }
  // The use popup asks how many to feed; it is opened by its class name.
  if (auto type = UI_::FrameClassByName(kUsePopup)) {
    if (auto popup = UI_::OpenPopUp(*type, false, true)) {
      // The pair's order and types, list key string first and item key second, are the contract
      // with the popup's SetContent. Nothing checks it at compile time, because the popup is known
      // here only by name.
      Engine::Messages::Send(popup->sceneObject(), "SetContent", std::make_pair(_heroListKey, _itemKey),
                             Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

// ---- list ----

void ExpItemListFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tableView);
}

// Before the first inventory arrives this only stores the captain; the rows follow with
// SetInventory. Afterwards each captain update rebuilds them.
void ExpItemListFrame::SetHero(const Data::Target::DataHero::Hero& hero) {
  const auto* base = hero.BaseItem();
  heroListKey = base ? base->LIST_KEY : std::string();
  isMaxLevel = hero.IsMaxLevel();
  if (hasItemKeyList) BuildRows();
}

void ExpItemListFrame::SetInventory(const std::vector<int32_t>& itemKeys) {
  // An empty list still counts as set: the rebuild then clears the table, and later captain
  // updates go on rebuilding it.
  hasItemKeyList = itemKeys;
  BuildRows();
}

// Rows are not patched in place: the table is emptied, filled in the order of the keys and
// refreshed once at the end. Without a table the stored keys and captain stay as they are.
void ExpItemListFrame::BuildRows() {
  if (!tableView) return;
  tableView->RemoveAll();
  if (hasItemKeyList) {
    for (const int32_t key : *hasItemKeyList) {
      if (auto row = tableView->NewItem().As<ExpItemRow>()) row->Set(heroListKey, key, isMaxLevel);
    }
  }
  tableView->Refresh();
}

// ---- page ----

void ExpItemPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelLevel), v(labelExp), v(progressbarExp), v(labelEmpty), v(buttonMove), v(labelMove), v(uiframeList);
}

void ExpItemPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The handlers hold this reference and test it before use, because an event can arrive when the
  // page is gone.
  Engine::Ref<ExpItemPage> self(this);
  const Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      frame, [self](const auto& heroes) { if (self) self->OnUpdateByHeroData(heroes); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      frame, [self](const auto& inventory) { if (self) self->OnUpdateByInventoryData(inventory); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::OnNotifyHeroAddExp>(
      frame, [self](const auto& notice) { if (self) self->OnNotifyHeroAddExpData(notice); },
      EventBind::WakeUpAndSleep);
  ExpItemText::SetLocalized(labelEmpty, kTextEmpty);
  ExpItemText::SetLocalized(labelMove, kTextMove);
  ExpItemText::SetClickEvent(buttonMove, [] {
    if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(ExpItemFirstKey());
  });
}

void ExpItemPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Fills the rows from the current inventory instead of waiting for its next change. The
  // captain's part comes from SetContent or a captain event.
  OnUpdateByInventoryData(Data::Manager::Common::Inventory());
}

void ExpItemPage::SetContent(const std::string& listKey) {
  // The key has to be stored first, since the captain update looks the captain up by it. That
  // update then hands the captain to the list before the inventory update lays out the final rows.
  heroListKey = listKey;
  OnUpdateByHeroData(Data::Manager::Common::HeroList());
  // The rows carry the captain's level cap: they are laid out for this captain.
  OnUpdateByInventoryData(Data::Manager::Common::Inventory());
}

void ExpItemPage::OnUpdateByHeroData(const std::shared_ptr<Data::Target::DataHero::HeroList>& heroes) {
  const auto hero = heroes ? heroes->GetHeroByHeroListKey(heroListKey) : nullptr;
  // With an unknown captain the page keeps showing what it had.
  if (!hero) return;
  if (uiframeList) uiframeList->SetHero(*hero);
  ExpItemText::SetText(labelLevel, Zov::Text::Format(ToLocalize(kTextLevel), hero->Level()));
  // With 1250 of 3000 experience the label reads "1,250/3,000" and the bar runs from 0 to 3000
  // with its value at 1250.
  ExpItemText::SetText(labelExp, ExpItemText::ToNumberWithComma(hero->CurExp()) + "/" +
                                     ExpItemText::ToNumberWithComma(hero->MaxExp()));
  if (progressbarExp) progressbarExp->SetMinMax(0, hero->MaxExp()).SetValue(hero->CurExp());
}

// Pairs each owned experience item with its shop position, sorts, then strips the positions. Items
// at positions 3 and 1 plus one the shop lacks come out as 1, 3, unlisted. A null inventory gives
// an empty list, which clears the rows and shows the empty label.
void ExpItemPage::OnUpdateByInventoryData(const std::shared_ptr<Data::Target::Inventory>& inventory) {
  std::vector<std::pair<int32_t, int32_t>> sorted;  // sort, item key
  if (inventory) {
    for (const auto& entry : inventory->Items) {
      const auto& item = entry.second;
      if (item && item->Count >= 1 && ExpItemIsHeroExp(item->Id)) sorted.emplace_back(ExpItemSort(item->Id), item->Id);
    }
  }
  // Compares positions only, so items with equal positions, such as several unlisted ones, keep
  // the inventory's order instead of being sorted by key.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int32_t> keys;
  for (const auto& [sort, key] : sorted) keys.push_back(key);
  if (uiframeList) uiframeList->SetInventory(keys);
  if (labelEmpty) labelEmpty->sceneObject()->SetActive(keys.empty());
}

void ExpItemPage::OnNotifyHeroAddExpData(const std::shared_ptr<Data::Target::DataHero::OnNotifyHeroAddExp>& notice) {
  if (!notice) return;
  // Widened to 64 bits before subtracting. A stack going from 9500 to 10700 toasts a gain of
  // 1,200.
  const int64_t gained = static_cast<int64_t>(notice->CurrentExpStack) - notice->BeforeExpStack;
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextGained), ExpItemText::ToNumberWithComma(gained)));
  if (notice->BeforeLevel != notice->CurrentLevel) {
    using LevelUp = Fx::CaptainLevelUp::UiPopupCaptainLevelUp;
    if (auto popup = UI_::OpenPopUp<LevelUp>(false, false)) {
      popup->SetData(notice->HeroId, notice->BeforeLevel, notice->CurrentLevel);
    }
  }
  // The level cap is read from the stored captain, not from the notice. A captain that cannot be
  // found closes the page as well.
  auto heroes = Data::Manager::Common::HeroList();
  const auto hero = heroes ? heroes->GetHeroByHeroBaseKey(notice->HeroId) : nullptr;
  if (!ExpItemStillOwned() || !hero || hero->IsMaxLevel()) Close();
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
