#pragma once
// The toolkit's sprite and texture widgets, telling a listener each time
// their geometry is filled, so effects drawn over a widget can follow it.
#include <functional>

#include "platform/engine/engine_event.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"

namespace DevKit_ {

class IUIWidgetHandler {
 public:
  virtual ~IUIWidgetHandler() = default;
  // The widget whose geometry is meant.
  virtual Engine::Ref<Widgets::Widget> SourceWidget() = 0;
  // Run after each fill of that geometry (one action: setting replaces).
  virtual void SetOnUpdateFill(std::function<void()> action) = 0;
};

}  // namespace DevKit_

namespace DevKit_::Sprite_ {

class ElementSprite : public Widgets::Sprite, public IUIWidgetHandler {
 public:
  static constexpr const char* FullName = "DevKit_.Sprite_.ElementSprite";

  ElementSprite() = default;
  ElementSprite(const ElementSprite& other);

  Engine::Ref<Widgets::Widget> SourceWidget() override;
  void SetOnUpdateFill(std::function<void()> action) override { _onUpdateFill = std::move(action); }

  std::function<void()> _onUpdateFill;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::EngineEvent<Widgets::Widget&>::Handle _fillListener = 0;
  bool _listening = false;
};

}  // namespace DevKit_::Sprite_

namespace DevKit_::Texture_ {

class ElementTexture : public Widgets::TextureWidget, public IUIWidgetHandler {
 public:
  static constexpr const char* FullName = "DevKit_.Texture_.ElementTexture";

  ElementTexture() = default;
  ElementTexture(const ElementTexture& other);

  Engine::Ref<Widgets::Widget> SourceWidget() override;
  void SetOnUpdateFill(std::function<void()> action) override { _onUpdateFill = std::move(action); }

  std::function<void()> _onUpdateFill;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::EngineEvent<Widgets::Widget&>::Handle _fillListener = 0;
  bool _listening = false;
};

}  // namespace DevKit_::Texture_
