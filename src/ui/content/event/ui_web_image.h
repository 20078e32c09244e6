#pragma once
// An event picture for a place of the interface, on the texture widget that
// shows it: the image file is the main name (an event code), "_", the part
// (where it is shown, e.g. "hud") and ".png". Setting a new main name loads
// that picture when the component is enabled, else when it next becomes
// enabled; setting the same name again loads nothing. Another name, an empty
// one included, first puts back the widget's own picture (the one it had
// before its first load), so a pooled widget shows nothing of its last event.
//
// The picture comes from the event pictures of the content network
// (WebImage): from memory when it was decoded before, else through the
// picture list and the data folder. When no picture can be had the widget
// falls back to the "default_<part>" texture of the client's UI textures,
// and keeps what it shows when the bundle has none. Each load is kept (the file asked for and a count) for its
// owners to read. Disabling the widget ends a pending load; a widget that
// waits for the store's list to arrive waits once, whatever names it is
// given meanwhile, and loads the name it shows when the list comes.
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

namespace Zov::Scene::Ui::Content::Event {

class UiWebImage : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiWebImage";

  UiWebImage() = default;
  UiWebImage(const UiWebImage& other);
  ~UiWebImage() override;
  static void RegisterTypes();

  const std::string& Part() const { return _part; }
  void Part(const std::string& value) { _part = value; }
  const std::string& MainName() const { return _mainName; }
  void MainName(const std::string& value);
  // "<main name>_<part>.png"; empty without a main name.
  std::string ImageFileName() const;
  // "default_<part>": the UI texture shown when the network has no picture.
  std::string FallbackTextureName() const;

  // The file of the last load (empty before one) and the number of loads.
  const std::string& LoadedFileName() const { return _loadedFileName; }
  int LoadCount() const { return _loadCount; }
  // The texture widget on the same object, looked up once; none without one.
  Engine::Ref<Widgets::TextureWidget> Texture();

  // Set in the screen layout, or by the owning frame before the main name.
  std::string _part;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Load();
  void Fetch();
  void WaitForList();
  void WriteImageFileName(std::string& out) const;
  void EndPending();
  void ShowOwnTexture();

  std::string _mainName;
  Engine::Ref<Widgets::TextureWidget> _texture;
  bool _textureLooked = false;
  // The widget's picture before the first load, shown between events.
  Widgets::OwnTexture _own;
  std::string _loadedFileName;
  int _loadCount = 0;
  Rx::Disposable _pending;
  // The one wait for the store's list, kept across names and while hidden.
  Rx::Disposable _listWait;
  bool _waitingForList = false;
};

}  // namespace Zov::Scene::Ui::Content::Event
