// The seven-day mission list and lines, the point bar and its reward boxes.
#include "screens/rewards/ui_frame_seven_days_mission_list.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/records/mission_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using Zov::Table::MissionKind;
using SevenLine = SlotItem::UiFrameSevenDaysMissionItem;
using SevenBox = SlotItem::UiFrameSevenDaysMissionRewardBoxItem;
using SevenList = UiFrameSevenDaysMissionList;
using SevenBar = UiFrameSevenDaysMissionPoint;
using BoxState = SlotItem::SevenDaysMissionPointState;
using Flag = T::Mission::FlagType;

// Runs once during static initialisation and registers the line, the box, the list and the bar
// with the fields that each of them takes from its template.
const bool kSevenDaysListTypes = [] {
  TemplateTypes::Register<SevenLine>(SevenLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &SevenLine::labelTitle)
      .Field("labelCount", &SevenLine::labelCount)
      .Field("labelButton", &SevenLine::labelButton)
      .Field("progressBar", &SevenLine::progressBar)
      .Field("spriteForeground", &SevenLine::spriteForeground)
      .Field("button", &SevenLine::button)
      .Field("itemSlot", &SevenLine::itemSlot);
  TemplateTypes::Register<SevenBox>(SevenBox::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonBox", &SevenBox::buttonBox)
      .Field("spriteBgEffect", &SevenBox::spriteBgEffect)
      .Field("spriteOpen", &SevenBox::spriteOpen)
      .Field("spriteEmpty", &SevenBox::spriteEmpty)
      .Field("spriteLock", &SevenBox::spriteLock)
      .Field("widgetEffectPivot", &SevenBox::widgetEffectPivot)
      .Field("labelValue", &SevenBox::labelValue);
  TemplateTypes::Register<SevenList>(SevenList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemTemplate", &SevenList::itemTemplate)
      .Field("scrollView", &SevenList::scrollView)
      .Field("table", &SevenList::table);
  TemplateTypes::Register<SevenBar>(SevenBar::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("table", &SevenBar::table)
      .Field("labelPointTitle", &SevenBar::labelPointTitle)
      .Field("labelPoint", &SevenBar::labelPoint)
      .Field("widgetGauge", &SevenBar::widgetGauge)
      .Field("progressBar", &SevenBar::progressBar)
      .Field("boxTemplate", &SevenBar::boxTemplate)
      .Field("lastBox", &SevenBar::lastBox);
  return true;
}();

template <class C>
void SevenShow(const Engine::Ref<C>& c, bool shown) {
  // Null refs are ignored, which lets the callers treat every widget as optional.
  if (c) c->sceneObject()->SetActive(shown);
}

// Turns channels of 0 to 255 into the engine's 0 to 1 range with full opacity; 154, for instance,
// becomes about 0.604.
constexpr Engine::Color SevenColor(int r, int g, int b) {
  return Engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                       1.0f);
}

// The kind's missions that have a table row, or none while the store has no list.
const T::Missions::MissionList* SevenMissions(MissionKind kind) {
  auto missions = Zov::Data::Manager::Mission::Missions();
  // The list is handed back as the store holds it, so callers test the entries for null or for a
  // table row themselves.
  return missions ? missions->GetMissionList(kind) : nullptr;
}

template <class C>
void SevenPlace(const Engine::Ref<C>& child, const Engine::Ref<Engine::Transform>& parent) {
  // Position and scale are set after the change of parent, since they are relative to the new
  // parent. The child must not be null.
  child->transform()->SetParent(parent, false);
  child->transform()->localPosition(Engine::Vector3{0, 0, 0});
  child->transform()->localScale(Engine::Vector3{1, 1, 1});
}

}  // namespace

const Engine::Color SevenLine::GAUGE_COLOR_MOVE = SevenColor(255, 154, 24);
const Engine::Color SevenLine::GAUGE_COLOR_REWARD = SevenColor(157, 38, 14);
const Engine::Color SevenLine::GAUGE_COLOR_COMPLETE = SevenColor(165, 107, 33);

// ---- line ----

SevenLine::UiFrameSevenDaysMissionItem(const UiFrameSevenDaysMissionItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelCount(other.labelCount), labelButton(other.labelButton),
      progressBar(other.progressBar), spriteForeground(other.spriteForeground), button(other.button),
      itemSlot(other.itemSlot) {}

void SevenLine::Awake() {
  UiFrame::Awake();
  Engine::Ref<SevenLine> self(this);
  // The handler is wired once and looks at the line's current row and flag when clicked, so a line
  // reused for another mission needs no new handler.
  X::SetClickEvent(button, [self] { if (self) self->OnClickButton(); });
}

// Draws one table row together with the player's progress on it. Lines are reused, so each part is
// set for every state and nothing is left over from the previous row.
void SevenLine::SetData(const Zov::Table::mission_7daysTableItem* row, MissionKind kind) {
  // Stored before the null test, so a line given no row also ignores clicks.
  _missionItem = row;
  if (!row) return;
  std::shared_ptr<T::Mission> mission;
  if (const auto* list = SevenMissions(kind)) {
    for (const auto& m : *list) {
      // A row with no matching mission is still drawn, as in progress with a value of 0.
      if (m && m->MissionId == row->KEY) {
        mission = m;
        break;
      }
    }
  }
  int32_t value = 0;
  _missionFlag = Flag::Processing;
  if (mission) {
    _missionFlag = mission->Flag();
    // A claimable mission shows a full gauge whatever its counter says: with a goal of 10 and a
    // counter of 12 it reads 10 / 10.
    value = mission->IsReadyToReward() ? row->VALUE : mission->CurrentValue();
  }
  // Integer division drops the last three digits of CODE, so 12345 would give 12.
  X::SetText(labelTitle, X::Description(*row, row->CODE / 1000));
  if (progressBar) {
    progressBar->SetMinMax(0, row->VALUE);
    progressBar->SetValue(value);
  }
  if (spriteForeground) {
    // Any flag other than Complete or Processing falls through to the reward colour, and the
    // button sprite below is chosen in the same way.
    spriteForeground->color = _missionFlag == Flag::Complete     ? GAUGE_COLOR_COMPLETE
                              : _missionFlag == Flag::Processing ? GAUGE_COLOR_MOVE
                                                                 : GAUGE_COLOR_REWARD;
  }
  const int32_t code = row->CODE / 1000;
  // The progress and the goal go through the same conversion, so both numbers are in the same
  // unit.
  X::SetText(labelCount, X::ToNumberWithComma(X::MissionDisplayValue(*row, code, value)) + " / " +
                             X::ToNumberWithComma(X::MissionDisplayValue(*row, code, row->VALUE)));
  // The fallback here is the text for a mission in progress, unlike the colour and the sprite,
  // whose fallback is the reward look.
  X::SetLocalized(labelButton, _missionFlag == Flag::Complete        ? 101875
                               : _missionFlag == Flag::ReadyToReward ? 101552
                                                                     : 101854);
  // With a mission in progress and no shortcut a click would do nothing, so the button is hidden.
  // OnClickButton tests the same two values.
  SevenShow(button, !(_missionFlag == Flag::Processing && row->SHORT_CUT1 == 0));
  if (button) {
    // A completed mission keeps its button visible but disabled, as a sign of its state.
    button->isEnabled(_missionFlag != Flag::Complete);
    if (auto sprite = button->sceneObject()->GetComponent<Widgets::Sprite>()) {
      sprite->spriteName = _missionFlag == Flag::Complete     ? BUTTON_SPRITE_COMPLETE
                           : _missionFlag == Flag::Processing ? BUTTON_SPRITE_MOVE
                                                              : BUTTON_SPRITE_REWARD;
    }
  }
  std::vector<T::Item> items;
  if (const auto* reward = Zov::Table::Manager::item_group_reward.GetItem(row->REWARD_GROUP)) {
    auto groups = reward->Groups();
    // Sorting fixes the order of the rewards: groups {7, 3} put the items of group 3 in the first
    // slots.
    std::sort(groups.begin(), groups.end());
    for (int32_t group : groups) Zov::Table::Manager::item_group.GetRewardItemsByCode(group, items);
  }
  // Slots beyond the last item are emptied and hidden, which a reused line needs when its new row
  // has fewer rewards. Items beyond the last slot are not shown.
  for (size_t i = 0; i < itemSlot.size(); ++i) {
    const auto& slot = itemSlot[i];
    if (!slot) continue;
    if (i < items.size()) {
      SevenShow(slot, true);
      slot->SetCount(items[i].Id, items[i].Count);
      ExtensionUIItem::AttachTooltip(slot, items[i].Id);
    } else {
      slot->Empty();
      SevenShow(slot, false);
    }
  }
}

// Claims a finished mission or follows the shortcut of one in progress. The line's own state isn't
// touched here; it changes when SetData is next called.
void SevenLine::OnClickButton() {
  const auto* row = _missionItem.Get();
  if (!row) return;
  if (_missionFlag == Flag::ReadyToReward) {
    // Each kind has its own claim request, and a row of any other kind sends nothing.
    if (row->KIND == static_cast<int32_t>(MissionKind::Beginer7Days)) {
      Net::Web::Manager::Send(std::make_shared<W::GetSevenMissionReward>(row->KEY), LockType::Delayed);
    } else if (row->KIND == static_cast<int32_t>(MissionKind::Comeback7Days)) {
      Net::Web::Manager::Send(std::make_shared<W::GetReturnSevenMissionReward>(row->KEY), LockType::Delayed);
    }
    return;
  }
  if (_missionFlag == Flag::Processing && row->SHORT_CUT1 != 0) {
    Zov::Scene::Ui::RunShortcut(row->SHORT_CUT_TYPE, row->SHORT_CUT1);
  }
}

void SevenLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelCount);
  v(labelButton);
  v(progressBar);
  v(spriteForeground);
  v(button);
  for (auto& slot : itemSlot) v(slot);
}

