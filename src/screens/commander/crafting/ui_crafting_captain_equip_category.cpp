/*
 * Shows the captain equipment sets open to the player and, for a chosen set, its bonuses and
 * equipment. The category page filters and sorts the set rows and gives one to each list cell; a
 * click on a cell opens the set page, whose own cells lead on to the production page. Both pages
 * work from a pool: a redraw first takes back the visible cells, then hands them out again with
 * new rows. Both also listen to store events, so cells can be refilled or re-marked without the
 * page being opened anew.
 */
#include "screens/commander/crafting/ui_crafting_captain_equip_category.h"

#include <algorithm>
#include <string>

#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/tables/crafting_tables.h"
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
#include "screens/commander/crafting/ui_crafting_captain_production.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using CaptainCategory = UiCraftingCaptainEquipCategory;
using CaptainSetCell = UiCraftingCaptainSetItem;
using CaptainSetPage = UiCraftingCaptainEquipSet;
using CaptainEquipCell = UiCraftingCaptainItem;
using Zov::Extension::ToLocalize;
namespace CaptainSetText = Zov::Scene::Ui::Extension;

// Runs during static initialization and ties template field names to members by string, so a
// renamed or added template field needs its line here as well. The (void) mentions of this
// constant further down do no work at run time; they only refer to it.
const bool kCaptainCategoryTypes = [] {
  Engine::TemplateTypes::Register<CaptainSetCell>(CaptainSetCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMove", &CaptainSetCell::buttonMove)
      .Field("labelLevel", &CaptainSetCell::labelLevel)
      .Field("labelName", &CaptainSetCell::labelName)
      .Field("labelDesc", &CaptainSetCell::labelDesc)
      .Field("spriteIcon", &CaptainSetCell::spriteIcon)
      .Field("reddot", &CaptainSetCell::reddot)
      .Field("widgetPart", &CaptainSetCell::widgetPart)
      .Field("labelPartTitle", &CaptainSetCell::labelPartTitle)
      .Field("labelPartEffect", &CaptainSetCell::labelPartEffect)
      .Field("labelPartValue", &CaptainSetCell::labelPartValue);
  // Only the template's own widgets are listed; the visible and pooled cell vectors are run-time
  // state and stay out of the registration.
  Engine::TemplateTypes::Register<CaptainCategory>(CaptainCategory::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetRoot", &CaptainCategory::widgetRoot)
      .Field("labelSubTitle", &CaptainCategory::labelSubTitle)
      .Field("widgetPool", &CaptainCategory::widgetPool)
      .Field("uiframeSet", &CaptainCategory::uiframeSet)
      .Field("uiscrollview", &CaptainCategory::uiscrollview)
      .Field("table", &CaptainCategory::table);
  Engine::TemplateTypes::Register<CaptainEquipCell>(CaptainEquipCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMove", &CaptainEquipCell::buttonMove)
      .Field("spriteBg", &CaptainEquipCell::spriteBg)
      .Field("spriteImg", &CaptainEquipCell::spriteImg)
      .Field("labelLevel", &CaptainEquipCell::labelLevel)
      .Field("labelName", &CaptainEquipCell::labelName)
      .Field("widgetEffect", &CaptainEquipCell::widgetEffect)
      .Field("labelEffect", &CaptainEquipCell::labelEffect)
      .Field("labelEffectValue", &CaptainEquipCell::labelEffectValue)
      .Field("widgetResourceLack", &CaptainEquipCell::widgetResourceLack)
      .Field("labelResourceLack", &CaptainEquipCell::labelResourceLack);
  Engine::TemplateTypes::Register<CaptainSetPage>(CaptainSetPage::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetRoot", &CaptainSetPage::widgetRoot)
      .Field("labelLevel", &CaptainSetPage::labelLevel)
      .Field("labelName", &CaptainSetPage::labelName)
      .Field("labelDesc", &CaptainSetPage::labelDesc)
      .Field("spriteIcon", &CaptainSetPage::spriteIcon)
      .Field("widgetPart", &CaptainSetPage::widgetPart)
      .Field("labelPartTitle", &CaptainSetPage::labelPartTitle)
      .Field("labelPartEffect", &CaptainSetPage::labelPartEffect)
      .Field("labelPartValue", &CaptainSetPage::labelPartValue)
      .Field("widgetPool", &CaptainSetPage::widgetPool)
      .Field("uiframeItem", &CaptainSetPage::uiframeItem)
      .Field("uiscrollview", &CaptainSetPage::uiscrollview)
      .Field("table", &CaptainSetPage::table);
  // The same button message is bound for both pages, and both handlers end in OpenMaterialLocker.
  Engine::Messages::Register<CaptainCategory>(UiContentPage::kRightTopButtonMessage,
                                              &CaptainCategory::OnClickContentPageRightTopButton);
  Engine::Messages::Register<CaptainSetPage>(UiContentPage::kRightTopButtonMessage,
                                             &CaptainSetPage::OnClickContentPageRightTopButton);
  // The workshop reaches the category by its class name and this message.
  Engine::Messages::Register<CaptainCategory, int32_t>(UiModuleCraftingMain::kSetBottomAnchorHeight,
                                                       &CaptainCategory::SetBottomAnchorHeight);
  return true;
}();

// An unset widget is skipped, so a template may leave a part out.
template <class W>
void ShowCaptainSetPart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

// Gives an empty reference past the end of the list, so a template with four parts but only three
// titles causes no read outside the vector.
template <class T>
Engine::Ref<T> LabelAt(const std::vector<Engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i] : Engine::Ref<T>();
}

// The set's level, name, description, icon and one part per bonus option;
// a part whose option names no ability row is hidden.
void FillCaptainSet(const Table::item_captain_equip_setTableItem& setItem, const Engine::Ref<Widgets::Label>& level,
                    const Engine::Ref<Widgets::Label>& name, const Engine::Ref<Widgets::Label>& desc,
                    const Engine::Ref<Widgets::Sprite>& icon, const std::vector<Engine::Ref<Widgets::Widget>>& parts,
                    const std::vector<Engine::Ref<Widgets::Label>>& titles,
                    const std::vector<Engine::Ref<Widgets::Label>>& effects,
                    const std::vector<Engine::Ref<Widgets::Label>>& values) {
  CaptainSetText::SetText(level, CaptainSetText::ToLevel(setItem.LEVEL));
  CaptainSetText::SetText(name, ToLocalize(setItem.NAME_));
  CaptainSetText::SetText(desc, ToLocalize(setItem.DESC_));
  if (icon) CaptainSetText::SetIconItem(icon, setItem.ICON);
  const auto& options = setItem.Options();
  // Runs over the template's widgets, not over the options. With 4 parts and 2 options, parts 2
  // and 3 find no ability and are hidden, while an option beyond the last widget is simply not
  // shown. Hiding has to be explicit because a pooled cell can still carry the parts of the set it
  // showed before.
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto* ability = i < options.size() ? Table::Manager::ability_base.GetItem(options[i].AbilityKey) : nullptr;
    ShowCaptainSetPart(parts[i], ability != nullptr);
    if (!ability) continue;
    const auto& option = options[i];
    // The piece count goes into the localized pattern, which gives the number of pieces the bonus
    // asks for.
    CaptainSetText::SetText(LabelAt(titles, i),
                            Zov::Text::Format(ToLocalize(CaptainSetCell::kTextPieces), option.PieceCount));
    CaptainSetText::SetText(LabelAt(effects, i), ToLocalize(ability->DESC1_));
    // The value shows at most three decimals and no trailing zeros, so 12.5 with the suffix "%"
    // reads "12.5%". A DESC2_ of 0 stands for no suffix, and the text lookup is then left out.
    CaptainSetText::SetText(LabelAt(values, i),
                            Zov::Text::FormatValues("{0:0.###}{1}", option.AbilityValue,
                                                    ability->DESC2_ == 0 ? std::string() : ToLocalize(ability->DESC2_)));
  }
}

// Whether some recipe of the set can be crafted with what is held now.
bool SetShouldCraft(int32_t setKey) {
  // Stops at the first recipe that can be crafted. Null entries are passed over, and a set without
  // recipes gives false, hence no red dot.
  for (const auto* info : Table::Manager::item_captain_equip_info.GetInfoList(setKey)) {
    if (info && info->ShouldCrafting()) return true;
  }
  return false;
}

// Takes a cell from the pool, or clones the prototype when the pool has no usable one. The result
// is empty when the pool is used up and there is no prototype, so callers have to test it. The
// caller must also add the cell to its visible list, otherwise PushCells will not find it again.
template <class Cell>
Engine::Ref<Cell> TakeCell(std::vector<Engine::Ref<Cell>>& pool, const Engine::Ref<Cell>& prototype,
                           const Engine::Ref<Widgets::Table>& table, const Engine::Ref<Engine::Transform>& fallback) {
  Engine::Ref<Cell> cell;
  // Pops until a live reference turns up; empty references met on the way are dropped from the
  // pool for good.
  while (!cell && !pool.empty()) {
    cell = pool.back();
    pool.pop_back();
  }
  const auto parent = table ? table->transform() : fallback;
  if (!cell && prototype) cell = Engine::Instantiate(prototype, parent);
  if (!cell) return cell;
  // A pooled cell still hangs under the pool holder, so it is moved under the table here. Position
  // and scale are then reset, because passing false keeps the local values it had before.
  cell->transform()->SetParent(parent, false);
  cell->transform()->localPosition({0, 0, 0});
  cell->transform()->localScale({1, 1, 1});
  // Counterpart of ParkOwnClone in PushCells: a cell is handed out here and parked there, and the
  // two calls have to stay paired.
  DevKit_::UI_::HandOutOwnClone(cell);
  return cell;
}

// Parks the visible cells and moves them under the holder, then empties the visible list. Cells
// are taken from the back of the pool, so after A, B, C are pushed the next draw begins with C. A
// cell therefore tends to receive a different row than before, and its Set must not count on old
// contents.
template <class Cell>
void PushCells(std::vector<Engine::Ref<Cell>>& visible, std::vector<Engine::Ref<Cell>>& pool,
               const Engine::Ref<Engine::Transform>& holder) {
  for (auto& cell : visible) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    cell->transform()->SetParent(holder, false);

    pool.push_back(cell);
  }
  visible.clear();
}

// Shared by the top right button of both pages. The content type is set only if the locker page
// really opened.
void OpenMaterialLocker() {
  using Locker = Content::Locker::UiLockerInventory;
  if (auto locker = UI_::OpenContent<Locker>(ToLocalize(CaptainCategory::kTextLockerTitle))) {
    locker->SetContent(Content::Locker::LockerInventoryType::Material);
  }
}

// Gives the timer of the running craft; the set page tests it for null and for IsWorking before
// use.
Vantel::Utility::ITimerPtr CaptainSetCraftingTimer() { return TaskTimer::Instance()->Get(TaskTimer::Key::Crafting); }

}  // namespace

