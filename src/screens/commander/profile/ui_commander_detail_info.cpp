/*
 * Registers the page with the template system, connects its events and passes redraws on to two
 * child frames. InitializePage does the wiring once: data changes and waking lead to Refresh,
 * sleeping releases the ability list, and the tab group tells the list which kind of ability to
 * show. The page keeps no ability data itself; the list and the information block do their own
 * drawing when Refresh reaches them.
 */
#include "screens/commander/profile/ui_commander_detail_info.h"

#include <memory>

#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/commander/profile/ui_frame_commander_info.h"
#include "screens/commander/profile/ui_frame_info_list.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using DetailPage = UiCommanderDetailInfo;
namespace DT = Data::Target;

// The lambda runs during static initialization, so the type and its field names are registered
// without an explicit call from elsewhere.
const bool kDetailPageTypes = [] {
  Engine::TemplateTypes::Register<DetailPage>(DetailPage::FullName)
      .Inherits<UiPageForZov>()
      .Field("uiframeCommanderInfo", &DetailPage::uiframeCommanderInfo)
      .Field("togglegroupMenu", &DetailPage::togglegroupMenu)
      .Field("labelMenuOn", &DetailPage::labelMenuOn)
      .Field("labelMenuOff", &DetailPage::labelMenuOff)
      .Field("labelAbilityInfoTitle", &DetailPage::labelAbilityInfoTitle)
      .Field("frameInfoList", &DetailPage::frameInfoList);
  return true;
}();

// Every source of an ability redraws the page while it is awake.
template <class... TTargets>
void DetailPageBindAll(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, const Engine::Ref<DetailPage>& self) {
  (EventHandlerExtensions::BindEvent<TTargets>(
       frame, [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep),
   ...);
}

}  // namespace

DetailPage::UiCommanderDetailInfo() = default;
// Names the same six members that are registered above. A new field has to be added here too,
// because a hand-written copy constructor leaves out whatever it does not name.
DetailPage::UiCommanderDetailInfo(const UiCommanderDetailInfo& other)
    : UiPageForZov(other),
      uiframeCommanderInfo(other.uiframeCommanderInfo),
      togglegroupMenu(other.togglegroupMenu),
      labelMenuOn(other.labelMenuOn),
      labelMenuOff(other.labelMenuOff),
      labelAbilityInfoTitle(other.labelAbilityInfoTitle),
      frameInfoList(other.frameInfoList) {}
// Naming the constant here gives it a use, so it is not reported as an unused variable.
DetailPage::~UiCommanderDetailInfo() { (void)kDetailPageTypes; }

void DetailPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeCommanderInfo), v(togglegroupMenu), v(labelAbilityInfoTitle), v(frameInfoList);
  for (auto& l : labelMenuOn) v(l);
  for (auto& l : labelMenuOff) v(l);
}

void DetailPage::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<DetailPage> self(this);
  const Engine::Ref<UiFrame> frame(this);
  OnOpenEvent.AddListener([self] {
    if (!self || !self->togglegroupMenu) return;
    // Every opening starts on the life abilities.
    self->togglegroupMenu->Select(0, false);
    self->togglegroupMenu->ExecuteOnToggleChange(0, true);
  });
  // A module binding needs a module type beside the target, which DetailPageBindAll has no way to
  // pass, so this one is bound on its own.
  EventHandlerExtensions::BindModuleEvent(frame, Data::EModuleType::nuclear,
                                          [self](const std::shared_ptr<DT::ModuleData>&) {
                                            if (self) self->Refresh();
                                          },
                                          EventBind::WakeUpAndSleep);
  // The fold makes one binding per listed type and ignores the payload. A new source of abilities
  // has to join this list, or its changes wait for the next redraw.
  DetailPageBindAll<DT::CommanderInformation, DT::CommanderEquipment, DT::CommanderSkillList, DT::DataHero::HeroList,
                    DT::TechnologyData, DT::GuildResearch, DT::Account, DT::VIPBuff, DT::CouncilInfo,
                    DT::GuildOccupationPlanetListInfo, DT::StationBuffData, DT::ForceValue, DT::GuildBuildingInfoList>(
      frame, self);
  // The data bindings are limited to the time awake, so this redraw picks up what changed during
  // sleep and refills the list released below.
  OnWakeUpEvent.AddListener([self] {
    if (self) self->Refresh();
  });
  OnSleepEvent.AddListener([self] {
    if (self && self->frameInfoList) self->frameInfoList->Release();
  });
  if (togglegroupMenu) {
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) {
      // Turns a tab index into a detail kind: index 0 gives kind 1 and index 1 gives kind 2. Any
      // other index is dropped before the array is read.
      if (!self || !self->frameInfoList || index < 0 || index >= static_cast<int>(std::size(DETAIL_INFO_KIND_ARRAY))) return;
      self->frameInfoList->ChangeDetailInfoKind(DETAIL_INFO_KIND_ARRAY[index]);
    });
  }
  // The on and off labels of a tab share one caption. The size checks let a template carry fewer
  // labels than there are captions.
  for (size_t i = 0; i < std::size(TITLE_ARRAY); ++i) {
    if (i < labelMenuOn.size()) Extension::SetLocalized(labelMenuOn[i], TITLE_ARRAY[i]);
    if (i < labelMenuOff.size()) Extension::SetLocalized(labelMenuOff[i], TITLE_ARRAY[i]);
  }
  Extension::SetLocalized(labelAbilityInfoTitle, kTextAbilityTitle);
}

void DetailPage::Refresh() {
  if (frameInfoList) frameInfoList->Refresh();
  if (uiframeCommanderInfo) uiframeCommanderInfo->Refresh();
}

}  // namespace Zov::Scene::Ui::Content::Commander