// ---- list ----

SevenList::UiFrameSevenDaysMissionList(const UiFrameSevenDaysMissionList& other)
    : UiFrame(other), itemTemplate(other.itemTemplate), scrollView(other.scrollView), table(other.table) {}

void SevenList::Awake() {
  UiFrame::Awake();
  // The template serves only as the source of clones and is never shown as a line itself.
  SevenShow(itemTemplate, false);
  Engine::Ref<SevenList> self(this);
  if (table) {
    // Each layout of the table resets the scroll, so a changed list isn't left at the old offset.
    table->onReposition.AddListener([self] {
      if (self && self->scrollView) self->scrollView->ResetPosition();
    });
  }
}

// Moves every shown line to the pool. Removing the front entry before the null test makes the loop
// end even when a ref has gone null.
void SevenList::AllPush() {
  while (!visibleItem.empty()) {
    auto line = visibleItem.front();
    visibleItem.erase(visibleItem.begin());
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    // The parked line moves from the table to the list itself, so the table holds only lines in
    // use.
    line->transform()->SetParent(transform(), false);
    poolItem.push_back(line);
  }
}

// Rebuilds the lines for one day and category. The rows come from the table and the missions only
// add progress, so a row shows up even when the player has no mission for it. A locked day skips
// the filling and ends up empty.
void SevenList::Refresh(bool locked, int32_t day, int32_t missionType, MissionKind kind) {
  AllPush();
  if (!locked) {
    // Indexing the missions by key first spares the sort from walking the whole list at each
    // comparison.
    std::map<int32_t, std::shared_ptr<T::Mission>> byKey;
    if (const auto* list = SevenMissions(kind)) {
      for (const auto& mission : *list) {
        if (mission && mission->BaseTableItem()) byKey[mission->BaseTableItem()->KEY_()] = mission;
      }
    }
    std::vector<const Zov::Table::mission_7daysTableItem*> rows;
    for (const auto& entry : Zov::Table::Manager::mission_7days.dicData) {
      const auto* row = entry.value;
      if (row && row->KIND == static_cast<int32_t>(kind) && row->DAYS == day && row->TYPE == missionType) {
        rows.push_back(row);
      }
    }
    // Gives null for a row without a mission, which the sort below treats as in progress and not
    // claimable.
    auto missionOf = [&byKey](const Zov::Table::mission_7daysTableItem* row) -> const T::Mission* {
      auto it = byKey.find(row->KEY);
      return it == byKey.end() ? nullptr : it->second.get();
    };
    // Claimable rows come first, then lower flag values, then lower keys. With key 11 in progress,
    // key 12 claimable and key 13 without a mission, the order is 12, 11, 13.
    std::stable_sort(rows.begin(), rows.end(), [&missionOf](const auto* a, const auto* b) {
      const auto* ma = missionOf(a);
      const auto* mb = missionOf(b);
      const bool ra = ma && ma->IsReadyToReward();
      const bool rb = mb && mb->IsReadyToReward();
      if (ra != rb) return ra;
      const int32_t fa = static_cast<int32_t>(ma ? ma->Flag() : Flag::Processing);
      const int32_t fb = static_cast<int32_t>(mb ? mb->Flag() : Flag::Processing);
      if (fa != fb) return fa < fb;
      // Keys settle the remaining ties, so lines don't swap places between two refreshes with the
      // same state.
      return a->KEY < b->KEY;
    });
    for (const auto* row : rows) {
      Engine::Ref<SevenLine> line;
      if (!poolItem.empty()) {
        // Lines are cloned only when the pool is empty, so the number of clones stays at the most
        // lines needed at once.
        line = poolItem.back();
        poolItem.pop_back();
      } else if (itemTemplate) {
        line = Engine::Instantiate(itemTemplate->sceneObject())->GetComponent<SevenLine>();
      }
      if (!line) continue;
      visibleItem.push_back(line);
      if (table) SevenPlace(line, table->transform());
      DevKit_::UI_::HandOutOwnClone(line);
      // A reused line still carries its previous mission until this call replaces it.
      line->SetData(row, kind);
    }
  }
  // Runs for a locked or empty list too, so the layout and the scroll are reset in each case.
  if (table) table->Reposition();
}