// ---- one set of the list ----

void CaptainSetCell::VisitReferences(Engine::ReferenceVisitor& v) {
  // Hands the cell's engine references to the visitor, the vectors included. A new Ref member has
  // to be added here as well as to the registration. The table row is not passed on.
  UiFrame::VisitReferences(v);
  v(buttonMove), v(labelLevel), v(labelName), v(labelDesc), v(spriteIcon), v(reddot);
  for (auto& w : widgetPart) v(w);
  for (auto* list : {&labelPartTitle, &labelPartEffect, &labelPartValue}) {
    for (auto& l : *list) v(l);
  }
}

void CaptainSetCell::Awake() {
  UiFrame::Awake();
  (void)kCaptainCategoryTypes;
  Engine::Ref<CaptainSetCell> self(this);
  // The handler holds a reference and tests it at click time, so a click that arrives after the
  // cell is gone does nothing.
  CaptainSetText::SetClickEvent(buttonMove, [self] {
    if (self) self->OnClickMove();
  });
}

CaptainSetCell& CaptainSetCell::Set(const Table::item_captain_equip_setTableItem* setItem, bool shouldCraft) {
  // The row is stored even when null, which is what makes OnClickMove ignore a cell without a set.
  _setItem = setItem;
  // An empty string clears the dot, so a reused cell does not keep the mark of its former set.
  // This comes before the null test and thus also holds for a cell without a row.
  if (reddot) reddot->Set(shouldCraft ? std::string("dot") : std::string());
  if (!setItem) {
    for (const auto& part : widgetPart) ShowCaptainSetPart(part, false);
    return *this;
  }
  FillCaptainSet(*setItem, labelLevel, labelName, labelDesc, spriteIcon, widgetPart, labelPartTitle, labelPartEffect,
                 labelPartValue);
  return *this;
}

