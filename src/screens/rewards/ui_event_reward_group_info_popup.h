#pragma once
// A reward that needs a personal and an alliance point total at once: both
// thresholds, each marked reached or not, over the reward's item list.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {
class UiRewardGroupInfo;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp {

class UiEventRewardGroupInfoPopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiEventRewardGroupInfoPopup";
  // The mark of a point below its need, and of a need met.
  static constexpr const char* Xsprite = "notice_top_btn";
  static constexpr const char* Osprite = "icon_circle_01";
  UiEventRewardGroupInfoPopup() = default;
  UiEventRewardGroupInfoPopup(const UiEventRewardGroupInfoPopup& other);

  // Any of these may be missing from a template.
  Engine::Ref<Widgets::Label> labelTitle, labelSubtitletext, labelPersontext, labelPersonpoint, labelAlliancetext,
      labelAlliancepoint;
  Engine::Ref<Widgets::Sprite> spritePersonicon, spriteAllianceicon;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  void SetContents(const std::string& title, const std::string& subtitle, const std::string& Persontext,
                   const std::string& Alliancetext);
  void SetValues(int32_t reward_group, int32_t personpoint, int32_t Needpersonpoint, int64_t Alliancepoint,
                 int64_t NeedAlliancepoint);
  void Set(int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3, int32_t reward_group);
  // The same from a screen above these, by the messages "SetContents" (the
  // four texts in order) and "SetValues" (the five numbers in order); a
  // message of another length is refused with an error line.
  void SetContentsByMessage(std::vector<std::string> texts);
  void SetValuesByMessage(std::vector<int64_t> values);
  const Engine::Ref<UiRewardGroupInfo>& RewardGroupInfo() const { return _RewardGroupInfo; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiRewardGroupInfo> _RewardGroupInfo;
  bool _built = false;
};

// The sector event's own template of the same popup.
class UiEventRewardGroupInfoPopupSector : public UiEventRewardGroupInfoPopup {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiEventRewardGroupInfoPopupSector";
  UiEventRewardGroupInfoPopupSector() = default;
  UiEventRewardGroupInfoPopupSector(const UiEventRewardGroupInfoPopupSector& other) = default;
};

class UiPopupEventPersonalAlliancePointRewardGroup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupEventPersonalAlliancePointRewardGroup";
  UiPopupEventPersonalAlliancePointRewardGroup() = default;
  UiPopupEventPersonalAlliancePointRewardGroup(const UiPopupEventPersonalAlliancePointRewardGroup& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelPoint, labelNumYes, labelNumNo, labelAliancePoint,
      labelAlianceNumYes, labelAlianceNumNo;
  Engine::Ref<Widgets::Sprite> spriteIconYes, spriteIconNo, spriteAlianceIconYes, spriteAlianceIconNo;

  void SetContent(int32_t personal_point, int32_t personal_need, int32_t aliance_point, int32_t aliance_need,
                  int32_t reward_group);
  // The same from a screen above these, by the message "SetContent" with the
  // five numbers in order; a message of another length is refused.
  void SetContentByMessage(std::vector<int32_t> values);
  const Engine::Ref<UiRewardGroupInfo>& RewardGroupInfo() const { return _RewardGroupInfo; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiRewardGroupInfo> _RewardGroupInfo;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp
