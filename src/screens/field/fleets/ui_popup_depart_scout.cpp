/*
 * Shows what a scout mission to one cell costs and how long it takes, and gates the launch behind
 * several checks. SetContent refuses or fills the popup, then asks the server for the latest scout
 * report on that cell; the reply starts a timer that shows the report button and later hides it. A
 * scout click works out the cost again, asks for confirmation if a shield is active, and only then
 * runs the opener's stored action. A report click closes the popup and fetches the report, whose
 * mail is opened through a shortcut seam. Closing the popup stops the timer and drops its
 * subscriptions.
 */
#include "screens/field/fleets/ui_popup_depart_scout.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "data/records/map_entity_records.h"
#include "data/records/mail_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "field/objects/field_object.h"
#include "field/structures/station.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {

namespace W = Zov::Net::Web::Protocol;
using Self = UiPopupDepartScout;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;

// Runs during static initialisation to register the popup and its reference fields. A field added
// here also belongs in the copy constructor and in VisitReferences, which both list them by hand.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTitle", &Self::LabelTitle)
      .Field("BtnClose", &Self::BtnClose)
      .Field("Profile", &Self::Profile)
      .Field("BuildingIcon", &Self::BuildingIcon)
      .Field("LabelName", &Self::LabelName)
      .Field("LabelCoordinates", &Self::LabelCoordinates)
      .Field("LabelStaticCost", &Self::LabelStaticCost)
      .Field("LabelCost", &Self::LabelCost)
      .Field("IconResource", &Self::IconResource)
      .Field("LabelStaticTime", &Self::LabelStaticTime)
      .Field("LabelTime", &Self::LabelTime)
      .Field("ButtonsGrid", &Self::ButtonsGrid)
      .Field("BtnScout", &Self::BtnScout)
      .Field("BtnRecently", &Self::BtnRecently);
  return true;
}();

void PopupDepartScoutSetText(const Engine::Ref<XUILabel>& label, const std::string& text) {
  if (label) label->Set(text);
}

// Gives the resource's name as the store shortcut takes it in OnClickScout. A type outside these
// four gives an empty string.
std::string ResourceName(Data::EResourceType type) {
  switch (type) {
    case Data::EResourceType::mineral: return "mineral";
    case Data::EResourceType::metal: return "metal";
    case Data::EResourceType::gas: return "gas";
    case Data::EResourceType::silver: return "silver";
    default: return std::string();
  }
}

}  // namespace

Self::UiPopupDepartScout(const UiPopupDepartScout& other)
    : PopupContent(other),
      LabelTitle(other.LabelTitle),
      BtnClose(other.BtnClose),
      Profile(other.Profile),
      BuildingIcon(other.BuildingIcon),
      LabelName(other.LabelName),
      LabelCoordinates(other.LabelCoordinates),
      LabelStaticCost(other.LabelStaticCost),
      LabelCost(other.LabelCost),
      IconResource(other.IconResource),
      LabelStaticTime(other.LabelStaticTime),
      LabelTime(other.LabelTime),
      ButtonsGrid(other.ButtonsGrid),
      BtnScout(other.BtnScout),
      BtnRecently(other.BtnRecently) {}

Self::~UiPopupDepartScout() { StopTimer(); }

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle), v(BtnClose), v(Profile), v(BuildingIcon), v(LabelName), v(LabelCoordinates), v(LabelStaticCost);
  v(LabelCost), v(IconResource), v(LabelStaticTime), v(LabelTime), v(ButtonsGrid), v(BtnScout), v(BtnRecently);
}

// Sets what stays the same for every target: fixed texts and the scout and close actions. The
// report button gets its action later, in OnRecvLatestScountMessageID, because it needs a message
// id.
void Self::InitializePage() {
  PopupContent::InitializePage();
  if (LabelTitle) LabelTitle->text(ToLocalize(kTextTitle));
  PopupDepartScoutSetText(LabelStaticCost, ToLocalize(kTextCost));
  PopupDepartScoutSetText(LabelStaticTime, ToLocalize(kTextTime));
  if (BtnScout) BtnScout->SetMainLabel(ToLocalize(kTextTitle));
  if (BtnRecently) BtnRecently->SetMainLabel(ToLocalize(kTextRecently));
  Engine::Ref<Self> self(this);
  if (BtnScout) {
    BtnScout->SetEvent([self] {
      if (self) self->OnClickScout();
    });
  }
  if (BtnClose) {
    BtnClose->SetEvent([self] {
      if (self) self->Close();
    });
  }
}

void Self::OnOpen() {
  PopupContent::OnOpen();
  ReportTriggerUI(kTriggerName, true);
}

// The trigger reported as true in OnOpen is reported as false here, so the two stay paired.
void Self::OnClose() {
  PopupContent::OnClose();
  // The map object's command ring closes with the popup.
  Data::Manager::UpdateSourceData({std::make_shared<Data::Source::HideFieldCommand>()});
  StopTimer();
  ReportTriggerUI(kTriggerName, false);
}

// Runs on close and again from the destructor, so it has to cope with a timer that is already
// gone. Resetting the handles after disposing them leaves nothing from the old report behind.
void Self::StopTimer() {
  if (recently_timer) recently_timer->Stop();
  recently_timer.reset();
  _update_disposable.Dispose();
  _update_disposable = {};
  _end_disposable.Dispose();
  _end_disposable = {};
}

// The grid is laid out again after each change, since a button has appeared in it or left it.
void Self::ShowRecently(bool shown) {
  SetShown(BtnRecently, shown);
  if (ButtonsGrid) ButtonsGrid->Reposition();
}

// Takes name and cell from the map object and passes them to the other overload. A protected
// station is turned away here with a toast, so a caller using the other overload directly does not
// get that check.
void Self::SetContent(const Engine::Ref<Scene::Field::Object::FieldObject>& target, const std::string& accountId,
                      const std::string& profileImage, std::function<void()> onClickScout,
                      std::function<void()> onClickRecently) {
  const auto entity = target ? target->EntityData() : nullptr;
  if (!entity) {
    // Nothing to scout: an object whose record is gone leaves no blank popup.
    Close();
    return;
  }
  using Type = Data::Source::Packet::MapEntity::Type;
  const Type type = entity->EnumType();
  if (type == Type::station) {
    auto station = target.As<Scene::Field::Object::Station>();
    if (station && station->IsProtected()) {
      Zov::UI::ShowToastMessage(ToLocalize(kTextProtected));
      Close();
      return;
    }
  }
  // The object's own name (a station's with its guild's tag; a planet's or a
  // council's from its kind), not its record's, which several kinds leave empty.
  SetContent(accountId, target->Name(), entity->FieldPosition().LocationInSector, profileImage,
             std::move(onClickScout), std::move(onClickRecently), type != Type::guild_building);
}

// Fills the popup for one cell, or closes it when CheckEnable refuses. With useProfile the image
// is a commander's picture; without it, the same string is the sprite name of a building icon. One
// of the two is hidden in either case, and an empty string hides both.
void Self::SetContent(const std::string& accountId, const std::string& targetName, Engine::Vector2Int targetPosition,
                      const std::string& profileImage, std::function<void()> onClickScout,
                      std::function<void()> /*onClickRecently*/, bool useProfile) {
  if (!CheckEnable()) {
    Close();
    return;
  }
  // Player text: the target's name as its owner typed it.
  PopupDepartScoutSetText(LabelName, Widgets::EscapeMarkup(targetName));
  PopupDepartScoutSetText(LabelCoordinates,
          "X : " + std::to_string(targetPosition.x) + " Y : " + std::to_string(targetPosition.y));
  if (useProfile) {
    SetShown(Profile, !profileImage.empty());
    if (Profile && !profileImage.empty()) Profile->Set(profileImage, accountId);
    SetShown(BuildingIcon, false);
  } else {
    SetShown(BuildingIcon, !profileImage.empty());
    if (BuildingIcon) BuildingIcon->spriteName = profileImage;
    SetShown(Profile, false);
  }
  int64_t curRes = 0;
  int64_t needRes = 0;
  const bool covered = CalcCost(curRes, needRes);
  const std::string amount = Extension::ToNumberWithComma(needRes);
  // The colour markup turns the amount red when the player holds less than the cost. Holding
  // exactly the cost counts as covered.
  PopupDepartScoutSetText(LabelCost, covered ? amount : "[ff0000]" + amount + "[-]");
  const int64_t seconds = Data::Formula::Field::CalcScoutMoveTime(targetPosition);
  PopupDepartScoutSetText(LabelTime, Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  // The report button starts hidden, so one left from an earlier target cannot show while the new
  // request is on its way.
  SetShown(BtnRecently, false);
  SetShown(BtnScout, true);
  // Kept until RunScout, which may come only after a further question to the player.
  _callbackOnClickScout = std::move(onClickScout);
  if (ButtonsGrid) ButtonsGrid->Reposition();

  Engine::Ref<Self> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::MailGetLatestScoutMessageID>(targetPosition.x, targetPosition.y),
                               std::function<void(W::MailGetLatestScoutMessageID&)>(
                                   [self](W::MailGetLatestScoutMessageID& call) {
                                     self->OnRecvLatestScountMessageID(call);
                                   }));
}

