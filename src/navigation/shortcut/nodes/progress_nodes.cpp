/*
 * Runs the story, chapter, achievement and sector mission steps, which differ mainly in when they
 * end. The episode, chapter intro and chapter scenario nodes take an end function from EndLater
 * and hand it to the popup, so the step lasts until the popup completes or closes. The chapter
 * mission node holds its end function across a server request instead, while the two page nodes
 * end as soon as their page has been told what to show. Parameters travel through numbered slots
 * that the setters fill and Process reads back.
 */
#include "navigation/shortcut/nodes/progress_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/ui/frame_close_once.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "ui/framework/ui_facade.h"
#include "screens/progress/achievement/ui_achievement.h"
#include "screens/progress/chapter/ui_popup_chapter_mission.h"
#include "screens/progress/chapter/ui_popup_chapter_story.h"
#include "screens/rewards/ui_sector_achievement_missions.h"

namespace Zov::Shortcut::Node {

OpenUiPopupEpisode& OpenUiPopupEpisode::SetSceneNumber(int32_t sceneNumber) {
  SetValue(0, sceneNumber);
  return *this;
}

OpenUiPopupEpisode& OpenUiPopupEpisode::SetDurationOnAutoClose(int32_t seconds) {
  SetValue(1, seconds);
  return *this;
}

OpenUiPopupEpisode& OpenUiPopupEpisode::SetViewSkipButton(bool view) {
  SetValue(2, view ? int32_t{1} : int32_t{0});
  return *this;
}

OpenUiPopupEpisode& OpenUiPopupEpisode::SetOnCompleted(std::function<void()> onCompleted) {
  _onCompleted = std::move(onCompleted);
  return *this;
}

void OpenUiPopupEpisode::Process() {
  using Zov::Scene::Ui::Content::Episode::UiPopupEpisode;
  auto popup = UI_::OpenGuideContent<UiPopupEpisode>();
  // Without a popup nothing would ever report completion, so the callback runs here and the step
  // succeeds; a caller waiting on the callback still goes on.
  if (!popup) {
    if (_onCompleted) _onCompleted();
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // The popup keeps the lambda, so it gets only a weak pointer and does not keep the node alive.
  // The end function is captured separately and is called even when the node has gone.
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  auto end = EndLater();
  // Only the number 1 shows the skip button ("true" does not).
  popup->SetSceneNumber(GetValue<int32_t>(0))
      .SetDurationOnAutoClose(static_cast<float>(GetValue<int32_t>(1)))
      .SetViewSkipButton(ValueText(2) == "1")
      .SetOnCompleted([weak, end] {
        if (auto node = std::static_pointer_cast<OpenUiPopupEpisode>(weak.lock()); node && node->_onCompleted) {
          node->_onCompleted();
        }
        end(ResultEndProcess::Success);
      });
  // Comes last, after the scene, the timing and the completion callback are set, so the popup
  // starts with all of them in place.
  popup->Execute();
}

namespace {

// Ends the node's step once, when the popup closes (not at a later user's close
// of the pooled popup), after `clear` has forgotten the popup.
void ChapterEndOnClose(const Engine::Ref<Vantel::Framework::UI::UiFrame>& popup,
                       std::function<void(ResultEndProcess)> end, std::function<void()> clear) {
  // The node forgets its popup before the step ends, so whatever the end sets off already finds
  // the reference empty.
  Vantel::Framework::UI::CallOnceOnClose(popup, [end = std::move(end), clear = std::move(clear)] {
    if (clear) clear();
    end(ResultEndProcess::Success);
  });
}

}  // namespace

void OpenUiPopupChapterIntro::Process() {
  auto popup = UI_::OpenPopUp<Scene::Ui::Content::Chapter::UiPopupChapterIntro>();
  if (!popup) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  // Held while the popup is open; the close callback below empties it again.
  _popup = popup;
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  // Hooked up before Set fills the popup, so a close during Set would still end the step.
  ChapterEndOnClose(popup, EndLater(), [weak] {
    if (auto node = std::static_pointer_cast<OpenUiPopupChapterIntro>(weak.lock())) node->_popup = {};
  });
  popup->Set();
}

OpenUiPopupChapterScenario& OpenUiPopupChapterScenario::SetTableKey(int32_t key) {
  SetValue(0, std::to_string(key));
  return *this;
}

void OpenUiPopupChapterScenario::Process() {
  auto popup = UI_::OpenPopUp<Scene::Ui::Content::Chapter::UiPopupChapterScenario>();
  if (!popup) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  _popup = popup;
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  ChapterEndOnClose(popup, EndLater(), [weak] {
    if (auto node = std::static_pointer_cast<OpenUiPopupChapterScenario>(weak.lock())) node->_popup = {};
  });
  popup->Set(GetValue<int32_t>(0));
}

void OpenUiPopupChapterMission::Process() {
  using Info = Net::Web::Protocol::GetChapterInfo;
  auto end = EndLater();
  // The end function goes to SendForStep as well as into the answer, so the step can also be ended
  // when no usable answer arrives.
  SendForStep(end,
      std::make_shared<Info>(), Info::OnComplete([end](Info& answer) {
        if (!answer.IsSuccess()) {
          end(ResultEndProcess::Fail);
          return;
        }
        // Opened only after a successful answer, so SetContent runs once the chapter info has come
        // in.
        auto popup = UI_::OpenPopUp<Scene::Ui::Content::Chapter::UiPopupChapterMission>(false, false);
        if (popup) popup->SetContent();
        end(popup ? ResultEndProcess::Success : ResultEndProcess::Fail);
      }),
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

void OpenUiAchievement::Process() {
  using Page = Scene::Ui::Content::Achievement::UiAchievement;
  UI_::OpenContent<Page>(Zov::Extension::ToLocalize(Page::kTextTitle));
  EndProcess(ResultEndProcess::Success);
}

namespace {

// A whole decimal number, else false.
bool SectorNodeInt(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing must stop exactly at the end of the text: "12" passes, while "12a" stops at the letter
  // and fails. A number too large for 32 bits fails through the error code.
  return ec == std::errc() && ptr == end;
}

}  // namespace

OpenUiSectorAchievementMissions& OpenUiSectorAchievementMissions::SetSubGroup(int32_t subGroup) {
  SetValue(0, subGroup);
  return *this;
}

OpenUiSectorAchievementMissions& OpenUiSectorAchievementMissions::SetMissionKey(int32_t missionKey) {
  // Shares slot 0 with SetSubGroup, so the later of the two calls wins. Mission 42 is stored as
  // "mission:42", and the prefix is what tells it from sub group 42.
  SetValue(0, "mission:" + std::to_string(missionKey));
  return *this;
}

void OpenUiSectorAchievementMissions::Process() {
  using Page = Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievementMissions;
  // Untitled: the page titles its shell when it opens.
  auto page = UI_::OpenContent<Page>();
  if (!page) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  const std::string& value = ValueText(0);
  constexpr std::string_view kMission = "mission:";
  int32_t number = 0;
  // The rfind from position 0 tests for the prefix at the start only. "mission:42" focuses mission
  // 42; "mission:0" and "mission:x" drop to the other branch, where the whole text is no number
  // and sub group 0 is used.
  if (value.rfind(kMission, 0) == 0 && SectorNodeInt(value.substr(kMission.size()), number) && number != 0) {
    page->FocusMission(number);
  } else {
    // The reset matters because a rejected text can leave digits behind: "12a" has already written
    // 12 into the number when it fails.
    if (!SectorNodeInt(value, number)) number = 0;
    page->FocusSubGroup(number);
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
