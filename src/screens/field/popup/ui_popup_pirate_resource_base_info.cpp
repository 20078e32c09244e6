/*
 * Shows a pirate resource base in one of two views, chosen by whether the player's guild holds it.
 * OpenFor checks the target, opens the popup and calls SetContent; for a base of the own guild it
 * goes on to SetMiningInfo and SetFleetListInfo, which replace the placeholders SetContent wrote.
 * In that view a timer calls OnTimerUpdate, which recomputes the amounts and closes the popup when
 * the base or the player's own share is used up. A base of another guild gets a single estimate
 * and no timer. StopTimer is the one place that ends the countdown, used on restart, sleep and
 * destruction.
 */
#include "screens/field/popup/ui_popup_pirate_resource_base_info.h"

#include <cmath>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/structures.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_table_view.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {
using PirateBasePopup = UiPopupPirateResourceBaseInfo;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;

// Runs during static initialisation. The names are written out by hand here, so a renamed member
// needs its string checked too.
const bool kTypes = [] {
  using V = PirateBasePopup;
  Engine::TemplateTypes::Register<V>(V::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTitle", &V::LabelTitle)
      .Field("ButtonClose", &V::ButtonClose)
      .Field("LabelLevel", &V::LabelLevel)
      .Field("LabelName", &V::LabelName)
      .Field("LabelCoordinate", &V::LabelCoordinate)
      .Field("IconGuildmark", &V::IconGuildmark)
      .Field("LabelStaticGuildName", &V::LabelStaticGuildName)
      .Field("LabelGuildName", &V::LabelGuildName)
      .Field("TableMain", &V::TableMain)
      .Field("WidgetResourceAmount", &V::WidgetResourceAmount)
      .Field("LabelStaticAmount", &V::LabelStaticAmount)
      .Field("LabelAmount", &V::LabelAmount)
      .Field("WidgetMining", &V::WidgetMining)
      .Field("LabelStaticMining", &V::LabelStaticMining)
      .Field("LabelMining", &V::LabelMining)
      .Field("WidgetMiningSpeed", &V::WidgetMiningSpeed)
      .Field("LabelStaticMiningSpeed", &V::LabelStaticMiningSpeed)
      .Field("LabelMiningSpeed", &V::LabelMiningSpeed)
      .Field("WidgetFleetCount", &V::WidgetFleetCount)
      .Field("LabelStaticFleetCount", &V::LabelStaticFleetCount)
      .Field("LabelFleetCount", &V::LabelFleetCount)
      .Field("LabelTitleFleetInfo", &V::LabelTitleFleetInfo)
      .Field("Scrollview", &V::Scrollview)
      .Field("LabelScoutEnemy", &V::LabelScoutEnemy)
      .Field("ButtonConfirm", &V::ButtonConfirm)
      .Field("LabelConfirm", &V::LabelConfirm)
      .Field("ButtonReturn", &V::ButtonReturn)
      .Field("LabelReturn", &V::LabelReturn);
  return true;
}();

// Accepts an empty Ref, so a layout without one of the labels still works.
void PirateBaseText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// What is left of the base after the mined amount, held at the ends of the
// range: the speed is the server's and a hugely negative one mines below it.
int64_t PirateBaseLeft(int64_t current, int64_t mined) {
  // Example: 5000 with 1200 mined leaves 3800. A subtraction can only overflow upwards when mined
  // is negative and downwards when it is positive, so the sign of mined picks the end of the
  // range.
  int64_t left = 0;
  if (__builtin_sub_overflow(current, mined, &left)) return mined < 0 ? INT64_MAX : INT64_MIN;
  return left;
}

// The amount left in its colour, then the base's full amount.
std::string PirateBaseAmount(int64_t left, int64_t total) {
  // Example: 3800 left of 10000 gives "[74CCFF]3,800[-]/10,000", where [-] ends the colour before
  // the slash.
  return "[74CCFF]" + Extension::ToNumberWithComma(left) + "[-]/" + Extension::ToNumberWithComma(total);
}
}  // namespace

