/*
 * Draws commander skills with a pooled icon and the layout slot that borrows it. The slot resolves
 * an id to its skill_commander row, takes an icon if it holds no live one, then sets picture, grey
 * look and activation effect in one chain. The shown skill's id lives in the icon, not in the
 * slot, so reading it goes through the icon as well. Release hands the icon back, and the next
 * access starts over with another.
 */
#include "ui/widgets/icons/ui_icon_commander_skill.h"

#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui {

namespace {

// The registrations run as this constant is initialised; the strings are the field names the
// templates bind by.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconCommanderSkill>()
      .Inherits<UiIcon>()
      .Field("widgetFxActiveOn", &UiIconCommanderSkill::widgetFxActiveOn)
      .Field("spriteBgActiveSkill", &UiIconCommanderSkill::spriteBgActiveSkill)
      .Field("spriteBgNormalSkill", &UiIconCommanderSkill::spriteBgNormalSkill)
      .Field("spriteSkillIcon", &UiIconCommanderSkill::spriteSkillIcon)
      .Field("spriteIconTarget", &UiIconCommanderSkill::spriteIconTarget)
      .Field("widgetNewIcon", &UiIconCommanderSkill::widgetNewIcon);
  Engine::TemplateTypes::Register<Content::UiCommanderSkillIcon>().Field(
      "IconRoot", &Content::UiCommanderSkillIcon::IconRoot);
  return true;
}();

using Vantel::Framework::Extension::SetShown;

}  // namespace

// ---- UiIconCommanderSkill ----

IconHandle<UiIconCommanderSkill> UiIconCommanderSkill::Get() {
  return GetFromTemplate<UiIconCommanderSkill>(kTemplateName);
}

// Sets no SpriteBackground: this icon has two backgrounds, and Set picks between them.
void UiIconCommanderSkill::Awake() {
  UiIcon::Awake();
  SpriteIcon = spriteSkillIcon;
}

Engine::Ref<XUIGrayScaler> UiIconCommanderSkill::GrayScaleIcon() {
  if (!_cachedGrayScaleIcon) _cachedGrayScaleIcon = sceneObject()->GetComponent<XUIGrayScaler>();
  return _cachedGrayScaleIcon;
}

Engine::Ref<UiIconCommanderSkill> UiIconCommanderSkill::Set(int32_t skillId, bool isNew) {
  return Set(Table::Manager::skill_commander.GetItem(skillId), isNew);
}

Engine::Ref<UiIconCommanderSkill> UiIconCommanderSkill::Set(const Table::skill_commanderTableItem* row, bool isNew) {
  // Must come before the new mark is set: the reset would otherwise come after isNew had been
  // applied and could undo it.
  if (!row) ShowAsMade();
  _skillId = row ? row->KEY : 0;
  SetShown(widgetNewIcon, isNew);
  if (row) {
    if (SpriteIcon) Extension::SetIconAbility(SpriteIcon, *row);
    // ACTIVE 1 shows the active background and 0 the normal one; another value would turn both
    // off. Each row sets both, so a reused icon keeps neither from its last skill.
    if (spriteBgActiveSkill) spriteBgActiveSkill->enabled(row->ACTIVE == 1);
    if (spriteBgNormalSkill) spriteBgNormalSkill->enabled(row->ACTIVE == 0);
  }
  return Engine::Ref<UiIconCommanderSkill>(this);
}

Engine::Ref<UiIconCommanderSkill> UiIconCommanderSkill::SetGrayScale(bool isGray) {
  if (auto scaler = GrayScaleIcon()) scaler->SetGrayScale(isGray);
  return Engine::Ref<UiIconCommanderSkill>(this);
}

Engine::Ref<UiIconCommanderSkill> UiIconCommanderSkill::SetActivated(bool isActivated) {
  SetShown(widgetFxActiveOn, isActivated);
  return Engine::Ref<UiIconCommanderSkill>(this);
}

void UiIconCommanderSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(widgetFxActiveOn);
  v(spriteBgActiveSkill);
  v(spriteBgNormalSkill);
  v(spriteSkillIcon);
  v(spriteIconTarget);
  v(widgetNewIcon);
  v(_cachedGrayScaleIcon);
}

// ---- UiCommanderSkillIcon ----

namespace Content {

// A live icon is reused. A newly taken one is fitted under IconRoot, then depths are adjusted with
// it in place, and last its object is switched on.
const IconHandle<UiIconCommanderSkill>& UiCommanderSkillIcon::PooledIcon() {
  if (_cachedPooledIcon && _cachedPooledIcon->Target()) return _cachedPooledIcon;
  _cachedPooledIcon = UiIconCommanderSkill::Get();
  if (_cachedPooledIcon) {
    auto icon = _cachedPooledIcon->Target();
    Utility::Extensions::SetParentFit(icon, IconRoot);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    icon->sceneObject()->SetActive(true);
  }
  return _cachedPooledIcon;
}

Engine::Ref<UiIconCommanderSkill> UiCommanderSkillIcon::IconCommanderSkill() {
  const auto& handle = PooledIcon();
  return handle ? handle->Target() : Engine::Ref<UiIconCommanderSkill>();
}

// Not a plain read: on a slot without an icon this takes one from the pool first.
int32_t UiCommanderSkillIcon::SkillId() {
  auto icon = IconCommanderSkill();
  return icon ? icon->SkillId() : 0;
}

Engine::Ref<UiCommanderSkillIcon> UiCommanderSkillIcon::SetIcon(int32_t skillId, bool isNew, IconState state) {
  return SetIcon(Table::Manager::skill_commander.GetItem(skillId), isNew, state);
}

Engine::Ref<UiCommanderSkillIcon> UiCommanderSkillIcon::SetIcon(const Table::skill_commanderTableItem* row, bool isNew,
                                                                IconState state) {
  if (auto icon = IconCommanderSkill()) {
    // Both looks are set on each call, so a change of state clears the old one. Disable gives grey
    // without the effect, Activated the effect without grey, Enable and Cooltime neither.
    icon->Set(row, isNew)->SetGrayScale(state == IconState::Disable)->SetActivated(state == IconState::Activated);
  }
  return Engine::Ref<UiCommanderSkillIcon>(this);
}

// The handle is dropped after the icon goes back, so the slot cannot go on changing an icon that
// another user may have taken. Calling it with no icon does nothing.
void UiCommanderSkillIcon::Release() {
  if (_cachedPooledIcon) _cachedPooledIcon->RestoreToPool();
  _cachedPooledIcon.reset();
}

void UiCommanderSkillIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

}  // namespace Content
}  // namespace Zov::Scene::Ui
