// The account summary frame.
#include "screens/options/ui_option_account_info.h"

#include <memory>
#include <string>

#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using AccountInfoFrame = UiOptionAccountInfo;

// Runs while this source file's globals are initialised, so the frame and its fields are
// registered without anyone calling a setup function. The constant exists only to give the lambda
// a moment to run; its value carries nothing.
const bool kAccountInfoTypes = [] {
  Engine::TemplateTypes::Register<AccountInfoFrame>(AccountInfoFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelNickname", &AccountInfoFrame::labelNickname)
      .Field("labelCommanderLevelTitle", &AccountInfoFrame::labelCommanderLevelTitle)
      .Field("labelCommanderLevel", &AccountInfoFrame::labelCommanderLevel)
      .Field("labelUtcTime", &AccountInfoFrame::labelUtcTime)
      .Field("labelSectornum", &AccountInfoFrame::labelSectornum)
      .Field("spriteCommander", &AccountInfoFrame::spriteCommander)
      .Field("ButtonOnTouch", &AccountInfoFrame::ButtonOnTouch);
  return true;
}();

// Pads a clock or calendar part to two digits: 7 gives "07", 12 gives "12". Meant for values from
// 0 to 99; a longer number comes out unpadded and uncut.
std::string AccountInfoTwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Copies the widget references but leaves out the timer subscription. The copy starts with an
// empty one, so opening or closing it can't stop the clock of the frame it was made from.
AccountInfoFrame::UiOptionAccountInfo(const UiOptionAccountInfo& other)
    : UiFrame(other), labelNickname(other.labelNickname), labelCommanderLevelTitle(other.labelCommanderLevelTitle),
      labelCommanderLevel(other.labelCommanderLevel), labelUtcTime(other.labelUtcTime),
      labelSectornum(other.labelSectornum), spriteCommander(other.spriteCommander),
      ButtonOnTouch(other.ButtonOnTouch) {}

void AccountInfoFrame::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelCommanderLevelTitle, 102557);
  // The handlers below hold this reference instead of a bare this and test it on each call, so an
  // event that comes when the frame is gone is dropped.
  Engine::Ref<AccountInfoFrame> self(this);
  using E = Zov::Scene::Ui::EventHandlerExtensions;
  E::BindEvent<T::AccountProfile>(
      self, [self](const std::shared_ptr<T::AccountProfile>& p) { if (self && p) self->RefreshProfile(*p); },
      EventBind::OpenAndClose);
  // The handlers only unwrap the pointer and pass the data on. The drawing sits in the Refresh and
  // OnUpdate methods, which OnOpen calls too, so both routes give the same text.
  E::BindEvent<T::CommanderInformation>(
      self,
      [self](const std::shared_ptr<T::CommanderInformation>& i) {
        if (self && i) self->RefreshCommanderInformation(*i);
      },
      EventBind::OpenAndClose);
  // The module kind is fixed here at binding. OnUpdateCommandCenter doesn't check it again and
  // would write the level of whatever module it was handed.
  E::BindModuleEvent(
      self, Zov::Data::EModuleType::commandcenter,
      [self](const std::shared_ptr<T::ModuleData>& m) {
        if (self && m) self->OnUpdateCommandCenter(*m);
      },
      EventBind::OpenAndClose);
}

void AccountInfoFrame::RefreshProfile(const T::AccountProfile& profile) {
  Zov::Scene::Ui::ExtensionUISprite::SetIconCommanderBig(spriteCommander, profile.ProfileURLOrCharacter());
}

void AccountInfoFrame::RefreshCommanderInformation(const T::CommanderInformation& information) {
  // The name is typed by the player: shown as typed, no markup in it read.
  X::SetText(labelNickname, Widgets::EscapeMarkup(information.nickname));
  // The sector name comes from the council store, read at the moment the commander's information
  // is shown. Without a council the pointer is null and the format gets an empty string, so the
  // line keeps its fixed wording with no name in it.
  const auto council = Zov::Data::Manager::Council::CouncilInfo();
  X::SetText(labelSectornum, Zov::Text::Format(ToLocalize(106564), council ? council->GetSectorName() : std::string()));
}

void AccountInfoFrame::OnUpdateCommandCenter(const T::ModuleData& module) {
  X::SetText(labelCommanderLevel, std::to_string(module.Level()));
}

// The events tell of changes, so the values already in the store are drawn here by hand. Each
// lookup may give null; the label it feeds is then left as it was until an event fills it.
void AccountInfoFrame::OnOpen() {
  UiFrame::OnOpen();
  if (auto profile = Zov::Data::Manager::Common::AccountProfile()) RefreshProfile(*profile);
  if (auto information = Zov::Data::Manager::Commander::Information()) RefreshCommanderInformation(*information);
  if (auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter))
    OnUpdateCommandCenter(*center);
  // Ends any earlier tick before a new one is started, so that a second opening without a close
  // between them can't leave two timers writing the same label.
  _cancelableUtcTime.Dispose();
  Engine::Ref<AccountInfoFrame> self(this);
  // The subscription is kept in the member because OnClose needs it to stop the tick. This is the
  // one place that calls WriteUtcTime, so the label stands still once the subscription is
  // disposed.
  _cancelableUtcTime = Rx::Interval(1.0).Subscribe([self](const int64_t&) {
    if (self) self->WriteUtcTime();
  });
}

void AccountInfoFrame::OnClose() {
  // Stopped before the base class closes the frame, the reverse of the order in OnOpen, so no tick
  // writes to a frame that is already closed.
  _cancelableUtcTime.Dispose();
  UiFrame::OnClose();
}

// The device's own clock, not the game's: the line tells the player the
// time the server's daily resets are counted in.
void AccountInfoFrame::WriteUtcTime() {
  // Read once and then taken apart. Separate readings for each part could straddle a change of
  // minute or day and show a time that never was.
  const auto now = Engine::DateTime::UtcNow();
  // The year is written as it is and the other parts are padded: month 3, day 5, at 7:04:09 ends
  // in "/03/05 07:04:09".
  X::SetText(labelUtcTime, "UTC " + std::to_string(now.Year()) + "/" + AccountInfoTwoDigits(now.Month()) + "/" +
                               AccountInfoTwoDigits(now.Day()) + " " + AccountInfoTwoDigits(now.Hour()) + ":" + AccountInfoTwoDigits(now.Minute()) +
                               ":" + AccountInfoTwoDigits(now.Second()));
}

void AccountInfoFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Goes through the labels by address, so the visitor gets the members themselves and not copies
  // of them. A new reference field has to be added here as well as to the registration and the
  // copy constructor.
  for (auto* l : {&labelNickname, &labelCommanderLevelTitle, &labelCommanderLevel, &labelUtcTime, &labelSectornum})
    v(*l);
  v(spriteCommander);
  v(ButtonOnTouch);
}

}  // namespace Zov::Scene::Ui::Content::Option
