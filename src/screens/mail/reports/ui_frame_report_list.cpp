/*
 * Shows a category's kill, gather and defence reports in one scroll view, with a different card
 * for each kind. Refresh walks the category's mails, records the id and kind of those it can show,
 * and then has the view rebuild. The view calls back with an index into that record, and Fill
 * finds the mail again and writes its data on the card. Card templates come from the frame pool
 * when a kind is first met and are kept for later use. Set must come before Refresh, which reads
 * the stored category.
 */
#include "screens/mail/reports/ui_frame_report_list.h"

#include <utility>

#include "core/ui/ui_frame_pool.h"
#include "core/util/debug/debug.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"
#include "screens/mail/lists/mail_list_paging.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"
#include "screens/mail/reports/ui_mail_report_items.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

namespace {

using ReportListItem = DevKit_::ScrollView_::IScrollViewItem;

const bool kReportListTypes = [] {
  // Registered with no fields: the row is added to a card in code, so no template has to fill it.
  Engine::TemplateTypes::Register<UiFrameReportListRow>(UiFrameReportListRow::FullName);
  using L = UiFrameReportList;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &L::scrollView)
      .Field("uiScrollView", &L::uiScrollView);
  return true;
}();

// A card kind's template: taken from the frame pool under the list on first
// use, kept inactive, and given the row component the view measures.
template <class TCard>
Engine::Ref<ReportListItem> ReportListTemplate(Engine::Ref<TCard>& field, const Engine::Ref<Engine::Transform>& parent) {
  // The caller's field is the cache. If the pool yields nothing the field stays empty, and the
  // next call tries again.
  if (!field) {
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TCard>(parent);
    field = pooled ? pooled->Target() : Engine::Ref<TCard>();
    if (!field) return {};
    field->sceneObject()->SetActive(false);
    field->sceneObject()->template GetOrAddComponent<UiFrameReportListRow>();
  }
  return field->template GetComponent<UiFrameReportListRow>().template As<ReportListItem>();
}

}  // namespace

// ---- the row on a card ----

UiFrameReportListRow::UiFrameReportListRow(const UiFrameReportListRow& other)
    : IScrollViewItemSize(other), _mailId(other._mailId) {}
UiFrameReportListRow::~UiFrameReportListRow() = default;

// The row and the card are components of the same scene object, so the card is looked up and not
// stored. The const_cast lets a const method make that lookup.
Engine::Ref<UiFrameReportListItem> UiFrameReportListRow::Card() const {
  auto* self = const_cast<UiFrameReportListRow*>(this);
  return self->GetComponent<UiFrameReportListItem>();
}

int UiFrameReportListRow::Size() const {
  const auto card = Card();
  return card ? card->Size() : 0;
}

// ---- the list ----

struct UiFrameReportList::Cards {
  // The position here is the index the view passes to its callbacks, so the order must stay the
  // same between a build and the calls that follow it.
  std::vector<std::pair<std::string, Kind>> list;  // mail id and card kind, in list order
};

UiFrameReportList::UiFrameReportList() : _cards(std::make_unique<Cards>()) {}
// A copy shares the scroll view Refs but gets its own empty card record. The category, the
// templates and the initialised flag are not copied, so the copy needs its own Set and Refresh.
UiFrameReportList::UiFrameReportList(const UiFrameReportList& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      IScrollViewControllerSize(other),
      scrollView(other.scrollView),
      uiScrollView(other.uiScrollView),
      _cards(std::make_unique<Cards>()) {}
// Defined here, after Cards, because deleting it through the unique_ptr needs the complete type.
UiFrameReportList::~UiFrameReportList() = default;

// The three templates are visited too, though they are not registered as fields: the list obtains
// them itself.
void UiFrameReportList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(uiScrollView), v(_killTemplate), v(_gatherTemplate), v(_defenceTemplate);
}

void UiFrameReportList::Awake() {
  UiFrame::Awake();
  EnsureInitialized();
  if (uiScrollView) {
    const Engine::Ref<UiFrameReportList> self(this);
    uiScrollView->onDragFinished.AddListener([self] {
      if (!self || !self->uiScrollView) return;
      // The page refreshes the list whenever its category's mails change, a
      // loaded page's among them: the list waits on nothing of its own.
      MailList::MailListPageOnDragEnd(*self->uiScrollView.Get(), self->_categoryId, nullptr);
    });
  }
}

void UiFrameReportList::EnsureInitialized() {
  // Without a scroll view the flag stays false, so a later Refresh can still do the set-up.
  if (_initialized || !scrollView) return;
  scrollView->Initialize(this);
  _initialized = true;
}

UiFrameReportList& UiFrameReportList::Set(const std::string& categoryId) {
  _categoryId = categoryId;
  return *this;
}

// The first match wins, so the order counts: data with both kill_info and defense_info is a Kill.
// Data with none of the three gives None, and Refresh leaves that mail out.
UiFrameReportList::Kind UiFrameReportList::KindOf(const Zov::Data::Source::Packet::ExtraData* extra) {
  if (!extra) return Kind::None;
  if (extra->kill_info) return Kind::Kill;
  if (extra->harvest_info) return Kind::Gather;
  if (extra->defense_info) return Kind::Defence;
  return Kind::None;
}

