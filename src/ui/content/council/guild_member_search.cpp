/*
 * Opens the guild member search by class name and hands it the caller's callback, so the caller
 * needs no link to the popup's own class.
 */
#include "ui/content/council/guild_member_search.h"

#include <utility>

#include "core/util/debug/debug.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Council {

bool OpenGuildMemberSearch(IGuildMemberSearch::OnSelect onSelectGuildMember) {
  auto type = Zov::UI_::FrameClassByName(IGuildMemberSearch::PopupFullName);
  if (!type) {
    // Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
    std::string line("UI: the frame class ");
    line.append(IGuildMemberSearch::PopupFullName).append(" is not registered");
    Debug::LogError(line);
    return false;
  }
  auto frame = Zov::UI_::OpenPopUp(*type);
  // The popup must implement IGuildMemberSearch to take the callback; otherwise the callback is
  // dropped and the caller gets false.
  auto* search = frame ? dynamic_cast<IGuildMemberSearch*>(frame.Get()) : nullptr;
  if (!search) return false;
  search->SetContent(std::move(onSelectGuildMember));
  return true;
}

}  // namespace Zov::Scene::Ui::Content::Council
