/*
 * Puts a captain skill on screen in two layers: a pooled icon that draws a skill_hero row, and a
 * layout slot that borrows the icon and remembers which skill and level it stands for. The slot's
 * setters store key and level first, then go through Show, which takes an icon if the slot has no
 * live one and sets its picture, lock and grey together. A click reads the stored pair, so it
 * reports what was set last. For the player's own captains, lock and grey are worked out here from
 * the hero list; otherwise the caller decides them.
 */
#include "ui/widgets/icons/ui_icon_captain_skill.h"

#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui {

namespace {

// Initialising this constant is what runs the registrations. The strings are the names the
// templates bind by, so renaming a member does not by itself rename the template field.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconCaptainSkill>()
      .Inherits<UiIcon>()
      .Field("spriteBg", &UiIconCaptainSkill::spriteBg)
      .Field("spriteUpgradeSkillDeco", &UiIconCaptainSkill::spriteUpgradeSkillDeco)
      .Field("spriteSkillIcon", &UiIconCaptainSkill::spriteSkillIcon)
      .Field("spriteIconTarget", &UiIconCaptainSkill::spriteIconTarget)
      .Field("spriteLock", &UiIconCaptainSkill::spriteLock);
  Engine::TemplateTypes::Register<Content::UiCaptainSkill>().Field("IconRoot", &Content::UiCaptainSkill::IconRoot);
  return true;
}();

using Vantel::Framework::Extension::SetShown;

// Turns "no key" into "no row" without asking the table, so callers have just the null row to
// handle.
const Table::skill_heroTableItem* SkillRow(const std::string& key) {
  return key.empty() ? nullptr : Table::Manager::skill_hero.GetItem(key);
}

// Whether the player's captain that owns this skill is recruited and has
// not learned it yet. Only the four ability columns name a captain's skills.
bool IsLockedForMe(const std::string& skillKey) {
  if (skillKey.empty()) return false;
  // Walks hero_base from the start, and the first captain with the skill in an ability column
  // settles the answer; later rows naming the same skill are not looked at.
  for (const auto& entry : Table::Manager::hero_base.dicData) {
    if (!entry.value) continue;
    const auto& row = *entry.value;
    // Blank ability columns never count as a match.
    const auto matches = [&](const std::string& ability) { return !ability.empty() && ability == skillKey; };
    if (!(matches(row.ABILITY1) || matches(row.ABILITY2) || matches(row.ABILITY3) || matches(row.ABILITY4))) continue;
    const auto list = Data::Manager::Common::HeroList();
    const auto hero = list ? list->GetHeroByHeroListKey(row.LIST_KEY) : nullptr;
    // A captain missing from the list or not yet recruited gives false. For a skill in ABILITY3:
    // recruited without it gives true, recruited with it false, not recruited false.
    return hero && hero->IsAccquired() && !hero->HasSkill(skillKey);
  }
  return false;
}

}  // namespace

// ---- UiIconCaptainSkill ----

IconHandle<UiIconCaptainSkill> UiIconCaptainSkill::Get() {
  return GetFromTemplate<UiIconCaptainSkill>(kTemplateName);
}

void UiIconCaptainSkill::Awake() {
  UiIcon::Awake();
  SpriteBackground = spriteBg;
  SpriteIcon = spriteSkillIcon;
  _grayScaler = sceneObject()->GetComponent<XUIGrayScaler>();
}

// Clears the key so that SkillKey() does not go on naming the skill of the icon's previous use.
void UiIconCaptainSkill::ForgetLastUse() { _skillKey.clear(); }

Engine::Ref<UiIconCaptainSkill> UiIconCaptainSkill::SetCaptainSkill(const std::string& skillKey) {
  return SetCaptainSkill(SkillRow(skillKey));
}

// The key follows the row, so a null row leaves an empty key as well as a hidden picture and deco.
Engine::Ref<UiIconCaptainSkill> UiIconCaptainSkill::SetCaptainSkill(const Table::skill_heroTableItem* row) {
  _skillKey = row ? row->KEY : std::string();
  SetShown(spriteSkillIcon, row != nullptr);
  SetShown(spriteUpgradeSkillDeco, row != nullptr);
  if (row) {
    if (spriteSkillIcon) Extension::SetIconAbility(spriteSkillIcon, *row);
    // Decided anew for each row because the icon is reused: MAX_LEVEL 1 turns the deco off, 2 or
    // more turns it on.
    if (spriteUpgradeSkillDeco) spriteUpgradeSkillDeco->enabled(row->MAX_LEVEL > 1);
  }
  return Engine::Ref<UiIconCaptainSkill>(this);
}

Engine::Ref<UiIconCaptainSkill> UiIconCaptainSkill::SetShowLockIcon(bool isShow) {
  SetShown(spriteLock, isShow);
  return Engine::Ref<UiIconCaptainSkill>(this);
}

// Does nothing when the icon's object carries no grey-scaler; the chain goes on either way.
Engine::Ref<UiIconCaptainSkill> UiIconCaptainSkill::SetGrayScale(bool isGray) {
  if (_grayScaler) _grayScaler->SetGrayScale(isGray);
  return Engine::Ref<UiIconCaptainSkill>(this);
}

// Hands the base's references and then this class's own to the visitor; a new Ref member needs its
// line here too.
void UiIconCaptainSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(spriteBg);
  v(spriteUpgradeSkillDeco);
  v(spriteSkillIcon);
  v(spriteIconTarget);
  v(spriteLock);
  v(_grayScaler);
}