// Decides whether a scout can be sent at all, before anything is filled in. A radar below level 1
// opens a message box that says why; a failed field slot check returns false with no message from
// this method.
bool Self::CheckEnable() {
  if (!Data::Helper::CheckFieldSlot()) return false;
  const auto radar = Data::Manager::Module::GetUnique(Data::EModuleType::radar);
  if (!radar || radar->Level() >= 1) return true;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(kTextNoRadar), nullptr);
  return false;
}

// Works out the cost in the first resource column of the radar's table row that is above zero,
// reduced by the scout ability's percentage. Both outputs are written only when such a column
// exists, so callers must pass them in as 0; without a radar or a row the cost is then 0 and
// counts as covered.
bool Self::CalcCost(int64_t& curRes, int64_t& needRes) {
  // Single precision on purpose: 1000 x 0.8f is 799.99994, which truncates to 799.
  const float rate = (100.0f - Data::Ability::SCOUT_RESOURCE()) * 0.01f;
  int32_t use[4] = {0, 0, 0, 0};
  const auto radar = Data::Manager::Module::GetUnique(Data::EModuleType::radar);
  if (radar) {
    if (const auto* row = dynamic_cast<const Table::module_radarTableItem*>(radar->GetModuleTableItem())) {
      use[0] = row->USE1, use[1] = row->USE2, use[2] = row->USE3, use[3] = row->USE4;
    }
  }
  // The columns' order, not the resource types' own: mineral, gas, metal, silver.
  static const struct {
    Data::EResourceType type;
    const char* icon;
  } kColumns[] = {{Data::EResourceType::mineral, "icon_resource_mineral"},
                  {Data::EResourceType::gas, "icon_resource_gas"},
                  {Data::EResourceType::metal, "icon_resource_metal"},
                  {Data::EResourceType::silver, "icon_resource_silver"}};
  // Only one resource is ever charged. With columns 0, 500, 300, 0 and no reduction the cost is
  // 500 gas, and the 300 metal is not looked at.
  for (int i = 0; i < 4; ++i) {
    if (use[i] <= 0) continue;
    needRes = Zov::Number::TruncToInt64(rate * static_cast<float>(use[i]));
    const auto resources = Data::Manager::Common::Resources();
    curRes = resources ? resources->GetTotal(kColumns[i].type) : 0;
    if (IconResource) IconResource->spriteName = kColumns[i].icon;
    // Remembered for OnClickScout, which names this resource to the store when the player is short
    // of it.
    _needResourceType = kColumns[i].type;
    break;
  }
  return curRes >= needRes;
}

// Turns the reply into a report button that lives until kReportSeconds after the report was sent.
// For a report sent at second 1000 the timer ends at 1600; at second 1250 the button shows 250
// seconds passed. A failed reply or an empty message id returns early and shows no button.
void Self::OnRecvLatestScountMessageID(W::MailGetLatestScoutMessageID& protocol) {
  if (BtnRecently) BtnRecently->SetSubLabel(0, "00:00:00", false);
  if (!protocol.IsSuccess() || !protocol.Receive || protocol.Receive->message_id.empty()) return;
  const std::string messageId = protocol.Receive->message_id;
  const int64_t sendTime = protocol.Receive->send_time;
  // The server's time may sit at the end of its range.
  Vantel::Utility::Timer::SetOrCreateFromSeconds(recently_timer, sendTime, Zov::Number::Add(sendTime, kReportSeconds));
  // The subscriptions of an earlier reply go before new ones are made, or two handlers would write
  // to the same button.
  _update_disposable.Dispose();
  _end_disposable.Dispose();
  if (!recently_timer) return;
  Engine::Ref<Self> self(this);
  // The timer only supplies the beat. The label counts up from the send time on the synchronised
  // clock and does not show the timer's remaining time.
  _update_disposable = recently_timer->ObservableOnEverySecond().Subscribe([self, sendTime](const auto&) {
    if (!self || !self->BtnRecently) return;
    const double passed = Vantel::Utility::Timer::SynchronizedSecond() - static_cast<double>(sendTime);
    if (auto label = self->BtnRecently->sub_label1; label && label->label) {
      Extension::SetDHMSFromSeconds(label->label, passed);
    }
  });
  _end_disposable = recently_timer->ObservableOnEnd().Subscribe([self](const auto&) {
    if (self) self->ShowRecently(false);
  });
  if (BtnRecently) {
    // The id is copied into the action, since the reply object is only borrowed for this call.
    BtnRecently->SetEvent([self, messageId] {
      if (self) self->OnClickRecently(messageId);
    });
  }
  // A report already ten minutes old shows no button.
  if (recently_timer->RemainTicks() > 0) ShowRecently(true);
}

// The action runs while the popup is still open, and the popup closes after it.
void Self::RunScout() {
  if (_callbackOnClickScout) _callbackOnClickScout();
  Close();
}

// Three outcomes: too few resources closes the popup and offers the store, an active shield asks
// first, and otherwise the scout runs at once.
void Self::OnClickScout() {
  int64_t curRes = 0;
  int64_t needRes = 0;
  // The cost is worked out again because the player's resources may have changed since the popup
  // was filled.
  if (!CalcCost(curRes, needRes)) {
    Close();
    const std::string resource = ResourceName(_needResourceType);
    // Name and amount are captured by value, so the answer needs nothing from this popup, which
    // has already closed.
    Zov::UI_::OpenLackOfResourcePopup([resource, needRes](Result result) {
      if (result != Result::Yes) return;
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kResourceStoreNode),
                    std::vector<std::string>{resource, std::to_string(needRes)});
    });
    return;
  }
  namespace A = Data::Ability;
  if (Data::Manager::Ability::IsActivate(A::Key::shield, A::Type::all, A::Target::none)) {
    Engine::Ref<Self> self(this);
    // Any answer but Yes runs nothing, and the popup is left open.
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextShield), [self](Result result) {
      if (result == Result::Yes && self) self->RunScout();
    });
    return;
  }
  RunScout();
}

// Fetches the shared report for the given message id and opens the mail named in the answer.
void Self::OnClickRecently(const std::string& Id) {
  // The report's mail opens after this popup has closed.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  // What lies beneath is looked up before this call, and the request is then sent for that and not
  // for the closing popup.
  Close();
  const auto account = Data::Manager::Common::Account();
  Zov::Scene::Ui::SendFor(beneath,
      std::make_shared<W::GetSharedReportInfo>(account ? account->account_id : std::string(), Id, kGuildScoutReportShare),
      std::function<void(W::GetSharedReportInfo&)>([](W::GetSharedReportInfo& call) {
        // Only a report that came back opens its mail; a failed request has
        // already been reported by the web pipeline.
        if (!call.IsSuccess() || !call.Receive || !call.Receive->report) return;
        // The mail is opened by the id inside the returned report, not by the id that was asked
        // for. An empty one opens nothing.
        const std::string mailId = call.Receive->report->message_id;
        if (mailId.empty()) return;
        ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kMailNode), mailId);
      }));
}

}  // namespace Zov::Scene::Ui::Content::Field::Popup