UiFrameReportList& UiFrameReportList::Refresh(Location location) {
  EnsureInitialized();
  ++_refreshCount;
  _cards->list.clear();
  for (const auto& mail : Data::Manager::Mail::GetMailByCategoryId(_categoryId)) {
    if (!mail) continue;
    // The raw pointer is used only inside this call, while the temporary it comes from is still
    // alive.
    const Kind kind = KindOf(mail->ExtraData().get());
    if (kind == Kind::None) continue;
    // A card whose template cannot be made is left out, so every index still
    // names the mail its card shows.
    if (!TemplateOf(kind)) continue;
    _cards->list.emplace_back(mail->Id, kind);
  }
  // Comes last because the view's callbacks read the card record, which has to be complete by
  // then.
  if (scrollView) scrollView->BuildAndRefresh(location);
  return *this;
}

// Covers each recorded card, on screen or not; ShownCards gives those that have a row.
std::vector<std::string> UiFrameReportList::CardMailIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, kind] : _cards->list) ids.push_back(id);
  return ids;
}

Engine::Ref<ReportListItem> UiFrameReportList::TemplateOf(Kind kind) {
  switch (kind) {
    case Kind::Kill: return ReportListTemplate(_killTemplate, transform());
    case Kind::Defence: return ReportListTemplate(_defenceTemplate, transform());
    case Kind::Gather: return ReportListTemplate(_gatherTemplate, transform());
    case Kind::None: break;
  }
  return {};
}

// Adds one entry per recorded card in the same order, which keeps the view's indexes in step with
// the record. Refresh has already made each template needed here.
void UiFrameReportList::OnBuildScrollViewData(std::vector<Engine::Ref<ReportListItem>>& buildMeta) {
  for (const auto& [id, kind] : _cards->list) buildMeta.push_back(TemplateOf(kind));
}

// Writes the report at this index on the item. The mail is looked up afresh, as it may have been
// dropped or reloaded since Refresh.
void UiFrameReportList::Fill(int index, const Engine::Ref<ReportListItem>& item) {
  if (index < 0 || static_cast<size_t>(index) >= _cards->list.size() || !item) return;
  const auto& [id, kind] = _cards->list[static_cast<size_t>(index)];
  const auto mail = Data::Manager::Mail::GetMailById(id);
  const auto extra = mail ? mail->ExtraData() : nullptr;
  auto row = item.As<UiFrameReportListRow>();
  if (!extra) {
    // The store drops a category's reports before it loads them again: a card
    // filled in that gap stays hidden rather than show the report it had last.
    if (row) row->MailId(std::string());
    item->sceneObject()->SetActive(false);
    return;
  }
  // Needed because a reused card may have been hidden by the branch above.
  item->sceneObject()->SetActive(true);
  if (row) row->MailId(id);
  // The recorded kind picked the card's layout, so it must agree with the data present now before
  // anything is written. The gather card is filled by mail id, the other two from their own data.
  if (kind == Kind::Kill && extra->kill_info) {
    if (auto card = item->GetComponent<UiMailReportItemKill>()) Extension::FillUi(*extra->kill_info, mail->SendTime, *card.Get());
  } else if (kind == Kind::Gather && extra->harvest_info) {
    if (auto card = item->GetComponent<UiMailReportItemGather>()) Extension::FillUi(id, mail->SendTime, *card.Get());
  } else if (kind == Kind::Defence && extra->defense_info) {
    if (auto card = item->GetComponent<UiMailReportItemDefence>()) {
      Extension::FillUi(*extra->defense_info, mail->SendTime, *card.Get());
    }
  }
}

void UiFrameReportList::OnUpdateScrollViewInstance(int index, const Engine::Ref<ReportListItem>& item) {
  Fill(index, item);
}

// Fills the card before measuring, so that Size is asked of a card holding this report and not the
// one it showed before. The same card may thus be filled again when the view updates it.
int UiFrameReportList::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  Fill(index, item.As<ReportListItem>());
  return item ? item->Size() : 0;
}

// Follows list order and skips mails without a row. Each id searches the child rows again, so the
// cost grows with cards times rows.
std::vector<Engine::Ref<UiFrameReportListItem>> UiFrameReportList::ShownCards() const {
  std::vector<Engine::Ref<UiFrameReportListItem>> out;
  for (const auto& [id, kind] : _cards->list) {
    if (auto card = CardOf(id)) out.push_back(card);
  }
  return out;
}

// Matches on the id that Fill wrote on the row. Fill clears it when the data is gone, so a hidden
// card is not returned for its former mail.
Engine::Ref<UiFrameReportListItem> UiFrameReportList::CardOf(const std::string& mailId) const {
  auto* self = const_cast<UiFrameReportList*>(this);
  for (const auto& row : self->sceneObject()->GetComponentsInChildren<UiFrameReportListRow>(false)) {
    if (row->MailId() == mailId) return row->Card();
  }
  return {};
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
