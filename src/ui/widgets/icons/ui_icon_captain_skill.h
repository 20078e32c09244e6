#pragma once
// A captain's skill drawn by a pooled icon (the skill picture, the deco of
// an upgradable skill, a lock mark and a grey look), the slot layouts use
// to show one (it decides lock and grey for the player's own captains and
// reports clicks with the skill key and level), and the skill tooltip.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/icons/ui_icon.h"

namespace Zov::Table {
struct skill_heroTableItem;
}
namespace Zov::Scene::Ui::Content::Tooltip {
class UiFrameTooltip;
}

class XUIGrayScaler;

namespace Zov::Scene::Ui {

class UiIconCaptainSkill : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconCaptainSkill";

  UiIconCaptainSkill() = default;
  UiIconCaptainSkill(const UiIconCaptainSkill&) = default;

  static IconHandle<UiIconCaptainSkill> Get();

  // Becomes SpriteBackground.
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Sprite> spriteUpgradeSkillDeco;
  // Becomes SpriteIcon.
  Engine::Ref<Widgets::Sprite> spriteSkillIcon;
  // Wired in the template; the ability picture rule puts its own target badge.
  Engine::Ref<Widgets::Sprite> spriteIconTarget;
  Engine::Ref<Widgets::Sprite> spriteLock;

  const std::string& SkillKey() const { return _skillKey; }
  const Engine::Ref<XUIGrayScaler>& GrayScaler() const { return _grayScaler; }

  // An empty key or one without a row hides the picture and the deco.
  Engine::Ref<UiIconCaptainSkill> SetCaptainSkill(const std::string& skillKey);
  Engine::Ref<UiIconCaptainSkill> SetCaptainSkill(const Zov::Table::skill_heroTableItem* row);
  Engine::Ref<UiIconCaptainSkill> SetShowLockIcon(bool isShow);
  Engine::Ref<UiIconCaptainSkill> SetGrayScale(bool isGray);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void ForgetLastUse() override;

 private:
  Engine::Ref<XUIGrayScaler> _grayScaler;
  std::string _skillKey;
};

namespace Content {

class UiCaptainSkill : public Engine::Component {
 public:
  // Called with (skill key, skill level).
  using delegateOnClick = std::function<void(const std::string&, int32_t)>;

  UiCaptainSkill() = default;
  // A copy holds no handle of its own.
  UiCaptainSkill(const UiCaptainSkill& other)
      : Engine::Component(other), IconRoot(other.IconRoot), _skillKey(other._skillKey),
        _skillLevel(other._skillLevel) {}

  Engine::Ref<Engine::Transform> IconRoot;

  // Taken on first use and kept for the slot's life.
  const IconHandle<UiIconCaptainSkill>& PooledIconCaptainSkill();
  Engine::Ref<UiIconCaptainSkill> IconCaptainSkill();
  Engine::Ref<Widgets::Widget> IconRootWidget();
  const std::string& SkillKey() const { return _skillKey; }
  int32_t SkillLevel() const { return _skillLevel; }

  // Locked and grey: a skill of a recruited captain of the player's that
  // the captain has not learned.
  Engine::Ref<UiCaptainSkill> SetMyCaptainSkill(const std::string& skillKey, int32_t level);
  Engine::Ref<UiCaptainSkill> SetMyCaptainSkill(const Zov::Table::skill_heroTableItem* row, int32_t level);
  Engine::Ref<UiCaptainSkill> SetOtherCaptainSkill(const std::string& skillKey, int32_t level, bool isShowLock,
                                                   bool isGray);
  Engine::Ref<UiCaptainSkill> SetOtherCaptainSkill(const Zov::Table::skill_heroTableItem* row, int32_t level,
                                                   bool isShowLock, bool isGray);
  Engine::Ref<UiCaptainSkill> SetEmpty();
  // Only stores the callback: the slot button calls it (wired when the slot
  // is created).
  Engine::Ref<UiCaptainSkill> SetClickAction(delegateOnClick onClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Show(const Zov::Table::skill_heroTableItem* row, bool isShowLock, bool isGray);

  IconHandle<UiIconCaptainSkill> _pooledIconCaptainSkill;
  Engine::Ref<Widgets::Widget> _cachedIconRootWidget;
  std::string _skillKey;
  int32_t _skillLevel = 0;
  delegateOnClick _onClick;
};

struct ExtensionUiCaptainSkill {
  // The skill tooltip ("Lv.n name", the level's description) on the slot's
  // icon root; none without a slot or a widget there.
  static Engine::Ref<Tooltip::UiFrameTooltip> AttachTooltip(const Engine::Ref<UiCaptainSkill>& slot,
                                                              const std::string& skillKey, int32_t level,
                                                              bool instance = true);
};

}  // namespace Content
}  // namespace Zov::Scene::Ui
