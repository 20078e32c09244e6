#pragma once
// The guild commands (gather, defend, move, donate, battle) as buttons: one is
// confirmed and sent to the whole guild, or to one member when the opener set
// a target. Receivers get a guild command mail of that key.
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}

namespace Zov::Scene::Ui::Content::Guild::GuildCommand {

class UiPopupGuildCommand : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildCommand.UiPopupGuildCommand";
  UiPopupGuildCommand() = default;
  UiPopupGuildCommand(const UiPopupGuildCommand& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonCommands;
  std::vector<Engine::Ref<Widgets::Label>> labelCommands;

  // The member the command goes to; none for the whole guild.
  void SetContent(std::shared_ptr<Zov::Data::Source::Packet::AccountSummary> accountSummary);
  void Command(int type);
  void SendCommnad(const std::string& command);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Zov::Data::Source::Packet::AccountSummary> _accountSummary;
  std::vector<std::string> _commandLabel;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildCommand
