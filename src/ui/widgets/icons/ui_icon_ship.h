#pragma once
// Small single-purpose icons: a ship type with its name, type badge and
// tier labels (pooled); a guild mission with its picture, tier frame and,
// for the high grades, a glow sized to the icon (pooled); one item of a
// store package with its count and an optional glow (a frame of the
// package rows, not pooled).
#include <cstdint>
#include <vector>

#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Particle_ {
class ElementParticle;
}

class XUILabel;

namespace Zov::Scene::Ui {

class UiIconShip : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconShip";

  UiIconShip() = default;
  UiIconShip(const UiIconShip&) = default;

  static IconHandle<UiIconShip> Get();

  Engine::Ref<XUILabel> _labelName;
  Engine::Ref<Widgets::Sprite> _spriteType;
  Engine::Ref<XUILabel> _labelType;
  Engine::Ref<XUILabel> _labelGrade;

  int32_t ShipId() const { return _shipId; }
  // The unit_ship row's name, type badge, "T<kind>" and "T<grade>" in its
  // grade colour; a label the template lacks is skipped.
  Engine::Ref<UiIconShip> Set(int32_t shipId);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void ForgetLastUse() override { _shipId = 0; }

 private:
  int32_t _shipId = 0;
};

class UIIconGuildMission : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconGuildMission";
  // The grade of the first glow of widgetFxGrade.
  static constexpr int32_t kFirstFxGrade = 5;

  UIIconGuildMission() = default;
  UIIconGuildMission(const UIIconGuildMission&) = default;

  static IconHandle<UIIconGuildMission> Get();

  // One glow per high grade, from kFirstFxGrade up.
  std::vector<Engine::Ref<DevKit_::Particle_::ElementParticle>> widgetFxGrade;

  // The icon's own widget, looked up on first use.
  Engine::Ref<Widgets::Widget> Widget();
  // A quest id without a guild_quest row puts the icon back as made (nothing
  // of its last mission, glows hidden) and does not show it.
  Engine::Ref<UIIconGuildMission> Set(int32_t questId);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::Widget> _cachedWidget;
};

class UiIconPackageitem : public Vantel::Framework::UI::UiFrame {
 public:
  UiIconPackageitem() = default;
  UiIconPackageitem(const UiIconPackageitem&) = default;

  // Wired in the template; not read.
  Engine::Ref<UiIconPackageitem> uiframePackageItem;
  Engine::Ref<Widgets::Widget> widgetFxInner;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  // The count block, shown for a count above 0.
  Engine::Ref<Widgets::Widget> widgetDetail;
  Engine::Ref<Widgets::Label> labelNum;
  Engine::Ref<Widgets::Widget> widgetFxOuter;

  void Set(int32_t itemKey, int64_t count, bool isGlow);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui
