/*
 * Fills the chat state's hooks with lambdas that know the concrete parameter classes. ParseParam
 * makes a parameter object from a message's payload; several other hooks take such an object back
 * and cast it to the class they need, answering false, empty or nullopt for another class. The
 * lambdas capture nothing and look up guild, block and chat data when called, so installing them
 * early fixes no state.
 */
#include "data/store/local/chat_hooks.h"

#include <memory>

#include "data/state/social/chat_state.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/chat_param.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_top_notice.h"

namespace Zov::Data::Local::detail {

void InstallChatHooks() {
  namespace Chat = Zov::Data::Target::DataChat;
  using namespace ChattingMessage::Source;
  Chat::ChatSeams& seams = Chat::Seams();
  seams.ParseParam = [](Chat::MessageType type, const std::string& text) {
    return ParseChatParam(static_cast<int16_t>(type), text);
  };
  seams.IsTagedID = [](const IChatParam& param, const std::string& accountId) {
    const auto* chat = dynamic_cast<const ChatParam*>(&param);
    return chat != nullptr && chat->IsTagedID(accountId);
  };
  seams.MegaphonePrefabName = [](const IChatParam& param) {
    const auto* megaphone = dynamic_cast<const ChatParamMegaphone*>(&param);
    return megaphone ? megaphone->prefab_name : std::string();
  };
  // nullopt means that this is no GM message, which differs from a GM message whose alarm is 0.
  seams.GMAlarm = [](const IChatParam& param) -> std::optional<int32_t> {
    const auto* gm = dynamic_cast<const ChatParamGMMessage*>(&param);
    if (!gm) return std::nullopt;
    return gm->alarm;
  };
  // The cast is needed because ParseMessage is not a const member; each parameter class can build
  // the text in its own way.
  seams.ParseMessage = [](const IChatParam& param, const std::string& content) -> std::optional<std::string> {
    return const_cast<IChatParam&>(param).ParseMessage(content);
  };
  seams.ShowTopNotice = [](const std::string& text, const std::string& templateName) {
    auto data = std::make_shared<Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data>();
    data->Text = text;
    data->TemplateName = templateName;
    Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Register();
    ToastMessage::ToastMessage::AddMessage(data);
  };
  seams.IsBlocked = [](const std::string& accountId) { return Zov::Data::Manager::Commander::IsBlockByAccoutId(accountId); };
  seams.GuildMasterName = [] {
    const auto guild = Zov::Data::Manager::Guild::GuildData();
    return guild ? guild->master_name : std::string();
  };
  // Gives an empty id while there are no messages or no last group.
  LocalSeamsOf().CurrentChatGroup = [] {
    const auto messages = Zov::Data::Manager::Common::ChatMessages();
    const auto group = messages ? messages->lastMessageGroup() : nullptr;
    return group ? group->Id() : std::string();
  };
}

}  // namespace Zov::Data::Local::detail
