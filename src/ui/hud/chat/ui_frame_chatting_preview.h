#pragma once
// One line of chat shown outside the chat page: who wrote it and what they
// wrote. What a player typed (the text, the name, the guild tag) is shown as
// it was typed, never read as markup.
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace Zov::Data::Target::DataChat {
class Message;
class MessageGroup;
class MessageNotify;
}  // namespace Zov::Data::Target::DataChat

namespace Zov::Scene::Ui::Content {

class UiFrameChattingPreview : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiFrameChattingPreview";

  UiFrameChattingPreview() = default;
  UiFrameChattingPreview(const UiFrameChattingPreview& other);
  ~UiFrameChattingPreview() override;

  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelMessage;

  // Shows the message (blank without one) of that channel.
  void SetContent(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& group,
                  const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  // Shows the last message of the chat's open channel.
  void OnRefresh(const std::shared_ptr<Zov::Data::Target::DataChat::MessageNotify>& chat);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content
