#pragma once
// Makes a UI sprite shimmer: a pattern texture, tinted and blended over it,
// moves across it with a rotation and a speed. A panning shader draws it on
// the kit's draw-geometry mesh; the panner fills that mesh's property block
// with the shader's inputs, keeps the geometry following every refill of
// the element, and clips the panned sprite to the drawn region of a source
// widget (for example the filled part of a bar).
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture;
}
namespace Widgets {
class Widget;
}
namespace DevKit_ {
class IUIWidgetHandler;
namespace DrawGeometry_ {
class ElementDrawGeometry;
}
}  // namespace DevKit_

namespace Zov::Effect::SpritePanner {

// Blend factors in the engine's numbers.
enum class EffectSpritePannerBlendType : int32_t { One = 1, OneMinusSrcAlpha = 10 };

class EffectSpritePanner : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.SpritePanner.EffectSpritePanner";

  EffectSpritePanner();
  EffectSpritePanner(const EffectSpritePanner& other);

  std::shared_ptr<Engine::Texture> _patternTexture;
  Engine::Color _patternColor = Engine::Color::white();
  EffectSpritePannerBlendType _blendType = EffectSpritePannerBlendType::One;
  float _rotator = 0;
  float _speed = 0;
  Engine::Ref<Widgets::Widget> _sourceWidget;

  // Writes the shader's inputs into the draw geometry's property block; the
  // draw geometry calls it whenever the material it renders with changes.
  void UpdateMaterialPropertyBlock();
  void OnFillSourceWidget(Widgets::Widget& widget);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  DevKit_::IUIWidgetHandler* WidgetHandler() const;
  Engine::Ref<Engine::Component> _widgetHandler;  // the kit element on this object
  Engine::Ref<DevKit_::DrawGeometry_::ElementDrawGeometry> _drawGeometry;
  Engine::EngineEvent<Widgets::Widget&>::Handle _fillListener = 0;
  Engine::Ref<Widgets::Widget> _listenedWidget;
};

}  // namespace Zov::Effect::SpritePanner
