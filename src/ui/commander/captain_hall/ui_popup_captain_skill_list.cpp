/*
 * Shows a captain's skills in two places: a strip with a fixed number of places, and a popup with
 * a scrolling list that the strip's button opens. Both take the skills and their unlock stars from
 * the same order helper, and a row of the list leads on to the upgrade popup. The skill popup
 * keeps just the captain's list key and looks the hero up again on each hero list event, so its
 * rows follow the current data. The list moves its rows between a visible and a pooled vector and
 * makes new ones when the pool runs out.
 */
#include "ui/commander/captain_hall/ui_popup_captain_skill_list.h"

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
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/commander/captain_hall/captain_hall_order.h"
#include "ui/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using SkillRow = Popup::UiFrameScrollViewItemSkill;
using SkillList = Popup::UiFramsScrollViewSkillList;
using SkillPopup = Popup::UiPopupCaptainSkillList;
using SkillStrip = UiFrameCaptainSkill;
using Zov::Extension::ToLocalize;
namespace SkillText = Zov::Scene::Ui::Extension;

// Runs once during static initialisation and ties the template field names to the members of the
// row, the list, the popup and the strip.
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
      .Field("spriteUpgrade", &SkillRow::spriteUpgrade)
      .Field("labelUpgrade", &SkillRow::labelUpgrade);
  Engine::TemplateTypes::Register<SkillList>(SkillList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &SkillList::scrollView)
      .Field("table", &SkillList::table)
      .Field("uiframeSkill", &SkillList::uiframeSkill);
  Engine::TemplateTypes::Register<SkillPopup>(SkillPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &SkillPopup::labelTitle)
      .Field("buttonClose", &SkillPopup::buttonClose)
      .Field("uiframeSkillList", &SkillPopup::uiframeSkillList);
  Engine::TemplateTypes::Register<SkillStrip>(SkillStrip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("skillPlaces", &SkillStrip::skillPlaces)
      .Field("spriteRedDots", &SkillStrip::spriteRedDots)
      .Field("buttonSkillList", &SkillStrip::buttonSkillList);
  return true;
}();

// A template without this widget is allowed: an unset reference is skipped, so callers need no
// check of their own.
template <class W>
void ShowSkillPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Gives an empty key when the hero has no table row, so callers never read through a null row.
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
      buttonUpgrade(other.buttonUpgrade), spriteUpgrade(other.spriteUpgrade), labelUpgrade(other.labelUpgrade) {}
SkillRow::~UiFrameScrollViewItemSkill() = default;

void SkillRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(skill), v(labelName), v(labelDescription), v(labelCondition), v(labelMaxLevel), v(spriteRedDot);
  v(buttonUpgrade), v(spriteUpgrade), v(labelUpgrade);
}

void SkillRow::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  SkillText::SetLocalized(labelMaxLevel, kTextMaxLevel);
  SkillText::SetLocalized(labelUpgrade, kTextUpgrade);
  // The colour is taken before any Set can turn the button grey. Set puts this value back when a
  // reused row goes from a locked skill to one the captain has.
  if (spriteUpgrade) _upgradeColor = spriteUpgrade->color;
  Engine::Ref<SkillRow> self(this);
  SkillText::SetClickEvent(buttonUpgrade, [self] {
    if (self) self->OnClickUpgrade();
  });
}

void SkillRow::Set(const std::string& heroKey, const std::string& skillKey, int32_t skillStar, int32_t skillLevel,
                   bool hasSkill, bool isUpgradable) {
  // Level stands before star here, the reverse of the parameter order. OnClickUpgrade later reads
  // these values, so the button acts on the skill of the latest Set.
  _upgrade = UpgradeSkill{heroKey, skillKey, skillLevel, skillStar};
  _hasSkill = hasSkill;
  const auto* row = Table::Manager::skill_hero.GetItem(skillKey);
  // Without a table row the level is still shown and the name part stays empty.
  SkillText::SetText(labelName, Zov::Text::Format(ToLocalize(kTextLevel), skillLevel) + " " +
                                    (row ? ToLocalize(row->NAME_) : std::string()));
  SkillText::SetText(labelDescription, SkillText::ToSkillHeroDescription(row, skillLevel));
  // Starts empty and is written in every case, so a reused row loses the condition of its former
  // skill. For a missing skill, star 1 has a text of its own, while star 3 puts the 3 into the
  // general unlock text.
  std::string condition;
  if (!hasSkill) {
    condition = skillStar == 1 ? ToLocalize(kTextUnlockFirstStar) : Zov::Text::Format(ToLocalize(kTextUnlockStar), skillStar);
  }
  SkillText::SetText(labelCondition, condition);
  ShowSkillPart(spriteRedDot, isUpgradable);
  // A skill of one level has nothing to upgrade; one at its top shows so.
  const bool oneLevel = row && row->MAX_LEVEL == 1;
  // With a MAX_LEVEL of 10, a skill the captain has shows the button at level 9 and the top-level
  // label at 10. With a MAX_LEVEL of 1 neither is shown. A missing skill is never at its top,
  // whatever level is passed.
  const bool atTop = row && hasSkill && skillLevel >= row->MAX_LEVEL;
  ShowSkillPart(labelMaxLevel, !oneLevel && atTop);
  ShowSkillPart(buttonUpgrade, !oneLevel && !atTop);
  // Grey is only a tint here: the button stays active and still opens the upgrade popup for a
  // skill the captain does not have yet.
  if (spriteUpgrade) spriteUpgrade->color = hasSkill ? _upgradeColor : Engine::Color(kGreyLevel, kGreyLevel, kGreyLevel);
  if (skill) skill->SetMyCaptainSkill(row, skillLevel);
}

void SkillRow::OnClickUpgrade() {
  // Opening can yield no popup, and then the click does nothing.
  if (auto popup = UI_::OpenPopUp<UiPopupCaptainUpgradeSkill>()) {
    popup->SetContent(_upgrade.heroKey, _upgrade.skillKey, _upgrade.skillLevel, _upgrade.skillStar);
  }
}

// ---- the list ----

SkillList::UiFramsScrollViewSkillList(const UiFramsScrollViewSkillList& other)
    : UiFrame(other), scrollView(other.scrollView), table(other.table), uiframeSkill(other.uiframeSkill) {}
SkillList::~UiFramsScrollViewSkillList() = default;

void SkillList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(table), v(uiframeSkill);
  // Both vectors are visited, because a row parked in the pool is still referenced by this list
  // and will be shown again.
  for (auto& row : _visibleSkills) v(row);
  for (auto& row : _poolSkills) v(row);
}

void SkillList::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  // The template serves only as the source for copies, so it is hidden and does not appear as an
  // extra row.
  if (uiframeSkill) uiframeSkill->sceneObject()->SetActive(false);
}

// Rebuilds the list in two steps: the visible rows are parked, then one row per skill is taken
// from the pool or copied from the template. A null hero stops after the first step and leaves an
// empty list, which is how the popup clears it on closing.
void SkillList::Set(std::shared_ptr<Data::Target::DataHero::Hero> heroInformation, bool isResetScroll) {
  for (const auto& row : _visibleSkills) {
    if (!row) continue;
    row->sceneObject()->SetActive(false);
    // Parked rows move from the table to the list's own transform, so they are no longer among the
    // children the table lays out.
    row->transform()->SetParent(transform(), false);
    _poolSkills.push_back(row);
  }
  _visibleSkills.clear();
  _skillDictionary.clear();
  _heroInformation = std::move(heroInformation);
  if (!_heroInformation) {
    if (isResetScroll && scrollView) scrollView->ResetPosition();
    return;
  }
  // Two different keys are in play: the list key finds the skills and their unlock stars, while
  // the base item's key is what the rows pass to the upgrade popup.
  const std::string listKey = CaptainHallOrder::ListKeyOf(*_heroInformation);
  _skillDictionary = CaptainHallOrder::SkillUnlockStars(listKey);
  const std::string heroKey = SkillListHeroBaseKey(*_heroInformation);
  const auto parent = table ? table->transform() : transform();
  for (const auto& [skillKey, star] : _skillDictionary) {
    const bool has = _heroInformation->HasSkill(skillKey);
    // A skill the captain does not have is shown at level 1, so its description gives the values
    // of the first level.
    const int32_t level = has ? _heroInformation->GetSkillLevel(skillKey) : 1;
    Engine::Ref<SkillRow> row;
    // Loops because a pooled reference may have become null; such entries are dropped. With five
    // parked rows and four skills, four rows come from the back of the pool, one stays there and
    // nothing is copied.
    while (!row && !_poolSkills.empty()) {
      row = _poolSkills.back();
      _poolSkills.pop_back();
    }
    if (!row && uiframeSkill) row = Engine::Instantiate(uiframeSkill, parent);
    // No pooled row and no template means that later skills cannot get a row either, so the loop
    // ends here.
    if (!row) break;
    _visibleSkills.push_back(row);
    row->transform()->SetParent(parent, false);
    row->transform()->SetAsLastSibling();
    // A reused row still has the position from its last layout, so its local transform is put back
    // to neutral before the table places it.
    row->transform()->localPosition({0, 0, 0});
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale({1, 1, 1});
    // Set reads the button colour that Awake stores, so a row copied from the hidden template is
    // activated before it is filled.
    row->sceneObject()->SetActive(true);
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
      uiframeSkillList(other.uiframeSkillList) {}
SkillPopup::~UiPopupCaptainSkillList() = default;

void SkillPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(uiframeSkillList);
}

void SkillPopup::InitializePage() {
  (void)kSkillListTypes;
  PopupContent::InitializePage();
  SkillText::SetLocalized(labelTitle, kTextTitle);
  Engine::Ref<SkillPopup> self(this);
  SkillText::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // A learned or upgraded skill shows at once, where the list was.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        // The hero is looked up by key again, since the update may have brought a new hero object.
        // Passing false leaves the scroll position alone.
        if (self && self->uiframeSkillList) self->uiframeSkillList->Set(self->FindHero(), false);
      },
      EventBind::OpenAndClose);
}

