#pragma once
// The focus overlay's dimming: plain rectangles that together cover the
// whole widget except the focused targets' rectangles (the cut-outs). Each
// piece is one item frame; items are pooled and never destroyed, and an
// unchanged size with unchanged cut-outs does no work at all, because the
// overlay asks again whenever a target may have moved.
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"
#include "screens/progress/focus/focus_rect.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Focus {

class UiFrameBackgroundItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFrameBackgroundItem";
  UiFrameBackgroundItem() = default;
  UiFrameBackgroundItem(const UiFrameBackgroundItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteBg;

  // Places the item at `x`, `y` of its parent with that size.
  UiFrameBackgroundItem& Set(int32_t x, int32_t y, int32_t width, int32_t height);
  Engine::Ref<Widgets::Widget> widget() const { return _widget; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
};

class UiFrameBackground : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFrameBackground";
  UiFrameBackground() = default;
  // A copy starts unbuilt, with no items of its own.
  UiFrameBackground(const UiFrameBackground& other);

  Engine::Ref<UiFrameBackgroundItem> uiframeItem;
  Engine::Ref<UiFrameBackground> uiframeBackground;

  // Rebuilds the dim pieces around `undrawnRects` unless neither they nor the
  // widget's size changed since the last build.
  UiFrameBackground& SetBackground(const std::vector<RectInt>& undrawnRects);
  // Hides every piece (the items go back to the stack).
  void ClearBackground();

  // The pieces of the current build, in item order.
  const std::vector<RectInt>& currentRects() const { return _currentRects; }
  const std::vector<Engine::Ref<UiFrameBackgroundItem>>& visibleItems() const { return _visibleItems; }
  size_t pooledItemCount() const { return _poolItems.size(); }

  // S divided by the cut-out F: S itself without overlap, else the bands of
  // S around F (top, bottom, left, right; each only when not empty).
  static std::vector<RectInt> Divide(const RectInt& s, const RectInt& f);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
  int32_t _widgetWidth = 0;
  int32_t _widgetHeight = 0;
  std::vector<RectInt> _undrawRects;
  std::vector<RectInt> _currentRects;
  std::vector<RectInt> _beforeRects;
  // The pieces one division gave, before they join the current build.
  std::vector<RectInt> _dividedRect;
  std::vector<Engine::Ref<UiFrameBackgroundItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameBackgroundItem>> _poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Focus
