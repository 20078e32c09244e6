#pragma once
// The module pages' frame classes register themselves in their own source
// files, which a static library leaves out of a program that never names
// them: the start-up wiring calls this once so that every frame class of the
// module pages is registered for the templates that name it.
namespace Zov::Scene::Ui::Content::Module {

void LinkModuleFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Module
