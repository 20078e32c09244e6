#include "ui/content/event/ui_web_image.h"

#include "platform/engine/template.h"
#include "platform/widgets/texture_widget.h"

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
  _mainName = value;
  if (isActiveAndEnabled()) Load();
}

std::string UiWebImage::ImageFileName() const {
  if (_mainName.empty()) return {};
  return _mainName + "_" + _part + ".png";
}

Engine::Ref<Widgets::TextureWidget> UiWebImage::Texture() {
  if (!_textureLooked) {
    _textureLooked = true;
    _texture = GetComponent<Widgets::TextureWidget>();
  }
  return _texture;
}

void UiWebImage::OnEnable() { Load(); }

// Without the image store no picture arrives, and without a "default_<part>"
// texture the widget keeps what it shows: the load is only kept.
void UiWebImage::Load() {
  if (_mainName.empty()) return;
  Texture();
  _loadedFileName = ImageFileName();
  ++_loadCount;
}

void UiWebImage::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_texture);
}

}  // namespace Zov::Scene::Ui::Content::Event
