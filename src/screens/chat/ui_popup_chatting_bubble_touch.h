#pragma once
// The small menu a tap on a chat message opens beside it: copy and the
// bubble skin for the player's own message, plus cancelling while the
// message is young enough; copy and reporting the sender for another
// player's message.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/date_time.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

class XUIButton;
namespace Engine {
class Transform;
}
namespace Widgets {
class Widget;
}
namespace Zov::Data::Target::DataChat {
class Message;
}

namespace Zov::Scene::Ui::Content::Chatting {

class UiPopupChattingBubbleTouch : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiPopupChattingBubbleTouch";
  static constexpr int32_t kTextCopy = 103420;
  static constexpr int32_t kTextDeco = 103340;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextReport = 103421;
  static constexpr int32_t kTextCopied = 103177;
  static constexpr int32_t kTextReportAsk = 300073;
  static constexpr int32_t kTextReported = 101268;
  static constexpr int32_t kSkinCategoryBubble = 104;

  UiPopupChattingBubbleTouch() = default;
  UiPopupChattingBubbleTouch(const UiPopupChattingBubbleTouch& other);

  Engine::Ref<Widgets::Widget> TouchMine2, TouchMine3, TouchOther2;
  Engine::Ref<XUIButton> BtnMine2Copy, BtnMine2Deco, BtnMine3Copy, BtnMine3Deco, BtnMine3Cancel, BtnOther2Copy,
      BtnOther2Report;

  void SetContent(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message,
                  const Engine::Ref<Engine::Transform>& anchor);
  void OnClickCopy(const std::string& text);
  void OnClickCancelMessage(int32_t chatType, const std::string& messageId);
  void OnClickReportMessage(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  void OnClickSetBubbleDeco();

  const std::string& MessageText() const { return messageText; }
  const std::string& MessageID() const { return messageID; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string messageText, messageID, messageSenderName, messageDecoKey;
  Engine::DateTime messageTime;
};

// The content page class, with nothing of its own.
class UiPopupChatting : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiPopupChatting";
};

}  // namespace Zov::Scene::Ui::Content::Chatting
