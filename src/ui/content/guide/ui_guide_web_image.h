#pragma once
// A guide book picture on the texture widget that shows it: the image file
// is the main name and ".png". Setting a new main name loads that picture
// when the component is enabled, else when it next becomes enabled; setting
// the same name again loads nothing; another name, an empty one included,
// first puts back the widget's own picture (the one it had before its first
// load). The picture comes from memory when it
// was decoded before, else through the guide pictures' list and the data
// folder. Without a picture the widget falls back to the UI textures'
// "img_commandbook_default", and keeps what it shows when the bundle has
// none. A widget holds one load at a time:
// a new name or disabling it ends the pending one, so a late answer for an
// old name never replaces a newer picture.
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

namespace Zov::Scene::Ui::Content::Guide {

class UiGuideWebImage : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiGuideWebImage";
  static constexpr const char* kFallbackTexture = "img_commandbook_default";

  UiGuideWebImage() = default;
  UiGuideWebImage(const UiGuideWebImage& other);
  ~UiGuideWebImage() override;
  static void RegisterTypes();

  const std::string& MainName() const { return _mainName; }
  void MainName(const std::string& value);
  // "<main name>.png"; empty without a main name.
  std::string ImageFileName() const;
  // The texture widget on the same object, looked up once; none without one.
  Engine::Ref<Widgets::TextureWidget> Texture();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void GetImage();
  void EndPending();
  void ShowOwnTexture();

  std::string _mainName;
  Engine::Ref<Widgets::TextureWidget> _uiTexture;
  bool _textureLooked = false;
  // The widget's picture before the first load, shown between books.
  Widgets::OwnTexture _own;
  Rx::Disposable _cancelableGetTexture;
};

}  // namespace Zov::Scene::Ui::Content::Guide
