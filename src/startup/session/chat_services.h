#pragma once

namespace Zov::Startup {

// The chat and council screens' frame classes and what they take from the
// start-up layer: the machine translation of a chat message.
void InstallChatServices();

}  // namespace Zov::Startup
