#pragma once
// What the chat screens take from the layers above them: the machine
// translation of a message, installed by start-up over the translation
// manager, and the guild's vote screen for a shared vote result. Reset with
// the other static state.
#include <functional>
#include <string>
#include <vector>

namespace Zov::Data::Source::Packet {
struct GuildVoteInfo;
}

namespace Zov::Scene::Ui::Content::Chatting {

struct ChatUiSeams {
  // Translates `text` into the player's language, keeping every word of
  // `keep` as it stands; `done` gets the translation in a later frame.
  std::function<void(const std::string& text, const std::vector<std::string>& keep,
                     std::function<void(const std::string&)> done)>
      Translate;
  // Opens the vote screen of the guild area on a vote shared to the chat.
  std::function<void(const Zov::Data::Source::Packet::GuildVoteInfo& vote)> OpenGuildVoteResult;
};
ChatUiSeams& ChatUiSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Chatting
