/*
 * Shows one captain in a popup, split into parts for statistics, star progress, skills, equipment
 * slots and equipment sets. The popup keeps only the captain's key. SetContent stores it and calls
 * Refresh, which looks the captain up in the current hero list and passes it to each part's
 * SetHero. Changes to the hero list or the inventory call Refresh again with the same key. As the
 * same parts are redrawn for different captains, each SetHero must also overwrite or hide what the
 * previous captain left behind.
 */
#include "ui/content/commander/ui_popup_captain_info.h"

#include <algorithm>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/widgets/icons/ui_icon_captain.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using CaptainInfoPopup = UiPopupCaptainInfo;
using CaptainInfoStats = UiPopupCaptainInfoStats;
using CaptainInfoStarup = UiPopupCaptainInfoStarup;
using CaptainInfoSkillPlace = UiPopupCaptainInfoSkillItem;
using CaptainInfoSkills = UiPopupCaptainInfoSkill;
using CaptainInfoSlots = UiPopupCaptainInfoEquipmentSlots;
using CaptainInfoSets = UiPopupCaptainInfoSetInfo;
using Zov::Data::Target::DataHero::HeroList;
using CaptainInfoFrame = Vantel::Framework::UI::UiFrame;

// Registers the parts and the popup during static initialization. Members worked out at run time,
// such as the skill stars or the slot list, are not among the registered fields.
const bool kCaptainInfoTypes = [] {
  Engine::TemplateTypes::Register<CaptainInfoStats>(CaptainInfoStats::FullName)
      .Inherits<CaptainInfoFrame>()
      .Field("widgetCaptain", &CaptainInfoStats::widgetCaptain)
      .Field("labelCommandTitle", &CaptainInfoStats::labelCommandTitle)
      .Field("labelSpeedTitle", &CaptainInfoStats::labelSpeedTitle)
      .Field("labelAttackTitle", &CaptainInfoStats::labelAttackTitle)
      .Field("labelDefenceTitle", &CaptainInfoStats::labelDefenceTitle)
      .Field("labelCommand", &CaptainInfoStats::labelCommand)
      .Field("labelSpeed", &CaptainInfoStats::labelSpeed)
      .Field("labelAttack", &CaptainInfoStats::labelAttack)
      .Field("labelDefence", &CaptainInfoStats::labelDefence);
  Engine::TemplateTypes::Register<CaptainInfoStarup>(CaptainInfoStarup::FullName)
      .Inherits<CaptainInfoFrame>()
      .Field("labelTitle", &CaptainInfoStarup::labelTitle)
      .Field("labelCount", &CaptainInfoStarup::labelCount)
      .Field("progressBar", &CaptainInfoStarup::progressBar)
      .Field("spriteItem", &CaptainInfoStarup::spriteItem)
      .Field("spriteStar", &CaptainInfoStarup::spriteStar);
  Engine::TemplateTypes::Register<CaptainInfoSkillPlace>(CaptainInfoSkillPlace::FullName)
      .Inherits<CaptainInfoFrame>()
      .Field("widgetIcon", &CaptainInfoSkillPlace::widgetIcon)
      .Field("spriteIcon", &CaptainInfoSkillPlace::spriteIcon)
      .Field("widgetLock", &CaptainInfoSkillPlace::widgetLock)
      .Field("labelLevel", &CaptainInfoSkillPlace::labelLevel);
  Engine::TemplateTypes::Register<CaptainInfoSkills>(CaptainInfoSkills::FullName)
      .Inherits<CaptainInfoFrame>()
      .Field("labelTitle", &CaptainInfoSkills::labelTitle)
      .Field("skillItems", &CaptainInfoSkills::skillItems);
  Engine::TemplateTypes::Register<CaptainInfoSlots>(CaptainInfoSlots::FullName)
      .Inherits<CaptainInfoFrame>()
      .Field("labelTitle", &CaptainInfoSlots::labelTitle)
      .Field("uiframeWeapon", &CaptainInfoSlots::uiframeWeapon)
      .Field("uiframeHelmet", &CaptainInfoSlots::uiframeHelmet)
      .Field("uiframeArmor", &CaptainInfoSlots::uiframeArmor)
      .Field("uiframeGlove", &CaptainInfoSlots::uiframeGlove)
      .Field("uiframePants", &CaptainInfoSlots::uiframePants)
      .Field("uiframeAccesory", &CaptainInfoSlots::uiframeAccesory);
  Engine::TemplateTypes::Register<CaptainInfoSets>(CaptainInfoSets::FullName)
      .Inherits<CaptainInfoFrame>()
      .Field("labelTitle", &CaptainInfoSets::labelTitle)
      .Field("widgetSet", &CaptainInfoSets::widgetSet)
      .Field("widgetEmpty", &CaptainInfoSets::widgetEmpty)
      .Field("labelSetName", &CaptainInfoSets::labelSetName);
  Engine::TemplateTypes::Register<CaptainInfoPopup>(CaptainInfoPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &CaptainInfoPopup::labelTitle)
      .Field("buttonClose", &CaptainInfoPopup::buttonClose)
      .Field("buttonCaptainSetting", &CaptainInfoPopup::buttonCaptainSetting)
      .Field("labelCaptainSetting", &CaptainInfoPopup::labelCaptainSetting)
      .Field("buttonConfirm", &CaptainInfoPopup::buttonConfirm)
      .Field("labelConfirm", &CaptainInfoPopup::labelConfirm)
      .Field("uiframeStats", &CaptainInfoPopup::uiframeStats)
      .Field("uiframeStarup", &CaptainInfoPopup::uiframeStarup)
      .Field("uiframeSkill", &CaptainInfoPopup::uiframeSkill)
      .Field("uiframeEquipmentSlots", &CaptainInfoPopup::uiframeEquipmentSlots)
      .Field("uiframeSetInfo", &CaptainInfoPopup::uiframeSetInfo);
  return true;
}();

// Switches the widget's whole scene object, so everything beneath it appears or disappears with
// it. An unset widget is skipped.
template <class W>
void ShowInfoPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

std::string InfoText(int32_t id) { return Zov::Extension::ToLocalize(id); }

}  // namespace

// ---- statistics ----

CaptainInfoStats::UiPopupCaptainInfoStats(const UiPopupCaptainInfoStats& other)
    : CaptainInfoFrame(other), widgetCaptain(other.widgetCaptain), labelCommandTitle(other.labelCommandTitle),
      labelSpeedTitle(other.labelSpeedTitle), labelAttackTitle(other.labelAttackTitle),
      labelDefenceTitle(other.labelDefenceTitle), labelCommand(other.labelCommand), labelSpeed(other.labelSpeed),
      labelAttack(other.labelAttack), labelDefence(other.labelDefence) {}

void CaptainInfoStats::VisitReferences(Engine::ReferenceVisitor& v) {
  CaptainInfoFrame::VisitReferences(v);
  v(widgetCaptain), v(labelCommandTitle), v(labelSpeedTitle), v(labelAttackTitle), v(labelDefenceTitle),
      v(labelCommand), v(labelSpeed), v(labelAttack), v(labelDefence);
}

void CaptainInfoStats::Awake() {
  CaptainInfoFrame::Awake();
  Extension::SetLocalized(labelCommandTitle, kTextCommand);
  Extension::SetLocalized(labelSpeedTitle, kTextSpeed);
  Extension::SetLocalized(labelAttackTitle, kTextAttack);
  Extension::SetLocalized(labelDefenceTitle, kTextDefence);
  // The icon is taken once, for the frame's whole life.
  _iconCaptain = UiIconCaptain::Get();
  if (auto icon = IconCaptain()) {
    // The icon is fitted into its own holder if the template has one, else into this frame. The
    // depths are adjusted afterwards, as the icon has only now joined the frame's widgets.
    Utility::Extensions::SetParentFit(icon, widgetCaptain ? widgetCaptain->transform() : transform());
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
}

// Gives an empty reference both when no icon was handed out and when the handle no longer has a
// target, so callers test the result before each use.
Engine::Ref<UiIconCaptain> CaptainInfoStats::IconCaptain() const {
  return _iconCaptain ? _iconCaptain->Target() : Engine::Ref<UiIconCaptain>();
}

void CaptainInfoStats::SetHero(const HeroRef& hero) {
  if (labelCommand) labelCommand->text(Extension::ToNumberWithComma(hero.CMDInt()));
  if (labelSpeed) labelSpeed->text(Extension::ToNumberWithComma(hero.SPDInt()));
  if (labelAttack) labelAttack->text(Extension::ToNumberWithComma(hero.ATKInt()));
  if (labelDefence) labelDefence->text(Extension::ToNumberWithComma(hero.DEFInt()));
  if (auto icon = IconCaptain()) icon->Set(hero.BaseItem(), hero.Level(), 0);
}

// ---- star progress ----

void CaptainInfoStarup::VisitReferences(Engine::ReferenceVisitor& v) {
  CaptainInfoFrame::VisitReferences(v);
  v(labelTitle), v(labelCount), v(progressBar), v(spriteItem);
  for (auto& star : spriteStar) v(star);
}

void CaptainInfoStarup::Awake() {
  CaptainInfoFrame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

// Picks the hero_base row whose cost is shown. A captain not yet acquired uses the base row, which
// holds the price of getting it. An acquired one below the top star uses the next star's row, so
// star 3 reads the row of star 4. At the top star no row is left, and the part shows a plain count
// with a full bar.
void CaptainInfoStarup::SetHero(const HeroRef& hero) {
  const auto* base = hero.BaseItem();
  const Table::hero_baseTableItem* target = nullptr;
  if (!hero.IsAccquired()) {
    target = base;
  } else if (base && hero.Star() < Data::Target::DataHero::Hero::MaxStar()) {
    // A missing next row is logged by the table and shown as the top star.
    target = Table::Manager::hero_base.GetItemByListKeyAndStar(base->LIST_KEY, hero.Star() + 1);
  }
  const int32_t ownItem = hero.NeedItem();
  // An item id of 0 means there is nothing to count, so the inventory is not asked.
  const int64_t owned = ownItem ? Data::Manager::Common::GetItemCountInInventory(ownItem) : 0;
  if (target) {
    Extension::SetCountNeed(labelCount, owned, target->NEED_NUM, 1);
    if (progressBar) {
      // The cast to double keeps the division from truncating: 30 owned of 50 needed gives 0.6,
      // where whole numbers would give 0. A need of 0 or less shows a full bar and avoids dividing
      // by zero.
      progressBar->value(target->NEED_NUM > 0 ? static_cast<float>(static_cast<double>(owned) / target->NEED_NUM)
                                              : 1.0f);
    }
    _shownItem = target->NEED_ITEM;
  } else {
    if (labelCount) labelCount->text(Extension::ToNumberWithComma(owned));
    if (progressBar) progressBar->value(1.0f);
    _shownItem = ownItem;
  }
  if (spriteItem) Extension::SetIconItem(spriteItem, _shownItem);
  // Stars are lit from the left: with 3 stars the sprites at 0, 1 and 2 show and the rest are
  // hidden. A captain that is not acquired lights none, whatever Star returns.
  const int32_t lit = hero.IsAccquired() ? hero.Star() : 0;
  for (size_t i = 0; i < spriteStar.size(); ++i) {
    ShowInfoPart(spriteStar[i], static_cast<int32_t>(i) < lit);
  }
}

// ---- skills ----

void CaptainInfoSkillPlace::VisitReferences(Engine::ReferenceVisitor& v) {
  CaptainInfoFrame::VisitReferences(v);
  v(widgetIcon), v(spriteIcon), v(widgetLock), v(labelLevel);
}

// Draws one skill place. The unnamed parameters, among them the captain's key and the unlock star,
// are accepted but have no effect on what is drawn.
void CaptainInfoSkillPlace::Set(const std::string&, const std::string& skillKey, int32_t skillLevel, int32_t, bool hasSkill,
                     bool, bool isHeroAccquired) {
  const auto* row = Table::Manager::skill_hero.GetItem(skillKey);
  // The place serves every captain the popup shows: a skill without its row
  // shows no icon and no tooltip rather than the last skill's.
  _skillKey = skillKey;
  // The lock marks a skill that an acquired captain still lacks. For a captain the player does not
  // have, the places show no lock at all.
  ShowInfoPart(widgetLock, isHeroAccquired && !hasSkill);
  if (labelLevel) labelLevel->text(hasSkill ? Extension::ToLevel(skillLevel) : std::string());
  // The tooltip belongs on the icon's widget. A template without one falls back to the widget on
  // the place itself.
  const auto tipWidget =
      widgetIcon ? widgetIcon : Engine::Ref<Widgets::Widget>(sceneObject()->GetComponent<Widgets::Widget>());
  if (!row) {
    if (spriteIcon) spriteIcon->spriteName = std::string();
    // Only a tooltip that is already there gets switched off. A place that never had one has
    // nothing to clear.
    if (auto tip = tipWidget ? tipWidget->sceneObject()->GetComponent<Content::Tooltip::UiFrameTooltip>()
                             : Engine::Ref<Content::Tooltip::UiFrameTooltip>()) {
      tip->enabled(false);
    }
    return;
  }
  if (spriteIcon) Extension::SetIconAbility(spriteIcon, *row);
  ExtensionUIWidget::AttachTooltipCaptainSkill(tipWidget, skillKey, skillLevel);
}

void CaptainInfoSkills::VisitReferences(Engine::ReferenceVisitor& v) {
  CaptainInfoFrame::VisitReferences(v);
  v(labelTitle);
  for (auto& item : skillItems) v(item);
}

void CaptainInfoSkills::Awake() {
  CaptainInfoFrame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

// Collects the skills over all star rows of this captain, so skills of higher stars appear before
// they are unlocked. Each is listed once with the star of the row where it was first met, then
// handed to the places from left to right.
void CaptainInfoSkills::SetHero(const HeroRef& hero) {
  const auto* base = hero.BaseItem();
  _heroListKey = base ? base->LIST_KEY : std::string();
  _skillStars.clear();
  // Skill key and unlock star, in the order first met over the rows.
  std::vector<std::pair<std::string, int32_t>> ordered;
  if (!_heroListKey.empty()) {
    if (const auto rows = Table::Manager::hero_base.GetItemsByListKey(_heroListKey)) {
      for (const auto* row : *rows) {
        for (const auto& skill : row->Skills()) {
          // The insert succeeds only for a skill not seen before. If the row of star 1 has A and
          // the row of star 2 has A and B, then A keeps star 1 and B gets star 2.
          if (_skillStars.emplace(skill, row->STAR).second) ordered.emplace_back(skill, row->STAR);
        }
      }
    }
  }
  // Earlier unlocks come first. The sort is stable, so skills that share a star stay in the order
  // the table lists them.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  size_t place = 0;
  for (const auto& [skill, star] : ordered) {
    // Skills beyond the number of places are not drawn.
    if (place >= skillItems.size()) break;
    const auto& item = skillItems[place++];
    if (!item) continue;
    item->sceneObject()->SetActive(true);
    // A skill the captain does not have yet is passed with level 1, which its tooltip then
    // describes. The level label stays empty for it.
    const bool has = hero.HasSkill(skill);
    item->Set(hero.BaseItem() ? hero.BaseItem()->KEY : std::string(), skill, has ? hero.GetSkillLevel(skill) : 1,
              star, has, hero.IsUpgradableSkill(skill), hero.IsAccquired());
  }
  // Places past the last skill are hidden, otherwise they would keep the skills of a captain with
  // more of them. That is also why the loop above switches each used place on again.
  for (; place < skillItems.size(); ++place) {
    if (skillItems[place]) skillItems[place]->sceneObject()->SetActive(false);
  }
}

// ---- equipment slots ----

void CaptainInfoSlots::VisitReferences(Engine::ReferenceVisitor& v) {
  CaptainInfoFrame::VisitReferences(v);
  v(labelTitle), v(uiframeWeapon), v(uiframeHelmet), v(uiframeArmor), v(uiframeGlove), v(uiframePants),
      v(uiframeAccesory);
  // The list holds its own references to the slot frames beside the named fields, so they are
  // visited as well.
  for (auto& [code, slot] : _slots) v(slot);
}

void CaptainInfoSlots::Awake() {
  CaptainInfoFrame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

// Built on first use, because the slot fields must have been filled from the template by then. The
// list has six entries even when some frames are unset, so it is built once and callers check each
// frame. The number beside a frame is the code passed to its Set, and it has to stay paired with
// the right frame: glove is 1605 and pants 1604, out of numeric order.
const std::vector<std::pair<int32_t, Engine::Ref<CaptainInfoSlots::Slot>>>& CaptainInfoSlots::slots() {
  if (_slots.empty()) {
    _slots = {{1601, uiframeWeapon}, {1602, uiframeHelmet}, {1603, uiframeArmor},
              {1605, uiframeGlove},  {1604, uiframePants},  {1606, uiframeAccesory}};
  }
  return _slots;
}

// The part is switched on before its slots are filled. The depths are adjusted last, so that
// whatever the slots added is included.
void CaptainInfoSlots::SetHero(const HeroRef& hero) {
  sceneObject()->SetActive(true);
  for (const auto& [code, slot] : slots()) {
    if (slot) slot->Set(hero, code);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// Goes through the same list as SetHero, so every slot that could have been filled is emptied.
void CaptainInfoSlots::Unset() {
  for (const auto& [code, slot] : slots()) {
    if (slot) slot->Unset();
  }
}

// ---- equipment sets ----

void CaptainInfoSets::VisitReferences(Engine::ReferenceVisitor& v) {
  CaptainInfoFrame::VisitReferences(v);
  v(labelTitle);
  for (auto& w : widgetSet) v(w);
  for (auto& w : widgetEmpty) v(w);
  for (auto& l : labelSetName) v(l);
}

void CaptainInfoSets::Awake() {
  CaptainInfoFrame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

// Fills one place for each equipment set the captain wears, up to the number of places. The first
// loop writes names and tooltips, the second decides for every place whether the set or the empty
// picture shows.
void CaptainInfoSets::SetHero(const HeroRef& hero) {
  const auto sets = hero.GetSetInfos();
  const size_t places = widgetSet.size();
  _shown.clear();
  for (size_t i = 0; i < sets.size() && i < places; ++i) {
    const auto* row = sets[i].first;
    const int32_t equipped = sets[i].second;
    std::string lines;
    for (const auto& option : row->Options()) {
      const auto* ability = Table::Manager::ability_base.GetItem(option.AbilityKey);
      // Only options already reached by the equipped count are listed. With 4 pieces on, the
      // options for 2 and 4 pieces are written and one for 6 is left out.
      if (!ability || option.PieceCount > equipped) continue;
      // The value is written with at most three decimals and no trailing zeros, so 12.5 stays
      // "12.5" and 10 stays "10". The second text follows directly as its unit, or is empty when
      // its id is 0.
      lines += InfoText(ability->DESC1_) + " " +
               Zov::Text::FormatValues("{0:0.###}{1}", option.AbilityValue,
                                       ability->DESC2_ == 0 ? std::string() : InfoText(ability->DESC2_));
      // The option matching the equipped count is taken as the last line and gets no break. With 4
      // pieces on, the 2-piece line ends with a break and the 4-piece line does not.
      if (option.PieceCount != equipped) lines += "\n";
    }
    Shown shown{InfoText(row->NAME_), InfoText(row->DESC_) + "\n" + lines};
    if (widgetSet[i]) ExtensionUIWidget::AttachTooltip(widgetSet[i], shown.title, shown.text);
    // The name list may be shorter than the set places, so its size is checked separately. The
    // empty pictures are checked the same way below.
    if (i < labelSetName.size() && labelSetName[i]) labelSetName[i]->text(shown.title);
    // The move comes after the tooltip and the label have read the texts, since it leaves them
    // unspecified. Each pass adds one entry, so an index in _shown is also the index of its place.
    _shown.push_back(std::move(shown));
  }
  // Runs over all places, not just the filled ones, so places used by an earlier captain turn
  // empty again. With 3 places and 1 set, place 0 shows the set and places 1 and 2 show the empty
  // picture.
  for (size_t j = 0; j < places; ++j) {
    const bool withSet = j < _shown.size();
    ShowInfoPart(widgetSet[j], withSet);
    if (j < widgetEmpty.size()) ShowInfoPart(widgetEmpty[j], !withSet);
  }
}

// ---- popup ----

void CaptainInfoPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonCaptainSetting), v(labelCaptainSetting), v(buttonConfirm), v(labelConfirm),
      v(uiframeStats), v(uiframeStarup), v(uiframeSkill), v(uiframeEquipmentSlots), v(uiframeSetInfo);
}

// Sets up what does not depend on the captain: fixed texts, the closing buttons and the two data
// subscriptions. The handlers hold a reference to the popup and test it before use, since they can
// be called after the popup is gone.
void CaptainInfoPopup::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelCaptainSetting, kTextCaptainSetting);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<CaptainInfoPopup> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  Extension::SetClickEvent(buttonClose, close);
  Extension::SetClickEvent(buttonConfirm, close);
  // Until a captain is shown the button only closes the popup.
  Extension::SetClickEvent(buttonCaptainSetting, close);
  EventHandlerExtensions::BindEvent<HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<HeroList>&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
  // The inventory matters here as well, because the star progress shows how many of the needed
  // item the player owns.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
}

// The key is kept, not the captain, so that later data changes redraw the same one. Calling this
// again with another key switches the open popup over.
void CaptainInfoPopup::SetContent(const std::string& heroKey) {
  _heroKey = heroKey;
  Refresh();
}

void CaptainInfoPopup::Refresh() {
  const auto heroes = Data::Manager::Common::HeroList();
  // The captain is looked up anew on each draw, so the parts work with the list's current data. No
  // list and an unknown key both end in the branch below, which returns before any other part is
  // drawn.
  const auto hero = heroes ? heroes->GetHeroByHeroBaseKey(_heroKey) : nullptr;
  if (!hero) {
    // The slots' icons are pooled pieces, not part of the made popup: give
    // them back so that no item of the last captain is shown.
    if (uiframeEquipmentSlots) uiframeEquipmentSlots->Unset();
    return;
  }
  if (uiframeStats) uiframeStats->SetHero(*hero);
  if (uiframeStarup) uiframeStarup->SetHero(*hero);
  if (uiframeSkill) uiframeSkill->SetHero(*hero);
  if (uiframeEquipmentSlots) uiframeEquipmentSlots->SetHero(*hero);
  if (uiframeSetInfo) uiframeSetInfo->SetHero(*hero);
  const auto* base = hero->BaseItem();
  _heroListKey = base ? base->LIST_KEY : std::string();
  Engine::Ref<CaptainInfoPopup> self(this);
  // Bound again on each draw so that the button follows the captain now shown. The list key is
  // copied into the handler, so the shortcut still has it after Close and does not depend on the
  // popup's own members by then.
  Extension::SetClickEvent(buttonCaptainSetting, [self, listKey = _heroListKey] {
    if (!self) return;
    self->Close();
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodeCaptainInfo), listKey);
  });
}

}  // namespace Zov::Scene::Ui::Content::Popup
