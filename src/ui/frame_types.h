#pragma once
// The frame template lists name frame classes by their registered type names,
// and a class registers itself in its own source file. A program that never
// names a class in code would leave that file out of its link, and every
// template of the class would read as holding no frame: the start-up wiring
// calls this once so that every frame class of the library is registered.
namespace Zov::Scene::Ui {

void LinkFrameTypes();

}  // namespace Zov::Scene::Ui
