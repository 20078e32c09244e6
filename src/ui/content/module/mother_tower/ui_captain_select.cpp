/*
 * Lists the acquired captains as rows and lets the player put one in the main slot and one in the
 * sub slot of a fleet. `SetCaptains` stores the filter and the edited slot, builds the rows
 * through `Refresh`, settles the two chosen keys and has `RefreshItems` light the marks. A tap on
 * a row comes back to the page with the captain's list key, changes the chosen keys and lights the
 * marks again without rebuilding. Rows are pooled by the page, so filling one has to replace what
 * the previous captain left. Confirming closes the page before the caller's callback receives both
 * keys.
 */
#include "ui/content/module/mother_tower/ui_captain_select.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_item.h"
#include "data/tables/item_tables.h"
#include "data/records/commander_records.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using Zov::Extension::ToLocalize;
using CaptainSelectRow = UiFrameCaptainSelectItem;
using CaptainSelectPage = UiCaptainSelect;
using CaptainSelectHero = Data::Target::DataHero::Hero;
using CaptainSelectSkillCell = UiFrameCaptainSelectSkillItem;
using CaptainSelectEquipCell = UiFrameCaptainSelectEquipmentItem;

// Runs during static initialisation and ties each member to the name it is registered under. A
// member renamed in the class keeps working as long as its string here stays the same.
const bool kCaptainSelectTypes = [] {
  Engine::TemplateTypes::Register<CaptainSelectSkillCell>(CaptainSelectSkillCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("captainSkill", &CaptainSelectSkillCell::captainSkill);
  Engine::TemplateTypes::Register<CaptainSelectEquipCell>(CaptainSelectEquipCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &CaptainSelectEquipCell::widgetRoot)
      .Field("spriteSilhouette", &CaptainSelectEquipCell::spriteSilhouette)
      .Field("spriteEmpty", &CaptainSelectEquipCell::spriteEmpty)
      .Field("itemSlot", &CaptainSelectEquipCell::itemSlot)
      .Field("widgetLock", &CaptainSelectEquipCell::widgetLock)
      .Field("widgetLevel", &CaptainSelectEquipCell::widgetLevel)
      .Field("labelLevel", &CaptainSelectEquipCell::labelLevel);
  Engine::TemplateTypes::Register<CaptainSelectRow>(CaptainSelectRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("button", &CaptainSelectRow::button)
      .Field("spriteIcon", &CaptainSelectRow::spriteIcon)
      .Field("spriteCardFrame", &CaptainSelectRow::spriteCardFrame)
      .Field("spriteGrade", &CaptainSelectRow::spriteGrade)
      .Field("spriteKind", &CaptainSelectRow::spriteKind)
      .Field("spriteStars", &CaptainSelectRow::spriteStars)
      .Field("spritePosition", &CaptainSelectRow::spritePosition)
      .Field("labelName", &CaptainSelectRow::labelName)
      .Field("labelLevelTitle", &CaptainSelectRow::labelLevelTitle)
      .Field("labelLevel", &CaptainSelectRow::labelLevel)
      .Field("widgetStatus", &CaptainSelectRow::widgetStatus)
      .Field("labelPower", &CaptainSelectRow::labelPower)
      .Field("labelCommandTitle", &CaptainSelectRow::labelCommandTitle)
      .Field("labelCommand", &CaptainSelectRow::labelCommand)
      .Field("labelAttackTitle", &CaptainSelectRow::labelAttackTitle)
      .Field("labelAttack", &CaptainSelectRow::labelAttack)
      .Field("labelDefenceTitle", &CaptainSelectRow::labelDefenceTitle)
      .Field("labelDefence", &CaptainSelectRow::labelDefence)
      .Field("labelSpeedTitle", &CaptainSelectRow::labelSpeedTitle)
      .Field("labelSpeed", &CaptainSelectRow::labelSpeed)
      .Field("widgetSkill", &CaptainSelectRow::widgetSkill)
      .Field("uiframeSkills", &CaptainSelectRow::uiframeSkills)
      .Field("widgetEquipment", &CaptainSelectRow::widgetEquipment)
      .Field("labelEquipmentTitle", &CaptainSelectRow::labelEquipmentTitle)
      .Field("uiframeEquipments", &CaptainSelectRow::uiframeEquipments)
      .Field("markMain", &CaptainSelectRow::markMain)
      .Field("markSub", &CaptainSelectRow::markSub)
      .Field("markSelected", &CaptainSelectRow::markSelected);
  Engine::TemplateTypes::Register<CaptainSelectPage>(CaptainSelectPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("scrollView", &CaptainSelectPage::scrollView)
      .Field("grid", &CaptainSelectPage::grid)
      .Field("itemTemplate", &CaptainSelectPage::itemTemplate)
      .Field("buttonTabs", &CaptainSelectPage::buttonTabs)
      .Field("labelTabs", &CaptainSelectPage::labelTabs)
      .Field("buttonCaptainList", &CaptainSelectPage::buttonCaptainList)
      .Field("buttonCancel", &CaptainSelectPage::buttonCancel)
      .Field("labelCancel", &CaptainSelectPage::labelCancel)
      .Field("buttonSelect", &CaptainSelectPage::buttonSelect)
      .Field("labelSelect", &CaptainSelectPage::labelSelect);
  return true;
}();

// Lets the cells and rows switch optional parts without testing each one; a part that is not wired
// is skipped.
void CaptainSelectShow(const Engine::Ref<Widgets::Widget>& widget, bool on) {
  if (widget) widget->sceneObject()->SetActive(on);
}

}  // namespace

// ---- the skill and equipment cells --------------------------------------------------------

void CaptainSelectSkillCell::Set(const std::string& skillKey, int32_t skillLevel) {
  // Icon and tooltip both hang on this one reference, so a cell without it has nothing to fill.
  if (!captainSkill) return;
  captainSkill->SetMyCaptainSkill(skillKey, skillLevel);
  Content::ExtensionUiCaptainSkill::AttachTooltip(captainSkill, skillKey, skillLevel);
}

void CaptainSelectSkillCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(captainSkill);
}

// The code is set once by the row's `Awake` and read by each later `Set`, which asks the hero
// about exactly this slot. A cell that was given none stays on `CaptainWeapon`.
void CaptainSelectEquipCell::SetEquipCode(CodeType code) {
  _equipCode = code;
  if (spriteSilhouette) spriteSilhouette->spriteName = Extension::ToEquipmentIconName(static_cast<int32_t>(code));
}

Engine::Ref<Widgets::BoxCollider> CaptainSelectEquipCell::colliderRoot() {
  // Looked up only while nothing is held, so a successful search is not repeated; the result stays
  // null when the root or its collider is missing.
  if (!_colliderRoot && widgetRoot) _colliderRoot = widgetRoot->GetComponent<Widgets::BoxCollider>();
  return _colliderRoot;
}

// Shows one of three states: worn, open but empty, or locked. The same cell serves one captain
// after another, so both branches switch the empty sprite, silhouette, level and lock explicitly;
// a part left out of one branch would keep the previous captain's state.
void CaptainSelectEquipCell::Set(const CaptainSelectHero& hero) {
  const auto code = static_cast<int32_t>(_equipCode);
  const auto collider = colliderRoot();
  if (hero.HasEquipItem(code)) {
    const std::string id = hero.GetEquipItem(code);
    if (collider) collider->enabled(true);
    ExtensionUIWidget::AttachTooltipEquip(widgetRoot, id);
    const auto inventory = Data::Manager::Common::HeroInventory();
    const auto* piece = inventory ? inventory->GetEquipItem(id) : nullptr;
    // The worn id leads to the inventory piece, and the piece's `item_key` to its table row. If
    // either is missing the level falls back to 0.
    const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
    CaptainSelectShow(spriteEmpty, false);
    CaptainSelectShow(spriteSilhouette, false);
    CaptainSelectShow(widgetLevel, true);
    CaptainSelectShow(widgetLock, false);
    Extension::SetText(labelLevel, Extension::ToLevel(row ? row->LEVEL : 0));
    if (itemSlot) {
      // A worn id the inventory does not hold shows an empty item.
      if (piece) {
        itemSlot->SetGrade(piece->item_key, piece->grade);
      } else {
        itemSlot->Clear();
      }
    }
    return;
  }
  // A tooltip attached for an earlier captain's piece is not removed here, so the collider has to
  // go off for the slot to stop answering touches.
  if (collider) collider->enabled(false);
  // An open slot shows the empty sprite over no lock or level; a locked one shows lock and level
  // instead. The silhouette appears in both.
  const bool open = hero.IsUnlcokEquipSlot(code);
  CaptainSelectShow(spriteEmpty, open);
  CaptainSelectShow(spriteSilhouette, true);
  CaptainSelectShow(widgetLevel, !open);
  CaptainSelectShow(widgetLock, !open);
  // The label that holds a worn piece's level here tells the level at which the slot opens.
  if (!open) Extension::SetText(labelLevel, Extension::ToLevel(CaptainSelectHero::GetEquipSlotOpenLevel(code)));
  if (itemSlot) itemSlot->Clear();
}

void CaptainSelectEquipCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot), v(spriteSilhouette), v(spriteEmpty), v(itemSlot), v(widgetLock), v(widgetLevel), v(labelLevel);
  v(_colliderRoot);
}

