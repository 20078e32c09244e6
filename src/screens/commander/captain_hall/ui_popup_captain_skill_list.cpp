/*
 * Fills a captain's skill views: a strip of ready-made slots, a popup with a scrolling list, and
 * the rows of that list. SkillUnlockStars turns the hero's list key into ordered pairs of skill
 * key and star, and each pair feeds the Set of one slot or row. The strip hands the popup a list
 * key rather than the hero, and the popup looks the hero up again on opening and on HeroList
 * events. Clicking a slot or an upgrade button opens the upgrade popup with the values kept from
 * the last Set. List rows are pooled; slots are switched on and off in place.
 */
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"

#include <any>

#include "core/util/text/string_format.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/captain_hall_order.h"
#include "screens/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using SkillRow = Popup::UiFrameScrollViewItemSkill;
using SkillList = Popup::UiFramsScrollViewSkillList;
using SkillPopup = Popup::UiPopupCaptainSkillList;
using SkillStrip = UiFrameCaptainSkill;
using SkillSlot = UiFrameCaptainSkillItem;
using Zov::Extension::ToLocalize;
namespace SkillText = Zov::Scene::Ui::Extension;

// The registrations are a side effect of initialising this constant; its value carries no
// information, and the (void) mentions further down merely count as a use. Each string is a
// registered name independent of the C++ identifier, so renaming a member does not rename its
// field.
const bool kSkillListTypes = [] {
  Engine::TemplateTypes::Register<SkillRow>(SkillRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("skill", &SkillRow::skill)
      .Field("labelName", &SkillRow::labelName)
      .Field("labelDescription", &SkillRow::labelDescription)
      .Field("labelCondition", &SkillRow::labelCondition)
      .Field("labelMaxLevel", &SkillRow::labelMaxLevel)
      .Field("spriteRedDot", &SkillRow::spriteRedDot)
      .Field("buttonUpgrade", &SkillRow::buttonUpgrade)
      .Field("labelUpgrade", &SkillRow::labelUpgrade);
  // Just the layout references are registered. The hero, the skill pairs and the row vectors are
  // run-time state that Set builds.
  Engine::TemplateTypes::Register<SkillList>(SkillList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &SkillList::scrollView)
      .Field("table", &SkillList::table)
      .Field("uiframeSkill", &SkillList::uiframeSkill);
  Engine::TemplateTypes::Register<SkillPopup>(SkillPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &SkillPopup::labelTitle)
      .Field("buttonClose", &SkillPopup::buttonClose)
      .Field("buttonConfirm", &SkillPopup::buttonConfirm)
      .Field("labelConfirm", &SkillPopup::labelConfirm)
      .Field("uiframeSkillList", &SkillPopup::uiframeSkillList);
  Engine::TemplateTypes::Register<SkillSlot>(SkillSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("button", &SkillSlot::button)
      .Field("uiCaptainSkill", &SkillSlot::uiCaptainSkill)
      .Field("labelLevel", &SkillSlot::labelLevel)
      .Field("uiReddot", &SkillSlot::uiReddot);
  Engine::TemplateTypes::Register<SkillStrip>(SkillStrip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &SkillStrip::labelTitle)
      .Field("buttonInformation", &SkillStrip::buttonInformation)
      .Field("uiReddot", &SkillStrip::uiReddot)
      .Field("grid", &SkillStrip::grid)
      .Field("uiframeSkillItems", &SkillStrip::uiframeSkillItems);
  return true;
}();

// A null widget is skipped, so a layout may leave the part out.
template <class W>
void ShowSkillPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Empty when the hero has no base row. A list row then keeps a null hero row and a slot keeps an
// empty id, and both ignore clicks in that state.
std::string SkillListHeroBaseKey(const Data::Target::DataHero::Hero& hero) {
  const auto* row = hero.BaseItem();
  return row ? row->KEY : std::string();
}

}  // namespace

namespace Popup {

// ---- a skill row ----

SkillRow::UiFrameScrollViewItemSkill(const UiFrameScrollViewItemSkill& other)
    : UiFrame(other), skill(other.skill), labelName(other.labelName), labelDescription(other.labelDescription),
      labelCondition(other.labelCondition), labelMaxLevel(other.labelMaxLevel), spriteRedDot(other.spriteRedDot),
      buttonUpgrade(other.buttonUpgrade), labelUpgrade(other.labelUpgrade) {}
// The copy constructor above leaves out what Set writes, so a copied row starts at level 1 and
// star 1 with an empty key.
SkillRow::~UiFrameScrollViewItemSkill() = default;

// A new Engine::Ref member has to be added here and to the copy constructor, since both name their
// members by hand.
void SkillRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(skill), v(labelName), v(labelDescription), v(labelCondition), v(labelMaxLevel), v(spriteRedDot);
  v(buttonUpgrade), v(labelUpgrade);
}

// The fixed texts and the click handler do not depend on the skill, so they are set here and Set
// need not touch them when a row is reused.
void SkillRow::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  SkillText::SetLocalized(labelMaxLevel, kTextMaxLevel);
  SkillText::SetLocalized(labelUpgrade, kTextUpgrade);
  // The handler captures a Ref and tests it at click time, so a click does nothing once the Ref
  // tests false.
  Engine::Ref<SkillRow> self(this);
  SkillText::SetClickEvent(buttonUpgrade, [self] {
    if (self) self->OnClickUpgrade();
  });
}

