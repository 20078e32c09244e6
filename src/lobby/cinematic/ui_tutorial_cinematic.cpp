/*
 * Runs the cinematic's pages and the way from the login button to the login itself. The button
 * opens a popup of providers, the popup's choice comes back to the main page, and the page closes
 * the popups and passes the provider on. The link function checks that the frame classes the
 * cinematic opens are registered for templates.
 */
#include "lobby/cinematic/ui_tutorial_cinematic.h"

#include <typeindex>
#include <typeinfo>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "lobby/cinematic/ui_video_player.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "ui/content/option/ui_popup_option_select_login_platform.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::TutorialCinematic::Main {

namespace {
const bool kCinematicPageTypes = [] {
  Engine::TemplateTypes::Register<UiTutorialCinematic>(UiTutorialCinematic::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  Engine::TemplateTypes::Register<UiTutorialCinematicMain>(UiTutorialCinematicMain::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("buttonLogin", &UiTutorialCinematicMain::buttonLogin)
      .Field("labelLoginButton", &UiTutorialCinematicMain::labelLoginButton);
  return true;
}();
}  // namespace

// The base handles the child first; only then are the parent page's panel depths adjusted, so the
// adjustment comes after each child opening. Without a parent page there is nothing to adjust.
void UiTutorialCinematic::OnChildrenOpen(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  UiPageForZov::OnChildrenOpen(frame);
  auto parent = ParentPage();
  if (parent) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(parent);
}

void UiTutorialCinematicMain::InitializePage() {
  (void)kCinematicPageTypes;
  UiPageForZov::InitializePage();
  Zov::Scene::Ui::Extension::SetText(labelLoginButton, Zov::Extension::ToLocalize(kLoginText));
  // The callbacks below hold this reference and test it before use, because a tap or a provider
  // choice can come after the page has gone.
  Engine::Ref<UiTutorialCinematicMain> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonLogin, [self] {
    if (!self) return;
    namespace Option = Zov::Scene::Ui::Content::Option;
    // An iPhone offers its own identity beside the two others.
    Engine::Ref<Option::UiPopupOptionSelectLoginPlatform> popup;
    // Every platform other than an iPhone, the editor included, gets the Android popup.
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer) {
      popup = Zov::UI_::OpenPopUp<Option::UiPopupOptionSelectLoginPlatformIOS>();
    } else {
      popup = Zov::UI_::OpenPopUp<Option::UiPopupOptionSelectLoginPlatformAndroid>();
    }
    if (!popup) return;
    popup->SetContent([self](const std::string& provider) {
      if (self) self->OnLogin(provider);
    });
  });
}

// The provider string goes on just as the popup gave it. The popups are closed before the login
// starts, so the selection is no longer open while it runs.
void UiTutorialCinematicMain::OnLogin(const std::string& provider) {
  Zov::UI_::CloseAllPopUp();
  ZOV_CALL_SEAM(Zov::Scene::Lobby::LobbySeamsOf().AuthTutorialLogin, provider);
}

// The base call has to stay, as it reports the references the base page holds; a reference field
// added to this page needs its own visit here.
void UiTutorialCinematicMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonLogin), v(labelLoginButton);
}

void LinkCinematicFrameTypes() {
  static const std::type_info* const kTypes[] = {
      &typeid(UiTutorialCinematic),
      &typeid(UiTutorialCinematicMain),
      &typeid(Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer),
      &typeid(Zov::Scene::Ui::Content::Episode::UiPopupEpisode),
      &typeid(Zov::Scene::Ui::Content::Option::UiPopupOptionSelectLoginPlatformAndroid),
      &typeid(Zov::Scene::Ui::Content::Option::UiPopupOptionSelectLoginPlatformIOS),
  };
  // Read, not just named, so that the classes' sources (their template
  // registrations) are linked into the client.
  for (const std::type_info* type : kTypes) {
    // A missing registration is logged and the loop goes on, so one run names every class that
    // lacks one.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::TutorialCinematic::Main
