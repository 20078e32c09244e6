/*
 * Fills a popup list with one row per rally and keeps each row's countdown running. SetContents
 * rebuilds the rows from the given records, and SetItem writes a row's texts and then starts a
 * timer whose every-second signal calls ShowRemaining. A join click closes the list first and then
 * calls the OpenAssembleStatus seam with the fleets and event copied into the row's action. That
 * seam must be installed before a click can open anything. Each row owns its timer and
 * subscription and drops both when it is destroyed.
 */
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "platform/engine/seam.h"

#include <cmath>
#include <utility>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/store/formulas/field_formulas.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/button.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {

using Item = UiPopupAssembleListItem;
using List = UiPopupAssembleList;
using Zov::Extension::ToLocalize;

// Runs during static initialisation, for its side effect of registering both types. A new
// reference field on the row needs an entry here, one in the hand-written copy constructor and one
// in VisitReferences.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<XUIListViewItem>()
      .Field("LabelStaticTime", &Item::LabelStaticTime)
      .Field("LabelTime", &Item::LabelTime)
      .Field("IconProfile", &Item::IconProfile)
      .Field("LabelName", &Item::LabelName)
      .Field("LabelMemberCount", &Item::LabelMemberCount)
      .Field("BtnJoin", &Item::BtnJoin)
      .Field("LabelStaticAttackpower", &Item::LabelStaticAttackpower)
      .Field("LabelAttackpower", &Item::LabelAttackpower);
  Engine::TemplateTypes::Register<List>(List::FullName)
      .Inherits<PopupContent>()
      .Field("BtnClose", &List::BtnClose)
      .Field("LabelTitle", &List::LabelTitle)
      .Field("ListView", &List::ListView);
  return true;
}();

void SetText(const Engine::Ref<XUILabel>& label, const std::string& text) {
  if (label) label->Set(text);
}

}  // namespace

Item::UiPopupAssembleListItem(const UiPopupAssembleListItem& other)
    : XUIListViewItem(other),
      LabelStaticTime(other.LabelStaticTime),
      LabelTime(other.LabelTime),
      IconProfile(other.IconProfile),
      LabelName(other.LabelName),
      LabelMemberCount(other.LabelMemberCount),
      BtnJoin(other.BtnJoin),
      LabelStaticAttackpower(other.LabelStaticAttackpower),
      LabelAttackpower(other.LabelAttackpower) {}

// Repeats the cleanup of OnDestroy, so a row deleted without that call still ends its subscription
// and stops its timer.
Item::~UiPopupAssembleListItem() {
  _cancelabelTimerDispose.Dispose();
  if (_timer) _timer->Stop();
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(LabelStaticTime), v(LabelTime), v(IconProfile), v(LabelName), v(LabelMemberCount), v(BtnJoin);
  v(LabelStaticAttackpower), v(LabelAttackpower);
}

void Item::Awake() {
  XUIListViewItem::Awake();
  SetText(LabelStaticTime, ToLocalize(kTextTime));
  SetText(LabelStaticAttackpower, ToLocalize(kTextAttackPower));
}

// Clearing the timer also turns any later ShowRemaining into a no-op, since that method tests it
// first.
void Item::OnDestroy() {
  if (_timer) _timer->Stop();
  _timer.reset();
  _cancelabelTimerDispose.Dispose();
  _cancelabelTimerDispose = {};
  XUIListViewItem::OnDestroy();
}

// The remaining ticks are clamped at zero, so a rally whose departure has passed shows zero and
// not a negative time.
void Item::ShowRemaining() {
  if (_timer && LabelTime && LabelTime->label) {
    Extension::SetDHMSFromTicks(LabelTime->label, std::max<int64_t>(0, _timer->RemainTicks()));
  }
}

