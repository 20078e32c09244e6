#pragma once
// Names every frame class of the stores' screens, so the template lists find
// them in a program that never names them otherwise.

namespace Zov::Scene::Ui::Content::StoreBM {

// The type information of every class, each checked as registered for templates.
void LinkStoreFrameTypes();

}  // namespace Zov::Scene::Ui::Content::StoreBM
