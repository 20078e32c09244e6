/*
 * Builds the rebel event's reward list from the event_reward_point table and marks each row as
 * locked, open or complete. Set keeps the event data and the sorted row keys, then calls Refresh,
 * which looks each key up again, takes a cell from one of two alternating row stores and gives it
 * a state. Each cell gets a callback that reports its key, and the list answers by opening the
 * preview with the points held at that moment. Row states are a snapshot from the last Refresh, so
 * changed points show on the rows only after another one.
 */
#include "screens/events/frame/ui_frame_rebel_reward_info.h"

#include <algorithm>
#include <string>

#include "core/util/text/string_format.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/popup/reward_group_preview.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

constexpr int32_t kRebelRewardTextRule = 105030, kRebelRewardTextRuleDesc = 105031, kRebelRewardTextRewardList = 101548, kRebelRewardTextMailDesc = 101933;
constexpr int32_t kRebelRewardTextRewardRow = 101483;

const bool kFrameRebelRewardInfoTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiFrameRebelRewardInfoItem;
  using F = UiFrameRebelRewardInfo;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelReward", &Item::labelReward)
      .Field("buttonLock", &Item::buttonLock)
      .Field("buttonEmpty", &Item::buttonEmpty)
      .Field("widgetOpen", &Item::widgetOpen);
  TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelRewardRule", &F::labelRewardRule)
      .Field("labelRewardRuleDesc", &F::labelRewardRuleDesc)
      .Field("labelRewardList", &F::labelRewardList)
      .Field("labelRewardMailDesc", &F::labelRewardMailDesc)
      .Field("uiscrollview", &F::uiscrollview)
      .Field("tableReward", &F::tableReward)
      .Field("uiframeType1", &F::uiframeType1)
      .Field("uiframeType2", &F::uiframeType2);
  return true;
}();

// Accepts labels, buttons, widgets and frames alike, and skips a part that the layout leaves
// unset.
template <class T>
void RebelRewardShow(const Engine::Ref<T>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

}  // namespace

// ---- row ----

UiFrameRebelRewardInfoItem::UiFrameRebelRewardInfoItem(const UiFrameRebelRewardInfoItem& other)
    : UiFrame(other),
      labelReward(other.labelReward),
      buttonLock(other.buttonLock),
      buttonEmpty(other.buttonEmpty),
      widgetOpen(other.widgetOpen) {}

UiFrameRebelRewardInfoItem::~UiFrameRebelRewardInfoItem() = default;

void UiFrameRebelRewardInfoItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelReward), v(buttonLock), v(buttonEmpty), v(widgetOpen);
}

// The callback is empty until Set has run, and calling an empty std::function throws, hence the
// test.
void UiFrameRebelRewardInfoItem::OpenRewardGroup() {
  if (_onPreview) _onPreview(_key);
}

void UiFrameRebelRewardInfoItem::Awake() {
  UiFrame::Awake();
  (void)kFrameRebelRewardInfoTypes;
  // Both buttons share one handler, bound once. It reads _key and _onPreview at the tap through
  // OpenRewardGroup, so a cell that Set fills again for another row needs no new binding. The Ref
  // is tested first because the handler may run when the row no longer exists.
  Engine::Ref<UiFrameRebelRewardInfoItem> self(this);
  auto preview = [self] {
    if (self) self->OpenRewardGroup();
  };
  if (buttonLock) Zov::Scene::Ui::Extension::SetClickEvent(buttonLock, preview);
  if (buttonEmpty) Zov::Scene::Ui::Extension::SetClickEvent(buttonEmpty, preview);
}

void UiFrameRebelRewardInfoItem::Set(int32_t index, int32_t key, State state, std::function<void(int32_t)> onPreview) {
  // These three members are left out of the copy constructor, so a cell copied from a sample
  // starts locked, with key 0 and no callback, until this call.
  _key = key;
  _state = state;
  _onPreview = std::move(onPreview);
  const std::string title = Zov::Text::Format(Zov::Extension::ToLocalize(kRebelRewardTextRewardRow), index);
  for (const auto& label : labelReward) {
    if (label) label->text(title);
  }
  // All three parts are switched on every call, so exactly one state shows and a reused cell keeps
  // nothing from its last row. For State::open both preview buttons are hidden, leaving
  // widgetOpen.
  RebelRewardShow(buttonLock, state == State::lock);
  RebelRewardShow(widgetOpen, state == State::open);
  RebelRewardShow(buttonEmpty, state == State::complete);
}

// ---- list ----

UiFrameRebelRewardInfo::UiFrameRebelRewardInfo(const UiFrameRebelRewardInfo& other)
    : UiFrame(other),
      labelRewardRule(other.labelRewardRule),
      labelRewardRuleDesc(other.labelRewardRuleDesc),
      labelRewardList(other.labelRewardList),
      labelRewardMailDesc(other.labelRewardMailDesc),
      uiscrollview(other.uiscrollview),
      tableReward(other.tableReward),
      uiframeType1(other.uiframeType1),
      uiframeType2(other.uiframeType2) {}

UiFrameRebelRewardInfo::~UiFrameRebelRewardInfo() = default;

void UiFrameRebelRewardInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelRewardRule), v(labelRewardRuleDesc), v(labelRewardList), v(labelRewardMailDesc), v(uiscrollview), v(tableReward), v(uiframeType1), v(uiframeType2);
  // The cells made at run time live in the two row stores and in _shown, not in registered fields,
  // so they are reported separately.
  _odd.Visit(v);
  _even.Visit(v);
  v(_shown);
}

void UiFrameRebelRewardInfo::Awake() {
  UiFrame::Awake();
  (void)kFrameRebelRewardInfoTypes;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelRewardRule, kRebelRewardTextRule);
  SetLocalized(labelRewardRuleDesc, kRebelRewardTextRuleDesc);
  SetLocalized(labelRewardList, kRebelRewardTextRewardList);
  SetLocalized(labelRewardMailDesc, kRebelRewardTextMailDesc);
  // The two samples only serve as patterns for the rows, so they are hidden to keep them from
  // appearing as rows themselves.
  RebelRewardShow(uiframeType1, false);
  RebelRewardShow(uiframeType2, false);
}

std::vector<Engine::Ref<UiFrameRebelRewardInfoItem>> UiFrameRebelRewardInfo::Rows() const { return _shown; }

void UiFrameRebelRewardInfo::Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>&,
                                 const std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData>& rebel) {
  _rebel = rebel;
  // The row pointers are used only within this call; what outlives it is the list of keys.
  std::vector<const Zov::Table::event_reward_pointTableItem*> rows;
  for (const auto entry : Zov::Table::Manager::event_reward_point.dicData) {
    if (entry.value && entry.value->CODE == kRewardCode) rows.push_back(entry.value);
  }
  // Lowest personal threshold first. The sort is stable, so rows with equal POINT1 keep their
  // table order: 300, 100, 100 becomes 100, 100, 300 with the two 100s in their original sequence.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->POINT1 < b->POINT1; });
  _rowKeys.clear();
  for (const auto* row : rows) _rowKeys.push_back(row->KEY);
  Refresh();
}

void UiFrameRebelRewardInfo::Refresh() {
  // Both stores are reset before any cell is taken, so a second Refresh starts from the first cell
  // again, and _shown is emptied so that Rows reports this fill only.
  _odd.Reset(uiframeType1);
  _even.Reset(uiframeType2);
  _shown.clear();
  const auto parent = tableReward ? tableReward->transform() : transform();
  using State = UiFrameRebelRewardInfoItem::State;
  auto rebel = _rebel;
  // The two-threshold preview: the player's points against POINT1, the
  // guild's against POINT2, and the row's reward group, as they are at the tap.
  Engine::Ref<UiFrameRebelRewardInfo> self(this);
  auto preview = [self](int32_t key) {
    // The row and the list are both checked at the tap, since either may be gone by then. Missing
    // event data counts as 0 points on both sides.
    const auto* row = Zov::Table::Manager::event_reward_point.GetItem(key);
    if (!self || !row) return;
    const auto& now = self->_rebel;
    Popup::OpenPersonalAlliancePointPreview({now ? now->personal_point : 0, row->POINT1, now ? now->guild_point : 0,
                                             row->POINT2, row->REWARD_GROUP});
  };
  int32_t index = 0;
  for (int32_t key : _rowKeys) {
    // Looked up again: a reloaded tableReward never leaves a freed row here.
    const auto* row = Zov::Table::Manager::event_reward_point.GetItem(key);
    if (!row) continue;
    // Counted after the lookup, so a key without a row leaves no gap in the titles or in the odd
    // and even pattern. The first row is 1 and uses uiframeType1, the second is 2 and uses
    // uiframeType2.
    ++index;
    auto item = index % 2 == 1 ? _odd.Next(uiframeType1, parent) : _even.Next(uiframeType2, parent);
    if (!item) continue;
    State state = State::lock;
    // A taken reward is tested first, because its points normally still meet the thresholds and it
    // would otherwise show as open. With POINT1 100 and POINT2 500, 100 personal and 499 guild
    // points stay locked, and 500 guild points open the row. Without event data every row stays
    // locked.
    if (rebel && std::find(rebel->reward_index.begin(), rebel->reward_index.end(), row->KEY) != rebel->reward_index.end()) {
      state = State::complete;
    } else if (rebel && rebel->personal_point >= row->POINT1 && rebel->guild_point >= row->POINT2) {
      // Points equal to a threshold reach it: such a row can be claimed.
      state = State::open;
    }
    item->Set(index, row->KEY, state, preview);
    _shown.push_back(item);
  }
  // The layout runs once all rows are in place, and the scroll position is reset after it so that
  // it works from the new layout.
  if (tableReward) tableReward->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
