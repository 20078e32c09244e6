#pragma once
// Names every frame class of the occupation-planet war's screens, so the
// template lists find them in a program that never names them otherwise.

namespace Zov::Scene::Ui::Content::Event {

// The type information of every class, checked as `LinkEventFrameTypes` does.
void LinkPlanetWarFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Event
