/*
 * Runs the list page of one mail category, with a normal mode for reading and collecting and a
 * select mode for deleting. SetData stores the category id and fills the page; later mail events
 * come in through RefreshMail, which takes a new copy of the category's mails and closes the page
 * when none are left. The select-mode and select-all flags live in the shared mail data, while the
 * marks sit on the mails themselves. A changed mark calls back into CheckAllSelected, which brings
 * the select-all flag and the centre label in line, and bulk marking suppresses that call with
 * _isCheckAllSelected.
 */
#include "screens/mail/list/ui_mail_list.h"

#include <algorithm>

#include "core/ui/ui_seam.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/mail/lists/ui_frame_mail_list.h"

namespace Zov::Scene::Ui::Content::Mail::MailList {

namespace {

using Zov::Extension::ToLocalize;
using MailPtr = std::shared_ptr<Data::Target::DataMail::TargetMail::Mail>;
using Category = Data::Target::DataMail::TargetCategory::Information;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

// Registers the page type and its named widget fields during static initialisation, with no call
// needed from elsewhere.
const bool kMailListTypes = [] {
  using P = UiMailList;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("scrollviewList", &P::scrollviewList)
      .Field("uiframeList", &P::uiframeList)
      .Field("widgetButton", &P::widgetButton)
      .Field("tableButton", &P::tableButton)
      .Field("buttonLeft", &P::buttonLeft)
      .Field("buttonCenter", &P::buttonCenter)
      .Field("buttonRight", &P::buttonRight)
      .Field("widgetLeft", &P::widgetLeft)
      .Field("widgetCenter", &P::widgetCenter)
      .Field("widgetRight", &P::widgetRight)
      .Field("labelLeftButton", &P::labelLeftButton)
      .Field("labelCenterButton", &P::labelCenterButton)
      .Field("labelRightButton", &P::labelRightButton);
  return true;
}();

template <class W>
void MailListPageShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// The category is looked up again at each use instead of being kept, and the result can be null,
// so callers test it.
std::shared_ptr<Category> MailListCategory(const std::string& id) {
  return Data::Manager::Mail::GetCategoryByCategoryId(id);
}

}  // namespace

// The page's own list of mail pointers, replaced as a whole by RefreshMail. The type is completed
// only here, so the constructors and the destructor have to be defined below it.
struct UiMailList::Mails {
  std::vector<MailPtr> list;
};

// The holder exists from construction on, which is why the other methods use _mailList without a
// null test.
UiMailList::UiMailList() : _mailList(std::make_unique<Mails>()) {}
// The copy gets an empty mail list of its own and does not share the original's; RefreshMail fills
// it.
UiMailList::UiMailList(const UiMailList& other)
    : UiPageForZov(other),
      scrollviewList(other.scrollviewList),
      uiframeList(other.uiframeList),
      widgetButton(other.widgetButton),
      tableButton(other.tableButton),
      buttonLeft(other.buttonLeft),
      buttonCenter(other.buttonCenter),
      buttonRight(other.buttonRight),
      widgetLeft(other.widgetLeft),
      widgetCenter(other.widgetCenter),
      widgetRight(other.widgetRight),
      labelLeftButton(other.labelLeftButton),
      labelCenterButton(other.labelCenterButton),
      labelRightButton(other.labelRightButton),
      _mailList(std::make_unique<Mails>()) {}
UiMailList::~UiMailList() = default;

void UiMailList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollviewList), v(uiframeList), v(widgetButton), v(tableButton), v(buttonLeft), v(buttonCenter), v(buttonRight);
  v(widgetLeft), v(widgetCenter), v(widgetRight), v(labelLeftButton), v(labelCenterButton), v(labelRightButton);
}

// The mode belongs to the shared mail data, not to this page, and reads as false while there is no
// such data. The setter then does nothing.
bool UiMailList::isSelectMode() const {
  const auto mails = Data::Manager::Mail::Information();
  return mails && mails->IsSelectMode();
}

void UiMailList::isSelectMode(bool value) {
  if (auto mails = Data::Manager::Mail::Information()) mails->IsSelectMode(value);
}

bool UiMailList::isSelectAll() const {
  const auto mails = Data::Manager::Mail::Information();
  return mails && mails->IsSelectAll;
}

void UiMailList::isSelectAll(bool value) {
  if (auto mails = Data::Manager::Mail::Information()) mails->IsSelectAll = value;
}

void UiMailList::InitializePage() {
  UiPageForZov::InitializePage();
  // The flag outlives a page, so one left on earlier would otherwise carry over into this one.
  isSelectMode(false);
  if (buttonLeft) buttonLeft->onClick.Set([this] { OnClickLeft(); });
  if (buttonCenter) buttonCenter->onClick.Set([this] { OnClickCenter(); });
  if (buttonRight) buttonRight->onClick.Set([this] { OnClickRight(); });
  EventHandlerExtensions::BindEvent<Data::Target::DataMail::TargetMail>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::DataMail::TargetMail>& mail) { RefreshMail(mail); },
      EventBind::OpenAndClose);
}

// Clearing _isFirstRefresh makes the next refresh count as the first one since opening, which
// moves the list to the front and leaves select mode.
void UiMailList::OnOpen() {
  UiPageForZov::OnOpen();
  _isFirstRefresh = false;
  if (auto mails = Data::Manager::Mail::Information()) {
    // The one select-mode handler: the list page on top owns it.
    const Engine::Ref<UiMailList> self(this);
    mails->OnSelectModeChange = XCallback<bool>([self](bool) {
      // The callback is stored in the shared data and can fire after this page has closed or gone,
      // hence both tests. The list keeps its position.
      if (self && self->IsOpened()) self->ListRefresh(false);
    });
  }
}

void UiMailList::ListSet(const std::string& categoryId) {
  if (uiframeList) uiframeList->Set(categoryId);
}

void UiMailList::ListRefresh(bool toFront) {
  if (uiframeList) uiframeList->Refresh(toFront ? Location::Front : Location::None);
}

// The id has to be stored before RefreshMail runs, as that returns at once on an empty id. A
// missing category gives the shell a blank title and icon, and RefreshMail then closes the page.
UiMailList& UiMailList::SetData(const std::string& categoryId) {
  _categoryId = categoryId;
  ListSet(categoryId);
  const auto category = MailListCategory(categoryId);
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::mail_list;
    data->Title = category ? category->CategoryName : std::string();
    data->SpriteName = category ? category->IconName : std::string();
    shell->SetContent(data);
  }
  RefreshMail(nullptr);
  return *this;
}

// In select mode the button toggles the selection and so is always lit. Otherwise it is lit only
// if there is something to read or collect, by the same three tests that OnClickCenter uses to
// decide whether to act.
void UiMailList::ApplyCenterButtonState() {
  const auto category = MailListCategory(_categoryId);
  const bool enabled = isSelectMode() ||
                       (category && (category->ExistUnreadMail() || category->ExistUnreceiveNormalAttachedMail() ||
                                     category->ExistUnreceivePackageAttachedMail()));
  if (buttonCenter) buttonCenter->SetGrayScaler(!enabled);
}

// The message only signals that something changed; the state is read anew from the category. A
// missing or empty category closes the page, for instance after its last mail was deleted.
void UiMailList::RefreshMail(const std::shared_ptr<Data::Target::DataMail::TargetMail>& mailMessage) {
  (void)mailMessage;
  // Mails that arrive before the page is given its category change nothing.
  if (_categoryId.empty()) return;
  const auto category = MailListCategory(_categoryId);
  if (!category || !category->ExistMail()) {
    Close();
    return;
  }
  _mailList->list = Data::Manager::Mail::GetMailByCategoryId(_categoryId);
  ApplyCenterButtonState();
  const Engine::Ref<UiMailList> self(this);
  for (const auto& mail : _mailList->list) {
    if (!mail) continue;
    // Set again at each refresh because the list may hold mails that were not there before.
    // Assigning replaces the earlier handler, so they do not pile up.
    mail->OnSelectChange = XCallback<bool>([self](bool) {
      if (self && self->IsOpened()) self->CheckAllSelected(false);
    });
  }
  // The flag is false until one refresh has finished since opening. Later refreshes keep the
  // scroll position and the selection, so a mail arriving does not throw the player out of select
  // mode.
  if (!_isFirstRefresh) {
    ListRefresh(true);
    SetSelectMode(false);
  } else {
    ListRefresh(false);
  }
  _isFirstRefresh = true;
}

// Outside select mode the button offers to read all. Inside it, "unselect all" needs both the flag
// and a full set of marks: with the flag on and one mail unchecked, the label goes back to "select
// all".
void UiMailList::SetCenterLabel() {
  if (!isSelectMode()) {
    Extension::SetText(labelCenterButton, ToLocalize(kTextReadAll));
    return;
  }
  const bool all = isSelectAll() && EveryMailSelectedOrLocked();
  Extension::SetText(labelCenterButton, ToLocalize(all ? kTextUnselectAll : kTextSelectAll));
}

// What a delete takes a mail to be: a mail that may not be deleted (locked,
// or with attachments still to take) counts as unselected however it is
// marked, so the select-all branch that marks every loaded mail never sends
// one for deletion (with select-all on, it goes as an exception, which keeps it).
namespace {
bool MailListMarkedForDelete(const MailPtr& mail) { return mail && mail->Select() && mail->IsDeletable(); }
}  // namespace

// Mails that may not be deleted count as done, since they cannot hold up a full selection. The
// result is also true for an empty list or one with only such mails, a case CheckAllSelected tests
// for separately.
bool UiMailList::EveryMailSelectedOrLocked() const {
  return std::all_of(_mailList->list.begin(), _mailList->list.end(),
                     [](const MailPtr& mail) { return !mail || mail->Select() || !mail->IsDeletable(); });
}

// Entering is refused with a toast when there are no mails; leaving is not. Either way the marks
// and the select-all flag are cleared first, so that SetCenterLabel reads the new state.
void UiMailList::SetSelectMode(bool value) {
  if (value && _mailList->list.empty()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextEmpty));
    return;
  }
  isSelectMode(value);
  isSelectAll(false);
  // The re-check is skipped only for a mail whose clearing raises a change
  // (one that was checked); clearing one that was not raises nothing, and
  // the skip would then fall on the player's next check.
  for (const auto& mail : _mailList->list) {
    if (!mail || !mail->Select()) continue;
    _isCheckAllSelected = false;
    mail->Select(false);
  }
  MailListPageShow(widgetLeft, true);
  MailListPageShow(widgetCenter, true);
  MailListPageShow(widgetRight, value);
  Extension::SetText(labelLeftButton, ToLocalize(kTextSelect));
  SetCenterLabel();
  Extension::SetText(labelRightButton, ToLocalize(kTextCancel));
  if (widgetButton) {
    // Three buttons share the width in select mode and two outside it: a width of 640 gives 213
    // each, rounded down, or 320. The table is repositioned afterwards because it lays out by
    // these widths.
    const int share = widgetButton->width() / (value ? 3 : 2);
    for (const auto& w : {widgetLeft, widgetCenter, widgetRight}) {
      if (w) w->width(share);
    }
  }
  if (tableButton) tableButton->Reposition();
}

// Brings the select-all flag and centre label in line with the marks. A false _isCheckAllSelected
// asks for one skip, which is used up here by setting it back to true. A forced call overrides the
// skip unless IsWarList() holds.
void UiMailList::CheckAllSelected(bool forceExecute) {
  if (!_isCheckAllSelected && !(forceExecute && !IsWarList())) {
    _isCheckAllSelected = true;
    return;
  }
  const auto category = MailListCategory(_categoryId);
  // The flag is worked out from the marks only when every mail of the category is loaded. With 50
  // of 120 loaded, unchecking one mail leaves select-all on, and DeleteSelected sends that mail as
  // an exception.
  if (isSelectMode() && category && category->TotalCount == category->CacheCount()) {
    // With 5 mails of which 5 are locked, EveryMailSelectedOrLocked would be true with nothing
    // selected, so select-all is held off.
    const bool lockedOnly = !IsWarList() && category->TotalCount == category->LockMailCount;
    isSelectAll(!lockedOnly && EveryMailSelectedOrLocked());
  }
  SetCenterLabel();
  _isCheckAllSelected = true;
}

// The left button has two jobs: it enters select mode first, and once there it deletes.
void UiMailList::OnClickLeft() {
  if (!isSelectMode()) {
    SetSelectMode(true);
    if (buttonCenter) buttonCenter->SetGrayScaler(false);
    return;
  }
  DeleteSelected();
}

