#include "ui/content/event/ui_web_image.h"

#include "platform/engine/template.h"
#include "platform/widgets/texture_widget.h"
#include "ui/content/event/web_image.h"
#include "ui/framework/ui_framework_seams.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {
const bool kUiWebImageTypes = [] {
  Engine::TemplateTypes::Register<UiWebImage>(UiWebImage::FullName).Field("Part", &UiWebImage::_part);
  return true;
}();
}  // namespace

void UiWebImage::RegisterTypes() { (void)kUiWebImageTypes; }

// A copy keeps the part its template sets; the picture is its own to load.
UiWebImage::UiWebImage(const UiWebImage& other) : Engine::Component(other), _part(other._part) {}

UiWebImage::~UiWebImage() = default;

void UiWebImage::MainName(const std::string& value) {
  if (value == _mainName) return;
  ShowOwnTexture();
  _mainName = value;
  if (isActiveAndEnabled()) Load();
}

void UiWebImage::ShowOwnTexture() {
  EndPending();
  _own.Show(Texture());
}

std::string UiWebImage::ImageFileName() const {
  if (_mainName.empty()) return {};
  return _mainName + "_" + _part + ".png";
}

std::string UiWebImage::FallbackTextureName() const { return "default_" + _part; }

Engine::Ref<Widgets::TextureWidget> UiWebImage::Texture() {
  if (!_textureLooked) {
    _textureLooked = true;
    _texture = GetComponent<Widgets::TextureWidget>();
  }
  return _texture;
}

void UiWebImage::OnEnable() { Load(); }

void UiWebImage::OnDisable() { EndPending(); }

void UiWebImage::OnDestroy() { EndPending(); }

void UiWebImage::EndPending() {
  Rx::Disposable pending = _pending;
  _pending = Rx::Disposable();
  pending.Dispose();
}

void UiWebImage::Load() {
  if (_mainName.empty()) return;
  auto texture = Texture();
  _own.Keep(texture);
  const std::string fileName = ImageFileName();
  _loadedFileName = fileName;
  ++_loadCount;
  // A pending load of an earlier name must not land over this picture.
  EndPending();
  if (auto cached = WebImage::GetTexture(fileName)) {
    if (texture) texture->mainTexture(cached);
    return;
  }
  Engine::Ref<UiWebImage> self(this);
  _pending = WebImage::Get(fileName).Subscribe([self](const std::shared_ptr<Engine::Texture>& picture) {
    if (!self) return;
    if (picture) {
      if (self->_texture) self->_texture->mainTexture(picture);
      return;
    }
    // No picture on the network: the UI textures' stand-in for this part,
    // when the bundle has one; else the widget keeps what it shows.
    if (auto fallback = LoadUiTexture(self->FallbackTextureName()); fallback && self->_texture) {
      self->_texture->mainTexture(fallback);
    }
  });
}

void UiWebImage::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_texture);
}

}  // namespace Zov::Scene::Ui::Content::Event
