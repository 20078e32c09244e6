/*
 * Opens the reward centre page on the tab that slot 0 asks for. SetTab writes an event code's name
 * into the slot; Process reads the text back, turns it into one of a fixed list of codes and hands
 * that to the page. Text that matches no listed code opens the page without a choice.
 */
#include "navigation/shortcut/nodes/reward_center_nodes.h"

#include <charconv>
#include <optional>
#include <string>

#include "data/state/progress/common_targets.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_facade.h"
#include "screens/rewards/ui_module_reward_center.h"

namespace Zov::Shortcut::Node {

namespace {

using RewardCenterCode = OpenUiRewardCenter::EventCode;

// Both the name and the number lookup search only this list, so a code missing here is treated
// like unknown text even if the enum has it.
constexpr RewardCenterCode kRewardCenterCodes[] = {
    RewardCenterCode::Attendance,         RewardCenterCode::Welcome,       RewardCenterCode::Dailyquest,
    RewardCenterCode::CalendarAttendance, RewardCenterCode::HorizontalAttendance, RewardCenterCode::FriendInvite,
    RewardCenterCode::OnlineReward,       RewardCenterCode::SevenDays,     RewardCenterCode::ComebackAttendance,
    RewardCenterCode::ComebackMission,    RewardCenterCode::PackageBuy,
};

// The event code a slot names, by name or by number; none for anything else.
std::optional<RewardCenterCode> RewardCenterCodeOf(const std::string& text) {
  for (RewardCenterCode code : kRewardCenterCodes) {
    if (text == Zov::Data::Target::EventCodeText(static_cast<int32_t>(code))) return code;
  }
  int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one decimal number: "12x" stops short of the end, and an empty text or
  // a number too large for int32_t is refused as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  for (RewardCenterCode code : kRewardCenterCodes) {
    if (static_cast<int32_t>(code) == number) return code;
  }
  return std::nullopt;
}

}  // namespace

OpenUiRewardCenter& OpenUiRewardCenter::SetTab(EventCode tab) {
  SetValue(0, Zov::Data::Target::EventCodeText(static_cast<int32_t>(tab)));
  return *this;
}

void OpenUiRewardCenter::Process() {
  using Scene::Ui::Content::Module::RewardCenter::UiModuleRewardCenter;
  const auto code = RewardCenterCodeOf(GetValue<std::string>(0));
  if (auto page = UI_::OpenContent<UiModuleRewardCenter>(Zov::Extension::ToLocalize(kTextTitle))) {
    if (code) {
      page->SetContents(*code);
    } else {
      page->SetContents();
    }
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
