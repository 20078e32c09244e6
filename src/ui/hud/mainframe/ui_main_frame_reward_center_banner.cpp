/*
 * Shows the HUD buttons that lead into the reward centre and keeps them in step with two data
 * targets, the event alarms and the reward-centre menu. A change in either target is paired with
 * the current state of the other and goes through the two-argument OnChangeEventAlarm, which
 * decides visibility and red dot. The two banner buttons share that path in a base class and
 * differ in which object they hide and how long they stay subscribed. The seven-day button has a
 * path of its own. Subscriptions live in a Bindings object, since removal needs the same callback
 * handles that were added.
 */
#include "ui/hud/mainframe/ui_main_frame_reward_center_banner.h"

#include <algorithm>
#include <vector>

#include "data/state/progress/common_targets.h"
#include "data/state/progress/reward_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Zov::Data::Target::EventAlarm;
using MenuTarget = Zov::Data::Target::OnRewardCenterMenu;
using MenuItem = MenuTarget::Item;
using EventCode = Zov::Table::event_baseTable::EventCode;

// Event codes are compared as integers below, so the two enum values that matter here are
// converted once.
constexpr int32_t kDailyquestCode = static_cast<int32_t>(EventCode::Dailyquest);
constexpr int32_t kSevenDaysCode = static_cast<int32_t>(EventCode::SevenDays);

// Runs during static initialisation and registers the three frames by their full names.
// RewardCenterButtonBase is not registered itself: the lambda lists its four fields for each
// banner class, and only the menu row's banner adds widgetRoot. The quoted field names are strings
// the compiler does not check against the members, so renaming one does not carry over to the
// other. The constant is mentioned in RegisterTypes and the Awake methods so that this object is
// referred to from code that runs.
const bool kRewardCenterTypes = [] {
  using Engine::TemplateTypes;
  auto fields = [](auto registration) {
    return registration.template Inherits<Vantel::Framework::UI::UiFrame>()
        .Field("buttonBtnDaily", &RewardCenterButtonBase::buttonBtnDaily)
        .Field("labelDailyName", &RewardCenterButtonBase::labelDailyName)
        .Field("spriteDailyIcon", &RewardCenterButtonBase::spriteDailyIcon)
        .Field("spriteDailyNew", &RewardCenterButtonBase::spriteDailyNew);
  };
  fields(TemplateTypes::Register<UiMainFrameRewardCenterBanner>(UiMainFrameRewardCenterBanner::FullName))
      .Field("widgetRoot", &UiMainFrameRewardCenterBanner::widgetRoot);
  fields(TemplateTypes::Register<UiRewardCenterBannerFrame>(UiRewardCenterBannerFrame::FullName));
  TemplateTypes::Register<UiSenvenDaysMissionButtonFrame>(UiSenvenDaysMissionButtonFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("button", &UiSenvenDaysMissionButtonFrame::button)
      .Field("reddot", &UiSenvenDaysMissionButtonFrame::reddot);
  return true;
}();

// The entry a reward-centre button shows and whether its red dot is lit.
struct RewardCenterChoice {
  // Points into the Items of the menu passed to ChooseRewardCenterEntry, so it is valid only while
  // that menu is alive and its list unchanged.
  const MenuItem* entry = nullptr;
  bool reddot = false;
};

// Picks in three steps: the alarmed entry with the lowest SORT_REWARD, else the daily quests, else
// the first entry. Only the first step lights the dot. With alarms on entries of (SORT_REWARD,
// KEY) = (30, 5), (10, 9) and (10, 7), the third wins: 10 beats 30, then 7 beats 9. The entry
// stays null only for an empty menu, which the caller rules out beforehand.
RewardCenterChoice ChooseRewardCenterEntry(const EventAlarm* alarms, const MenuTarget& menu) {
  RewardCenterChoice choice;
  if (alarms != nullptr && !alarms->event_alarm.empty()) {
    struct Pair {
      const Zov::Table::event_baseTableItem* row;
      const MenuItem* item;
    };
    std::vector<Pair> pairs;
    for (const auto& alarm : alarms->event_alarm) {
      const auto* row = Zov::Table::Manager::event_base.GetItem(alarm.event_code);
      const MenuItem* item = nullptr;
      for (const auto& candidate : menu.Items) {
        // An alarm of type none names a kind of event and is matched by code; one of type overlap
        // names a single event and is matched by its id, so that several running events with the
        // same code stay apart. An alarm of another type matches nothing.
        const bool match = alarm.type == Net::Web::event_plural_type::none
                               ? candidate.EventType == alarm.event_code
                               : alarm.type == Net::Web::event_plural_type::overlap && candidate.EventId == alarm.event_id;
        if (match) {
          item = &candidate;
          break;
        }
      }
      // Alarms without a table row have no sort order, and those without a menu entry have nothing
      // to show, so both are dropped. Seven-day alarms are left out because that event has its own
      // button.
      if (row != nullptr && item != nullptr && item->EventType != kSevenDaysCode) pairs.push_back({row, item});
    }
    // Two overlap alarms with one event code share a table row and so tie on both keys; the stable
    // sort then keeps them in the order of the alarm list, which makes the pick repeatable.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
      if (a.row->SORT_REWARD != b.row->SORT_REWARD) return a.row->SORT_REWARD < b.row->SORT_REWARD;
      return a.row->KEY < b.row->KEY;
    });
    if (!pairs.empty()) {
      choice.entry = pairs.front().item;
      choice.reddot = true;
    }
  }
  // Also reached when there were alarms but none passed the filter above; the dot then stays off.
  if (choice.entry == nullptr) {
    for (const auto& item : menu.Items) {
      if (item.EventType == kDailyquestCode) {
        choice.entry = &item;
        break;
      }
    }
  }
  if (choice.entry == nullptr && !menu.Items.empty()) choice.entry = &menu.Items.front();
  return choice;
}

// On enable the menu above must hear it (it places its rows again); on
// disable a frame may already be leaving its menu.
void RewardCenterBannerSendChildChanged(Vantel::Framework::UI::UiFrame& frame,
                                        Engine::SendMessageOptions options = Engine::SendMessageOptions::DontRequireReceiver) {
  Engine::Messages::SendUpwards(frame.sceneObject(), "OnChildChanged", {}, options);
}

}  // namespace

// ---- the two reward-centre buttons ----

struct RewardCenterButtonBase::Bindings {
  // Kept for as long as the subscription lasts. A non-null _bindings is also the sign that both
  // callbacks are registered.
  Data::Callback<EventAlarm> alarms;
  Data::Callback<MenuTarget> menu;
};

// Copies the widget references but not _eventId or _bindings: the copy starts unsubscribed and
// without a tab until its own first update.
RewardCenterButtonBase::RewardCenterButtonBase(const RewardCenterButtonBase& other)
    : UiFrame(other),
      buttonBtnDaily(other.buttonBtnDaily),
      labelDailyName(other.labelDailyName),
      spriteDailyIcon(other.spriteDailyIcon),
      spriteDailyNew(other.spriteDailyNew) {}

// Covers a frame that goes away while still subscribed; after an earlier Unsubscribe this does
// nothing. Defined here because Bindings is an incomplete type in the header.
RewardCenterButtonBase::~RewardCenterButtonBase() { Unsubscribe(); }

// A new reference field has to be added here as well as to the copy constructor and the
// registration at the top.
void RewardCenterButtonBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonBtnDaily);
  v(labelDailyName);
  v(spriteDailyIcon);
  v(spriteDailyNew);
}

void RewardCenterButtonBase::Awake() {
  (void)kRewardCenterTypes;
  UiFrame::Awake();
  // The handlers hold this reference instead of a bare pointer and test it on each call, so a tap
  // or data change that comes after the frame is gone is ignored.
  Engine::Ref<RewardCenterButtonBase> self(this);
  if (buttonBtnDaily) {
    Extension::SetClickEvent(buttonBtnDaily, [self] {
      if (self) self->OnClickDailyButton();
    });
  }
}

void RewardCenterButtonBase::Subscribe() {
  // Makes a repeated call harmless. Without it the assignment below would discard the old handles
  // while the manager still had them registered, and they could no longer be removed.
  Unsubscribe();
  Engine::Ref<RewardCenterButtonBase> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->alarms = Data::MakeCallback<EventAlarm>([self](const std::shared_ptr<EventAlarm>& a) {
    if (self) self->OnChangeEventAlarm(a);
  });
  _bindings->menu = Data::MakeCallback<MenuTarget>([self](const std::shared_ptr<MenuTarget>& m) {
    if (self) self->OnRewardCenterMenu(m);
  });
  Data::Manager::AddOnChangeTargetDataCallback<EventAlarm>(_bindings->alarms);
  Data::Manager::AddOnChangeTargetDataCallback<MenuTarget>(_bindings->menu);
}

