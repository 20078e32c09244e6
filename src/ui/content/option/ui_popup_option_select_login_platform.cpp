/*
 * Lets the player pick a login provider and reports the choice to a callback as a short string.
 * SetContent stores the callback, InitializePage ties each button to its provider through
 * BindProvider, and a click closes the popup before the callback runs. The iOS variant builds on
 * the shared page and adds an Apple button.
 */
#include "ui/content/option/ui_popup_option_select_login_platform.h"

#include <utility>

#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {
// Initialized for its side effect, which registers the Android and iOS pages as template types.
const bool kSelectLoginPlatformTypes = [] {
  using Base = UiPopupOptionSelectLoginPlatform;
  // The shared base is not registered itself, so each platform type lists the base's fields. A new
  // shared widget must be added to both lists and to the base's VisitReferences.
  Engine::TemplateTypes::Register<UiPopupOptionSelectLoginPlatformAndroid>(
      UiPopupOptionSelectLoginPlatformAndroid::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &Base::buttonClose)
      .Field("buttonGoogle", &Base::buttonGoogle)
      .Field("buttonSocial", &Base::buttonSocial)
      .Field("labelTitle", &Base::labelTitle)
      .Field("labelDesc", &Base::labelDesc)
      .Field("labelGoogle", &Base::labelGoogle)
      .Field("labelSocial", &Base::labelSocial);
  Engine::TemplateTypes::Register<UiPopupOptionSelectLoginPlatformIOS>(UiPopupOptionSelectLoginPlatformIOS::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &Base::buttonClose)
      .Field("buttonGoogle", &Base::buttonGoogle)
      .Field("buttonSocial", &Base::buttonSocial)
      .Field("labelTitle", &Base::labelTitle)
      .Field("labelDesc", &Base::labelDesc)
      .Field("labelGoogle", &Base::labelGoogle)
      .Field("labelSocial", &Base::labelSocial)
      .Field("buttonApple", &UiPopupOptionSelectLoginPlatformIOS::buttonApple)
      .Field("labelApple", &UiPopupOptionSelectLoginPlatformIOS::labelApple);
  return true;
}();
}  // namespace

// Keeps one callback at a time; a later call replaces it. It is used up by the first provider
// click, so it must be set again before the popup can report another choice.
void UiPopupOptionSelectLoginPlatform::SetContent(ProviderCallback callback) { _onLoginClickEvent = std::move(callback); }

// A click on the "facebook" button takes the callback out, closes the popup and then calls it with
// "facebook". The provider is captured by value because the handler outlives this call.
void UiPopupOptionSelectLoginPlatform::BindProvider(const Engine::Ref<DevKit_::Button_::ElementButton>& button,
                                                    const std::string& provider) {
  Engine::Ref<UiPopupOptionSelectLoginPlatform> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(button, [self, provider] {
    if (!self) return;
    // The callback may open other popups or leave the scene: it runs after
    // this one has closed, once.
    auto callback = std::move(self->_onLoginClickEvent);
    // A moved-from std::function has no specified content, so it is emptied explicitly. A second
    // click then finds no callback and only closes.
    self->_onLoginClickEvent = nullptr;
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
  // These strings are exactly what the callback receives, so code that compares them depends on
  // their spelling.
  BindProvider(buttonGoogle, "google");
  BindProvider(buttonSocial, "facebook");
  namespace X = Zov::Scene::Ui::Extension;
  X::SetLocalized(labelTitle, 100663);
  X::SetLocalized(labelDesc, 100591);
  // One localized pattern serves every provider; only the name inserted into it differs.
  X::SetText(labelGoogle, Zov::Text::Format(Zov::Extension::ToLocalize(103402), "GOOGLE"));
  X::SetText(labelSocial, Zov::Text::Format(Zov::Extension::ToLocalize(103402), "FACEBOOK"));
}

void UiPopupOptionSelectLoginPlatform::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonGoogle), v(buttonSocial);
  v(labelTitle), v(labelDesc), v(labelGoogle), v(labelSocial);
}

void UiPopupOptionSelectLoginPlatformIOS::InitializePage() {
  // The base page must run first: it sets up the close button and the shared providers, and only
  // the Apple parts are added here.
  UiPopupOptionSelectLoginPlatform::InitializePage();
  BindProvider(buttonApple, "appleid");
  Zov::Scene::Ui::Extension::SetText(labelApple, Zov::Text::Format(Zov::Extension::ToLocalize(103402), "APPLE"));
}

void UiPopupOptionSelectLoginPlatformIOS::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base call reports the shared widgets, leaving only the two that this type adds.
  UiPopupOptionSelectLoginPlatform::VisitReferences(v);
  v(buttonApple);
  v(labelApple);
}

}  // namespace Zov::Scene::Ui::Content::Option
