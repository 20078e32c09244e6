/*
 * Drives the bottom shortcut bar: its captions, its taps and the badges on its buttons. Awake
 * binds data events to the update methods, and these ignore the value they are given and read the
 * managers again, which is why opening and waking can call them with nullptr. Waking refreshes the
 * badges and registers for command center changes; sleeping takes that registration back and ends
 * the timers and subscriptions. Guild and item taps go to HudButtons, mission updates to the
 * embedded banner, and mail and captain taps to named shortcut nodes.
 */
#include "ui/widgets/hud/ui_bottom_shortcut.h"

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/game/option_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/progress/chapter_targets.h"
#include "data/state/progress/missions.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/module.h"
#include "data/store/categories/reddot.h"
#include "data/store/local/local_seams.h"
#include "data/store/settings/option.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/hud/hud_buttons.h"
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content {

namespace {
using Self = UiBottomShortcut;
// Initialising this constant performs the registration. The fields listed here are the same ones
// the copy constructor copies and VisitReferences reports, so the three lists have to change
// together.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeMissionShortcut", &Self::uiframeMissionShortcut)
      .Field("uiframeChat", &Self::uiframeChat)
      .Field("buttonCaptain", &Self::buttonCaptain)
      .Field("labelCaptain", &Self::labelCaptain)
      .Field("reddotCaptain", &Self::reddotCaptain)
      .Field("buttonGuild", &Self::buttonGuild)
      .Field("labelGuild", &Self::labelGuild)
      .Field("reddotGuild", &Self::reddotGuild)
      .Field("buttonMail", &Self::buttonMail)
      .Field("labelMail", &Self::labelMail)
      .Field("spriteMailNew", &Self::spriteMailNew)
      .Field("labelNew", &Self::labelNew)
      .Field("buttonItem", &Self::buttonItem)
      .Field("labelItem", &Self::labelItem)
      .Field("spriteItemNew", &Self::spriteItemNew)
      .Field("buttonItemLimit", &Self::buttonItemLimit)
      .Field("spriteTimer", &Self::spriteTimer)
      .Field("widgetChapter", &Self::widgetChapter)
      .Field("buttonChapter", &Self::buttonChapter)
      .Field("labelStory", &Self::labelStory)
      .Field("widgetChapterReddot", &Self::widgetChapterReddot)
      .Field("labelChpaterNew", &Self::labelChpaterNew)
      .Field("widgetChapterComplete", &Self::widgetChapterComplete)
      .Field("labelStaticChapter", &Self::labelStaticChapter)
      .Field("labelChapterComplete", &Self::labelChapterComplete)
      .Field("_missionRoot", &Self::_missionRoot);
  return true;
}();

namespace T = Data::Target;
using Data::Manager;
using Vantel::Framework::UI::UiFrame;
using ::Zov::Extension::ToLocalize;

// The guild and item ids equal those in HudButtons, so a button carries the same text as the page
// title its tap leads to.
constexpr int32_t kTextGuild = 100366;
constexpr int32_t kTextCaptains = 100182;
constexpr int32_t kTextItems = 102133;
constexpr int32_t kTextMail = 100765;
constexpr int32_t kTextChapter = 106105;
constexpr int32_t kTextChapterComplete = 106987;
constexpr const char* kNodeMail = "Zov.Shortcut.Node.OpenUiMailMain";
constexpr const char* kNodeCaptainList = "Zov.Shortcut.Node.OpenUiCaptainList";
constexpr const char* kNodeChapterMission = "Zov.Shortcut.Node.OpenUiPopupChapterMission";
constexpr const char* kBubbleTimeKey = "CHAPTER_COMPLETE_BUBBLE_DISPLAY_TIME";
// The highest reward count written out in digits: 99 shows "99", while 100 shows "99+".
constexpr int32_t kChapterCountCap = 99;

using Vantel::Framework::Extension::SetShown;
using Zov::Scene::Ui::Extension::SetText;

// Pages opened this way are known here only by the name of their node, so the bar needs neither
// their class nor their content.
void RunNode(const char* node) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(node), false, nullptr);
}

