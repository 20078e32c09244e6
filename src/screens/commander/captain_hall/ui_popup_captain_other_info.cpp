/*
 * Shows one shared captain by clearing out the previous one and placing frames under the table in
 * display order: header, skills title, one frame per skill, equipment title, equipment slots. The
 * header and equipment frames are single instances that move between the table and a parking
 * parent, while titles and skills are clones reused through pools. Each frame's Set turns packet
 * values and table rows into labels and sprites, and skips references that are not set. SetContent
 * drives all of this and may be called repeatedly on the same popup, so each Set also has to
 * overwrite what the last captain left.
 */
#include "screens/commander/captain_hall/ui_popup_captain_other_info.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/tables/captain_tables.h"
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
#include "screens/commander/captain_hall/captain_hall_order.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using OtherPopup = UiPopupCaptainOtherInfo;
using Zov::Extension::ToLocalize;
namespace OtherText = Zov::Scene::Ui::Extension;

// Evaluated once for its side effects; the bool only gives the initializer something to return.
// Each type is keyed by its FullName and each listed member by a string, so a new template field
// needs a Field entry here as well as its declaration. The popup's visible and pool lists are left
// out because they are filled at run time.
const bool kOtherInfoTypes = [] {
  using H = UiFrameCaptainOtherInfo;
  Engine::TemplateTypes::Register<H>(H::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &H::labelName)
      .Field("labelLevel", &H::labelLevel)
      .Field("labelKind", &H::labelKind)
      .Field("spriteKind", &H::spriteKind)
      .Field("captain", &H::captain)
      .Field("spriteStars", &H::spriteStars);
  using T = UiFrameCaptainOtherTitle;
  Engine::TemplateTypes::Register<T>(T::FullName).Inherits<Vantel::Framework::UI::UiFrame>().Field("labelTitle", &T::labelTitle);
  using S = UiFrameCaptainOtherSkill;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &S::labelName)
      .Field("labelDescription", &S::labelDescription)
      .Field("labelCondition", &S::labelCondition)
      .Field("labelMaxLevel", &S::labelMaxLevel)
      .Field("skill", &S::skill);
  using I = UiFrameCaptainOtherEquipItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSlot", &I::spriteSlot)
      .Field("itemSlot", &I::itemSlot)
      .Field("widgetLevel", &I::widgetLevel)
      .Field("labelLevel", &I::labelLevel);
  using E = UiFrameCaptainOtherEquip;
  Engine::TemplateTypes::Register<E>(E::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeEquipItems", &E::uiframeEquipItems);
  using P = OtherPopup;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      .Field("labelName", &P::labelName)
      .Field("buttonClose", &P::buttonClose)
      .Field("buttonConfirm", &P::buttonConfirm)
      .Field("labelConfirm", &P::labelConfirm)
      .Field("widgetItems", &P::widgetItems)
      .Field("uiframeInfo", &P::uiframeInfo)
      .Field("uiframeEquip", &P::uiframeEquip)
      .Field("uiframeTitle", &P::uiframeTitle)
      .Field("uiframeSkill", &P::uiframeSkill)
      .Field("scrollView", &P::scrollView)
      .Field("table", &P::table);
  // The chat opens the popup by name and hands it the shared captain.
  Engine::Messages::Register<P, const Data::Source::Packet::OtherHero&>("SetContent", &P::SetContentByMessage);
  return true;
}();

// An unset reference is skipped, so callers need no check of their own.
template <class W>
void OtherShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Under `parent` at its place, active.
void OtherPlace(const Engine::Ref<Engine::Component>& frame, const Engine::Ref<Engine::Transform>& parent) {
  if (!frame) return;
  frame->transform()->SetParent(parent, false);
  frame->transform()->localPosition({0, 0, 0});
  frame->transform()->localScale({1, 1, 1});
  frame->sceneObject()->SetActive(true);
  // Moving the frame last makes the order of OtherPlace calls the order of the children. Reused
  // frames come out of the pool in no useful order, so SetContent relies on this to keep title,
  // skills and equipment in sequence.
  frame->transform()->SetAsLastSibling();
}

}  // namespace

