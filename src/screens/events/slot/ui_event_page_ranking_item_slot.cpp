/*
 * Shows the first-place rewards of a ranking as a single block and opens the popups behind its
 * buttons. Both slots share FillFirstPlace, which finds the reward group through the virtual
 * RankCode and fills the block from a row pool. The overall slot adds ranking data, which its Set
 * fetches and its two extra buttons read when tapped. Awake wires the buttons and fixed texts,
 * while Set can run repeatedly to refresh the block.
 */
#include "screens/events/slot/ui_event_page_ranking_item_slot.h"

#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/collect_sector_journey.h"
#include "data/state/progress/event_structures.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/popup/ui_event_ranking_popup.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/slot/ui_event_page_ranking.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

const bool kRankingItemSlotTypes = [] {
  using Engine::TemplateTypes;
  // The base slot is registered ahead of the overall slot, which names it as its parent and adds
  // only its own four fields.
  TemplateTypes::Register<UiEventPageRankingItemSlot>(UiEventPageRankingItemSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiEventPageRankingItemSlot::labelTitle)
      .Field("labelAllButton", &UiEventPageRankingItemSlot::labelAllButton)
      .Field("scrollView", &UiEventPageRankingItemSlot::scrollView)
      .Field("rankingTemplate", &UiEventPageRankingItemSlot::rankingTemplate)
      .Field("table", &UiEventPageRankingItemSlot::table)
      .Field("buttonAll", &UiEventPageRankingItemSlot::buttonAll);
  TemplateTypes::Register<UiEventPageRankingAllItemSlot>(UiEventPageRankingAllItemSlot::FullName)
      .Inherits<UiEventPageRankingItemSlot>()
      .Field("labelRecordButton", &UiEventPageRankingAllItemSlot::labelRecordButton)
      .Field("labelHistoryButton", &UiEventPageRankingAllItemSlot::labelHistoryButton)
      .Field("buttonRecord", &UiEventPageRankingAllItemSlot::buttonRecord)
      .Field("buttonHistory", &UiEventPageRankingAllItemSlot::buttonHistory);
  return true;
}();

// The title is a text id, localized at the time of the tap. If no popup opens, the tap has no
// further effect.
void RankingSlotOpenRewards(int32_t title, int32_t code) {
  auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>();
  if (popup) popup->SetContens(Zov::Extension::ToLocalize(title), code);
}

}  // namespace

// ---- grade ranking ----

UiEventPageRankingItemSlot::UiEventPageRankingItemSlot(const UiEventPageRankingItemSlot& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelAllButton(other.labelAllButton),
      scrollView(other.scrollView),
      rankingTemplate(other.rankingTemplate),
      table(other.table),
      buttonAll(other.buttonAll) {}

UiEventPageRankingItemSlot::~UiEventPageRankingItemSlot() = default;

void UiEventPageRankingItemSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelAllButton), v(scrollView), v(rankingTemplate), v(table), v(buttonAll);
  // The pool holds references of its own to the blocks it made, so they are visited in addition to
  // the template fields.
  _blocks.Visit(v);
}

void UiEventPageRankingItemSlot::Awake() {
  UiFrame::Awake();
  (void)kRankingItemSlotTypes;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelTitle, kTextTitle);
  SetLocalized(labelAllButton, kTextAllRewards);
  if (rankingTemplate) rankingTemplate->sceneObject()->SetActive(false);
  if (buttonAll) {
    // The handler captures nothing, only constants, so it does not depend on this slot still
    // existing.
    Zov::Scene::Ui::Extension::SetClickEvent(buttonAll, [] { RankingSlotOpenRewards(kTextTitle, kRewardRankCode); });
  }
}

void UiEventPageRankingItemSlot::Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>&) {
  // Set is not virtual. A call through a base reference to an overall slot still shows the right
  // band, since RankCode is virtual, but it does not fetch the ranking data.
  FillFirstPlace();
}

std::vector<Engine::Ref<UiEventPageRanking>> UiEventPageRankingItemSlot::Blocks() const { return _blocks.Shown(); }

