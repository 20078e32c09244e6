#include "ui/content/option/ui_popup_option_select_login_platform.h"

#include <utility>

#include "platform/engine/template.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {
const bool kSelectLoginPlatformTypes = [] {
  using Base = UiPopupOptionSelectLoginPlatform;
  Engine::TemplateTypes::Register<UiPopupOptionSelectLoginPlatformAndroid>(
      UiPopupOptionSelectLoginPlatformAndroid::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &Base::buttonClose)
      .Field("buttonGoogle", &Base::buttonGoogle)
      .Field("buttonFacebook", &Base::buttonFacebook);
  Engine::TemplateTypes::Register<UiPopupOptionSelectLoginPlatformIOS>(UiPopupOptionSelectLoginPlatformIOS::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &Base::buttonClose)
      .Field("buttonGoogle", &Base::buttonGoogle)
      .Field("buttonFacebook", &Base::buttonFacebook)
      .Field("buttonApple", &UiPopupOptionSelectLoginPlatformIOS::buttonApple);
  return true;
}();
}  // namespace

void UiPopupOptionSelectLoginPlatform::SetContent(ProviderCallback callback) { onSelectProvider = std::move(callback); }

void UiPopupOptionSelectLoginPlatform::BindProvider(const Engine::Ref<DevKit_::Button_::ElementButton>& button,
                                                    const std::string& provider) {
  Engine::Ref<UiPopupOptionSelectLoginPlatform> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(button, [self, provider] {
    if (!self) return;
    // The callback may open other popups or leave the scene: it runs after
    // this one has closed, once.
    auto callback = std::move(self->onSelectProvider);
    self->onSelectProvider = nullptr;
    self->Close();
    if (callback) callback(provider);
  });
}

void UiPopupOptionSelectLoginPlatform::InitializePage() {
  (void)kSelectLoginPlatformTypes;
  PopupContent::InitializePage();
  Engine::Ref<UiPopupOptionSelectLoginPlatform> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  BindProvider(buttonGoogle, "google");
  BindProvider(buttonFacebook, "facebook");
}

void UiPopupOptionSelectLoginPlatform::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonGoogle), v(buttonFacebook);
}

void UiPopupOptionSelectLoginPlatformIOS::InitializePage() {
  UiPopupOptionSelectLoginPlatform::InitializePage();
  BindProvider(buttonApple, "appleid");
}

void UiPopupOptionSelectLoginPlatformIOS::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPopupOptionSelectLoginPlatform::VisitReferences(v);
  v(buttonApple);
}

}  // namespace Zov::Scene::Ui::Content::Option
