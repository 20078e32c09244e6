/*
 * Two nodes that act only under a condition: the VIP store needs its event in progress, and the
 * tab focus needs the fund centre on top. InspectProcess tests the condition and Process does the
 * work.
 */
#include "navigation/shortcut/nodes/vip_store_nodes.h"

#include "core/util/debug/debug.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/event.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/center/ui_fund_center.h"
#include "screens/store/vip/ui_vip_store.h"

namespace Zov::Shortcut::Node {

namespace {
using VipStoreNodeFundCenter = Zov::Scene::Ui::Content::Module::FundCenter::UiFundCenter;
}  // namespace

bool OpenUiVipStore::InspectProcess() {
  auto center = Data::Manager::Event::EventCenter();
  // A missing event centre counts as closed, just like a state other than Ing.
  if (center && center->GetState(kVipStoreEventCode) == Data::Target::EveneCenter::State::Ing) return true;
  UI::ShowToastMessage(Extension::ToLocalize(kTextClosed));
  return false;
}

void OpenUiVipStore::Process() {
  Scene::Ui::Content::VIP::OpenVipStore();
  EndProcess(ResultEndProcess::Success);
}

MoveFocusFundCenterTab& MoveFocusFundCenterTab::SetEventId(int32_t eventId) {
  SetValue(0, eventId);
  return *this;
}

// This refusal is silent, unlike the VIP store's toast.
bool MoveFocusFundCenterTab::InspectProcess() { return UI_::IsTopContent<VipStoreNodeFundCenter>(); }

void MoveFocusFundCenterTab::Process() {
  // The page is fetched anew rather than kept from the inspection, hence the second null check.
  if (auto centre = UI_::GetTopContent<VipStoreNodeFundCenter>()) centre->FocusTabOnly(GetValue<int32_t>(0));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
