#pragma once
// The story episode node: plays one scene of the tutorial's dialogue in the
// episode popup over the current screen and stays under way until the popup
// completes (its last line, its skip button or its automatic close); and the
// achievement page's node.
#include <cstdint>
#include <functional>

#include "core/ui/ui_frame.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiPopupEpisode : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30010", "Zov.Shortcut.Node.OpenUiPopupEpisode")
  OpenUiPopupEpisode& SetSceneNumber(int32_t sceneNumber);
  // Seconds; 0 or less: no automatic close.
  OpenUiPopupEpisode& SetDurationOnAutoClose(int32_t seconds);
  OpenUiPopupEpisode& SetViewSkipButton(bool view);
  // Run when the popup completes, before the node ends. It outlives a run:
  // a caller that does not set it again gets the previous caller's.
  OpenUiPopupEpisode& SetOnCompleted(std::function<void()> onCompleted);

 protected:
  void Process() override;

 private:
  std::function<void()> _onCompleted;
};

// The chapter's title card; the step ends when the player closes it.
class OpenUiPopupChapterIntro : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30073", "Zov.Shortcut.Node.OpenUiPopupChapterIntro")

 protected:
  void Process() override;

 private:
  Engine::Ref<Vantel::Framework::UI::UiFrame> _popup;
};

// A chapter scene of slot 0 told line by line; the step ends when it closes.
class OpenUiPopupChapterScenario : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30072", "Zov.Shortcut.Node.OpenUiPopupChapterScenario")
  OpenUiPopupChapterScenario& SetTableKey(int32_t key);

 protected:
  void Process() override;

 private:
  Engine::Ref<Vantel::Framework::UI::UiFrame> _popup;
};

// The current chapter's missions, asked of the server first; the step ends
// once the popup is open, or fails with the request.
class OpenUiPopupChapterMission : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30075", "Zov.Shortcut.Node.OpenUiPopupChapterMission")

 protected:
  void Process() override;
};

// The achievement page (title text 100213).
class OpenUiAchievement : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30081", "Zov.Shortcut.Node.OpenUiAchievement")

 protected:
  void Process() override;
};

// The sector achievement mission list, at a sub group ("0" or empty: the
// first) or scrolled to a mission ("mission:<id>").
class OpenUiSectorAchievementMissions : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30070", "Zov.Shortcut.Node.OpenUiSectorAchievementMissions")
  OpenUiSectorAchievementMissions& SetSubGroup(int32_t subGroup);
  OpenUiSectorAchievementMissions& SetMissionKey(int32_t missionKey);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
