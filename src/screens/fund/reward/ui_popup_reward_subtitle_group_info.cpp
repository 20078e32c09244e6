// The fund centre's reward popup with a subtitle.
#include "screens/fund/reward/ui_popup_reward_subtitle_group_info.h"

#include "data/state/base/inventory_targets.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using SubtitlePopup = UiPopupRewardSubtitleGroupInfo;
// Localization key for the caption of the confirm button, applied once in InitializePage.
constexpr int32_t kSubtitlePopupConfirm = 101656;

const bool kSubtitlePopupTypes = [] {
  // Each quoted name is a separate string from the member it binds, so renaming a member does not
  // rename its field.
  Engine::TemplateTypes::Register<SubtitlePopup>(SubtitlePopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &SubtitlePopup::buttonClose)
      .Field("labelTitle", &SubtitlePopup::labelTitle)
      .Field("labelSub", &SubtitlePopup::labelSub)
      .Field("buttonConfirm", &SubtitlePopup::buttonConfirm)
      .Field("labelConfirm", &SubtitlePopup::labelConfirm);
  return true;
}();

}  // namespace

// Naming the flag here gives it a use; the registration itself runs with the file's static
// initialisation, not on each construction.
SubtitlePopup::UiPopupRewardSubtitleGroupInfo() { (void)kSubtitlePopupTypes; }
// _RewardGroupInfo is left out on purpose of ownership: the copy holds no reward list until its
// own OnOpen makes one.
SubtitlePopup::UiPopupRewardSubtitleGroupInfo(const UiPopupRewardSubtitleGroupInfo& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonConfirm(other.buttonConfirm),
      labelTitle(other.labelTitle), labelSub(other.labelSub), labelConfirm(other.labelConfirm) {}

void SubtitlePopup::InitializePage() {
  PopupContent::InitializePage();
  // Both taps hold this reference and test it before closing, so an empty one makes the tap do
  // nothing.
  Engine::Ref<SubtitlePopup> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(buttonConfirm, [self] {
    if (self) self->Close();
  });
  X::SetLocalized(labelConfirm, kSubtitlePopupConfirm);
}

void SubtitlePopup::OnOpen() {
  PopupContent::OnOpen();
  // The list frame exists only from here on, so contents must be set after opening.
  _RewardGroupInfo = OpenUiFrame<Zov::Scene::Ui::Content::Module::RewardCenter::UiRewardGroupInfo>();
}

void SubtitlePopup::SetContents(const std::string& title, const std::string& subtitle, int32_t rewardGroup) {
  // A group id alone fills the last argument; all six amounts go in as 0.
  Set(title, subtitle, 0, 0, 0, 0, 0, 0, rewardGroup);
}

void SubtitlePopup::SetContents(const std::string& title, const std::string& subtitle,
                                const Zov::Table::mission_daily_rewardTableItem& row) {
  // The row supplies r1 to r4 and the group, while gp2 and gp3 stay 0.
  Set(title, subtitle, row.R1, row.R2, row.R3, row.R4, 0, 0, row.REWARD_GROUP);
}

void SubtitlePopup::SetContents(const std::string& title, const std::string& subtitle,
                                const std::vector<Zov::Data::Target::Item>& items) {
  Set(title, subtitle, items);
}

void SubtitlePopup::Set(const std::string& title, const std::string& subtitle, int32_t r1, int32_t r2, int32_t r3,
                        int32_t r4, int32_t gp2, int32_t gp3, int32_t rewardGroup) {
  X::SetText(labelTitle, title);
  X::SetText(labelSub, subtitle);
  // Without the list frame the rewards are dropped silently, and OnOpen does not replay them,
  // though both labels are already written.
  if (_RewardGroupInfo) _RewardGroupInfo->Set(r1, r2, r3, r4, gp2, gp3, rewardGroup);
}

void SubtitlePopup::Set(const std::string& title, const std::string& subtitle,
                        const std::vector<Zov::Data::Target::Item>& items) {
  X::SetText(labelTitle, title);
  X::SetText(labelSub, subtitle);
  if (_RewardGroupInfo) _RewardGroupInfo->Set(0, 0, 0, 0, 0, 0, items);
}

void SubtitlePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonConfirm);
  v(labelTitle);
  v(labelSub);
  v(labelConfirm);
  // The list frame is visited although it is not a registered field; a new reference member needs
  // its own line here.
  v(_RewardGroupInfo);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter
