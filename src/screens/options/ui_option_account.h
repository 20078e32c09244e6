#pragma once
// The account page: the account summary, the account number with its copy
// button, the sign-in links of the device family (Google and the social
// network; Apple as well on an iPhone) and the way to another account. The
// switch-account popups start a login, a fresh account or the deletion; the
// existing-account popup asks whether to enter the account a new login found.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Scene::Ui::Content::Option {

// The provider rows of one device family; the iOS frame adds Apple.
class UiOptionAccountLink : public Vantel::Framework::UI::UiFrame {
 public:
  UiOptionAccountLink() = default;
  UiOptionAccountLink(const UiOptionAccountLink& other);

  Engine::Ref<Widgets::Label> labelAccountInerlinkTitle, labelCaution;
  std::vector<Engine::Ref<Widgets::Label>> labelRelease;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleGoogle, toggleSocial;
  Engine::Ref<Widgets::Label> labelGoogleOn, labelGoogleOff, labelSocialOn, labelSocialOff;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGoogleRelease, buttonSocialRelease;
  Engine::Ref<Widgets::Widget> widgetInfo;

  void SetContent();
  void ReleaseToggle();
  void SetToggle(const std::vector<std::string>& providers);
  void OnClickProvider(const std::string& provider);
  void OnResult(bool result, const std::string& errorMessage);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  struct Row {
    const char* code;
    const char* shownName;
    Engine::Ref<DevKit_::Toggle_::ElementToggle>* toggle;
    Engine::Ref<Widgets::Label>* labelOn;
    Engine::Ref<Widgets::Label>* labelOff;
    Engine::Ref<DevKit_::Button_::ElementButton>* release;
  };
  // The family's rows, in order.
  virtual std::vector<Row> Rows();
  void Awake() override;
  void Start() override;
};

class UiOptionAccountLinkAndroid : public UiOptionAccountLink {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionAccountLinkAndroid";
  UiOptionAccountLinkAndroid() = default;
  UiOptionAccountLinkAndroid(const UiOptionAccountLinkAndroid&) = default;
};

class UiOptionAccountLinkIOS : public UiOptionAccountLink {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionAccountLinkIOS";
  UiOptionAccountLinkIOS() = default;
  UiOptionAccountLinkIOS(const UiOptionAccountLinkIOS& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleApple;
  Engine::Ref<Widgets::Label> labelAppleOn, labelAppleOff;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAppleRelease;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  std::vector<Row> Rows() override;
};

class UiOptionAccount : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionAccount";
  static constexpr int32_t kTextTitle = 101068;
  UiOptionAccount() = default;
  UiOptionAccount(const UiOptionAccount& other);

  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Table> tableContent;
  Engine::Ref<Widgets::Label> labelAccountDesc, labelAccountNumber, labelAccountNumberValue, labelSwitchAccount,
      labelSwitchAccountInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCopy, buttonSwitchAccount;
  Engine::Ref<UiOptionAccountLinkAndroid> uiframeAndroidLink;
  Engine::Ref<UiOptionAccountLinkIOS> uiframeIosLink;
  Engine::Ref<Widgets::Widget> widgetAccountNumber;
  Engine::Ref<Widgets::Sprite> spriteButton;

  void AwakeLink();
  void OnLogin(const std::string& provider);
  // Whether this device shows the iPhone variant of the account screens.
  static bool IsIosFamily();

  void InitializePage() override;
  void OnOpen() override;
  void OnTop() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Switching to another account: a login with a provider, a fresh account,
// or deleting this one.
class UiPopupOptionSwitchAccount : public Zov::Scene::Ui::PopupContent {
 public:
  UiPopupOptionSwitchAccount() = default;
  UiPopupOptionSwitchAccount(const UiPopupOptionSwitchAccount& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonGoogle, buttonSocial, buttonCreate, buttonDelete;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelGoogle, labelSocial, labelCreate, labelDelete, labelUsername,
      labelSector;

  void SetContent(std::function<void(const std::string& provider)> onLogin);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void BindProvider(const Engine::Ref<DevKit_::Button_::ElementButton>& button,
                    const Engine::Ref<Widgets::Label>& label, const char* code, const char* shownName);
  std::function<void(const std::string&)> _onLoginClickEvent;

 private:
  void OnClickDelete();
};

class UiPopupOptionSwitchAccountAndroid : public UiPopupOptionSwitchAccount {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiPopupOptionSwitchAccountAndroid";
  UiPopupOptionSwitchAccountAndroid() = default;
  UiPopupOptionSwitchAccountAndroid(const UiPopupOptionSwitchAccountAndroid&) = default;
};

class UiPopupOptionSwitchAccountIOS : public UiPopupOptionSwitchAccount {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiPopupOptionSwitchAccountIOS";
  UiPopupOptionSwitchAccountIOS() = default;
  UiPopupOptionSwitchAccountIOS(const UiPopupOptionSwitchAccountIOS& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonApple;
  Engine::Ref<Widgets::Label> labelApple;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The account a new login found: enter it, or keep the current one.
class UiPopupAccountConnect : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiPopupAccountConnect";
  UiPopupAccountConnect() = default;
  UiPopupAccountConnect(const UiPopupAccountConnect& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<Widgets::Label> labelTitle, labelConfirm, labelUsername, labelSector, labelCommandlevel, labelQuestion,
      labelInfo;

  void SetContent(const std::string& userName, int serverId, const std::string& sectorName, int level,
                  std::function<void(bool)> OnResult);
  // The platform's hand-over as text, one "key=value" a line: auth_user_id,
  // server_id, sector_name and level. A value keeps its blanks.
  void SetQueueContent(std::string content);
  // The opener's answer through the UI seam: the confirm button answers Yes,
  // the close button No (after the popup closed, as with SetContent's).
  void SetQueueAnswer(Zov::Scene::Ui::ResultCallback answer);

  void InitializePage() override;
  // Closed any other way than by its buttons (a tap beside it, the back key),
  // the question answers No, as its close button does: the login waiting for
  // it must go on.
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::function<void(bool)> _onResult;
};

}  // namespace Zov::Scene::Ui::Content::Option
