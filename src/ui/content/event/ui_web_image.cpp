#include "ui/content/event/ui_web_image.h"

#include <utility>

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
  std::string name;
  WriteImageFileName(name);
  return name;
}

void UiWebImage::WriteImageFileName(std::string& out) const {
  out.clear();
  if (_mainName.empty()) return;
  out.append(_mainName).append("_").append(_part).append(".png");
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

void UiWebImage::OnDestroy() {
  EndPending();
  Rx::Disposable wait = std::exchange(_listWait, Rx::Disposable());
  _waitingForList = false;
  wait.Dispose();
}

void UiWebImage::EndPending() {
  Rx::Disposable pending = _pending;
  _pending = Rx::Disposable();
  pending.Dispose();
}

void UiWebImage::Load() {
  if (_mainName.empty()) return;
  _own.Keep(Texture());
  // Written into the kept name, whose room serves the next name too.
  WriteImageFileName(_loadedFileName);
  ++_loadCount;
  Fetch();
}

void UiWebImage::Fetch() {
  auto texture = Texture();
  // A pending load of an earlier name must not land over this picture.
  EndPending();
  if (auto cached = WebImage::GetTexture(_loadedFileName)) {
    if (texture) texture->mainTexture(cached);
    return;
  }
  if (!WebImage::IsInitialized()) {
    WaitForList();
    return;
  }
  Engine::Ref<UiWebImage> self(this);
  _pending = WebImage::Get(_loadedFileName).Subscribe([self](const std::shared_ptr<Engine::Texture>& picture) {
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

// Before the store's list is in no picture can come: the widget waits for
// the list once, whatever names it is given meanwhile (a pooled row scrolled
// back into view waits on without binding anything again), and at its
// arrival fetches the name it has then, if it is shown.
void UiWebImage::WaitForList() {
  if (_waitingForList) return;
  _waitingForList = true;
  Engine::Ref<UiWebImage> self(this);
  _listWait = WebImage::Initialize().Subscribe([self](const Rx::Unit&) {
    if (!self) return;
    self->_waitingForList = false;
    if (self->isActiveAndEnabled() && !self->_mainName.empty()) self->Fetch();
  });
}

void UiWebImage::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_texture);
}

}  // namespace Zov::Scene::Ui::Content::Event