void SkillPopup::OnClose() {
  // With the key cleared, FindHero gives null, so the closed popup no longer stands for a captain.
  // Setting a null hero also releases the list's hold on the old one.
  _heroListKey.clear();
  if (uiframeSkillList) uiframeSkillList->Set(nullptr, false);
  PopupContent::OnClose();
}

// Null stands for three cases: no hero list, no key set, or whatever the list itself answers for a
// key it does not find. The skill list takes null as a request to empty itself.
std::shared_ptr<Data::Target::DataHero::Hero> SkillPopup::FindHero() const {
  const auto heroes = Data::Manager::Common::HeroList();
  return heroes && !_heroListKey.empty() ? heroes->GetHeroByHeroListKey(_heroListKey) : nullptr;
}

SkillPopup& SkillPopup::SetHeroListKey(const std::string& heroListKey) {
  _heroListKey = heroListKey;
  // A newly chosen captain starts at the top of the list, unlike an update of the captain already
  // shown, which keeps the scroll position.
  if (uiframeSkillList) uiframeSkillList->Set(FindHero(), true);
  return *this;
}

}  // namespace Popup

// ---- the strip ----

SkillStrip::UiFrameCaptainSkill(const UiFrameCaptainSkill& other)
    : UiFrame(other), skillPlaces(other.skillPlaces), spriteRedDots(other.spriteRedDots),
      buttonSkillList(other.buttonSkillList) {}
SkillStrip::~UiFrameCaptainSkill() = default;

void SkillStrip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& place : skillPlaces) v(place);
  for (auto& dot : spriteRedDots) v(dot);
  v(buttonSkillList);
}

void SkillStrip::Awake() {
  (void)kSkillListTypes;
  UiFrame::Awake();
  Engine::Ref<SkillStrip> self(this);
  SkillText::SetClickEvent(buttonSkillList, [self] {
    // Without a hero there is no key to pass on, so the popup does not open. The hero is read at
    // the time of the click, which makes a later SetHero count without binding the button again.
    if (!self || !self->_hero) return;
    if (auto popup = UI_::OpenPopUp<SkillPopup>()) popup->SetHeroListKey(CaptainHallOrder::ListKeyOf(*self->_hero));
  });
}

// Fills a fixed set of places and, unlike the popup's list, makes no new ones, so skills beyond
// the last place are left out. With four places and three skills, places 0 to 2 are filled, and
// place 3 is emptied and its red dot hidden. A null hero gives no skills and so empties every
// place.
void SkillStrip::SetHero(std::shared_ptr<Data::Target::DataHero::Hero> hero) {
  _hero = std::move(hero);
  _shown.clear();
  std::vector<std::pair<std::string, int32_t>> skills;
  if (_hero) skills = CaptainHallOrder::SkillUnlockStars(CaptainHallOrder::ListKeyOf(*_hero));
  for (size_t i = 0; i < skillPlaces.size(); ++i) {
    const auto& place = skillPlaces[i];
    // There may be fewer dots than places; a place without one gets an empty reference, which
    // ShowSkillPart skips.
    const auto dot = i < spriteRedDots.size() ? spriteRedDots[i] : Engine::Ref<Widgets::Sprite>();
    // An unset place uses up its index, so the skill of that index is skipped and does not move on
    // to the next place.
    if (!place) continue;
    if (i >= skills.size()) {
      place->SetEmpty();
      ShowSkillPart(dot, false);
      continue;
    }
    const auto& skillKey = skills[i].first;
    const bool has = _hero->HasSkill(skillKey);
    place->SetMyCaptainSkill(skillKey, has ? _hero->GetSkillLevel(skillKey) : 1);
    ShowSkillPart(dot, _hero->IsUpgradableSkill(skillKey));
    // Only skills that were given a place are recorded, so this list can be shorter than the
    // captain's full set.
    _shown.push_back(skillKey);
  }
}

std::vector<std::string> SkillStrip::ShownSkills() const { return _shown; }

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
