/*
 * Declares the popup and the slot it fills for each mission. SetContent() runs Refresh() for the
 * slots and claims, then rebuilds the reward icons through PushAll() and AddRewardItem(); later
 * chapter changes run Refresh() alone. Taps travel from a slot back to the popup through the
 * actions given in Set(). The popup keeps the keys of claims under way, so a repeated refresh does
 * not send them twice, and recycles its icons between two lists.
 */
#pragma once
// The current chapter: its title, up to five missions with their progress
// and a way to where each is played, the chapter reward and its claim.
// Missions that become ready are claimed on their own, in one call, and
// their slots play the completion animation once the answer is in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Engine {
class Animator;
}
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target {
class ChapterMission;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Chapter {

class UiChapterMissionItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  // The source registers the type under this string, so it must agree with the name the templates
  // use.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiChapterMissionItem";
  using MissionAction = std::function<void(const std::shared_ptr<Zov::Data::Target::ChapterMission>&)>;
  UiChapterMissionItem() = default;
  // Copies the template references only. The animator, mission and actions start empty, so a copy
  // needs its own Awake() and Set() before it reacts to taps.
  UiChapterMissionItem(const UiChapterMissionItem& other);

  Engine::Ref<Widgets::Label> labelDesc, labelRecieve, labelMove, labelProgress;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecieve, buttonMove, buttonComplete;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;
  Engine::Ref<Widgets::Widget> widgetComplete, widgetAnimation;

  // The receive action is kept for the callers' sake: no button of the slot
  // claims.
  UiChapterMissionItem& Set(const std::shared_ptr<Zov::Data::Target::ChapterMission>& mission,
                            MissionAction receiveAction, MissionAction missionAction, MissionAction moveAction);
  void SetCompleteAnimation(float delaySeconds);
  void PlayCompleteAnimation();
  // The visible one of the complete, move and receive buttons, in that order.
  Engine::Ref<Engine::SceneObject> ActivedButton() const;
  // Empty until Awake() or PlayCompleteAnimation() has found an animator.
  Engine::Ref<Engine::Animator> SlotAnimator() const { return _animator; }
  const std::shared_ptr<Zov::Data::Target::ChapterMission>& Mission() const { return _mission; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Animator> _animator;
  // While this is null, both click handlers of the slot do nothing.
  std::shared_ptr<Zov::Data::Target::ChapterMission> _mission;
  MissionAction _missionAction, _moveAction;
};

class UiPopupChapterMission
    : public Zov::Scene::Ui::PopupContent,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::Chapter>,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::MissionChapter> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterMission";
  // An upper bound only: a template with fewer entries in MissionList shows fewer missions.
  static constexpr int kMissionSlots = 5;
  UiPopupChapterMission() = default;
  // The icon lists, the claim keys and _built are not copied, so a copy starts with an empty pool
  // and binds its own handlers in InitializePage().
  UiPopupChapterMission(const UiPopupChapterMission& other);
  ~UiPopupChapterMission() override;

  Engine::Ref<Widgets::Label> labelMainTitle, labelSubTitle, labelMissionTitle, labelRewardTitle, labelReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonReward;
  std::vector<Engine::Ref<UiChapterMissionItem>> MissionList;
  Engine::Ref<Widgets::Widget> widgetReward;
  Engine::Ref<Widgets::ScrollView> scrollviewReward;
  Engine::Ref<Widgets::Grid> gridReward;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> rewardTemplate;

  UiPopupChapterMission& SetContent();
  // The content argument is ignored; the popup reads the current chapter from the data manager.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>&) override { SetContent(); }
  void Refresh();
  void AddRewardItem(int64_t count, const std::string& key, bool isItem);
  void PushAll();
  void OnClickMission(const std::shared_ptr<Zov::Data::Target::ChapterMission>& mission);
  void OnClickMove(const std::shared_ptr<Zov::Data::Target::ChapterMission>& mission);

  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  Engine::Ref<Engine::SceneObject> FindSceneObjectChapter(const std::string& id);
  Engine::Ref<Engine::SceneObject> FindSceneObjectMissionChapter(const std::string& id);

  const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>& VisibleRewardItems() const {
    return visibleRewardItems;
  }
  const std::vector<int32_t>& SendMissionKeyList() const { return _sendMissionKeyList; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChangeChapterInfo();
  void OnClickReward();

  // An icon sits in this list or in the pool below, not in both: AddRewardItem() moves it here and
  // PushAll() moves it back.
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> visibleRewardItems;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _pooledRewardItems;
  // Keys of claims sent and not yet answered. Refresh() adds to it and the answer removes from it,
  // even after the popup has closed.
  std::vector<int32_t> _sendMissionKeyList;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Chapter