void CaptainSetCell::OnClickMove() {
  if (!_setItem) return;
  // The page gets its row only after OpenContent has returned it, so the page must be able to
  // exist for a moment without a set.
  if (auto page = UI_::OpenContent<CaptainSetPage>(ToLocalize(kTextSetTitle), UI_::EContentType::locker)) {
    page->SetInformation(_setItem);
  }
}

// ---- the set list ----

void CaptainCategory::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // Pooled cells are visited along with the visible ones, since they are kept for later redraws.
  v(widgetRoot), v(labelSubTitle), v(widgetPool), v(uiframeSet), v(uiscrollview), v(table);
  for (auto& c : _visibleSets) v(c);
  for (auto& c : _poolSets) v(c);
}

void CaptainCategory::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCaptainCategoryTypes;
  // The prototype is only a model for cloning; hidden, it does not appear as an extra entry in the
  // list.
  if (uiframeSet) uiframeSet->sceneObject()->SetActive(false);
  CaptainSetText::SetLocalized(labelSubTitle, kTextSubTitle);
  Engine::Ref<CaptainCategory> self(this);
  // Which sets are open depends on the sector achievement history, so a change there rebuilds the
  // whole list. IsOpened is tested as well, because a redraw on a closed page would take cells out
  // of the pool again after OnClose had parked them.
  EventHandlerExtensions::BindEvent<Data::Target::TargetSectorAchievementHistory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self && self->IsOpened()) self->Refresh(); },
      EventBind::OpenAndClose);
}

