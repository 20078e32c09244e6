// The council's assembly tab: its notice and its activity log.
#include "screens/council/ui_council_assembly.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_popup_text_input.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace AssemblyX = Zov::Scene::Ui::Extension;
namespace AssemblyW = Zov::Net::Web::Protocol;
using AssemblyLog = Zov::Data::Source::Packet::CouncilActivityLog;
using AssemblyTab = UiCouncilAssembly;
using AssemblyRow = UiCouncilAssemblyItem;
using AssemblyLocation = DevKit_::ScrollView_::ElementScrollView::Location;

constexpr int32_t kAsmTextNoticeTitle = 101617;
constexpr int32_t kAsmTextLogTitle = 100479;
constexpr int32_t kAsmTextEdit = 101921;
constexpr int32_t kAsmTextEmpty = 100163;
// This one is a pattern, not a finished text: the row's Set formats the entry's date and time into
// it.
constexpr int32_t kAsmTextTime = 100806;
constexpr int32_t kAsmTextEditTitle = 101363;
constexpr int32_t kAsmTextEditContentTitle = 101657;
constexpr int32_t kAsmTextEditApply = 101673;
constexpr int32_t kAsmTextNoticeChanged = 103404;
constexpr const char* kAssemblySelectFieldPosition = "Zov.Shortcut.Node.SelectFieldPosition";

// Ties a log kind to its string-table text and says whether its entries show the jump button. Kind
// 102, for example, reads text 300155 and shows the button, while kind 101 reads 300154 and hides
// it.
struct AssemblyKind {
  int32_t type;
  int32_t text;
  bool location;
};
// 103 and 104 take their texts crossed, as the string table numbers them.
constexpr AssemblyKind kAssemblyKinds[] = {
    {101, 300154, false}, {102, 300155, true},  {103, 300158, false}, {104, 300157, false}, {105, 300159, false},
    {106, 300160, false}, {107, 300161, false}, {108, 300162, false}, {109, 300164, true},  {110, 300165, false},
    {111, 300166, false}, {112, 300167, false}, {113, 300168, false}, {114, 300169, false}, {115, 300170, false},
    {116, 300171, true},  {117, 300172, false}};

// Scans the table from the top and returns a pointer into it, which stays valid for the whole run.
// A kind the table lacks gives null, and both callers handle that.
const AssemblyKind* AssemblyKindOf(int32_t logType) {
  for (const auto& kind : kAssemblyKinds) {
    if (kind.type == logType) return &kind;
  }
  return nullptr;
}

// Accepts the text only if the number fills it from first to last character. "512" and "-7" parse;
// an empty text, " 12", "+5", "12a" or a value beyond 32 bits gives no value.
std::optional<int32_t> AssemblyInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// An empty reference is passed over, so callers need no check of their own before showing or
// hiding a part.
template <class T>
void ShowAssemblyPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Reads the store afresh on each call, so a caller sees the council as it is held now. A missing
// store gives null, and callers must test the result before using it.
std::shared_ptr<Zov::Data::Source::Packet::CouncilInfo> OwnCouncil() {
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  return councils ? councils->Get(-1) : nullptr;
}

