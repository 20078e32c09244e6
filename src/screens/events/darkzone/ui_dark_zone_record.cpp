/*
 * Shows one mail category as a list of reused rows. The page's SetData stores the category, hands
 * it to the list frame, titles the surrounding content page and calls RefreshMail, which has the
 * list collect the mail ids and rebuild. The list keeps ids, not mails, and looks each mail up
 * again when the scroll view asks for a row to be filled. Select mode and the selection live in
 * the shared mail data, not in the page. Mail events, a change of select mode and a finished drag
 * all lead back to the list's Refresh.
 */
#include "screens/events/darkzone/ui_dark_zone_record.h"

#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/events/darkzone/ui_frame_record_list_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "screens/mail/lists/mail_list_paging.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

using Vantel::Framework::UI::UiFrame;

constexpr int32_t kRecordTextNoReport = 106201;

// The registration is a side effect of initialising this constant; its value means nothing. Awake
// and InitializePage mention it only to use the name. A new template field needs its own line here
// as well as a member in the class.
const bool kRecordPageTypes = [] {
  using L = UiFrameDarkZoneRecord;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("scrollviewList", &L::scrollviewList)
      .Field("uiframeMailListBattle", &L::uiframeMailListBattle)
      .Field("uiscrollview", &L::uiscrollview);
  using P = UiDarkZoneRecord;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("scrollviewList", &P::scrollviewList)
      .Field("uiframeList", &P::uiframeList)
      .Field("widgetNoReport", &P::widgetNoReport)
      .Field("labelNoReport", &P::labelNoReport);
  return true;
}();

// The mail data can be absent: each use below tests the result, with reads falling back to false
// and writes doing nothing.
std::shared_ptr<Zov::Data::Target::DataMail::TargetMail> RecordMails() { return Data::Manager::Mail::Information(); }

}  // namespace

// ---- the list ----

UiFrameDarkZoneRecord::UiFrameDarkZoneRecord(const UiFrameDarkZoneRecord& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      IScrollViewControllerSize(other),
      scrollviewList(other.scrollviewList),
      uiframeMailListBattle(other.uiframeMailListBattle),
      uiscrollview(other.uiscrollview) {}
UiFrameDarkZoneRecord::~UiFrameDarkZoneRecord() = default;

// The visitor gets the base's references and then the ones named here, so an Engine::Ref member
// added to the class must be added to this line too.
void UiFrameDarkZoneRecord::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewList), v(uiframeMailListBattle), v(uiscrollview);
}

void UiFrameDarkZoneRecord::Awake() {
  UiFrame::Awake();
  (void)kRecordPageTypes;
  EnsureInitialized();
  if (uiscrollview) uiscrollview->onDragFinished.AddListener([this] { OnDragFinished(); });
}

// Called from Awake and again from Refresh, so the list works whichever of them runs first. The
// flag is set only once the scroll view has been initialised: without a scrollviewList the call
// returns early and a later one tries again.
void UiFrameDarkZoneRecord::EnsureInitialized() {
  if (_initialized) return;
  if (uiframeMailListBattle) uiframeMailListBattle->sceneObject()->SetActive(false);
  if (!scrollviewList) return;
  // Makes this frame the controller the scroll view calls back for its items, sizes and row
  // contents. It must come before the first BuildAndRefresh.
  scrollviewList->Initialize(this);
  _initialized = true;
}

// Only stores the category: the rows stay as they are until Refresh is called, which SetData does
// through RefreshMail.
UiFrameDarkZoneRecord& UiFrameDarkZoneRecord::Set(const std::string& categoryId) {
  _category = categoryId;
  if (auto mails = RecordMails()) mails->IsSelectMode(false);
  return *this;
}

