#pragma once
// One line of chat shown outside the chat page: who wrote it and what they
// wrote. What a player typed (the text, the name, the guild tag) is shown as
// it was typed, never read as markup.
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiIconProfile;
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

  // The sender and the text; the optional parts below are skipped where a
  // template has none (the guild tag then stands before the sender's name).
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelMessage;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> iconProfile;
  Engine::Ref<Widgets::Label> labelVip, labelTitle, labelGuildTag;

  // Draws the message; without one the sender and the text are empty.
  void Set(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  // Draws the message; the channel is not read.
  void SetContent(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& group,
                  const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  // The store's last message when its last viewed channel holds one; else
  // the frame keeps what it shows.
  void Refresh(const std::shared_ptr<Zov::Data::Target::DataChat::MessageNotify>& chat);
  void OnRefresh(const std::shared_ptr<Zov::Data::Target::DataChat::MessageNotify>& chat);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content
