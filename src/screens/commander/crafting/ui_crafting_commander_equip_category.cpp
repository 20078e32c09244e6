/*
 * Fills a scrolling list with the commander equipment of one category tab and opens the production
 * page for a tapped piece. Choosing a tab, by the toggle group or through ChangeTab, loads that
 * category's item rows and calls Refresh. Refresh parks the rows on show in a pool, then reuses
 * them or clones the row template for each item within the level cap, giving each row its item and
 * whether the recipe can be met from what is held. SetContent supplies the module data that a tap
 * later hands to the production page. SelectEquip and FindSceneObject search the rows on show, so
 * they reach the current tab alone.
 */
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"

#include <algorithm>
#include <charconv>

#include "core/util/debug/debug.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/commander/crafting/ui_crafting_production.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using EquipCategory = UiCraftingCommanderEquipCategory;
using CraftingRow = UiCraftingItem;
using CategoryPicture = UiCraftingCategoryItem;
using Zov::Extension::ToLocalize;
namespace CategoryText = Zov::Scene::Ui::Extension;

// Runs during static initialisation and makes the three classes known under their FullName. Each
// string names a member to the template side, so renaming a C++ member must leave its string as it
// is.
const bool kEquipCategoryTypes = [] {
  Engine::TemplateTypes::Register<CategoryPicture>(CategoryPicture::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Img", &CategoryPicture::Img)
      .Field("Label", &CategoryPicture::Label);
  Engine::TemplateTypes::Register<CraftingRow>(CraftingRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteEquipBg", &CraftingRow::spriteEquipBg)
      .Field("spriteEquipImg", &CraftingRow::spriteEquipImg)
      .Field("labelEquipLevel", &CraftingRow::labelEquipLevel)
      .Field("labelEquipName", &CraftingRow::labelEquipName)
      .Field("widgetSkillEquip", &CraftingRow::widgetSkillEquip)
      .Field("labelSkill", &CraftingRow::labelSkill)
      .Field("labelSkillValue", &CraftingRow::labelSkillValue)
      .Field("widgetResourceLack", &CraftingRow::widgetResourceLack)
      .Field("labelResourceLack", &CraftingRow::labelResourceLack);
  Engine::TemplateTypes::Register<EquipCategory>(EquipCategory::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetRoot", &EquipCategory::widgetRoot)
      .Field("labelSubTitle", &EquipCategory::labelSubTitle)
      .Field("togglegroup", &EquipCategory::togglegroup)
      .Field("labelTap1", &EquipCategory::labelTap1)
      .Field("labelTap2", &EquipCategory::labelTap2)
      .Field("labelTap3", &EquipCategory::labelTap3)
      .Field("labelTap4", &EquipCategory::labelTap4)
      .Field("labelTap5", &EquipCategory::labelTap5)
      .Field("labelTap6", &EquipCategory::labelTap6)
      .Field("widgetEquips", &EquipCategory::widgetEquips)
      .Field("uiframeEquip", &EquipCategory::uiframeEquip)
      .Field("uiscrollviewEquips", &EquipCategory::uiscrollviewEquips)
      .Field("tableEquips", &EquipCategory::tableEquips);
  // Connects the button message of the surrounding content page to this page's handler, which
  // opens the material locker.
  Engine::Messages::Register<EquipCategory>(UiContentPage::kRightTopButtonMessage,
                                            &EquipCategory::OnClickContentPageRightTopButton);
  // Offers this class to lookups by item id; FindSceneObject below answers them.
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<EquipCategory>();
  return true;
}();

// An unset widget is skipped, so callers need no check of their own for parts a layout leaves out.
void CraftingShowPart(const Engine::Ref<Widgets::Widget>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

}  // namespace

// ---- picture frame ----

void CategoryPicture::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(Img), v(Label);
}

// ---- one craftable piece ----

void CraftingRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteEquipBg), v(spriteEquipImg), v(labelEquipLevel), v(labelEquipName), v(widgetResourceLack),
      v(labelResourceLack);
  // The three lists come from the layout independently and may differ in length, so each is walked
  // by itself.
  for (auto& w : widgetSkillEquip) v(w);
  for (auto& l : labelSkill) v(l);
  for (auto& l : labelSkillValue) v(l);
}

