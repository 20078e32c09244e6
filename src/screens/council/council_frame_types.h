#pragma once

namespace Zov::Scene::Ui::Content::Ranking {

// Names every frame class of the council and ranking screens for the template
// lists; a class that did not register logs an error.
void LinkCouncilFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Ranking
