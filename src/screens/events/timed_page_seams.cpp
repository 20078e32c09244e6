/*
 * Holds the one shared TimedPageSeams object that the event pages call through, and lists its
 * function members to the seam group.
 */
#include "screens/events/timed_page_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Event {

TimedPageSeams& TimedPageSeamsOf() {
  static Engine::ResettableStatic<TimedPageSeams> seams("Zov.Scene.Ui.Content.Event.TimedPageSeams");
  return *seams;
}

namespace {

// Members are named by hand, so a function added to TimedPageSeams is visited only once it has a
// line here.
void ListTimedPageSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = TimedPageSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutFromThis);
  ZOV_SEAM_MEMBER(visitor, seams, OpenItemInfo);
  ZOV_SEAM_MEMBER(visitor, seams, OpenRankingList);
}
const Engine::SeamGroup kTimedPageSeamsGroup("Zov::Scene::Ui::Content::Event::TimedPageSeamsOf()",
                                             &ListTimedPageSeams, sizeof(TimedPageSeams),
                                             sizeof(std::function<bool(int32_t)>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Event
