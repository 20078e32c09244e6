/*
 * Drives four small HUD frames that turn store state into a badge and a tap into a page. Awake
 * wires a frame up: it sets the button's click, binds store events to a refresh method, and adds a
 * listener for the moment the frame opens or wakes. The refresh methods read the store afresh
 * instead of using the event's payload, so a repeated call does no harm. The captain frame also
 * waits for a running timer and holds that subscription itself; the other three keep no state
 * beyond their widget references.
 */
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/module.h"
#include "data/store/categories/reddot.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/widgets/hud/hud_buttons.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

namespace T = Data::Target;
using Data::Manager;
using Vantel::Framework::Extension::SetShown;
using Vantel::Framework::UI::UiFrame;
using Zov::Extension::ToLocalize;

// Runs once during static initialisation and ties field names to members; a string changed here no
// longer matches the name a template uses. A call to RegisterTypes from another file also makes
// the linker bring this object in from a static library, and the registration with it.
const bool kCornerTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiMainFrameCaptain>(UiMainFrameCaptain::FullName)
      .Inherits<UiFrame>()
      .Field("buttonCaptain", &UiMainFrameCaptain::buttonCaptain)
      .Field("reddotCaptain", &UiMainFrameCaptain::reddotCaptain);
  TemplateTypes::Register<UiMainFrameGuild>(UiMainFrameGuild::FullName)
      .Inherits<UiFrame>()
      .Field("buttonGuild", &UiMainFrameGuild::buttonGuild)
      .Field("reddotGuild", &UiMainFrameGuild::reddotGuild);
  TemplateTypes::Register<UiMainFrameItem>(UiMainFrameItem::FullName)
      .Inherits<UiFrame>()
      .Field("buttonItem", &UiMainFrameItem::buttonItem)
      .Field("spriteItemNew", &UiMainFrameItem::spriteItemNew)
      .Field("labelNew", &UiMainFrameItem::labelNew)
      .Field("buttonItemLimit", &UiMainFrameItem::buttonItemLimit)
      .Field("spriteTimer", &UiMainFrameItem::spriteTimer);
  TemplateTypes::Register<UiMainFrameMail>(UiMainFrameMail::FullName)
      .Inherits<UiFrame>()
      .Field("buttonMail", &UiMainFrameMail::buttonMail)
      .Field("spriteMailNew", &UiMainFrameMail::spriteMailNew)
      .Field("labelNew", &UiMainFrameMail::labelNew);
  return true;
}();

// The captain and mail buttons open their pages by node name through this seam; the guild and item
// buttons go through HudButtons instead.
void CornerButtonsRunNode(const char* node) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(node), false, nullptr);
}

using Ext = EventHandlerExtensions;

}  // namespace

// ---- captains ----

void UiMainFrameCaptain::RegisterTypes() { (void)kCornerTypes; }

// Copies the widget references but not the timer subscription. Copies of a Disposable stand for
// the same subscription, so a shared one would let one frame's refresh end the other's wait.
UiMainFrameCaptain::UiMainFrameCaptain(const UiMainFrameCaptain& other)
    : UiFrame(other), buttonCaptain(other.buttonCaptain), reddotCaptain(other.reddotCaptain) {}

// Covers a frame that goes away without OnDestroy having run; otherwise the subscription is
// already disposed here.
UiMainFrameCaptain::~UiMainFrameCaptain() { _disposableFreeGacha.Dispose(); }

// The base hands over its references first. A new Ref member has to be added here too, or the
// visitor does not see it.
void UiMainFrameCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonCaptain);
  v(reddotCaptain);
}

void UiMainFrameCaptain::Awake() {
  UiFrame::Awake();
  // The callbacks hold this Ref and test it before use, since a store event or the timer can fire
  // after the frame is gone.
  Engine::Ref<UiMainFrameCaptain> self(this);
  const Engine::Ref<UiFrame> frame(this);
  Extension::SetClickEvent(buttonCaptain, [] { CornerButtonsRunNode(kCaptainListNode); });
  // A gacha change goes through OnUpdateGacha because the timer subscription depends on it. Hero
  // and module changes affect the dot alone and go straight to RefreshReddot.
  Ext::BindEvent<T::Gacha>(frame, [self](const auto&) { if (self) self->OnUpdateGacha(); }, EventBind::OpenAndClose);
  Ext::BindEvent<T::DataHero::HeroList>(frame, [self](const auto&) { if (self) self->RefreshReddot(); },
                                        EventBind::OpenAndClose);
  Ext::BindModuleEvent(frame, Data::EModuleType::commandcenter, [self](const auto&) { if (self) self->RefreshReddot(); },
                       EventBind::OpenAndClose);
  // Reads the state once on opening, so the dot does not wait for the next store event.
  OnOpenEvent.AddListener([self] {
    if (self) self->OnUpdateGacha();
  });
}

void UiMainFrameCaptain::OnDestroy() {
  _disposableFreeGacha.Dispose();
  UiFrame::OnDestroy();
}

// Disposing first leaves at most one subscription however often this runs. A new one needs both a
// free draw and a running timer: a count of 1 with the timer at work subscribes, a count of 0 does
// not. When the timer ends the method calls itself; if the timer is no longer working by then, it
// just refreshes the dot and the chain stops.
void UiMainFrameCaptain::OnUpdateGacha() {
  _disposableFreeGacha.Dispose();
  auto gacha = Manager::Common::Gacha();
  auto timers = TaskTimer::Instance();
  if (gacha && gacha->GachaFreeCount > 0 && timers->IsWorking(TaskTimer::Key::CaptainFreeTicket)) {
    Engine::Ref<UiMainFrameCaptain> self(this);
    if (auto timer = timers->Get(TaskTimer::Key::CaptainFreeTicket)) {
      _disposableFreeGacha = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->OnUpdateGacha();
      });
    }
  }
  RefreshReddot();
}

void UiMainFrameCaptain::RefreshReddot() {
  auto tower = Manager::Module::GetUnique(Data::EModuleType::mothertower);
  auto heroes = Manager::Common::HeroList();
  // Both sides must hold: an interactable mothertower module, and a hero list with an upgradable
  // hero or skill. An upgradable skill without that module gives "0", and so does a missing hero
  // list.
  const bool dot = tower && tower->IsInteractable() && heroes &&
                   (heroes->IsUpgradableAnyHero() || heroes->IsUpgradableAnySkill());
  if (reddotCaptain) reddotCaptain->Set(std::string(dot ? "dot" : "0"));
  ReportHudFrame("UiMainFrameCaptain", dot ? "red dot" : "no red dot");
}

// ---- guild ----

UiMainFrameGuild::UiMainFrameGuild(const UiMainFrameGuild& other)
    : UiFrame(other), buttonGuild(other.buttonGuild), reddotGuild(other.reddotGuild) {}

UiMainFrameGuild::~UiMainFrameGuild() = default;

void UiMainFrameGuild::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonGuild);
  v(reddotGuild);
}

void UiMainFrameGuild::Awake() {
  (void)kCornerTypes;
  UiFrame::Awake();
  Engine::Ref<UiMainFrameGuild> self(this);
  // OpenGuild takes the frame itself, so this click captures the Ref, unlike the captain's, which
  // captures nothing.
  Extension::SetClickEvent(buttonGuild, [self] {
    if (self) HudButtons::OpenGuild(*self.Get());
  });
  // Bound to wake and sleep, where the captain frame uses open and close; the wake listener below
  // matches that and re-reads the count.
  Ext::BindEvent<T::GuildReddotLobby>(Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshReddot(); },
                                      EventBind::WakeUpAndSleep);
  OnWakeUpEvent.AddListener([self] {
    if (self) self->RefreshReddot();
  });
}

