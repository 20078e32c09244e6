#pragma once
// A panel: a group of widgets drawn together, with its own draw depth, and
// optionally a clip region that limits what shows (soft clipping), or that
// only constrains the content (constrained, nothing cut off). The clip region
// is `baseClipRegion` (centre x, y and size w, h in the panel's local space)
// moved by `clipOffset`; a scroll view moves the panel's transform and the
// clip offset the opposite way, so the region stays in place on screen while
// the content moves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/ui_rect.h"

namespace Engine {
class MaterialPropertyBlock;
}

namespace Widgets {

class Widget;
struct DrawCall;

enum class Clipping { None = 0, SoftClip = 1, ConstrainButDontClip = 2 };

class Panel : public UiRect {
 public:
  // How the panel's draw calls take their render queues: after the panel
  // drawn before it (from 3000 for the first), from `startingRenderQueue`, or
  // all at `startingRenderQueue`.
  enum class RenderQueue { Automatic = 0, StartAt = 1, Explicit = 2 };

  Panel() = default;
  Panel(const Panel&) = default;

  Clipping clipping = Clipping::None;
  Engine::Vector2 clipSoftness{4, 4};
  RenderQueue renderQueue = RenderQueue::Automatic;
  int startingRenderQueue = 3000;
  int sortingOrder = 0;
  std::string sortingLayerName;
  // Whether the batch carries normals and tangents, and second uvs.
  bool generateNormals = false;
  bool generateUV2 = false;

  int depth() const { return depth_; }
  void depth(int value);

  Engine::Vector4 baseClipRegion() const { return baseClipRegion_; }
  void baseClipRegion(Engine::Vector4 value);
  Engine::Vector2 clipOffset() const { return clipOffset_; }
  void clipOffset(Engine::Vector2 value);

  float alpha() const override { return alpha_; }
  void alpha(float value) override;

  // The clip region with the offset applied; without clipping, the whole
  // view (the UI root's size, or the screen's) centred on the panel.
  Engine::Vector4 finalClipRegion() const;
  // The size of the visible area.
  Engine::Vector2 GetViewSize() const;
  // The least move (panel-local) that brings a box given in panel-local
  // corners inside the clip region; a box larger than the region along an
  // axis is moved only until it covers the region on that axis.
  Engine::Vector3 CalculateConstrainOffset(Engine::Vector2 min, Engine::Vector2 max) const;
  // Whether a world point lies inside the region (always, unless soft clipped).
  bool IsVisible(Engine::Vector3 worldPosition) const;

  std::array<Engine::Vector3, 4> localCorners() const override;

  // Live panels, in creation order.
  static std::vector<Engine::Ref<Panel>> list();
  // Enabled panels on active objects in the order they draw: by depth, equal
  // depths in creation order.
  static std::vector<Engine::Ref<Panel>> DrawOrder();
  // The visible widgets this panel draws (not those of a nested panel), in
  // the order they draw: by depth, equal depths in hierarchy order.
  std::vector<Engine::Ref<Widget>> WidgetsInDrawOrder() const;
  // The draw call of one of those widgets (each widget is one draw call
  // here); none for a widget this panel does not draw.
  std::optional<DrawCall> DrawCallOf(const Widget& widget) const;
  // The clipping panels that cut this panel's content: its own and those
  // above it.
  int clipCount() const;
  // The batch material's shader values: "_ClipRange<i>" and "_ClipArgs<i>"
  // for each clipping panel i (this one first), kept up to date by each
  // DrawCallOf.
  const std::shared_ptr<Engine::MaterialPropertyBlock>& drawCallProperties() const;

 protected:
  void OnAnchor(float left, float bottom, float right, float top) override;

 private:
  int depth_ = 0;
  float alpha_ = 1.0f;
  Engine::Vector4 baseClipRegion_{0, 0, 300, 200};
  Engine::Vector2 clipOffset_{0, 0};
  // A copy (a clone) has a batch material of its own.
  struct Properties {
    std::shared_ptr<Engine::MaterialPropertyBlock> block;
    Properties();
    Properties(const Properties&) : Properties() {}
    Properties& operator=(const Properties&) { return *this; }
  };
  Properties properties_;
};

}  // namespace Widgets