void CaptainCategory::OnOpen() {
  UiPageForZov::OnOpen();
  Refresh();
  // Back to the start once the cells are laid out: an empty view has no
  // start, and resetting it would carry the list away from its place.
  if (uiscrollview && !_visibleSets.empty()) uiscrollview->ResetPosition();
}

void CaptainCategory::OnClose() {
  // Cells go back to the pool before the base class closes the page, so a closed page holds no
  // visible cells.
  AllPush();
  UiPageForZov::OnClose();
}

void CaptainCategory::AllPush() {
  // Without a pool widget the cells are parked under the page itself.
  PushCells(_visibleSets, _poolSets, widgetPool ? widgetPool->transform() : transform());
}

void CaptainCategory::Refresh() {
  // Must come first: otherwise the old cells would stay in the visible list and the sets would
  // appear twice.
  AllPush();
  const auto history = Data::Manager::Mission::SectorAchievementHistory();
  std::vector<const Table::item_captain_equip_setTableItem*> sets;
  for (const auto& entry : Table::Manager::item_captain_equip_set.dicData) {
    // The raw pointer comes from the local history object, which has to outlive this loop.
    if (Data::Target::SectorAchievementDataExtension::IsOpenContents(entry.value, history.get())) {
      sets.push_back(entry.value);
    }
  }
  // Highest SORT first. The sort is stable, so rows with SORT 10, 30, 30 come out as 30, 30, 10
  // and the two 30s keep the order of the table.
  std::stable_sort(sets.begin(), sets.end(), [](const auto* a, const auto* b) { return a->SORT > b->SORT; });
  for (const auto* row : sets) {
    auto cell = TakeCell(_poolSets, uiframeSet, table, transform());
    if (!cell) continue;
    // Entered in the visible list before it is filled, so the next AllPush is sure to find it.
    _visibleSets.push_back(cell);
    cell->Set(row, SetShouldCraft(row->KEY));
  }
  // Laid out once after all cells are in place, not once per cell.
  if (table) table->Reposition();
}

void CaptainCategory::SetBottomAnchorHeight(int32_t height) {
  if (!widgetRoot) return;
  // Lifts the lower edge of the page by the given height. The new anchor value takes effect
  // through UpdateAnchors, so the two lines belong together.
  widgetRoot->bottomAnchor.absolute = height;
  widgetRoot->UpdateAnchors();
}

void CaptainCategory::OnClickContentPageRightTopButton() { OpenMaterialLocker(); }

// ---- one equipment of a set ----

void CaptainEquipCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMove), v(spriteBg), v(spriteImg), v(labelLevel), v(labelName), v(widgetResourceLack), v(labelResourceLack);
  for (auto& w : widgetEffect) v(w);
  for (auto* list : {&labelEffect, &labelEffectValue}) {
    for (auto& l : *list) v(l);
  }
}

void CaptainEquipCell::Awake() {
  UiFrame::Awake();
  (void)kCaptainCategoryTypes;
  CaptainSetText::SetLocalized(labelResourceLack, kTextResourceLack);
  // Background, colors and the shortage text are the same for every item, so they are set once
  // here and Set leaves them alone.
  if (spriteBg) spriteBg->spriteName = "Bg_icontier_06";
  CaptainSetText::SetColorEquipGrade(labelName, kShownGrade);
  CaptainSetText::SetColorEquipGrade(labelLevel, kShownGrade);
  Engine::Ref<CaptainEquipCell> self(this);
  CaptainSetText::SetClickEvent(buttonMove, [self] {
    if (self) self->OnClickMove();
  });
}

// 0 stands for a cell without an item.
int32_t CaptainEquipCell::ItemKey() const { return _resultItem ? _resultItem->KEY : 0; }

CaptainEquipCell& CaptainEquipCell::Set(const Table::item_baseTableItem* resultItem) {
  _resultItem = resultItem;
  // A recipe has the same key as the item it makes. An item without a recipe leaves this null, and
  // Refresh then shows the shortage mark.
  _combineItem = resultItem ? Table::Manager::item_captain_equip_info.GetItem(resultItem->KEY) : nullptr;
  const auto skills = resultItem ? Table::Manager::skill_equip.GetSkillEquip(resultItem->KEY)
                                 : std::vector<Table::skill_equipTableItem*>{};
  // Effect i belongs to skill i. With 3 effect widgets and 2 skills the third is hidden; a null
  // skill hides its own widget without moving the others up.
  for (size_t i = 0; i < widgetEffect.size(); ++i) {
    const bool shown = i < skills.size() && skills[i];
    ShowCaptainSetPart(widgetEffect[i], shown);
    if (!shown) continue;
    CaptainSetText::SetText(LabelAt(labelEffect, i), skills[i]->DESC());
    CaptainSetText::SetText(LabelAt(labelEffectValue, i), skills[i]->GetAbilityString(kShownGrade));
  }
  // With a null item the level and name become empty texts and the icon gets key 0, so a reused
  // cell loses what it showed before.
  CaptainSetText::SetText(labelLevel, resultItem ? CaptainSetText::ToLevel(resultItem->LEVEL) : std::string());
  if (spriteImg) CaptainSetText::SetIconItem(spriteImg, resultItem ? resultItem->KEY : 0);
  CaptainSetText::SetText(labelName, resultItem ? resultItem->NAME() : std::string());
  return Refresh();
}

CaptainEquipCell& CaptainEquipCell::Refresh() {
  // Touches only the shortage mark, which makes it cheap enough to run on each inventory change. A
  // missing recipe counts as not craftable.
  ShowCaptainSetPart(widgetResourceLack, !_combineItem || !_combineItem->ShouldCrafting());
  return *this;
}

void CaptainEquipCell::OnClickMove() {
  if (!_resultItem) return;
  if (auto page = UI_::OpenContent<UiCraftingCaptainProduction>(ToLocalize(kTextProductionTitle))) {
    // The item row is passed on, not the recipe; the production page looks the recipe up again by
    // the same key.
    page->SetCombineItem(_resultItem);
  }
}

// ---- a set's page ----

void CaptainSetPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(labelLevel), v(labelName), v(labelDesc), v(spriteIcon), v(widgetPool), v(uiframeItem),
      v(uiscrollview), v(table), v(_progressTimerFrame);
  for (auto& w : widgetPart) v(w);
  for (auto* list : {&labelPartTitle, &labelPartEffect, &labelPartValue}) {
    for (auto& l : *list) v(l);
  }
  for (auto& c : _visibleItems) v(c);
  for (auto& c : _poolItems) v(c);
}

void CaptainSetPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCaptainCategoryTypes;
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
  Engine::Ref<CaptainSetPage> self(this);
  // Inventory changes decide whether materials are at hand. An event without an inventory is
  // ignored.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this), [self](const std::shared_ptr<Data::Target::Inventory>& inventory) {
        if (self && inventory) self->OnUpdateByInventoryData(*inventory);
      },
      EventBind::OpenAndClose);
}

void CaptainSetPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Drops a listener left from an earlier opening before a new one is added, so a single close
  // event cannot call this page twice.
  DetachProgressTimer();
  _progressTimerFrame = {};
  // The timer frame is opened only while a craft is running. Otherwise the reference stays empty
  // and the bottom edge goes to 0.
  if (auto timer = CaptainSetCraftingTimer(); timer && timer->IsWorking()) {
    _progressTimerFrame = OpenUiFrame<UiCraftingProgressTimer>(false);
    if (_progressTimerFrame) {
      Engine::Ref<CaptainSetPage> self(this);
      _progressCloseListener = _progressTimerFrame->OnCloseEvent.AddListener([self] {
        // The listener takes itself off, which destroys this capture.
        const auto page = self;
        if (page) page->OnCloseProgressTimerFrame();
      });
    }
  }
  // Makes room for the timer frame at the bottom, and undoes the room of an earlier opening when
  // there is no frame.
  SetBottom(_progressTimerFrame ? _progressTimerFrame->GetWidgetHeight() : 0);
}

void CaptainSetPage::OnClose() {
  // The listener goes first, so a timer frame that closes later no longer reaches this page.
  DetachProgressTimer();
  AllPush();
  UiPageForZov::OnClose();
}

void CaptainSetPage::DetachProgressTimer() {
  // Removal needs both the frame and the handle. The handle is reset in either case, so a second
  // call does nothing. The frame reference is left to the callers.
  if (_progressTimerFrame && _progressCloseListener) {
    _progressTimerFrame->OnCloseEvent.RemoveListener(*_progressCloseListener);
  }
  _progressCloseListener.reset();
}

void CaptainSetPage::OnCloseProgressTimerFrame() {
  // Runs inside the frame's own close event. The listener is removed while the frame reference is
  // still set, because DetachProgressTimer needs it; only then is the reference cleared and the
  // room at the bottom given back.
  DetachProgressTimer();
  _progressTimerFrame = {};
  SetBottom(0);
}

void CaptainSetPage::SetBottom(int32_t height) {
  if (!widgetRoot) return;
  widgetRoot->bottomAnchor.absolute = height;
  widgetRoot->UpdateAnchors();
}

void CaptainSetPage::AllPush() {
  PushCells(_visibleItems, _poolItems, widgetPool ? widgetPool->transform() : transform());
}

CaptainSetPage& CaptainSetPage::SetInformation(const Table::item_captain_equip_setTableItem* setItem) {
  // The cells of the former set are returned first, so a null set leaves an empty list instead of
  // the old equipment.
  AllPush();
  if (!setItem) {
    for (const auto& part : widgetPart) ShowCaptainSetPart(part, false);
    return *this;
  }
  FillCaptainSet(*setItem, labelLevel, labelName, labelDesc, spriteIcon, widgetPart, labelPartTitle, labelPartEffect,
                 labelPartValue);
  for (const auto* info : Table::Manager::item_captain_equip_info.GetInfoList(setItem->KEY)) {
    // Recipe and item share a key. A null recipe or one whose item row is missing gets no cell, so
    // the page can show fewer cells than the set has recipes.
    const auto* row = info ? Table::Manager::item_base.GetItem(info->KEY) : nullptr;
    if (!row) continue;
    auto cell = TakeCell(_poolItems, uiframeItem, table, transform());
    if (!cell) continue;
    _visibleItems.push_back(cell);
    cell->Set(row);
  }
  if (table) table->Reposition();
  // Back to the start once the cells are laid out (an empty view has no start).
  if (uiscrollview && !_visibleItems.empty()) uiscrollview->ResetPosition();
  return *this;
}

void CaptainSetPage::OnUpdateByInventoryData(const Data::Target::Inventory& /*inventory*/) {
  // The inventory argument is not read: the cells ask their recipes again through Refresh. The
  // list itself is not rebuilt, so the scroll position stays where it is.
  for (const auto& cell : _visibleItems) {
    if (cell) cell->Refresh();
  }
}

void CaptainSetPage::OnClickContentPageRightTopButton() { OpenMaterialLocker(); }

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