UiFrameDarkZoneRecord& UiFrameDarkZoneRecord::Refresh(Location location) {
  EnsureInitialized();
  // The ids are collected afresh each time; without the clear, a second refresh would list the
  // mails twice. Empty entries are skipped, so rows count ids and not cache positions: for mails
  // A, null, B the ids are A, B and row 1 shows B.
  _mailIds.clear();
  for (const auto& mail : Data::Manager::Mail::GetMailByCategoryId(_category)) {
    if (mail) _mailIds.push_back(mail->Id);
  }
  if (scrollviewList) scrollviewList->BuildAndRefresh(location);
  return *this;
}

void UiFrameDarkZoneRecord::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // The same template is pushed once per mail, so three mails give three equal entries. What tells
  // the rows apart is their index, used later in OnUpdateScrollViewInstance. Without a template
  // the list stays empty.
  if (!uiframeMailListBattle) return;
  buildMeta.reserve(buildMeta.size() + _mailIds.size());
  for (size_t i = 0; i < _mailIds.size(); ++i) {
    buildMeta.push_back(uiframeMailListBattle.As<DevKit_::ScrollView_::IScrollViewItem>());
  }
}

int UiFrameDarkZoneRecord::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  (void)index;
  // The size comes from the item itself and does not depend on the index or the mail; a missing
  // item takes no room.
  return item ? item->Size() : 0;
}

// A reused row is filled again whole: its mail, its selection and the mode.
void UiFrameDarkZoneRecord::OnUpdateScrollViewInstance(int index,
                                                       const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The negative test comes first because a cast of -1 to size_t would give a huge number. An
  // index past the collected ids leaves the row untouched.
  if (index < 0 || static_cast<size_t>(index) >= _mailIds.size()) return;
  auto row = item.As<UiFrameRecordListItem>();
  if (!row) return;
  const std::string& id = _mailIds[static_cast<size_t>(index)];
  row->SetData(id);
  // The mail is looked up by id at this moment and may no longer be found; the row then counts as
  // not selected.
  const auto mail = Data::Manager::Mail::GetMailById(id);
  row->SetSelect(mail && mail->Select());
  const auto mails = RecordMails();
  row->SetSelectMode(mails && mails->IsSelectMode());
}

// Searches only the rows the scroll view has in use, so a mail that is in the list but scrolled
// out of reach gives an empty handle. Rows switched off in the scene are passed over, since they
// can still carry the id of an earlier mail.
Engine::Ref<UiFrameRecordListItem> UiFrameDarkZoneRecord::RowOf(const std::string& mailId) const {
  if (!scrollviewList) return {};
  for (const auto& active : scrollviewList->ActivateItems()) {
    auto row = active.Instance.As<UiFrameRecordListItem>();
    if (row && row->sceneObject()->activeInHierarchy() && row->MailId() == mailId) return row;
  }
  return {};
}

void UiFrameDarkZoneRecord::OnDragFinished() {
  if (!uiscrollview) return;
  // The callback holds a handle and tests it when it runs, because the next page of mails may
  // arrive after this method has returned. Location::None keeps the player's place in the list
  // while the new rows are added.
  const Engine::Ref<UiFrameDarkZoneRecord> self(this);
  Mail::MailList::MailListPageOnDragEnd(*uiscrollview.Get(), _category, [self] {
    if (self) self->Refresh(Location::None);
  });
}

// ---- the page ----

UiDarkZoneRecord::UiDarkZoneRecord(const UiDarkZoneRecord& other)
    : UiPageForZov(other),
      scrollviewList(other.scrollviewList),
      uiframeList(other.uiframeList),
      widgetNoReport(other.widgetNoReport),
      labelNoReport(other.labelNoReport) {}
UiDarkZoneRecord::~UiDarkZoneRecord() = default;

void UiDarkZoneRecord::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollviewList), v(uiframeList), v(widgetNoReport), v(labelNoReport);
}

bool UiDarkZoneRecord::isSelectMode() const {
  const auto mails = RecordMails();
  return mails && mails->IsSelectMode();
}

void UiDarkZoneRecord::isSelectMode(bool value) {
  if (auto mails = RecordMails()) mails->IsSelectMode(value);
}

bool UiDarkZoneRecord::isSelectAll() const {
  const auto mails = RecordMails();
  return mails && mails->IsSelectAll;
}

// Sets the flag alone and touches no mail; RefreshMail therefore also clears the selection mail by
// mail.
void UiDarkZoneRecord::isSelectAll(bool value) {
  if (auto mails = RecordMails()) mails->IsSelectAll = value;
}

void UiDarkZoneRecord::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kRecordPageTypes;
  isSelectMode(false);
  Extension::SetText(labelNoReport, Zov::Extension::ToLocalize(kRecordTextNoReport));
  // Any TargetMail event leads to a full refresh of the category, whichever mail it carries, since
  // RefreshMail ignores its argument.
  EventHandlerExtensions::BindEvent<Data::Target::DataMail::TargetMail>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::DataMail::TargetMail>& mail) { RefreshMail(mail); },
      EventBind::OpenAndClose);
}

void UiDarkZoneRecord::OnOpen() {
  UiPageForZov::OnOpen();
  // Despite its name the flag is true after the first refresh has been done. Cleared here, it
  // makes the first RefreshMail of this opening take the quiet branch.
  _isFirstRefresh = false;
  if (auto mails = RecordMails()) {
    const Engine::Ref<UiDarkZoneRecord> self(this);
    // Assigning replaces the handler from an earlier opening, so handlers do not pile up. It stays
    // in the mail data after the page closes, and the IsOpened test keeps it idle then. The rows
    // must be filled again because each one shows the mode.
    mails->OnSelectModeChange = XCallback<bool>([self](bool) {
      if (self && self->IsOpened() && self->uiframeList) self->uiframeList->Refresh(UiFrameDarkZoneRecord::Location::None);
    });
  }
}

// The records' mails stay cached for the mail screens; only the page's own
// hold on them goes.
void UiDarkZoneRecord::OnClose() {
  // With no category, RefreshMail returns at once, so mail events change nothing until the next
  // SetData. The list frame keeps its own category and ids.
  _category.clear();
  UiPageForZov::OnClose();
}

UiDarkZoneRecord& UiDarkZoneRecord::SetData(const std::string& categoryId) {
  _category = categoryId;
  // The list needs its category before RefreshMail below: its Refresh reads the list's own copy,
  // while the notice is decided from the page's.
  if (uiframeList) uiframeList->Set(categoryId);
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
  // A page that does not sit inside a UiContentPage skips the title and icon. For an unknown
  // category both are set to empty strings, so those of an earlier page do not remain.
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

void UiDarkZoneRecord::RefreshMail(const std::shared_ptr<Zov::Data::Target::DataMail::TargetMail>& mail) {
  (void)mail;
  // Mails that change before the page has its category change nothing here.
  if (_category.empty()) return;
  const auto mails = Data::Manager::Mail::GetMailByCategoryId(_category);
  if (uiframeList) {
    if (!_isFirstRefresh) {
      // Set's own refresh keeps the list where it stands.
      uiframeList->Refresh(UiFrameDarkZoneRecord::Location::None);
    } else {
      // A change of the cached mails starts the list again from its front,
      // out of select mode with nothing selected.
      uiframeList->Refresh(UiFrameDarkZoneRecord::Location::Front);
      isSelectMode(false);
      isSelectAll(false);
      for (const auto& m : mails) {
        if (m) m->Select(false);
      }
    }
  }
  // Reached by both branches. After OnOpen, SetData's refresh finds false and keeps the position;
  // the next mail event finds true and goes to the front.
  _isFirstRefresh = true;
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(_category);
  // The notice also appears when the category itself cannot be found, not only when it holds no
  // mail.
  if (widgetNoReport) widgetNoReport->sceneObject()->SetActive(!category || !category->ExistMail());
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
