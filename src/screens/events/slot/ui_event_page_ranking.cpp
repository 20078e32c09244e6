/*
 * Turns a reward group into a row of item cells under a rank line. The block looks up the group,
 * gathers the items of its codes, and asks its row pool for a cell per item found in the item
 * table. Each cell borrows an icon on its first fill, refills that same icon afterwards and gives
 * it back when destroyed. Because cells are hidden and reused between fills, everything a cell
 * shows has to be set again in its Set.
 */
#include "screens/events/slot/ui_event_page_ranking.h"

#include <algorithm>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/records/commander_records.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

// Registers the cell and the block together, so the one constant covers both types.
const bool kPageRankingTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiEventPageRankingItem>(UiEventPageRankingItem::FullName)
      .Inherits<UiFrame>()
      .Field("widgetIcon", &UiEventPageRankingItem::widgetIcon)
      .Field("labelName", &UiEventPageRankingItem::labelName);
  TemplateTypes::Register<UiEventPageRanking>(UiEventPageRanking::FullName)
      .Inherits<UiFrame>()
      .Field("pairRank", &UiEventPageRanking::pairRank)
      .Field("itemTemplate", &UiEventPageRanking::itemTemplate)
      .Field("grid", &UiEventPageRanking::grid);
  return true;
}();

}  // namespace

// ---- reward cell ----

UiEventPageRankingItem::UiEventPageRankingItem(const UiEventPageRankingItem& other)
    : UiFrame(other), widgetIcon(other.widgetIcon), labelName(other.labelName) {}

UiEventPageRankingItem::~UiEventPageRankingItem() = default;

void UiEventPageRankingItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetIcon), v(labelName);
}

void UiEventPageRankingItem::Awake() {
  UiFrame::Awake();
  (void)kPageRankingTypes;
}

void UiEventPageRankingItem::OnDestroy() {
  // The icon goes back to the pool before the handle is cleared, as the handle is the cell's only
  // way to reach it. The base teardown comes last.
  if (_icon) _icon->RestoreToPool();
  _icon.reset();
  UiFrame::OnDestroy();
}

void UiEventPageRankingItem::Set(int32_t itemId, int64_t count, const std::string& title) {
  _itemId = itemId;
  _count = count;
  if (labelName) labelName->text(title);
  // Borrowed once per cell: a second fill finds the handle set and goes straight to the refill
  // below. If no icon was obtained, the next Set tries again.
  if (!_icon) {
    _icon = UiIconItem::Get();
    if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) {
      icon->sceneObject()->SetActive(true);
      // Without a widgetIcon the icon is fitted to the cell itself.
      Utility::Extensions::SetParentFit(icon, widgetIcon ? widgetIcon->transform() : transform());
      // Depths are adjusted after the icon has joined the cell, so that the icon is part of the
      // hierarchy being adjusted.
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) icon->Set(itemId, count);
  // Attached on every fill, since a reused cell may now stand for a different item. A cell without
  // widgetIcon gets no tooltip.
  if (widgetIcon) Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(widgetIcon, itemId);
}

// ---- ranking block ----

UiEventPageRanking::UiEventPageRanking(const UiEventPageRanking& other)
    : UiFrame(other), pairRank(other.pairRank), itemTemplate(other.itemTemplate), grid(other.grid) {}

UiEventPageRanking::~UiEventPageRanking() = default;

void UiEventPageRanking::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(pairRank), v(itemTemplate), v(grid);
  _items.Visit(v);
}

void UiEventPageRanking::Awake() {
  UiFrame::Awake();
  (void)kPageRankingTypes;
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
}

// The rank line is written before the group is looked up, so it stays correct even when there turn
// out to be no rewards.
void UiEventPageRanking::Set(int32_t rank, int32_t rewardGroup) {
  if (pairRank) pairRank->Set(Zov::Text::Format(Zov::Extension::ToLocalize(kTextRank), rank));
  // The cells of an earlier fill go first: a group without its row shows none.
  _items.Reset(itemTemplate);
  const auto* group = Zov::Table::Manager::item_group_reward.GetItem(rewardGroup);
  if (!group) return;
  auto codes = group->Groups();
  // Cells follow ascending code order, whatever order the group lists them in: codes 30, 10, 20
  // are read as 10, 20, 30.
  std::sort(codes.begin(), codes.end());
  std::vector<Zov::Data::Source::Packet::Item> items;
  for (int32_t code : codes) Zov::Table::Manager::item_group.GetRewardItemsByCode(code, items);
  for (const auto& item : items) {
    // The record carries its item id as text. An id that does not parse, or that the item table
    // lacks, is skipped before a cell is requested, so it leaves no blank cell. Items are not
    // merged: the same id listed twice gives two cells.
    const auto id = XUtil::TryParseInvariantInt(item.item_id);
    const auto* base = id ? Zov::Table::Manager::item_base.GetItem(*id) : nullptr;
    if (!base) continue;
    auto cell = _items.Next(itemTemplate, grid ? grid->transform() : transform());
    if (cell) cell->Set(base->KEY, item.amount, base->NAME());
  }
  // Laid out once, after the last cell has been handed out and filled.
  if (grid) grid->Reposition();
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