SkillRow& SkillRow::Set(const std::string& heroId, const std::string& skillKey, int32_t skillStar,
                        int32_t skillLevel, bool hasSkill, bool isUpgradable) {
  // An empty key skips the lookup and stores null, which OnClickUpgrade checks before opening
  // anything.
  _heroBaseItem = heroId.empty() ? nullptr : Table::Manager::hero_base.GetItem(heroId);
  _skillHeroItem = skillKey.empty() ? nullptr : Table::Manager::skill_hero.GetItem(skillKey);
  _skillKey = skillKey;
  _curSkillLevel = skillLevel;
  _skillStar = skillStar;
  const auto* row = _skillHeroItem.Get();
  SkillText::SetText(labelName, Zov::Text::Format(ToLocalize(kTextLevel), skillLevel) + " " +
                                    (row ? ToLocalize(row->NAME_) : std::string()));
  SkillText::SetText(labelDescription, SkillText::ToSkillHeroDescription(row, skillLevel));
  std::string condition;
  // Stays empty for a learned skill, which also wipes the text a reused row had. For an unlearned
  // one, star 1 has its own text without a number, while star 3 puts 3 into kTextUnlockStar.
  if (!hasSkill) {
    condition = skillStar == 1 ? ToLocalize(kTextUnlockFirstStar) : Zov::Text::Format(ToLocalize(kTextUnlockStar), skillStar);
  }
  SkillText::SetText(labelCondition, condition);
  if (skill) skill->SetMyCaptainSkill(row, skillLevel);
  ShowSkillPart(spriteRedDot, isUpgradable);
  // A skill of one level has nothing to upgrade; one at its top shows so.
  const bool oneLevel = row && row->MAX_LEVEL == 1;
  // With MAX_LEVEL 5, a learned skill at 5 shows the top-level label, and one at 4 shows the
  // button. An unlearned skill is never at its top, so it shows the button in grey. With MAX_LEVEL
  // 1 both parts are hidden. Without a table row both flags are false and the button shows.
  const bool atTop = row && hasSkill && skillLevel >= row->MAX_LEVEL;
  ShowSkillPart(labelMaxLevel, !oneLevel && atTop);
  ShowSkillPart(buttonUpgrade, !oneLevel && !atTop);
  // Set both ways: a reused row does not keep the last skill's grey.
  if (buttonUpgrade) buttonUpgrade->SetGrayScaler(!hasSkill);
  return *this;
}

// Level and star are those of the last Set, so they are as current as the last rebuild of the
// list.
void SkillRow::OnClickUpgrade() {
  if (!_heroBaseItem || !_skillHeroItem) return;
  if (auto popup = UI_::OpenPopUp<UiPopupCaptainUpgradeSkill>()) {
    popup->SetContent(_heroBaseItem->KEY, _skillHeroItem->KEY, _curSkillLevel, _skillStar);
  }
}

// ---- the list ----

SkillList::UiFramsScrollViewSkillList(const UiFramsScrollViewSkillList& other)
    : UiFrame(other), scrollView(other.scrollView), table(other.table), uiframeSkill(other.uiframeSkill) {}
SkillList::~UiFramsScrollViewSkillList() = default;

void SkillList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(table), v(uiframeSkill);
  // Pooled rows are still held between rebuilds, so they are visited along with the visible ones.
  for (auto& row : _visibleSkills) v(row);
  for (auto& row : _poolSkills) v(row);
}

void SkillList::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  // The template row serves only as the source for Instantiate, so it is kept out of sight.
  if (uiframeSkill) uiframeSkill->sceneObject()->SetActive(false);
}

// Parks every visible row first, then takes one row per skill, creating rows only when the pool is
// empty. Going from 3 skills to 5 reuses three rows and creates two; going on to 2 skills leaves
// three in the pool.
void SkillList::Set(std::shared_ptr<Data::Target::DataHero::Hero> heroInformation, bool isResetScroll) {
  for (const auto& row : _visibleSkills) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    // Moves the parked row out from under the table, so it is no longer the table's child when the
    // new rows are laid out.
    row->transform()->SetParent(transform(), false);
    _poolSkills.push_back(row);
  }
  _visibleSkills.clear();
  _skillDictionary.clear();
  _heroInformation = std::move(heroInformation);
  // The old rows are parked and the pairs cleared by now, so returning here leaves an empty list.
  if (!_heroInformation) {
    if (isResetScroll && scrollView) scrollView->ResetPosition();
    return;
  }
  const std::string listKey = CaptainHallOrder::ListKeyOf(*_heroInformation);
  _skillDictionary = CaptainHallOrder::SkillUnlockStars(listKey);
  const std::string heroKey = SkillListHeroBaseKey(*_heroInformation);
  const auto parent = table ? table->transform() : transform();
  for (const auto& [skillKey, star] : _skillDictionary) {
    const bool has = _heroInformation->HasSkill(skillKey);
    // An unlearned skill is shown as level 1, so its row describes what unlocking it would give.
    const int32_t level = has ? _heroInformation->GetSkillLevel(skillKey) : 1;
    Engine::Ref<SkillRow> row;
    // Null references in the pool are dropped until a usable row turns up or the pool runs out.
    while (!row && !_poolSkills.empty()) {
      row = _poolSkills.back();
      _poolSkills.pop_back();
    }
    if (!row && uiframeSkill) row = Engine::Instantiate(uiframeSkill, parent);
    // With an empty pool and no template no row can be made; the loop ends, and the rows placed so
    // far are still laid out.
    if (!row) break;
    _visibleSkills.push_back(row);
    row->transform()->SetParent(parent, false);
    // The pool gives rows back in reverse: A, B, C parked come out as C, B, A. Moving each to the
    // end keeps sibling order equal to unlock order.
    row->transform()->SetAsLastSibling();
    // A reused row still has the offset from its last layout, so its local transform is reset.
    row->transform()->localPosition({0, 0, 0});
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale({1, 1, 1});
    // Counterpart of ParkOwnClone above; a row passes through one on leaving the pool and the
    // other on entering it.
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(heroKey, skillKey, star, level, has, _heroInformation->IsUpgradableSkill(skillKey));

  }
  if (table) {
    table->Reposition();
    table->repositionNow = true;
  }
  // After the layout: the view's start is where the laid-out rows begin.
  if (isResetScroll && scrollView) scrollView->ResetPosition();
}

// ---- the popup ----

SkillPopup::UiPopupCaptainSkillList(const UiPopupCaptainSkillList& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm), labelConfirm(other.labelConfirm), uiframeSkillList(other.uiframeSkillList) {}
SkillPopup::~UiPopupCaptainSkillList() = default;

void SkillPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonConfirm), v(labelConfirm), v(uiframeSkillList);
}

void SkillPopup::InitializePage() {
  (void)kSkillListTypes;
  PopupContent::InitializePage();
  SkillText::SetLocalized(labelTitle, kTextTitle);
  SkillText::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<SkillPopup> self(this);
  // Both buttons share this handler; confirm has nothing to apply and simply closes.
  auto close = [self] {
    if (self) self->Close();
  };
  SkillText::SetClickEvent(buttonClose, close);
  SkillText::SetClickEvent(buttonConfirm, close);
  // A learned or upgraded skill shows at once, where the list was.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        // Looking the hero up by key again picks up a hero object that was replaced in the list.
        // After OnClose the key is empty, so this would yield an empty list.
        if (self && self->uiframeSkillList) self->uiframeSkillList->Set(self->FindHero(), false);
      },
      EventBind::OpenAndClose);
}

// The key goes first, so a later FindHero returns null. Set(nullptr) releases the hero and parks
// the rows, which stay in the pool for reuse.
void SkillPopup::OnClose() {
  _heroListKey.clear();
  if (uiframeSkillList) uiframeSkillList->Set(nullptr, false);
  PopupContent::OnClose();
}

// Null when there is no hero list or no key; the list's Set takes that as no captain.
std::shared_ptr<Data::Target::DataHero::Hero> SkillPopup::FindHero() const {
  const auto heroes = Data::Manager::Common::HeroList();
  return heroes && !_heroListKey.empty() ? heroes->GetHeroByHeroListKey(_heroListKey) : nullptr;
}

SkillPopup& SkillPopup::SetContent(const std::string& heroListKey) {
  // Stored before the lookup, because FindHero reads the member.
  _heroListKey = heroListKey;
  if (uiframeSkillList) uiframeSkillList->Set(FindHero(), true);
  return *this;
}

}  // namespace Popup

// ---- a slot of the strip ----

SkillSlot::UiFrameCaptainSkillItem(const UiFrameCaptainSkillItem& other)
    : UiFrame(other), button(other.button), uiCaptainSkill(other.uiCaptainSkill), labelLevel(other.labelLevel),
      uiReddot(other.uiReddot) {}
SkillSlot::~UiFrameCaptainSkillItem() = default;

void SkillSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button), v(uiCaptainSkill), v(labelLevel), v(uiReddot);
}

void SkillSlot::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  Engine::Ref<SkillSlot> self(this);
  SkillText::SetClickEvent(button, [self] {
    if (self) self->OnClick();
  });
}

// Level comes before star here, while the list row's Set takes star before level. Both are
// int32_t, so swapped arguments compile without complaint.
void SkillSlot::Set(const std::string& heroId, const std::string& skillKey, int32_t skillLevel, int32_t skillStar,
                    bool hasSkill, bool isUpgradable) {
  _heroId = heroId;
  _skillKey = skillKey;
  _skillLevel = skillLevel;
  _skillStar = skillStar;
  if (!Table::Manager::skill_hero.GetItem(skillKey)) {
    // A reused slot does not keep the last captain's skill.
    if (uiCaptainSkill) uiCaptainSkill->SetEmpty();
    SkillText::SetText(labelLevel, std::string());
    if (uiReddot) uiReddot->Set(std::string("0"));
    return;
  }
  if (uiCaptainSkill) uiCaptainSkill->SetMyCaptainSkill(skillKey, skillLevel);
  // An unlearned skill shows no level text, although its icon is still given the level passed in.
  SkillText::SetText(labelLevel, hasSkill ? SkillText::ToLevel(skillLevel) : std::string());
  // The red dot is driven by text rather than a flag: "dot" for an upgradable skill, "0"
  // otherwise.
  if (uiReddot) uiReddot->Set(std::string(isUpgradable ? "dot" : "0"));
}

void SkillSlot::OnClick() {
  // Ignores clicks on a slot that was never filled or whose hero has no base key.
  if (_heroId.empty() || _skillKey.empty()) return;
  if (auto popup = UI_::OpenPopUp<Popup::UiPopupCaptainUpgradeSkill>()) {
    popup->SetContent(_heroId, _skillKey, _skillLevel, _skillStar);
  }
}

// ---- the strip ----

SkillStrip::UiFrameCaptainSkill(const UiFrameCaptainSkill& other)
    : UiFrame(other), labelTitle(other.labelTitle), buttonInformation(other.buttonInformation),
      uiReddot(other.uiReddot), grid(other.grid), uiframeSkillItems(other.uiframeSkillItems) {}
SkillStrip::~UiFrameCaptainSkill() = default;

void SkillStrip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(buttonInformation), v(uiReddot), v(grid);
  for (auto& slot : uiframeSkillItems) v(slot);
}

void SkillStrip::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  SkillText::SetLocalized(labelTitle, kTextTitle);
  Engine::Ref<SkillStrip> self(this);
  SkillText::SetClickEvent(buttonInformation, [self] {
    // The key is read at click time, so the button follows whichever hero SetHero stored last and
    // does nothing without one.
    if (!self || self->_heroListKey.empty()) return;
    if (auto popup = UI_::OpenPopUp<SkillPopup>()) popup->SetContent(self->_heroListKey);
  });
}

// A layout requested while the strip was hidden had no next-frame pass, so it is repeated on
// enabling.
void SkillStrip::OnEnable() {
  UiFrame::OnEnable();
  Reposition();
}

// Lays the grid out at once and again one frame later. The second pass needs a coroutine, which is
// started only while the object is active in the hierarchy.
void SkillStrip::Reposition() {
  if (grid) grid->Reposition();
  if (sceneObject()->activeInHierarchy()) StartCoroutine(RepositionNextFrame());
}

Engine::Routine SkillStrip::RepositionNextFrame() {
  co_await Engine::WaitForNextFrame();
  // Tested again, since the grid may have gone during the wait.
  if (grid) grid->Reposition();
}

// Fills slots by index. With 4 slots and 3 skills the last slot is switched off; with 6 skills the
// first 4 are shown and the rest appear only in the list popup.
void SkillStrip::SetHero(std::shared_ptr<Data::Target::DataHero::Hero> hero) {
  _heroListKey = hero ? CaptainHallOrder::ListKeyOf(*hero) : std::string();
  _skillDictionary = _heroListKey.empty() ? std::vector<std::pair<std::string, int32_t>>{}
                                          : CaptainHallOrder::SkillUnlockStars(_heroListKey);
  const std::string heroKey = hero ? SkillListHeroBaseKey(*hero) : std::string();
  for (size_t i = 0; i < uiframeSkillItems.size(); ++i) {
    const auto& slot = uiframeSkillItems[i];
    if (!slot) continue;
    if (i >= _skillDictionary.size()) {
      slot->sceneObject()->SetActive(false);
      continue;
    }
    const auto& [skillKey, star] = _skillDictionary[i];
    // The hero cannot be null here: without one the key and the pairs are empty, so each slot has
    // already left through the branch above.
    const bool has = hero->HasSkill(skillKey);
    slot->sceneObject()->SetActive(true);
    slot->Set(heroKey, skillKey, has ? hero->GetSkillLevel(skillKey) : 1, star, has, hero->IsUpgradableSkill(skillKey));
  }
  // Comes after the loop, so the grid is laid out with the final set of active slots.
  Reposition();
  // Asks the hero rather than the slots, so the dot does not depend on how many skills fit in the
  // strip.
  if (uiReddot) uiReddot->Set(std::string(hero && hero->IsUpgradableAnySkill() ? "dot" : "0"));
}

// Repeats SetHero's rules: it stops at the shorter of slots and skills, and a null slot drops the
// skill at its index instead of shifting it to the next slot.
std::vector<std::string> SkillStrip::ShownSkills() const {
  std::vector<std::string> shown;
  for (size_t i = 0; i < uiframeSkillItems.size() && i < _skillDictionary.size(); ++i) {
    if (uiframeSkillItems[i]) shown.push_back(_skillDictionary[i].first);
  }
  return shown;
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
