#pragma once
// Two popups of the invitation screens that no screen opens: a confirmation
// that sends the guild's advertisement to the chat, and a one-line report.
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Guild::GuildInvite {

class UiPopupSendConfirm : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildInvite.UiPopupSendConfirm";
  UiPopupSendConfirm() = default;
  UiPopupSendConfirm(const UiPopupSendConfirm& other);

  Engine::Ref<Widgets::Label> labelContent;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCenter;
  Engine::Ref<Widgets::Label> labelCenter;

  // Closes the popup and sends the player's guild advertisement as a chat
  // message of the advertisement type.
  void OnClickCenter();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupReport : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildInvite.UiPopupReport";
  UiPopupReport() = default;
  UiPopupReport(const UiPopupReport& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> label;

  UiPopupReport& SetText(const std::string& text);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildInvite
