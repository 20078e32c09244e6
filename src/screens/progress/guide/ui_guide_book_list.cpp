// The guide book's entry screen, its covers and the reward overview.
#include "screens/progress/guide/ui_guide_book_list.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/store/categories/game_guide.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/framework/ui_small_behaviours.h"
#include "ui/kit/element_button.h"
#include "screens/progress/guide/ui_guide_book.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Guide {

namespace {

namespace BookX = Zov::Scene::Ui::Extension;
using BookState = Zov::Data::Target::GameGuide::State;
using Zov::Extension::ToLocalize;

#define ZOV_BOOK_FIELD(Class, name) .Field(#name, &Class::name)
// Registers the cover, the reward row, the popup and the list during static initialization, before
// any of them is created from a template.
const bool kGuideBookListTypes = [] {
  using C = UiFrameBookCover;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_BOOK_FIELD(C, sprite) ZOV_BOOK_FIELD(C, labelTitle) ZOV_BOOK_FIELD(C, labelDescription)
      ZOV_BOOK_FIELD(C, buttonStart) ZOV_BOOK_FIELD(C, spriteButton) ZOV_BOOK_FIELD(C, labelButton)
      ZOV_BOOK_FIELD(C, reddotButton);
  using R = UiFrameRewardByBookRead;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_BOOK_FIELD(R, labelTitle) ZOV_BOOK_FIELD(R, widgetIcon) ZOV_BOOK_FIELD(R, widgetCompleted)
      ZOV_BOOK_FIELD(R, labelCompleted);
  using P = UiPopupRewardInformation;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      ZOV_BOOK_FIELD(P, labelTitle) ZOV_BOOK_FIELD(P, buttonClose) ZOV_BOOK_FIELD(P, uiframeRewardByBookRead)
      ZOV_BOOK_FIELD(P, table) ZOV_BOOK_FIELD(P, scrollView);
  using L = UiGuideBookList;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      ZOV_BOOK_FIELD(L, webimage) ZOV_BOOK_FIELD(L, labelProgressTitle) ZOV_BOOK_FIELD(L, labelProgressValue)
      ZOV_BOOK_FIELD(L, sprite) ZOV_BOOK_FIELD(L, buttonStatus) ZOV_BOOK_FIELD(L, labelStatusButton)
      ZOV_BOOK_FIELD(L, uiframeBookCover) ZOV_BOOK_FIELD(L, uiscrollview) ZOV_BOOK_FIELD(L, table)
      ZOV_BOOK_FIELD(L, indicator);
  return true;
}();
#undef ZOV_BOOK_FIELD

// Tolerates a missing part, so callers need not check optional template fields one by one.
template <class T>
void BookShow(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Sorts a table's children by the `Index` of the frame each carries.
template <class Cell>
void SortByIndex(const Engine::Ref<Widgets::Table>& table) {
  // The sort is set once; the function runs again at each layout and reads the cells' current
  // books, so recycled cells need no further setup.
  if (!table) return;
  table->sorting = Widgets::Table::Sorting::Custom;
  table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
    auto ca = a ? a->sceneObject()->GetComponent<Cell>() : Engine::Ref<Cell>();
    auto cb = b ? b->sceneObject()->GetComponent<Cell>() : Engine::Ref<Cell>();
    // A child without such a frame counts as 0, the same as a cell without a book. Children with
    // 3, no frame and 1 end up as no frame, 1, 3.
    return (ca ? ca->Index() : 0) < (cb ? cb->Index() : 0);
  };
}

// A cell from the pool, or a new copy of the template, shown as made in an
// opening of its own.
template <class Cell>
Engine::Ref<Cell> TakeCell(std::vector<Engine::Ref<Cell>>& pool, const Engine::Ref<Cell>& tmpl,
                           const Engine::Ref<Widgets::Table>& table) {
  Engine::Ref<Cell> cell;
  // Entries that have become empty are dropped on the way; a clone is made only when the pool
  // gives nothing.
  while (!cell && !pool.empty()) {
    cell = pool.back();
    pool.pop_back();
  }
  if (!cell && tmpl) cell = Engine::Instantiate(tmpl->sceneObject())->template GetComponent<Cell>();
  // Without a pooled cell or a template there is nothing to show, and callers skip that book.
  if (!cell) return cell;
  if (table) {
    // Done for recycled cells too, so an old offset or scale does not survive into the new layout.
    cell->transform()->SetParent(table->transform(), false);
    cell->transform()->localPosition(Engine::Vector3{0, 0, 0});
    cell->transform()->localScale(Engine::Vector3{1, 1, 1});
  }
  DevKit_::UI_::HandOutOwnClone(cell);
  return cell;
}

// Parks the visible cells and moves them to the pool. It has to run before the TakeCell loop of a
// rebuild, or each rebuild would clone a full new set. Clearing the visible list at the end keeps
// a cell from being in both lists.
template <class Cell>
void ReturnCells(std::vector<Engine::Ref<Cell>>& visible, std::vector<Engine::Ref<Cell>>& pool) {
  for (auto& cell : visible) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    pool.push_back(cell);
  }
  visible.clear();
}

}  // namespace

// Shared by the reading page's reward frame and the rows of the reward overview. Slot i shows
// reward i: with 3 rewards and 5 slots, the first three are filled and the last two hidden.
// Rewards beyond the slots, or beyond the fifth, are not shown.
void SetGuideRewardSlots(const std::vector<Engine::Ref<Widgets::Widget>>& slots,
                         std::vector<IconHandle<Zov::Scene::Ui::UiIconItem>>& icons,
                         const Zov::Data::Target::GameGuide::Book& book) {
  const auto& rewards = book.RewardItems();
  // Grows only and never shrinks, so icons made earlier are kept and icons[i] is valid for each
  // slot below.
  if (icons.size() < slots.size()) icons.resize(slots.size());
  for (size_t i = 0; i < slots.size() && i < 5; ++i) {
    const auto& slot = slots[i];
    if (!slot) continue;
    const bool shown = rewards.size() > i;
    slot->sceneObject()->SetActive(shown);
    // A slot hidden here keeps its icon, ready for the next book that has enough rewards.
    if (!shown) continue;
    auto& handle = icons[i];
    // The icon is made and fitted into its slot once; after that only its item and count change.
    if (!handle) {
      handle = Zov::Scene::Ui::UiIconItem::Get();
      if (auto icon = handle ? handle->Target() : Engine::Ref<Zov::Scene::Ui::UiIconItem>()) {
        icon->sceneObject()->SetActive(true);
        Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, slot->transform());
      }
    }
    // Attached again on each call, because the slot may now stand for another item.
    Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(slot, rewards[i].ID);
    // Asked for again here, since the handle may be empty or may have been made in an earlier
    // call.
    if (auto icon = handle ? handle->Target() : Engine::Ref<Zov::Scene::Ui::UiIconItem>()) {
      icon->Set(rewards[i].ID, rewards[i].Count);
    }
  }
  // Slots from the sixth on are hidden whatever the book holds, so nothing from the template shows
  // through.
  for (size_t i = 5; i < slots.size(); ++i) BookShow(slots[i], false);
}

// ---- cover ----

UiFrameBookCover::UiFrameBookCover(const UiFrameBookCover& other)
    : UiFrame(other), sprite(other.sprite), labelTitle(other.labelTitle), labelDescription(other.labelDescription),
      buttonStart(other.buttonStart), spriteButton(other.spriteButton), labelButton(other.labelButton),
      reddotButton(other.reddotButton) {}

// The click reads _book when it happens, not when the handler is bound. A recycled cover therefore
// opens the book it shows now, and one without a book does nothing.
void UiFrameBookCover::Awake() {
  UiFrame::Awake();
  (void)kGuideBookListTypes;
  Engine::Ref<UiFrameBookCover> self(this);
  BookX::SetClickEvent(buttonStart, [self] {
    if (!self || !self->_book) return;
    // The page is opened first and given its book afterwards, because its reward frame starts
    // counting only when active.
    if (auto page = Zov::UI_::OpenContent<UiGuideBook>(std::string())) page->Set(self->_book);
  });
}

// Sort key for both the table and the list's own order; 0 without a book.
int32_t UiFrameBookCover::Index() const { return _book ? _book->MetaKey : 0; }

// Fills the cover from the book and can be called again for a recycled cell, as each part is set
// in either state. An empty book is stored, but the earlier looks remain.
Engine::Ref<UiFrameBookCover> UiFrameBookCover::Set(const GuideBookPtr& book) {
  _book = book;
  if (!book) return Engine::Ref<UiFrameBookCover>(this);
  if (sprite) sprite->spriteName = book->ListIconName;
  BookX::SetText(labelTitle, Zov::Text::Format(ToLocalize(kTextTitle), book->Chapter));
  BookX::SetText(labelDescription, book->Description);
  // Only a received reward counts here. A book that is read but not yet claimed (Complete) still
  // has the normal button text and the dot, which keeps pointing the player to the open claim.
  const bool rewarded = book->State_ == BookState::RewardReceived;
  BookX::SetLocalized(labelButton, rewarded ? kTextReadAgain : kTextRead);
  if (spriteButton) spriteButton->spriteName = rewarded ? "btn_small_03" : "btn_small_02";
  if (reddotButton) reddotButton->Set(rewarded ? Zov::Scene::Ui::Content::UiReddot::State::None : Zov::Scene::Ui::Content::UiReddot::State::Dot, 0);
  return Engine::Ref<UiFrameBookCover>(this);
}

void UiFrameBookCover::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(sprite), v(labelTitle), v(labelDescription), v(buttonStart), v(spriteButton), v(labelButton), v(reddotButton);
}

// ---- reward row ----

UiFrameRewardByBookRead::UiFrameRewardByBookRead(const UiFrameRewardByBookRead& other)
    : UiFrame(other), labelTitle(other.labelTitle), widgetIcon(other.widgetIcon),
      widgetCompleted(other.widgetCompleted), labelCompleted(other.labelCompleted) {}

// Defaulted here, where the icon type held by the row's handles is complete.
UiFrameRewardByBookRead::~UiFrameRewardByBookRead() = default;

// The completed text never changes; Set only shows or hides the widget around it.
void UiFrameRewardByBookRead::Awake() {
  UiFrame::Awake();
  BookX::SetLocalized(labelCompleted, kTextCompleted);
}

int32_t UiFrameRewardByBookRead::Index() const { return _book ? _book->MetaKey : 0; }

// Applies the same checks as the reading page's reward frame: a hidden slot gives an empty
// reference even if it still owns an icon from an earlier book.
Engine::Ref<Zov::Scene::Ui::UiIconItem> UiFrameRewardByBookRead::Icon(size_t i) const {
  if (i >= iconitem.size() || !iconitem[i] || i >= widgetIcon.size() || !widgetIcon[i] ||
      !widgetIcon[i]->sceneObject()->activeSelf()) {
    return {};
  }
  return iconitem[i]->Target();
}

// Shows one book's title, mark and rewards. As with the cover, an empty book changes only the
// stored pointer and thereby the sort key, which becomes 0.
Engine::Ref<UiFrameRewardByBookRead> UiFrameRewardByBookRead::Set(const GuideBookPtr& book) {
  _book = book;
  if (!book) return Engine::Ref<UiFrameRewardByBookRead>(this);
  BookX::SetText(labelTitle, Zov::Text::Format(ToLocalize(UiFrameBookCover::kTextTitle), book->Chapter));
  // A book waiting for its claim is not marked yet; the mark needs the state RewardReceived. It is
  // set both ways because rows are recycled.
  BookShow(widgetCompleted, book->State_ == BookState::RewardReceived);
  SetGuideRewardSlots(widgetIcon, iconitem, *book);
  return Engine::Ref<UiFrameRewardByBookRead>(this);
}

void UiFrameRewardByBookRead::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(widgetCompleted), v(labelCompleted);
  for (auto& w : widgetIcon) v(w);
}

// ---- reward overview ----

UiPopupRewardInformation::UiPopupRewardInformation(const UiPopupRewardInformation& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      uiframeRewardByBookRead(other.uiframeRewardByBookRead), table(other.table), scrollView(other.scrollView) {}

// One-time setup behind _built: the row template is hidden, the close button is bound and the
// table gets its order. The rows themselves are made at each opening.
void UiPopupRewardInformation::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  BookShow(uiframeRewardByBookRead, false);
  BookX::SetLocalized(labelTitle, kTextTitle);
  Engine::Ref<UiPopupRewardInformation> self(this);
  BookX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  SortByIndex<UiFrameRewardByBookRead>(table);
}

// Rebuilds the rows from the stored guide at each opening, reusing the parked ones. The popup
// binds no guide event of its own, so the rows show the states as they were when it opened.
void UiPopupRewardInformation::OnOpen() {
  PopupContent::OnOpen();
  ReturnCells(visibleItems, pool);
  for (const auto& book : Zov::Data::Manager::GameGuide::Books()) {
    auto row = TakeCell(pool, uiframeRewardByBookRead, table);
    if (!row) continue;
    visibleItems.push_back(row);
    row->Set(book);
  }
  // Runs after each row has its book, since the sort reads the key through it.
  if (table) table->Reposition();
  if (scrollView) scrollView->ResetPosition();
}

// Covers parked rows too, which stay in the pool between openings.
void UiPopupRewardInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(uiframeRewardByBookRead), v(table), v(scrollView);
  for (auto& r : visibleItems) v(r);
  for (auto& r : pool) v(r);
}

// ---- list ----

UiGuideBookList::UiGuideBookList(const UiGuideBookList& other)
    : UiPageForZov(other), webimage(other.webimage), labelProgressTitle(other.labelProgressTitle),
      labelProgressValue(other.labelProgressValue), sprite(other.sprite), buttonStatus(other.buttonStatus),
      labelStatusButton(other.labelStatusButton), uiframeBookCover(other.uiframeBookCover),
      uiscrollview(other.uiscrollview), table(other.table), indicator(other.indicator) {}

std::string UiGuideBookList::ProgressText(int read, int total) {
  // Cut, not rounded, to a tenth of a percent: 2 of 3 is 66.6%.
  if (total <= 0) return "0%";
  // The total is above 0 here, so the division is defined. Scaling by 1000 moves the tenths of a
  // percent into the whole part: 1 of 8 gives 125.
  const float value = static_cast<float>(read) / static_cast<float>(total) * 1000.0f;
  const int tenths = static_cast<int>(value);
  const int whole = tenths / 10;
  // 125 splits into 12 and 5 and gives "12.5%". For 1 of 2 the value is 500, the rest is 0, and
  // the text is "50%" without a decimal.
  const int rest = tenths % 10;
  return (rest == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(rest)) + "%";
}

// One-time setup: fixed texts and banner, the overview button, the sort, the guide event and the
// centering callback. A repeated call stops at _built, so no listener is added twice. The covers
// are not made here but in Refresh.
void UiGuideBookList::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  Zov::Scene::Ui::Content::Event::UiWebImage::RegisterTypes();
  BookShow(uiframeBookCover, false);
  BookX::SetLocalized(labelProgressTitle, kTextProgress);
  BookX::SetLocalized(labelStatusButton, kTextRewards);
  if (webimage) webimage->MainName(kBannerName);
  BookX::SetClickEvent(buttonStatus, [] { Zov::UI_::OpenPopUp<UiPopupRewardInformation>(false, true); });
  SortByIndex<UiFrameBookCover>(table);
  Engine::Ref<UiGuideBookList> self(this);
  // The covers follow the guide while the screen is awake.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GameGuide>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::GameGuide>& guide) {
        if (self && guide) self->Refresh(*guide);
      },
      EventBind::WakeUpAndSleep);
  // Optional: without this component on the table's object, scrolling does not change the selected
  // index.
  if (auto center = table ? table->sceneObject()->GetComponent<Widgets::CenterOnChild>() : nullptr) {
    center->onCenter.AddListener([self](const Engine::Ref<Engine::SceneObject>& centered) {
      if (!self || !centered) return;
      // Finds the centered object's position among the visible covers. If it is not one of them,
      // the earlier index stays.
      for (size_t i = 0; i < self->visibleItems.size(); ++i) {
        if (self->visibleItems[i] && self->visibleItems[i]->sceneObject() == centered) {
          self->_selectIndex = static_cast<int>(i);
          break;
        }
      }
      if (self->indicator) self->indicator->SetOn(self->_selectIndex);
      if (auto panel = self->uiscrollview ? self->uiscrollview->panel() : nullptr) {
        const Engine::Vector2 offset = panel->clipOffset();
        // Moves the clip window against the scroll view's own shift, so it stays over the same
        // place on screen: with the view at x = -300, the offset becomes 300. The vertical offset
        // is kept.
        panel->clipOffset(Engine::Vector2{-self->uiscrollview->transform()->localPosition().x, offset.y});
      }
    });
  }
}

void UiGuideBookList::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::close;
    data->Title = Zov::Data::Manager::GameGuide::EventName();
    shell->SetContent(data);
  }
  // Each opening starts at the first cover. Refresh leaves the index alone, so an update while the
  // screen is open returns to the cover the player had chosen.
  _selectIndex = 0;
}

