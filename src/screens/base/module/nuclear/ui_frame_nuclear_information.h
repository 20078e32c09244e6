#pragma once
// Three small frames of the nuclear module's screens that show one
// convergence: its card in the favourites (icon, name, ability lines and the
// favourite, change and unequip buttons), one ability line of it, and the
// tooltip over a convergence icon that lists the catalysts it needs, greying
// those the module does not hold and following the icon it belongs to.
#include <functional>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct skill_buffspTableItem;
}
class XUIGrayScaler;

namespace Zov::Scene::Ui::Content::Module::Nuclear {

class UiFrameNuclearAbilitySlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiFrameNuclearAbilitySlot";
  UiFrameNuclearAbilitySlot() = default;
  UiFrameNuclearAbilitySlot(const UiFrameNuclearAbilitySlot& other);

  Engine::Ref<UiFrameNuclearAbilitySlot> uiframeAbilitySlot;
  Engine::Ref<Widgets::Label> labelAbilityName, labelAbilityValue;

  // A null row hides both labels.
  Engine::Ref<UiFrameNuclearAbilitySlot> Set(const Zov::Table::skill_buffspTableItem* row);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameNuclearInformation : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiFrameNuclearInformation";
  UiFrameNuclearInformation() = default;
  UiFrameNuclearInformation(const UiFrameNuclearInformation& other);

  Engine::Ref<UiFrameNuclearInformation> uiframeNuclearItem;
  Engine::Ref<Widgets::Sprite> spriteIconNuclear;
  Engine::Ref<Widgets::Label> labelNuclearName, labelTitle;
  Engine::Ref<Widgets::Widget> widgetAbilities;
  Engine::Ref<UiFrameNuclearAbilitySlot> uiframeAbilityItem;
  Engine::Ref<Widgets::Grid> gridAbilities;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFavoritesOff, buttonChange, buttonUnequip;
  Engine::Ref<Widgets::Sprite> spriteFavoritesOffButton, spriteFavoritesOffInactiveButton, spriteChangeButton,
      spriteChangeInactiveButton, spriteUnequipButton, spriteUnequipInactiveButton;

  Engine::Ref<UiFrameNuclearInformation> Set(int32_t convergenceKey, bool isActiveVIP);
  Engine::Ref<UiFrameNuclearInformation> SetOnClickFavoriteOffButton(std::function<void(int32_t)> action);
  Engine::Ref<UiFrameNuclearInformation> SetOnClickChangeButton(std::function<void(int32_t)> action);
  void AllPush();
  int32_t ConvergenceKey() const { return _convergenceKey; }
  const std::vector<Engine::Ref<UiFrameNuclearAbilitySlot>>& VisibleItems() const { return _visibleEffectItems; }
  size_t PoolCount() const { return _poolEffectItems.size(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<UiFrameNuclearAbilitySlot>> _visibleEffectItems;
  std::vector<Engine::Ref<UiFrameNuclearAbilitySlot>> _poolEffectItems;
  std::function<void(int32_t)> _onClickFavoriteOffButton, _onClickChangeButton;
  int32_t _convergenceKey = -1;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear

namespace Zov::Scene::Ui::Content::Module::Nuclear::Tooltip {

class UiNuclearToolTip : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Tooltip.UiNuclearToolTip";
  UiNuclearToolTip() = default;
  UiNuclearToolTip(const UiNuclearToolTip& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelTitle;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSlot;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteCatalystsIcon;

  // Remembers the icon and moves onto it at once; the tooltip then follows it every frame.
  Engine::Ref<UiNuclearToolTip> SetTarget(const Engine::Ref<Engine::Transform>& target);
  Engine::Ref<UiNuclearToolTip> Set(int32_t convergenceKey);
  const std::vector<Engine::Ref<XUIGrayScaler>>& GrayScalers() const { return _grayScalers; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FollowTarget();
  std::vector<Engine::Ref<XUIGrayScaler>> _grayScalers;
  Engine::Ref<Engine::Transform> _target;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Tooltip
