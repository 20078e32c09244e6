#pragma once
// The frame template lists name the option screens' classes, each registered
// in its own source: the start-up wiring calls this once so that a program
// that never names a class in code still links its registration.
namespace Zov::Scene::Ui::Content::Option {

void LinkOptionsFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Option