// Only asks the server for the current state. The covers are rebuilt by Refresh, through the guide
// event bound in InitializePage.
void UiGuideBookList::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GameGuideState>(), LockType::Delayed);
}

// Rebuilds the whole screen from the guide. The order counts: cells are returned, taken and given
// their books, then sorted, and only then do the indicator, the layout and the focus use them.
// Centering comes a frame later.
void UiGuideBookList::Refresh(const Zov::Data::Target::GameGuide& guide) {
  const auto& books = guide.Books();
  int read = 0;
  // Adds 1 for each book whose reward has been received. An empty entry is not counted as read but
  // still belongs to the total, so 1 read of 4 entries shows 25%.
  for (const auto& book : books) read += book && book->State_ == BookState::RewardReceived;
  BookX::SetText(labelProgressValue, ProgressText(read, static_cast<int>(books.size())));
  ReturnCells(visibleItems, pool);
  for (const auto& book : books) {
    auto cover = TakeCell(pool, uiframeBookCover, table);
    if (!cover) continue;
    visibleItems.push_back(cover);
    cover->Set(book);
  }
  // The list must have the same order as the table, because _selectIndex, the indicator and the
  // focus all go by position in it. Both sort by Index; equal keys keep the guide's order here.
  std::stable_sort(visibleItems.begin(), visibleItems.end(),
                   [](const Engine::Ref<UiFrameBookCover>& a, const Engine::Ref<UiFrameBookCover>& b) {
                     return a->Index() < b->Index();
                   });
  // Goes by the covers really made, not by the books, so the marks match the indexes later given
  // to SetOn.
  if (indicator) indicator->Create(static_cast<int>(visibleItems.size()));
  if (table) table->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
  // The scaling focus gets a new list of transforms on each rebuild, as covers may have been
  // added, parked or moved to another position.
  if (auto focus = sceneObject()->GetComponentInChildren<Zov::Scene::Ui::UiScrollScaleFocus>()) {
    auto transforms = std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
    for (const auto& cover : visibleItems) transforms->push_back(cover->transform());
    focus->Set(uiscrollview, transforms);
  }
  // Looked up on the first rebuild that finds it and then kept, since it sits on the table's own
  // object.
  if (!_wrapContent && table) _wrapContent = table->sceneObject()->GetComponent<Widgets::WrapContent>();
  if (_wrapContent && uiframeBookCover) {
    // The template's width is the step between covers, so a changed template needs no second
    // number here.
    if (auto widget = uiframeBookCover->GetComponent<Widgets::Widget>()) _wrapContent->itemSize = widget->width();
    _wrapContent->hideInactive = false;
    _wrapContent->cullContent = true;
    _wrapContent->SortBasedOnScrollMovement();
  }
  // The covers have their places only after the next layout.
  StartCoroutine(CenterOnSelectedLater());
}

// Waits one frame and then centers. The selection is read after the wait, so a change made in
// between is respected.
Engine::Routine UiGuideBookList::CenterOnSelectedLater() {
  co_await Engine::WaitForNextFrame{};
  CenterOnSelected();
}

// Brings the selected cover to the middle and marks it in the indicator.
void UiGuideBookList::CenterOnSelected() {
  // The list may have become shorter since the index was chosen: index 4 with only 3 covers
  // centers nothing and leaves the indicator alone. An empty list ends here as well.
  if (_selectIndex < 0 || _selectIndex >= static_cast<int>(visibleItems.size())) return;
  const auto& cover = visibleItems[static_cast<size_t>(_selectIndex)];
  if (auto center = table ? table->sceneObject()->GetComponent<Widgets::CenterOnChild>() : nullptr) {
    if (cover) center->CenterOn(cover->transform());
  }
  // Set directly too, so the mark is right even when the table has no centering component to
  // report back.
  if (indicator) indicator->SetOn(_selectIndex);
}

void UiGuideBookList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(webimage), v(labelProgressTitle), v(labelProgressValue), v(sprite), v(buttonStatus), v(labelStatusButton);
  // _wrapContent is no template field but found at run time; it is held by reference all the same
  // and so is visited with the others.
  v(uiframeBookCover), v(uiscrollview), v(table), v(indicator), v(_wrapContent);
  for (auto& c : visibleItems) v(c);
  for (auto& c : pool) v(c);
}

}  // namespace Zov::Scene::Ui::Content::Guide
