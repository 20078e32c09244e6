#pragma once
// Names the frame classes of the event screens, so that a program that
// reads the template lists links their registrations.
namespace Zov::Scene::Ui::Content::Event {
void LinkEventFrameTypes();
}
