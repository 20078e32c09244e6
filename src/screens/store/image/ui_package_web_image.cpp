// The package picture component.
#include "screens/store/image/ui_package_web_image.h"

#include "platform/engine/template.h"
#include "platform/widgets/texture_widget.h"
#include "screens/store/image/web_image.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {
const bool kPackageWebImageTypes = [] {
  Engine::TemplateTypes::Register<UiPackageWebImage>(UiPackageWebImage::FullName)
      .Field("_mainName", &UiPackageWebImage::_mainName);
  return true;
}();
}  // namespace

UiPackageWebImage::UiPackageWebImage() { (void)kPackageWebImageTypes; }
// A copy keeps the name its template sets; its loads are its own.
UiPackageWebImage::UiPackageWebImage(const UiPackageWebImage& other)
    : Engine::Component(other), _mainName(other._mainName) {}
UiPackageWebImage::~UiPackageWebImage() = default;

void UiPackageWebImage::MainName(const std::string& value) {
  if (value == _mainName) return;
  // Another package (a pooled slot or popup handed out again): the last
  // one's picture goes at once, and the widget shows its own until the new
  // picture is in, also when the new name has none.
  ShowOwnTexture();
  _mainName = value;
  if (isActiveAndEnabled()) GetImage();
}

void UiPackageWebImage::ShowOwnTexture() {
  Cancel();
  _own.Show(UiTexture());
}

Engine::Ref<Widgets::TextureWidget> UiPackageWebImage::UiTexture() {
  if (!_textureLooked) {
    _textureLooked = true;
    _uiTexture = GetComponent<Widgets::TextureWidget>();
  }
  return _uiTexture;
}

void UiPackageWebImage::OnEnable() { GetImage(); }
void UiPackageWebImage::OnDisable() { Cancel(); }
void UiPackageWebImage::OnDestroy() { Cancel(); }

void UiPackageWebImage::Cancel() {
  Rx::Disposable pending = _cancelableGetTexture;
  _cancelableGetTexture = Rx::Disposable();
  pending.Dispose();
}

void UiPackageWebImage::GetImage() {
  if (_mainName.empty()) return;
  const std::string fileName = _mainName + ".png";
  Cancel();
  _loadedFileName = fileName;
  ++_loadCount;
  auto texture = UiTexture();
  _own.Keep(texture);
  if (auto cached = WebImage::GetTexture(fileName)) {
    if (texture) texture->mainTexture(cached);
    return;
  }
  Engine::Ref<UiPackageWebImage> self(this);
  _cancelableGetTexture = WebImage::Get(fileName).Subscribe([self](const std::shared_ptr<Engine::Texture>& picture) {
    if (!self) return;
    if (picture && self->_uiTexture) self->_uiTexture->mainTexture(picture);
  });
}

void UiPackageWebImage::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_uiTexture);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