// Outside a guild the count is 0 and the reddot store is not asked, so a count left there cannot
// show. With 3 notices the badge gets 3 and the report reads "3 guild notices".
void UiMainFrameGuild::RefreshReddot() {
  const int32_t count = Manager::Guild::IsGuildJoined() ? Manager::Reddot::GuildReddot::GetGuildMainReddotCount() : 0;
  if (reddotGuild) reddotGuild->Set(count);
  ReportHudFrame("UiMainFrameGuild", count > 0 ? std::to_string(count) + " guild notices" : "no guild notices");
}

// ---- items ----

UiMainFrameItem::UiMainFrameItem(const UiMainFrameItem& other)
    : UiFrame(other),
      buttonItem(other.buttonItem),
      spriteItemNew(other.spriteItemNew),
      labelNew(other.labelNew),
      buttonItemLimit(other.buttonItemLimit),
      spriteTimer(other.spriteTimer) {}

UiMainFrameItem::~UiMainFrameItem() = default;

void UiMainFrameItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonItem);
  v(spriteItemNew);
  v(labelNew);
  v(buttonItemLimit);
  v(spriteTimer);
}

void UiMainFrameItem::Awake() {
  (void)kCornerTypes;
  UiFrame::Awake();
  // Hidden until the first Refresh passes the button to SetExpiringItemsButton.
  SetShown(buttonItemLimit, false);
  Extension::SetClickEvent(buttonItem, [] { HudButtons::OpenInventory(); });
  Engine::Ref<UiMainFrameItem> self(this);
  Ext::BindEvent<T::Inventory>(Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); },
                               EventBind::WakeUpAndSleep);
  OnWakeUpEvent.AddListener([self] {
    if (self) self->Refresh();
  });
}

void UiMainFrameItem::Refresh() {
  const bool isNew = HudButtons::HasNewInventoryItem();
  SetShown(spriteItemNew, isNew);
  // One call handles the limit button and returns the expiring items. The list serves just the
  // report here: new items and two expiring ones read "new items, 2 expiring".
  const std::vector<std::string> expiring = HudButtons::SetExpiringItemsButton(buttonItemLimit);
  ReportHudFrame("UiMainFrameItem", std::string(isNew ? "new items" : "no new items") +
                                        (expiring.empty() ? "" : ", " + std::to_string(expiring.size()) + " expiring"));
}

// ---- mail ----

UiMainFrameMail::UiMainFrameMail(const UiMainFrameMail& other)
    : UiFrame(other), buttonMail(other.buttonMail), spriteMailNew(other.spriteMailNew), labelNew(other.labelNew) {}

UiMainFrameMail::~UiMainFrameMail() = default;

void UiMainFrameMail::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMail);
  v(spriteMailNew);
  v(labelNew);
}

void UiMainFrameMail::Awake() {
  (void)kCornerTypes;
  UiFrame::Awake();
  // Hidden from the start; waking merely sends a request, so the mark first changes when a
  // category event calls RefreshMailNew.
  SetShown(spriteMailNew, false);
  Extension::SetClickEvent(buttonMail, [] { CornerButtonsRunNode(kMailMainNode); });
  Engine::Ref<UiMainFrameMail> self(this);
  Ext::BindEvent<T::DataMail::TargetCategory>(Engine::Ref<UiFrame>(this),
                                              [self](const auto&) { if (self) self->RefreshMailNew(); },
                                              EventBind::WakeUpAndSleep);
  // The dot follows the categories' answer, not what the store held before.
  OnWakeUpEvent.AddListener(
      [] { Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::MailGetCategorys>(), LockType::None); });
}

// Runs from the category event and not from the wake listener, so a woken frame keeps its previous
// mark until that event comes.
void UiMainFrameMail::RefreshMailNew() {
  const bool isNew = Manager::Mail::IsNew();
  SetShown(spriteMailNew, isNew);
  ReportHudFrame("UiMainFrameMail", isNew ? "new mail" : "no new mail");
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