// The registration runs while this file's statics are initialised, as the price of giving this
// constant its value. A reference field added to either class belongs here as well as in its copy
// constructor and its VisitReferences.
const bool kAssemblyTypes = [] {
  Engine::TemplateTypes::Register<AssemblyRow>(AssemblyRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItemSize>()
      .Field("widgetSize", &AssemblyRow::widgetSize)
      .Field("labelTimeRecord", &AssemblyRow::labelTimeRecord)
      .Field("buttonDetail", &AssemblyRow::buttonDetail)
      .Field("labelTextRecord", &AssemblyRow::labelTextRecord);
  Engine::TemplateTypes::Register<AssemblyTab>(AssemblyTab::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelTitleNotice", &AssemblyTab::labelTitleNotice)
      .Field("labelNoticeTime", &AssemblyTab::labelNoticeTime)
      .Field("labelNoticeContext", &AssemblyTab::labelNoticeContext)
      .Field("buttonEdit", &AssemblyTab::buttonEdit)
      .Field("labelEdit", &AssemblyTab::labelEdit)
      .Field("labelRecord", &AssemblyTab::labelRecord)
      .Field("scrollviewitem", &AssemblyTab::scrollviewitem)
      .Field("scrollview", &AssemblyTab::scrollview)
      .Field("labelEmpty", &AssemblyTab::labelEmpty);
  return true;
}();

}  // namespace

// ---- row ----

AssemblyRow::UiCouncilAssemblyItem(const UiCouncilAssemblyItem& other)
    : IScrollViewItemSize(other), widgetSize(other.widgetSize), labelTimeRecord(other.labelTimeRecord),
      buttonDetail(other.buttonDetail), labelTextRecord(other.labelTextRecord) {}

// Reports the height that Set last wrote to the widget, so it is right for an entry only after the
// row was filled with that entry.
int AssemblyRow::Size() const { return widgetSize ? widgetSize->height() : kMinSize; }

int32_t AssemblyRow::TextIdOf(int32_t logType) {
  const auto* kind = AssemblyKindOf(logType);
  return kind ? kind->text : 0;
}

// Writes every part of the row anew, since one instance shows many entries in turn. The later
// steps depend on the earlier ones: the text decides the label's height, that decides the row's
// height, and that decides where both labels hang.
void AssemblyRow::Set(const AssemblyLog& log) {
  // The time is the server's: one past the calendar reads as the epoch (with
  // an error line) rather than breaking the fill of the rows after it.
  AssemblyX::SetText(labelTimeRecord,
                     Zov::Text::Format(Zov::Extension::ToLocalize(kAsmTextTime),
                                       Zov::Utility::String::FormatDateTime(
                                           Zov::Data::Source::Packet::RecordContext::ToDate(log.log_time),
                                           "MM/dd/yyyy hh:mm:ss")));
  // A pooled row keeps the jump of the entry it showed last: cleared first,
  // and a kind without a text or a jump leaves nothing of another entry.
  if (buttonDetail) AssemblyX::ClearClickEvent(Engine::Ref<Widgets::Button>(buttonDetail.Get()));
  const auto* kind = AssemblyKindOf(log.log_type);
  if (!kind) {
    AssemblyX::SetText(labelTextRecord, "");
    ShowAssemblyPart(buttonDetail, false);
  } else {
    // The values name players, guilds and sectors, which players typed:
    // they reach the label as text, never as markup.
    Zov::Utility::TextParser::Params params;
    for (const auto& [key, value] : log.log_param) params[key] = Widgets::EscapeMarkup(value);
    AssemblyX::SetText(labelTextRecord, Zov::Utility::TextParser::TextParser::ParseParam(
                                            Zov::Extension::ToLocalize(kind->text), params, false)
                                            .Text);
    ShowAssemblyPart(buttonDetail, kind->location);
    if (kind->location && buttonDetail) {
      auto xText = log.log_param.find("location_x");
      auto yText = log.log_param.find("location_y");
      if (xText != log.log_param.end() && yText != log.log_param.end()) {
        const auto x = AssemblyInt(xText->second);
        const auto y = AssemblyInt(yText->second);
        // This tests that both values were read, not that they differ from zero, so a coordinate
        // of 0 still jumps. The handler takes plain copies of the numbers and needs neither the
        // log entry nor the row's later content.
        if (x && y) {
          AssemblyX::SetClickEvent(Engine::Ref<Widgets::Button>(buttonDetail.Get()),
                                   [x = *x, y = *y] { OnClickLocation(x, y); });
        }
      }
    }
  }
  // The row grows with its text, so the list measures it after filling.
  if (labelTextRecord) labelTextRecord->MakePixelPerfect();
  const int textHeight = labelTextRecord ? labelTextRecord->height() : 0;
  // A text 60 high gives a row of 60 + 44 = 104. Up to a text height of 26 the sum stays within
  // 70, so short entries and a missing label all get the minimum.
  const int height = std::max(kMinSize, textHeight + kTextMargin);
  if (widgetSize) widgetSize->height(height);
  // The list centres a row on its slot: the time and the text hang from the
  // row's top edge, wherever that lands for this height.
  const float top = static_cast<float>(height) * 0.5f;
  // For a row 104 high, top is 52, which puts the time at 38 and the text at 20. At the minimum
  // height of 70, top is 35 and they sit at 21 and 3.
  if (labelTimeRecord) labelTimeRecord->transform()->localPosition(Engine::Vector3(-40.0f, top - 14.0f, 0.0f));
  if (labelTextRecord) labelTextRecord->transform()->localPosition(Engine::Vector3(-40.0f, top - 32.0f, 0.0f));
}

// Opens the main page first, then runs the shortcut node that moves the map. The node's values go
// by position: the empty third one keeps its place so that the sector stays fourth. A click on
// (120, 45) sends "120", "45", "" and the sector id.
void AssemblyRow::OnClickLocation(int32_t x, int32_t y) {
  Zov::UI_::OpenMainPage();
  // The node's slots: x, y, the entity (none) and the player's own sector.
  const std::vector<std::string> values{std::to_string(x), std::to_string(y), "",
                                        std::to_string(Zov::Data::Source::Packet::RecordContext::MyServerId())};
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kAssemblySelectFieldPosition),
                values);
}

void AssemblyRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widgetSize);
  v(labelTimeRecord);
  v(buttonDetail);
  v(labelTextRecord);
}

// ---- tab ----

AssemblyTab::UiCouncilAssembly(const UiCouncilAssembly& other)
    : UiPageForZov(other), ICouncilScreen(other), IScrollViewControllerSize(other),
      labelTitleNotice(other.labelTitleNotice), labelNoticeTime(other.labelNoticeTime),
      labelNoticeContext(other.labelNoticeContext), buttonEdit(other.buttonEdit), labelEdit(other.labelEdit),
      labelRecord(other.labelRecord), scrollviewitem(other.scrollviewitem), scrollview(other.scrollview),
      labelEmpty(other.labelEmpty) {}

// The scroll view was given this page as a plain pointer, which does not keep the page alive. It
// is detached here so that it cannot call a controller that is gone, and a pending unlock timer is
// dropped too.
AssemblyTab::~UiCouncilAssembly() {
  if (scrollview) scrollview->SetController(nullptr);
  StopUnlock();
}

void AssemblyTab::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kAssemblyTypes;
  // The base class is initialised on every call, but the rest must run once: a second pass would
  // add the scroll listener and the event binding again, and each event would then be handled
  // twice.
  if (_built) return;
  _built = true;
  // This row is the sample that OnBuildScrollViewData hands to the list for every entry, so it is
  // hidden and never appears as an entry itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  AssemblyX::SetLocalized(labelTitleNotice, kAsmTextNoticeTitle);
  AssemblyX::SetLocalized(labelRecord, kAsmTextLogTitle);
  AssemblyX::SetLocalized(labelEdit, kAsmTextEdit);
  AssemblyX::SetLocalized(labelEmpty, kAsmTextEmpty);
  Engine::Ref<AssemblyTab> self(this);
  if (scrollview) {
    // The page becomes the list's controller here, before the first build below, because building
    // asks the controller for its rows.
    scrollview->Initialize(this);
    scrollview->onBottomScroll.AddListener([self] {
      if (self) self->OnBottomScroll();
    });
    scrollview->BuildAndRefresh(AssemblyLocation::None);
  }
  if (buttonEdit) {
    AssemblyX::SetClickEvent(Engine::Ref<Widgets::Button>(buttonEdit.Get()), [self] {
      if (self) self->OnClickEdit();
    });
  }
  // First and later pages are both announced through this event, as neither request passes on its
  // entries in a callback. RefreshLog tells the two apart by _refreshFront.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilActivityLogList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->RefreshLog();
      },
      EventBind::OpenAndClose);
}

// Stopping the timer also removes the one step that would release the lock, so the lock is
// released by hand. Otherwise a tab closed during the pause would load no further pages when
// opened again.
void AssemblyTab::OnClose() {
  StopUnlock();
  islock = false;
  UiPageForZov::OnClose();
}

// Clear cancels what the container holds but leaves it usable, so OnBottomScroll can add its next
// timer to the same one. Before the first page request there is no container and nothing to stop.
void AssemblyTab::StopUnlock() {
  if (_unlock) _unlock->Clear();
}

void AssemblyTab::SetContent() {
  // The sector is set before anything else because the request, LogAt, the row count and the
  // paging all read it.
  _serverId = Zov::Data::Source::Packet::RecordContext::MyServerId();
  auto council = OwnCouncil();
  // The notice is what the consul typed: shown as text.
  AssemblyX::SetText(labelNoticeContext, council ? Widgets::EscapeMarkup(council->notice) : std::string());
  // Without a council or a consul this is false, so the edit button stays hidden until a later
  // SetContent finds the player in that post.
  const bool consulIsMe = council && council->consul &&
                          Zov::Data::Source::Packet::RecordContext::IsMe(council->consul->account_id);
  ShowAssemblyPart(buttonEdit, consulIsMe);
  // Raised before the request goes out, so that its answer finds the flag set and RefreshLog takes
  // it for a first page.
  _refreshFront = true;
  // Building the first-page call empties the sector's held log, so the
  // answer replaces whatever was shown.
  Net::Web::Manager::Send(std::make_shared<AssemblyW::CouncilActivityLog>(0, _serverId), nullptr, nullptr,
                               nullptr, LockType::Delayed);
  // A failed answer announces nothing: the list follows the emptied log now.
  if (scrollview) scrollview->BuildAndRefresh(AssemblyLocation::None);
}

// The flag is used up by one refresh. After SetContent the first announcement builds the list at
// its front; the pages that follow build with no location, so the reader is not sent back to the
// top.
void AssemblyTab::RefreshLog() {
  if (!scrollview) return;
  if (_refreshFront) {
    _refreshFront = false;
    scrollview->BuildAndRefresh(AssemblyLocation::Front);
    return;
  }
  scrollview->BuildAndRefresh(AssemblyLocation::None);
}

void AssemblyTab::OnBottomScroll() {
  auto logs = Zov::Data::Manager::Council::CouncilLogList();
  // A pull is ignored while no log store exists, while an earlier request or its pause is running,
  // or when the log reports nothing left for this sector.
  if (!logs || islock || !logs->HasRemainLog(_serverId)) return;
  // Locked before sending, so further pulls made while the answer is on its way do not ask for the
  // same page again.
  islock = true;
  Engine::Ref<AssemblyTab> self(this);
  // Whatever the answer, the next pull waits a second after it.
  auto release = [self](auto&) {
    if (!self) return;
    // The container is made on first use. The timer must be kept in it, since that is how closing
    // or destroying the tab cancels an unlock still to come. A page answered 0.4 seconds after the
    // request frees the list at 1.4 seconds.
    if (!self->_unlock) self->_unlock = std::make_shared<Rx::CompositeDisposable>();
    self->_unlock->Add(Rx::Timer(1.0).Subscribe([self](const int64_t&) {
      if (self) self->islock = false;
    }));
  };
  // The last index held for the sector tells the server where the next page starts, in the place
  // where SetContent passes 0 for the first.
  Zov::Scene::Ui::SendFor(*this, std::make_shared<AssemblyW::CouncilActivityLog>(logs->GetLastIndex(_serverId), _serverId),
                               release, nullptr, nullptr, LockType::Delayed);
}

// The popup starts with the notice as typed, not in the escaped form the label shows; otherwise
// the escaping would end up in the edited text and be applied again on display.
void AssemblyTab::OnClickEdit() {
  using Zov::Scene::Ui::Content::Guild::GuildMain::UiPopupTextInput;
  auto popup = Zov::UI_::OpenPopUp<UiPopupTextInput>();
  if (!popup) return;
  auto council = OwnCouncil();
  Engine::Ref<AssemblyTab> self(this);
  popup->SetAutoClose(true)
      .SetContentLimit(kNoticeLimit)
      .SetTitle(Zov::Extension::ToLocalize(kAsmTextEditTitle))
      .SetContentTitle(Zov::Extension::ToLocalize(kAsmTextEditContentTitle))
      .SetContentFirstText(council ? council->notice : std::string())
      .SetCenterButtonText(Zov::Extension::ToLocalize(kAsmTextEditApply))
      .SetOnClickCenterButton([self](const std::string& notice) {
        // The popup passes the notice by reference, so the answer's handler keeps its own copy for
        // use after this call has returned. Both handlers act on success only, and a refused
        // notice leaves the label as it was.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
            std::make_shared<AssemblyW::CouncilNoticeSet>(notice),
            [](AssemblyW::CouncilNoticeSet& call, const Vantel::Framework::UI::Opening&) {
              if (call.IsSuccess()) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kAsmTextNoticeChanged));
            },
            [self, notice](AssemblyW::CouncilNoticeSet& call) {
              if (!call.IsSuccess()) return;
              // Nothing is stored: the label shows the new notice until the
              // council is read again.
              AssemblyX::SetText(self->labelNoticeContext, Widgets::EscapeMarkup(notice));
            });
      });
}

// Gives null for a missing list, a negative index or one past the end: with twenty entries, 19 is
// the last valid index. The pointer leads into the list's own storage, so it is meant for use at
// once and not for keeping.
const AssemblyLog* AssemblyTab::LogAt(int index) {
  auto logs = Zov::Data::Manager::Council::CouncilLogList();
  auto list = logs ? logs->Get(_serverId) : nullptr;
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

void AssemblyTab::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto logs = Zov::Data::Manager::Council::CouncilLogList();
  auto list = logs ? logs->Get(_serverId) : nullptr;
  const size_t count = list ? list->size() : 0;
  ShowAssemblyPart(labelEmpty, count == 0);
  if (!scrollviewitem) return;
  // The same sample is pushed once per entry, in log order. A row's index is therefore also its
  // index in the log, which LogAt relies on.
  for (size_t i = 0; i < count; ++i) buildMeta.push_back(scrollviewitem);
}

void AssemblyTab::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<AssemblyRow>();
  const auto* log = LogAt(index);
  if (row && log) row->Set(*log);
}

int AssemblyTab::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  // An entry's height is known only once its text is laid out, so the row is filled before it is
  // measured. Set may thus run several times for one entry and must give the same result each
  // time.
  OnUpdateScrollViewInstance(index, item);
  return item ? item->Size() : AssemblyRow::kMinSize;
}

void AssemblyTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The loop goes over addresses because a list of the references themselves would hold copies,
  // and the visitor would never reach the members.
  for (auto* ref : {&labelTitleNotice, &labelNoticeTime, &labelNoticeContext, &labelEdit, &labelRecord, &labelEmpty}) {
    v(*ref);
  }
  v(buttonEdit);
  v(scrollviewitem);
  v(scrollview);
}

}  // namespace Zov::Scene::Ui::Content::Council
