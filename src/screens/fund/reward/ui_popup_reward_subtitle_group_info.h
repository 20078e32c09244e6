/*
 * Shows rewards from one of three sources: a group id, a daily mission row or a ready list of
 * items. The SetContents overloads reduce these to two Set forms, which write both labels and then
 * hand the rewards to the frame held in _RewardGroupInfo. OnOpen creates that frame, so a Set made
 * before it changes the labels but loses the rewards. Either button closes the popup.
 */
#pragma once
// What a fund product or refresh grants: a title, a subtitle and the reward
// centre's reward list (resource amounts, then items with their counts),
// opened inside the popup. Open it, then call one of the SetContents.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Table {
struct mission_daily_rewardTableItem;
}
namespace Zov::Scene::Ui::Content::Module::RewardCenter {
class UiRewardGroupInfo;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter {

class UiPopupRewardSubtitleGroupInfo : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.UiPopupRewardSubtitleGroupInfo";
  UiPopupRewardSubtitleGroupInfo();
  UiPopupRewardSubtitleGroupInfo(const UiPopupRewardSubtitleGroupInfo& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<Widgets::Label> labelTitle, labelSub, labelConfirm;

  void SetContents(const std::string& title, const std::string& subtitle, int32_t rewardGroup);
  void SetContents(const std::string& title, const std::string& subtitle,
                   const Zov::Table::mission_daily_rewardTableItem& rewardTableItem);
  void SetContents(const std::string& title, const std::string& subtitle,
                   const std::vector<Zov::Data::Target::Item>& items);
  // Amounts that a source does not have are passed as 0, as both the group and the row overloads
  // do.
  void Set(const std::string& title, const std::string& subtitle, int32_t r1, int32_t r2, int32_t r3, int32_t r4,
           int32_t gp2, int32_t gp3, int32_t rewardGroup);
  void Set(const std::string& title, const std::string& subtitle, const std::vector<Zov::Data::Target::Item>& items);
  // Empty until OnOpen has run, so callers must test it.
  const Engine::Ref<Zov::Scene::Ui::Content::Module::RewardCenter::UiRewardGroupInfo>& RewardGroupInfo() const {
    return _RewardGroupInfo;
  }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Neither registered as a field nor copied by the copy constructor; OnOpen fills it.
  Engine::Ref<Zov::Scene::Ui::Content::Module::RewardCenter::UiRewardGroupInfo> _RewardGroupInfo;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter
