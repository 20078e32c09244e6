#include "ui/hud/chat/ui_frame_chatting_preview.h"

#include "data/state/social/chat_state.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kPreviewTypes = [] {
  Engine::TemplateTypes::Register<UiFrameChattingPreview>(UiFrameChattingPreview::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &UiFrameChattingPreview::labelName)
      .Field("labelMessage", &UiFrameChattingPreview::labelMessage);
  return true;
}();
}  // namespace

UiFrameChattingPreview::UiFrameChattingPreview(const UiFrameChattingPreview& other)
    : UiFrame(other), labelName(other.labelName), labelMessage(other.labelMessage) {}
UiFrameChattingPreview::~UiFrameChattingPreview() = default;

void UiFrameChattingPreview::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
  v(labelMessage);
}

void UiFrameChattingPreview::SetContent(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>&,
                                        const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message) {
  (void)kPreviewTypes;
  std::string name;
  std::string text;
  if (message) {
    // The guild tag in square brackets before the name, as name cards show it.
    const std::string sender =
        message->guildShortName.empty() ? message->senderName : "[" + message->guildShortName + "]" + message->senderName;
    name = Widgets::EscapeMarkup(sender);
    const std::string& shown = message->isShowTranslated && message->isTranslated() ? message->translated : message->content;
    text = Widgets::EscapeMarkup(shown);
  }
  if (labelName) labelName->text(name);
  if (labelMessage) labelMessage->text(text);
}

void UiFrameChattingPreview::OnRefresh(const std::shared_ptr<Zov::Data::Target::DataChat::MessageNotify>& chat) {
  if (!chat) {
    SetContent(nullptr, nullptr);
    return;
  }
  SetContent(chat->lastMessageGroup(), chat->lastMessage());
}

}  // namespace Zov::Scene::Ui::Content
