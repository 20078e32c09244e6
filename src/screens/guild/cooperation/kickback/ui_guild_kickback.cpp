// The guild kickback page and its rows.
#include "screens/guild/cooperation/kickback/ui_guild_kickback.h"

#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/vip.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBribery {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using KickbackRow = UiGuildKickbackItem;
using KickbackPage = UiGuildKickback;

// Initialising this constant is what runs the registrations; the value itself is only there to
// trigger them. Each string is bound to a member pointer, so renaming a member does not change the
// name it is registered under.
const bool kGuildKickbackTypes = [] {
  Engine::TemplateTypes::Register<KickbackRow>(KickbackRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelName", &KickbackRow::labelName)
      .Field("labelTimeTitle", &KickbackRow::labelTimeTitle)
      .Field("labelTime", &KickbackRow::labelTime)
      .Field("labelReceive", &KickbackRow::labelReceive)
      .Field("buttonReceive", &KickbackRow::buttonReceive)
      .Field("icon", &KickbackRow::icon);
  Engine::TemplateTypes::Register<KickbackPage>(KickbackPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelDescription", &KickbackPage::labelDescription)
      .Field("labelEmpty", &KickbackPage::labelEmpty)
      .Field("labelReceiveAll", &KickbackPage::labelReceiveAll)
      .Field("scrollView", &KickbackPage::scrollView)
      .Field("itemTemplate", &KickbackPage::itemTemplate)
      .Field("widgetBottom", &KickbackPage::widgetBottom)
      .Field("buttonReceiveAll", &KickbackPage::buttonReceiveAll);
  return true;
}();

// An unset reference is skipped, so callers can pass a widget without checking it first.
template <class C>
void KickbackShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Returns null when the store has no status, and the callers treat that like an empty list. The
// vector belongs to the status object, so each caller fetches the pointer again and uses it at
// once instead of keeping it.
const std::vector<Zov::Data::Source::Packet::GuildKickbackStatusData>* KickbackList() {
  auto status = Zov::Data::Manager::Guild::GuildKickbackStatus();
  return status ? &status->kickback_status : nullptr;
}

// Shared by the row button and the receive-all button. Only the call they build differs: one
// carries an item key, the other carries nothing.
void KickbackReceive(const Engine::Ref<Engine::Component>& owner, std::shared_ptr<W::GuildActionKickbackReceive> call) {
  Zov::Scene::Ui::SendFor(owner,
      std::move(call),
      [](W::GuildActionKickbackReceive& answer) {
        // Success alone is not enough: without a Receive part there is no reward list to show, so
        // no popup opens.
        if (!answer.IsSuccess() || !answer.Receive) return;
        using Reward = Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupRewardAll;
        if (auto popup = UI_::OpenPopUp<Reward>()) popup->SetData(true, answer.Receive->reward_list);
      },
      nullptr, nullptr, LockType::Delayed);
}

}  // namespace

// ---- row ----

KickbackRow::UiGuildKickbackItem(const UiGuildKickbackItem& other)
    : IScrollViewItem(other), labelName(other.labelName), labelTimeTitle(other.labelTimeTitle),
      labelTime(other.labelTime), labelReceive(other.labelReceive), buttonReceive(other.buttonReceive),
      icon(other.icon) {}

// The subscriptions go first, so the row's handlers are already detached when the timer is
// stopped.
KickbackRow::~UiGuildKickbackItem() {
  _everySecond.Dispose();
  _end.Dispose();
  if (_timer) _timer->Stop();
}

// The button text does not depend on the entry, so it is set once here and not on each Set.
void KickbackRow::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelReceive, 101552);
}

// Runs again each time the scroll view hands this row an entry, so it has to overwrite whatever
// the previous entry left behind.
void KickbackRow::Set(const Zov::Data::Source::Packet::GuildKickbackStatusData& data) {
  _data = data;
  if (icon) icon->Set(std::to_string(data.item_key), data.item_count);
  // An item without its row has no name: nothing of the row's last entry.
  const auto* row = Zov::Table::Manager::item_base.GetItem(data.item_key);
  X::SetText(labelName, row ? row->NAME() : std::string());
  X::SetLocalized(labelTimeTitle, 101636);
  // The click handler carries its own copy of the key as text and does not look at _data when it
  // is pressed.
  const std::string id = std::to_string(data.item_key);
  X::SetClickEvent(buttonReceive, [id, owner = Engine::Ref<Engine::Component>(this)] { KickbackReceive(owner, std::make_shared<W::GuildActionKickbackReceive>(id)); });
  // The synchronised clock is cut to whole seconds to match expire_time. At 1000.7 with an
  // expire_time of 1060, the timer below is given 1000 and 1060.
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // A recycled row keeps its timer and subscriptions; a row whose timer can
  // run no more (an entry filled at its expiry second got the null timer)
  // takes a new one and subscribes to it.
  if (!Vantel::Utility::Timer::SetOrCreateFromSeconds(_timer, now, int64_t{data.expire_time}) || !_timer) return;
  // Reached only when the call above returned true and left a timer in place, so the old
  // subscriptions are dropped before the new ones are made.
  _everySecond.Dispose();
  _end.Dispose();
  Engine::Ref<KickbackRow> self(this);
  // The handler reads the label when it fires and checks the row first, because the tick arrives
  // later than this call.
  _everySecond = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) X::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
  });
  // An expired reward leaves the list: the server's list is read again.
  _end = _timer->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) {
    // No answer handler is passed, since the page rebuilds itself on the GuildKickbackStatus
    // event. The handler captures nothing, so it does not matter which entry the row shows by
    // then.
    Net::Web::Manager::Send(std::make_shared<W::GuildActionKickbackInfo>(), nullptr, nullptr, nullptr,
                            LockType::Delayed);
  });
}

