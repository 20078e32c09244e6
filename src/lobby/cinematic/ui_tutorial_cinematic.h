#pragma once
// The opening cinematic's two pages. UiTutorialCinematic is the container in
// which the story's tracks open their content (the story episode, the video);
// UiTutorialCinematicMain carries the login button, with which a player who
// already has an account signs in with a platform identity and leaves the
// cinematic for that account.
#include <cstdint>
#include <string>

#include "ui/framework/ui_page_for_zov.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::TutorialCinematic::Main {

class UiTutorialCinematic : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.TutorialCinematic.Main.UiTutorialCinematic";
  UiTutorialCinematic() = default;
  UiTutorialCinematic(const UiTutorialCinematic&) = default;

 protected:
  // A frame opened inside this page: the parent page's panels are numbered
  // again, so the new content draws over what was there.
  void OnChildrenOpen(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) override;
};

class UiTutorialCinematicMain : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.TutorialCinematic.Main.UiTutorialCinematicMain";
  static constexpr int32_t kLoginText = 105554;
  UiTutorialCinematicMain() = default;
  UiTutorialCinematicMain(const UiTutorialCinematicMain&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonLogin;
  Engine::Ref<Widgets::Label> labelLoginButton;

  // Closes every popup, then signs in with that provider for the tutorial
  // login (which may leave the cinematic for the account found).
  void OnLogin(const std::string& provider);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Makes the cinematic's page classes known to the frame templates.
void LinkCinematicFrameTypes();

}  // namespace Zov::Scene::Ui::Content::TutorialCinematic::Main
