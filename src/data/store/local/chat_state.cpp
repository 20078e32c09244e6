/*
 * Keeps the chat input's local state in targets that are changed through UpdateBy, which answers
 * whether the change was taken. Mentions are kept under the id from CurrentChatGroup, so picking
 * them, reading the last name and confirming them must happen while the same group is current;
 * unsent text is kept under an id the caller passes. Confirming mentions and fetching unsent text
 * both empty what they read.
 */
#include "data/store/local/chat_state.h"

#include <algorithm>

#include "core/time/timer.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"

namespace Zov::Data::Local::ChattingMessage {

std::string CurrentChatGroup() {
  const auto& current = LocalSeamsOf().CurrentChatGroup;
  return current ? current() : std::string();
}

namespace Target {

bool TargetHashTag::UpdateBy(const std::shared_ptr<Source::SourceHashTag>& source) {
  // Indexing creates an empty list for a new group; the readers below treat that like a missing
  // one.
  auto& tags = dic_tags[CurrentChatGroup()];
  for (const auto& tag : tags) {
    if (tag.account_id == source->account_id) return false;
  }
  tags.push_back(*source);
  return true;
}

std::optional<std::string> TargetHashTag::LastUserName() const {
  const auto found = dic_tags.find(CurrentChatGroup());
  if (found == dic_tags.end() || found->second.empty()) return std::nullopt;
  return found->second.back().username;
}

std::optional<std::vector<Source::SourceHashTag>> TargetHashTag::ConfirmAndGetTagList(const std::string& text) {
  const auto found = dic_tags.find(CurrentChatGroup());
  if (found == dic_tags.end() || found->second.empty()) return std::nullopt;
  std::vector<Source::SourceHashTag> written;
  for (const auto& tag : found->second) {
    if (text.find("@" + tag.username) != std::string::npos) written.push_back(tag);
  }
  found->second.clear();
  return written;
}

bool TargetProhibiChatting::UpdateBy(const std::shared_ptr<Source::SourceProhibitChatting>& source) {
  prohibit_reason = source->prohibit_reason;
  const double seconds =
      prohibit_reason == 1 ? Table::Manager::game_config.GetInt("CHAT_WARNING_TOTAL_COOLTIME") : 1.0;
  prohibit_time = Vantel::Utility::Timer::Now().AddSeconds(seconds);
  // Runs after the new reason and end are stored, since it reads both; the call is made for its
  // toast, and its answer is dropped.
  CheckChatSendEnable();
  return true;
}

bool TargetProhibiChatting::CheckChatSendEnable() const {
  // The end itself already allows sending: a one-second ban set at 10.0 is over at 11.0.
  if (Vantel::Utility::Timer::Now() >= prohibit_time) return true;
  if (prohibit_reason == 1) UI::ShowToastMessage(Extension::ToLocalize(101261));
  if (prohibit_reason == 2) UI::ShowToastMessage(Extension::ToLocalize(101262));
  return false;
}

bool TargetReuseMessage::UpdateBy(const std::shared_ptr<Source::SourceReuseMessage>& source) {
  if (source->message.empty()) return false;
  message = source->message;
  return true;
}

bool TargetStandByChatMessage::UpdateBy(const std::shared_ptr<Source::SourceStandByChatMessage>& source) {
  dic_standby_message[source->chat_type] = source->message;
  return true;
}

std::string TargetStandByChatMessage::GetStandByMessage(const std::string& groupId) {
  const auto found = dic_standby_message.find(groupId);
  if (found == dic_standby_message.end()) return std::string();
  // Moved out before erase, which destroys the entry; a second call for the group gives the empty
  // text.
  std::string text = std::move(found->second);
  dic_standby_message.erase(found);
  return text;
}

}  // namespace Target

}  // namespace Zov::Data::Local::ChattingMessage
