#pragma once
// The HUD's story-chapter button (home base only): a new mark until the
// chapter's story was watched, then the count of rewards waiting, and a
// bubble for a while once every mission of the chapter is cleared. It also
// asks the server for the next chapter as soon as that one is ready.
#include <cstdint>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/outstanding_call.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::MainFrame {

class UiMainFrameChapter : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameChapter";
  static constexpr const char* kChapterMissionNode = "Zov.Shortcut.Node.OpenUiPopupChapterMission";
  static constexpr const char* kBubbleTimeKey = "CHAPTER_COMPLETE_BUBBLE_DISPLAY_TIME";
  static constexpr int32_t kShownCountCap = 99;

  UiMainFrameChapter() = default;
  UiMainFrameChapter(const UiMainFrameChapter& other);
  ~UiMainFrameChapter() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> buttonChapter;
  Engine::Ref<Widgets::Widget> widgetReddot;
  Engine::Ref<Widgets::Sprite> spriteNew;
  Engine::Ref<Widgets::Label> labelNew;
  Engine::Ref<Widgets::Widget> widgetComplete;

  void Refresh();
  void OnClickChapter();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopBubble();
  // Set once the next chapter was asked for; only a success clears it, so a
  // failed request is not sent again by this frame.
  // A request to open the next chapter is outstanding.
  Zov::Scene::Ui::OutstandingCall _waitNewChapter;
  Vantel::Utility::ITimerPtr _chapterCompleteHideTimer;
  Rx::Disposable _disposableChapterComplete;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
