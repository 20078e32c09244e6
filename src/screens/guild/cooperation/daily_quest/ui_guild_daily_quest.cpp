// The guild's daily quest page, its rows and their reward boxes.
#include "screens/guild/cooperation/daily_quest/ui_guild_daily_quest.h"

#include <map>
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using QuestPage = UiGuildDailyQuest;
using QuestRow = FrameQuestItem;
using QuestBox = FrameQuestReward;
using QuestData = Zov::Data::Target::DataGuildDailyQuest;
using BoxState = QuestData::RewardState;
using Zov::Data::EResourceType;

// Runs during static initialization, for the sake of the registrations. Run-time state such as a
// row's box lists, a box's glow or the page's timer is not registered, and the copy constructors
// leave it out too, so a cloned row begins without boxes and a cloned box without a glow.
const bool kGuildDailyQuestTypes = [] {
  Engine::TemplateTypes::Register<QuestBox>(QuestBox::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonReward", &QuestBox::buttonReward)
      .Field("labelCount", &QuestBox::labelCount)
      .Field("spriteOpen", &QuestBox::spriteOpen)
      .Field("spriteEmpty", &QuestBox::spriteEmpty)
      .Field("spriteLock", &QuestBox::spriteLock)
      .Field("widgetFxPivot", &QuestBox::widgetFxPivot);
  Engine::TemplateTypes::Register<QuestRow>(QuestRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("rewardTemplate", &QuestRow::rewardTemplate)
      .Field("labelTitle", &QuestRow::labelTitle)
      .Field("labelDescription", &QuestRow::labelDescription)
      .Field("labelProgressValue", &QuestRow::labelProgressValue)
      .Field("labelProgressMax", &QuestRow::labelProgressMax)
      .Field("progressBar", &QuestRow::progressBar);
  Engine::TemplateTypes::Register<QuestPage>(QuestPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("tabGroup", &QuestPage::tabGroup)
      .Field("labelDaily", &QuestPage::labelDaily)
      .Field("labelRandom", &QuestPage::labelRandom)
      .Field("reddotDaily", &QuestPage::reddotDaily)
      .Field("reddotRandom", &QuestPage::reddotRandom)
      .Field("labelExplain", &QuestPage::labelExplain)
      .Field("labelTime", &QuestPage::labelTime)
      .Field("labelReceiveAll", &QuestPage::labelReceiveAll)
      .Field("scrollView", &QuestPage::scrollView)
      .Field("buttonReceiveAll", &QuestPage::buttonReceiveAll)
      .Field("itemTemplate", &QuestPage::itemTemplate);
  return true;
}();

template <class C>
void QuestShow(const Engine::Ref<C>& c, bool shown) {
  // A part that the template does not have is passed over, so callers need no test of their own.
  if (c) c->sceneObject()->SetActive(shown);
}

// Fetched anew at each use and possibly null, so callers test the result before they read it.
std::shared_ptr<QuestData> QuestTarget() { return Zov::Data::Manager::Guild::DataGuildDailyQuest(); }

// The four resources of a tab's reachable boxes, taken before the claim.
std::map<EResourceType, int64_t> QuestTabResources(QuestData& data, UiGuildDailyQuest::Tab tab) {
  std::map<EResourceType, int64_t> sums;
  // Every one of the four types gets an entry, even when its sum is zero.
  for (EResourceType type : {EResourceType::mineral, EResourceType::metal, EResourceType::gas, EResourceType::silver}) {
    sums[type] = tab == UiGuildDailyQuest::Tab::DailyQuest ? data.GetDailyCompleteQuestResource(type)
                                                           : data.GetRandomCompleteQuestResource(type);
  }
  return sums;
}

// This one count decides both whether the receive-all button is grey and which tab OnOpen picks.
int32_t QuestOpenCount(QuestData& data, UiGuildDailyQuest::Tab tab) {
  return tab == UiGuildDailyQuest::Tab::DailyQuest ? data.GetDailyCompleteQuestCount()
                                                   : data.GetRandomCompleteQuestCount();
}

void QuestAskStatus() {
  // No callback is passed: the page hears of the new quests through the data event bound in
  // InitializePage.
  Net::Web::Manager::Send(std::make_shared<W::GuildDailyQuest>(), nullptr, nullptr, nullptr, LockType::Delayed);
}

// A box's preview: the popup claims it when it is open.
void QuestOpenBox(const std::string& metaKey, const QuestData::RewardInformation& reward) {
  auto popup = UI_::OpenPopUp<UiPopupRewardAll>();
  if (!popup) return;
  // The amounts are copied because the toast needs them when the answer arrives, and the reward
  // they come from lives in the box's click handler, which the next SetData on that box replaces.
  const std::map<EResourceType, int64_t> resources = reward.resources;
  const bool claimable = reward.rewardStateType == BoxState::Open;
  popup->SetData(claimable, reward.Items, resources);
  // A locked box is only previewed: its grey confirm closes the popup and
  // asks the server for nothing it would refuse.
  popup->SetOnGetItemClick(nullptr);
  if (!claimable) return;
  // The index is copied for the same reason; together with the quest's key it tells the server
  // which box is claimed.
  const int32_t index = reward.IndexByCount;
  popup->SetOnGetItemClick([metaKey, index, resources, owner = popup] {
    if (!owner) return;
    // The reward's toast is told whatever is open by the answer.
    Zov::Scene::Ui::SendThen(Zov::Scene::Ui::OpeningBeneath(*owner.Get()),
        std::make_shared<W::GuildDailyQuestRewardGain>(metaKey, index),
        [resources](W::GuildDailyQuestRewardGain& call, const Vantel::Framework::UI::Opening&) {
          // Success and a received body are both required before the list is read. A failed claim
          // shows no toast from here.
          if (call.IsSuccess() && call.Receive) UI_::ShowToastReceiveItems(call.Receive->reward_list, resources);
        });
  });
}

}  // namespace

// ---- reward box ----

QuestBox::FrameQuestReward(const FrameQuestReward& other)
    : UiFrame(other), buttonReward(other.buttonReward), labelCount(other.labelCount), spriteOpen(other.spriteOpen),
      spriteEmpty(other.spriteEmpty), spriteLock(other.spriteLock), widgetFxPivot(other.widgetFxPivot) {}

// The glow is borrowed from the effect pool, so the box has to end it before it goes away.
QuestBox::~FrameQuestReward() { KillGlow(); }

void QuestBox::Awake() {
  UiFrame::Awake();
  Engine::Ref<QuestBox> self(this);
  // Bound once per box. The handler looks up _onClick at the moment of the touch, so a reused box
  // acts for its new reward as soon as SetData has swapped the function, without binding the
  // button again.
  X::SetClickEvent(buttonReward, [self] {
    if (self && self->_onClick) self->_onClick();
  });
}

// A box may be a fresh clone or one that served another reward, so every visible part is set anew
// on each call.
void QuestBox::SetData(int32_t value, RewardState reward_state_type, std::function<void()> on_click) {
  // The row hides the template that boxes are cloned from, and parks boxes it has no use for, so
  // the box is switched on here.
  sceneObject()->SetActive(true);
  _state = reward_state_type;
  X::SetComma(labelCount, value);
  // A claimed box does nothing when touched.
  _onClick = reward_state_type == RewardState::Empty ? nullptr : std::move(on_click);
  // The three tests exclude one another, so at most one of the sprites is on.
  QuestShow(spriteOpen, reward_state_type == RewardState::Open);
  QuestShow(spriteEmpty, reward_state_type == RewardState::Empty);
  QuestShow(spriteLock, reward_state_type == RewardState::Lock);
  // Only an open box glows. A reused box may still carry the glow of its former reward, which is
  // ended here.
  if (reward_state_type != RewardState::Open) {
    KillGlow();
    return;
  }
  // The pool takes a glow back once its box is hidden (a tab changed, the
  // page closed): a handle it took back plays nothing, so a new glow is taken.
  if (IsGlowing()) return;
  // The handle is empty or no longer valid at this point, so it is dropped without a Kill.
  _glow.reset();
  using Zov::Effect::EffectFrame::EffectPool;
  auto glow = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(kGlowEffect, true);
  // Without an effect the box works as usual, only without a glow. _glow stays empty, so the next
  // SetData for an open box tries again.
  if (!glow || !glow->IsValid()) return;
  // The glow is put under its pivot before it plays, so that it does not start in another place.
  if (widgetFxPivot) glow->SetParent(widgetFxPivot->transform());
  glow->Play();
  _glow = glow;
}

bool QuestBox::IsGlowing() const { return _glow && _glow->IsValid(); }

// Can be called in any state: without a glow there is nothing to end, and the reset keeps a later
// call from ending the same handle twice.
void QuestBox::KillGlow() {
  if (_glow) _glow->Kill();
  _glow.reset();
}

void QuestBox::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonReward);
  v(labelCount);
  for (auto* ref : {&spriteOpen, &spriteEmpty, &spriteLock, &widgetFxPivot}) v(*ref);
}

// ---- quest row ----

QuestRow::FrameQuestItem(const FrameQuestItem& other)
    : IScrollViewItem(other), rewardTemplate(other.rewardTemplate), labelTitle(other.labelTitle),
      labelDescription(other.labelDescription), labelProgressValue(other.labelProgressValue),
      labelProgressMax(other.labelProgressMax), progressBar(other.progressBar) {}

// Fills one row and deals out its reward boxes. The scroll view may hand the same row another
// quest later, so nothing from the previous one may remain.
void QuestRow::SetData(const QuestInformation& quest) {
  X::SetText(labelTitle, quest.Title);
  X::SetText(labelDescription, quest.Description);
  const std::string progress = Zov::Utility::String::Format::ToFormattedNumber(int64_t{quest.ProgressCount});
  // The count stands between tags, and zero takes another opening tag than any other count: 3
  // becomes [74D3FFFF]3[-], while 0 becomes [FFFFFFFF]0[-].
  X::SetText(labelProgressValue, quest.ProgressCount != 0 ? "[74D3FFFF]" + progress + "[-]"
                                                          : Zov::Text::Format("[FFFFFFFF]{0}[-]", 0));
  X::SetComma(labelProgressMax, quest.MaxCount);
  if (progressBar) {
    // The range is set before the value, and both before the boxes are placed, because their
    // positions are read off this bar. A quest at 2 of 5 gives a range of 0 to 5 with the value 2.
    progressBar->SetMinMax(0.0f, static_cast<float>(quest.MaxCount)).SetValue(static_cast<float>(quest.ProgressCount));
  }
  // Boxes are parked and kept, not destroyed. A row that had three boxes and now shows two rewards
  // parks all three, hands two out again and leaves one idle for a later quest.
  for (const auto& box : _used) {
    if (!box) continue;
    DevKit_::UI_::ParkOwnClone(box);
    _idle.push_back(box);
  }
  _used.clear();
  if (rewardTemplate) rewardTemplate->sceneObject()->SetActive(false);
  const std::string metaKey = quest.MetaKey;
  for (const auto& reward : quest.RewardInformations) {
    Engine::Ref<QuestBox> box;
    // The box parked last is taken first. Which one it is makes no difference, since SetData and
    // the placing below overwrite what it showed.
    if (!_idle.empty()) {
      box = _idle.back();
      _idle.pop_back();
    } else if (rewardTemplate) {
      // A clone is made only when no idle box is left, so a row's stock grows no further than the
      // largest number of rewards it has had to show.
      box = Engine::Instantiate(rewardTemplate, transform());
    }
    // Neither an idle box nor a template: this reward goes without a box and the rest of the row
    // is still filled.
    if (!box) continue;
    _used.push_back(box);
    DevKit_::UI_::HandOutOwnClone(box);
    if (progressBar) {
      // Along the bar: the box sits where its count lies on the foreground.
      Engine::Vector3 at = box->transform()->localPosition();
      // The bar's own offset is added to the position it gives for the count. With the bar at x
      // -100 and a position of 60, the box lands at -40; its y and z stay as they were.
      at.x = progressBar->transform()->localPosition().x +
             progressBar->GetPositionByValue(static_cast<float>(reward.Count));
      box->transform()->localPosition(at);
    }
    // Key and reward are captured by value, since the quest data they come from can change before
    // the box is touched.
    box->SetData(reward.Count, reward.rewardStateType, [metaKey, reward] { QuestOpenBox(metaKey, reward); });
  }
}

void QuestRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(rewardTemplate);
  for (auto* ref : {&labelTitle, &labelDescription, &labelProgressValue, &labelProgressMax}) v(*ref);
  v(progressBar);
  // Idle boxes are visited along with those in use, because the row still holds them and will hand
  // them out again.
  for (auto& box : _used) v(box);
  for (auto& box : _idle) v(box);
}

// ---- page ----

QuestPage::UiGuildDailyQuest(const UiGuildDailyQuest& other)
    : UiPageForZov(other), IScrollViewController(other), tabGroup(other.tabGroup), labelDaily(other.labelDaily),
      labelRandom(other.labelRandom), reddotDaily(other.reddotDaily), reddotRandom(other.reddotRandom),
      labelExplain(other.labelExplain), labelTime(other.labelTime), labelReceiveAll(other.labelReceiveAll),
      scrollView(other.scrollView), buttonReceiveAll(other.buttonReceiveAll), itemTemplate(other.itemTemplate) {}

// Takes back the controller pointer given to the list in InitializePage and ends the countdown, in
// case the page goes away without having been closed.
QuestPage::~UiGuildDailyQuest() {
  if (scrollView) scrollView->SetController(nullptr);
  StopRefreshTimer();
}

void QuestPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Texts, handlers and the event are bound once per page, while the list's contents are rebuilt
  // as often as needed.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelReceiveAll, 102598);
  for (const auto& label : labelDaily) X::SetLocalized(label, 102594);
  for (const auto& label : labelRandom) X::SetLocalized(label, 102596);
  QuestShow(itemTemplate, false);
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<QuestPage> self(this);
  // This handler must exist before OnOpen's answer arrives, since that runs it to fill the first
  // tab.
  if (tabGroup) tabGroup->SetOnToggleChangeToTrue([self](int index) { if (self) self->OnTabChange(index); });
  X::SetClickEvent(buttonReceiveAll, [self] { if (self) self->OnClickReceiveAll(); });
  EventHandlerExtensions::BindEvent<QuestData>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnQuestChanged(); }, EventBind::OpenAndClose);
}

void QuestPage::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<QuestPage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildDailyQuest>(),
      [self](W::GuildDailyQuest& call) {
        // A failed read leaves the tab and the list as they were.
        if (!call.IsSuccess()) return;
        auto data = QuestTarget();
        Tab tab = Tab::DailyQuest;
        // The random tab comes up first only when the daily tab has nothing to claim and the
        // random one has: 0 and 2 open it, while 1 and 2, 0 and 0, or no data at all lead to the
        // daily tab.
        if (data && QuestOpenCount(*data, Tab::DailyQuest) == 0 && QuestOpenCount(*data, Tab::RandomQuest) > 0) {
          tab = Tab::RandomQuest;
        }
        const int index = static_cast<int>(tab);
        // Both branches end in OnTabChange, through the tab group's handler or directly, so the
        // list is built even in a template without tabs.
        if (self->tabGroup) {
          self->tabGroup->Select(index, false);
          self->tabGroup->ExecuteOnToggleChange(index, true);
        } else {
          self->OnTabChange(index);
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

void QuestPage::OnClose() {
  // A closed page keeps neither the countdown nor the delayed read that follows it.
  StopRefreshTimer();
  UiPageForZov::OnClose();
}

void QuestPage::OnTabChange(int index) {
  // Any index other than 1 means the daily tab. The choice is stored first, because the
  // explanation, the button and the list below all read it.
  selectTap = index == 1 ? Tab::RandomQuest : Tab::DailyQuest;
  X::SetLocalized(labelExplain, selectTap == Tab::DailyQuest ? 102595 : 102597);
  RefreshReceiveAll();
  RebuildList();
}

// The red dots cover both tabs, whereas the button and the list follow the selected one. The
// countdown starts over because the new data may carry another refresh time.
void QuestPage::OnQuestChanged() {
  auto data = QuestTarget();
  if (reddotDaily) reddotDaily->Set(data ? data->GetDailyCompleteQuestCount() : 0);
  if (reddotRandom) reddotRandom->Set(data ? data->GetRandomCompleteQuestCount() : 0);
  RefreshReceiveAll();
  RebuildList();
  RestartRefreshTimer();
}

void QuestPage::RefreshReceiveAll() {
  auto data = QuestTarget();
  // Missing data counts as nothing to claim, so the button turns grey.
  if (buttonReceiveAll) buttonReceiveAll->SetGrayScaler(!data || QuestOpenCount(*data, selectTap) == 0);
}

void QuestPage::RebuildList() {
  // The build comes back to this page as controller, first for the number of rows and then for the
  // contents of each. The list returns to its front.
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// The subscriptions are released as well as the timer, so a read that is still waiting out its
// one-second delay is dropped too. With no timer running this does nothing.
void QuestPage::StopRefreshTimer() {
  if (_refreshTimer) _refreshTimer->Stop();
  _refreshTimer.reset();
  for (auto& d : _refreshDisposable) d.Dispose();
  _refreshDisposable.clear();
}

void QuestPage::RestartRefreshTimer() {
  // The old countdown goes first, so that two never write to the same label.
  StopRefreshTimer();
  auto data = QuestTarget();
  if (!data) return;
  // The countdown runs from the synchronized clock, cut to whole seconds, to the refresh time:
  // from 1000 to 4600 it lasts 3600 seconds.
  const auto now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  _refreshTimer = Vantel::Utility::Timer::CreateFromSeconds(now, data->RefreshEndTime, int64_t{0});
  if (!_refreshTimer) return;
  Engine::Ref<QuestPage> self(this);
  _refreshDisposable.push_back(_refreshTimer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    X::SetText(self->labelTime,
               Zov::Text::Format(ToLocalize(101289), X::ToDHMS(Engine::TimeSpan::FromTicks(t->RemainTicks()))));
  }));
  // One second after the refresh time the quests are read again; the answer
  // changes the data, which starts the next countdown.
  _refreshDisposable.push_back(_refreshTimer->ObservableOnEnd().Delay(1.0).Subscribe(
      [](const Vantel::Utility::ITimerPtr&) { QuestAskStatus(); }));
  // Started last, when both subscriptions are in place, so that no tick and no end can pass
  // unheard.
  _refreshTimer->Start();
}

// The result points into the shared quest data, so callers use it at once and do not keep it. Null
// means that there is no data.
std::vector<QuestData::QuestInformation>* QuestPage::TabQuests() const {
  auto data = QuestTarget();
  if (!data) return nullptr;
  return selectTap == Tab::DailyQuest ? &data->DailyQuest() : &data->RandomQuests();
}

void QuestPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  const auto* quests = TabQuests();
  if (!quests || !itemTemplate) return;
  // One entry per quest, each naming the same template; the position in this list is the index
  // that OnUpdateScrollViewInstance gets back.
  for (size_t i = 0; i < quests->size(); ++i) buildMeta.push_back(itemTemplate);
}

void QuestPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<QuestRow>();
  const auto* quests = TabQuests();
  // The quests are fetched again here and may have changed since the build, so the index is
  // checked against the present list. A row without a matching quest is left as it is.
  if (!row || !quests || index < 0 || static_cast<size_t>(index) >= quests->size()) return;
  row->SetData((*quests)[static_cast<size_t>(index)]);
}

void QuestPage::OnClickReceiveAll() {
  auto data = QuestTarget();
  if (!data) return;
  // Summed up before the request goes out and captured by value, so neither the claim nor a change
  // of tab alters what the toast shows.
  const auto resources = QuestTabResources(*data, selectTap);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildDailyQuestRewardGainAll>(static_cast<int32_t>(selectTap) + 1),
      [resources](W::GuildDailyQuestRewardGainAll& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess() && call.Receive) UI_::ShowToastReceiveItems(call.Receive->reward_list, resources);
      });
}

// The timer and its subscriptions are not passed on; StopRefreshTimer looks after those.
void QuestPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(tabGroup);
  for (auto* list : {&labelDaily, &labelRandom}) {
    for (auto& label : *list) v(label);
  }
  v(reddotDaily);
  v(reddotRandom);
  for (auto* ref : {&labelExplain, &labelTime, &labelReceiveAll}) v(*ref);
  v(scrollView);
  v(buttonReceiveAll);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest
