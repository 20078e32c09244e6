#pragma once
// The frame template lists name the mail screens' classes, each registered
// in its own source: the start-up wiring calls this once so that a program
// that never names a class in code still links its registration.
namespace Zov::Scene::Ui::Content::Mail {

void LinkMailFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Mail
