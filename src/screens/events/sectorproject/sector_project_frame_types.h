#pragma once
// The sector project page's frame classes for the template lists.
namespace Zov::Scene::Ui::Content::Event {

void LinkSectorProjectFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Event
