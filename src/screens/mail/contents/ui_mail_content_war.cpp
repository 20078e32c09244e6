/*
 * Fills the two pages of a battle report mail: the full report and the short one shown for a
 * defeat. SetData looks the mail up, splits the participants into a left and a right list, then
 * takes each content frame through its accessor and fills it from the war record. An arrow press
 * in the summary comes back through OnMoveNextBattleInformation, which finds the mail anew by the
 * stored id and refills the frames for the new pair. The lists, indexes and totals left by SetData
 * are what a step works on, so SetData has to run first.
 */
#include "screens/mail/contents/ui_mail_content_war.h"

#include <cmath>

#include "core/number/number.h"
#include "core/ui/ui_frame_pool.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/reports/mail_war_info_extension.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_turn_information.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using WarSelf = War::UiMailContentWar;
using DefeatSelf = WarDefeat::UiMailContentWarDefeat;
using Locate = UiFrameBattleInformation::Locate;
// Upper limit for the summary's width, in the same units as Widget::width(); a frame at or below
// it is left as it is.
constexpr int kWarPageWidth = 520;

// The value itself carries nothing: its initialiser runs during static initialisation and
// registers both page classes under their FullName. Each chain ties a string name to a member, so
// a member that is renamed or added as a template field needs its entry here as well.
const bool kWarPageTypes = [] {
  Engine::TemplateTypes::Register<WarSelf>(WarSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &WarSelf::uiscrollviewContent)
      .Field("tableContent", &WarSelf::tableContent);
  Engine::TemplateTypes::Register<DefeatSelf>(DefeatSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &DefeatSelf::uiscrollviewContent)
      .Field("tableContent", &DefeatSelf::tableContent);
  return true;
}();

// Gives the frame cached in field, or takes one from the pool on first use and parents it to the
// table. Callers must check the result: without a table, or when the pool yields nothing, it is
// empty and field stays empty, so the next call tries again.
template <class TUiFrame>
Engine::Ref<TUiFrame> WarPageContent(const Engine::Ref<Widgets::Table>& table, Engine::Ref<TUiFrame>& field) {
  if (!field) {
    if (!table) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(table->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  // Done for a cached frame too, so one hidden for an earlier mail shows again. A caller with
  // nothing to put in the frame therefore has to hide it after this call, not before.
  field->sceneObject()->SetActive(true);
  return field;
}

// The summary is laid out 700 units wide; the mail popup's pages are 520.
// Its contents are shrunk to the page's width inside its own widget (a
// table lays a cell out by its widgets in the cell's own space, so the
// frame itself keeps scale 1).
void WarPageFitSummary(const Engine::Ref<UiFrameBattleInformation>& frame) {
  const auto own = frame ? frame->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  // The width is set to 520 at the end, so a frame that was already fitted, in this call chain or
  // an earlier one, is not shrunk a second time.
  if (!own || own->width() <= kWarPageWidth) return;
  // The cast keeps the fraction: 520 / 700 gives about 0.743, where integer division would give 0
  // and collapse the contents.
  const float scale = kWarPageWidth / static_cast<float>(own->width());
  const auto t = frame->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    const auto child = t->GetChild(i);
    // Scale and position shrink together, so the children keep their arrangement around the
    // frame's origin: a child at x = 350 with scale 1 ends near x = 260 with scale 0.743.
    child->localScale(child->localScale() * scale);
    child->localPosition(child->localPosition() * scale);
  }
  own->width(kWarPageWidth);
  // The widget's height follows the contents, rounded down, so that the table leaves no gap below:
  // 400 becomes 297.
  own->height(Zov::Number::FloorToInt32(own->height() * scale));
}

// Accepts an empty reference, so callers can pass on whatever an accessor gave them.
template <class W>
void WarPageHide(const Engine::Ref<W>& w) {
  if (w) w->sceneObject()->SetActive(false);
}

// The place of a content frame in the page, top first.
int WarPageRank(const Engine::Ref<Engine::Transform>& t) {
  if (!t) return 9;
  if (t->GetComponent<UiFrameInformation>()) return 0;
  if (t->GetComponent<UiFrameBattleInformation>()) return 1;
  if (t->GetComponent<UiFrameBattleReport>()) return 2;
  if (t->GetComponent<UiFrameBattleTurnInformation>()) return 3;
  if (t->GetComponent<UiFrameResource>()) return 4;
  return 5;
}

// The mail's war record and what goes with it, or none.
struct WarPageRecord {
  std::shared_ptr<Data::Manager::Mail::CachedMail> mail;
  std::shared_ptr<Data::Source::Packet::MailWarInfo> war;
  const Data::Source::Packet::MailAdditionalInfo* addInfo = nullptr;
};

WarPageRecord WarPageFind(const std::string& mailId) {
  WarPageRecord r;
  r.mail = Data::Manager::Mail::GetMailById(mailId);
  const auto extra = r.mail ? r.mail->ExtraData() : nullptr;
  // A mail that is not found, has no extra data or holds no battle record ends here alike, with an
  // empty record.
  if (!extra || !extra->battle_info) return {};
  r.war = extra->battle_info;
  r.addInfo = extra->add_info.get();
  return r;
}

}  // namespace

