#pragma once

namespace Zov::Scene::Ui::Content::Guild {

// Names the guild screens' frame classes, so that a program linking this
// library keeps their template registrations; logs the one not registered.
void LinkGuildFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Guild
