#pragma once
// Installs the chat parameters as the answers the chat state asks for
// (Zov::Data::Target::DataChat::Seams()), and the chat state's current group
// as the mention store's current group.
namespace Zov::Data::Local::detail {

void InstallChatHooks();

}  // namespace Zov::Data::Local::detail