// A new reference field has to be added in three places: the registration, the copy constructor
// and this visit.
void KickbackRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  for (auto* ref : {&labelName, &labelTimeTitle, &labelTime, &labelReceive}) v(*ref);
  v(buttonReceive);
  v(icon);
}

// ---- page ----

KickbackPage::UiGuildKickback(const UiGuildKickback& other)
    : UiPageForZov(other), IScrollViewController(other), labelDescription(other.labelDescription),
      labelEmpty(other.labelEmpty), labelReceiveAll(other.labelReceiveAll), scrollView(other.scrollView),
      itemTemplate(other.itemTemplate), widgetBottom(other.widgetBottom), buttonReceiveAll(other.buttonReceiveAll) {}

// The scroll view was given this page as its controller in InitializePage. Clearing that keeps it
// from calling into a destroyed page.
KickbackPage::~UiGuildKickback() {
  if (scrollView) scrollView->SetController(nullptr);
}

void KickbackPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The base call above runs every time, but the setup below must run once, or the event would be
  // bound a second time.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelDescription, 103372);
  X::SetLocalized(labelEmpty, 103351);
  X::SetLocalized(labelReceiveAll, 102598);
  // The template only serves as the source for rows and is not shown itself.
  KickbackShow(itemTemplate, false);
  // Makes this page the controller, so BuildAndRefresh gets its rows from OnBuildScrollViewData
  // and OnUpdateScrollViewInstance.
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<KickbackPage> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildKickbackStatus>(
      Engine::Ref<UiFrame>(this), [self](const auto& status) { if (self && status) self->OnGuildKickbackStatus(*status); },
      EventBind::OpenAndClose);
  // The call is built without an item key, which is what makes it a receive-all.
  X::SetClickEvent(buttonReceiveAll, [owner = Engine::Ref<Engine::Component>(this)] { KickbackReceive(owner, std::make_shared<W::GuildActionKickbackReceive>()); });
}

// Both conditions have to hold. With the VIP ability active, three entries show the bottom bar and
// an empty list hides it.
void KickbackPage::ShowBottom() {
  const auto* list = KickbackList();
  KickbackShow(widgetBottom, Zov::Data::Manager::VIP::IsKickbackAllReceiptActive() && list && !list->empty());
}

// Redraws from what the store holds now; it sends no request of its own.
void KickbackPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  ShowBottom();
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// The event's argument is not used. ShowBottom and the scroll callbacks read the store, so the
// store must already hold the new status when the event arrives.
void KickbackPage::OnGuildKickbackStatus(const Zov::Data::Target::GuildKickbackStatus&) {
  ShowBottom();
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

void KickbackPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  const auto* list = KickbackList();
  const size_t count = list ? list->size() : 0;
  // Set before the template check, so the empty text is right even without a template.
  KickbackShow(labelEmpty, count == 0);
  if (!itemTemplate) return;
  // The same template is added once per entry. The position in this list is the index that
  // OnUpdateScrollViewInstance later receives.
  for (size_t i = 0; i < count; ++i) buildMeta.push_back(itemTemplate);
}

void KickbackPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<KickbackRow>();
  const auto* list = KickbackList();
  // The list is read anew and may be shorter than at build time: index 3 with three entries left
  // returns here. The negative check comes before the cast, which would turn -1 into a huge
  // number.
  if (!row || !list || index < 0 || static_cast<size_t>(index) >= list->size()) return;
  row->Set((*list)[static_cast<size_t>(index)]);
}

void KickbackPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* ref : {&labelDescription, &labelEmpty, &labelReceiveAll}) v(*ref);
  v(scrollView);
  v(itemTemplate);
  v(widgetBottom);
  v(buttonReceiveAll);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBribery
