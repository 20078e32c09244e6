/*
 * Shows what each rank range of a ranking earns, one slot per range with its item icons.
 * SetContens scans the reward-rank table for a code, expands each matching row's reward group into
 * items, and passes the non-empty ones to Refresh. Refresh takes a slot from the pool and fills it
 * through Set. The pool is created in InitializePage, so that has to run before SetContens for any
 * slot to appear.
 */
#include "screens/events/popup/ui_event_ranking_reward_popup.h"

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/records/commander_records.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "screens/events/slot/ui_event_page_ranking.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Popup {

namespace {

// Ties the field names to the members during static initialisation, for the slot and for the
// popup.
const bool kRankingRewardTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiEventRankingRewardSlot>(UiEventRankingRewardSlot::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &UiEventRankingRewardSlot::labelTitle)
      .Field("table", &UiEventRankingRewardSlot::table)
      .Field("uiframeItemIconSample", &UiEventRankingRewardSlot::uiframeItemIconSample);
  TemplateTypes::Register<UiEventRankingRewardPopup>(UiEventRankingRewardPopup::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("labelTitle", &UiEventRankingRewardPopup::labelTitle)
      .Field("buttonClose", &UiEventRankingRewardPopup::buttonClose)
      .Field("table", &UiEventRankingRewardPopup::table)
      .Field("uiscrollview", &UiEventRankingRewardPopup::uiscrollview)
      .Field("uiframeEventRankingRewardSlot", &UiEventRankingRewardPopup::uiframeEventRankingRewardSlot);
  return true;
}();

using Reward = UiEventRankingRewardSlot::Reward;

// Every item of the reward group's sub-groups, in order; none for an
// unknown group.
std::vector<Reward> RankingRewardItems(int32_t rewardGroup) {
  std::vector<Reward> rewards;
  const auto* group = Zov::Table::Manager::item_group_reward.GetItem(rewardGroup);
  if (!group) return rewards;
  for (int32_t code : group->Groups()) {
    // Declared inside the loop, so each sub-group starts with an empty list and no item is added
    // twice.
    std::vector<Zov::Data::Source::Packet::Item> items;
    Zov::Table::Manager::item_group.GetRewardItemsByCode(code, items);
    for (const auto& item : items) {
      // Item ids arrive as text. An id that does not parse, or that parses to 0, is left out, so
      // the result can be empty even for a known group.
      const auto id = XUtil::TryParseInvariantInt(item.item_id);
      if (id && *id != 0) rewards.push_back({*id, item.amount});
    }
  }
  return rewards;
}

}  // namespace

// ---- slot ----

UiEventRankingRewardSlot::UiEventRankingRewardSlot(const UiEventRankingRewardSlot& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      table(other.table),
      uiframeItemIconSample(other.uiframeItemIconSample) {}

UiEventRankingRewardSlot::~UiEventRankingRewardSlot() = default;

void UiEventRankingRewardSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(table), v(uiframeItemIconSample);
  _items.Visit(v);
}

void UiEventRankingRewardSlot::Awake() {
  UiFrame::Awake();
  (void)kRankingRewardTypes;
  // Hides the sample icon, which serves as the model for the real ones.
  if (uiframeItemIconSample) uiframeItemIconSample->sceneObject()->SetActive(false);
}

// Picks one of three texts, and the order of the tests matters. A maximum of 0 marks an open-ended
// range and is tested first: (101, 0) gives the "and below" text with 101, (1, 1) the single-rank
// text, and (4, 10) the range text with both numbers.
std::string UiEventRankingRewardSlot::Title(int32_t rankMin, int32_t rankMax) {
  using Zov::Extension::ToLocalize;
  if (rankMax == 0) return Zov::Text::Format(ToLocalize(kTextRankAndBelow), rankMin);
  if (rankMax == rankMin) return Zov::Text::Format(ToLocalize(kTextRank), rankMin);
  return Zov::Text::Format(ToLocalize(kTextRankRange), rankMin, rankMax);
}

void UiEventRankingRewardSlot::Set(int32_t rankMin, int32_t rankMax, const std::vector<Reward>& rewards) {
  // Keeps its own copy, since the caller's vector is a local of SetContens and is gone after the
  // loop step.
  _rewards = rewards;
  if (labelTitle) labelTitle->text(Title(rankMin, rankMax));
  // A reused slot shows exactly its own items: spare ones are hidden.
  _items.Reset(uiframeItemIconSample);
  for (const auto& reward : rewards) {
    // Icons go under the table when there is one, otherwise under the slot itself.
    auto item = _items.Next(uiframeItemIconSample, table ? table->transform() : transform());
    if (item) item->Set(reward.itemId, reward.count, std::string());
  }
  // Laid out once all icons are in place, so the popup's outer table can later work with finished
  // slots.
  if (table) table->Reposition();
  // The icons' widgets come from their own template: numbered anew over the slot.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// ---- popup ----

UiEventRankingRewardPopup::UiEventRankingRewardPopup(const UiEventRankingRewardPopup& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      table(other.table),
      uiscrollview(other.uiscrollview),
      uiframeEventRankingRewardSlot(other.uiframeEventRankingRewardSlot) {}

UiEventRankingRewardPopup::~UiEventRankingRewardPopup() = default;

void UiEventRankingRewardPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(table), v(uiscrollview), v(uiframeEventRankingRewardSlot);
}

void UiEventRankingRewardPopup::InitializePage() {
  PopupContent::InitializePage();
  if (uiframeEventRankingRewardSlot) {
    uiframeEventRankingRewardSlot->sceneObject()->SetActive(false);
    // Without a template there is no pool. Slots() then returns an empty list and Refresh does
    // nothing.
    _pool = std::make_shared<Utility::UiFrameItemPool<UiEventRankingRewardSlot>>(uiframeEventRankingRewardSlot);
  }
  Engine::Ref<UiEventRankingRewardPopup> self(this);
  if (buttonClose) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
      if (self) self->Close();
    });
  }
}

std::vector<Engine::Ref<UiEventRankingRewardSlot>> UiEventRankingRewardPopup::Slots() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiEventRankingRewardSlot>>{};
}

void UiEventRankingRewardPopup::SetContens(const std::string& title, int32_t rewardRankCode) {
  // Gives the slots of the previous contents back before new ones are taken, so old ranges do not
  // remain beside the new.
  if (_pool) _pool->PushAll();
  if (labelTitle) labelTitle->text(title);
  // The table's rows in file order.
  _itemLists.clear();
  for (const auto entry : Zov::Table::Manager::event_reward_rank.dicData) {
    const auto* row = entry.value;
    // Several rows may share a code, one per rank range, so the scan goes on after a match.
    if (!row || row->CODE != rewardRankCode) continue;
    // Recorded before the rewards are looked at, so this list also holds rows that get no slot. It
    // stores pointers to table rows, not copies.
    _itemLists.push_back(row);
    const auto rewards = RankingRewardItems(row->REWARD_GROUP);
    // A range without any usable item is skipped instead of showing a title over nothing.
    if (!rewards.empty()) Refresh(row->RANK_MIN, row->RANK_MAX, rewards);
  }
  if (table) table->Reposition();
  // Comes after the table's layout, so the scroll position is reset against the new content.
  if (uiscrollview) uiscrollview->ResetPosition();
}

void UiEventRankingRewardPopup::Refresh(int32_t rankMin, int32_t rankMax,
                                        const std::vector<UiEventRankingRewardSlot::Reward>& rewards) {
  if (!_pool) return;
  // With no table an empty parent is passed on to the pool.
  const Engine::Ref<Engine::Component> parent =
      table ? table.As<Engine::Component>() : Engine::Ref<Engine::Component>();
  auto slot = _pool->Pop(parent);
  if (!slot) return;
  // A pooled slot may still have its old place among its siblings. Moving each one to the end as
  // it is taken makes the display order follow the order of the calls: if ranges 1, 2-3 and 4-10
  // come in that order, they appear in it.
  slot->transform()->SetAsLastSibling();
  slot->Set(rankMin, rankMax, rewards);
}

}  // namespace Zov::Scene::Ui::Content::Event::Popup