// Copies the widget references only. The base, the gathering data, the timer, its subscription and
// the fleet callback are left at their defaults, so destroying a copy neither stops the source's
// countdown nor removes its callback. A new widget field must be added here as well as in kTypes
// and VisitReferences.
PirateBasePopup::UiPopupPirateResourceBaseInfo(const UiPopupPirateResourceBaseInfo& other)
    : PopupContent(other),
      LabelTitle(other.LabelTitle), ButtonClose(other.ButtonClose), LabelLevel(other.LabelLevel),
      LabelName(other.LabelName), LabelCoordinate(other.LabelCoordinate), IconGuildmark(other.IconGuildmark),
      LabelStaticGuildName(other.LabelStaticGuildName), LabelGuildName(other.LabelGuildName),
      TableMain(other.TableMain), WidgetResourceAmount(other.WidgetResourceAmount),
      LabelStaticAmount(other.LabelStaticAmount), LabelAmount(other.LabelAmount), WidgetMining(other.WidgetMining),
      LabelStaticMining(other.LabelStaticMining), LabelMining(other.LabelMining),
      WidgetMiningSpeed(other.WidgetMiningSpeed), LabelStaticMiningSpeed(other.LabelStaticMiningSpeed),
      LabelMiningSpeed(other.LabelMiningSpeed), WidgetFleetCount(other.WidgetFleetCount),
      LabelStaticFleetCount(other.LabelStaticFleetCount), LabelFleetCount(other.LabelFleetCount),
      LabelTitleFleetInfo(other.LabelTitleFleetInfo), Scrollview(other.Scrollview),
      LabelScoutEnemy(other.LabelScoutEnemy), ButtonConfirm(other.ButtonConfirm), LabelConfirm(other.LabelConfirm),
      ButtonReturn(other.ButtonReturn), LabelReturn(other.LabelReturn) {}

PirateBasePopup::~UiPopupPirateResourceBaseInfo() {
  StopTimer();
  // Set only once InitializePage has run; a copy that was not initialised has nothing to remove.
  // The removal passes the same callback object that was added.
  if (_fleetInfoChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::TargetPirateResourcePlanetFleetInfo>(
        _fleetInfoChanged);
  }
}

// Besides the widgets this reports _base, the map object the popup holds between timer updates.
void PirateBasePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle), v(ButtonClose), v(LabelLevel), v(LabelName), v(LabelCoordinate), v(IconGuildmark);
  v(LabelStaticGuildName), v(LabelGuildName), v(TableMain), v(WidgetResourceAmount), v(LabelStaticAmount);
  v(LabelAmount), v(WidgetMining), v(LabelStaticMining), v(LabelMining), v(WidgetMiningSpeed);
  v(LabelStaticMiningSpeed), v(LabelMiningSpeed), v(WidgetFleetCount), v(LabelStaticFleetCount);
  v(LabelFleetCount), v(LabelTitleFleetInfo), v(Scrollview), v(LabelScoutEnemy), v(ButtonConfirm);
  v(LabelConfirm), v(ButtonReturn), v(LabelReturn), v(_base);
}