void RewardCenterButtonBase::Unsubscribe() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<EventAlarm>(_bindings->alarms);
  Data::Manager::RemoveOnChangeTargetDataCallback<MenuTarget>(_bindings->menu);
  _bindings.reset();
}

// An alarm change brings no menu, so the current one is fetched; OnRewardCenterMenu does the
// reverse.
void RewardCenterButtonBase::OnChangeEventAlarm(const std::shared_ptr<EventAlarm>& alarms) {
  OnChangeEventAlarm(alarms, Data::Manager::Event::RewardCenterMenu());
}

void RewardCenterButtonBase::OnRewardCenterMenu(const std::shared_ptr<MenuTarget>& menu) {
  OnChangeEventAlarm(Data::Manager::Common::EventAlarm(), menu);
}

void RewardCenterButtonBase::OnChangeEventAlarm(const std::shared_ptr<EventAlarm>& alarms,
                                                const std::shared_ptr<MenuTarget>& menu) {
  // Read before ShowButton changes it, so that AfterChoice can tell a real change of visibility
  // from a mere refresh.
  const bool wasShown = ButtonShown();
  // A null menu and an empty one both hide the button. Icon, name and _eventId are left as they
  // were, since nothing of them can be seen.
  if (!menu || menu->Items.empty()) {
    ShowButton(false);
    ReportHudFrame(ReportName(), "hidden: no reward-centre entries");
    AfterChoice(wasShown);
    return;
  }
  ShowButton(true);
  const RewardCenterChoice choice = ChooseRewardCenterEntry(alarms.get(), *menu);
  SetReddot(choice.reddot);
  // Cannot be null here: the menu has at least one entry, and the last fallback of the choice
  // takes the first.
  const MenuItem& entry = *choice.entry;
  if (spriteDailyIcon) spriteDailyIcon->spriteName = entry.Icon;
  if (labelDailyName) labelDailyName->text(entry.Name);
  // Remembered for the tap, which passes this id on to the reward centre.
  _eventId = entry.EventId;
  ReportHudFrame(ReportName(), "shows " + entry.Name + (choice.reddot ? ", red dot" : ""));
  AfterChoice(wasShown);
}

void RewardCenterButtonBase::SetReddot(bool on) {
  if (spriteDailyNew) spriteDailyNew->sceneObject()->SetActive(on);
  // Sent on each update, even if the dot did not change. typeid(*this) gives the concrete class,
  // not the shared base, so a receiver can tell which of the buttons is speaking.
  Engine::Messages::SendUpwards(sceneObject(), on ? "OnChildShowReddot" : "OnChildHideReddot",
                                std::type_index(typeid(*this)), Engine::SendMessageOptions::DontRequireReceiver);
}