// ---- the row -------------------------------------------------------------------------------

void CaptainSelectRow::Awake() {
  // These titles are the same for each captain, so they are written once here and `Set` does not
  // touch them.
  UiFrame::Awake();
  Extension::SetLocalized(labelCommandTitle, kTextCommand);
  Extension::SetLocalized(labelAttackTitle, kTextAttack);
  Extension::SetLocalized(labelDefenceTitle, kTextDefence);
  Extension::SetLocalized(labelSpeedTitle, kTextSpeed);
  Extension::SetLocalized(labelLevelTitle, kTextLevel);
  Extension::SetLocalized(labelEquipmentTitle, kTextEquipment);
  for (size_t i = 0; i < uiframeEquipments.size(); ++i) {
    if (uiframeEquipments[i]) {
      // The slot's place in the list decides its code, counted up from `CaptainWeapon`: index 0
      // gets 1601 and index 2 gets 1603. Reordering the cells in the template therefore changes
      // which equipment they show.
      uiframeEquipments[i]->SetEquipCode(static_cast<CaptainSelectEquipCell::CodeType>(
          static_cast<int32_t>(CaptainSelectHero::CodeType::CaptainWeapon) + static_cast<int32_t>(i)));
    }
  }
}

void CaptainSelectRow::SetOnClickCaptain(OnClick onClick) {
  _onClick = std::move(onClick);
  // Bound on the row itself: a handler bound on the template would follow
  // every copy and answer with the template's (empty) key.
  Engine::Ref<CaptainSelectRow> self(this);
  // The key is read when the tap happens, not when the handler is bound. One binding thus serves
  // the row through all its reuses, and a row without a captain ignores the tap.
  Extension::SetClickEvent(button, [self] {
    if (self && !self->_listKey.empty() && self->_onClick) self->_onClick(self->_listKey);
  });
}

// Fills the row from one captain. `_listKey` comes first because the skills below, the tap handler
// and the highlight all depend on it. The parts of all three tabs are filled whichever is shown,
// so changing tab only switches visibility.
void CaptainSelectRow::Set(const std::shared_ptr<CaptainSelectHero>& hero) {
  const auto* list = hero ? hero->ListItem() : nullptr;
  const auto* base = hero ? hero->BaseItem() : nullptr;
  // The list key as the base row names it: the key the pickers hand back.
  _listKey = base ? base->LIST_KEY : (list ? list->KEY : std::string());
  // Without a list row the card falls back to grade 1, an empty icon name and kind 0.
  const int32_t grade = list ? list->GRADE : 1;
  Extension::SetIconCaptain(spriteIcon, list ? list->ICON : std::string());
  Extension::SetIconCaptainCardFrame(spriteCardFrame, grade);
  Extension::SetIconCaptainGradeBig(spriteGrade, grade);
  Extension::SetIconCaptainKind(spriteKind, list ? list->KIND : 0);
  // A captain's custom name is the player's text.
  Extension::SetText(labelName, hero ? Widgets::EscapeMarkup(hero->NickOrDefaultName()) : std::string());
  Extension::SetText(labelLevel, std::to_string(hero ? hero->Level() : 0));
  // A position's icon; none while away with a fleet; else the record's flag.
  const int32_t position = hero ? hero->Position() : 0;
  const int32_t flags = hero && hero->Record() ? hero->Record()->flags : 0;
  using Flags = Data::Source::Packet::hero::HeroFlags;
  // The position is tested before the flags, so a captain at position 2 shows that position's icon
  // even with the `depart` flag set.
  if (position >= 1) {
    CaptainSelectShow(spritePosition, true);
    Extension::SetIconCaptainPosition(spritePosition, position);
  } else if ((flags & static_cast<int32_t>(Flags::depart)) != 0) {
    CaptainSelectShow(spritePosition, false);
  } else {
    CaptainSelectShow(spritePosition, true);
    Extension::SetIconCaptainFlags(spritePosition, static_cast<Flags>(flags));
  }
  const int32_t star = hero ? hero->Star() : 0;
  for (size_t i = 0; i < spriteStars.size(); ++i) {
    // Stars light from the left: with 3 stars, indexes 0 to 2 pass `i <= 2` and the rest go dark;
    // with 0 stars none passes `i <= -1`.
    CaptainSelectShow(spriteStars[i], static_cast<int32_t>(i) <= star - 1);
  }
  if (!hero) {
    // An empty hero with an empty key finds no skill row, so all skill cells are hidden. The
    // figures and equipment below need a real captain.
    SetSkills(CaptainSelectHero(), std::string());
    return;
  }
  const float cmdScale = Table::Manager::game_config.GetFloat("CMD");
  const float spdScale = Table::Manager::game_config.GetFloat("SPD");
  Extension::SetText(labelPower, "+" + Extension::ToNumberWithComma(hero->INF()));
  // The scaled command is rounded down, not to nearest: a product of 12.7 shows "+12".
  Extension::SetText(labelCommand,
                     Zov::Text::Format("+{0}", Zov::Number::FloorToInt64(hero->CMD() * cmdScale)));
  Extension::SetText(labelAttack, "+" + Extension::ToNumberWithComma(hero->ATKInt()));
  Extension::SetText(labelDefence, "+" + Extension::ToNumberWithComma(hero->DEFInt()));
  // "+{0:0.#}": one decimal at most, none for a whole number.
  const double speed = std::round(static_cast<double>(hero->SPD() * spdScale) * 10.0) / 10.0;
  std::string speedText = Zov::Text::Format("{0}", speed);
  // Tested after the rounding, so 2.96, which rounds to 3.0, is written "3".
  if (speed == std::floor(speed)) speedText = std::to_string(Zov::Number::TruncToInt64(speed));
  Extension::SetText(labelSpeed, "+" + speedText + ToLocalize(kTextSpeedUnit));
  SetSkills(*hero, _listKey);
  for (const auto& slot : uiframeEquipments) {
    if (slot) slot->Set(*hero);
  }
}

void CaptainSelectRow::SetSkills(const CaptainSelectHero& hero, const std::string& listKey) {
  // The row at the highest star lists every skill the captain can ever have.
  const Table::hero_baseTableItem* top =
      listKey.empty() ? nullptr
                      : Table::Manager::hero_base.GetItemByListKeyAndStar(listKey, CaptainSelectHero::MaxStar());
  // A named empty list gives `skills` something to refer to when there is no row, and the loop
  // then hides each cell.
  const std::vector<std::string> none;
  const auto& skills = top ? top->Skills() : none;
  for (size_t i = 0; i < uiframeSkills.size(); ++i) {
    const auto& cell = uiframeSkills[i];
    if (!cell) continue;
    // The cells set the limit: with 4 skills and 6 cells the last two are hidden, while skills
    // beyond the last cell are not shown.
    const bool shown = i < skills.size();
    cell->sceneObject()->SetActive(shown);
    // The skill comes from the highest-star row but its level from the captain as owned, which is
    // how skills not yet learnt can appear too.
    if (shown) cell->Set(skills[i], hero.GetSkillLevel(skills[i]));
  }
}

void CaptainSelectRow::SetCategory(int32_t category) {
  // The numbers match the page's `Category` values. Any other number would hide all three parts.
  CaptainSelectShow(widgetStatus, category == 0);
  CaptainSelectShow(widgetSkill, category == 1);
  CaptainSelectShow(widgetEquipment, category == 2);
}

