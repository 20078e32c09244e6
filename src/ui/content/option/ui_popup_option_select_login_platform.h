#pragma once
// The sign-in provider choice: one button per provider the device offers and
// a close button. A provider button closes the popup, then tells the
// provider callback which provider the player chose; closing it chooses none.
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Option {

class UiPopupOptionSelectLoginPlatform : public Zov::Scene::Ui::PopupContent {
 public:
  using ProviderCallback = std::function<void(const std::string& provider)>;

  UiPopupOptionSelectLoginPlatform() = default;
  UiPopupOptionSelectLoginPlatform(const UiPopupOptionSelectLoginPlatform&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGoogle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSocial;
  // The title, the question and each provider button's "sign in with" text.
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelGoogle, labelSocial;

  // The callback that hears the chosen provider.
  void SetContent(ProviderCallback onLoginClickEvent);
  ProviderCallback _onLoginClickEvent;

  // The providers this popup offers, in button order.
  virtual std::vector<std::string> Providers() const = 0;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void BindProvider(const Engine::Ref<DevKit_::Button_::ElementButton>& button, const std::string& provider);
};

class UiPopupOptionSelectLoginPlatformAndroid : public UiPopupOptionSelectLoginPlatform {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiPopupOptionSelectLoginPlatformAndroid";
  UiPopupOptionSelectLoginPlatformAndroid() = default;
  UiPopupOptionSelectLoginPlatformAndroid(const UiPopupOptionSelectLoginPlatformAndroid&) = default;
  std::vector<std::string> Providers() const override { return {"google", "facebook"}; }
};

class UiPopupOptionSelectLoginPlatformIOS : public UiPopupOptionSelectLoginPlatform {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiPopupOptionSelectLoginPlatformIOS";
  UiPopupOptionSelectLoginPlatformIOS() = default;
  UiPopupOptionSelectLoginPlatformIOS(const UiPopupOptionSelectLoginPlatformIOS&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonApple;
  Engine::Ref<Widgets::Label> labelApple;

  std::vector<std::string> Providers() const override { return {"google", "facebook", "appleid"}; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Option