void UiMailList::DeleteSelected() {
  const bool anySelected = std::any_of(_mailList->list.begin(), _mailList->list.end(), MailListMarkedForDelete);
  // Select-all is enough by itself, because it can also cover mails that are not loaded and so
  // carry no mark here.
  if (!isSelectAll() && !anySelected) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNothingSelected));
    return;
  }
  const bool anyUnread = std::any_of(_mailList->list.begin(), _mailList->list.end(),
                                     [](const MailPtr& m) { return MailListMarkedForDelete(m) && !m->IsRead; });
  const Engine::Ref<UiMailList> self(this);
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(anyUnread ? kTextDeleteUnread : kTextDelete),
                            [self](Result result) {
                              // The answer comes later, so the page is tested again and the
                              // selection is read now rather than when the box was opened.
                              if (result != Result::Ok || !self || !self->IsOpened()) return;
                              const bool all = self->isSelectAll();
                              std::vector<std::string> ids;
                              for (const auto& mail : self->_mailList->list) {
                                // With select-all off the ids are the mails to delete; with it on
                                // they are the ones to keep. For A marked, B unmarked and C marked
                                // but locked, that gives [A] when off and [B, C] when on.
                                if (mail && MailListMarkedForDelete(mail) != all) ids.push_back(mail->Id);
                              }
                              if (auto category = MailListCategory(self->_categoryId)) {
                                category->Remove(all, ids, Category::Callback([self](const std::shared_ptr<Category>&) {
                                                   if (self && self->IsOpened()) self->ListRefresh(true);
                                                 }));
                              }
                              // Has to follow the collecting of the ids, since it clears the marks
                              // and the flag. The button state comes after it because it depends
                              // on the mode.
                              self->SetSelectMode(false);
                              self->ApplyCenterButtonState();
                            });
}

// In select mode this toggles the whole selection; otherwise it reads and collects everything.
void UiMailList::OnClickCenter() {
  const auto category = MailListCategory(_categoryId);
  if (isSelectMode()) {
    auto& list = _mailList->list;
    const bool someDeletableUnselected =
        std::any_of(list.begin(), list.end(), [](const MailPtr& m) { return m && m->IsDeletable() && !m->Select(); });
    // Select-all is on but the player unchecked some mails: the click marks them again instead of
    // turning the selection off.
    if (isSelectAll() && someDeletableUnselected) {
      for (const auto& mail : list) {
        _isCheckAllSelected = false;
        if (mail) mail->Select(true);
      }
    } else {
      // A category of only locked mails cannot be selected whole.
      const bool on = !isSelectAll() && category && category->TotalCount != category->LockMailCount;
      isSelectAll(on);
      for (const auto& mail : list) {
        if (!mail || !mail->IsDeletable()) continue;
        // Suppresses the re-check that a changed mark sets off. Without this, the first of three
        // marks would find two mails still unselected and switch select-all off again in the
        // middle of the loop.
        _isCheckAllSelected = false;
        mail->Select(on);
      }
    }
    ListRefresh(false);
    // Forced, because a mail that already had the wanted mark raises no change and leaves the skip
    // pending.
    CheckAllSelected(true);
    return;
  }
  if (!category) return;
  // Packages are confirmed first, and this branch covers the whole action: on any answer but Yes,
  // ordinary unread mails are not read either.
  if (category->ExistUnreceivePackageAttachedMail()) {
    const Engine::Ref<UiMailList> self(this);
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextAskPackages), [self](Result result) {
      if (result == Result::Yes && self && self->IsOpened()) self->SendReadAll();
    });
  } else if (category->ExistUnreadMail() || category->ExistUnreceiveNormalAttachedMail()) {
    SendReadAll();
  }
}

// Looks the category up again, since it may be gone by the time the message box is answered. The
// list is refreshed in place once the category reports back.
void UiMailList::SendReadAll() {
  const auto category = MailListCategory(_categoryId);
  if (!category) return;
  const Engine::Ref<UiMailList> self(this);
  category->ReadAll(true, Category::Callback([self](const std::shared_ptr<Category>&) {
                      if (self && self->IsOpened()) self->ListRefresh(false);
                    }));
}

// Cancels the selection. Select mode has to end first, or the centre button would be judged as
// still in that mode and stay lit.
void UiMailList::OnClickRight() {
  SetSelectMode(false);
  ApplyCenterButtonState();
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
