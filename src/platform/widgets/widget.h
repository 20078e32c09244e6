#pragma once
// A widget: a rectangle with a draw depth, a size, a pivot, a colour and an
// alpha. Widgets draw in their panel (the nearest panel on the widget's
// object or above it), by depth.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine_event.h"

#include "platform/engine/material.h"
#include "platform/widgets/ui_rect.h"

namespace Engine {
class MaterialPropertyBlock;
enum class ShadowCastingMode : int;
}  // namespace Engine

namespace Widgets {

class Panel;

// One widget's part of its panel's batch: what the toolkit writes for it.
// Positions are in the panel's space; normals and tangents only when the
// panel generates them, second uvs likewise.
struct WidgetGeometry {
  std::vector<Engine::Vector3> positions;
  std::vector<Engine::Vector2> uvs;
  std::vector<Engine::Color> colors;
  std::vector<Engine::Vector3> normals;
  std::vector<Engine::Vector4> tangents;
  std::vector<Engine::Vector2> uv2;
  void Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    normals.clear();
    tangents.clear();
    uv2.clear();
  }
};

// Where a drawn widget sits in the draw order: what renderers that are not
// widgets (particles, meshes) copy to draw in its place.
struct DrawCall {
  int renderQueue = 0;
  int sortingOrder = 0;
  std::string sortingLayerName;
  // The material the widget draws with, at this draw call's render queue;
  // none for a widget without a material. Renderers copy it to draw in the
  // widget's place.
  std::optional<Engine::Material> material;
  // The shader values of the batch's material (its panel's clip ranges and
  // arguments; a renderer drawing in the widget's place may add the panel's
  // matrix). Shared by the panel's draw calls.
  std::shared_ptr<Engine::MaterialPropertyBlock> properties;
  // UI batches cast and receive no shadows.
  Engine::ShadowCastingMode shadowCastingMode{};
  bool receiveShadows = false;
};

class Widget : public UiRect {
 public:
  Widget() = default;
  Widget(const Widget&) = default;

  Engine::Color color = Engine::Color::white();
  // Keep a box collider on the object sized to the widget.
  bool autoResizeBoxCollider = false;
  // What the widget draws with; none for the toolkit's own (a particle
  // widget hands over its renderer's material, so its draw call carries it).
  std::optional<Engine::Material> material;
  // When set, a ray through a UI camera's event check takes the widget only
  // where this accepts the world hit point (a shaped button).
  std::function<bool(Engine::Vector3)> hitCheck;

  int depth() const { return depth_; }
  void depth(int value);

  int width() const { return width_; }
  int height() const { return height_; }
  void width(int value) { SetDimensions(value, height_); }
  void height(int value) { SetDimensions(width_, value); }
  // The size (at least 0 each way).
  void SetDimensions(int w, int h);
  Engine::Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Setting the pivot moves the rectangle around the object's position; the
  // position itself stays.
  Pivot pivot() const { return pivot_; }
  void pivot(Pivot value);
  Engine::Vector2 pivotOffset() const { return PivotOffset(pivot_); }

  float alpha() const override { return color.a; }
  void alpha(float value) override;
  // Drawn at all: enabled on an active object, with a final alpha of 0.001 or more.
  bool isVisible() const;
  // The widget's place in its panel's draw order; none when it is not drawn.
  std::optional<DrawCall> drawCall() const;

  // The nearest panel on this object or above it; none when there is none.
  Engine::Ref<Panel> panel() const;
  // The same as a plain pointer, valid until the scene's structure next changes.
  Panel* PanelNow() const;

  std::array<Engine::Vector3, 4> localCorners() const override;
  // The local rectangle as (left, bottom, right, top).
  Engine::Vector4 drawingDimensions() const;
  // The part of the widget that is drawn, as fractions of its rectangle
  // (left, bottom, right, top); the whole by default. The rectangle itself,
  // its corners and its collider stay whole.
  Engine::Vector4 drawRegion{0, 0, 1, 1};
  // That part in local space, (left, bottom, right, top).
  Engine::Vector4 drawnDimensions() const;

