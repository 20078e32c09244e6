#pragma once
// The commander's skills (skill tree, skill sets, battle skill bars) drawn
// by a pooled icon: the picture, a background telling active skills from
// passive ones, a new mark, an activation effect and a grey look; and the
// slot layouts use, which takes one icon on first use, sets it from a skill
// id or row and a display state, and can give the icon back.
#include <cstdint>

#include "ui/widgets/icons/ui_icon.h"

namespace Zov::Table {
struct skill_commanderTableItem;
}

class XUIGrayScaler;

namespace Zov::Scene::Ui {

class UiIconCommanderSkill : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconCommanderSkill";

  UiIconCommanderSkill() = default;
  UiIconCommanderSkill(const UiIconCommanderSkill&) = default;

  static IconHandle<UiIconCommanderSkill> Get();

  Engine::Ref<Widgets::Sprite> widgetFxActiveOn;
  Engine::Ref<Widgets::Sprite> spriteBgActiveSkill;
  Engine::Ref<Widgets::Sprite> spriteBgNormalSkill;
  // Becomes SpriteIcon.
  Engine::Ref<Widgets::Sprite> spriteSkillIcon;
  // Wired in the template; the ability picture rule puts its own target badge.
  Engine::Ref<Widgets::Sprite> spriteIconTarget;
  Engine::Ref<Widgets::Sprite> widgetNewIcon;

  // The skill_commander key shown; 0 for none.
  int32_t SkillId() const { return _skillId; }
  // The grey-scaler on the icon's object, looked up on first use.
  Engine::Ref<XUIGrayScaler> GrayScaleIcon();

  // Without a row the icon shows itself as made: nothing of its last skill.
  Engine::Ref<UiIconCommanderSkill> Set(int32_t skillId, bool isNew);
  Engine::Ref<UiIconCommanderSkill> Set(const Zov::Table::skill_commanderTableItem* row, bool isNew);
  Engine::Ref<UiIconCommanderSkill> SetGrayScale(bool isGray);
  Engine::Ref<UiIconCommanderSkill> SetActivated(bool isActivated);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void ForgetLastUse() override { _skillId = 0; }

 private:
  int32_t _skillId = 0;
  Engine::Ref<XUIGrayScaler> _cachedGrayScaleIcon;
};

namespace Content {

class UiCommanderSkillIcon : public Engine::Component {
 public:
  enum class IconState : int32_t { Enable = 0, Disable = 1, Activated = 2, Cooltime = 3 };

  UiCommanderSkillIcon() = default;
  // A copy holds no handle of its own.
  UiCommanderSkillIcon(const UiCommanderSkillIcon& other) : Engine::Component(other), IconRoot(other.IconRoot) {}

  Engine::Ref<Engine::Transform> IconRoot;

  // Taken on first access (and after Release).
  const IconHandle<UiIconCommanderSkill>& PooledIcon();
  // None when no icon could be had.
  Engine::Ref<UiIconCommanderSkill> IconCommanderSkill();
  // The icon's skill id; 0 without an icon.
  int32_t SkillId();

  // Grey for Disable, the activation effect for Activated; nothing without an icon.
  Engine::Ref<UiCommanderSkillIcon> SetIcon(int32_t skillId, bool isNew, IconState state = IconState::Enable);
  Engine::Ref<UiCommanderSkillIcon> SetIcon(const Zov::Table::skill_commanderTableItem* row, bool isNew,
                                            IconState state = IconState::Enable);
  // Gives the icon back to the pool; the next use takes one again.
  void Release();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconCommanderSkill> _cachedPooledIcon;
};

}  // namespace Content
}  // namespace Zov::Scene::Ui
