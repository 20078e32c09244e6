#pragma once
// Names the frame classes of the timed event pages for the template lists
// (called by the event area's LinkEventFrameTypes).

namespace Zov::Scene::Ui::Content::Event {

void LinkTimedPageFrameTypes();

}  // namespace Zov::Scene::Ui::Content::Event