// ---- UiCaptainSkill ----

namespace Content {

// Wires the button once. Without a button on the slot's object, clicks are not reported, whatever
// SetClickAction stores.
void UiCaptainSkill::Awake() {
  auto button = sceneObject()->GetComponent<Widgets::Button>();
  if (!button) return;
  Engine::Ref<UiCaptainSkill> self(this);
  Extension::SetClickEvent(button, [self] {
    // Callback, key and level are read at the click, not when wired, so later setters need no
    // rewiring. An empty callback is skipped.
    if (self && self->_onClick) self->_onClick(self->_skillKey, self->_skillLevel);
  });
}

// Keeps the held icon while its target is alive and otherwise takes another. The icon is parented
// before the depths are adjusted, so that the adjustment under the slot takes it in. The handle
// returned is empty when no icon could be had.
const IconHandle<UiIconCaptainSkill>& UiCaptainSkill::PooledIconCaptainSkill() {
  if (_pooledIconCaptainSkill && _pooledIconCaptainSkill->Target()) return _pooledIconCaptainSkill;
  _pooledIconCaptainSkill = UiIconCaptainSkill::Get();
  if (_pooledIconCaptainSkill) {
    Utility::Extensions::SetParentFit(_pooledIconCaptainSkill->Target(), IconRoot);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  return _pooledIconCaptainSkill;
}

Engine::Ref<UiIconCaptainSkill> UiCaptainSkill::IconCaptainSkill() {
  const auto& handle = PooledIconCaptainSkill();
  return handle ? handle->Target() : Engine::Ref<UiIconCaptainSkill>();
}

// Only a found widget is cached; after a miss the next call looks again.
Engine::Ref<Widgets::Widget> UiCaptainSkill::IconRootWidget() {
  if (!_cachedIconRootWidget && IconRoot) _cachedIconRootWidget = IconRoot->sceneObject()->GetComponent<Widgets::Widget>();
  return _cachedIconRootWidget;
}

// Activates the slot first, which undoes an earlier SetEmpty. A null row still leaves the slot
// active, with the icon's picture hidden.
void UiCaptainSkill::Show(const Table::skill_heroTableItem* row, bool isShowLock, bool isGray) {
  sceneObject()->SetActive(true);
  if (auto icon = IconCaptainSkill()) icon->SetCaptainSkill(row)->SetShowLockIcon(isShowLock)->SetGrayScale(isGray);
}

Engine::Ref<UiCaptainSkill> UiCaptainSkill::SetMyCaptainSkill(const std::string& skillKey, int32_t level) {
  return SetMyCaptainSkill(SkillRow(skillKey), level);
}

Engine::Ref<UiCaptainSkill> UiCaptainSkill::SetMyCaptainSkill(const Table::skill_heroTableItem* row, int32_t level) {
  _skillKey = row ? row->KEY : std::string();
  _skillLevel = level;
  // Reads the key stored just above, and the one answer drives both the lock mark and the grey
  // look.
  const bool locked = IsLockedForMe(_skillKey);
  Show(row, locked, locked);
  return Engine::Ref<UiCaptainSkill>(this);
}

Engine::Ref<UiCaptainSkill> UiCaptainSkill::SetOtherCaptainSkill(const std::string& skillKey, int32_t level,
                                                                 bool isShowLock, bool isGray) {
  // Keeps the key as given even if it has no row, so a click still reports it; the row overload
  // stores an empty key for a null row.
  _skillKey = skillKey;
  _skillLevel = level;
  Show(SkillRow(skillKey), isShowLock, isGray);
  return Engine::Ref<UiCaptainSkill>(this);
}

Engine::Ref<UiCaptainSkill> UiCaptainSkill::SetOtherCaptainSkill(const Table::skill_heroTableItem* row, int32_t level,
                                                                 bool isShowLock, bool isGray) {
  _skillKey = row ? row->KEY : std::string();
  _skillLevel = level;
  Show(row, isShowLock, isGray);
  return Engine::Ref<UiCaptainSkill>(this);
}

// Hides the whole slot but keeps its icon and click callback, ready for the next setter.
Engine::Ref<UiCaptainSkill> UiCaptainSkill::SetEmpty() {
  sceneObject()->SetActive(false);
  _skillKey.clear();
  _skillLevel = 0;
  return Engine::Ref<UiCaptainSkill>(this);
}

Engine::Ref<UiCaptainSkill> UiCaptainSkill::SetClickAction(delegateOnClick onClick) {
  _onClick = std::move(onClick);
  return Engine::Ref<UiCaptainSkill>(this);
}

void UiCaptainSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
  v(_cachedIconRootWidget);
}

// Uses the key and level passed in, not those stored in the slot, so the caller must pass the pair
// it wants described.
Engine::Ref<Tooltip::UiFrameTooltip> ExtensionUiCaptainSkill::AttachTooltip(const Engine::Ref<UiCaptainSkill>& slot,
                                                                            const std::string& skillKey, int32_t level,
                                                                            bool instance) {
  if (!slot) return {};
  auto widget = slot->IconRootWidget();
  if (!widget) return {};
  return ExtensionUIWidget::AttachTooltipCaptainSkill(widget, skillKey, level, instance);
}

}  // namespace Content
}  // namespace Zov::Scene::Ui
