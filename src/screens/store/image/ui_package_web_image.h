#pragma once
// A package picture on the texture widget of the same object: the picture
// whose file is the main name followed by ".png". Setting another name loads
// it when the component is enabled, else when it next becomes enabled;
// setting the same name again loads nothing. Another name, an empty one
// included, puts back the widget's own picture (the one it had before its
// first load) until the new one is in. A newer name or disabling ends a
// pending load, so a late answer never overwrites a newer picture.
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/own_texture.h"

namespace Engine {
class Texture;
}

namespace Widgets {
class TextureWidget;
}

namespace Zov::Scene::Ui::Content::StoreBM {

class UiPackageWebImage : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiPackageWebImage";

  UiPackageWebImage();
  UiPackageWebImage(const UiPackageWebImage& other);
  ~UiPackageWebImage() override;

  const std::string& MainName() const { return _mainName; }
  void MainName(const std::string& value);
  // The texture widget on the same object, looked up once.
  Engine::Ref<Widgets::TextureWidget> UiTexture();
  void GetImage();

  // The file of the last load started (empty before one) and the number of loads.
  const std::string& LoadedFileName() const { return _loadedFileName; }
  int LoadCount() const { return _loadCount; }

  // A template may preset the name.
  std::string _mainName;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Cancel();
  void ShowOwnTexture();

  Engine::Ref<Widgets::TextureWidget> _uiTexture;
  bool _textureLooked = false;
  // The widget's picture before the first load, shown between packages.
  Widgets::OwnTexture _own;
  std::string _loadedFileName;
  int _loadCount = 0;
  Rx::Disposable _cancelableGetTexture;
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
