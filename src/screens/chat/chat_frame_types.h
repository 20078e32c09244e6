#pragma once

namespace Zov::Scene::Ui::Content::Chatting {

// Names every frame class of the chat screens for the template lists; a class
// that did not register logs an error.
void LinkChatFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Chatting
