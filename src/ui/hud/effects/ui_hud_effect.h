#pragma once
// The HUD effect page: pooled animation effects that stick to objects of the
// 3D scene (the numbers that rise over a module or a mine), each inside a HUD
// item that follows its object on screen. Posters open it on the 3D effect
// root and play effects in it; it closes itself once its last effect ended.
// Also the skip button of cinematic screens.
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/world/ui_hud.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}

namespace Zov::Scene::Ui::Content::HudEffect {

class UiFrameHudEffectItem : public Zov::Scene::Ui::Content::UiHud, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.HudEffect.UiFrameHudEffectItem";

  UiFrameHudEffectItem() = default;
  UiFrameHudEffectItem(const UiFrameHudEffectItem& other);
  ~UiFrameHudEffectItem() override;

  Engine::Ref<UiFrameHudEffectItem> uiframeEffectItem;
  Engine::Ref<Widgets::Widget> widgetPivot;

  Engine::Ref<Widgets::Widget> WidgetPivot() const { return widgetPivot; }
  // Follows the transform with that offset, from the next camera update.
  Engine::Ref<UiFrameHudEffectItem> StartFollowTarget(const Engine::Ref<Engine::Transform>& target,
                                                      Engine::Vector3 offset);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiHudEffect : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.HudEffect.UiHudEffect";
  using Handler = std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore>;

  UiHudEffect() = default;
  UiHudEffect(const UiHudEffect& other);
  ~UiHudEffect() override;
  static void RegisterTypes();

  Engine::Ref<UiFrameHudEffectItem> uiframeEffectItem;
  Engine::Ref<Widgets::Widget> widgetPivot;

  // Plays the effect (taken from the effect pool with its return at the end,
  // its play data set) over the transform; an effect that is no longer valid
  // is ignored.
  void PlayHudEffect(const Handler& effect, const Engine::Ref<Engine::Transform>& target);
  const std::vector<Engine::Ref<UiFrameHudEffectItem>>& VisibleItems() const { return _visibleEffectItem; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnEffectEnd();
  void ReleaseItems();
  std::vector<Engine::Ref<UiFrameHudEffectItem>> _visibleEffectItem;
  std::vector<Engine::Ref<UiFrameHudEffectItem>> _poolEffectItem;
  std::vector<Handler> _effectHandlers;
};

}  // namespace Zov::Scene::Ui::Content::HudEffect

namespace Zov::Scene::Ui::Content::Skip {

class UiFrameSkip : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skip.UiFrameSkip";
  static constexpr int32_t kTextSkip = 104564;

  UiFrameSkip() = default;
  UiFrameSkip(const UiFrameSkip& other);
  ~UiFrameSkip() override;

  Engine::Ref<Widgets::Button> buttonSkip;
  Engine::Ref<Widgets::Label> labelSkipButton;

  // The skip button runs exactly this action from now on.
  Engine::Ref<UiFrameSkip> SetOnClickSkip(std::function<void()> action);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Skip