void CraftingRow::Awake() {
  UiFrame::Awake();
  (void)kEquipCategoryTypes;
  CategoryText::SetLocalized(labelResourceLack, kTextResourceLack);
  // Skill rows start hidden; SetEquipItem turns on as many as the item has skills.
  for (auto& w : widgetSkillEquip) CraftingShowPart(w, false);
  if (auto button = GetComponent<Widgets::Button>()) {
    // The handler and the item are read from the row at the moment of the tap, not captured here.
    // So the button can be wired before SetOnButtonProductionClick or SetEquipItem has run, and a
    // reused row reports its present item. Until both are set a tap does nothing.
    Engine::Ref<CraftingRow> self(this);
    CategoryText::SetClickEvent(button, [self] {
      if (self && self->_onClickProductionButton && self->_itemBaseTableItem) {
        self->_onClickProductionButton(self->_itemBaseTableItem);
      }
    });
  }
}

// Refresh calls this once, when it clones a row. The handler stays with the row through the pool,
// which works because it receives the item as an argument.
CraftingRow& CraftingRow::SetOnButtonProductionClick(ProductionClick onClick) {
  _onClickProductionButton = std::move(onClick);
  return *this;
}

// Gives 0 for a row without an item, so FindEquip can compare keys without checking the row's
// state first.
int32_t CraftingRow::EquipKey() const { return _itemBaseTableItem ? _itemBaseTableItem->KEY : 0; }

// Binds a row to an item. The level, name and skill texts are coloured for kShownGrade, and the
// skill values are computed for that grade as well, so the list shows what a piece can reach
// rather than what the player would get from the present materials.
void CraftingRow::SetEquipItem(const Table::item_baseTableItem* item, bool shouldCrafting) {
  _itemBaseTableItem = item;
  if (spriteEquipBg) spriteEquipBg->spriteName = "Bg_icontier_06";
  CategoryText::SetColorEquipGrade(labelEquipName, kShownGrade);
  CategoryText::SetColorEquipGrade(labelEquipLevel, kShownGrade);
  // A reused row may have shown an item with more skills. Hiding the rows first keeps the surplus
  // from staying visible: going from three skills to one leaves just the first row on.
  for (auto& w : widgetSkillEquip) CraftingShowPart(w, false);
  if (!item) return;
  const auto skills = Table::Manager::skill_equip.GetSkillEquip(item->KEY);
  for (size_t i = 0; i < skills.size(); ++i) {
    // Skills beyond the layout's rows are logged and left out. With two rows and three skills, i =
    // 2 reaches this branch and the first two are shown as usual.
    if (i >= widgetSkillEquip.size()) {
      Debug::LogError("UiCraftingItem: item " + std::to_string(item->KEY) + " has more skills than skill rows");
      continue;
    }
    CraftingShowPart(widgetSkillEquip[i], true);
    // The label lists have bounds checks of their own because nothing ties their length to that of
    // widgetSkillEquip.
    if (i < labelSkill.size()) {
      CategoryText::SetText(labelSkill[i], skills[i]->DESC());
      CategoryText::SetColorEquipGrade(labelSkill[i], kShownGrade);
    }
    if (i < labelSkillValue.size()) {
      CategoryText::SetText(labelSkillValue[i], skills[i]->GetAbilityString(kShownGrade));
      CategoryText::SetColorEquipGrade(labelSkillValue[i], kShownGrade);
    }
  }
  CategoryText::SetText(labelEquipLevel, CategoryText::ToLevel(item->LEVEL));
  CategoryText::SetIconItem(spriteEquipImg, item->KEY);
  CategoryText::SetText(labelEquipName, item->NAME());
  // The mark is the inverse of the flag: it appears when the recipe cannot be met, and also when
  // the item has no recipe, since Refresh passes false then.
  CraftingShowPart(widgetResourceLack, !shouldCrafting);
}

// ---- the category ----

EquipCategory::UiCraftingCommanderEquipCategory(const UiCraftingCommanderEquipCategory& other)
    : UiPageForZov(other),
      IFindSceneObject(other),
      widgetRoot(other.widgetRoot),
      labelSubTitle(other.labelSubTitle),
      togglegroup(other.togglegroup),
      labelTap1(other.labelTap1),
      labelTap2(other.labelTap2),
      labelTap3(other.labelTap3),
      labelTap4(other.labelTap4),
      labelTap5(other.labelTap5),
      labelTap6(other.labelTap6),
      widgetEquips(other.widgetEquips),
      uiframeEquip(other.uiframeEquip),
      uiscrollviewEquips(other.uiscrollviewEquips),
      tableEquips(other.tableEquips) {}

void EquipCategory::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(labelSubTitle), v(togglegroup), v(widgetEquips), v(uiframeEquip), v(uiscrollviewEquips),
      v(tableEquips);
  for (auto* labels : {&labelTap1, &labelTap2, &labelTap3, &labelTap4, &labelTap5, &labelTap6}) {
    for (auto& l : *labels) v(l);
  }
  // Both lists are visited because a row is held by one of them at a time, moving between them on
  // each Refresh.
  for (auto& r : _visibleEquips) v(r);
  for (auto& r : _poolEquips) v(r);
}

void EquipCategory::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kEquipCategoryTypes;
  CategoryText::SetLocalized(labelSubTitle, kTextSubTitle);
  // The order here has to match kTabTexts: entry i is the caption of tab i, which in turn stands
  // for the category code kFirstCode + i.
  const std::vector<Engine::Ref<Widgets::Label>>* tabs[] = {&labelTap1, &labelTap2, &labelTap3,
                                                             &labelTap4, &labelTap5, &labelTap6};
  // A tab has a list of labels, and each list gets a single caption.
  for (size_t i = 0; i < 6; ++i) CategoryText::SetLocalized(*tabs[i], kTabTexts[i]);
  Engine::Ref<EquipCategory> self(this);
  if (togglegroup) {
    // The toggle index goes straight to OnChangeTab, so toggles must sit in the order of the
    // category codes.
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnChangeTab(index);
    });
  }
  // The row template lives in the page itself; it is hidden here so that it does not show up as an
  // extra entry beside its clones.
  if (uiframeEquip) uiframeEquip->sceneObject()->SetActive(false);
}

// Redraws on return to the top, since materials and equipment may have changed while another page
// was open. Before SetContent the item list is empty and this draws nothing.
void EquipCategory::OnTop() {
  UiPageForZov::OnTop();
  Refresh();
}

EquipCategory& EquipCategory::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, int32_t category) {
  // The cast yields null when the data is not CraftingData. The list still works in that case; the
  // production page then finds no module row and applies no module bonus.
  _craftingData = std::dynamic_pointer_cast<Data::Target::CraftingData>(data);
  ChangeTab(category);
  return *this;
}

void EquipCategory::ChangeTab(int32_t category) {
  // Turns a category code into a zero-based tab: 2303 - 2301 gives tab 2. A code that is not
  // commander equipment falls back to the first tab.
  const int index = Table::item_baseTableItem::isEquipCommanderCode(category) ? category - kFirstCode : 0;
  if (togglegroup) togglegroup->Select(index, false);
  // Called directly so that the list is loaded even when the layout has no toggle group.
  OnChangeTab(index);
}

void EquipCategory::OnChangeTab(int index) {
  using Code = Table::item_baseTableItem::CodeType;
  // The inverse of the step in ChangeTab: index 2 asks for code 2301 + 2 = 2303.
  auto rows = Table::Manager::item_base.GetItemList(static_cast<Code>(kFirstCode + index));
  // Stored back to front, so the last row of the table is listed first.
  _equipItemList.assign(rows.rbegin(), rows.rend());
  // The scroll position belongs to the previous tab's list and is reset before the new one is
  // drawn.
  if (uiscrollviewEquips) uiscrollviewEquips->ResetPosition();
  Refresh();
}

void EquipCategory::Refresh() {
  // The rows on show must go back to the pool before drawing. Otherwise they would stay in
  // _visibleEquips and the list would grow by a full set on each call.
  AllPush();
  const int32_t maxLevel = Table::Manager::game_config.GetInt(kMaxLevelSetting);
  auto inventory = Data::Manager::Common::Inventory();
  auto heroInventory = Data::Manager::Common::HeroInventory();
  // Materials are fetched once for the whole pass rather than for each row. Without an inventory
  // the list is empty, so recipes are tested against nothing held.
  const auto materials = inventory ? inventory->GetMaterialItems() : Table::InventoryItemList{};
  const Zov::X::Dict<Data::Target::HeroInventory::Item> noEquips;
  Engine::Ref<EquipCategory> self(this);
  for (const auto* row : _equipItemList) {
    // Items above the configured level cap are left out, while one exactly at the cap is listed.
    if (!row || row->LEVEL > maxLevel) continue;
    // An item without a recipe is still listed; the null test makes its flag false, and the row
    // shows the lack mark.
    const auto* combine = Table::Manager::item_combine.GetItemByRESULT(row->KEY);
    const bool shouldCrafting =
        combine && combine->ShouldCraftingWithEquip(&materials, heroInventory ? heroInventory->equips : noEquips);
    Engine::Ref<CraftingRow> item;
    // Pooled rows are used up before anything is cloned, so the number of clones grows to the
    // longest list shown so far and not with each tab change.
    if (!_poolEquips.empty()) {
      item = _poolEquips.back();
      _poolEquips.pop_back();
    }
    if (!item && uiframeEquip) {
      item = Engine::Instantiate(uiframeEquip, tableEquips ? tableEquips->transform() : transform());
      if (item) {
        // Set at creation alone; a row taken from the pool already has it.
        item->SetOnButtonProductionClick([self](const Table::item_baseTableItem* chosen) {
          if (self) self->OnClickProductionButton(chosen);
        });
      }
    }
    // Reached when the pool is empty and there is no template, or when cloning failed. The item is
    // passed over and the loop goes on.
    if (!item) continue;
    _visibleEquips.push_back(item);
    // A pooled row hangs under the parking parent, so it is moved to the table and its local
    // position and scale are set afresh. Fresh clones take the same path.
    item->transform()->SetParent(tableEquips ? tableEquips->transform() : transform(), false);
    item->transform()->localPosition({0, 0, 0});
    item->transform()->localScale({1, 1, 1});
    // Counterpart of ParkOwnClone in AllPush; a row passes through here each time it enters the
    // list.
    DevKit_::UI_::HandOutOwnClone(item);
    item->SetEquipItem(row, shouldCrafting);
  }
  // Laid out once at the end, when the rows are in place and their contents set.
  if (tableEquips) tableEquips->Reposition();
}

// Empties _visibleEquips into _poolEquips, keeping the rows for reuse instead of destroying them.
// A row reference that has become null is dropped on the way.
void EquipCategory::AllPush() {
  while (!_visibleEquips.empty()) {
    auto item = _visibleEquips.front();
    _visibleEquips.erase(_visibleEquips.begin());
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    // Parked rows leave the table, so Reposition does not have to deal with them; without
    // widgetEquips they hang under the page itself.
    item->transform()->SetParent(widgetEquips
 ? widgetEquips->transform() : transform(), false);
    _poolEquips.push_back(item);
  }
}

// The production page needs the module data along with the item, because its titanium and time
// costs depend on the module.
void EquipCategory::OnClickProductionButton(const Table::item_baseTableItem* item) {
  if (auto page = UI_::OpenContent<UiCraftingProduction>(ToLocalize(kTextProductionTitle))) {
    page->SetContent(_craftingData, item);
  }
}

void EquipCategory::OnClickContentPageRightTopButton() {
  using Locker = Content::Locker::UiLockerInventory;
  if (auto locker = UI_::OpenContent<Locker>(ToLocalize(kTextLockerTitle))) {
    locker->SetContent(Content::Locker::LockerInventoryType::Material);
  }
}

void EquipCategory::SelectEquip(int32_t equipKey) {
  const auto* row = Table::Manager::item_base.GetItem(equipKey);
  // An unknown key leaves the current tab and scroll position alone.
  if (!row) return;
  // The tab must change first: FindEquip looks at rows on show, and those exist for the item's
  // category only after this call. An item above the level cap has no row even then, so nothing is
  // scrolled to.
  ChangeTab(row->CODE);
  if (auto found = FindEquip(equipKey)) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewEquips, found->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
  }
}

Engine::Ref<Engine::SceneObject> EquipCategory::FindEquip(int32_t equipKey) const {
  for (const auto& item : _visibleEquips) {
    if (item && item->EquipKey() == equipKey) return item->sceneObject();
  }
  return {};
}

// Takes the id as the decimal text of an item key. The whole string has to be a number that fits:
// an empty id, "12a" or an overflowing value gives an empty reference.
Engine::Ref<Engine::SceneObject> EquipCategory::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  int32_t key = 0;
  const auto* end = id.data() + id.size();
  const auto [ptr, ec] = std::from_chars(id.data(), end, key);
  if (ec != std::errc() || ptr != end) return {};
  return FindEquip(key);
}

void EquipCategory::SetBottomAnchorHeight(int32_t height) {
  if (!widgetRoot) return;
  widgetRoot->bottomAnchor.absolute = height;
  // The new offset is applied at once instead of waiting for a later anchor update.
  widgetRoot->UpdateAnchors();
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
