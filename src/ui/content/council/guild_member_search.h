#pragma once
// The guild member search of the council: a popup that lists the player's
// guild by rank and hands back the account id of the member the player
// confirmed. The popup lives with the council screens, above the screens
// that open it; they reach it by its class name through this.
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Council {

class IGuildMemberSearch {
 public:
  static constexpr const char* PopupFullName = "Zov.Scene.Ui.Content.Council.UiPopupGuildMemberSearch";
  using OnSelect = std::function<void(const std::string& accountId)>;
  virtual ~IGuildMemberSearch() = default;
  // Asks for the guild's members and keeps the callback for the choice.
  virtual void SetContent(OnSelect onSelectGuildMember) = 0;
};

// Opens the popup and gives it the callback; false when the popup's class
// is not linked into this program.
bool OpenGuildMemberSearch(IGuildMemberSearch::OnSelect onSelectGuildMember);

}  // namespace Zov::Scene::Ui::Content::Council
