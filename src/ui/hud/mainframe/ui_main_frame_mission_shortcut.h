#pragma once
// The HUD's foldable mission banner (bottom-left corner): folded, a button
// with the count of rewards waiting; unfolded, the recommended mission and
// the next general missions, each row leading to where the mission is done
// or claiming its reward. The fold state is one for every banner and is
// kept on the device. The idle guide hangs on its four anchor points.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/framework/outstanding_call.h"

namespace Engine {
class Animator;
}
namespace Widgets {
class Button;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class Mission;
class Missions;
class Option;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::MainFrame {

class UiFrameBottomMissionShortcutGuide;
class UiBottomMissionShortcutItem;

class UiMainFrameMissionShortcut
    : public Vantel::Framework::UI::UiFrame,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::Mission> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameMissionShortcut";
  static constexpr int32_t kTextMissions = 100926;
  static constexpr const char* kMissionPage = "Zov.Scene.Ui.Content.Mission.UiMission";
  static constexpr const char* kStateOpen = "ui_page_uibottomshortcut_popup_open";
  static constexpr const char* kStateOpenInstance = "ui_page_uibottomshortcut_popup_open_instance";
  static constexpr const char* kStateClose = "ui_page_uibottomshortcut_popup_close";
  static constexpr const char* kNormalCountKey = "MISSION_BANNER_NORMAL_MISSON_COUNT";
  static constexpr double kToggleSeconds = 0.5;

  // A row's part: shows a mission and claims its reward through the callback.
  class IMissionShortcut {
   public:
    virtual ~IMissionShortcut() = default;
    virtual void Set(const std::shared_ptr<Zov::Data::Target::Mission>& mission,
                     std::function<void(const std::shared_ptr<Zov::Data::Target::Mission>&)> onClickRecieveReward) = 0;
  };

  UiMainFrameMissionShortcut() = default;
  UiMainFrameMissionShortcut(const UiMainFrameMissionShortcut& other);
  ~UiMainFrameMissionShortcut() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Sprite> spriteCommon;
  Engine::Ref<Widgets::Button> buttonInnerMission;
  Engine::Ref<Widgets::Sprite> spriteNew;
  Engine::Ref<Widgets::Label> labelNew;
  Engine::Ref<Widgets::Widget> widgetUnfold;
  Engine::Ref<Widgets::Widget> widgetPivotUnfoldGuide;
  Engine::Ref<Widgets::Widget> widgetPivotUnfoldGuideCharacter;
  Engine::Ref<Widgets::Button> buttonMissionFold;
  Engine::Ref<Widgets::Widget> widgetFold;
  Engine::Ref<Widgets::Widget> widgetPivotFoldGuide;
  Engine::Ref<Widgets::Widget> widgetPivotFoldGuideCharacter;
  Engine::Ref<Widgets::Button> buttonMissionUnfold;
  Engine::Ref<Widgets::Label> labelMission;
  Engine::Ref<Widgets::Widget> widgetUnfoldAnim;
  Engine::Ref<Widgets::Widget> scrollview;
  Engine::Ref<UiBottomMissionShortcutItem> uiframeMissionItem;
  Engine::Ref<Widgets::Table> tableMission;
  Engine::Ref<UiFrameBottomMissionShortcutGuide> uiframeGuide;

  // A reward claim is in flight (until its answer, success or failure).
  Zov::Scene::Ui::OutstandingCall isSending;

  // The fold state every banner shares.
  static bool IsFold();
  // Back to the state of a fresh process (tests).
  static void ResetFold();

  // For the shortcut nodes: the callback runs once the banner is in the
  // asked state, at once when it already is.
  void UnfoldImmediately(std::function<void()> onEndUnfold);
  void FoldImmediately(std::function<void()> onEndFold);
  // Unfolds without animation or list refresh; the callback on the next frame.
  void SetShorcutSelectRecommandMission(std::function<void()> endProcess);
  // "<mission id>:<flag name>": the showing row of that mission in that state.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  void Fold();
  void UnFold();
  void MissionToggleAnim(bool open, bool instance);
  void RefreshMission();
  void RefreshRewardMission();
  void OnClickRecieveReward(const std::shared_ptr<Zov::Data::Target::Mission>& mission);
  void OnUpdateMissions(const std::shared_ptr<Zov::Data::Target::Missions>& missions);
  void OnOptionChanged(const std::shared_ptr<Zov::Data::Target::Option>& option);

