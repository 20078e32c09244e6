/*
 * Loads one named picture into the texture widget on the same object. Setting a name and enabling
 * the component both lead to GetImage, which tries the memory cache first and otherwise subscribes
 * to a download held in _cancelableGetTexture. EndPending is the one place that drops that
 * subscription, and it runs before each new load.
 */
#include "ui/content/guide/ui_guide_web_image.h"

#include "platform/engine/template.h"
#include "platform/widgets/texture_widget.h"
#include "ui/content/guide/guide_web_image.h"
#include "ui/framework/ui_framework_seams.h"

namespace Zov::Scene::Ui::Content::Guide {

namespace {
const bool kUiGuideWebImageTypes = [] {
  Engine::TemplateTypes::Register<UiGuideWebImage>(UiGuideWebImage::FullName);
  return true;
}();
}  // namespace

// Reads the registration constant and does nothing else; a call from outside makes sure this file,
// and so its registration, is linked in.
void UiGuideWebImage::RegisterTypes() { (void)kUiGuideWebImageTypes; }

// A copy's picture is its own to load.
UiGuideWebImage::UiGuideWebImage(const UiGuideWebImage& other) : Engine::Component(other) {}

UiGuideWebImage::~UiGuideWebImage() = default;

void UiGuideWebImage::MainName(const std::string& value) {
  if (value == _mainName) return;
  // Another book (a pooled page handed out again): the widget shows its own
  // picture until the new one is in, also when the new name has none.
  ShowOwnTexture();
  _mainName = value;
  if (isActiveAndEnabled()) GetImage();
}

void UiGuideWebImage::ShowOwnTexture() {
  // Ending the load comes first, or its late answer could cover the picture put back here.
  EndPending();
  _own.Show(Texture());
}

std::string UiGuideWebImage::ImageFileName() const { return _mainName.empty() ? std::string() : _mainName + ".png"; }

Engine::Ref<Widgets::TextureWidget> UiGuideWebImage::Texture() {
  // The flag, not the reference, records the lookup, so an object without a texture widget is not
  // searched again on each call.
  if (!_textureLooked) {
    _textureLooked = true;
    _uiTexture = GetComponent<Widgets::TextureWidget>();
  }
  return _uiTexture;
}

void UiGuideWebImage::OnEnable() { GetImage(); }

void UiGuideWebImage::OnDisable() { EndPending(); }

void UiGuideWebImage::OnDestroy() { EndPending(); }

void UiGuideWebImage::EndPending() {
  // The member is emptied before the disposal, so a call that comes back here during Dispose finds
  // nothing left to end.
  Rx::Disposable pending = _cancelableGetTexture;
  _cancelableGetTexture = Rx::Disposable();
  pending.Dispose();
}

void UiGuideWebImage::GetImage() {
  if (_mainName.empty()) return;
  auto texture = Texture();
  // Has to come before any mainTexture call below, while the widget can still be showing its own
  // picture.
  _own.Keep(texture);
  const std::string fileName = ImageFileName();
  EndPending();
  if (auto cached = GuideWebImage::GetTexture(fileName)) {
    if (texture) texture->mainTexture(cached);
    return;
  }
  Engine::Ref<UiGuideWebImage> self(this);
  _cancelableGetTexture = GuideWebImage::Get(fileName).Subscribe([self](const std::shared_ptr<Engine::Texture>& picture) {
    if (!self) return;
    if (picture) {
      if (self->_uiTexture) self->_uiTexture->mainTexture(picture);
      return;
    }
    if (auto fallback = LoadUiTexture(kFallbackTexture); fallback && self->_uiTexture) {
      self->_uiTexture->mainTexture(fallback);
    }
  });
}

void UiGuideWebImage::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_uiTexture);
}

}  // namespace Zov::Scene::Ui::Content::Guide