bool IsGameModeLobby() { return ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeLobby); }

}  // namespace

// Keeps the callback between the add and the remove call, which are both given this same object.
// While _commandCenter is set, the registration is in force.
struct UiBottomShortcut::CommandCenterBinding {
  Data::Manager::Module::ModuleCallback callback;
};

// Copies the widget references only. The command center registration, the timer, the subscriptions
// and the waiting flag are not taken over, so a copy that goes to sleep cannot end something the
// other bar started.
UiBottomShortcut::UiBottomShortcut(const UiBottomShortcut& other)
    : UiFrame(other),
      uiframeMissionShortcut(other.uiframeMissionShortcut),
      uiframeChat(other.uiframeChat),
      buttonCaptain(other.buttonCaptain),
      labelCaptain(other.labelCaptain),
      reddotCaptain(other.reddotCaptain),
      buttonGuild(other.buttonGuild),
      labelGuild(other.labelGuild),
      reddotGuild(other.reddotGuild),
      buttonMail(other.buttonMail),
      labelMail(other.labelMail),
      spriteMailNew(other.spriteMailNew),
      labelNew(other.labelNew),
      buttonItem(other.buttonItem),
      labelItem(other.labelItem),
      spriteItemNew(other.spriteItemNew),
      buttonItemLimit(other.buttonItemLimit),
      spriteTimer(other.spriteTimer),
      widgetChapter(other.widgetChapter),
      buttonChapter(other.buttonChapter),
      labelStory(other.labelStory),
      widgetChapterReddot(other.widgetChapterReddot),
      labelChpaterNew(other.labelChpaterNew),
      widgetChapterComplete(other.widgetChapterComplete),
      labelStaticChapter(other.labelStaticChapter),
      labelChapterComplete(other.labelChapterComplete),
      _missionRoot(other._missionRoot) {}

UiBottomShortcut::~UiBottomShortcut() { (void)kTypes; }

void UiBottomShortcut::Awake() {
  UiFrame::Awake();
  SetText(labelGuild, ToLocalize(kTextGuild));
  SetText(labelCaptain, ToLocalize(kTextCaptains));
  SetText(labelItem, ToLocalize(kTextItems));
  SetText(labelMail, ToLocalize(kTextMail));
  SetText(labelStory, ToLocalize(kTextChapter));
  SetText(labelStaticChapter, ToLocalize(kTextChapter));
  SetText(labelChapterComplete, ToLocalize(kTextChapterComplete));
  // The mail sprite starts hidden and stays so until a mail category event reaches RefreshMailNew;
  // nothing in Awake asks whether there is new mail.
  SetShown(spriteMailNew, false);

  Engine::Ref<Self> self(this);
  const Engine::Ref<UiFrame> frame(this);
  using Ext = EventHandlerExtensions;
  // Mission events pass through to the banner: the list is read again first, then the reward
  // count. Both steps are skipped while the banner reference is empty.
  Ext::BindEvent<T::Missions>(
      frame,
      [self](const std::shared_ptr<T::Missions>&) {
        if (!self || !self->uiframeMissionShortcut) return;
        self->uiframeMissionShortcut->RefreshMission(DevKit_::ScrollView_::ElementScrollView::Location::None);
        self->uiframeMissionShortcut->RefreshRewardMission();
      },
      EventBind::OpenAndClose);
  Ext::BindEvent<T::DataMail::TargetCategory>(
      frame, [self](const auto& v) { if (self) self->RefreshMailNew(v); }, EventBind::OpenAndClose);
  // The displays behind the WakeUpAndSleep bindings are also refreshed by OnWakeUp_, so a change
  // that came while the bar slept shows on waking. The hero list has no call of its own there;
  // OnUpdateGacha covers it because it ends in RefreshCaptainReddot.
  Ext::BindEvent<T::GuildReddotLobby>(
      frame, [self](const auto&) { if (self) self->RefreshGuildReddot(); }, EventBind::WakeUpAndSleep);
  Ext::BindEvent<T::Option>(
      frame, [self](const auto& v) { if (self) self->OnOptionChanged(v); }, EventBind::OpenAndClose);
  Ext::BindEvent<T::Inventory>(
      frame, [self](const auto& v) { if (self) self->OnUpdateInventory(v); }, EventBind::OpenAndClose);
  Ext::BindEvent<T::Gacha>(
      frame, [self](const auto& v) { if (self) self->OnUpdateGacha(v); }, EventBind::WakeUpAndSleep);
  Ext::BindEvent<T::DataHero::HeroList>(
      frame, [self](const auto& v) { if (self) self->OnUpdateHeroList(v); }, EventBind::WakeUpAndSleep);
  Ext::BindEvent<T::ChapterMissionInfo>(
      frame, [self](const auto& v) { if (self) self->OnUpdateChaperMissionInfo(v); }, EventBind::WakeUpAndSleep);

  Extension::SetClickEvent(buttonGuild, [self] { if (self) HudButtons::OpenGuild(*self.Get()); });
  Extension::SetClickEvent(buttonMail, [] { RunNode(kNodeMail); });
  Extension::SetClickEvent(buttonItem, [] { HudButtons::OpenInventory(); });
  Extension::SetClickEvent(buttonCaptain, [] { RunNode(kNodeCaptainList); });
  Extension::SetClickEvent(buttonChapter, [self] { if (self) self->OnClickChapter(); });

  // A change event may be long in coming, so opening applies the current option and inventory
  // itself. The null arguments are fine because neither method looks at its parameter.
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    self->OnOptionChanged(nullptr);
    self->OnUpdateInventory(nullptr);
  });
  OnWakeUpEvent.AddListener([self] { if (self) self->OnWakeUp_(); });
  OnSleepEvent.AddListener([self] { if (self) self->OnSleep_(); });
}

void UiBottomShortcut::OnDestroy() {
  // A bar destroyed while awake would otherwise leave its command center callback registered.
  // After an ordinary sleep the pointer checks in OnSleep_ find no registration or timer left to
  // end.
  OnSleep_();
  UiFrame::OnDestroy();
}

void UiBottomShortcut::OnWakeUp_() {
  RefreshMailBadges();
  OnUpdateInventory(nullptr);
  if (uiframeMissionShortcut) uiframeMissionShortcut->RefreshRewardMission();
  // Outside a guild the badge is set to 0 outright, which clears a count left over from a guild
  // the player was in.
  if (Manager::Guild::IsGuildJoined()) {
    RefreshGuildReddot();
  } else if (reddotGuild) {
    reddotGuild->Set(0);
  }
  OnUpdateGacha(nullptr);
  OnUpdateChaperMissionInfo(nullptr);
  // Waking twice without a sleep in between would otherwise add a second callback and lose the
  // first one, which could then no longer be removed.
  if (_commandCenter) Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::commandcenter, _commandCenter->callback);
  Engine::Ref<Self> self(this);
  _commandCenter = std::make_shared<CommandCenterBinding>();
  _commandCenter->callback = Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>& data) {
    if (self) self->OnUpdateCommandCenter(data);
  });
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::commandcenter, _commandCenter->callback);
}

// Ends what waking and the update methods started. _waitNewChapter is left as it is, so a chapter
// request still on its way keeps blocking another one after the next wake. The completion bubble
// is not hidden here either; OnUpdateChaperMissionInfo does that first thing on waking.
void UiBottomShortcut::OnSleep_() {
  _disposableFreeGacha.Dispose();
  if (_commandCenter) {
    Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::commandcenter, _commandCenter->callback);
    _commandCenter.reset();
  }
  if (_chapterCompleteHideTimer) _chapterCompleteHideTimer->Stop();
  _chapterCompleteHideTimer.reset();
  _disposableChapterComplete.Dispose();
}

// Only sends the request and changes no badge. The mail sprite follows later, when a mail category
// event calls RefreshMailNew.
void UiBottomShortcut::RefreshMailBadges() {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::MailGetCategorys>(), LockType::None);
}

void UiBottomShortcut::OnClickChapter() {
  auto missionInfo = Manager::Chapter::ChapterMissionInfo();
  // Once the cutscene is marked as watched, a tap opens the chapter missions. Before that, or
  // without mission data, the tap runs the chapter's start shortcuts, and the request that marks
  // it as watched is sent from their callback.
  if (missionInfo && missionInfo->IsWached()) {
    RunNode(kNodeChapterMission);
    return;
  }
  auto chapter = Manager::Chapter::ChapterInfo();
  const auto* row = chapter ? Table::Manager::chapter_base.GetItem(chapter->ChapterBaseTableKey()) : nullptr;
  // Without a row the group name is empty: the shortcut runner reports it.
  const std::string group = row ? std::to_string(row->START_SHORTCUT_GROUP) : std::string();
  RunShortcutGroupNamed(group, [] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::SetChapterCutsceneWatched>(), LockType::Delayed);
  });
}

void UiBottomShortcut::OnOptionChanged(const std::shared_ptr<T::Option>&) {
  // The option is read from the settings and not from the argument, which is null when the bar
  // opens. The whole mission root is switched, so the banner disappears with it.
  if (_missionRoot) _missionRoot->SetActive(OptionExtension::IsOn(Data::SystemOptionType::ui_missionbanner));
}

void UiBottomShortcut::OnUpdateInventory(const std::shared_ptr<T::Inventory>&) {
  // Both item displays are worked out anew on every change: the sprite for unseen items, and the
  // expiry button together with its tap. The list that SetExpiringItemsButton returns is not
  // needed here.
  SetShown(spriteItemNew, HudButtons::HasNewInventoryItem());
  HudButtons::SetExpiringItemsButton(buttonItemLimit);
}

void UiBottomShortcut::OnUpdateGacha(const std::shared_ptr<T::Gacha>&) {
  // The former subscription goes first; without this each gacha update would add one more, and all
  // of them would fire when the ticket timer ends.
  _disposableFreeGacha.Dispose();
  auto gacha = Manager::Common::Gacha();
  auto timers = TaskTimer::Instance();
  if (gacha && gacha->GachaFreeCount > 0 && timers->IsWorking(TaskTimer::Key::CaptainFreeTicket)) {
    Engine::Ref<Self> self(this);
    if (auto timer = timers->Get(TaskTimer::Key::CaptainFreeTicket)) {
      // The end of the timer runs this method again, which drops the used subscription and
      // refreshes the dot. A new subscription is made only if free draws are left and the timer is
      // working again.
      _disposableFreeGacha = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->OnUpdateGacha(nullptr);
      });
    }
  }
  RefreshCaptainReddot();
}

void UiBottomShortcut::OnUpdateHeroList(const std::shared_ptr<T::DataHero::HeroList>&) { RefreshCaptainReddot(); }

void UiBottomShortcut::OnUpdateCommandCenter(const std::shared_ptr<T::ModuleData>&) { RefreshCaptainReddot(); }

void UiBottomShortcut::RefreshMailNew(const std::shared_ptr<T::DataMail::TargetCategory>&) {
  SetShown(spriteMailNew, Manager::Mail::IsNew());
}

void UiBottomShortcut::RefreshCaptainReddot() {
  if (!reddotCaptain) return;
  auto tower = Manager::Module::GetUnique(Data::EModuleType::mothertower);
  auto heroes = Manager::Common::HeroList();
  // The dot needs an interactable tower and at least one hero or skill that can be upgraded. A
  // missing tower or hero list counts as no, and the checks stop there before anything null is
  // used. Gacha data plays no part in the result.
  const bool dot = tower && tower->IsInteractable() && heroes &&
                   (heroes->IsUpgradableAnyHero() || heroes->IsUpgradableAnySkill());
  reddotCaptain->Set(std::string(dot ? "dot" : "0"));
}

void UiBottomShortcut::RefreshGuildReddot() {
  if (reddotGuild) reddotGuild->Set(Manager::Reddot::GuildReddot::GetGuildMainReddotCount());
}

void UiBottomShortcut::OnUpdateChaperMissionInfo(const std::shared_ptr<T::ChapterMissionInfo>&) {
  // Every update starts from a clean bubble. If the old timer kept running, its end could hide a
  // bubble that this update has just shown, before the new time is over.
  if (_chapterCompleteHideTimer) _chapterCompleteHideTimer->Stop();
  _chapterCompleteHideTimer.reset();
  _disposableChapterComplete.Dispose();
  SetShown(widgetChapterComplete, false);

  auto chapter = Manager::Chapter::ChapterInfo();
  if (chapter && chapter->ReadyToNextChapter() && !_waitNewChapter) {
    // Marked before the request goes out, because another update may run this method while the
    // answer is still pending. The method does not return here: the rest still draws the current
    // chapter.
    _waitNewChapter.Sent(*this);
    Engine::Ref<Self> self(this);
    using Call = Net::Web::Protocol::OpenNewChapter;
    // Only a success lets the bar ask again; after a failure it stays quiet.
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<Call>(), [self](Call&) { self->_waitNewChapter.Answered(); },
        [self](Call&) {
          self->_waitNewChapter.Clear();
        },
        nullptr, LockType::Delayed);
  }
  // The chapter button exists only in the lobby and only until the chapter's reward has been
  // taken. Returning here leaves the bubble hidden, as set above, and starts no timer.
  if (!IsGameModeLobby() || !chapter || chapter->Rewarded()) {
    SetShown(widgetChapter, false);
    return;
  }
  SetShown(widgetChapter, true);
  auto missionInfo = Manager::Chapter::ChapterMissionInfo();
  const int32_t rewards = missionInfo ? missionInfo->RewardCount() : 0;
  // The order of the cases is their priority. An unwatched cutscene, or missing mission data,
  // shows "N" whatever the count; then 120 mission rewards show "99+" and 7 show "7"; only with
  // none left does the chapter's own reward show "1" and the bubble.
  if (!missionInfo || !missionInfo->IsWached()) {
    SetShown(widgetChapterReddot, true);
    SetText(labelChpaterNew, "N");
  } else if (rewards >= 1) {
    SetShown(widgetChapterReddot, true);
    SetText(labelChpaterNew, rewards > kChapterCountCap ? "99+" : std::to_string(rewards));
  } else if (chapter->IsAbleChapterReward()) {
    SetShown(widgetChapterReddot, true);
    SetText(labelChpaterNew, "1");
    SetShown(widgetChapterComplete, true);
    const int64_t seconds = Table::Manager::game_config.GetInt(kBubbleTimeKey);
    _chapterCompleteHideTimer = Vantel::Utility::Timer::CreateFromSeconds(seconds, int64_t{0}, false);
    Engine::Ref<Self> self(this);
    // The subscription is in place before the timer starts, so even a very short display time
    // cannot end unnoticed. Both are kept in members so that the next update or a sleep can cancel
    // them.
    _disposableChapterComplete =
        _chapterCompleteHideTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
          if (self) SetShown(self->widgetChapterComplete, false);
        });
    _chapterCompleteHideTimer->Start();
  } else {
    SetShown(widgetChapterReddot, false);
  }
}

void UiBottomShortcut::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeMissionShortcut);
  v(uiframeChat);
  v(buttonCaptain);
  v(labelCaptain);
  v(reddotCaptain);
  v(buttonGuild);
  v(labelGuild);
  v(reddotGuild);
  v(buttonMail);
  v(labelMail);
  v(spriteMailNew);
  // labelNew holds several labels, so each element is reported on its own, unlike the single
  // references around it.
  for (auto& label : labelNew) v(label);
  v(buttonItem);
  v(labelItem);
  v(spriteItemNew);
  v(buttonItemLimit);
  v(spriteTimer);
  v(widgetChapter);
  v(buttonChapter);
  v(labelStory);
  v(widgetChapterReddot);
  v(labelChpaterNew);
  v(widgetChapterComplete);
  v(labelStaticChapter);
  v(labelChapterComplete);
  v(_missionRoot);
}

}  // namespace Zov::Scene::Ui::Content
