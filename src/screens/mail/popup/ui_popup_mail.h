#pragma once
// The popup every mail and report is read in: the mail's icon, its category's
// name and its subtitle, above exactly one content page chosen by the mail's
// content type. While it is open, every change of the mail store closes the
// page and opens it again for the mail shown, so a read answer, a lock or a
// collected attachment shows at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target::DataMail {
class TargetMail;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiPopupMail : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiPopupMail";
  // A content type T names the page "<kPageNamespace>T.UiMailContentT".
  static constexpr const char* kPageNamespace = "Zov.Scene.Ui.Content.Mail.Mail.";

  UiPopupMail() = default;
  UiPopupMail(const UiPopupMail& other);
  ~UiPopupMail() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDescription;

  // Shows the mail's header; sends the read request, or with the skip-read
  // flag (a report shared in chat is already stored) opens the page at once.
  UiPopupMail& SetData(const std::string& mailId, bool isIgnoreRefresh);
  void RefreshMessage(const std::shared_ptr<Data::Target::DataMail::TargetMail>& mail);
  bool Back() override;
  bool CloseUiFrame(int64_t id) override;
  const std::string& MailId() const { return _mailId; }

  // The page class full name of a content type; none for a type outside the
  // thirteen the popup knows.
  static std::optional<std::string> PageClassOf(const std::string& contentType);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _mailId;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
