#pragma once
// The tooltip anchor a widget carries: its title, text, time-out and whether
// it opens on a plain press instead of a long press (0.5 s). A press on the
// widget's collider opens the tooltip view on the widget's page, beside the
// widget; releasing the press never closes it.
#include <string>

#include "core/pool/object_pool.h"
#include "platform/engine/component.h"

namespace Widgets {
class BoxCollider;
class Widget;
}  // namespace Widgets
namespace Vantel::Framework::UI {
class UiPage;
}

namespace Zov::Scene::Ui::Content::Tooltip {

class UiFrameTooltipView;

class UiFrameTooltip : public Engine::Component, public Vantel::Framework::IPooledTarget {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Tooltip.UiFrameTooltip";

  UiFrameTooltip() = default;
  // Settings only: a copy has no view and no press.
  UiFrameTooltip(const UiFrameTooltip& other);
  ~UiFrameTooltip() override;

  UiFrameTooltip& SetTitle(std::string title);
  UiFrameTooltip& SetMainText(std::string mainText);
  UiFrameTooltip& SetTitleAndMainText(std::string title, std::string mainText);
  // Seconds the tooltip stays; 0 keeps it until it is closed.
  UiFrameTooltip& SetRemainTime(int seconds);
  // At once on a press, instead of after a long press.
  UiFrameTooltip& SetInstanceShow(bool instanceShow);

  const std::string& title() const { return _title; }
  const std::string& mainText() const { return _mainText; }
  int remainTime() const { return _remainTime; }
  bool instanceShow() const { return _instanceShow; }
  float longTouchTime() const { return _longTouchTime; }

  void OpenTooltip();
  void CloseTooltip();
  Engine::Ref<UiFrameTooltipView> TooltipView() const;
  // The toolkit's press and release on the collider.
  void OnPress(bool pressed);
  // Taken from a pool: off until an attach operation enables it again, so a
  // reused widget never shows the texts of its former use.
  void OnAddFromPool() override;

  Engine::Ref<Widgets::Widget> widget();
  Engine::Ref<Widgets::BoxCollider> boxCollider();
  Engine::Ref<Vantel::Framework::UI::UiPage> page();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CancelPress();

  std::string _title;
  std::string _mainText;
  int _remainTime = 0;
  Engine::Ref<UiFrameTooltipView> _tooltipView;
  bool _instanceShow = true;
  bool _isPressed = false;
  float _elapsedTime = 0.0f;
  float _longTouchTime = 0.5f;
  Engine::Ref<Widgets::BoxCollider> _boxCollider;
  Engine::Ref<Widgets::Widget> _widget;
  Engine::Ref<Vantel::Framework::UI::UiPage> _page;
};

}  // namespace Zov::Scene::Ui::Content::Tooltip
