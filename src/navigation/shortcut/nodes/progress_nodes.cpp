#include "navigation/shortcut/nodes/progress_nodes.h"

#include <memory>
#include <utility>

#include "data/tables/to_localize.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "ui/framework/ui_facade.h"
#include "ui/progress/achievement/ui_achievement.h"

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
  if (!popup) {
    if (_onCompleted) _onCompleted();
    EndProcess(ResultEndProcess::Success);
    return;
  }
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
  popup->Execute();
}

void OpenUiAchievement::Process() {
  using Page = Scene::Ui::Content::Achievement::UiAchievement;
  UI_::OpenContent<Page>(Zov::Extension::ToLocalize(Page::kTextTitle));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
