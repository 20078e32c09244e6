#pragma once
// A closable detail frame of one captain: its illustration, name, title and
// story from the captain table. It is filled by a list key and opened by
// whoever wants to tell a captain's story.
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Button;
class Label;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UIModelItemILust;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

class UiFrameCaptainHistory : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainHistory";

  UiFrameCaptainHistory();
  UiFrameCaptainHistory(const UiFrameCaptainHistory& other);
  ~UiFrameCaptainHistory() override;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::TextureWidget> textureIlust;
  Engine::Ref<Widgets::Widget> widgetDetail;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelHistory;
  float _ilustOrthCameraOrthographicSize = 1.0f;

  // Each returns the frame for chaining. An empty or unknown key releases
  // the illustration shown so far and leaves the texts as they were.
  UiFrameCaptainHistory& SetHeroListKey(const std::string& listKey);
  UiFrameCaptainHistory& ShowDetail(bool isShow);
  UiFrameCaptainHistory& ResizeCaptainIlust();

  const Engine::Ref<UIModelItemILust>& HeroIlustModel() const { return _heroIlustModel; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
  void OnWakeUp() override;
  void OnClose() override;

 protected:
  void Awake() override;

 private:
  void ReleaseCaptainIlust();
  void LoadCaptainIlust(const std::string& icon);

  Engine::Ref<UIModelItemILust> _heroIlustModel;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
