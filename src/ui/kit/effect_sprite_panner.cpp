/*
 * Ties a kit element, its draw-geometry mesh and an optional source widget together through three
 * callbacks. Awake looks up the element and the geometry on its own object and hooks two of them:
 * a refill of the element refreshes the mesh, and a material change rewrites the property block.
 * OnEnable adds the third, which copies the source widget's draw region to the element's widget
 * after a fill, and OnDisable removes it. The pattern fields are read only while the block is
 * written, so a changed field reaches the shader with the next UpdateMaterialPropertyBlock.
 */
#include "ui/kit/effect_sprite_panner.h"

#include "platform/engine/material_property_block.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget_tools.h"
#include "ui/kit/element_draw_geometry.h"
#include "ui/kit/element_sprite.h"

namespace Zov::Effect::SpritePanner {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<EffectSpritePanner>(EffectSpritePanner::FullName)
      .Field("_patternColor", &EffectSpritePanner::_patternColor)
      .Field("_blendType", &EffectSpritePanner::_blendType)
      .Field("_rotator", &EffectSpritePanner::_rotator)
      .Field("_speed", &EffectSpritePanner::_speed)
      .Field("_sourceWidget", &EffectSpritePanner::_sourceWidget);
  return true;
}();

// The image a widget draws from: a texture widget's own, a sprite's atlas's.
std::shared_ptr<Engine::Texture> MainTextureOf(const Engine::Ref<Widgets::Widget>& widget) {
  // Null covers a missing widget, a sprite without an atlas and any other widget type; callers
  // must test for it.
  if (!widget) return nullptr;
  if (const auto texture = widget.As<Widgets::TextureWidget>()) return texture->mainTexture();
  if (const auto sprite = widget.As<Widgets::Sprite>()) return sprite->atlas ? sprite->atlas->texture : nullptr;
  return nullptr;
}
}  // namespace

// Reading the flag marks it as used; the registration itself runs in the flag's static
// initialiser.
EffectSpritePanner::EffectSpritePanner() { (void)kRegistered; }

// Copies the settings only. The handler, geometry and listener start empty, so a clone looks up
// its own in Awake and never removes the original's listener.
EffectSpritePanner::EffectSpritePanner(const EffectSpritePanner& other)
    : Engine::Component(other),
      _patternTexture(other._patternTexture),
      _patternColor(other._patternColor),
      _blendType(other._blendType),
      _rotator(other._rotator),
      _speed(other._speed),
      _sourceWidget(other._sourceWidget) {}

DevKit_::IUIWidgetHandler* EffectSpritePanner::WidgetHandler() const {
  if (!_widgetHandler) return nullptr;
  return dynamic_cast<DevKit_::IUIWidgetHandler*>(_widgetHandler.Get());
}

void EffectSpritePanner::Awake() {
  // A sprite element wins when the object has both kinds.
  if (const auto sprite = GetComponent<DevKit_::Sprite_::ElementSprite>()) {
    _widgetHandler = sprite;
  } else if (const auto texture = GetComponent<DevKit_::Texture_::ElementTexture>()) {
    _widgetHandler = texture;
  }
  _drawGeometry = GetComponent<DevKit_::DrawGeometry_::ElementDrawGeometry>();
  // The callback captures this reference by value instead of the panner, so it does not depend on
  // the panner staying alive.
  const auto geometry = _drawGeometry;
  if (auto* handler = WidgetHandler()) {
    // The mesh follows every refill of the element.
    handler->SetOnUpdateFill([geometry] {
      if (geometry) geometry->RefreshGeometry();
    });
  }
  if (_drawGeometry) {
    const auto self = GetComponent<EffectSpritePanner>();
    _drawGeometry->SetOnChangeMaterial([self] {
      if (self) self->UpdateMaterialPropertyBlock();
    });
  }
}

void EffectSpritePanner::OnEnable() {
  if (!_sourceWidget) return;
  const auto self = GetComponent<EffectSpritePanner>();
  // Remembers the widget really listened to, so OnDisable removes the listener from that one even
  // if _sourceWidget has been changed since.
  _listenedWidget = _sourceWidget;
  _fillListener = _sourceWidget->onPostFill.AddListener([self](Widgets::Widget& widget) {
    if (self) self->OnFillSourceWidget(widget);
  });
}

void EffectSpritePanner::OnDisable() {
  if (_listenedWidget && _fillListener) _listenedWidget->onPostFill.RemoveListener(_fillListener);
  _fillListener = 0;
  _listenedWidget = {};
}

void EffectSpritePanner::OnFillSourceWidget(Widgets::Widget& widget) {
  auto* handler = WidgetHandler();
  if (!handler) return;
  if (const auto source = handler->SourceWidget()) source->drawRegion = widget.drawRegion;
}

void EffectSpritePanner::UpdateMaterialPropertyBlock() {
  if (!_drawGeometry) return;
  Engine::MaterialPropertyBlock& block = _drawGeometry->GetMaterialPropertyBlock();
  auto* handler = WidgetHandler();
  const Engine::Ref<Widgets::Widget> source = handler ? handler->SourceWidget() : Engine::Ref<Widgets::Widget>();
  const auto mainTexture = MainTextureOf(source);
  // Size 1, 1 at corner 0, 0 is the whole texture, which stays in force for a texture widget or a
  // sprite without atlas data.
  Engine::Vector4 offset{1, 1, 0, 0};
  if (const auto sprite = source.As<Widgets::Sprite>()) {
    if (const Widgets::SpriteData* data = sprite->GetAtlasSprite(); data && mainTexture) {
      // Pixels from the top left to texture coordinates from the bottom left.
      const Engine::Rect uv = Widgets::WidgetTools::ConvertToTexCoords(
          Engine::Rect(static_cast<float>(data->x), static_cast<float>(data->y), static_cast<float>(data->width),
                       static_cast<float>(data->height)),
          mainTexture->width(), mainTexture->height());
      // The size goes first, then the corner. In a 100 by 200 texture, a sprite at x 10, y 20 of
      // 50 by 40 pixels gives 0.5, 0.2, 0.1, 0.7, the last being 1 - 60 / 200.
      offset = {uv.width, uv.height, uv.x, uv.y};
    }
  }
  if (mainTexture) block.SetTexture("_MainTex", mainTexture);
  block.SetVector("_MainTexOffset", offset);
  if (_patternTexture) block.SetTexture("_PatternTex", _patternTexture);
  block.SetColor("_PatternColor", _patternColor);
  block.SetFloat("_Rotator", _rotator);
  block.SetFloat("_Speed", _speed);
  // The shader gets the blend factor's number as a float, so OneMinusSrcAlpha arrives as 10.
  block.SetFloat("_Blend2", static_cast<float>(static_cast<int32_t>(_blendType)));
}

void EffectSpritePanner::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_sourceWidget);
  visitor(_widgetHandler);
  visitor(_drawGeometry);
  visitor(_listenedWidget);
}

}  // namespace Zov::Effect::SpritePanner