  const std::vector<Engine::Ref<UiBottomMissionShortcutItem>>& Rows() const { return _missionGOList; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<UiBottomMissionShortcutItem>> _missionGOList;
  std::vector<std::shared_ptr<Zov::Data::Target::Mission>> _missions;
  bool _missionsShown = false;
  Engine::Ref<Engine::Animator> _unfoldAnimator;
  std::function<void()> _onEndUnfold;
  std::function<void()> _onEndFold;
};

// The four kinds of row part.
class UiBottomMissionShortcutSubItem : public Vantel::Framework::UI::UiFrame,
                                       public UiMainFrameMissionShortcut::IMissionShortcut {
 public:
  UiBottomMissionShortcutSubItem() = default;
  UiBottomMissionShortcutSubItem(const UiBottomMissionShortcutSubItem& other);
  ~UiBottomMissionShortcutSubItem() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;

  void Set(const std::shared_ptr<Zov::Data::Target::Mission>& mission,
           std::function<void(const std::shared_ptr<Zov::Data::Target::Mission>&)> onClickRecieveReward) override;
  // The tappable object of the part.
  virtual Engine::Ref<Widgets::Button> Tappable() const = 0;
  const std::shared_ptr<Zov::Data::Target::Mission>& ShownMission() const { return _mission; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The reward parts read target over target and claim; the plain parts lead
  // to the mission.
  virtual bool IsRewardPart() const = 0;
  void Awake() override;

 private:
  void OnClick();
  std::shared_ptr<Zov::Data::Target::Mission> _mission;
  std::function<void(const std::shared_ptr<Zov::Data::Target::Mission>&)> _onClickRecieveReward;
};

#define ZOV_MISSION_SUB_ITEM(Name, field)                                             \
  class Name : public UiBottomMissionShortcutSubItem {                                \
   public:                                                                            \
    static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame." #Name;  \
    Engine::Ref<Widgets::Button> field;                                               \
    Engine::Ref<Widgets::Button> Tappable() const override;                           \
    void VisitReferences(Engine::ReferenceVisitor& v) override;                       \
                                                                                      \
   protected:                                                                         \
    bool IsRewardPart() const override;                                               \
  };
ZOV_MISSION_SUB_ITEM(UiBottomMissionShortcutRecommandItem, scrollviewitemRecommand)
ZOV_MISSION_SUB_ITEM(UiBottomMissionShortcutRecommandRewardItem, scrollviewitemRecommandReward)
ZOV_MISSION_SUB_ITEM(UiBottomMissionShortcutCommonItem, scrollviewitemCommon)
ZOV_MISSION_SUB_ITEM(UiBottomMissionShortcutCommonRewardItem, scrollviewitemCommonReward)
#undef ZOV_MISSION_SUB_ITEM

// One row of the banner: at most one of its four parts shows.
class UiBottomMissionShortcutItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiBottomMissionShortcutItem";
  enum class MissionType : int32_t { Recommand = 0, RecommandReward = 1, Common = 2, CommonReward = 3 };

  UiBottomMissionShortcutItem() = default;
  UiBottomMissionShortcutItem(const UiBottomMissionShortcutItem& other);
  ~UiBottomMissionShortcutItem() override;

  Engine::Ref<UiBottomMissionShortcutRecommandItem> uiframeRecommand;
  Engine::Ref<UiBottomMissionShortcutRecommandRewardItem> uiframeRecommandReward;
  Engine::Ref<UiBottomMissionShortcutCommonRewardItem> uiframeCommonReward;
  Engine::Ref<UiBottomMissionShortcutCommonItem> uiframeCommon;

  void Set(const std::shared_ptr<Zov::Data::Target::Mission>& mission,
           std::function<void(const std::shared_ptr<Zov::Data::Target::Mission>&)> onClickRecieveReward);
  // The first showing part's object, in the order recommended, recommended
  // reward, general, general reward; none when all are hidden.
  Engine::Ref<Engine::SceneObject> GetActiveSceneObject() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
