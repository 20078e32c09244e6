#pragma once
// An event picture downloaded for a place of the interface: the image file
// is the main name (an event code), "_", the part (where it is shown, e.g.
// "hud") and ".png". It sits beside the texture widget that shows it.
//
// The event image store that downloads those files is not built: the
// component keeps the names and the file it stands for, and the texture
// keeps what its template gives it.
#include <string>

#include "platform/engine/component.h"

namespace Zov::Scene::Ui::Content::Event {

class UiWebImage : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiWebImage";

  UiWebImage() = default;
  UiWebImage(const UiWebImage& other) = default;
  ~UiWebImage() override;
  static void RegisterTypes();

  const std::string& Part() const { return _part; }
  void Part(const std::string& value) { _part = value; }
  const std::string& MainName() const { return _mainName; }
  void MainName(const std::string& value) { _mainName = value; }
  // "<main name>_<part>.png"; empty without a main name.
  std::string ImageFileName() const;

 private:
  std::string _part;
  std::string _mainName;
};

}  // namespace Zov::Scene::Ui::Content::Event
