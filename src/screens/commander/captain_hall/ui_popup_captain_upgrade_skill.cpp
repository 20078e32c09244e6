/*
 * Presents one captain skill and sends the request that raises it. SetContent looks up the captain
 * and the table rows, stores what the click handlers need and picks one of three layouts;
 * RefreshNeedCount then follows the inventory event. A touch on the upgrade button only sends the
 * call: the popup reacts when the upgrade event reaches OnUpgraded, which plays the deduction
 * effect and closes at its end. The stored effect handler doubles as the mark that this effect is
 * under way and blocks further upgrade touches.
 */
#include "screens/commander/captain_hall/ui_popup_captain_upgrade_skill.h"

#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_exchange_piece.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using UpgradeSkill = UiPopupCaptainUpgradeSkill;
using Zov::Extension::ToLocalize;
namespace UpgradeSkillText = Zov::Scene::Ui::Extension;

// Runs during static initialisation. A new widget field needs an entry here, in the copy
// constructor and in VisitReferences.
const bool kUpgradeSkillTypes = [] {
  Engine::TemplateTypes::Register<UpgradeSkill>(UpgradeSkill::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UpgradeSkill::labelTitle)
      .Field("labelSkillName", &UpgradeSkill::labelSkillName)
      .Field("skillIcon", &UpgradeSkill::skillIcon)
      .Field("labelCurrentDesc", &UpgradeSkill::labelCurrentDesc)
      .Field("widgetNext", &UpgradeSkill::widgetNext)
      .Field("labelNextDesc", &UpgradeSkill::labelNextDesc)
      .Field("widgetItem", &UpgradeSkill::widgetItem)
      .Field("labelCount", &UpgradeSkill::labelCount)
      .Field("progressbar", &UpgradeSkill::progressbar)
      .Field("spriteItem", &UpgradeSkill::spriteItem)
      .Field("widgetExchange", &UpgradeSkill::widgetExchange)
      .Field("spriteCommonItem", &UpgradeSkill::spriteCommonItem)
      .Field("buttonExchange", &UpgradeSkill::buttonExchange)
      .Field("labelExchange", &UpgradeSkill::labelExchange)
      .Field("widgetLock", &UpgradeSkill::widgetLock)
      .Field("labelLock", &UpgradeSkill::labelLock)
      .Field("buttonUpgrade", &UpgradeSkill::buttonUpgrade)
      .Field("labelUpgrade", &UpgradeSkill::labelUpgrade)
      .Field("buttonConfirm", &UpgradeSkill::buttonConfirm)
      .Field("labelConfirm", &UpgradeSkill::labelConfirm)
      .Field("buttonClose", &UpgradeSkill::buttonClose)
      .Field("widgetEffectPivot", &UpgradeSkill::widgetEffectPivot);
  return true;
}();

// A template, so that buttons and plain widgets are switched by the same call; an empty reference
// is skipped.
template <class W>
void ShowUpgradePart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

// Looks the captain up again at each use instead of keeping a pointer, so a click works on what
// the hero list holds at that moment. A missing list or an empty key gives null.
std::shared_ptr<Data::Target::DataHero::Hero> UpgradeHeroByListKey(const std::string& listKey) {
  auto heroes = Data::Manager::Common::HeroList();
  return heroes && !listKey.empty() ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
}

// The level is printed in the heading and also selects the values in the description, so the line
// for the next level must be asked for with level + 1. At level 3 the current line starts with the
// title and " : 3", the next one with " : 4".
std::string SkillLine(int32_t title, int32_t level, const Table::skill_heroTableItem* row) {
  return Zov::Text::Format("{0} : {1}\n{2}", ToLocalize(title), level, UpgradeSkillText::ToSkillHeroDescription(row, level));
}

}  // namespace

// Copies only the bound widget references. The effect handler, captain key, table rows, level and
// flag keep their defaults, so a copy shares no running effect and has no content until its own
// SetContent.
UpgradeSkill::UiPopupCaptainUpgradeSkill(const UiPopupCaptainUpgradeSkill& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      labelSkillName(other.labelSkillName),
      skillIcon(other.skillIcon),
      labelCurrentDesc(other.labelCurrentDesc),
      widgetNext(other.widgetNext),
      labelNextDesc(other.labelNextDesc),
      widgetItem(other.widgetItem),
      labelCount(other.labelCount),
      progressbar(other.progressbar),
      spriteItem(other.spriteItem),
      widgetExchange(other.widgetExchange),
      spriteCommonItem(other.spriteCommonItem),
      buttonExchange(other.buttonExchange),
      labelExchange(other.labelExchange),
      widgetLock(other.widgetLock),
      labelLock(other.labelLock),
      buttonUpgrade(other.buttonUpgrade),
      labelUpgrade(other.labelUpgrade),
      buttonConfirm(other.buttonConfirm),
      labelConfirm(other.labelConfirm),
      buttonClose(other.buttonClose),
      widgetEffectPivot(other.widgetEffectPivot) {}

void UpgradeSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelSkillName), v(skillIcon), v(labelCurrentDesc), v(widgetNext), v(labelNextDesc), v(widgetItem),
      v(labelCount), v(progressbar), v(spriteItem), v(widgetExchange), v(spriteCommonItem), v(buttonExchange),
      v(labelExchange), v(widgetLock), v(labelLock), v(buttonUpgrade), v(labelUpgrade), v(buttonConfirm),
      v(labelConfirm), v(buttonClose), v(widgetEffectPivot);
}

void UpgradeSkill::InitializePage() {
  PopupContent::InitializePage();
  (void)kUpgradeSkillTypes;
  UpgradeSkillText::SetLocalized(labelUpgrade, kTextUpgrade);
  UpgradeSkillText::SetLocalized(labelConfirm, kTextConfirm);
  UpgradeSkillText::SetLocalized(labelExchange, kTextExchange);
  Engine::Ref<UpgradeSkill> self(this);
  // The captured reference is tested before use, so an empty one makes the click do nothing.
  auto close = [self] {
    if (self) self->Close();
  };
  UpgradeSkillText::SetClickEvent(buttonClose, close);
  UpgradeSkillText::SetClickEvent(buttonConfirm, close);
  UpgradeSkillText::SetClickEvent(buttonUpgrade, [self] {
    if (self) self->OnClickUpgrade();
  });
  UpgradeSkillText::SetClickEvent(buttonExchange, [self] {
    if (self) self->OnClickExchange();
  });
  // Keeps the held count current when the inventory changes while the popup is up, for example
  // after an exchange, without another SetContent.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshNeedCount(); }, EventBind::OpenAndClose);
  // The event's payload is not read; OnUpgraded works from the rows and level stored here.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::OnNotifyHeroUpgradeSkill>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnUpgraded(); }, EventBind::OpenAndClose);
}

// Clears the mark that OnClickUpgrade tests. The popup is pooled, so a handler left over from this
// showing would block the upgrade button in the next one.
void UpgradeSkill::OnClose() {
  _effectHandlerDeduction.reset();
  PopupContent::OnClose();
}

// The need is looked up by the level being left, not the one being reached: going from 3 to 4 asks
// for the entry of level 3. Without a row it is 0.
int32_t UpgradeSkill::NeedCount() const {
  return _skillHeroNeedNumItem ? _skillHeroNeedNumItem->GetNeedNum(_currentSkillLevel) : 0;
}

// Counts the item named by the skill's row; a missing inventory or row counts as 0.
int32_t UpgradeSkill::HeldNeedItems() const {
  auto inventory = Data::Manager::Common::Inventory();
  return inventory && _skillHeroItem ? inventory->GetItemCount(_skillHeroItem->NEED_ITEM) : 0;
}

// heroId is a hero_base key, while the key kept for the click handlers is the LIST_KEY of the
// captain's base row. The stored level and rows are set first because the texts, the bar and the
// need count below are all derived from them.
UpgradeSkill& UpgradeSkill::SetContent(const std::string& heroId, const std::string& skillKey, int32_t skillLevel,
                                       int32_t skillStar) {
  _currentSkillLevel = skillLevel;
  auto heroes = Data::Manager::Common::HeroList();
  auto hero = heroes && !heroId.empty() ? heroes->GetHeroByHeroBaseKey(heroId) : nullptr;
  const auto* base = hero ? hero->BaseItem() : nullptr;
  _heroListKey = base ? base->LIST_KEY : std::string();
  // Both tables use the same skill key, but either row may be missing. The first row drives the
  // name, icon and descriptions, the second the cost area, so they are tested separately.
  _skillHeroItem = skillKey.empty() ? nullptr : Table::Manager::skill_hero.GetItem(skillKey);
  _skillHeroNeedNumItem = skillKey.empty() ? nullptr : Table::Manager::skill_hero_skill_need_num.GetItem(skillKey);
  // Without a row the maximum is 0, so a level of 0 or more never counts as upgradable.
  const int32_t max = _skillHeroItem ? _skillHeroItem->MAX_LEVEL : 0;
  const bool notOwned = !hero || !hero->HasSkill(skillKey);
  // With a maximum of 5, an owned skill at level 4 can be raised and one at level 5 cannot. Held
  // pieces play no part here; they are checked on the click.
  _isUpgradableSkill = !notOwned && skillLevel < max;
  UpgradeSkillText::SetLocalized(labelTitle, notOwned ? kTextTitleLocked : kTextTitle);
  if (_skillHeroItem) {
    if (spriteItem) UpgradeSkillText::SetIconItem(spriteItem, _skillHeroItem->NEED_ITEM);
    if (skillIcon) skillIcon->SetMyCaptainSkill(_skillHeroItem, skillLevel);
    UpgradeSkillText::SetText(labelSkillName, ToLocalize(_skillHeroItem->NAME_));
    UpgradeSkillText::SetText(labelCurrentDesc, SkillLine(notOwned ? kTextNotOwned : kTextCurrent, skillLevel, _skillHeroItem));
    // Depends on the level alone, so a skill the captain does not have yet still previews its next
    // level.
    const bool hasNext = skillLevel < max;
    ShowUpgradePart(widgetNext, hasNext);
    if (hasNext) {
      UpgradeSkillText::SetText(labelNextDesc, SkillLine(notOwned ? kTextNotOwned : kTextNext, skillLevel + 1, _skillHeroItem));
    }
  } else {
    // The popup is pooled: nothing of the last skill stays on show.
    UpgradeSkillText::SetText(labelSkillName, std::string());
    UpgradeSkillText::SetText(labelCurrentDesc, std::string());
    ShowUpgradePart(widgetNext, false);
  }
  // Without a captain or a cost row there is nothing to spend and no reason to give, so only the
  // confirm button remains. Each of the three branches sets all four parts, since the popup may
  // still carry the layout of the last skill.
  if (!hero || !_skillHeroNeedNumItem) {
    ShowUpgradePart(widgetItem, false);
    ShowUpgradePart(widgetLock, false);
    ShowUpgradePart(buttonUpgrade, false);
    ShowUpgradePart(buttonConfirm, true);
  } else if (_isUpgradableSkill) {
    ShowUpgradePart(widgetItem, true);
    ShowUpgradePart(buttonUpgrade, true);
    ShowUpgradePart(widgetLock, false);
    ShowUpgradePart(buttonConfirm, false);
    // The range is set here and the value by RefreshNeedCount at the end, so the bar is filled
    // against the new need.
    if (progressbar) progressbar->SetMinMax(0, NeedCount());
    const auto* list = hero->ListItem();
    // 0 stands for no common item, which hides the exchange part.
    const int32_t common = list ? list->COMMON_ITEM : 0;
    if (common != 0 && spriteCommonItem) UpgradeSkillText::SetIconItem(spriteCommonItem, common);
    ShowUpgradePart(widgetExchange, common != 0);
  } else {
    ShowUpgradePart(widgetItem, false);
    ShowUpgradePart(buttonUpgrade, false);
    ShowUpgradePart(widgetLock, true);
    ShowUpgradePart(buttonConfirm, true);
    // The order matters. An acquired captain below the maximum gets here only when the skill is
    // not owned, since an owned one took the branch above; that is why the star text fits. What
    // remains is a skill at its maximum level.
    if (!hero->IsAccquired()) {
      UpgradeSkillText::SetLocalized(labelLock, kTextNotAcquired);
    } else if (skillLevel < max) {
      UpgradeSkillText::SetText(labelLock, Zov::Text::Format(ToLocalize(kTextUnlockStar), skillStar));
    } else {
      UpgradeSkillText::SetLocalized(labelLock, kTextMaxLevel);
    }
  }
  // Runs for all three layouts and must stay after the rows, the level and the bar's range are
  // set.
  RefreshNeedCount();
  return *this;
}

