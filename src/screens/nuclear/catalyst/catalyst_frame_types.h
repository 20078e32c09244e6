#pragma once
// The frame template lists name the catalyst and convergence screens'
// classes, each registered in its own source: the start-up wiring calls this
// once so that a program that never names a class in code still links its
// registration.
namespace Zov::Scene::Ui::Content::Module::Nuclear {

void LinkNuclearCatalystFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
