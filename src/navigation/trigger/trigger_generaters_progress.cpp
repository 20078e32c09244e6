// The generators that follow the captains and the story chapters.
#include <memory>
#include <string>

#include "data/state/base/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/chapter_targets.h"
#include "data/state/progress/mission_entry.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_generaters.h"
#include "platform/engine/application.h"

namespace Zov::Trigger::Generater {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;
namespace T = Zov::Data::Target;
using Data::Manager;
using ChapterState = TT::TriggerChapterState::ChpaterState;
using MissionState = TT::TriggerMissionState::MissionState;
using Flag = T::Mission::FlagType;

// The first matching test wins, so their order is the rule: a rewarded chapter is Completed even
// if it was not watched, and an unwatched one is BeforeWatched even if its reward could be taken.
ChapterState CurrentChapterState(const T::ChapterInfo& chapter, const T::ChapterMissionInfo& missions) {
  if (chapter.Rewarded()) return ChapterState::Completed;
  if (!missions.IsWached()) return ChapterState::BeforeWatched;
  if (chapter.IsAbleChapterReward()) return ChapterState::ReadyToReward;
  // The open count includes missions that are ready to reward, while allCleared accepts both ready
  // and complete ones. An empty mission list leaves allCleared true and so gives Clear.
  int32_t open = 0;
  bool allCleared = true;
  for (const auto& mission : chapter.MissionList()) {
    if (!mission) continue;
    if (!mission->IsReadyToReward() && !mission->IsComplete()) allCleared = false;
    if (!mission->IsComplete()) ++open;
  }
  if (allCleared) return ChapterState::Clear;
  // Example: of five missions three are complete, one is ready to reward and one is unfinished, so
  // open is 2. With a RewardCount of 2 the chapter is Clear, with 1 it is Processing.
  if (missions.RewardCount() >= 1 && open == missions.RewardCount()) return ChapterState::Clear;
  return ChapterState::Processing;
}
}  // namespace

// GeneraterActivatedHeroStarUp.

GeneraterActivatedHeroStarUp::GeneraterActivatedHeroStarUp() {
  // Passing true sends both facts whatever their value; otherwise a starting value of false would
  // equal the members' initial state and never be reported.
  Refresh(true);
  _onHeroes = Data::MakeCallback<T::DataHero::HeroList>([this](const std::shared_ptr<T::DataHero::HeroList>&) { Refresh(false); });
  _onInventory = Data::MakeCallback<T::Inventory>([this](const std::shared_ptr<T::Inventory>&) { Refresh(false); });
  Manager::AddOnChangeTargetDataCallback<T::DataHero::HeroList>(_onHeroes);
  Manager::AddOnChangeTargetDataCallback<T::Inventory>(_onInventory);
  // At quit the listener tears down and sets the flag, which makes the destructor skip its own
  // teardown. The lambda captures this, so the destructor has to remove the listener in either
  // case.
  _quitListener = Engine::Application::AddQuitListener([this] {
    _isApplicationQuit = true;
    Teardown();
  });
}

GeneraterActivatedHeroStarUp::~GeneraterActivatedHeroStarUp() {
  Engine::Application::RemoveListener(_quitListener);
  if (!_isApplicationQuit) Teardown();
}

void GeneraterActivatedHeroStarUp::Teardown() {
  if (_tornDown) return;
  _tornDown = true;
  Manager::RemoveOnChangeTargetDataCallback<T::DataHero::HeroList>(_onHeroes);
  Manager::RemoveOnChangeTargetDataCallback<T::Inventory>(_onInventory);
}

void GeneraterActivatedHeroStarUp::Refresh(bool isResetData) {
  const bool oldUpgradeStar = _canUpgradeStar;
  const bool oldUseExperience = _canUseExperience;
  bool canUpgradeStar = false;
  bool anyBelowMaxLevel = false;
  if (const auto list = Manager::Common::HeroList()) {
    for (const auto& held : list->HeroesAccquired) {
      const T::DataHero::Hero& hero = *held;
      // Departed captains count neither for the star nor for the experience fact.
      if (hero.IsDeparted()) continue;
      if (hero.IsUpgradable(Manager::Common::GetItemCountInInventory(static_cast<int64_t>(hero.NeedItem())))) {
        canUpgradeStar = true;
      }
      if (!hero.IsMaxLevel()) anyBelowMaxLevel = true;
    }
  }
  // Both members are stored before the first report, so a Refresh set off by an action compares
  // with the new values and does not send the same change twice.
  _canUpgradeStar = canUpgradeStar;
  // Needs an item and a captain who can still gain levels: five items with every captain at the
  // top level give false. Without a hero list both results are false.
  _canUseExperience = Manager::Common::GetItemCountInInventory(static_cast<int64_t>(kExperienceItem)) > 0 && anyBelowMaxLevel;
  if (isResetData || _canUpgradeStar != oldUpgradeStar) {
    Trigger::Update(std::make_shared<TT::TriggerActivated>(TT::TriggerActivated::HERO_STAR_UP, _canUpgradeStar));
  }
  if (isResetData || _canUseExperience != oldUseExperience) {
    Trigger::Update(std::make_shared<TT::TriggerActivated>(TT::TriggerActivated::HERO_EXP_UP, _canUseExperience));
  }
}

// GeneraterChapterState.

GeneraterChapterState::GeneraterChapterState() {
  _callback = Data::MakeCallback<T::ChapterMissionInfo>(
      [this](const std::shared_ptr<T::ChapterMissionInfo>& missions) { OnChange(missions); });
  Manager::AddOnChangeTargetDataCallback<T::ChapterMissionInfo>(_callback);
  _quitListener = Engine::Application::AddQuitListener([this] {
    _isApplicationQuit = true;
    Teardown();
  });
}

GeneraterChapterState::~GeneraterChapterState() {
  Engine::Application::RemoveListener(_quitListener);
  if (!_isApplicationQuit) Teardown();
}

void GeneraterChapterState::Teardown() {
  if (_tornDown) return;
  _tornDown = true;
  Manager::RemoveOnChangeTargetDataCallback<T::ChapterMissionInfo>(_callback);
}

void GeneraterChapterState::OnChange(const std::shared_ptr<T::ChapterMissionInfo>& missions) {
  // The notice carries only the missions object; the chapter itself is read from the store. If it
  // is absent or its number is 0, nothing is reported or recorded.
  const auto chapter = Manager::Chapter::ChapterInfo();
  if (!chapter || !missions) return;
  const int32_t current = chapter->ChapterNumber();
  if (current == 0) return;
  const int32_t last = chapter->LastChapterNumber();
  // With current 3 and last 5, chapters 1 and 2 are Completed, 3 is worked out from its missions,
  // and 4 and 5 are None.
  for (int32_t n = 1; n <= last; ++n) {
    ChapterState state = ChapterState::None;
    if (n < current) {
      state = ChapterState::Completed;
    } else if (n == current) {
      state = CurrentChapterState(*chapter, *missions);
    }
    auto reported = _triggerChapterStates.find(n);
    // A chapter not yet in the map is reported even as None; afterwards only a changed state goes
    // out. The map is written before the update, so a nested OnChange finds the state already
    // recorded.
    if (reported != _triggerChapterStates.end() && reported->second == state) continue;
    _triggerChapterStates[n] = state;
    Trigger::Update(std::make_shared<TT::TriggerChapterState>(std::to_string(n), state));
  }
  // A copy: a report may run actions that change the chapter.
  const auto list = chapter->MissionList();
  for (const auto& mission : list) {
    if (!mission) continue;
    // A mission waiting for its reward counts as completed; a flag without a
    // state name goes out as its number.
    const MissionState state =
        mission->Flag() == Flag::ReadyToReward ? MissionState::Completed : static_cast<MissionState>(mission->Flag());
    // The same rule as for chapters, keyed by mission id. Entries are not removed, so missions of
    // a past chapter keep their last reported state here.
    auto reported = _chapterMissionStates.find(mission->MissionId);
    if (reported != _chapterMissionStates.end() && reported->second == state) continue;
    _chapterMissionStates[mission->MissionId] = state;
    Trigger::Update(std::make_shared<TT::TriggerMissionState>("Chapter:" + std::to_string(mission->MissionId), state));
  }
}

}  // namespace Zov::Trigger::Generater
