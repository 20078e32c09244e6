#pragma once
// The commander screens' frame classes register themselves for templates in
// their own source files; a program that names none of them in code would
// leave those files out of its link and the template list would hold no
// frame for them. The start-up wiring calls this once.
namespace Zov::Scene::Ui::Content::Commander {

void LinkCommanderFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Commander
