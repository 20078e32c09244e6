#include "screens/events/collectlegacy/ui_frame_collect_reward_list.h"

#include <algorithm>

#include "data/state/progress/collect_sector_journey.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_small_behaviours.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

// The list waits for the table to lay its rows out before it centres.
constexpr int kCrlCenterDelayFrames = 2;

const bool kCollectRewardListTypes = [] {
  using Engine::TemplateTypes;
  using List = UiFrameCollectRewardList;
  TemplateTypes::Register<List>(List::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeRewardItem", &List::uiframeRewardItem)
      .Field("uiscrollviewReward", &List::uiscrollviewReward)
      .Field("tableReward", &List::tableReward)
      .Field("uicenteronchildReward", &List::uicenteronchildReward)
      .Field("scrollscalefocusReward", &List::scrollscalefocusReward)
      .Field("wrapcontentReward", &List::wrapcontentReward);
  return true;
}();

const Zov::Data::Target::TargetEventCollect::Collect* CrlStateOf(int32_t eventCode) {
  const auto target = Zov::Data::Manager::Event::EventCollect();
  if (!target) return nullptr;
  const auto it = target->Data().find(eventCode);
  return it == target->Data().end() ? nullptr : &it->second;
}

}  // namespace

UiFrameCollectRewardList::UiFrameCollectRewardList(const UiFrameCollectRewardList& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      uiframeRewardItem(other.uiframeRewardItem),
      uiscrollviewReward(other.uiscrollviewReward),
      tableReward(other.tableReward),
      uicenteronchildReward(other.uicenteronchildReward),
      scrollscalefocusReward(other.scrollscalefocusReward),
      wrapcontentReward(other.wrapcontentReward) {}

UiFrameCollectRewardList::~UiFrameCollectRewardList() = default;

void UiFrameCollectRewardList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeRewardItem), v(uiscrollviewReward), v(tableReward), v(uicenteronchildReward);
  v(scrollscalefocusReward), v(wrapcontentReward);
  v(_centeredObject), v(_centerPossibleItem), v(*_scaledRows);
  _itemPool.Visit(v);
}

void UiFrameCollectRewardList::Awake() {
  UiFrame::Awake();
  (void)kCollectRewardListTypes;
  if (uiframeRewardItem) uiframeRewardItem->sceneObject()->SetActive(false);
  const Engine::Ref<UiFrameCollectRewardList> self(this);
  if (uicenteronchildReward) {
    uicenteronchildReward->onCenter.AddListener([self](const Engine::Ref<Engine::SceneObject>& centered) {
      if (self) self->_centeredObject = centered;
    });
    // Once a centring has arrived the centred row opens and the others close.
    uicenteronchildReward->onFinished.Add([self] {
      if (!self) return;
      for (const auto& row : self->Rows()) {
        if (row) row->PlayAnimation(row->sceneObject() == self->_centeredObject ? "Open" : "Close");
      }
    });
  }
}

UiFrameCollectRewardList& UiFrameCollectRewardList::Set(int32_t event_code) {
  _eventCode = event_code;
  // The row an earlier setting centred is one of that setting's rows: kept,
  // the refresh would only redraw those, a row whose level went included,
  // where a new list lays out the event's levels as they stand.
  _centeredObject = {};
  Refresh(false);
  return *this;
}

std::vector<Engine::Ref<UiFrameCollectRewardListItem>> UiFrameCollectRewardList::Rows() const { return _itemPool.Shown(); }

Engine::Ref<UiFrameCollectRewardListItem> UiFrameCollectRewardList::CenteredRow() const {
  for (const auto& row : _itemPool.Shown()) {
    if (row && _centeredObject && row->sceneObject() == _centeredObject) return row;
  }
  return {};
}

void UiFrameCollectRewardList::RefreshCenterPossibleItem() {
  _centerPossibleItem.clear();
  const auto* state = CrlStateOf(_eventCode);
  if (!state) return;
  const auto taken = [state](int32_t key) {
    const auto& keys = state->RecieveRewardKeys;
    return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
  };
  Engine::Ref<UiFrameCollectRewardListItem> current;
  for (const auto& row : _itemPool.Shown()) {
    const auto* data = row ? row->CurrentItemData() : nullptr;
    if (!data) continue;
    if (data->LEVEL < state->Level && !taken(data->KEY)) _centerPossibleItem.push_back(row);
    if (data->LEVEL == state->Level && !current) current = row;
  }
  if (current) _centerPossibleItem.push_back(current);
}

void UiFrameCollectRewardList::Refresh(bool /*is_view_refresh*/) {
  RefreshCenterPossibleItem();
  if (const auto centered = CenteredRow();
      centered && std::find(_centerPossibleItem.begin(), _centerPossibleItem.end(), centered) != _centerPossibleItem.end()) {
    for (const auto& row : _itemPool.Shown()) {
      if (row) row->Refresh();
    }
    return;
  }
  _itemPool.Reset(uiframeRewardItem);
  _centeredObject = {};
  const auto parent = tableReward ? tableReward->transform() : Engine::Ref<Engine::Transform>();
  if (const auto* state = CrlStateOf(_eventCode)) {
    for (const auto* row : state->RewardList()) {
      if (!row) continue;
      if (auto item = _itemPool.Next(uiframeRewardItem, parent)) item->Set(row->SUB_KEY, row->KEY);
    }
  }
  _scaledRows->clear();
  for (const auto& row : _itemPool.Shown()) {
    if (row) _scaledRows->push_back(row->transform());
  }
  if (scrollscalefocusReward) scrollscalefocusReward->Set(uiscrollviewReward, _scaledRows);
  if (wrapcontentReward) {
    const auto rowWidget = uiframeRewardItem ? uiframeRewardItem->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
    if (rowWidget) wrapcontentReward->itemSize = rowWidget->width();
    wrapcontentReward->SortBasedOnScrollMovement();
  }
  if (tableReward) tableReward->Reposition();
  // The table lays each row out from its corner, the wrapping content about
  // its centre, and the rows are made for the latter. The wrap's own start
  // sorts once more after a fill made before it, so the first drawing shows
  // its layout; a later rebuild ends the same way.
  if (wrapcontentReward) wrapcontentReward->SortBasedOnScrollMovement();
  if (uiscrollviewReward) uiscrollviewReward->ResetPosition();
  _centerDelay = kCrlCenterDelayFrames;
}

void UiFrameCollectRewardList::Update() {
  UiFrame::Update();
  if (_centerDelay < 0) return;
  if (_centerDelay-- > 0) return;
  CenterOnDelayed();
}

void UiFrameCollectRewardList::CenterOnDelayed() {
  RefreshCenterPossibleItem();
  if (!uicenteronchildReward) return;
  uicenteronchildReward->Recenter();
  // The first candidate is a claimable past level when there is one, else the current level.
  if (_centerPossibleItem.empty()) return;  // nothing to centre on
  const auto& target = _centerPossibleItem.front();
  uicenteronchildReward->CenterOn(target->transform());
  _centeredObject = target->sceneObject();
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
