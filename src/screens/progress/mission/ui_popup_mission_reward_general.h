#pragma once
// What a main mission or the mission-count box gives: the mission's popup
// (progress, rewards, its claim), the preview of the next box and the ready
// box with its claim. Each lists its rewards, resources first, then items.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/state/progress/mission_entry.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/framework/outstanding_call.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Mission {

// An item reward line: the item's icon, name and amount.
class UiPopupMissionRewardGeneralItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardGeneralItem";
  UiPopupMissionRewardGeneralItem() = default;
  UiPopupMissionRewardGeneralItem(const UiPopupMissionRewardGeneralItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> uiItem;
  Engine::Ref<Widgets::Label> labelName, labelValue;

  void Set(int32_t itemKey, const std::string& name, const std::string& value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Experience, a resource or credits: an icon, a name and an amount.
class UiPopupMissionRewardGeneralResourceItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardGeneralResourceItem";
  UiPopupMissionRewardGeneralResourceItem() = default;
  UiPopupMissionRewardGeneralResourceItem(const UiPopupMissionRewardGeneralResourceItem& other);

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName, labelValue;

  void Set(int32_t resourceKey, const std::string& name, const std::string& value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The shared part of the three popups: the reward list and its two line kinds.
class UiPopupMissionRewardList : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  enum class ERewardType : int32_t { exp = 0, mineral = 1, metal = 2, gas = 3, silver = 4, credit = 5, item = 6 };
  class RewardType {
   public:
    RewardType(ERewardType type_, int32_t value_, int32_t key_) : type(type_), key(key_), value(value_) {}
    ERewardType type;
    int32_t key;
    int32_t value;
  };
  UiPopupMissionRewardList() = default;
  UiPopupMissionRewardList(const UiPopupMissionRewardList& other);
  ~UiPopupMissionRewardList() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiPopupMissionRewardGeneralItem> itemTemplate;
  Engine::Ref<UiPopupMissionRewardGeneralResourceItem> resourceTemplate;

  const std::vector<RewardType>& RewardList() const { return _rewardList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Binds the list and hides the line templates; true the first time only.
  bool Build();
  // One item entry per item of the reward group, in the group's order.
  void AddGroupItems(int32_t rewardGroup);
  void Rebuild();

  std::vector<RewardType> _rewardList;

 private:
  bool _built = false;
  // The entries of _rewardList that got a line (those whose line template
  // is there), by line index: the lines are filled from these.
  std::vector<size_t> _listedRewards;
};

class UiPopupMissionRewardGeneral : public UiPopupMissionRewardList {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardGeneral";
  using ERewardType = UiPopupMissionRewardList::ERewardType;
  using RewardType = UiPopupMissionRewardList::RewardType;
  UiPopupMissionRewardGeneral() = default;
  UiPopupMissionRewardGeneral(const UiPopupMissionRewardGeneral& other);

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelInfo, labelProgress, labelRewardTitle, labelConfirm, labelRecieve;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm, buttonRecieve;

  void Set(const std::shared_ptr<Zov::Data::Target::Mission>& mission, bool recommand);
  // The main HUD's mission lines open this popup in the recommended style.
  void SetRecommandMission(std::shared_ptr<Zov::Data::Target::Mission> mission) { Set(mission, true); }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Zov::Data::Target::Mission> _mission;
};

class UiPopupMissionRewardGeneralConfirm : public UiPopupMissionRewardList {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardGeneralConfirm";
  UiPopupMissionRewardGeneralConfirm() = default;
  UiPopupMissionRewardGeneralConfirm(const UiPopupMissionRewardGeneralConfirm& other);

  Engine::Ref<Widgets::Label> labelInfo, labelRewardTitle, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;

  void SetContent(const Zov::Data::Target::MissionExtra& missionExtra);
  using UiPopupMissionRewardList::SetContent;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupMissionRewardGeneralRecieve : public UiPopupMissionRewardList {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardGeneralRecieve";
  UiPopupMissionRewardGeneralRecieve() = default;
  UiPopupMissionRewardGeneralRecieve(const UiPopupMissionRewardGeneralRecieve& other);

  Engine::Ref<Widgets::Label> labelRecieve;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecieve;

  void SetContent(const Zov::Data::Target::MissionExtra& missionExtra);
  using UiPopupMissionRewardList::SetContent;
  bool IsSending() const { return _onSend.IsSet(); }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickRecieve();
  Zov::Scene::Ui::OutstandingCall _onSend;
};

}  // namespace Zov::Scene::Ui::Content::Mission