// Does nothing if no page class is found under the name. The id is sent after opening, because the
// message goes to the object of the opened page.
void RewardCenterButtonBase::OnClickDailyButton() {
  auto page = Zov::UI_::FrameClassByName(kRewardCenterPage);
  if (!page) return;
  auto opened = Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(Zov::Extension::ToLocalize(kTextRewardCenterTitle)));
  // The reward centre selects the tab once it has its data.
  if (opened) {
    Engine::Messages::Send(opened->sceneObject(), "SetContents", _eventId, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

// ---- the menu row's banner ----

void UiMainFrameRewardCenterBanner::RegisterTypes() { (void)kRewardCenterTypes; }

UiMainFrameRewardCenterBanner::UiMainFrameRewardCenterBanner(const UiMainFrameRewardCenterBanner& other)
    : RewardCenterButtonBase(other), widgetRoot(other.widgetRoot) {}

UiMainFrameRewardCenterBanner::~UiMainFrameRewardCenterBanner() = default;

void UiMainFrameRewardCenterBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  RewardCenterButtonBase::VisitReferences(v);
  v(widgetRoot);
}

bool UiMainFrameRewardCenterBanner::IsShow() { return ButtonShown(); }
// Shows and hides widgetRoot and leaves the frame's own object alone. Without a widgetRoot the
// banner counts as hidden.
bool UiMainFrameRewardCenterBanner::ButtonShown() { return widgetRoot && widgetRoot->sceneObject()->activeSelf(); }
void UiMainFrameRewardCenterBanner::ShowButton(bool shown) {
  if (widgetRoot) widgetRoot->sceneObject()->SetActive(shown);
}
void UiMainFrameRewardCenterBanner::AfterChoice(bool wasShown) {
  // Switching widgetRoot does not enable or disable this frame, so the menu has to be told here.
  // It hears only real changes; a new name or icon on a visible banner moves no rows.
  if (ButtonShown() != wasShown) RewardCenterBannerSendChildChanged(*this);
}

void UiMainFrameRewardCenterBanner::Awake() {
  RewardCenterButtonBase::Awake();
  // Changes made while asleep are not heard, so waking first draws the current state and then
  // subscribes.
  OnWakeUpEvent.AddListener([this] {
    OnChangeEventAlarm(Data::Manager::Common::EventAlarm(), Data::Manager::Event::RewardCenterMenu());
    Subscribe();
  });
  OnSleepEvent.AddListener([this] { Unsubscribe(); });
}

void UiMainFrameRewardCenterBanner::OnDestroy() {
  // Needed for a frame destroyed without having gone to sleep first; otherwise a no-op.
  Unsubscribe();
  RewardCenterButtonBase::OnDestroy();
}

// ---- the free-standing frame ----

UiRewardCenterBannerFrame::UiRewardCenterBannerFrame(const UiRewardCenterBannerFrame& other)
    : RewardCenterButtonBase(other) {}

UiRewardCenterBannerFrame::~UiRewardCenterBannerFrame() = default;

// This frame switches its whole object, so OnEnable and OnDisable report the change to the menu
// and AfterChoice is not overridden.
bool UiRewardCenterBannerFrame::ButtonShown() { return sceneObject()->activeSelf(); }
void UiRewardCenterBannerFrame::ShowButton(bool shown) { sceneObject()->SetActive(shown); }

void UiRewardCenterBannerFrame::OnEnable() {
  RewardCenterButtonBase::OnEnable();
  // Held while hidden too, so that entries arriving later show it again.
  Subscribe();
  // Brings the button up to date with whatever is current at the moment it is enabled.
  OnChangeEventAlarm(Data::Manager::Common::EventAlarm(), Data::Manager::Event::RewardCenterMenu());
  RewardCenterBannerSendChildChanged(*this, Engine::SendMessageOptions::RequireReceiver);
}

void UiRewardCenterBannerFrame::OnDisable() {
  RewardCenterBannerSendChildChanged(*this);
  RewardCenterButtonBase::OnDisable();
}

void UiRewardCenterBannerFrame::OnDestroy() {
  // The end of the subscription: OnDisable keeps it on purpose, and repeated enabling replaces it
  // through Subscribe.
  Unsubscribe();
  RewardCenterButtonBase::OnDestroy();
}

// ---- the seven-day mission button ----

struct UiSenvenDaysMissionButtonFrame::Bindings {
  Data::Callback<EventAlarm> alarms;
  Data::Callback<MenuTarget> menu;
};

// Wraps the entry because its type is nested in a class the header only forward-declares and so
// cannot be named there.
struct UiSenvenDaysMissionButtonFrame::SevenDaysItem {
  MenuItem item;
};

UiSenvenDaysMissionButtonFrame::UiSenvenDaysMissionButtonFrame(const UiSenvenDaysMissionButtonFrame& other)
    : UiFrame(other), button(other.button), reddot(other.reddot) {}

UiSenvenDaysMissionButtonFrame::~UiSenvenDaysMissionButtonFrame() {
  // During application quit the manager is left alone; OnApplicationQuit sets the flag that both
  // this and OnDestroy check.
  if (!_isApplicationQuit) Unsubscribe();
}

void UiSenvenDaysMissionButtonFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button);
  v(reddot);
}

void UiSenvenDaysMissionButtonFrame::Awake() {
  (void)kRewardCenterTypes;
  UiFrame::Awake();
  Engine::Ref<UiSenvenDaysMissionButtonFrame> self(this);
  if (button) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->OnClick();
    });
  }
  // Subscribes once for the whole life of the frame. It has to keep listening while inactive,
  // since the data callbacks are what switch it on again when the seven-day entry appears.
  _bindings = std::make_unique<Bindings>();
  _bindings->alarms = Data::MakeCallback<EventAlarm>([self](const std::shared_ptr<EventAlarm>& a) {
    if (self) self->OnChangeEventAlarm(a);
  });
  _bindings->menu = Data::MakeCallback<MenuTarget>([self](const std::shared_ptr<MenuTarget>& m) {
    if (self) self->OnRewardCenterMenu(m);
  });
  Data::Manager::AddOnChangeTargetDataCallback<EventAlarm>(_bindings->alarms);
  Data::Manager::AddOnChangeTargetDataCallback<MenuTarget>(_bindings->menu);
}

void UiSenvenDaysMissionButtonFrame::Unsubscribe() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<EventAlarm>(_bindings->alarms);
  Data::Manager::RemoveOnChangeTargetDataCallback<MenuTarget>(_bindings->menu);
  _bindings.reset();
}

void UiSenvenDaysMissionButtonFrame::OnEnable() {
  UiFrame::OnEnable();
  OnChangeEventAlarm(Data::Manager::Common::EventAlarm(), Data::Manager::Event::RewardCenterMenu());
  RewardCenterBannerSendChildChanged(*this, Engine::SendMessageOptions::RequireReceiver);
}

void UiSenvenDaysMissionButtonFrame::OnDisable() {
  RewardCenterBannerSendChildChanged(*this);
  UiFrame::OnDisable();
}

void UiSenvenDaysMissionButtonFrame::OnDestroy() {
  if (!_isApplicationQuit) Unsubscribe();
  UiFrame::OnDestroy();
}

void UiSenvenDaysMissionButtonFrame::OnApplicationQuit() { _isApplicationQuit = true; }

void UiSenvenDaysMissionButtonFrame::OnChangeEventAlarm(const std::shared_ptr<EventAlarm>& alarms) {
  OnChangeEventAlarm(alarms, nullptr);
}

void UiSenvenDaysMissionButtonFrame::OnRewardCenterMenu(const std::shared_ptr<MenuTarget>& menu) {
  OnChangeEventAlarm(Data::Manager::Common::EventAlarm(), menu);
}

void UiSenvenDaysMissionButtonFrame::OnChangeEventAlarm(const std::shared_ptr<EventAlarm>& alarms,
                                                        const std::shared_ptr<MenuTarget>& given) {
  // A null menu means "use the current one", so the alarm overload can pass nullptr and a null
  // notification is not taken as an empty menu.
  const auto menu = given ? given : Data::Manager::Event::RewardCenterMenu();
  _sevenDaysMissionMenu.reset();
  if (menu) {
    for (const auto& item : menu->Items) {
      if (item.EventType == kSevenDaysCode) {
        // A copy, so a later tap does not depend on the menu object that delivered the entry still
        // being there.
        _sevenDaysMissionMenu = std::make_unique<SevenDaysItem>(SevenDaysItem{item});
        break;
      }
    }
  }
  // Looks at the event code alone, whatever the alarm's type. The dot may be set without a menu
  // entry, but the frame is then hidden anyway.
  const bool dot = alarms && std::any_of(alarms->event_alarm.begin(), alarms->event_alarm.end(),
                                         [](const auto& alarm) { return alarm.event_code == kSevenDaysCode; });
  if (reddot) reddot->Set(std::string(dot ? "dot" : "0"));
  ReportHudFrame("UiSenvenDaysMissionButtonFrame",
                 _sevenDaysMissionMenu ? std::string("shown") + (dot ? ", red dot" : "") : "hidden");
  // Comes last: enabling the object leads through OnEnable back into this method, so the entry and
  // the dot are settled before the switch.
  sceneObject()->SetActive(_sevenDaysMissionMenu != nullptr);
}

void UiSenvenDaysMissionButtonFrame::OnClick() {
  if (!_sevenDaysMissionMenu) return;
  const auto* row = Zov::Table::Manager::event_base.GetItem(_sevenDaysMissionMenu->item.EventType);
  // Without a table row, or with a shortcut of 0, the tap has no target and is dropped.
  if (row == nullptr || row->UI_SHORTCUT == 0) return;
  ZOV_CALL_SEAM(HudSeamsOf().RunShortcutOfBaseKey, row->UI_SHORTCUT);
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