// Safe to repeat: blocks are hidden and reused, and the table is searched only on the first call.
void UiEventPageRankingItemSlot::FillFirstPlace() {
  _blocks.Reset(rankingTemplate);
  // Looked up once: the table does not change while the page lives. The
  // event code is not part of the match.
  if (!_itemLooked) {
    // Marked before the search, so a miss is remembered too and later fills do not scan the table
    // again. A copied slot starts unmarked and searches for itself.
    _itemLooked = true;
    const int32_t code = RankCode();
    for (const auto entry : Zov::Table::Manager::event_reward_rank.dicData) {
      const auto* row = entry.value;
      // Both ends must be 1. For code 102 a band of ranks 1 to 1 matches, while a band of 1 to 3
      // is passed over although it includes first place. The first match in table order wins.
      if (row && row->CODE == code && row->RANK_MIN == 1 && row->RANK_MAX == 1) {
        _item = row->REWARD_GROUP;
        break;
      }
    }
  }
  // With no matching band, the reset above has already hidden the blocks and the slot shows none.
  // A reward group of 0 still counts as found, because the test is on the optional and not on its
  // number.
  if (_item) {
    auto block = _blocks.Next(rankingTemplate, table ? table->transform() : transform());
    if (block) block->Set(1, *_item);
  }
  // The layout follows the block's own fill, when its cells are already in place. Depths are
  // adjusted last, over everything now under the slot.
  if (table) table->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// ---- overall ranking ----

UiEventPageRankingAllItemSlot::UiEventPageRankingAllItemSlot(const UiEventPageRankingAllItemSlot& other)
    : UiEventPageRankingItemSlot(other),
      labelRecordButton(other.labelRecordButton),
      labelHistoryButton(other.labelHistoryButton),
      buttonRecord(other.buttonRecord),
      buttonHistory(other.buttonHistory) {}

UiEventPageRankingAllItemSlot::~UiEventPageRankingAllItemSlot() = default;

void UiEventPageRankingAllItemSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiEventPageRankingItemSlot::VisitReferences(v);
  v(labelRecordButton), v(labelHistoryButton), v(buttonRecord), v(buttonHistory);
}

void UiEventPageRankingAllItemSlot::Awake() {
  // Must run first: it gives buttonAll the grade ranking's handler (code 102), and the line
  // further down then sets the overall one (code 103).
  UiEventPageRankingItemSlot::Awake();
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelRecordButton, kTextRecord);
  SetLocalized(labelHistoryButton, kTextHistory);
  if (buttonAll) SetClickEvent(buttonAll, [] { RankingSlotOpenRewards(kTextAllTitle, kRewardRankCodeAll); });
  Engine::Ref<UiEventPageRankingAllItemSlot> self(this);
  // Shared by the record and history buttons, each of which keeps a copy. The ranking data is read
  // through self at the tap, so a popup gets what the latest Set fetched and not what existed when
  // the button was wired.
  auto openRanking = [self](int32_t title, Popup::UiEventRankingPopup::eType type) {
    if (!self) return;
    using Type = Popup::UiEventRankingPopup::eType;
    const auto& data = self->_rankingData;
    // Static so that the reference below has an object to bind to when there is no data yet. In
    // that case, such as a tap before the first Set, the popup opens with empty groups.
    static const Popup::RankingGroups kNone;
    const Popup::RankingGroups& groups =
        !data ? kNone : (type == Type::Record_Ranking ? data->ranking_data : data->history_data);
    auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingPopup>();
    if (popup) popup->SetContent(Zov::Extension::ToLocalize(title), type, groups);
  };
  if (buttonRecord) {
    SetClickEvent(buttonRecord, [openRanking] { openRanking(kTextRecord, Popup::UiEventRankingPopup::eType::Record_Ranking); });
  }
  if (buttonHistory) {
    SetClickEvent(buttonHistory,
                  [openRanking] { openRanking(kTextHistory, Popup::UiEventRankingPopup::eType::History_Ranking); });
  }
}

void UiEventPageRankingAllItemSlot::Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>&) {
  // Fetched again on every Set and held by shared pointer, so the slot keeps its data until the
  // next Set replaces it. The block does not use it, as its band comes from the table.
  _rankingData = Zov::Data::Manager::Event::JourneyWarRankingdata();
  FillFirstPlace();
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