  // Runs after every change of the widget's size (one callback: setting it
  // replaces the one before).
  std::function<void()> onChange;
  // Raised when the widget is filled: at the end of a frame (late update) in
  // which it is drawn and its geometry changed since it was filled last (its
  // size, pivot, draw region, colour or alpha, its own vertices, or anything
  // that marks it changed), and at its first drawn frame.
  Engine::EngineEvent<Widget&> onPostFill;

  // Geometry written by its owner: with `customGeometry` the drawing draws
  // `vertices` (local space, every four one quad, a rest of three or more one
  // polygon) in the widget's colour, in place of the widget's own look; no
  // vertices draw nothing.
  bool customGeometry = false;
  std::vector<Engine::Vector3> vertices;

  // Writes the widget's geometry as the batch holds it, then lets
  // `onCustomWrite` change the colours written (one callback).
  void WriteGeometry(WidgetGeometry& out) const;
  std::function<void(std::vector<Engine::Color>& colors)> onCustomWrite;
  // What the batch holds for the widget since its last fill.
  const WidgetGeometry& batchGeometry() const { return batch_; }
  // Run each frame the widget's batch renders (while it has a draw call),
  // with that draw call (one callback).
  std::function<void(const DrawCall&)> onRender;

  // What stands in for a look the toolkit cannot draw (a particle system,
  // a mesh of its own): drawings show an outlined box captioned with this
  // text in place of the widget's own geometry. Empty for widgets the
  // drawing knows.
  virtual std::string drawingName() const { return {}; }

  // Sizes the box collider on this object to the widget.
  void ResizeCollider();
  // Whole-unit position and, in subclasses, the natural size of the content.
  virtual void MakePixelPerfect();

 protected:
  void OnAnchor(float left, float bottom, float right, float top) override;
  // The size changed (subclasses re-lay their content).
  virtual void OnResize() {}
  // Fills the widget when its geometry changed, then renders it (subclasses
  // that override it call it).
  void LateUpdate() override;
  // The geometry in local space: by default one quad over the drawing
  // rectangle (corners bottom-left, top-left, top-right, bottom-right), uvs
  // over the whole texture, every vertex in the widget's colour.
  virtual void OnFill(std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector2>& uvs,
                      std::vector<Engine::Color>& colors) const;

 private:
  Engine::StructureCache<Panel> panel_;
  int depth_ = 0;
  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::Center;
  // What the last fill saw; none before the first.
  struct FillState {
    int changeCount = 0;
    int width = 0;
    int height = 0;
    Pivot pivot = Pivot::Center;
    Engine::Vector4 drawRegion;
    Engine::Color color;
    bool customGeometry = false;
    std::vector<Engine::Vector3> vertices;
    bool operator==(const FillState&) const = default;
  };
  // A copy (a clone) has not been filled yet.
  struct FillMemo {
    std::optional<FillState> state;
    FillMemo() = default;
    FillMemo(const FillMemo&) {}
    FillMemo& operator=(const FillMemo&) {
      state.reset();
      return *this;
    }
  };
  FillMemo filled_;
  // The geometry, with room for the one quad a widget fills from the moment
  // the widget is made (or copied): a part of a pooled row shown for the
  // first time while a list scrolls fills without asking the heap.
  struct QuadRoom : WidgetGeometry {
    QuadRoom() { Reserve(); }
    QuadRoom(const QuadRoom& other) : WidgetGeometry(other) { Reserve(); }
    QuadRoom& operator=(const QuadRoom&) = default;
    void Reserve() {
      positions.reserve(4);
      uvs.reserve(4);
      colors.reserve(4);
    }
  };
  QuadRoom batch_;
};

}  // namespace Widgets
