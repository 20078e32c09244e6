#pragma once
// The frame template lists name the field screens' classes, each registered
// in its own source: the start-up wiring calls this once so that a program
// that never names a class in code still links its registration.
namespace Zov::Scene::Ui::Content::Field {

void LinkFieldFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Field