// The held number is passed on as it is and may exceed the need, such as 30 held for a need of 20.
void UpgradeSkill::RefreshNeedCount() {
  const int32_t held = HeldNeedItems();
  UpgradeSkillText::SetCountNeed(labelCount, held, NeedCount(), 1);
  if (progressbar) progressbar->SetValue(held);
}

// Checks run from the cheapest answer to the request: missing data ends silently, too few pieces
// open the acquire popup, a departed captain gives a toast, and only then is the call sent.
void UpgradeSkill::OnClickUpgrade() {
  auto hero = UpgradeHeroByListKey(_heroListKey);
  // While the spent items fly off, further touches wait for the close.
  if (!hero || _effectHandlerDeduction || !_skillHeroItem || !_skillHeroNeedNumItem) return;
  // Holding exactly the need is enough: 20 of 20 goes on, 19 of 20 opens the acquire popup.
  if (HeldNeedItems() < NeedCount()) {
    if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(_skillHeroItem->NEED_ITEM);
    return;
  }
  if (hero->IsDeparted()) {
    // The name is escaped so that markup characters in a nickname show as plain text.
    Zov::UI::ShowToastMessage(
        Zov::Text::Format(ToLocalize(kTextDeparted), Widgets::EscapeMarkup(hero->NickOrDefaultName())));
    return;
  }
  const auto* base = hero->BaseItem();
  if (!base) return;
  // Sends the key of the captain's base row, not the list key. The popup stays open and its level
  // unchanged until the upgrade event arrives.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::HeroLevelUpSkill>(base->KEY, _skillHeroItem->KEY));
}

// The current need goes along as the amount for the exchange popup.
void UpgradeSkill::OnClickExchange() {
  if (_heroListKey.empty() || !_skillHeroNeedNumItem) return;
  if (auto popup = UI_::OpenPopUp<UiPopupCaptainExchangePiece>()) popup->SetData(_heroListKey, NeedCount());
}

void UpgradeSkill::OnUpgraded() {
  // A handler still held from an earlier event goes back to the pool before it is replaced.
  if (_effectHandlerDeduction) _effectHandlerDeduction->RestoreToPool();
  _effectHandlerDeduction.reset();
  using Zov::Effect::EffectFrame::EffectPool;
  auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData>(kDeductionEffect, true);
  // Comes before the effect is checked, so the upgrade is heard even when there is no effect to
  // show.
  PlaySoundUI(kSoundUpgrade);
  if (!effect || !effect->IsValid()) {
    // Nothing to watch fly off: the popup closes at once.
    Close();
    return;
  }
  // Stored before Play, so the upgrade button is already blocked when the effect starts.
  _effectHandlerDeduction = effect;
  if (widgetEffectPivot) effect->SetParent(widgetEffectPivot->transform());
  Engine::Ref<UpgradeSkill> self(this);
  // The popup may have been closed by hand before the effect ends, so it closes only if it is
  // still open.
  effect->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback([self] {
    if (self && self->IsOpened()) self->Close();
  }));
  effect->Play();
  if (auto data = effect->GetEffectFrameData<Zov::Effect::EffectFrame::FrameData::FxUiCommonDeduction>()) {
    // The count is negative because the pieces are spent: a need of 20 shows as -20. The stored
    // level is still the one SetContent was given, so this is the price of the step just paid.
    data->SetItem(_skillHeroItem ? _skillHeroItem->NEED_ITEM : 0, -NeedCount());
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
