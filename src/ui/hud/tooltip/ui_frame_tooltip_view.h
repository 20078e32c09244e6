#pragma once
// The tooltip's panel: a title and a text on a background, placed at the
// corner of its anchor that faces the middle of the panel it is shown in and
// pushed back inside that panel and the screen's safe area. It closes after
// its time-out, when its anchor opens another one, or as soon as it moves
// (the list under its anchor scrolled).
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
class Panel;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Tooltip {

class UiFrameTooltip;

// A box in some transform's local space.
struct TooltipBounds {
  Engine::Vector2 min{0, 0};
  Engine::Vector2 max{0, 0};
  Engine::Vector2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  Engine::Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
  Engine::Vector2 extents() const { return {(max.x - min.x) / 2, (max.y - min.y) / 2}; }
};

class UiFrameTooltipView : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Tooltip.UiFrameTooltipView";

  UiFrameTooltipView() = default;
  UiFrameTooltipView(const UiFrameTooltipView& other);
  // Registers the view for templates (once).
  static void RegisterTypes();
  ~UiFrameTooltipView() override;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelContents;

  std::string title() const;
  void title(const std::string& value);
  std::string contents() const;
  void contents(const std::string& value);

  Engine::Ref<UiFrameTooltipView> SetView(UiFrameTooltip& anchor, const std::string& title, const std::string& contents);
  Engine::Ref<UiFrameTooltipView> SetTime(int seconds);
  bool Close() override;
  // The box the content covers, in the reference's local space: a clipping
  // panel's region, else an enabled widget's rectangle, on the content's own
  // object only; empty at the origin without either.
  static TooltipBounds CalculateRelativeWidgetBounds(const Engine::Ref<Engine::Transform>& reference,
                                                     const Engine::Ref<Engine::Transform>& content);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetPosition();
  void WatchMovement();
  Engine::Ref<Widgets::Panel> panel();

  Engine::Ref<Widgets::Widget> _attachWidget;
  Engine::Ref<Widgets::Panel> _panel;
  std::shared_ptr<Rx::Disposable> _tooltipRemainTimer;
  std::shared_ptr<Rx::Disposable> _movementWatch;
  Engine::Vector3 _oldPosition{0, 0, 0};
};

}  // namespace Zov::Scene::Ui::Content::Tooltip