// Can be called again on a row already in use: every text is overwritten and the old subscription
// is dropped before the timer is set anew. A rally without an event still gets a row, with a limit
// of 0, an empty account id and both times at 0.
Engine::Ref<Item> Item::SetItem(const Data::Source::Packet::AssembleFleetInfo& assembleInfo,
                                std::function<void()> onClickJoin) {
  Engine::Ref<Item> self(this);
  // Player text: the leader's guild tag and name as typed.
  SetText(LabelName, Widgets::EscapeMarkup(assembleInfo.AssembleOwnerName()));
  const auto& event = assembleInfo.assemble_event;
  // Three fleets against a limit of five read "3/ 5".
  SetText(LabelMemberCount, std::to_string(assembleInfo.fleet_info.size()) + "/ " +
                                std::to_string(event ? event->max_member_count : 0));
  // Each fleet's power is floored on its own, then summed.
  int64_t power = 0;
  for (const auto& fleet : assembleInfo.fleet_info) {
    power += Data::Formula::Field::CalculateBattlePower(&fleet.departure_ships);
  }
  SetText(LabelAttackpower, Extension::ToCount(power, 1));
  if (IconProfile) IconProfile->Set(assembleInfo.AssembleOwnerProfile(), event ? event->account_id : std::string());

  _cancelabelTimerDispose.Dispose();
  _cancelabelTimerDispose = {};
  const int64_t started = event ? event->time_started : 0;
  const int64_t complete = event ? event->time_complete : 0;
  Vantel::Utility::Timer::SetOrCreateFromSeconds(_timer, started, complete);
  if (_timer) {
    // Shown once at once, so the label does not wait for the first second's signal.
    ShowRemaining();
    _cancelabelTimerDispose = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowRemaining();
    });
  }
  if (BtnJoin) BtnJoin->SetEvent(std::move(onClickJoin));
  return self;
}

void List::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(BtnClose), v(LabelTitle), v(ListView);
}

void List::InitializePage() {
  PopupContent::InitializePage();
  SetText(LabelTitle, ToLocalize(kTextTitle));
  Engine::Ref<List> self(this);
  if (BtnClose) {
    BtnClose->SetEvent([self] {
      if (self) self->Close();
    });
  }
}

// Replaces the whole list: old rows go first, so a second call does not append to them. An empty
// vector leaves an empty list.
Engine::Ref<List> List::SetContents(const std::vector<Data::Source::Packet::AssembleFleetInfo>& assembleList) {
  Engine::Ref<List> self(this);
  if (!ListView) return self;
  ListView->RemoveAll();
  for (const auto& rally : assembleList) {
    auto row = ListView->NewItem().As<Item>();
    if (!row) continue;
    // Fleets and event are captured by value because the click comes long after the caller's
    // vector may be gone.
    row->SetItem(rally, [self, fleets = rally.fleet_info, event = rally.assemble_event] {
      if (self) self->Close();
      ZOV_CALL_SEAM(AssembleStatusSeams().OpenAssembleStatus, fleets, event, true);
    });
  }
  ListView->Refresh();
  return self;
}

// A function-local static is built on first use, so start-up code in another source file can
// install the seam whatever the order of static initialisation.
AssembleStatusSeamsT& AssembleStatusSeams() {
  static AssembleStatusSeamsT seams;
  return seams;
}

namespace {
// A seam added to the struct needs its own line here to be visited.
void ListAssembleStatusSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, AssembleStatusSeams(), OpenAssembleStatus);
}
const Engine::SeamGroup kAssembleStatusSeamsGroup(
    "Zov::Scene::Ui::Content::Field::Popup::AssembleStatusSeams()", &ListAssembleStatusSeams,
    sizeof(AssembleStatusSeamsT),
    sizeof(std::function<void(const std::vector<Data::Source::Packet::FleetInfo>&,
                              std::shared_ptr<Data::Source::Packet::AssembleInfo>, bool)>));
}  // namespace

}  // namespace Zov::Scene::Ui::Content::Field::Popup
