// The rescue-style reward summary's look: a title, a countdown caption, a
// kill count and three reward boxes, the first taken.
#include <map>

#include "data/tables/to_localize.h"
#include "looks.h"
#include "screens/events/frame/ui_frame_reward_info_for_rescue_event.h"
#include "screens/events/reward/ui_progress_event_reward.h"

namespace UiWidgetsTest {
namespace {

void AddRewardInfoLooks(Looks& looks) {
  namespace E = Zov::Scene::Ui::Content::Event;
  looks[typeid(E::UiFrameRewardInfoForRescueEvent)] = {{"", [](const Ref<UiFrame>& f) {
    using Zov::Extension::ToLocalize;
    auto frame = f.As<E::UiFrameRewardInfoForRescueEvent>();
    frame->SetStaticLabelsText(ToLocalize(101548), ToLocalize(102291), ToLocalize(100719))
        .SetRewardInfo(std::map<int32_t, int32_t>{{1, 100}, {2, 300}, {3, 600}})
        .SetPoint(250)
        .SetRewardState(0, E::RewardState::Complete);
  }}};
}

const LookArea kRewardInfoArea(AddRewardInfoLooks);

}  // namespace
}  // namespace UiWidgetsTest
