/*
 * Fills a page of three frames from the online reward data: the event item collected, the captain,
 * and the list of reward steps. Waking the page registers a callback and asks the server for a
 * check; RefreshInfo then picks the configured captains from the tables and hands each frame its
 * part. One shared countdown, kept in TaskTimer, both drives the time shown on the rows and
 * decides whether the current step can be claimed. Clicking a claim only sends a call, and the
 * page is redrawn when new data comes in.
 */
#include "screens/events/onlinereward/ui_event_online_reward_captain.h"

#include <algorithm>
#include <string>

#include "core/time/task_timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/reward_targets.h"
#include "data/state/target_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Data::Target::OnlineRewardCaptainInfo;
using Zov::Extension::ToLocalize;
using OnlineRewardRow = UiOnlineRewardEventRewardListViewItem;

const bool kOnlineRewardTypes = [] {
  using Skill = UiScrollViewItemSkillInfo;
  Engine::TemplateTypes::Register<Skill>(Skill::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSkill", &Skill::spriteSkill)
      .Field("labelName", &Skill::labelName)
      .Field("labelDesc", &Skill::labelDesc)
      .Field("spriteStars", &Skill::spriteStars);
  using Point = UiFrameOnlineRewardEventPointInfo;
  Engine::TemplateTypes::Register<Point>(Point::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteItem", &Point::spriteItem)
      .Field("labelInfo", &Point::labelInfo)
      .Field("labelCount", &Point::labelCount)
      .Field("progressReward", &Point::progressReward);
  using Captain = UiFrameOnlineRewardEventCaptainInfo;
  Engine::TemplateTypes::Register<Captain>(Captain::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelCaptainName", &Captain::labelCaptainName)
      .Field("labelSkillCaption", &Captain::labelSkillCaption)
      .Field("captainCard", &Captain::captainCard)
      .Field("scrollviewSkill", &Captain::scrollviewSkill)
      .Field("gridSkill", &Captain::gridSkill)
      .Field("skillInfos", &Captain::skillInfos);
  Engine::TemplateTypes::Register<OnlineRewardRow>(OnlineRewardRow::FullName)
      .Inherits<XUIListViewItem>()
      .Field("labelTitle", &OnlineRewardRow::labelTitle)
      .Field("labelStep", &OnlineRewardRow::labelStep)
      .Field("widgetRemainTime", &OnlineRewardRow::widgetRemainTime)
      .Field("labelRemainTime", &OnlineRewardRow::labelRemainTime)
      .Field("buttonReceive", &OnlineRewardRow::buttonReceive)
      .Field("labelReceive", &OnlineRewardRow::labelReceive)
      .Field("widgetDisable", &OnlineRewardRow::widgetDisable)
      .Field("spriteDisable", &OnlineRewardRow::spriteDisable)
      .Field("labelDisable", &OnlineRewardRow::labelDisable)
      .Field("uiItem", &OnlineRewardRow::uiItem)
      .Field("spriteOverlay", &OnlineRewardRow::spriteOverlay);
  using Info = UiFrameOnlineRewardEventRewardInfo;
  Engine::TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("listView", &Info::listView);
  using Page = UiEventOnlineRewardCaptain;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("uiframePointInfo", &Page::uiframePointInfo)
      .Field("uiframeCaptainInfo", &Page::uiframeCaptainInfo)
      .Field("uiframeRewardInfo", &Page::uiframeRewardInfo);
  return true;
}();

// Parts a template leaves out are skipped, so callers need no null checks of their own. OnlineText
// does the same for labels.
template <class C>
void OnlineShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void OnlineText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Tells a waiting current step from a claimable one: whenever the shared countdown is not working,
// the step counts as ready.
bool OnlineNextRewardRunning() {
  return Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimer::Key::OnlineRewardNextRewardTime);
}

}  // namespace

// ---- skill ----

UiScrollViewItemSkillInfo::UiScrollViewItemSkillInfo(const UiScrollViewItemSkillInfo& other)
    : UiFrame(other),
      spriteSkill(other.spriteSkill),
      labelName(other.labelName),
      labelDesc(other.labelDesc),
      spriteStars(other.spriteStars) {}

UiScrollViewItemSkillInfo::~UiScrollViewItemSkillInfo() = default;

void UiScrollViewItemSkillInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSkill), v(labelName), v(labelDesc);
  for (auto& star : spriteStars) v(star);
}

// A key without a table row blanks the icon and both texts, so a reused frame does not go on
// showing its previous skill.
void UiScrollViewItemSkillInfo::SetContents(const std::string& skillKey, int32_t starCount) {
  (void)kOnlineRewardTypes;
  _skillKey = skillKey;
  const auto* row = Zov::Table::Manager::skill_hero.GetItem(skillKey);
  if (row) {
    Zov::Scene::Ui::Extension::SetIconAbility(spriteSkill, *row);
  } else if (spriteSkill) {
    spriteSkill->spriteName.clear();
  }
  OnlineText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  OnlineText(labelDesc, row ? ToLocalize(row->DESC1_) : std::string());
  // Lit stars up to the count, dim ones after.
  for (size_t i = 0; i < spriteStars.size(); ++i) {
    // With a starCount of 2, indexes 0 and 1 are lit and the rest dim. The index is cast to a
    // signed type so that a negative count dims them all instead of turning into a huge unsigned
    // number.
    if (spriteStars[i]) spriteStars[i]->spriteName = static_cast<int32_t>(i) < starCount ? "Img_starbg_02" : "Img_starbg_03";
  }
}

// ---- point info ----

UiFrameOnlineRewardEventPointInfo::UiFrameOnlineRewardEventPointInfo(const UiFrameOnlineRewardEventPointInfo& other)
    : UiFrame(other),
      spriteItem(other.spriteItem),
      labelInfo(other.labelInfo),
      labelCount(other.labelCount),
      progressReward(other.progressReward) {}

UiFrameOnlineRewardEventPointInfo::~UiFrameOnlineRewardEventPointInfo() = default;

void UiFrameOnlineRewardEventPointInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteItem), v(labelInfo), v(labelCount), v(progressReward);
}

void UiFrameOnlineRewardEventPointInfo::Awake() {
  UiFrame::Awake();
  OnlineText(labelInfo, ToLocalize(kTextInfo));
}

// Shows how many of the captain's needed item the player owns. An unknown key falls back to item 0
// and a need of 0, which gives a bar without boxes.
void UiFrameOnlineRewardEventPointInfo::SetContents(const std::string& captainKey) {
  const auto* row = Zov::Table::Manager::hero_base.GetItem(captainKey);
  const int32_t item = row ? row->NEED_ITEM : 0;
  const int32_t need = row ? row->NEED_NUM : 0;
  if (spriteItem) spriteItem->spriteName = std::to_string(item);
  const int32_t owned = Zov::Data::Manager::Common::GetItemCountInInventory(item);
  // The owned count is not capped, so 120 owned against a need of 100 reads 120/100. The bracketed
  // codes colour the two numbers apart.
  OnlineText(labelCount, Zov::Text::Format("[E0E0E0]{0}[-][FF9500]/{1}[-]", owned, need));
  if (!progressReward) return;
  UiProgressEventReward::PointList boxes;
  // Counted in 64 bits: a need near the top of its range would wrap the next threshold.
  int32_t key = 0;
  // One box for each full kItemsPerBox up to the need. If that were 10 with a need of 35, the
  // boxes would be 0 at 10, 1 at 20 and 2 at 30, and the last 5 items would get none. The step
  // must be positive or the loop would not end; the cast back keeps the value, as points is at
  // most need.
  for (int64_t points = kItemsPerBox; points <= need; ++key, points += kItemsPerBox) {
    boxes.emplace_back(key, static_cast<int32_t>(points));
  }
  progressReward->Set(boxes);
  progressReward->SetPoint(owned);
}

// ---- captain info ----

UiFrameOnlineRewardEventCaptainInfo::UiFrameOnlineRewardEventCaptainInfo(
    const UiFrameOnlineRewardEventCaptainInfo& other)
    : UiFrame(other),
      labelCaptainName(other.labelCaptainName),
      labelSkillCaption(other.labelSkillCaption),
      captainCard(other.captainCard),
      scrollviewSkill(other.scrollviewSkill),
      gridSkill(other.gridSkill),
      skillInfos(other.skillInfos) {}

UiFrameOnlineRewardEventCaptainInfo::~UiFrameOnlineRewardEventCaptainInfo() = default;

void UiFrameOnlineRewardEventCaptainInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelCaptainName), v(labelSkillCaption), v(captainCard), v(scrollviewSkill), v(gridSkill);
  for (auto& skill : skillInfos) v(skill);
}

void UiFrameOnlineRewardEventCaptainInfo::Awake() {
  UiFrame::Awake();
  OnlineText(labelSkillCaption, ToLocalize(kTextSkill));
}

// Mixes two captains: the card is drawn from the first key, while the name and the skills come
// from the last. RefreshInfo passes the ones with the fewest and the most stars.
void UiFrameOnlineRewardEventCaptainInfo::SetContents(const std::string& firstCaptainKey,
                                                      const std::string& lastCaptainKey) {
  const auto* last = Zov::Table::Manager::hero_base.GetItem(lastCaptainKey);
  const auto* list = last ? Zov::Table::Manager::hero_list.GetItem(last->LIST_KEY) : nullptr;
  OnlineText(labelCaptainName, list ? ToLocalize(list->NAME_) : std::string());
  if (captainCard) captainCard->SetOtherCaptain(firstCaptainKey, 1, true);
  static const std::vector<std::string> kNoSkills;
  const auto& skills = last ? last->Skills() : kNoSkills;
  // The template fixes the number of frames. With 5 frames and 3 skills the last two are hidden;
  // skills beyond the last frame are not shown. A captain without a row has no skills, which hides
  // them all.
  for (size_t i = 0; i < skillInfos.size(); ++i) {
    const auto& frame = skillInfos[i];
    if (!frame) continue;
    const bool shown = i < skills.size();
    OnlineShow(frame, shown);
    // The star count follows the position, so the first skill gets one star and the third gets
    // three; the order of Skills() therefore matters.
    if (shown) frame->SetContents(skills[i], static_cast<int32_t>(i) + 1);
  }
  if (gridSkill) gridSkill->Reposition();
  if (scrollviewSkill) scrollviewSkill->ResetPosition();
}

// ---- step row ----

OnlineRewardRow::UiOnlineRewardEventRewardListViewItem(const UiOnlineRewardEventRewardListViewItem& other)
    : XUIListViewItem(other),
      labelTitle(other.labelTitle),
      labelStep(other.labelStep),
      widgetRemainTime(other.widgetRemainTime),
      labelRemainTime(other.labelRemainTime),
      buttonReceive(other.buttonReceive),
      labelReceive(other.labelReceive),
      widgetDisable(other.widgetDisable),
      spriteDisable(other.spriteDisable),
      labelDisable(other.labelDisable),
      uiItem(other.uiItem),
      spriteOverlay(other.spriteOverlay) {}

// The subscription is to a shared timer that can outlive the row, so it has to be ended here as
// well as in OnDestroy and OnClose.
OnlineRewardRow::~UiOnlineRewardEventRewardListViewItem() { EndCountdown(); }

void OnlineRewardRow::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(labelTitle), v(labelStep), v(widgetRemainTime), v(labelRemainTime), v(buttonReceive), v(labelReceive);
  v(widgetDisable), v(spriteDisable), v(labelDisable), v(uiItem), v(spriteOverlay);
}

void OnlineRewardRow::Awake() {
  XUIListViewItem::Awake();
  OnlineText(labelReceive, ToLocalize(kTextReceive));
  const Engine::Ref<OnlineRewardRow> self(this);
  if (buttonReceive) {
    buttonReceive->onClick.Set([self] {
      if (self && self->_onClickReceive) self->_onClickReceive();
    });
  }
}

void OnlineRewardRow::OnDestroy() {
  EndCountdown();
  XUIListViewItem::OnDestroy();
}

// A closed row stops ticking and can no longer send the claim it was given.
void OnlineRewardRow::OnClose() {
  EndCountdown();
  _onClickReceive = nullptr;
}

void OnlineRewardRow::EndCountdown() {
  _disposable.Dispose();
  _disposable = {};
}

void OnlineRewardRow::SetClickReceive(std::function<void()> action) { _onClickReceive = std::move(action); }

// Draws one step in the given state. The old countdown is ended before the null check, so even a
// call without a table row stops it; that call returns an empty reference and leaves the rest of
// the row as it was.
Engine::Ref<OnlineRewardRow> OnlineRewardRow::SetItem(const Zov::Table::event_online_rewardTableItem* row, State state) {
  EndCountdown();
  if (!row) return {};
  _state = state;
  OnlineText(labelStep, Zov::Text::Format(ToLocalize(kTextStep), row->STEP));
  OnlineText(labelTitle, ToLocalize(row->DESC_));
  OnlineShow(widgetRemainTime, state == State::Process);
  // The label is fed in each state as long as the timer exists; whether it is seen depends on
  // widgetRemainTime, which is shown in Process alone.
  if (const auto timer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::OnlineRewardNextRewardTime)) {
    const Engine::Ref<Widgets::Label> label = labelRemainTime;
    auto show = [label](const Vantel::Utility::ITimerPtr& t) {
      // Held at 0, so a tick that comes after the end does not show a negative time.
      if (t) Zov::Scene::Ui::Extension::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
    };
    // Drawn once by hand, since the first tick may be up to a second away.
    show(timer);
    _disposable = timer->ObservableOnEverySecond().Subscribe(show);
  }
  // ReadyToReward shows the button, Lock and Complete show the disabled cover, and Process shows
  // neither, only the time left.
  OnlineShow(buttonReceive, state == State::ReadyToReward);
  OnlineShow(widgetDisable, state == State::Lock || state == State::Complete);
  OnlineShow(spriteOverlay, state == State::Complete);
  if (state == State::Lock) {
    OnlineText(labelDisable, ToLocalize(kTextLock));
    if (spriteDisable) spriteDisable->spriteName = "btn_bm_04";
  } else if (state == State::Complete) {
    OnlineText(labelDisable, ToLocalize(kTextComplete));
    if (spriteDisable) spriteDisable->spriteName = "btn_bm_05";
  }
  if (uiItem) {
    // A group with several items is shown by its first one. An empty group clears the icon, so a
    // reused row does not keep another step's reward.
    const auto items = Zov::Table::Manager::item_group_reward.GetRewardItems(row->REWARD_GROUP);
    if (!items.empty()) {
      uiItem->SetCount(items.front().Id, items.front().Count);
      Zov::Scene::Ui::Content::ExtensionUIItem::AttachTooltip(uiItem, items.front().Id);
    } else {
      uiItem->Empty();
    }
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return Engine::Ref<OnlineRewardRow>(this);
}

// ---- step list ----

UiFrameOnlineRewardEventRewardInfo::UiFrameOnlineRewardEventRewardInfo(const UiFrameOnlineRewardEventRewardInfo& other)
    : UiFrame(other), listView(other.listView) {}

UiFrameOnlineRewardEventRewardInfo::~UiFrameOnlineRewardEventRewardInfo() = default;

void UiFrameOnlineRewardEventRewardInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(listView), v(_focusRow);
}

// Rebuilds the list for one kind of event. Both step and the entries of taken are matched against
// the row's place in the sorted list, counted from 1, and not against its STEP value. With 5 rows,
// step 3 and taken 1 and 2, rows 1 and 2 are Complete, row 3 is Process or ReadyToReward, and rows
// 4 and 5 are Lock.
UiFrameOnlineRewardEventRewardInfo& UiFrameOnlineRewardEventRewardInfo::SetContents(int32_t kind, int32_t step,
                                                                                    int64_t /*endTime*/,
                                                                                    const std::vector<int32_t>& taken) {
  std::vector<const Zov::Table::event_online_rewardTableItem*> rows;
  for (const auto entry : Zov::Table::Manager::event_online_reward.dicData) {
    if (entry.value && entry.value->KIND == kind) rows.push_back(entry.value);
  }
  // The positions below rest on this order, as the table is not assumed to be sorted. Rows with an
  // equal STEP keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->STEP < b->STEP; });
  _focusRow = {};
  if (!listView) return *this;
  listView->RemoveAll();
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t position = static_cast<int32_t>(i) + 1;
    auto row = Engine::Ref<XUIListViewItem>(listView->NewItem()).As<OnlineRewardRow>();
    // A row that cannot be made is skipped, but the position comes from the index, so the rows
    // after it keep their right states.
    if (!row) continue;
    auto state = OnlineRewardRow::State::Lock;
    // Removes a claim left from an earlier use; only a claimable row gets a new one.
    row->SetClickReceive(nullptr);
    // Taken is tested first: a current step that is already taken shows as Complete and is not
    // focused.
    if (std::find(taken.begin(), taken.end(), position) != taken.end()) {
      state = OnlineRewardRow::State::Complete;
    } else if (position == step) {
      if (OnlineNextRewardRunning()) {
        state = OnlineRewardRow::State::Process;
      } else {
        state = OnlineRewardRow::State::ReadyToReward;
        const int32_t stepNumber = step;
        // The call's own handling follows the last step with the lobby check.
        row->SetClickReceive([kind, stepNumber] {
          Zov::Net::Web::Manager::Send(
              std::make_shared<Zov::Net::Web::Protocol::OnlineRewardCaptainReward>(kind, stepNumber),
              Zov::Scene::Ui::LockType::Delayed);
        });
      }
      _focusRow = row;
    }
    row->SetItem(rows[i], state);
  }
  // The rows need their final places before the view can scroll to one. Without a current row, as
  // when every step is taken, the view goes back to the start.
  if (listView->scroll_grid) listView->scroll_grid->Reposition();
  if (_focusRow && listView->scroll_view) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(
        listView->scroll_view, _focusRow->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Front);
  } else if (listView->scroll_view) {
    listView->scroll_view->ResetPosition();
  }
  return *this;
}

std::vector<Engine::Ref<OnlineRewardRow>> UiFrameOnlineRewardEventRewardInfo::Rows() const {
  std::vector<Engine::Ref<OnlineRewardRow>> rows;
  if (!listView) return rows;
  for (const auto& item : listView->ItemList()) {
    if (auto row = Engine::Ref<XUIListViewItem>(item).As<OnlineRewardRow>()) rows.push_back(row);
  }
  return rows;
}

// ---- page ----

struct UiEventOnlineRewardCaptain::Bindings {
  Zov::Data::Callback<OnlineRewardCaptainInfo> info;
};

UiEventOnlineRewardCaptain::UiEventOnlineRewardCaptain(const UiEventOnlineRewardCaptain& other)
    : UiPageForZov(other),
      widgetRoot(other.widgetRoot),
      uiframePointInfo(other.uiframePointInfo),
      uiframeCaptainInfo(other.uiframeCaptainInfo),
      uiframeRewardInfo(other.uiframeRewardInfo) {}

UiEventOnlineRewardCaptain::~UiEventOnlineRewardCaptain() { Unbind(); }

void UiEventOnlineRewardCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(uiframePointInfo), v(uiframeCaptainInfo), v(uiframeRewardInfo);
}

void UiEventOnlineRewardCaptain::Awake() {
  UiPageForZov::Awake();
  (void)kOnlineRewardTypes;
  // Stays hidden until RefreshInfo runs, so the unfilled template is not seen.
  OnlineShow(widgetRoot, false);
}

void UiEventOnlineRewardCaptain::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventOnlineRewardCaptain> self(this);
  _bindings->info = Zov::Data::MakeCallback<OnlineRewardCaptainInfo>(
      [self](const std::shared_ptr<OnlineRewardCaptainInfo>& info) {
        if (self) self->RefreshInfo(info);
      });
  // Registered before the check is sent, so a change brought by the answer finds the callback in
  // place.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<OnlineRewardCaptainInfo>(_bindings->info);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::OnlineRewardCaptainCheck>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

void UiEventOnlineRewardCaptain::OnSleep() {
  Unbind();
  // Hidden again so that the next wake does not show the old state while the check is under way.
  OnlineShow(widgetRoot, false);
  UiPageForZov::OnSleep();
}

void UiEventOnlineRewardCaptain::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<OnlineRewardCaptainInfo>(_bindings->info);
  _bindings.reset();
}

void UiEventOnlineRewardCaptain::RefreshInfo(const std::shared_ptr<OnlineRewardCaptainInfo>& info) {
  // The root is shown before the checks below. If one of them returns early, the frames keep what
  // they held before.
  OnlineShow(widgetRoot, true);
  if (!info) return;
  const auto* setting = Zov::Table::Manager::event_config.GetItem(kCaptainSetting);
  if (!setting) return;
  std::vector<const Zov::Table::hero_baseTableItem*> captains;
  for (const auto entry : Zov::Table::Manager::hero_base.dicData) {
    // The setting names a LIST_KEY, and all captains sharing it are collected.
    if (entry.value && entry.value->LIST_KEY == setting->VALUE) captains.push_back(entry.value);
  }
  // Stars 3, 1, 2 become 1, 2, 3, so front() is the captain with the fewest stars and back() the
  // one with the most; a single match serves as both.
  std::stable_sort(captains.begin(), captains.end(), [](const auto* a, const auto* b) { return a->STAR < b->STAR; });
  // Calling front() or back() on an empty vector is undefined, so this check must stay ahead of
  // them.
  if (captains.empty()) return;
  if (uiframePointInfo) uiframePointInfo->SetContents(captains.front()->KEY);
  if (uiframeCaptainInfo) uiframeCaptainInfo->SetContents(captains.front()->KEY, captains.back()->KEY);
  if (uiframeRewardInfo) uiframeRewardInfo->SetContents(info->kind, info->step, info->endTime, info->rewardIndex);
  Vantel::Framework::UI::Widget::UiFrameExtension::DelayedAdjustUIPanelDepth(transform(), true);
}

}  // namespace Zov::Scene::Ui::Content::Event
