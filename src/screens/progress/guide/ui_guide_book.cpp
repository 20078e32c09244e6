// The guide book's reading page, its pages and its reward frame.
#include "screens/progress/guide/ui_guide_book.h"

#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "data/store/categories/game_guide.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/web_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/guide/ui_guide_web_image.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/progress/guide/ui_guide_book_list.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Guide {

namespace {

namespace ReadX = Zov::Scene::Ui::Extension;
using ReadState = Zov::Data::Target::GameGuide::State;
using ReadPageType = Zov::Data::Target::GameGuide::PageType;
using Zov::Extension::ToLocalize;

// Stringizes the member's own name, so the registered field name and the member pointer cannot
// drift apart; renaming a member renames its field as well.
#define ZOV_READ_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs once during static initialization and registers the page, the reward frame and
// the book, each with its base type and the fields a template can fill. The bool only gives the
// registration a place to run.
const bool kGuideBookTypes = [] {
  using P = UiFramePage;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_READ_FIELD(P, widgetContentType1) ZOV_READ_FIELD(P, labelDescription) ZOV_READ_FIELD(P, widgetContentType2)
      ZOV_READ_FIELD(P, webimage) ZOV_READ_FIELD(P, labelName);
  using R = UiFrameReward;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_READ_FIELD(R, labelTitle) ZOV_READ_FIELD(R, buttonReward) ZOV_READ_FIELD(R, labelRewardButton)
      ZOV_READ_FIELD(R, labelRewardReceived) ZOV_READ_FIELD(R, widgetIcon);
  using B = UiGuideBook;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      ZOV_READ_FIELD(B, labelTitle) ZOV_READ_FIELD(B, uiframePage) ZOV_READ_FIELD(B, uiframeReward)
      ZOV_READ_FIELD(B, table) ZOV_READ_FIELD(B, scrollView);
  return true;
}();
#undef ZOV_READ_FIELD

// An empty reference is skipped, so a template that lacks an optional part still works. It
// switches the part's whole scene object, which takes the children along.
template <class T>
void ReadShow(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Puts a new or recycled item under the table with a neutral position and scale, so nothing is
// left over from its earlier place. The final position comes from the table's Reposition, which
// the caller runs once all items are in.
void ReadPlace(const Engine::Ref<Engine::Transform>& item, const Engine::Ref<Widgets::Table>& table) {
  if (!item || !table) return;
  item->SetParent(table->transform(), false);
  item->localPosition(Engine::Vector3{0, 0, 0});
  item->localScale(Engine::Vector3{1, 1, 1});
}

// Undoes the SetAnchor a longer text made on the same box.
void ReadUnanchor(Widgets::Widget& widget) {
  widget.leftAnchor.target = {};
  widget.rightAnchor.target = {};
  widget.bottomAnchor.target = {};
  widget.topAnchor.target = {};
}

}  // namespace

// ---- page ----

UiFramePage::UiFramePage(const UiFramePage& other)
    : UiFrame(other), widgetContentType1(other.widgetContentType1), labelDescription(other.labelDescription),
      widgetContentType2(other.widgetContentType2), webimage(other.webimage), labelName(other.labelName) {}

// The name label carries a fixed text, so it is set once here and Set leaves it alone.
void UiFramePage::Awake() {
  UiFrame::Awake();
  (void)kGuideBookTypes;
  UiGuideWebImage::RegisterTypes();
  ReadX::SetLocalized(labelName, kTextName);
}

// Fills the cell for one page and keeps a copy of it, because the table's sort reads the page
// number from the cell. Both boxes are hidden first: a recycled cell may still show the other
// kind, and a page of neither type then shows no box at all.
Engine::Ref<UiFramePage> UiFramePage::Set(const Zov::Data::Target::GameGuide::Page& page) {
  _page = page;
  ReadShow(widgetContentType1, false);
  ReadShow(widgetContentType2, false);
  if (page.Type == ReadPageType::Description) {
    ReadShow(widgetContentType1, true);
    ReadX::SetText(labelDescription, page.Content);
    if (widgetContentType1 && labelDescription) {
      // A text of more than four lines takes the box along with it.
      const float lines = labelDescription->printedSize().y / static_cast<float>(labelDescription->fontSize);
      // The label must already hold the new text, as its printed height is what gets measured.
      // With font size 20, a height of 100 gives 5 lines and anchors the box to the label; a
      // height of 80 gives exactly 4, which is not more than four, and leaves it free.
      if (lines > 4.0f) {
        widgetContentType1->SetAnchor(labelDescription->sceneObject(), -136, -16, 16, 42);
      } else {
        // Needed for recycled cells: the page shown before may have been a long text whose anchors
        // are still set.
        ReadUnanchor(*widgetContentType1.Get());
      }
    }
  } else if (page.Type == ReadPageType::Image) {
    ReadShow(widgetContentType2, true);
    // For a picture page the content is the picture's name, not text to print.
    if (webimage) webimage->MainName(page.Content);
  }
  return Engine::Ref<UiFramePage>(this);
}

void UiFramePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetContentType1), v(labelDescription), v(widgetContentType2), v(webimage), v(labelName);
}

// ---- reward ----

UiFrameReward::UiFrameReward(const UiFrameReward& other)
    : UiFrame(other), labelTitle(other.labelTitle), buttonReward(other.buttonReward),
      labelRewardButton(other.labelRewardButton), labelRewardReceived(other.labelRewardReceived),
      widgetIcon(other.widgetIcon) {}

// Defined here, where UiIconItem is a complete type, because the frame owns icon handles for it.
UiFrameReward::~UiFrameReward() = default;

// Sets the fixed texts once. The received label is the exception: the countdown writes over it, so
// Refresh sets its text again when the reward has been received.
void UiFrameReward::Awake() {
  UiFrame::Awake();
  ReadX::SetLocalized(labelTitle, kTextTitle);
  ReadX::SetLocalized(labelRewardButton, kTextClaim);
  ReadX::SetLocalized(labelRewardReceived, kTextReceived);
  Engine::Ref<UiFrameReward> self(this);
  ReadX::SetClickEvent(buttonReward, [self] {
    if (self) self->OnClickReward();
  });
}

// Leaving the page stops the count; the next showing starts it from 0.
void UiFrameReward::OnDisable() {
  StopReadWait();
  UiFrame::OnDisable();
}

// Stops the count if one is running and forgets its handle. A routine that ran to its end has
// already cleared _reading, so it is not stopped a second time, and calling this with nothing
// running does no harm.
void UiFrameReward::StopReadWait() {
  if (_reading) StopCoroutine(_readWaitRoutine);
  _reading = false;
  _readWaitRoutine = {};
}

// Gives the icon of slot i, or an empty reference if the index is out of range, no icon was made
// or the slot is hidden. The hidden check matters because a slot keeps its icon from an earlier
// book with more rewards.
Engine::Ref<Zov::Scene::Ui::UiIconItem> UiFrameReward::Icon(size_t i) const {
  if (i >= iconitem.size() || !iconitem[i] || i >= widgetIcon.size() || !widgetIcon[i] ||
      !widgetIcon[i]->sceneObject()->activeSelf()) {
    return {};
  }
  return iconitem[i]->Target();
}

// The reward icons depend only on the book, so they are filled here; a mere change of state goes
// through Refresh and leaves them alone. Without a book the slots stay as they are and Refresh
// treats the state as None.
Engine::Ref<UiFrameReward> UiFrameReward::Set(const std::shared_ptr<Zov::Data::Target::GameGuide::Book>& book) {
  _book = book;
  if (book) SetGuideRewardSlots(widgetIcon, iconitem, *book);
  return Refresh();
}

// Matches the button and the label to the book's state. The two are never shown together: the
// label serves as countdown while the book is unread and as the received mark after the claim.
Engine::Ref<UiFrameReward> UiFrameReward::Refresh() {
  const ReadState state = _book ? _book->State_ : ReadState::None;
  switch (state) {
    case ReadState::None:
      ReadShow(buttonReward, false);
      ReadShow(labelRewardReceived, true);
      // A running count ends before a new one starts, so two routines never add to the same time.
      StopReadWait();
      // The count starts only while the frame is really showing. A hidden frame gets its count
      // from a later Refresh.
      if (sceneObject()->activeInHierarchy()) {
        _readWaitRoutine = StartCoroutine(ReadWait());
        _reading = true;
      }
      break;
    case ReadState::Complete:
      ReadShow(buttonReward, true);
      ReadShow(labelRewardReceived, false);
      break;
    case ReadState::RewardReceived:
      ReadShow(buttonReward, false);
      ReadShow(labelRewardReceived, true);
      // The countdown may have left its last text in this label.
      ReadX::SetLocalized(labelRewardReceived, kTextReceived);
      break;
  }
  return Engine::Ref<UiFrameReward>(this);
}

// Adds up frame time until the needed time from the event table is reached, writing the rest into
// the label on each frame. Then it reports the chapter to the server. It does not change the
// book's state itself: the claim button appears when a later Refresh finds the state Complete.
Engine::Routine UiFrameReward::ReadWait() {
  const float needTime = Zov::Table::Manager::event_config.GetFloat(kNeedTimeKey);
  // Reset at the start of the routine, so time from an interrupted count is never carried over.
  _viewTiem = 0.0f;
  while (_viewTiem < needTime) {
    // The frame's time is added before the text is written. With 30 needed and a first frame of
    // 0.02, the label starts from 29.98 and shows 29, not 30.
    _viewTiem += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    ReadX::SetText(labelRewardReceived,
                   Zov::Text::Format("{0}({1} : {2})", ToLocalize(kTextReadFirst), ToLocalize(kTextSeconds),
                                     Zov::Number::TruncToInt32(needTime - _viewTiem)));
    co_await Engine::WaitForNextFrame{};
  }
  // Cleared before the request goes out, so that a Refresh or a disable coming afterwards does not
  // try to stop a routine that has finished counting.
  _reading = false;
  if (_book) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GamaGuideComplete>(_book->Chapter),
                                 LockType::Delayed);
  }
}

// Checks the state again at the moment of the click instead of relying on the button's visibility.
// Without a book or in any state but Complete, the player gets a toast and nothing is sent.
void UiFrameReward::OnClickReward() {
  if (!_book || _book->State_ != ReadState::Complete) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextReadFirst));
    return;
  }
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GamaGuideReward>(_book->Chapter),
                               LockType::Delayed);
}

void UiFrameReward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(buttonReward), v(labelRewardButton), v(labelRewardReceived);
  for (auto& w : widgetIcon) v(w);
}

// ---- book ----

UiGuideBook::UiGuideBook(const UiGuideBook& other)
    : UiPageForZov(other), labelTitle(other.labelTitle), uiframePage(other.uiframePage),
      uiframeReward(other.uiframeReward), table(other.table), scrollView(other.scrollView) {}

// The _built flag keeps a second call from binding the handler twice. The page template is hidden,
// since only its clones are to appear in the table.
void UiGuideBook::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  ReadShow(uiframePage, false);
  // Pages by their number, the reward frame after them.
  if (table) {
    table->sorting = Widgets::Table::Sorting::Custom;
    table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto pa = a ? a->sceneObject()->GetComponent<UiFramePage>() : Engine::Ref<UiFramePage>();
      auto pb = b ? b->sceneObject()->GetComponent<UiFramePage>() : Engine::Ref<UiFramePage>();
      if (pa && pb) return pa->PagetNumber() < pb->PagetNumber();
      // Reached when at least one of the two is not a page. It is true only for a page against a
      // non-page, so pages 1 and 2 come before the reward frame; two non-pages give false both
      // ways, which keeps the order strict as a sort requires.
      return static_cast<bool>(pa) && !pb;
    };
  }
  Engine::Ref<UiGuideBook> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GameGuide>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::GameGuide>& guide) {
        if (self && guide) self->Refresh(*guide);
      },
      EventBind::OpenAndClose);
}

// The title and the close style belong to the surrounding content page. If there is none among the
// parents, this step is skipped.
void UiGuideBook::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::close;
    data->Title = Zov::Data::Manager::GameGuide::EventName();
    shell->SetContent(data);
  }
}

// Shows a book: old page cells go back to the pool, one cell is taken for each page, the reward
// frame is filled, and layout and scrolling follow last. An empty book is stored, but the cells on
// screen are left as they were.
Engine::Ref<UiGuideBook> UiGuideBook::Set(const std::shared_ptr<Zov::Data::Target::GameGuide::Book>& book) {
  _book = book;
  if (!book) return Engine::Ref<UiGuideBook>(this);
  ReadX::SetText(labelTitle, Zov::Text::Format(ToLocalize(UiFrameBookCover::kTextTitle), book->Chapter));
  // All cells are returned before any is taken, so going from a book of 5 pages to one of 3 makes
  // no new clones and leaves 2 parked.
  for (auto& cell : visibleItems) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    pool.push_back(cell);
  }
  visibleItems.clear();
  for (const auto& page : book->Pages) {
    Engine::Ref<UiFramePage> cell;
    // Passes over pool entries that have become empty, until a usable cell turns up or the pool
    // runs out.
    while (!cell && !pool.empty()) {
      cell = pool.back();
      pool.pop_back();
    }
    if (!cell && uiframePage) cell = Engine::Instantiate(uiframePage->sceneObject())->GetComponent<UiFramePage>();
    if (!cell) continue;
    ReadPlace(cell->transform(), table);
    DevKit_::UI_::HandOutOwnClone(cell);
    visibleItems.push_back(cell);
    // Set must run before the table's Reposition below, because the sort reads the page number
    // stored by it.
    cell->Set(page);
  }
  if (uiframeReward) {
    ReadPlace(uiframeReward->transform(), table);
    // Activated before its Set, since the reading count starts only on a frame that is active. The
    // other way round, an unread book would open without a countdown.
    uiframeReward->sceneObject()->SetActive(true);
    uiframeReward->Set(book);
  }
  if (table) table->Reposition();
  // Comes after the layout, so the reading position is reset for the new content and not for the
  // previous book's.
  if (scrollView) scrollView->ResetPosition();
  return Engine::Ref<UiGuideBook>(this);
}

// The book's state moved: the reward frame follows it (an unread book counts
// its reading time again from 0).
void UiGuideBook::Refresh(const Zov::Data::Target::GameGuide&) {
  if (uiframeReward && _book) uiframeReward->Refresh();
}

// Parked pages are visited as well as visible ones, since the pool holds on to them for the next
// book. A new reference member has to be added here too.
void UiGuideBook::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelTitle), v(uiframePage), v(uiframeReward), v(table), v(scrollView);
  for (auto& c : visibleItems) v(c);
  for (auto& c : pool) v(c);
}

}  // namespace Zov::Scene::Ui::Content::Guide
