#pragma once
// Names every frame class of the guild's building screens, so the template
// lists find them in a program that never names them otherwise.

namespace Zov::Scene::Ui::Content::Guild {

// The type information of every class, checked as `LinkGuildFrameTypes` does.
void LinkGuildBuildingsFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Guild
