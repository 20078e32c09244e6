/*
 * Fills a popup that shows the holder of a council structure, its battle log or its sector's past
 * consuls. SetContent chooses the holder view from the state bits and stores the object type and
 * field position, from which the two button handlers later build their server calls. The record
 * frame copies the log rows of the reply, while the hall frame keeps only a sector id and reads
 * the shared store again whenever it needs the list. Both frames act as controller of a scroll
 * view, which asks them for the rows and then for each row's content. SetContent has to come
 * before a button click, or the requests carry a default position.
 */
#include "ui/content/council/ui_popup_council_info.h"

#include <memory>
#include <utility>

#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "core/x/x_date_time.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "data/records/record_context.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {
using Zov::Extension::ToLocalize;
namespace InfoX = Zov::Scene::Ui::Extension;
namespace InfoP = Zov::Data::Source::Packet;
using InfoLocation = DevKit_::ScrollView_::ElementScrollView::Location;

// The member's own name becomes the key of the template field, so renaming a member also changes
// its key. Spellings such as ChirmanTitle are therefore part of the binding.
#define ZOV_INFO_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda registers the five types during static initialization; the bool only gives it a place
// to run. UiFrameCouncilRecord::Awake mentions the constant so that it counts as used.
const bool kCouncilInfoTypes = [] {
  using V = UiPopupCouncilInfo;
  Engine::TemplateTypes::Register<V>(V::FullName)
      .Inherits<PopupContent>()
      ZOV_INFO_FIELD(V, LabelTitle) ZOV_INFO_FIELD(V, BtnClose) ZOV_INFO_FIELD(V, LabelState)
      ZOV_INFO_FIELD(V, LabelTime) ZOV_INFO_FIELD(V, BtnInfo) ZOV_INFO_FIELD(V, widgetChairman)
      ZOV_INFO_FIELD(V, ChirmanTitle) ZOV_INFO_FIELD(V, LabelChairman) ZOV_INFO_FIELD(V, Grid)
      ZOV_INFO_FIELD(V, Guild) ZOV_INFO_FIELD(V, IconGuild) ZOV_INFO_FIELD(V, LabelGuildname)
      ZOV_INFO_FIELD(V, User) ZOV_INFO_FIELD(V, ChairmanProfile) ZOV_INFO_FIELD(V, LabelUsername)
      ZOV_INFO_FIELD(V, LabelEmpty) ZOV_INFO_FIELD(V, Record) ZOV_INFO_FIELD(V, HallOfFame)
      ZOV_INFO_FIELD(V, BtnRecord) ZOV_INFO_FIELD(V, BtnHall);
  using R = UiFrameCouncilRecord;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_INFO_FIELD(R, RecordItem) ZOV_INFO_FIELD(R, labelEmptyNotice);
  using RI = UiFrameCouncilRecordItem;
  Engine::TemplateTypes::Register<RI>(RI::FullName)
      ZOV_INFO_FIELD(RI, IconProfile) ZOV_INFO_FIELD(RI, LabelRecord) ZOV_INFO_FIELD(RI, LabelTime);
  using H = UiFrameCouncilHallOfFame;
  Engine::TemplateTypes::Register<H>(H::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_INFO_FIELD(H, HallOfFameItem) ZOV_INFO_FIELD(H, LabelEmptyNotice);
  using HI = UiFrameCouncilHallOfFameItem;
  Engine::TemplateTypes::Register<HI>(HI::FullName)
      ZOV_INFO_FIELD(HI, IconProfile) ZOV_INFO_FIELD(HI, LabelMaster) ZOV_INFO_FIELD(HI, LabelUsernickname)
      ZOV_INFO_FIELD(HI, LabelTime) ZOV_INFO_FIELD(HI, spriteNow) ZOV_INFO_FIELD(HI, LabelNow);
  return true;
}();
#undef ZOV_INFO_FIELD

// A part that the template left unbound is skipped, so callers can switch parts without testing
// each reference.
template <class T>
void ShowInfoPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Rewraps the element button as the Widgets::Button reference that SetClickEvent is given; an
// unbound button simply gets no handler.
void OnInfoClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) InfoX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

// The kind's name as the record request carries it.
std::string InfoObjectTypeName(InfoP::MapEntity::Type type) {
  // Every type other than council_turret is sent as center_council, so a further kind of structure
  // needs its own case here.
  return type == InfoP::MapEntity::Type::council_turret ? "council_turret" : "center_council";
}

}  // namespace

// The "UTC " prefix is fixed text, not a table entry. Both lists go through this function, so
// their times read alike.
std::string CouncilDateText(int64_t epochSeconds) {
  return "UTC " + Zov::Utility::String::GeneralDateText(XDateTime::EpochToDateTime(epochSeconds));
}

// ---- battle record ----

Engine::Ref<UiFrameCouncilRecordItem> UiFrameCouncilRecordItem::Set(const std::string& profileImage,
                                                                    const std::string& record, int64_t epochSeconds) {
  if (IconProfile) IconProfile->Set(profileImage);
  // The record is set as it comes, markup included: the caller has already escaped the
  // player-supplied values inside it.
  InfoX::SetText(LabelRecord, record);
  InfoX::SetText(LabelTime, CouncilDateText(epochSeconds));
  return Engine::Ref<UiFrameCouncilRecordItem>(this);
}

// A reference member added to the class has to be added to this list too, or the visitor does not
// reach it.
void UiFrameCouncilRecordItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(IconProfile), v(LabelRecord), v(LabelTime);
}

// Copies only the references bound by the template. The logs, the found scroll view and the
// _initialized flag start at their defaults, so a copy looks up its own scroll view and registers
// itself as controller rather than sharing the source's.
UiFrameCouncilRecord::UiFrameCouncilRecord(const UiFrameCouncilRecord& other)
    : UiFrame(other), IScrollViewController(other), RecordItem(other.RecordItem),
      labelEmptyNotice(other.labelEmptyNotice) {}

void UiFrameCouncilRecord::Awake() {
  UiFrame::Awake();
  (void)kCouncilInfoTypes;
  // RecordItem is the pattern handed out for every row, so the pattern itself must not show as a
  // row.
  if (RecordItem) RecordItem->sceneObject()->SetActive(false);
  InfoX::SetLocalized(labelEmptyNotice, kTextEmpty);
  // Hidden until SetContent knows whether there are logs.
  ShowInfoPart(labelEmptyNotice, false);
}

// Looks the scroll view up on first use and makes this frame its controller exactly once. While
// none is found the lookup is repeated on later calls, because the flag is set only after a view
// was really initialized.
Engine::Ref<DevKit_::ScrollView_::ElementScrollView> UiFrameCouncilRecord::ScrollView() {
  if (!_scrollView) _scrollView = GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  if (_scrollView && !_initialized) {
    _scrollView->Initialize(this);
    _initialized = true;
  }
  return _scrollView;
}

Engine::Ref<UiFrameCouncilRecord> UiFrameCouncilRecord::SetContent(const std::vector<InfoP::CouncilBattleLog>* logs) {
  ShowInfoPart(labelEmptyNotice, logs == nullptr || logs->empty());
  // The frame keeps its own copy because the pointer leads into the call's reply, while the scroll
  // callbacks read the rows later. The copy must be in place before BuildAndRefresh, and a null
  // list also clears the rows of an earlier reply.
  battle_logs = logs ? *logs : std::vector<InfoP::CouncilBattleLog>();
  if (auto view = ScrollView()) view->BuildAndRefresh(InfoLocation::Front);
  return Engine::Ref<UiFrameCouncilRecord>(this);
}

void UiFrameCouncilRecord::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!RecordItem) return;
  // The same pattern is pushed once per log: three logs give three entries of RecordItem, and the
  // index passed to OnUpdateScrollViewInstance then picks the log for each.
  for (size_t i = 0; i < battle_logs.size(); ++i) buildMeta.push_back(RecordItem);
}