void CaptainSelectRow::SetHighlight(const std::string& mainKey, const std::string& subKey,
                                    const std::string& selectedKey) {
  // The empty test matters because a row without a captain has an empty `_listKey`, which would
  // otherwise match an empty slot and light its mark.
  auto lit = [this](const std::string& key) { return !key.empty() && key == _listKey; };
  CaptainSelectShow(markMain, lit(mainKey));
  CaptainSelectShow(markSub, lit(subKey));
  CaptainSelectShow(markSelected, lit(selectedKey));
}

void CaptainSelectRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button), v(spriteIcon), v(spriteCardFrame), v(spriteGrade), v(spriteKind), v(spritePosition), v(labelName);
  v(labelLevelTitle), v(labelLevel), v(widgetStatus), v(labelPower), v(labelCommandTitle), v(labelCommand);
  v(labelAttackTitle), v(labelAttack), v(labelDefenceTitle), v(labelDefence), v(labelSpeedTitle), v(labelSpeed);
  v(widgetSkill), v(widgetEquipment), v(labelEquipmentTitle), v(markMain), v(markSub), v(markSelected);
  for (auto& r : spriteStars) v(r);
  for (auto& r : uiframeSkills) v(r);
  for (auto& r : uiframeEquipments) v(r);
}

// ---- the page ------------------------------------------------------------------------------

int32_t CaptainSelectPage::subCaptainSlotOpenLevel() {
  return Table::Manager::game_config.GetInt("DEPART_SUB_HERO_SLOT_OPEN");
}

bool CaptainSelectPage::isOpenSubCaptainSlot() {
  // Without command centre data the sub slot counts as closed. At exactly the required level it is
  // open.
  const auto center = Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return center && center->Level() >= subCaptainSlotOpenLevel();
}

void CaptainSelectPage::InitializePage() {
  UiPageForZov::InitializePage();
  const int32_t tabTexts[] = {kTextTabStatus, kTextTabSkill, kTextTabEquipment};
  // The bound of 3 is the length of `tabTexts`; labels beyond that keep their text, and a template
  // with fewer is fine.
  for (size_t i = 0; i < labelTabs.size() && i < 3; ++i) Extension::SetLocalized(labelTabs[i], tabTexts[i]);
  Extension::SetLocalized(labelCancel, kTextCancel);
  Extension::SetLocalized(labelSelect, kTextSelect);
  // The template is only the pattern `Refresh` copies; left active it would appear as a row
  // without a captain.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  Engine::Ref<CaptainSelectPage> self(this);
  for (size_t i = 0; i < buttonTabs.size() && i < 3; ++i) {
    Extension::SetClickEvent(buttonTabs[i], [self, i] {
      // The tab's index is used directly as the category, so the template's buttons must stand in
      // the order status, skill, equipment: button 1 opens `Skill`.
      if (self) self->SetCategory(static_cast<Category>(i));
    });
  }
  Extension::SetClickEvent(buttonCaptainList, [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kNodeCaptainList), false, nullptr);
  });
  Extension::SetClickEvent(buttonCancel, [self] {
    if (self) self->Close();
  });
  Extension::SetClickEvent(buttonSelect, [self] {
    if (self) self->OnClickSelect();
  });
  // When the hero list changes the rows are built anew, and a reused row may now carry another
  // captain, so the marks are set again afterwards. The chosen keys are left as they are.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (!self) return;
        self->Refresh();
        self->RefreshItems();
      },
      EventBind::OpenAndClose);
}

void CaptainSelectPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Placed by the rows' bounds: with no rows yet SetCaptains places it once they are laid out.
  if (scrollView && !_visibleItems.empty()) scrollView->ResetPosition();
}

void CaptainSelectPage::OnClose() {
  // Both callbacks belong to one opening and are dropped with whatever they captured. The caller
  // has to give them again each time it opens the page; `OnClickSelect` relies on this happening
  // inside `Close` and copies its callback first.
  _onSelected = nullptr;
  _onIncludeList = nullptr;
  UiPageForZov::OnClose();
}

// Prepares the page for one fleet. The filter must be stored before `Refresh`, which applies it,
// and the rows must exist before an empty slot can take the first of them. The marks come last,
// once both keys are settled.
CaptainSelectPage& CaptainSelectPage::SetCaptains(const std::string& mainCaptainListKey,
                                                  const std::string& subCaptainListKey,
                                                  CaptainSlotType captainSlotType, SortType sortType,
                                                  Filter onIncludeList) {
  // The title and close mode belong to the surrounding content page, whose data is created if it
  // has none yet. Without such a parent only this step is skipped.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::close;
    shell->Contents->Title = ToLocalize(captainSlotType == CaptainSlotType::Main ? kTextMainTitle : kTextSubTitle);
    shell->Refresh();
  }
  _currentSortType = sortType;
  _currentCaptainSlotIndex = static_cast<int32_t>(captainSlotType);
  _onIncludeList = std::move(onIncludeList);
  Refresh();
  const bool subOpen = isOpenSubCaptainSlot();
  _selectedCaptainListKeys[0] = mainCaptainListKey;
  // A sub captain handed in while the slot is closed is dropped, so confirming cannot hand it
  // back.
  _selectedCaptainListKeys[1] = !subCaptainListKey.empty() && subOpen ? subCaptainListKey : std::string();
  const std::string first = _visibleItems.empty() ? std::string() : _visibleItems.front()->CaptainListKey();
  // Only the slot being edited gets a default. With the main slot edited and empty and rows A, B,
  // C, the main key becomes A, while an empty sub key stays empty. With no rows the default is
  // empty text too.
  if (_currentCaptainSlotIndex == 0 && _selectedCaptainListKeys[0].empty()) {
    _selectedCaptainListKeys[0] = first;
  } else if (_currentCaptainSlotIndex == 1 && subOpen && _selectedCaptainListKeys[1].empty()) {
    _selectedCaptainListKeys[1] = first;
  }
  RefreshItems();
  // The rows are laid out by now, so the view can return to the start of the new list.
  if (scrollView) scrollView->ResetPosition();
  return *this;
}

CaptainSelectPage& CaptainSelectPage::SetCategory(Category category) {
  // Kept as well as applied, because `Refresh` gives the current category to the rows it builds
  // later.
  _currentCategory = category;
  for (const auto& row : _visibleItems) {
    if (row) row->SetCategory(static_cast<int32_t>(category));
  }
  return *this;
}

CaptainSelectPage& CaptainSelectPage::SetOnSelected(OnSelected onSelected) {
  _onSelected = std::move(onSelected);
  return *this;
}

