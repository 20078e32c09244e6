#pragma once
// The reward screens' preview of a reward group, opened from the event
// screens below them: by its class name, with its title and group handed
// over in a message, so the popup never shows the group opened before. A
// missing class is logged once by the facade and nothing opens.
#include <cstdint>
#include <string>
#include <vector>

namespace Zov::Scene::Ui::Content::Event::Popup {

void OpenRewardGroupPreview(const std::string& title, int32_t rewardGroup);
// The long form: r1 to r4, gp2, gp3 and the group, in that order; the
// background behind the popup hidden when asked.
void OpenRewardGroupPreview(const std::string& title, const std::vector<int32_t>& values,
                            bool hideBackground = false);

// The sector event's preview of a reward that needs a personal and a sector
// total: "SetContents" takes its four captions (title, subtitle, personal,
// sector), then "SetValues" the group, the personal point and its need, the
// sector point and its need (64 bits: a sector's total passes 2^31).
void OpenSectorRewardGroupPreview(const std::vector<std::string>& captions, const std::vector<int64_t>& values);

// The rebel event's preview of a reward that needs a personal and a guild
// total: "SetContent" takes the personal point and its need, the guild point
// and its need, and the group, in that order.
void OpenPersonalAlliancePointPreview(const std::vector<int32_t>& values);

}  // namespace Zov::Scene::Ui::Content::Event::Popup
