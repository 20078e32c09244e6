/*
 * Runs the council war event's page. Awake writes the fixed texts, the banner and the click
 * handler; SetContents then asks for the record. The page is filled by RefreshEventData, which the
 * callback registered in OnWakeUp calls with each change of EventCouncilWarData. That callback
 * lasts from waking to sleep or close, while the countdown has its own lifetime: EndTimer stops it
 * before a new record is shown, on close and on destruction. The move button leaves the page
 * through the shortcut runner and uses none of the record.
 */
#include "screens/events/councilwar/ui_event_council_war.h"

#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/person.h"
#include "data/records/term.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Data::Target::EventCouncilWarData;

// Runs at static initialization and ties the field names to the members. A reference added to the
// page needs an entry here, in the copy constructor and in VisitReferences, the three places that
// list them.
const bool kCouncilWarTypes = [] {
  using Page = UiEventCouncilWar;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("eventimageBanner", &Page::eventimageBanner)
      .Field("labelState", &Page::labelState)
      .Field("labelStateTime", &Page::labelStateTime)
      .Field("labelCurrent", &Page::labelCurrent)
      .Field("spriteNoConsul", &Page::spriteNoConsul)
      .Field("commanderProfile", &Page::commanderProfile)
      .Field("widgetName", &Page::widgetName)
      .Field("labelGuild", &Page::labelGuild)
      .Field("labelName", &Page::labelName)
      .Field("labelConsulTitle", &Page::labelConsulTitle)
      .Field("labelConsulContent", &Page::labelConsulContent)
      .Field("labelConsulDesc", &Page::labelConsulDesc)
      .Field("labelOccupiedTitle", &Page::labelOccupiedTitle)
      .Field("labelCouncilTitle", &Page::labelCouncilTitle)
      .Field("labelCouncilDesc", &Page::labelCouncilDesc)
      .Field("labelTurretTitle", &Page::labelTurretTitle)
      .Field("labelTurretDesc", &Page::labelTurretDesc)
      .Field("buttonMove", &Page::buttonMove)
      .Field("labelMove", &Page::labelMove);
  // The banner member is of this type, so its own registration is made from the same initializer.
  UiWebImage::RegisterTypes();
  return true;
}();

// A label that is not set is skipped, so Awake can pass its labels without testing them.
void CouncilWarText(const Engine::Ref<Widgets::Label>& label, int32_t text) {
  if (label) label->text(Zov::Extension::ToLocalize(text));
}

// Works on any component type and switches the whole scene object it sits on, so what hangs below
// that object is hidden with it.
template <class C>
void CouncilWarShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

}  // namespace

// Holds on to the callback that was registered, because Unbind has to hand the same one back to
// the manager.
struct UiEventCouncilWar::Bindings {
  Zov::Data::Callback<EventCouncilWarData> record;
};

// Only the references are copied. The bindings, the timer, the subscription and the event code
// start at their defaults, so a copy neither unregisters the source's callback nor stops its
// countdown.
UiEventCouncilWar::UiEventCouncilWar(const UiEventCouncilWar& other)
    : UiPageForZov(other),
      eventimageBanner(other.eventimageBanner),
      labelState(other.labelState),
      labelStateTime(other.labelStateTime),
      labelCurrent(other.labelCurrent),
      spriteNoConsul(other.spriteNoConsul),
      commanderProfile(other.commanderProfile),
      widgetName(other.widgetName),
      labelGuild(other.labelGuild),
      labelName(other.labelName),
      labelConsulTitle(other.labelConsulTitle),
      labelConsulContent(other.labelConsulContent),
      labelConsulDesc(other.labelConsulDesc),
      labelOccupiedTitle(other.labelOccupiedTitle),
      labelCouncilTitle(other.labelCouncilTitle),
      labelCouncilDesc(other.labelCouncilDesc),
      labelTurretTitle(other.labelTurretTitle),
      labelTurretDesc(other.labelTurretDesc),
      buttonMove(other.buttonMove),
      labelMove(other.labelMove) {}

// Covers a page destroyed without having slept or closed. Both calls do nothing when their work is
// already done.
UiEventCouncilWar::~UiEventCouncilWar() {
  Unbind();
  EndTimer();
}

// The list has to stay complete: a reference left out is unknown to whoever walks the page with
// the visitor.
void UiEventCouncilWar::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(eventimageBanner), v(labelState), v(labelStateTime), v(labelCurrent), v(spriteNoConsul);
  v(commanderProfile), v(widgetName), v(labelGuild), v(labelName), v(labelConsulTitle), v(labelConsulContent);
  for (auto& label : labelConsulDesc) v(label);
  v(labelOccupiedTitle), v(labelCouncilTitle), v(labelCouncilDesc), v(labelTurretTitle), v(labelTurretDesc);
  v(buttonMove), v(labelMove);
}

void UiEventCouncilWar::Awake() {
  UiPageForZov::Awake();
  (void)kCouncilWarTypes;
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    // The image name is the event code as text, here "7".
    eventimageBanner->MainName(std::to_string(kEventCode));
  }
  CouncilWarText(labelConsulTitle, 103049);
  CouncilWarText(labelConsulContent, 105420);
  // The texts follow one another from 105451 to 105456. The bound of 6 keeps a longer list of
  // labels from running into ids that belong to other texts; a shorter list gets just its first
  // few.
  for (size_t i = 0; i < labelConsulDesc.size() && i < 6; ++i) {
    CouncilWarText(labelConsulDesc[i], 105451 + static_cast<int32_t>(i));
  }
  CouncilWarText(labelOccupiedTitle, 105417);
  CouncilWarText(labelCouncilTitle, 101596);
  CouncilWarText(labelCouncilDesc, 105418);
  CouncilWarText(labelTurretTitle, 100680);
  CouncilWarText(labelTurretDesc, 105419);
  CouncilWarText(labelMove, 101854);
  CouncilWarText(labelState, 103051);
  CouncilWarText(labelCurrent, 100561);
  if (buttonMove) {
    // The handler outlives this call, so it keeps its own reference and tests it at the click.
    const Engine::Ref<UiEventCouncilWar> self(this);
    buttonMove->onClick.Set([self] {
      if (self) self->OnClickMove();
    });
  }
}

// No completion handler is passed: the answer shows up here only through the callback, so the page
// must be awake to see it.
void UiEventCouncilWar::SetContents(int32_t eventCode) {
  _selectEventData = eventCode;
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventCouncilWar>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

void UiEventCouncilWar::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Waking twice without a sleep between would otherwise replace the bindings while the earlier
  // callback is still registered.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventCouncilWar> self(this);
  _bindings->record =
      Zov::Data::MakeCallback<EventCouncilWarData>([self](const std::shared_ptr<EventCouncilWarData>& data) {
        if (self) self->RefreshEventData(data);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EventCouncilWarData>(_bindings->record);
}

// Ends just the callback. The countdown is left running and its label goes on being updated.
void UiEventCouncilWar::OnSleep() {
  Unbind();
  UiPageForZov::OnSleep();
}

void UiEventCouncilWar::OnClose() {
  Unbind();
  EndTimer();
  UiPageForZov::OnClose();
}

// May be called repeatedly. The callback is removed before the bindings are reset, since the
// removal needs it.
void UiEventCouncilWar::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EventCouncilWarData>(_bindings->record);
  _bindings.reset();
}

void UiEventCouncilWar::EndTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
  // The member is emptied before the disposal, so a call that comes back here meanwhile finds
  // nothing left to dispose.
  Rx::Disposable running = _updateDisposable;
  _updateDisposable = Rx::Disposable();
  running.Dispose();
}

// The old countdown ends before the null test, so a null record stops the clock but leaves the
// texts as they were. A record without a term starts no countdown.
void UiEventCouncilWar::RefreshEventData(const std::shared_ptr<EventCouncilWarData>& data) {
  EndTimer();
  if (!data) return;
  if (const auto& term = data->conquer_term) {
    _timer = Vantel::Utility::Timer::CreateFromSeconds(term->start_time, term->end_time, int64_t{0});
    _timer->Start();
    const Engine::Ref<UiEventCouncilWar> self(this);
    auto show = [self](const Vantel::Utility::ITimerPtr& t) {
      if (self && t && self->labelStateTime) {
        Zov::Scene::Ui::Extension::SetDHMSFromSeconds(self->labelStateTime, t->RemainSeconds());
      }
    };
    // Shown once by hand, because the subscription would leave the label unfilled until its first
    // tick.
    show(_timer);
    _updateDisposable = _timer->ObservableOnEverySecond().Subscribe(show);
  }
  const auto& occupant = data->occupant;
  const std::string shortName = occupant ? occupant->guild_short_name : std::string();
  // Both are typed by players. The brackets are escaped with the tag, so a
  // one-letter tag such as "u" or "-" cannot become a markup tag either.
  if (labelGuild) labelGuild->text(shortName.empty() ? std::string() : Widgets::EscapeMarkup("[" + shortName + "]"));
  if (labelName) labelName->text(Widgets::EscapeMarkup(occupant ? occupant->nickname : std::string()));
  // An occupant with an empty account id still has its guild and name written to the labels, but
  // the profile and the name widget are hidden, as with no occupant.
  const bool seated = occupant && !occupant->account_id.empty();
  CouncilWarShow(commanderProfile, seated);
  CouncilWarShow(widgetName, seated);
  if (seated && commanderProfile) commanderProfile->Set(occupant->profile_image, occupant->account_id);
}

// The shortcut's values go by position: x, y, an empty third value, then the server. A player on
// server 3 sends "600", "600", "", "3"; without an account the server is "0".
void UiEventCouncilWar::OnClickMove() {
  const auto account = Zov::Data::Manager::Common::Account();
  const int64_t server = account ? account->server_id : 0;
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode),
                std::vector<std::string>{std::to_string(kCouncilX), std::to_string(kCouncilY), std::string(),
                                         std::to_string(server)});
}

}  // namespace Zov::Scene::Ui::Content::Event