// ---- parts ----

void UiFrameCaptainOtherInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName), v(labelLevel), v(labelKind), v(spriteKind), v(captain);
  for (auto& s : spriteStars) v(s);
}

// The lookup takes two steps: hero_id finds the hero_base row, and its LIST_KEY finds the
// hero_list row. The texts need both rows, but the stars need only the first, so a captain with a
// base row and no list row still shows its stars.
void UiFrameCaptainOtherInfo::Set(const Data::Source::Packet::OtherHero& hero) {
  const auto* base = Zov::Table::Manager::hero_base.GetItem(hero.hero_id);
  const auto* list = base ? Zov::Table::Manager::hero_list.GetItem(base->LIST_KEY) : nullptr;
  OtherText::SetText(labelName, list ? ToLocalize(list->NAME_) : std::string());
  // Without its rows the captain is unknown: no header text, its level neither.
  OtherText::SetText(labelLevel, list ? Zov::Text::Format(ToLocalize(kTextLevel), hero.level) : std::string());
  OtherText::SetText(labelKind, list ? OtherText::ToHeroKindText(list->KIND) : std::string());
  OtherText::SetIconCaptainKind(spriteKind, list ? list->KIND : 0);
  if (captain) captain->SetOtherCaptainGrade(hero);
  const int32_t stars = base ? base->STAR : 0;
  // With STAR 3 and five sprites, indices 0, 1 and 2 are enabled and 3 and 4 disabled. Every
  // sprite is written on each call, so stars of the previous captain go out, and a STAR above the
  // number of sprites simply lights them all.
  for (size_t i = 0; i < spriteStars.size(); ++i) {
    if (spriteStars[i]) spriteStars[i]->enabled(static_cast<int32_t>(i) < stars);
  }
}

void UiFrameCaptainOtherTitle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
}

void UiFrameCaptainOtherTitle::Set(const std::string& title) { OtherText::SetText(labelTitle, title); }

void UiFrameCaptainOtherSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName), v(labelDescription), v(labelCondition), v(labelMaxLevel), v(skill);
}

void UiFrameCaptainOtherSkill::Awake() {
  UiFrame::Awake();
  OtherText::SetLocalized(labelMaxLevel, kTextMaxLevel);
}

// The base row parameter is unnamed and unused; everything comes from skillKey and the numbers.
// For a skill the captain does not hold, SetContent passes level 1 and hasSkill false.
void UiFrameCaptainOtherSkill::Set(const Table::hero_baseTableItem*, const std::string& skillKey, int32_t skillStar,
                                   int32_t skillLevel, bool hasSkill) {
  const auto* row = Zov::Table::Manager::skill_hero.GetItem(skillKey);
  // The level prefix is written even when the skill has no row; only the name after the space is
  // then empty.
  OtherText::SetText(labelName, Zov::Text::Format(ToLocalize(kTextLevel), skillLevel) + " " +
                                    (row ? ToLocalize(row->NAME_) : std::string()));
  OtherText::SetText(labelDescription, OtherText::ToSkillHeroDescription(row, skillLevel));
  // Stays empty for a held skill, and is still written below, which wipes the unlock text a reused
  // frame may carry from its last skill.
  std::string condition;
  if (!hasSkill) {
    condition = skillStar == 1 ? ToLocalize(kTextUnlockFirstStar)
                               : Zov::Text::Format(ToLocalize(kTextUnlockStar), skillStar);
  }
  OtherText::SetText(labelCondition, condition);
  if (labelMaxLevel) {
    // The mark needs a held skill at its cap. With MAX_LEVEL 5, level 5 shows it and level 4 does
    // not; a skill whose MAX_LEVEL is 1 never shows it, since it would otherwise count as maxed
    // from the start.
    labelMaxLevel->enabled(row && row->MAX_LEVEL != 1 && hasSkill && skillLevel == row->MAX_LEVEL);
  }
  if (skill) skill->SetOtherCaptainSkill(row, skillLevel, !hasSkill, !hasSkill);
}

void UiFrameCaptainOtherEquipItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSlot), v(itemSlot), v(widgetLevel), v(labelLevel);
}

// The code picks only the slot's background icon; a null item means the slot is empty. Both
// branches set the item and the level widget, because the same cell is filled again for the next
// captain.
Engine::Ref<UiFrameCaptainOtherEquipItem> UiFrameCaptainOtherEquipItem::Set(int32_t code,
                                                                            const Data::Source::Packet::EquipItem* item) {
  if (spriteSlot) spriteSlot->spriteName = OtherText::ToEquipmentIconName(code);
  if (item) {
    if (itemSlot) itemSlot->SetGrade(item->item_key, item->grade);
    const auto* row = Zov::Table::Manager::item_base.GetItem(item->item_key);
    OtherShow(widgetLevel, true);
    // The level comes from the item table, not from the packet. If the row is missing, the level
    // widget stays visible with an empty label.
    OtherText::SetText(labelLevel, row ? OtherText::ToLevel(row->LEVEL) : std::string());
  } else {
    if (itemSlot) itemSlot->Clear();
    OtherShow(widgetLevel, false);
  }
  return Engine::Ref<UiFrameCaptainOtherEquipItem>(this);
}

void UiFrameCaptainOtherEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& cell : uiframeEquipItems) v(cell);
}

// Codes map to cells by position: 1601 goes to index 0 and 1606 to index 5. The map is keyed by
// the code as decimal text, and a missing key and a stored null both lead to an empty slot.
void UiFrameCaptainOtherEquip::Set(const std::map<std::string, const Data::Source::Packet::EquipItem*>& equips) {
  for (int32_t code = 1601; code <= 1606; ++code) {
    const size_t index = static_cast<size_t>(code - 1601);
    // A list with fewer than six cells, or with unset ones, just leaves those codes undrawn.
    if (index >= uiframeEquipItems.size() || !uiframeEquipItems[index]) continue;
    auto found = equips.find(std::to_string(code));
    uiframeEquipItems[index]->Set(code, found != equips.end() ? found->second : nullptr);
  }
}

// ---- the popup ----

void OtherPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelName), v(buttonClose), v(buttonConfirm), v(labelConfirm), v(widgetItems), v(uiframeInfo), v(uiframeEquip);
  v(uiframeTitle), v(uiframeSkill), v(scrollView), v(table);
  // The lists made at run time are visited too, pooled frames included, so the visitor reaches
  // each frame the popup holds and not only its template fields.
  for (auto* list : {&_visibleTitles, &_poolTitles}) {
    for (auto& f : *list) v(f);
  }
  for (auto* list : {&_visibleSkills, &_poolSkills}) {
    for (auto& f : *list) v(f);
  }
}

void OtherPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kOtherInfoTypes;
  // The click actions hold this reference and test it before calling Close, so they do nothing
  // once it no longer points to a popup.
  Engine::Ref<OtherPopup> self(this);
  for (const auto& button : {buttonClose, buttonConfirm}) {
    OtherText::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  OtherText::SetLocalized(labelConfirm, kTextConfirm);
  OtherText::SetLocalized(labelName, kTextName);
  // The title and skill frames are only sources for Take. They are switched off here so that they
  // never appear themselves; OtherPlace switches the clones on.
  OtherShow(uiframeTitle, false);
  OtherShow(uiframeSkill, false);
}

void OtherPopup::OnOpen() {
  PopupContent::OnOpen();
  // A reopened popup starts from the reset scroll position instead of where the previous captain
  // was left.
  ExtensionUIScrollView::ResetPositionDelayed(scrollView);
}

void OtherPopup::SetContentByMessage(const Data::Source::Packet::OtherHero& otherHero) { SetContent(otherHero); }

// Reuses a pooled frame if it can and clones the source only when the pool runs out: with five
// skills pooled and seven needed, five are reused and two are instantiated. The result is empty if
// there is neither a pooled frame nor a source, so callers must test it.
template <class TFrame>
Engine::Ref<TFrame> OtherPopup::Take(std::vector<Engine::Ref<TFrame>>& pool, std::vector<Engine::Ref<TFrame>>& visible,
                                     const Engine::Ref<TFrame>& source) {
  Engine::Ref<TFrame> frame;
  // A loop, because a pooled reference may have become empty; such entries are dropped until a
  // usable one turns up.
  while (!frame && !pool.empty()) {
    frame = pool.back();
    pool.pop_back();
  }
  if (!frame && source) frame = Engine::Instantiate(source, table ? table->transform() : transform());
  if (!frame) return {};
  OtherPlace(frame.template As<Engine::Component>(), table ? table->transform() : transform());
  DevKit_::UI_::HandOutOwnClone(frame);
  // Being in the visible list is what lets AllPush collect the frame again; a frame missing from
  // it would stay under the table next to the next captain's content.
  visible.push_back(frame);
  return frame;
}

// Takes everything off the table. The header and equipment frames are only hidden and moved, while
// clones go back to their pools. Calling it twice is harmless, as the visible lists are empty the
// second time.
void OtherPopup::AllPush() {
  const auto parking = widgetItems ? widgetItems->transform() : transform();
  for (const auto& frame : {uiframeInfo.As<Engine::Component>(), uiframeEquip.As<Engine::Component>()}) {
    if (!frame) continue;
    frame->sceneObject()->SetActive(false);
    frame->transform()->SetParent(parking, false);
  }
  auto park = [&parking](auto& visible, auto& pool) {
    for (auto& frame : visible) {
      if (!frame) continue;
      DevKit_::UI_::ParkOwnClone(frame);
      // The frame must leave the table's children, or it would remain among the frames placed for
      // the next captain.
      frame->transform()->SetParent(parking, false);
      pool.push_back(frame);

    }
    visible.clear();
  };
  park(_visibleTitles, _poolTitles);
  park(_visibleSkills, _poolSkills);
}

// AllPush has to come first: it refills the pools that Take draws from and empties the table.
// After that, the order of the calls is the order on screen.
void OtherPopup::SetContent(const Data::Source::Packet::OtherHero& otherHero) {
  AllPush();
  const auto tableRoot = table ? table->transform() : transform();
  if (uiframeInfo) {
    OtherPlace(uiframeInfo.As<Engine::Component>(), tableRoot);
    uiframeInfo->Set(otherHero);
  }
  if (auto title = Take(_poolTitles, _visibleTitles, uiframeTitle)) title->Set(ToLocalize(kTextSkills));
  // Each skill once, at the first star that lists it; shown by that star.
  const auto* base = Zov::Table::Manager::hero_base.GetItem(otherHero.hero_id);
  // Without a base row there are no skill frames, but both titles and the equipment are still
  // placed.
  const auto skills = base ? CaptainHallOrder::SkillUnlockStars(base->LIST_KEY)
                           : std::vector<std::pair<std::string, int32_t>>{};
  for (const auto& [key, star] : skills) {
    auto held = otherHero.skills.find(key);
    const bool has = held != otherHero.skills.end();
    if (auto frame = Take(_poolSkills, _visibleSkills, uiframeSkill)) {
      // A skill first listed at star 3 that the captain lacks becomes Set(base, key, 3, 1, false),
      // so it shows its level 1 description and the unlock text for star 3.
      frame->Set(base, key, star, has ? held->second : 1, has);
    }
  }
  if (auto title = Take(_poolTitles, _visibleTitles, uiframeTitle)) title->Set(ToLocalize(kTextEquipment));
  if (uiframeEquip) {
    // Resolves slot code to item id to item detail. The pointers refer into otherHero, so the map
    // is good only during this call. An id without a detail is stored as null and drawn as an
    // empty slot.
    std::map<std::string, const Data::Source::Packet::EquipItem*> equips;
    for (const auto& [code, id] : otherHero.equips) {
      auto detail = otherHero.equipment_detail.find(id);
      equips[code] = detail != otherHero.equipment_detail.end() ? &detail->second : nullptr;
    }
    OtherPlace(uiframeEquip.As<Engine::Component>(), tableRoot);
    uiframeEquip->Set(equips);
  }
  // Depths are adjusted after the last frame is placed, so that newly cloned frames are covered as
  // well.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  // Laid out now and once more when the parts have measured themselves.
  if (table) {
    table->Reposition();
    table->repositionNow = true;
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
