#include "lobby/module/ui_lobby_module_command.h"

#include <utility>

namespace Zov::Scene::Ui::Content::Lobby {

void UiLobbyModuleCommand::SetNextButton(ButtonType type, std::vector<Value> values) {
  _buttons.push_back(Button{type, std::move(values)});
}

std::vector<UiLobbyModuleCommand::ButtonType> UiLobbyModuleCommand::ButtonTypes() const {
  std::vector<ButtonType> types;
  types.reserve(_buttons.size());
  for (const auto& button : _buttons) types.push_back(button.type);
  return types;
}

}  // namespace Zov::Scene::Ui::Content::Lobby
