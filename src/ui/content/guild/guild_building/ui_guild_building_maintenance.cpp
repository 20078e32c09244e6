#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kGuildMaintenanceTypes = [] {
  using M = UiGuildBuildingMaintenance;
  Engine::TemplateTypes::Register<M>(M::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(M, LabelStaticRequireShip) ZOV_FIELD(M, LabelRequireShip) ZOV_FIELD(M, LabelEmpty)
      ZOV_FIELD(M, LabelConditionTitle) ZOV_FIELD(M, InfoRepairing) ZOV_FIELD(M, LabelCompleteLeftTime);
  using P = UiPopupGuildMaintenance;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(P, labelTitle) ZOV_FIELD(P, buttonClose) ZOV_FIELD(P, labelStaticStatus) ZOV_FIELD(P, labelTime)
      ZOV_FIELD(P, labelStaticRepairShip) ZOV_FIELD(P, labelShipCount) ZOV_FIELD(P, buttonComplete)
      ZOV_FIELD(P, labelComplete) ZOV_FIELD(P, labelNeedCash) ZOV_FIELD(P, spriteCredit);
  return true;
}();
#undef ZOV_FIELD

int64_t MaintenanceGold() {
  auto cash = Zov::Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}
}  // namespace

// ---- the dock page ----

UiGuildBuildingMaintenance::UiGuildBuildingMaintenance(const UiGuildBuildingMaintenance& other)
    : UiPageForZov(other), LabelStaticRequireShip(other.LabelStaticRequireShip),
      LabelRequireShip(other.LabelRequireShip), LabelEmpty(other.LabelEmpty),
      LabelConditionTitle(other.LabelConditionTitle), InfoRepairing(other.InfoRepairing),
      LabelCompleteLeftTime(other.LabelCompleteLeftTime) {}

UiGuildBuildingMaintenance::~UiGuildBuildingMaintenance() {
  if (_stateChanged) Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::GuildMaintenanceInfo>(_stateChanged);
}

void UiGuildBuildingMaintenance::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelStaticRequireShip), v(LabelRequireShip), v(LabelEmpty), v(LabelConditionTitle), v(InfoRepairing);
  v(LabelCompleteLeftTime);
}

void UiGuildBuildingMaintenance::InitializePage() {
  UiPageForZov::InitializePage();
  Ext::SetText(LabelStaticRequireShip, ToLocalize(102752));
  Ext::SetText(LabelEmpty, ToLocalize(102956));
  Ext::SetText(LabelConditionTitle, ToLocalize(102957));
}

void UiGuildBuildingMaintenance::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  if (_stateChanged) return;
  Engine::Ref<UiGuildBuildingMaintenance> self(this);
  _stateChanged = Data::MakeCallback<Data::Target::GuildMaintenanceInfo>(
      [self](const std::shared_ptr<Data::Target::GuildMaintenanceInfo>& state) {
        if (self) self->RefreshShipList(state);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::GuildMaintenanceInfo>(_stateChanged);
}

void UiGuildBuildingMaintenance::OnSleep() {
  if (_stateChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::GuildMaintenanceInfo>(_stateChanged);
    _stateChanged.reset();
  }
  UiPageForZov::OnSleep();
}

void UiGuildBuildingMaintenance::SetContent(const std::string& dockId) {
  targetId = dockId;
  RefreshShipList(Zov::Data::Manager::Guild::GuildMaintenanceInfo());
}

void UiGuildBuildingMaintenance::RefreshShipList(const std::shared_ptr<Data::Target::GuildMaintenanceInfo>& state) {
  accept_current = 0;
  accept_capacity = state ? state->max_capacity : 0;
  if (state) {
    for (const auto& [key, count] : state->accepted_ships) (void)key, accept_current += count;
  }
  Ext::SetText(LabelRequireShip, Zov::Text::FormatValues("{0:N0} / {1:N0}", accept_current, int64_t{accept_capacity}));
  SetShown(LabelEmpty, accept_current < 1);
  const bool repairing = state && !state->repair_ships.empty();
  SetShown(InfoRepairing, repairing);
  if (!repairing) return;
  const int64_t now = static_cast<int64_t>(Timer::SynchronizedSecond());
  if (now >= state->end_time) {
    Ext::SetText(LabelCompleteLeftTime, ToLocalize(kTextRepairDone));
  } else {
    Ext::SetText(LabelCompleteLeftTime,
                 "[8DE7FF]" + ToLocalize(102958) + ":[-]" + Ext::ToDHMS(Engine::TimeSpan::FromSecondsWhole(state->end_time - now)));
  }
}

// ---- the running repair ----

UiPopupGuildMaintenance::UiPopupGuildMaintenance(const UiPopupGuildMaintenance& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelStaticStatus(other.labelStaticStatus), labelTime(other.labelTime),
      labelStaticRepairShip(other.labelStaticRepairShip), labelShipCount(other.labelShipCount),
      buttonComplete(other.buttonComplete), labelComplete(other.labelComplete), labelNeedCash(other.labelNeedCash),
      spriteCredit(other.spriteCredit) {}

UiPopupGuildMaintenance::~UiPopupGuildMaintenance() { StopTimer(); }

void UiPopupGuildMaintenance::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelStaticStatus), v(labelTime), v(labelStaticRepairShip), v(labelShipCount);
  v(buttonComplete), v(labelComplete), v(labelNeedCash), v(spriteCredit);
}

void UiPopupGuildMaintenance::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupGuildMaintenance> self(this);
  Ext::SetText(labelTitle, ToLocalize(kTextTitle));
  Ext::SetText(labelStaticStatus, ToLocalize(kTextStatus));
  Ext::SetText(labelStaticRepairShip, ToLocalize(kTextShips));
  Ext::SetText(labelComplete, ToLocalize(kTextFinish));
  Ext::SetIconResource(spriteCredit, Zov::Data::EResourceType::gold);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonComplete) {
    buttonComplete->onClick.Set([self] {
      if (!self) return;
      if (MaintenanceGold() < self->FinishCost()) {
        Zov::UI_::OpenInduceGoldStorePopup(nullptr);
        return;
      }
      auto finish = self->_finish;
      self->Close();
      if (finish) finish();
    });
  }
}

void UiPopupGuildMaintenance::StopTimer() {
  disposables.Clear();
  if (repair_timer) repair_timer->Stop();
  repair_timer.reset();
}

void UiPopupGuildMaintenance::OnSleep() {
  StopTimer();
  PopupContent::OnSleep();
}

int32_t UiPopupGuildMaintenance::FinishCost() const {
  const double left = repair_timer ? repair_timer->RemainSeconds() : 0.0;
  return Zov::Data::Formula::Common::CalculateTimeToCredit(static_cast<int32_t>(std::max(0.0, std::floor(left))));
}

void UiPopupGuildMaintenance::ShowRemaining() {
  const double left = repair_timer ? repair_timer->RemainSeconds() : 0.0;
  Ext::SetDHMSFromSeconds(labelTime, std::max(0.0, left));
  Ext::SetNeed(labelNeedCash, MaintenanceGold(), FinishCost(), 1);
}

Engine::Ref<UiPopupGuildMaintenance> UiPopupGuildMaintenance::SetContents(int64_t endTime, int64_t shipCount,
                                                                        std::function<void()> finish) {
  Engine::Ref<UiPopupGuildMaintenance> self(this);
  disposables.Clear();
  const int64_t now = static_cast<int64_t>(Timer::SynchronizedSecond());
  if (repair_timer) {
    Timer::SetFromSeconds(repair_timer, now, endTime);
  } else {
    repair_timer = Timer::CreateFromSeconds(now, endTime, int64_t{0});
    if (repair_timer) repair_timer->Start();
  }
  _finish = std::move(finish);
  Ext::SetCount(labelShipCount, shipCount, 1);
  ShowRemaining();
  if (repair_timer) {
    disposables.Add(repair_timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowRemaining();
    }));
    // The repair is done: there is nothing left to follow.
    disposables.Add(repair_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->Close();
    }));
  }
  return self;
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