// ---- the full report ----

namespace War {

UiMailContentWar::UiMailContentWar() = default;
// Copies the two template references but not the pooled frames, mail id, lists or indexes. The
// copy starts with those empty, so it takes frames of its own and needs its own SetData.
UiMailContentWar::UiMailContentWar(const UiMailContentWar& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
UiMailContentWar::~UiMailContentWar() = default;

// Passes on each Engine::Ref member of the class, the private pooled frames as well as the
// template fields; a new one belongs in this list too.
void UiMailContentWar::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_resourceFrame), v(_battleInformationFrame), v(_battleReportFrame);
  v(_information), v(_battleTurnInformationFrame);
}

void UiMailContentWar::Awake() {
  UiPageForZov::Awake();
  if (!tableContent) return;
  // The summary and the report of the chosen pair come first, where the
  // reader steps through the participants; the chart and the loot follow.
  tableContent->sorting = Widgets::Table::Sorting::Custom;
  // Ranks come from the components, so the order on the page does not depend on the order in which
  // SetData happens to create the frames.
  tableContent->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
    return WarPageRank(a) < WarPageRank(b);
  };
  const Engine::Ref<Widgets::ScrollView> scroll = uiscrollviewContent;
  // Clearing first keeps it at one listener if Awake runs again on the same table; it also drops
  // listeners that others had attached before.
  tableContent->onReposition.RemoveAllListeners();
  tableContent->onReposition.AddListener([scroll] {
    if (!scroll) return;
    // Runs after a layout, when the new height is known; each reposition thus takes the reader
    // back to the start of the page, also after a step to another participant.
    scroll->RestrictWithinBounds(true);
    scroll->ResetPosition();
  });
}

// The template body sits in this source file, which is enough because the accessors below are what
// instantiate it.
template <class TUiFrame>
Engine::Ref<TUiFrame> UiMailContentWar::CreateContent(Engine::Ref<TUiFrame>& field) {
  return WarPageContent(tableContent, field);
}

Engine::Ref<UiFrameResource> UiMailContentWar::ResourceFrame() { return CreateContent(_resourceFrame); }
Engine::Ref<UiFrameBattleReport> UiMailContentWar::BattleReportFrame() { return CreateContent(_battleReportFrame); }
Engine::Ref<UiFrameInformation> UiMailContentWar::InformationFrame() { return CreateContent(_information); }
Engine::Ref<UiFrameBattleTurnInformation> UiMailContentWar::BattleTurnInformationFrame() {
  return CreateContent(_battleTurnInformationFrame);
}
// More than a getter: each call shows the frame, fits it to the page and sets the arrow handler
// again, so the frame is ready whether it came fresh from the pool or from the cache.
Engine::Ref<UiFrameBattleInformation> UiMailContentWar::BattleInformationFrame() {
  auto frame = CreateContent(_battleInformationFrame);
  WarPageFitSummary(frame);
  if (frame) {
    const Engine::Ref<UiMailContentWar> self(this);
    // The handler gets the side whose arrow was pressed and a signed step; the page adds the step
    // to that side's index.
    frame->SetOnMoveNextInformation([self](Locate locate, int32_t step) {
      if (self) self->OnMoveNextBattleInformation(locate, step);
    });
  }
  return frame;
}

void UiMailContentWar::OnTableReposition() {
  if (tableContent) tableContent->Reposition();
}

void UiMailContentWar::OnClickReplayButton() {
  // The popup class is found by its name at run time, so this page needs no include of the event
  // screens.
  const auto type = UI_::FrameClassByName(kDarkZoneResultPopUp);
  if (!type) return;  // the look-up logged the missing popup
  auto popup = UI_::OpenPopUp(*type, false, false);
  // The replay lives with the event screens, above these: the message id
  // goes over in a message.
  if (popup) Engine::Messages::Send(popup->sceneObject(), "SetData", _mailId);
}

// Marks the chosen pair in the turn chart by their TeamId. A side whose index lies past the end of
// its list, as with index 0 in an empty list, adds no id, so the chart may get two, one or none.
void UiMailContentWar::Highlight() {
  auto chart = BattleTurnInformationFrame();
  if (!chart) return;
  std::vector<std::string> ids;
  if (_leftUserProfileIndex < static_cast<int32_t>(_leftUserProfiles.size()))
    ids.push_back(_leftUserProfiles[static_cast<size_t>(_leftUserProfileIndex)].TeamId);
  if (_rightUserProfileIndex < static_cast<int32_t>(_righUserProfiles.size()))
    ids.push_back(_righUserProfiles[static_cast<size_t>(_rightUserProfileIndex)].TeamId);
  chart->SetHighlight(&ids);
}

// Resets the stored state before the look-up, so a mail without a war record leaves empty lists
// and both indexes at 0 rather than the previous mail's participants. In that case it returns
// before any frame is touched.
void UiMailContentWar::SetData(const std::string& mail_id) {
  _mailId = mail_id;
  _leftUserProfileIndex = 0, _rightUserProfileIndex = 0;
  _leftUserProfiles.clear(), _righUserProfiles.clear();
  const auto r = WarPageFind(mail_id);
  if (!r.war) return;
  auto lists = BuildMailWarProfileLists(*r.war, mail_id);
  // The lists are moved out rather than copied; the totals are separate members and can still be
  // read afterwards.
  _leftUserProfiles = std::move(lists.Left);
  _righUserProfiles = std::move(lists.Right);
  _leftTeamTotalShipCount = lists.LeftTotal;
  _rightTeamTotalShipCount = lists.RightTotal;
  const auto& category = r.mail->CategoryId;
  // A category containing "dark_zone" gets the replay button, any other gets the option bar, and
  // an empty category gets neither.
  if (!category.empty()) {
    if (category.find("dark_zone") != std::string::npos) {
      if (auto button = OpenUiFrame<UiFrameButton>(false)) {
        const Engine::Ref<UiMailContentWar> self(this);
        button->SetOneButton([self] { if (self) self->OnClickReplayButton(); },
                             Zov::Extension::ToLocalize(kTextReplay), "");
      }
    } else if (auto option = OpenUiFrame<UiFrameOption>(false)) {
      option->Set(mail_id);
    }
  }
  // The accessor has already shown the notice, so a category that fills nothing must hide it
  // again. The loot below follows the same pattern.
  if (auto info = InformationFrame(); info && !CategoryIdExtension::FillUi(category, *info.Get())) WarPageHide(info);
  if (auto loot = ResourceFrame()) {
    if (MailWarInfoExtension::FillUi(*r.war, *loot.Get())) {
      const Engine::Ref<UiMailContentWar> self(this);
      // The loot frame can ask for a new layout of this page's table later on, after SetData has
      // returned.
      loot->SetOnTableReposition([self] { if (self) self->OnTableReposition(); });
    } else {
      WarPageHide(loot);
    }
  }
  const auto& params = r.mail->MessageParams();
  if (auto chart = BattleTurnInformationFrame()) {
    MailWarInfoExtension::FillUi(r.war.get(), mail_id, params, r.addInfo, *chart.Get());
    // Comes after the fill, so the marks are set on a chart that already holds this mail's
    // entries.
    Highlight();
  }
  if (auto summary = BattleInformationFrame()) {
    MailWarInfoExtension::FillUi(*r.war, params, r.addInfo, _leftUserProfiles, _righUserProfiles,
                                 _leftUserProfileIndex, _rightUserProfileIndex, _leftTeamTotalShipCount,
                                 _rightTeamTotalShipCount, *summary.Get());
  }
  if (auto report = BattleReportFrame()) {
    MailWarInfoExtension::FillUi(*r.war, mail_id, params, r.addInfo, _leftUserProfiles, _righUserProfiles,
                                 _leftUserProfileIndex, _rightUserProfileIndex, true, *report.Get());
  }
  // One layout at the end, once each block is filled or hidden, so that the heights the table
  // reads are the final ones.
  OnTableReposition();
}

// Works out the new pair in local variables first. With indexes 0 and 2, a press on the right with
// step -1 tries the pair 0 and 1, and the left side stays put.
void UiMailContentWar::OnMoveNextBattleInformation(Locate locate, int32_t moveIndex) {
  const auto r = WarPageFind(_mailId);
  if (!r.war) return;
  const int32_t left = _leftUserProfileIndex + (locate == Locate::Left ? moveIndex : 0);
  const int32_t right = _rightUserProfileIndex + (locate == Locate::Right ? moveIndex : 0);
  const auto& params = r.mail->MessageParams();
  auto summary = BattleInformationFrame();
  // FillUi decides whether the pair can be shown; when it returns false the stored indexes keep
  // their values.
  if (!summary || !MailWarInfoExtension::FillUi(*r.war, params, r.addInfo, _leftUserProfiles, _righUserProfiles, left,
                                                right, _leftTeamTotalShipCount, _rightTeamTotalShipCount, *summary.Get()))
    return;
  auto report = BattleReportFrame();
  if (!report || !MailWarInfoExtension::FillUi(*r.war, _mailId, params, r.addInfo, _leftUserProfiles,
                                               _righUserProfiles, left, right, false, *report.Get()))
    return;
  // Stored only after both fills succeeded, and before Highlight, which reads the indexes to pick
  // the ids.
  _leftUserProfileIndex = left, _rightUserProfileIndex = right;
  Highlight();
  OnTableReposition();
}

}  // namespace War

// ---- the short report of a defeat ----

namespace WarDefeat {

UiMailContentWarDefeat::UiMailContentWarDefeat() = default;
UiMailContentWarDefeat::UiMailContentWarDefeat(const UiMailContentWarDefeat& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
UiMailContentWarDefeat::~UiMailContentWarDefeat() = default;

void UiMailContentWarDefeat::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_battleInformationFrame), v(_information);
}

// Shares WarPageContent with the full report but has no custom sort or reposition listener, so
// this page does not set the table's order or move its scroll view.
template <class TUiFrame>
Engine::Ref<TUiFrame> UiMailContentWarDefeat::CreateContent(Engine::Ref<TUiFrame>& field) {
  return WarPageContent(tableContent, field);
}

Engine::Ref<UiFrameInformation> UiMailContentWarDefeat::InformationFrame() { return CreateContent(_information); }
Engine::Ref<UiFrameBattleInformation> UiMailContentWarDefeat::BattleInformationFrame() {
  auto frame = CreateContent(_battleInformationFrame);
  WarPageFitSummary(frame);
  if (frame) {
    const Engine::Ref<UiMailContentWarDefeat> self(this);
    frame->SetOnMoveNextInformation([self](Locate locate, int32_t step) {
      if (self) self->OnMoveNextBattleInformation(locate, step);
    });
  }
  return frame;
}

// Follows the full report's steps with fewer blocks: the notice is a fixed title and text, and the
// summary is filled by the FillUi overload that takes neither message parameters nor additional
// info.
void UiMailContentWarDefeat::SetData(const std::string& mail_id) {
  _mailId = mail_id;
  _leftUserProfileIndex = 0, _rightUserProfileIndex = 0;
  _leftUserProfiles.clear(), _righUserProfiles.clear();
  const auto r = WarPageFind(mail_id);
  if (!r.war) return;
  auto lists = BuildMailWarProfileLists(*r.war, mail_id);
  _leftUserProfiles = std::move(lists.Left);
  _righUserProfiles = std::move(lists.Right);
  _leftTeamTotalShipCount = lists.LeftTotal;
  _rightTeamTotalShipCount = lists.RightTotal;
  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);
  if (auto info = InformationFrame())
    info->Set(Zov::Extension::ToLocalize(kTextTitle), Zov::Extension::ToLocalize(kTextNotice));
  if (auto summary = BattleInformationFrame()) {
    MailWarInfoExtension::FillUi(*r.war, _leftUserProfiles, _righUserProfiles, _leftUserProfileIndex,
                                 _rightUserProfileIndex, _leftTeamTotalShipCount, _rightTeamTotalShipCount, *summary.Get());
  }
  // Lays the table out at once and also sets repositionNow on it.
  if (tableContent) {
    tableContent->Reposition();
    tableContent->repositionNow = true;
  }
}

// Here the summary is the one frame that depends on the chosen pair, so there is no chart to mark
// and no new layout. The indexes move on only if FillUi accepted the new pair.
void UiMailContentWarDefeat::OnMoveNextBattleInformation(Locate locate, int32_t moveIndex) {
  const auto r = WarPageFind(_mailId);
  if (!r.war) return;
  const int32_t left = _leftUserProfileIndex + (locate == Locate::Left ? moveIndex : 0);
  const int32_t right = _rightUserProfileIndex + (locate == Locate::Right ? moveIndex : 0);
  auto summary = BattleInformationFrame();
  if (!summary || !MailWarInfoExtension::FillUi(*r.war, _leftUserProfiles, _righUserProfiles, left, right,
                                                _leftTeamTotalShipCount, _rightTeamTotalShipCount, *summary.Get()))
    return;
  _leftUserProfileIndex = left, _rightUserProfileIndex = right;
}

}  // namespace WarDefeat

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
