#pragma once
// The sector defence page's frame classes for the template lists.
namespace Zov::Scene::Ui::Content::Event {

void LinkSectorDefenseFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Event