// Rebuilds the list in three steps: return the shown rows to the pool, collect and sort the
// captains, then hand out one row each. It sets neither the chosen keys nor the marks, so callers
// follow it with `RefreshItems`.
void CaptainSelectPage::Refresh() {
  for (auto& row : _visibleItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    if (itemTemplate) row->transform()->SetParent(itemTemplate->transform()->parent(), false);
    _poolItems.push_back(row);
  }
  _visibleItems.clear();
  std::vector<std::shared_ptr<CaptainSelectHero>> heroes;
  if (const auto list = Data::Manager::Common::HeroList()) {
    for (const auto& hero : list->HeroesAccquired) {
      // Without a filter each acquired captain is listed.
      if (hero && (!_onIncludeList || _onIncludeList(*hero))) heroes.push_back(hero);
    }
  }
  // Highest grade first, then stars, then level: grade 5 with 1 star stands before grade 4 with 6
  // stars. Full ties keep the hero list's order because the sort is stable. The comparisons must
  // stay strict, as the sort requires equal captains to compare false both ways.
  std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
    if (a->Grade() != b->Grade()) return a->Grade() > b->Grade();
    if (a->Star() != b->Star()) return a->Star() > b->Star();
    return a->Level() > b->Level();
  });
  Engine::Ref<CaptainSelectPage> self(this);
  for (const auto& hero : heroes) {
    Engine::Ref<CaptainSelectRow> row;
    // A new row is made only once the pool is empty. Going from 10 captains to 7 parks all ten and
    // takes seven back, leaving three for later.
    if (!_poolItems.empty()) {
      row = _poolItems.back();
      _poolItems.pop_back();
    } else if (itemTemplate && grid) {
      row = Engine::Instantiate(itemTemplate, grid->transform());
      if (row) {
        // The tap is bound only on creation; a row from the pool already has its handler, which
        // reads the key `Set` gives it below.
        row->SetOnClickCaptain([self](const std::string& key) {
          if (self) self->OnChangeCaptainListKey(key);
        });
      }
    }
    // With no pooled row and no template or grid to make one, this captain is left out. It also
    // keeps null rows out of `_visibleItems`.
    if (!row) continue;
    if (grid) row->transform()->SetParent(grid->transform(), false);
    // The grid lays its children out in sibling order: a reused row goes to the end.
    row->transform()->SetAsLastSibling();
    // Its tap, bound once when it was made, is part of what it is set back to.
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(hero);
    // A pooled row may still show the tab it was last used with.
    row->SetCategory(static_cast<int32_t>(_currentCategory));
    _visibleItems.push_back(row);
  }
  // Done once after the loop, when all rows have their parent and order.
  if (grid) grid->Reposition();
}

void CaptainSelectPage::RefreshItems() {
  // The selected mark goes to the captain held by the edited slot, so it appears together with
  // that slot's own mark. If the slot is empty no row gets it.
  const std::string& edited = _selectedCaptainListKeys[_currentCaptainSlotIndex == 1 ? 1 : 0];
  for (const auto& row : _visibleItems) {
    if (row) row->SetHighlight(_selectedCaptainListKeys[0], _selectedCaptainListKeys[1], edited);
  }
}

// A tap toggles the edited slot and keeps a captain out of both slots at once. Editing main with A
// and B held, tapping B gives main B and an empty sub; tapping B again empties main as well.
void CaptainSelectPage::OnChangeCaptainListKey(const std::string& listKey) {
  if (listKey.empty()) return;
  // While the sub slot is closed, taps made for it change nothing, the main key included.
  if (_currentCaptainSlotIndex == 1 && !isOpenSubCaptainSlot()) return;
  for (int32_t slot = 0; slot < 2; ++slot) {
    auto& held = _selectedCaptainListKeys[slot];
    if (slot == _currentCaptainSlotIndex) {
      held = held == listKey ? std::string() : listKey;
    } else if (held == listKey) {
      held.clear();
    }
  }
  RefreshItems();
}

void CaptainSelectPage::OnClickSelect() {
  // Keys and callback are copied before closing because `OnClose` clears `_onSelected`. The
  // callback then runs with the page already closed and uses only these copies. Cancelling closes
  // without calling it.
  const auto keys = _selectedCaptainListKeys;
  auto onSelected = _onSelected;
  Close();
  if (onSelected) onSelected(keys[0], keys[1]);
}

void CaptainSelectPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollView), v(grid), v(itemTemplate), v(buttonCaptainList), v(buttonCancel), v(labelCancel), v(buttonSelect),
      v(labelSelect);
  for (auto& b : buttonTabs) v(b);
  for (auto& l : labelTabs) v(l);
  // Shown and parked rows are in separate lists, and a row is in just one of them at a time, so
  // both have to be visited.
  for (auto& row : _visibleItems) v(row);
  for (auto& row : _poolItems) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
