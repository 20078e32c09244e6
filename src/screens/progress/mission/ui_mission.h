/*
 * Shows the main missions on one page and sends the claims for their rewards. Each refresh reads
 * the mission store anew, fills the count box and the recommended line directly, and rebuilds a
 * list that the scroll view turns into rows by calling back into the page as its controller. Lines
 * report claim and row taps through callbacks, and the page lets one claim run at a time.
 * InitializePage has to come before the first refresh, because it connects the page to the scroll
 * view and to the mission changes.
 */
#pragma once
// The main-mission page: the mission-count box with its completion bar, the
// recommended mission and the general missions (every claimable one, then
// the next open ones), each line claiming, navigating or previewing.
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/framework/outstanding_call.h"

namespace Widgets {
// Declared only, because the classes below hold these types through Engine::Ref; the source file
// includes the full definitions.
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
class ElementProgressBarAnimation;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Effect::EffectFrame::Frames {
class EffectParticle;
class EffectAnimation;
}  // namespace Zov::Effect::EffectFrame::Frames
namespace Zov::Data::Target {
class Mission;
}

namespace Zov::Scene::Ui::Content::Mission {

using MissionPtr = std::shared_ptr<Zov::Data::Target::Mission>;

// One mission line: icon, description, progress, and a receive or move button.
class UiMissionItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiMissionItem";
  UiMissionItem() = default;
  // Copies the widget references but not the shown mission, so a copy has none until Set is
  // called.
  UiMissionItem(const UiMissionItem& other);

  // Shown and hidden opposite to labelEmpty: a line displays either a mission or the empty text.
  Engine::Ref<Widgets::Widget> widgetContents;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove, buttonRecieve;
  Engine::Ref<Widgets::Label> labelMove, labelRecieve, labelInfo, labelProgress, labelEmpty;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;

  // The first callback is for the receive button, the second for a tap on the row. The move button
  // uses neither and acts on the mission directly.
  void Set(const MissionPtr& mission, bool recommand, std::function<void(const MissionPtr&)> OnClickButtonRecieve,
           std::function<void(const MissionPtr&, bool)> OnClickMission);
  void SetEmpty();
  // Null before the first Set and after SetEmpty.
  const MissionPtr& ShownMission() const { return _mission; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  MissionPtr _mission;
};

// A mission line drawn with a renewal animation; nothing on the page plays it.
class UiMissionRecommendedChangeEffect : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiMissionRecommendedChangeEffect";
  UiMissionRecommendedChangeEffect() = default;
  UiMissionRecommendedChangeEffect(const UiMissionRecommendedChangeEffect& other);

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectAnimation;
  Engine::Ref<Widgets::Widget> widgetRecommendedInfo, widgetContents;
  Engine::Ref<Widgets::Sprite> spriteMove, spriteRecieve, spriteIcon;
  Engine::Ref<Widgets::Label> labelMove, labelRecieve, labelInfo, labelProgress, labelEmpty;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;

  // Accepts null, which shows the empty text; call it before Play so the animation starts with the
  // right mission drawn.
  UiMissionRecommendedChangeEffect& SetBeforeRecommendedMission(const MissionPtr& beforeMission);
  void Play();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Serves as both the page and the controller of its scroll view, so the view asks it for the
// number of rows and for their contents.
class UiMission : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiMission";
  static constexpr int32_t kTextTitle = 100926;
  UiMission() = default;
  // Copies the widget references only. The list, the pending claim, the found animation and _built
  // start fresh, so a copy runs its own InitializePage setup and registers itself with the scroll
  // view.
  UiMission(const UiMission& other);
  ~UiMission() override;

  Engine::Ref<Widgets::Widget> widgetRewardBoxEffect;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRewardBox;
  Engine::Ref<Widgets::Sprite> spriteRewardBox;
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectParticle> effectRewardBox;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBarComplete;
  Engine::Ref<Widgets::Label> labelComplete;
  Engine::Ref<UiMissionItem> uiMissionItemRecommended;
  Engine::Ref<UiMissionRecommendedChangeEffect> uiRecommendedChangeEffect;
  Engine::Ref<Widgets::Label> labelRecommendedTitle, labelGeneralTitle;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiMissionItem> itemTemplate;

  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void Refresh();
  void OnChangeMissions();
  void OnClickButtonReward(const MissionPtr& mission);
  void OnClickMission(const MissionPtr& mission, bool recommand);
  // The general missions in row order; the recommended one is not part of it. The reference stays
  // valid, but its contents change with each Refresh.
  const std::vector<MissionPtr>& MissionList() const { return _missionList; }
  bool IsSending() const { return _onSend.IsSet(); }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarAnimation> _progressBarCompleteAnimation;
  // Emptied and refilled by each Refresh; row indexes from the scroll view refer to it, so it must
  // not change without rebuilding the view.
  std::vector<MissionPtr> _missionList;
  // Set while a claim awaits its reply. It blocks further claims, row previews and the reward box.
  Zov::Scene::Ui::OutstandingCall _onSend;
  // Set by the first InitializePage, so that the one-time setup and the event binding are not
  // repeated.
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Mission
