#pragma once
// Names every frame class of the guild's battle screens, so the template
// lists find them in a program that never names them otherwise.

namespace Zov::Scene::Ui::Content::Guild {

// The type information of every class, checked as `LinkGuildFrameTypes` does.
void LinkGuildBattleFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Guild