void SevenList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemTemplate);
  v(scrollView);
  v(table);
  for (auto& line : visibleItem) v(line);
  // Parked lines are still owned by the list and have to be visited like the shown ones.
  for (auto& line : poolItem) v(line);
}

// ---- reward box ----

SevenBox::UiFrameSevenDaysMissionRewardBoxItem(const UiFrameSevenDaysMissionRewardBoxItem& other)
    : UiFrame(other), buttonBox(other.buttonBox), spriteBgEffect(other.spriteBgEffect), spriteOpen(other.spriteOpen),
      spriteEmpty(other.spriteEmpty), spriteLock(other.spriteLock), widgetEffectPivot(other.widgetEffectPivot),
      labelValue(other.labelValue) {}

// The box holds a playing effect through its handler, so the effect is ended together with the
// box.
SevenBox::~UiFrameSevenDaysMissionRewardBoxItem() { StopEffect(); }

void SevenBox::Awake() {
  UiFrame::Awake();
  Engine::Ref<SevenBox> self(this);
  X::SetClickEvent(buttonBox, [self] {
    // The action, key and state are read at click time, which lets SetData replace them without
    // touching the button. An empty action means the click is ignored.
    if (self && self->_onClick) self->_onClick(self->_itemKey, self->_currentState);
  });
}

