/*
 * Fills the hooks through which the chat and council screens reach the translation, guild vote and
 * mail code. InstallChatServices first links the frame types, then hands over one lambda per hook.
 * Nothing is translated or opened at that moment: each lambda does its work when its hook is
 * called.
 */
#include "startup/session/chat_services.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/guild_records.h"
#include "platform/engine/seam.h"
#include "startup/platform/translation_manager.h"
#include "screens/chat/chat_frame_types.h"
#include "screens/chat/chat_ui_seams.h"
#include "screens/chat/messenger_chat_frames.h"
#include "ui/content/council/council_seams.h"
#include "screens/council/council_frame_types.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/vote/ui_guild_vote_select.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"

namespace Zov::Startup {

void InstallChatServices() {
  Scene::Ui::Content::Chatting::LinkChatFrameTypes();
  Scene::Ui::Content::Ranking::LinkCouncilFrameTypes();
  Engine::KeepOrInstall(Scene::Ui::Content::Chatting::ChatUiSeamsOf().Translate,
                        [](const std::string& text, const std::vector<std::string>& keep,
                           std::function<void(const std::string&)> done) {
                          // The manager is fetched when a text is translated, not at installation.
                          // The lambda owns its copy of the callback and moves it on.
                          Zov::Utility::Translation::TranslationManager::Instance()->Translate(text, keep,
                                                                                               std::move(done));
                        });
  Engine::KeepOrInstall(Scene::Ui::Content::Chatting::ChatUiSeamsOf().OpenGuildVoteResult,
                        [](const Data::Source::Packet::GuildVoteInfo& vote) {
                          using Select = Scene::Ui::Content::Guild::GuildVote::UiGuildVoteSelect;
                          // SetContent needs the opened page, so when none opens the vote is
                          // simply not shown.
                          if (auto page = UI_::OpenContent<Select>(std::string())) page->SetContent(vote);
                        });
  // The private conversation page shows its messages in the chat's bubble
  // list and takes its text from the chat's input row.
  Scene::Ui::Content::Chatting::InstallMessengerChatFrames();
  // The council's position popup writes to a holder through the mail area's popup.
  Engine::KeepOrInstall(Scene::Ui::Content::Council::CouncilSeamsOf().OpenSendMessenger,
                        [](const std::string& nickname, const std::string& accountId) {
                          using Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;
                          // The popup is opened first and then told whom to write to; when it does
                          // not open, the request ends without a message.
                          if (auto popup = UI_::OpenPopUp<UiPopupSendMessengerMessage>()) {
                            popup->SetData(nickname, accountId);
                          }
                        });
}

}  // namespace Zov::Startup