void PirateBasePopup::InitializePage() {
  PopupContent::InitializePage();
  PirateBaseText(LabelTitle, ToLocalize(102084));
  PirateBaseText(LabelStaticGuildName, ToLocalize(105308));
  PirateBaseText(LabelStaticAmount, ToLocalize(102970));
  PirateBaseText(LabelStaticMining, ToLocalize(102971));
  PirateBaseText(LabelStaticMiningSpeed, ToLocalize(102973));
  PirateBaseText(LabelStaticFleetCount, ToLocalize(106655));
  PirateBaseText(LabelTitleFleetInfo, ToLocalize(102552));
  PirateBaseText(LabelConfirm, ToLocalize(101656));
  PirateBaseText(LabelReturn, ToLocalize(101643));
  PirateBaseText(LabelScoutEnemy, ToLocalize(104566));
  Engine::Ref<PirateBasePopup> self(this);
  // Close and Confirm do the same thing: both only close the popup.
  for (const auto& button : {ButtonClose, ButtonConfirm}) {
    if (!button) continue;
    button->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // The fleets the server tells while the popup is open.
  _fleetInfoChanged = Data::MakeCallback<Data::Target::TargetPirateResourcePlanetFleetInfo>(
      [self](const std::shared_ptr<Data::Target::TargetPirateResourcePlanetFleetInfo>& info) {
        // The callback stays registered until the destructor, not just until the popup closes, so
        // news that arrives while it is closed has to be dropped here.
        if (!self || !info || !self->IsOpened()) return;
        self->SetFleetListInfo(info->MaxMemberCount, info->MaxShipCount, info->FleetList);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::TargetPirateResourcePlanetFleetInfo>(_fleetInfoChanged);
}

void PirateBasePopup::OpenFor(const Engine::Ref<Scene::Field::Object::FixedFieldObjectBase>& target,
                              int32_t maxMemberCount, int32_t maxShipCount,
                              const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets) {
  // The cast and the map entity are checked before anything opens, so a target of another kind or
  // one without an entity shows no popup at all.
  auto base = target.As<Scene::Field::Object::PirateResourceBase>();
  auto e = base ? base->MapEntity() : nullptr;
  if (!e) return;
  auto popup = Zov::UI_::OpenPopUp<PirateBasePopup>(true, true);
  if (!popup) return;
  // Must come before the two fills below: SetContent puts placeholders into the mining and fleet
  // labels and would overwrite their values if it ran later.
  popup->SetContent(base);
  // For another guild's base SetContent has already written everything, including the estimated
  // amount.
  if (!base->IsMyGuild()) return;
  popup->SetMiningInfo(base, base->HarvestStartTime(), base->HarvestEndTime(), e->MyGatherInfo(),
                       e->mining_per_seconds());
  popup->SetFleetListInfo(maxMemberCount, maxShipCount, fleets);
}

void PirateBasePopup::StopTimer() {
  // The subscription goes first, so stopping the timer can no longer reach OnTimerUpdate. Both
  // members end up empty, which makes a repeated call harmless and lets SetMiningInfo notice that
  // its timer was dropped.
  _disposableUpdate.Dispose();
  _disposableUpdate = {};
  if (_remain_timer) _remain_timer->Stop();
  _remain_timer.reset();
}

void PirateBasePopup::OnSleep() {
  PopupContent::OnSleep();
  // A sleeping popup must not go on counting, since OnTimerUpdate could call Close on it. The
  // fleet rows are removed as well, so the next opening does not start with those of the former
  // base.
  StopTimer();
  if (Scrollview) Scrollview->RemoveAll();
}

Engine::Ref<PirateBasePopup> PirateBasePopup::SetContent(const Engine::Ref<Scene::Field::Object::PirateResourceBase>& base) {
  Engine::Ref<PirateBasePopup> self(this);
  // Stored even when the entity check below fails; in that case the labels keep what they showed.
  _base = base;
  auto e = base ? base->MapEntity() : nullptr;
  if (!e) return self;
  PirateBaseText(LabelLevel, Zov::Text::Format("Lv.{0}", e->level));
  PirateBaseText(LabelName, e->Name());
  const auto cell = e->FieldPosition().LocationInSector;
  PirateBaseText(LabelCoordinate, Zov::Text::Format("[X:{0} Y:{1}]", cell.x, cell.y));
  PirateBaseText(LabelGuildName, base->OwnerGuildName());
  Extension::SetIconGuildMarkString(IconGuildmark, e->GuildMark());
  SetShown(WidgetResourceAmount, true);
  // Decides the view: the mining rows, the fleet count and the fleet list for the own guild, the
  // scout label for the others.
  const bool mine = base->IsMyGuild();
  SetShown(WidgetMining, mine);
  SetShown(WidgetMiningSpeed, mine);
  SetShown(WidgetFleetCount, mine);
  SetShown(Scrollview, mine);
  SetShown(LabelScoutEnemy, !mine);
  if (mine) {
    // Placeholders that stand until SetMiningInfo and SetFleetListInfo bring the real values.
    PirateBaseText(LabelMining, ToLocalize(kTextNoData));
    PirateBaseText(LabelMiningSpeed, ToLocalize(kTextNoData));
    PirateBaseText(LabelFleetCount, "NeedData");
    auto slots = Data::Manager::Common::FleetInfoList();
    // True when the player's fleet list has a fleet under this base's id. Exactly one button is
    // then offered: Return for a bound fleet, Confirm otherwise.
    const bool bound = slots && slots->GetFleet(e->id);
    SetShown(ButtonConfirm, !bound);
    SetShown(ButtonReturn, bound);
    if (bound && ButtonReturn) {
      // The handler keeps a copy of the id, so it does not need the map entity when the player
      // confirms.
      const std::string id = e->id;
      ButtonReturn->onClick.Set([self, id] {
        Zov::UI_::OpenMessageBoxOk(ToLocalize(kTextReturnTitle), ToLocalize(kTextReturnMessage),
                                   [self, id](Result result) {
                                     // Any answer but Ok leaves the popup open and sends nothing.
                                     // On Ok the popup closes first, then the return request goes
                                     // out.
                                     if (result != Result::Ok) return;
                                     if (self) self->Close();
                                     Zov::Net::Web::Manager::Send(std::make_shared<W::HarvestFleetReturn>(id));
                                   });
      });
    }
  } else {
    SetShown(ButtonReturn, false);
    SetShown(ButtonConfirm, true);
    // What is left now, estimated from the gathering's start and speed.
    const double passed = Vantel::Utility::Timer::SynchronizedSecond() - static_cast<double>(base->HarvestStartTime());
    const auto mined = Zov::Number::TruncToInt64(std::trunc(passed) * static_cast<double>(base->MiningPerSecond()));
    PirateBaseText(LabelAmount, PirateBaseAmount(PirateBaseLeft(base->CurrentAmount(), mined), base->TotalAmount()));
  }
  // Comes after all the rows were shown or hidden, so the table is laid out for the chosen view.
  if (TableMain) TableMain->Reposition();
  return self;
}

Engine::Ref<PirateBasePopup> PirateBasePopup::SetMiningInfo(const Engine::Ref<Scene::Field::Object::PirateResourceBase>& base,
                                                            int64_t startTime, int64_t endTime,
                                                            const Data::Source::Packet::GatherInfo* myGatherInfo,
                                                            float miningSpeed) {
  Engine::Ref<PirateBasePopup> self(this);
  if (!base) {
    Close();
    return self;
  }
  // The base, the speed and the gathering data must be in place before the subscription below,
  // because OnTimerUpdate reads all three and may run while Subscribe is still working.
  _base = base;
  _miningSpeed = miningSpeed;
  // A copy of its own, so later updates do not depend on the caller's pointer staying valid. Null
  // means the player has no gathering here.
  _myGatherInfo = myGatherInfo ? std::make_shared<Data::Source::Packet::GatherInfo>(*myGatherInfo) : nullptr;
  // Ends a countdown from an earlier call; otherwise two timers would drive the same labels.
  StopTimer();
  auto timer = Vantel::Utility::Timer::CreateFromSeconds(startTime, endTime, int64_t{0});
  _remain_timer = timer;
  if (timer) {
    timer->Start();
    // A timer without span answers at once, during the subscription.
    auto update = timer->ObservableOnUpdate().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
      if (self) self->OnTimerUpdate(t);
    });
    // If that first answer closed the popup and StopTimer ran, _remain_timer no longer matches the
    // local timer. StopTimer could not dispose a subscription that was not stored yet, so it is
    // disposed here instead of being kept.
    if (_remain_timer == timer) {
      _disposableUpdate = update;
    } else {
      update.Dispose();
    }
  }
  // The player's own speed, not the base's. Example: 20.5 per second times 60 gives "1,230/M".
  // Without gathering data, or at a speed of 0, both labels show the no-data text.
  if (_myGatherInfo && _myGatherInfo->mining_speed > 0.0f) {
    // A whole number per minute, rounded as the number format rounds.
    PirateBaseText(LabelMiningSpeed,
                   Extension::ToNumberWithComma(Zov::Number::RoundToInt64(static_cast<double>(_myGatherInfo->mining_speed) * 60.0)) + "/M");
  } else {
    PirateBaseText(LabelMining, ToLocalize(kTextNoData));
    PirateBaseText(LabelMiningSpeed, ToLocalize(kTextNoData));
  }
  return self;
}

void PirateBasePopup::OnTimerUpdate(const Vantel::Utility::ITimerPtr& timer) {
  if (!timer) return;
  // The remaining amount is recomputed from the base's current amount at each update, not counted
  // down step by step, so a late or skipped update adds no error. Example: 5000 at 2.0 per second
  // after 10.9 s has 21 mined and shows 4979; the fraction is cut after the multiplication.
  const int64_t current = _base ? _base->CurrentAmount() : 0;
  const int64_t left =
      PirateBaseLeft(current, Zov::Number::TruncToInt64(timer->PassedSeconds() * static_cast<double>(_miningSpeed)));
  // Less than one unit left, or no base, ends the display.
  if (!_base || left < 1) {
    Close();
    return;
  }
  PirateBaseText(LabelAmount, PirateBaseAmount(left, _base->TotalAmount()));
  if (!_myGatherInfo) return;
  // The player's share is measured from gather_start_time against the UTC clock, independent of
  // the timer's own start.
  const double now = (Engine::DateTime::UtcNow() - Vantel::Utility::Timer::Epoch).TotalSeconds();
  const double since = now - static_cast<double>(_myGatherInfo->gather_start_time);
  // Uses whole seconds and the player's speed, while the amount above uses _miningSpeed. Example:
  // 100.6 s at 3 per second gives 300, and with a gather_max of 300 the popup closes right after
  // the label is written.
  const auto mined = Zov::Number::TruncToInt64(std::trunc(since) * static_cast<double>(_myGatherInfo->mining_speed));
  Extension::SetCount(LabelMining, mined, 1);
  if (mined >= _myGatherInfo->gather_max) Close();
}

Engine::Ref<PirateBasePopup> PirateBasePopup::SetFleetListInfo(
    int32_t /*maxMemberCount*/, int32_t maxShipCount,
    const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets) {
  Engine::Ref<PirateBasePopup> self(this);
  // Without the list the fleet count is not written either.
  if (Scrollview) {
    int64_t ships = 0;
    for (const auto& fleet : fleets) {
      if (!fleet) continue;
      // A row that cannot be made is skipped, but the fleet's ships below still count towards the
      // total.
      if (auto row = Scrollview->NewItem().As<UiFrameFleetInfoItem>()) {
        row->sceneObject()->SetActive(true);
        // The row gets a callback that lays the list out again; it checks both the popup and the
        // list, since it can run long after this loop.
        row->Set(*fleet, [self] {
          if (self && self->Scrollview) self->Scrollview->Reposition();
        });
      }
      // Adds up the ships of every kind over all fleets. Example: 100 and 50 in one fleet and 200
      // in another, with a maximum of 1000, show as "350/1000".
      for (const auto& [key, count] : fleet->departure_ships) ships += count;
    }
    PirateBaseText(LabelFleetCount, Zov::Text::Format("{0}/{1}", ships, maxShipCount));
    // Called once after the loop, when all the rows are in, rather than per row.
    Scrollview->Refresh();
  }
  return self;
}

}  // namespace Zov::Scene::Ui::Content::Field::Popup