void SevenBox::StopEffect() {
  if (_boxEffecthandler) _boxEffecthandler->Kill();
  // Forgetting the handler makes a second call harmless and lets SetData start a new effect later.
  _boxEffecthandler.reset();
}

// Shows one reward step as locked, open or already taken, and keeps the particle effect running
// only while it is open.
void SevenBox::SetData(int32_t key, int32_t point, BoxState state, ClickAction action) {
  _itemKey = key;
  _currentState = state;
  sceneObject()->SetActive(true);
  X::SetCount(labelValue, point, 1);
  // A box already taken gets no action, so clicking it does nothing.
  _onClick = state == BoxState::Empty ? ClickAction() : std::move(action);
  // Each sprite is switched by comparing with the state, so a reused box also turns off the one it
  // showed before. The background glow goes with the open sprite.
  SevenShow(spriteOpen, state == BoxState::Open);
  SevenShow(spriteBgEffect, state == BoxState::Open);
  SevenShow(spriteEmpty, state == BoxState::Empty);
  SevenShow(spriteLock, state == BoxState::Lock);
  if (state != BoxState::Open) {
    StopEffect();
    return;
  }
  // Refresh calls this for every box on each mission update, so a running effect is left alone
  // instead of starting over.
  if (_boxEffecthandler && _boxEffecthandler->IsPlaying()) return;
  auto effect = Zov::Effect::EffectFrame::EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(
      "fx_ui_reward_box_e01", true);
  // The handler is kept only for an effect that was really started. Otherwise the box stays
  // without one, and the next SetData tries again.
  if (effect && effect->IsValid() && widgetEffectPivot) {
    effect->SetParent(widgetEffectPivot->transform());
    effect->Play();
    _boxEffecthandler = effect;
  }
}

void SevenBox::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonBox);
  v(spriteBgEffect);
  v(spriteOpen);
  v(spriteEmpty);
  v(spriteLock);
  v(widgetEffectPivot);
  v(labelValue);
}

// ---- point bar ----

SevenBar::UiFrameSevenDaysMissionPoint(const UiFrameSevenDaysMissionPoint& other)
    : UiFrame(other), table(other.table), labelPointTitle(other.labelPointTitle), labelPoint(other.labelPoint),
      widgetGauge(other.widgetGauge), progressBar(other.progressBar), boxTemplate(other.boxTemplate),
      lastBox(other.lastBox) {}

void SevenBar::Awake() {
  UiFrame::Awake();
  SevenShow(boxTemplate, false);
  X::SetText(labelPointTitle, ToLocalize(102291) + " : ");
}

// Looks the component up on first use and keeps it. A failed lookup isn't remembered, so the next
// call searches again.
Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarAnimation> SevenBar::ProgressBarAnimation() {
  if (!_cachedProgressBarAnimation && progressBar) {
    _cachedProgressBarAnimation =
        progressBar->sceneObject()->GetComponent<DevKit_::ProgressBar_::ElementProgressBarAnimation>();
  }
  return _cachedProgressBarAnimation;
}

// Parked boxes stay under the gauge, unlike the list's lines, which is why Refresh places a box
// only when it clones one. lastBox is never in the visible list and so never enters the pool.
void SevenBar::AllPush() {
  while (!_visibleRewardBox.empty()) {
    auto box = _visibleRewardBox.front();
    _visibleRewardBox.erase(_visibleRewardBox.begin());
    if (!box) continue;
    DevKit_::UI_::ParkOwnClone(box);
    _poolRewardBox.push_back(box);
  }
}

// Redraws the points, the gauge and a box for each reward step. The kind is kept because
// OnClickBox needs it to choose the claim request.
void SevenBar::Refresh(bool animate, MissionKind kind) {
  _missionKind = kind;
  // This table's KIND is compared with plain 1 and 2, while the mission rows are compared with the
  // enum's own value. Any kind other than the beginner's counts as 2.
  const int32_t rowKind = kind == MissionKind::Beginer7Days ? 1 : 2;
  std::vector<const Zov::Table::mission_7daily_rewardTableItem*> rows;
  for (const auto& entry : Zov::Table::Manager::mission_7daily_reward.dicData) {
    if (entry.value && entry.value->KIND == rowKind) rows.push_back(entry.value);
  }
  // The order decides two things: the last row's POINT becomes the end of the gauge, and that row
  // gets lastBox. The row with the highest GRADE therefore has to carry the highest POINT.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->GRADE < b->GRADE; });
  auto missions = Zov::Data::Manager::Mission::Missions();
  const int32_t points = missions ? missions->GetCurrentSenveDaysMissionPoint(kind) : 0;
  auto rewardInfo = missions ? missions->GetCurrentSenveDaysMissionRewardInfo(kind) : nullptr;
  // Set before the value changes below, so that the change is shown in the mode the caller asked
  // for.
  if (auto animation = ProgressBarAnimation()) animation->PlayAnimation(animate);
  if (progressBar) {
    // Without rows the range is 0 to 0, which avoids calling back() on an empty vector.
    progressBar->SetMinMax(0.0f, rows.empty() ? 0.0f : static_cast<float>(rows.back()->POINT));
    progressBar->SetValue(static_cast<float>(points));
  }
  X::SetCount(labelPoint, points, 1);
  if (table) table->Reposition();
  // Returns all boxes first, so the loop below can take them from the pool again instead of
  // cloning.
  AllPush();
  Engine::Ref<SevenBar> self(this);
  auto onClick = [self](int32_t key, BoxState state) {
    if (self) self->OnClickBox(key, state);
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto* row = rows[i];
    Engine::Ref<SevenBox> box;
    // The final step uses the fixed box of the layout. Five rows need four clones plus lastBox,
    // and a single row needs lastBox alone.
    if (i + 1 == rows.size()) {
      box = lastBox;
    } else {
      if (!_poolRewardBox.empty()) {
        box = _poolRewardBox.back();
        _poolRewardBox.pop_back();
      } else if (boxTemplate) {
        box = Engine::Instantiate(boxTemplate->sceneObject())->GetComponent<SevenBox>();
        if (box && widgetGauge) SevenPlace(box, widgetGauge->transform());
      }
      if (!box) continue;
      _visibleRewardBox.push_back(box);
      if (progressBar) {
        // The position depends on the range, so this only works after SetMinMax above. Just x is
        // replaced; y and z stay as they were.
        const float x = progressBar->GetPositionByValue(static_cast<float>(row->POINT));
        const auto p = box->transform()->localPosition();
        box->transform()->localPosition(Engine::Vector3{x, p.y, p.z});
      }
      DevKit_::UI_::HandOutOwnClone(box);
    }
    // Only lastBox can still be null here, since a missing clone has already been skipped.
    if (!box) continue;
    // A reward already taken is tested first, because its points are normally reached as well.
    // With 30 points, a taken step at 20 is Empty, an untaken one at 30 is Open and one at 40 is
    // Lock. Without reward info no step counts as taken.
    const BoxState state = rewardInfo && rewardInfo->IsGetPointReward(row->KEY) ? BoxState::Empty
                           : points < row->POINT                                 ? BoxState::Lock
                                                                                 : BoxState::Open;
    box->SetData(row->KEY, row->POINT, state, onClick);
  }
}

// An open box claims its reward, and a locked one shows what it will contain. The state is the one
// the box had when last drawn.
void SevenBar::OnClickBox(int32_t key, BoxState state) {
  if (state == BoxState::Open) {
    // Uses the kind from the last Refresh, as the box passes on only its key and state.
    if (_missionKind == MissionKind::Comeback7Days) {
      Net::Web::Manager::Send(std::make_shared<W::GetReturnSevenMissionPointReward>(key), LockType::Delayed);
    } else if (_missionKind == MissionKind::Beginer7Days) {
      Net::Web::Manager::Send(std::make_shared<W::GetSevenMissionPointReward>(key), LockType::Delayed);
    }
    return;
  }
  if (state != BoxState::Lock) return;
  const auto* row = Zov::Table::Manager::mission_7daily_reward.GetItem(key);
  // A key without a table row has no reward group to show, so no popup is opened.
  if (!row) return;
  if (auto popup = UI_::OpenPopUp<PopUp::UiPopupRewardGroupInfo>(true, true)) {
    popup->SetContents(ToLocalize(101548), row->REWARD_GROUP);
  }
}

void SevenBar::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(table);
  v(labelPointTitle);
  v(labelPoint);
  v(widgetGauge);
  v(progressBar);
  v(boxTemplate);
  v(lastBox);
  for (auto& box : _visibleRewardBox) v(box);
  // Covers the parked boxes, and the cached animation after them, because the bar goes on holding
  // those refs between refreshes.
  for (auto& box : _poolRewardBox) v(box);
  v(_cachedProgressBarAnimation);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
