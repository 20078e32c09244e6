#pragma once
// The personal event page's frame classes for the template lists.
namespace Zov::Scene::Ui::Content::Event {

void LinkPersonalFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Event
