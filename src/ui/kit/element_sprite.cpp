/*
 * Forwards each widget's post-fill event to one stored action. Awake adds the listener and
 * OnDestroy removes it; the handle and the listening flag carry that state between them, and let
 * the copy constructor find the listener a clone took over. Sprite and texture share one helper
 * for this.
 */
#include "ui/kit/element_sprite.h"

#include "platform/engine/template.h"

namespace DevKit_::Sprite_ {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<ElementSprite>().Inherits<Widgets::Sprite>();
  Engine::TemplateTypes::Register<Texture_::ElementTexture>().Inherits<Widgets::TextureWidget>();
  return true;
}();

// The fill notice listens through the widget's own event; a copy of the
// widget copies its listeners, so a clone drops the original's before it
// listens for itself.
template <class T>
void Listen(T& self, Engine::EngineEvent<Widgets::Widget&>::Handle& handle, bool& listening) {
  Engine::Ref<T> ref(&self);
  handle = self.onPostFill.AddListener([ref](Widgets::Widget&) {
    if (ref && ref->_onUpdateFill) {
      // Runs a copy, so an action that calls SetOnUpdateFill does not replace the function object
      // while it is executing.
      std::function<void()> action = ref->_onUpdateFill;
      action();
    }
  });
  listening = true;
}
}  // namespace

// The action, handle and flag are not copied: a clone has no action and does not listen until its
// own Awake.
ElementSprite::ElementSprite(const ElementSprite& other) : Widgets::Sprite(other) {
  if (other._listening) onPostFill.RemoveListener(other._fillListener);
}

Engine::Ref<Widgets::Widget> ElementSprite::SourceWidget() { return Engine::Ref<Widgets::Widget>(this); }

void ElementSprite::Awake() {
  Widgets::Sprite::Awake();
  Listen(*this, _fillListener, _listening);
}

void ElementSprite::OnDestroy() {
  if (_listening) onPostFill.RemoveListener(_fillListener);
  _listening = false;
  Widgets::Sprite::OnDestroy();
}

}  // namespace DevKit_::Sprite_

namespace DevKit_::Texture_ {

ElementTexture::ElementTexture(const ElementTexture& other)
    : Widgets::TextureWidget(other) {
  if (other._listening) onPostFill.RemoveListener(other._fillListener);
}

Engine::Ref<Widgets::Widget> ElementTexture::SourceWidget() { return Engine::Ref<Widgets::Widget>(this); }

void ElementTexture::Awake() {
  Widgets::TextureWidget::Awake();
  Sprite_::Listen(*this, _fillListener, _listening);
}

void ElementTexture::OnDestroy() {
  // Without Awake the handle is still its initial 0, so the flag decides whether there is anything
  // to remove.
  if (_listening) onPostFill.RemoveListener(_fillListener);
  _listening = false;
  Widgets::TextureWidget::OnDestroy();
}

}  // namespace DevKit_::Texture_