void UiFrameCouncilRecord::OnUpdateScrollViewInstance(int index,
                                                      const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // Tested while still signed, since a negative index cast to size_t would become huge. An index
  // outside the list leaves the row as it was.
  if (index < 0 || index >= static_cast<int>(battle_logs.size())) return;
  const auto& log = battle_logs[static_cast<size_t>(index)];
  // The server's template filled with its tag values; the values carry
  // player names, so they stay text.
  Zov::Utility::TextParser::Params params;
  // Only the values are escaped; log.msg keeps its own markup. If a key occurs twice, the later
  // value replaces the earlier one.
  for (const auto& [key, value] : log.msg_params) params[key] = Widgets::EscapeMarkup(value);
  const std::string text = Zov::Utility::TextParser::TextParser::ParseParam(log.msg, params, false).Text;
  if (auto row = item.As<UiFrameCouncilRecordItem>()) row->Set(log.ProfileImage(), text, log.log_time);
}

void UiFrameCouncilRecord::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(RecordItem), v(labelEmptyNotice), v(_scrollView);
}

// ---- hall of fame ----

void UiFrameCouncilHallOfFameItem::Awake() {
  IScrollViewItem::Awake();
  // The caption is the same for every consul, so it is set once here, while Set switches only
  // spriteNow.
  InfoX::SetText(LabelNow, "Now");
}

Engine::Ref<UiFrameCouncilHallOfFameItem> UiFrameCouncilHallOfFameItem::Set(const InfoP::CouncilConsul& consul,
                                                                            bool isFirst) {
  if (IconProfile) IconProfile->Set(consul.profile_image);
  InfoX::SetText(LabelMaster, Zov::Text::Format(ToLocalize(kTextOrder), consul.order));
  // Names and tags are what players typed: shown as text.
  const std::string name = Widgets::EscapeMarkup(consul.name);
  // Without a guild tag the bare name is used, so no stray space leads the line; otherwise the
  // escaped tag, one space and the name are joined.
  InfoX::SetText(LabelUsernickname, consul.guild_short_name.empty()
                                        ? name
                                        : Widgets::EscapedTag(consul.guild_short_name) + " " + name);
  InfoX::SetText(LabelTime, CouncilDateText(consul.appoint_time));
  // The mark belongs to the first row only while that consul still sits in
  // the player's own sector.
  bool now = false;
  if (isFirst) {
    auto councils = Zov::Data::Manager::Council::CouncilInfo();
    auto own = councils ? councils->Get(_serverId) : nullptr;
    now = own && own->consul && own->consul->account_id == consul.account_id;
  }
  // Written on every fill, also when false, so a row filled again for another consul does not keep
  // the mark.
  ShowInfoPart(spriteNow, now);
  return Engine::Ref<UiFrameCouncilHallOfFameItem>(this);
}

void UiFrameCouncilHallOfFameItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(IconProfile), v(LabelMaster), v(LabelUsernickname), v(LabelTime), v(spriteNow), v(LabelNow);
}

// As in the record frame, the copy takes no scroll view, flag or sector: it starts with sector -1
// and sets up its own view on first use.
UiFrameCouncilHallOfFame::UiFrameCouncilHallOfFame(const UiFrameCouncilHallOfFame& other)
    : UiFrame(other), IScrollViewController(other), HallOfFameItem(other.HallOfFameItem),
      LabelEmptyNotice(other.LabelEmptyNotice) {}

void UiFrameCouncilHallOfFame::Awake() {
  UiFrame::Awake();
  if (HallOfFameItem) HallOfFameItem->sceneObject()->SetActive(false);
  InfoX::SetLocalized(LabelEmptyNotice, kTextEmpty);
  ShowInfoPart(LabelEmptyNotice, false);
}

Engine::Ref<DevKit_::ScrollView_::ElementScrollView> UiFrameCouncilHallOfFame::ScrollView() {
  if (!_scrollView) _scrollView = GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  if (_scrollView && !_initialized) {
    _scrollView->Initialize(this);
    _initialized = true;
  }
  return _scrollView;
}

// Returns a reference, so the case of no history needs a list that outlives the call, which the
// static empty one provides. Otherwise the reference leads into the store; callers use it at once
// and do not keep it.
const std::vector<InfoP::CouncilConsul>& UiFrameCouncilHallOfFame::ConsulList() const {
  static const std::vector<InfoP::CouncilConsul> kNone;
  auto history = Zov::Data::Manager::Council::CouncilConsulHistory();
  const auto* list = history ? history->Get(_sectorId) : nullptr;
  return list ? *list : kNone;
}

Engine::Ref<UiFrameCouncilHallOfFame> UiFrameCouncilHallOfFame::SetContent(int64_t sectorId) {
  // Stored before anything else, because ConsulList reads it for the notice on the next line and
  // again in both scroll callbacks.
  _sectorId = sectorId;
  ShowInfoPart(LabelEmptyNotice, ConsulList().empty());
  if (auto view = ScrollView()) view->BuildAndRefresh(InfoLocation::Front);
  return Engine::Ref<UiFrameCouncilHallOfFame>(this);
}

void UiFrameCouncilHallOfFame::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!HallOfFameItem) return;
  for (size_t i = 0; i < ConsulList().size(); ++i) buildMeta.push_back(HallOfFameItem);
}

void UiFrameCouncilHallOfFame::OnUpdateScrollViewInstance(
    int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  const auto& list = ConsulList();
  // The list is read afresh from the store and may differ in length from the one the rows were
  // built from, so the index is tested against its present size.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (auto row = item.As<UiFrameCouncilHallOfFameItem>()) row->Set(list[static_cast<size_t>(index)], index == 0);
}

void UiFrameCouncilHallOfFame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(HallOfFameItem), v(LabelEmptyNotice), v(_scrollView);
}

// ---- popup ----

UiPopupCouncilInfo::UiPopupCouncilInfo(const UiPopupCouncilInfo& other)
    : PopupContent(other), LabelTitle(other.LabelTitle), BtnClose(other.BtnClose), LabelState(other.LabelState),
      LabelTime(other.LabelTime), BtnInfo(other.BtnInfo), widgetChairman(other.widgetChairman),
      ChirmanTitle(other.ChirmanTitle), LabelChairman(other.LabelChairman), Grid(other.Grid), Guild(other.Guild),
      IconGuild(other.IconGuild), LabelGuildname(other.LabelGuildname), User(other.User),
      ChairmanProfile(other.ChairmanProfile), LabelUsername(other.LabelUsername), LabelEmpty(other.LabelEmpty),
      Record(other.Record), HallOfFame(other.HallOfFame), BtnRecord(other.BtnRecord), BtnHall(other.BtnHall) {}

// Covers a popup destroyed without OnClose. After OnClose has run this does nothing, since
// StopTimer clears the pointer.
UiPopupCouncilInfo::~UiPopupCouncilInfo() { StopTimer(); }

void UiPopupCouncilInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle), v(BtnClose), v(LabelState), v(LabelTime), v(BtnInfo), v(widgetChairman), v(ChirmanTitle);
  v(LabelChairman), v(Grid), v(Guild), v(IconGuild), v(LabelGuildname), v(User), v(ChairmanProfile);
  v(LabelUsername), v(LabelEmpty), v(Record), v(HallOfFame), v(BtnRecord), v(BtnHall);
}

void UiPopupCouncilInfo::InitializePage() {
  PopupContent::InitializePage();
  // The base call above runs each time, but the texts and click handlers below are set only once.
  if (_built) return;
  _built = true;
  InfoX::SetLocalized(LabelTitle, kTextCouncil);
  InfoX::SetLocalized(LabelChairman, kTextChairman);
  InfoX::SetLocalized(LabelEmpty, kTextNoHolder);
  // The button captions are not bound fields, so the label is searched for below the button's
  // object.
  if (BtnRecord) InfoX::SetLocalized(BtnRecord->sceneObject()->GetComponentInChildren<Widgets::Label>(), kTextRecord);
  if (BtnHall) InfoX::SetLocalized(BtnHall->sceneObject()->GetComponentInChildren<Widgets::Label>(), kTextHall);
  // The handlers capture this reference and test it on each click instead of holding a bare this.
  Engine::Ref<UiPopupCouncilInfo> self(this);
  OnInfoClick(BtnClose, [self] {
    if (self) self->Close();
  });
  OnInfoClick(BtnInfo, [] { Zov::UI_::OpenHelpList(kHelpList); });
  OnInfoClick(BtnRecord, [self] {
    if (self) self->OnClickRecord();
  });
  OnInfoClick(BtnHall, [self] {
    if (self) self->OnClickHall();
  });
}

void UiPopupCouncilInfo::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
}

void UiPopupCouncilInfo::OnClose() {
  // Stopped before the base class closes the page, so the countdown no longer writes to LabelTime
  // during closing.
  StopTimer();
  PopupContent::OnClose();
}

// Callers show one area again afterwards: SetContent does so at once, the click handlers only when
// their reply arrives. Between click and reply none of the three is visible, while title, state
// and time stay.
void UiPopupCouncilInfo::HideAllInfo() {
  ShowInfoPart(widgetChairman, false);
  ShowInfoPart(Record, false);
  ShowInfoPart(HallOfFame, false);
}

void UiPopupCouncilInfo::ShowGuildAndHolder(const std::string& guildMark, const std::string& guildName,
                                            const std::string& userProfile) {
  // The name alone decides whether the guild part shows; an empty mark does not hide it.
  if (guildName.empty()) {
    ShowInfoPart(Guild, false);
  } else {
    ShowInfoPart(Guild, true);
    // A mark that is no number leaves the emblem as it was.
    InfoX::SetIconGuildMarkString(IconGuild, guildMark);
    InfoX::SetText(LabelGuildname, Widgets::EscapeMarkup(guildName));
  }
  // Shown with or without a guild. The name label is left to the caller, so a guild in battle with
  // an empty user name shows the portrait beside a blank name.
  ShowInfoPart(User, true);
  if (ChairmanProfile) ChairmanProfile->Set(userProfile);
}

void UiPopupCouncilInfo::SetContent(int32_t state, const Engine::DateTime& endTime, const std::string& guildMark,
                                    const std::string& guildName, const std::string& userProfile,
                                    const std::string& userName, Data::Source::Packet::MapEntity::Type objectType,
                                    const Zov::FieldPosition& position) {
  HideAllInfo();
  // Kept, like the position at the end, for OnClickRecord, which identifies the structure by type,
  // sector and coordinates.
  object_type = objectType;
  InfoX::SetLocalized(LabelTitle,
                      objectType == InfoP::MapEntity::Type::center_council ? kTextCouncil : kTextTurret);
  ShowInfoPart(widgetChairman, true);
  // Grid and LabelEmpty are alternatives: whoever shows one hides the other, here as in the
  // branches that have a holder.
  const auto showEmpty = [this](int32_t text) {
    ShowInfoPart(Grid, false);
    ShowInfoPart(LabelEmpty, true);
    InfoX::SetLocalized(LabelEmpty, text);
  };
  // Battle wins over protection when both bits are set.
  if (state == 0) {
    // With no bits set the holder arguments are ignored, even if names were passed.
    InfoX::SetLocalized(LabelState, kTextNoState);
    ShowInfoPart(ChirmanTitle, false);
    showEmpty(kTextNoStateHolder);
  } else if ((state & 0x400) != 0) {
    // A state of 0xC00 carries both bits and lands here, because 0xC00 & 0x400 is 0x400. The
    // colour tag is meant as markup, so this text is not escaped.
    InfoX::SetText(LabelState, "[FF0000]" + ToLocalize(kTextBattle));
    InfoX::SetLocalized(LabelChairman, kTextOccupant);
    ShowInfoPart(ChirmanTitle, true);
    // In battle a guild without a user name still counts as an occupant; under protection the user
    // name alone decides.
    if (guildName.empty() && userName.empty()) {
      showEmpty(kTextNoOccupant);
    } else {
      ShowInfoPart(Grid, true);
      ShowInfoPart(LabelEmpty, false);
      ShowGuildAndHolder(guildMark, guildName, userProfile);
      InfoX::SetText(LabelUsername, Widgets::EscapeMarkup(userName));
      // Laid out again because ShowGuildAndHolder may just have switched the guild part on or off.
      if (Grid) Grid->Reposition();
    }
  } else if ((state & 0x800) != 0) {
    InfoX::SetLocalized(LabelState, kTextProtect);
    InfoX::SetLocalized(LabelChairman, kTextChairman);
    ShowInfoPart(ChirmanTitle, true);
    if (userName.empty()) {
      showEmpty(kTextNoHolder);
    } else {
      ShowInfoPart(Grid, true);
      ShowInfoPart(LabelEmpty, false);
      ShowGuildAndHolder(guildMark, guildName, userProfile);
      InfoX::SetText(LabelUsername, Widgets::EscapeMarkup(userName));
    }
    if (Grid) Grid->Reposition();
  }
  // The old countdown ends before either branch; otherwise it would overwrite the fixed zero text
  // or run beside the new timer.
  StopTimer();
  if (endTime.Ticks() <= Engine::DateTime::MinValue().Ticks()) {
    InfoX::SetText(LabelTime, "00:00:00");
  } else {
    // The timer is kept so that StopTimer can end it on close, on destruction or at the next
    // SetContent.
    _timer = InfoX::SetRemainTimeWithTimer(LabelTime, static_cast<double>(XDateTime::DateTimeToEpoch(endTime)));
  }
  _fieldPosition = position;
}

void UiPopupCouncilInfo::OnClickRecord() {
  HideAllInfo();
  Engine::Ref<UiPopupCouncilInfo> self(this);
  const auto& at = _fieldPosition.LocationInSector;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Zov::Net::Web::Protocol::GetCouncilBattleLog>(_fieldPosition.SectorId,
                                                                    InfoObjectTypeName(object_type), at.x, at.y),
      [self](Zov::Net::Web::Protocol::GetCouncilBattleLog& call) {
        if (!self->Record) return;
        // The frame is activated before it is filled because its Awake hides the empty notice; an
        // Awake that ran after SetContent would undo the notice just shown.
        ShowInfoPart(self->Record, true);
        // A failed call, or one without a body, passes null, which gives the empty notice instead
        // of the rows of an earlier reply.
        self->Record->SetContent(call.IsSuccess() && call.Receive ? &call.Receive->logs : nullptr);
      },
      nullptr, nullptr, LockType::Delayed);
}

void UiPopupCouncilInfo::OnClickHall() {
  HideAllInfo();
  Engine::Ref<UiPopupCouncilInfo> self(this);
  // Copied by value, so the reply fills in the sector that was asked for even if SetContent has
  // given the popup another position meanwhile.
  const int64_t sector = _fieldPosition.SectorId;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Zov::Net::Web::Protocol::CouncilConsulHistory>(sector),
      [self, sector](Zov::Net::Web::Protocol::CouncilConsulHistory&) {
        // A failed call shows the list last held for the sector.
        if (!self->HallOfFame) return;
        ShowInfoPart(self->HallOfFame, true);
        // Only the sector is passed on: the frame takes its list from the store, not from the call
        // object.
        self->HallOfFame->SetContent(sector);
      },
      nullptr, nullptr, LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Field::Popup
