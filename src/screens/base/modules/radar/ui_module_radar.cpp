// The radar page, its rows and the radar level gates.
#include "screens/base/modules/radar/ui_module_radar.h"

#include <string>
#include <typeindex>
#include <vector>

#include "core/data/module_type.h"
#include "core/util/debug/debug.h"
#include "core/x/x_util.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/records/fleet_command.h"
#include "data/records/fleet_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/radar_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/radar/ui_module_radar_detail.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/kit/x/xui_progress.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Radar {

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using Self = UiModuleRadar;
using Row = UiModuleRadarSimpleInfo;

constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

// The lambda runs once, when the file's statics are initialised; the bool exists only to make that
// happen. A new template field of the row belongs here and in the copy constructor, and in
// VisitReferences too if it is an engine reference. The two gauge colours hold no reference, so
// they are registered and copied but not visited. Members filled at run time, such as the
// situation and the arrival callback, are not registered.
const bool kRadarTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("ListView", &Self::ListView)
      .Field("LabelEmptyNotice", &Self::LabelEmptyNotice)
      .Field("ButtonIgnore", &Self::ButtonIgnore);
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<XUIListViewItem>()
      .Field("ImgBackground", &Row::ImgBackground)
      .Field("ImgProfile", &Row::ImgProfile)
      .Field("SpriteProfile", &Row::SpriteProfile)
      .Field("LabelName", &Row::LabelName)
      .Field("LabelCoord", &Row::LabelCoord)
      .Field("ImgTargetProfile", &Row::ImgTargetProfile)
      .Field("widgetSpriteTargetProfile", &Row::widgetSpriteTargetProfile)
      .Field("SpriteTargetProfile", &Row::SpriteTargetProfile)
      .Field("LabelTargetName", &Row::LabelTargetName)
      .Field("LabelTargetCoord", &Row::LabelTargetCoord)
      .Field("LabelType", &Row::LabelType)
      .Field("IconType", &Row::IconType)
      .Field("WidgetTypeFriendly", &Row::WidgetTypeFriendly)
      .Field("spriteGatherFriendly", &Row::spriteGatherFriendly)
      .Field("WidgetTypeEnemy", &Row::WidgetTypeEnemy)
      .Field("spriteGatherEnemy", &Row::spriteGatherEnemy)
      .Field("ProgressArriveTime", &Row::ProgressArriveTime)
      .Field("GaugeFriendlyColor", &Row::GaugeFriendlyColor)
      .Field("GaugeEnemyColor", &Row::GaugeEnemyColor)
      .Field("IconAssemble", &Row::IconAssemble);
  // The arrival bar's end event calls the row by this name.
  Engine::Messages::Register<Row>("OnArrived", &Row::OnArrived);
  return true;
}();

// What a row shows for one situation type: the text id that goes through ToLocalize, the sprite
// name of the type icon and the sprite name of the row's background.
struct TypeRow {
  int32_t text;
  const char* icon;
  const char* background;
};
// In value order.
constexpr TypeRow kTypeRows[] = {
    {100419, "icon_radar_gather_alliance", "personal_13054"}, {100761, "icon_radar_scout", "personal_14010"},
    {101661, "icon_radar_attack", "personal_16002"},          {102562, "icon_radar_defensesupport", "personal_13056"},
    {102563, "icon_radar_gather_enemy", "personal_16002"},    {103471, "icon_radar_resourcesupport", "personal_14003"},
    {101661, "icon_radar_attack", "personal_16002"},          {102563, "icon_radar_gather_enemy", "personal_16002"},
    {102562, "icon_radar_gatherjoin", "personal_13056"},
};

// Uses the enum value as an index into the table, so reordering either one alone would give types
// the wrong text and icon. The table has nine entries: value 8 yields the last one, while -1 or 9
// yields null, which the callers turn into an empty string.
const TypeRow* RowOf(Type type) {
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= static_cast<int32_t>(std::size(kTypeRows))) return nullptr;
  return &kTypeRows[index];
}

// The three hostile types whose details follow the radar's level.
bool IsGated(Type type) { return type == Type::scout || type == Type::attack || type == Type::attack_assemble; }
// Hidden while the radar is at `level` or below.
bool HiddenAtOrBelow(Type type, int32_t level) { return IsGated(type) && UiModuleRadar::Level() <= level; }

// Switches the whole scene object, so the widget's children go with it. A reference the template
// left empty is skipped.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Makes a coordinate label open the field map at its point. The label needs a button component on
// its own scene object; without one it stays plain text. The point is captured by value because
// the tap comes long after the caller's situation data may be gone.
void SetCoordTap(const Engine::Ref<Widgets::Label>& label, const std::vector<int32_t>& point) {
  if (!label) return;
  auto button = label->sceneObject()->template GetComponent<Widgets::Button>();
  if (button) X::SetClickEvent(button, [point] { JumpToFieldPosition(point); });
}

// Server points may be shorter than expected; a missing coordinate reads as 0 instead of running
// past the end. With {120}, index 0 gives 120 and index 1 gives 0.
int32_t At(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

// A point with fewer than two values is ignored. The labels print 0 for missing coordinates, so a
// label can read "X 0 : Y 0" and still lead nowhere when tapped.
void JumpToFieldPosition(const std::vector<int32_t>& point) {
  if (point.size() < 2) return;
  // The node's location is three values (x, y and no entity id), each in its own slot.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode),
                std::vector<std::string>{std::to_string(point[0]), std::to_string(point[1]), std::string()});
}

// ---- situation ----

Type SituationExtension::SituationType(const Situation& situation) {
  auto guild = Data::Manager::Guild::MyGuild();
  const int32_t myGuild = guild ? guild->guild_id : 0;
  return UiModuleRadar::GetSituationType(situation.FleetCommand(), situation.IsAssemble(),
                                         situation.guild_id == myGuild);
}

// Tests the event's command directly, without the guild or assemble state that the overload taking
// a Type depends on through its classification. Row::Set uses this one to decide whether the name
// is a text id or a player's own text.
bool SituationExtension::IsMonster(const Situation& situation) {
  return situation.event_command == 842 || situation.event_command == 872;
}

std::string SituationExtension::TypeString(const Situation& situation) {
  const TypeRow* row = RowOf(SituationType(situation));
  return row ? ToLocalize(row->text) : std::string();
}

std::string SituationExtension::TypeIconString(const Situation& situation) {
  const TypeRow* row = RowOf(SituationType(situation));
  return row ? std::string(row->icon) : std::string();
}

// ---- gates ----

Type Self::GetSituationType(FleetCommand command, bool isAssemble, bool isMyGuild) {
  return SituationTypeOf(static_cast<int32_t>(command), isAssemble, isMyGuild);
}

// A player without a radar counts as level 0, and a negative level is raised to 0. Level 0 lies
// below each gate, so the hostile details then stay hidden.
int32_t Self::Level() {
  auto radar = Data::Manager::Module::GetUnique(Data::EModuleType::radar);
  return radar ? std::max(radar->Level(), 0) : 0;
}

// Wider than IsGated: monster attacks count as enemies for colours and widgets, yet their details
// are never hidden by the radar level.
bool Self::IsEnemy(Type type) {
  return type == Type::scout || type == Type::attack || type == Type::attack_assemble || type == Type::monster_attack ||
         type == Type::monster_attack_assemble;
}

bool Self::IsMonster(Type type) { return type == Type::monster_attack || type == Type::monster_attack_assemble; }

std::string Self::TextStartPosition(Type type, const std::vector<int32_t>& position) {
  if (HiddenAtOrBelow(type, 2)) return "X ??? , Y ???";
  return Zov::Text::Format("X {0} , Y {1}", At(position, 0), At(position, 1));
}

bool Self::StartPositionEnable(Type type) { return !HiddenAtOrBelow(type, 2); }
// For gated types the arrival time appears from radar level 5.
bool Self::IsTimeShow(Type type) { return !HiddenAtOrBelow(type, 4); }

// Sets up the bar and its countdown text for one situation. The text form is given to the label
// before Init, so the running bar has its wording from the start.
void Self::SetArrivalBar(const Engine::Ref<XUIProgress>& bar, Type type, const Situation& situation) {
  if (!bar) return;
  const std::string form = TextFormSituationArrive(type, situation.FleetCommand());
  if (bar->label) bar->label->SetTextFormat(form);
  if (IsTimeShow(type)) {
    bar->Init(XDateTime::EpochToDateTime(situation.time_started), XDateTime::EpochToDateTime(situation.time_complete),
              true);
  } else {
    // With the time hidden, the bar gets the raw start and end values and is then put at its
    // start, so its fill does not give away how far the fleet has come. The label is written after
    // that, with question marks in place of the time.
    bar->Init(situation.time_started, situation.time_complete, false);
    bar->Set(situation.time_started);
    if (bar->label) bar->label->Set(Zov::Text::Format(form, "??:??:??"));
  }
}

// The exact total appears from radar level 7 for gated types; the count of a single fleet follows
// the separate steps in TextFleetShipCount.
std::string Self::TextTotalShipCount(Type type, int32_t count) {
  if (HiddenAtOrBelow(type, 6)) return "???";
  return X::ToNumberWithComma(count);
}

bool Self::IsShowFleetDetail(Type type) { return !HiddenAtOrBelow(type, 10); }

// Gated types pass through three stages: hidden below radar level 9, a rough figure from 9 to 12,
// and the exact count from 13, where the code falls through to the last line.
std::string Self::TextFleetShipCount(Type type, int32_t count) {
  if (IsGated(type)) {
    const int32_t level = Level();
    if (level < 9) return "???";
    if (level <= 12) {
      if (count < 1000) return "1000 " + ToLocalize(100937);
      // The rough figure is the number of started blocks of ten thousand, by integer division plus
      // one: 5,000 gives 1, 25,000 gives 3, and an exact 10,000 already gives 2. Counts under 1000
      // were handled above with their own wording.
      return Zov::Text::Format("{0} {1}", count / 10000 + 1, ToLocalize(100891));
    }
  }
  return X::ToNumberWithComma(count);
}

// Commander levels of gated types become visible from radar level 9.
std::string Self::TextCommanderLevel(Type type, int32_t level) {
  if (HiddenAtOrBelow(type, 8)) return "Lv.??";
  return Zov::Text::Format("Lv.{0}", level);
}

// The last of the plain gates to open, at radar level 13.
bool Self::IsShowCaptainDetail(Type type) { return !HiddenAtOrBelow(type, 12); }

// Picks the wording in front of the arrival time. The command matters for two groups only: a
// defence assembly reads differently while it is moving, and an attack assembly differs for
// command 611. A value outside the listed types gives an empty string.
std::string Self::TextFormSituationArrive(Type type, FleetCommand command) {
  using Extension = P::path_MapEntityCommandExtension;
  switch (type) {
    case Type::defense_assemble: return ToLocalize(Extension::IsMovingCommand(command) ? 102561 : 102559);
    case Type::scout: return ToLocalize(102564);
    case Type::defense_support:
    case Type::defense_assemble_join: return ToLocalize(102561);
    case Type::attack_assemble:
    case Type::monster_attack_assemble: return ToLocalize(static_cast<int32_t>(command) == 611 ? 102556 : 102550);
    case Type::attack:
    case Type::monster_attack: return ToLocalize(102550);
    case Type::resource_support: return ToLocalize(103255);
  }
  return std::string();
}

std::string Self::PageTitle() {
  auto radar = Data::Manager::Module::GetUnique(Data::EModuleType::radar);
  return (radar ? X::ToLevel(radar->Level()) : std::string()) + " " + ToLocalize(kTextRadar);
}

// ---- page ----

Self::UiModuleRadar(const UiModuleRadar& other)
    : UiPageForZov(other), ListView(other.ListView), LabelEmptyNotice(other.LabelEmptyNotice), ButtonIgnore(other.ButtonIgnore) {}

Self::~UiModuleRadar() = default;

// Sets the fixed texts and wires the page's two data flows. A change of the approach list sends a
// new request, and the situation list that comes in afterwards rebuilds the rows. The lambdas hold
// an engine reference and check it before use, in case the page has gone when an event arrives.
void Self::InitializePage() {
  UiPageForZov::InitializePage();
  if (ButtonIgnore && ButtonIgnore->button) {
    if (auto label = ButtonIgnore->button->sceneObject()->GetComponentInChildren<Widgets::Label>()) {
      label->text(ToLocalize(kTextIgnoreAll));
    }
  }
  if (LabelEmptyNotice) LabelEmptyNotice->Set(ToLocalize(kTextEmpty));
  auto self = Engine::Ref<Self>(this);
  if (ButtonIgnore) ButtonIgnore->SetEvent([self] {
      if (self) self->OnClickIgnoreAll();
    });
  auto frame = Engine::Ref<UiFrame>(this);
  EventHandlerExtensions::BindEvent<Data::Target::SituationDataList>(
      frame, [self](const auto& data) { if (self) self->OnRecvSituationData(data); }, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::RadarApproachList>(
      frame, [self](const auto& list) { if (self) self->SendGetSituation(list); }, EventBind::WakeUpAndSleep);
}

void Self::OnOpen() {
  UiPageForZov::OnOpen();
  ReportTriggerUI("UiModuleRadar", true);
}

void Self::OnClose() {
  ReportTriggerUI("UiModuleRadar", false);
  UiPageForZov::OnClose();
}

// Asks for fresh situations on each wake-up, since OnSleep emptied the list. The request carries
// no callback; the rows are filled through the SituationDataList binding.
void Self::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RadarGetSituation>());
}

void Self::OnSleep() {
  if (ListView) ListView->RemoveAll();
  UiPageForZov::OnSleep();
}

void Self::SendGetSituation(const std::shared_ptr<Data::Target::RadarApproachList>&) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RadarGetSituation>());
}

void Self::OnRecvSituationData(const std::shared_ptr<Data::Target::SituationDataList>& data) {
  if (data) SetContent(data->situation_list());
}

// Keeps a copy of the list, which OnClickIgnoreAll needs later, and rebuilds the rows from scratch
// in the order received. The list view is refreshed once, after the last row, not per row.
void Self::SetContent(const std::vector<Situation>& situationList) {
  _situationList = situationList;
  auto self = Engine::Ref<Self>(this);
  if (ListView) {
    ListView->ClearAll();
    for (const auto& situation : _situationList) {
      auto row = ListView->NewItem().As<Row>();
      if (!row) {
        Debug::LogError("UiModuleRadar: the list has no row template");
        // Further rows would come from the same template and fail alike, so one error is logged
        // and the loop ends; the refresh and the button state below still run.
        break;
      }
      row->Set(situation, [self](Row& arrived) {
        if (self) self->OnSituationArrived(arrived);
      });
    }
    ListView->Refresh();
  }
  auto approach = Data::Manager::Common::ApproachInfo();
  // The button follows the approach list's total, not the number of rows on the page, and is
  // disabled when there is no approach info.
  if (ButtonIgnore) ButtonIgnore->SetEnable(approach && approach->TotalCount() > 0);
}

// Marks each listed situation as ignored first and only then sends the notice, so that listeners
// read the new state. This page listens too, through its RadarApproachList binding, and therefore
// requests its situations again.
void Self::OnClickIgnoreAll() {
  auto approach = Data::Manager::Common::ApproachInfo();
  if (approach) {
    for (const auto& situation : _situationList) approach->SetIgnore(situation.event_id);
  }
  // An empty notice changes nothing but wakes every listener of the approach list.
  auto notice = std::make_shared<P::RadarNotify>();
  Data::Manager::UpdateSourceData({std::make_shared<P::AddRadarNotify>(notice)});
}

// Reached from the row's arrival callback. Only the row is removed: _situationList keeps the entry
// until the next SetContent, so ignoring all still marks it.
void Self::OnSituationArrived(Row& row) {
  if (!ListView) return;
  ListView->RemoveItem(Engine::Ref<XUIListViewItem>(&row));
  ListView->Refresh();
}

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(ListView);
  v(LabelEmptyNotice);
  v(ButtonIgnore);
}

// ---- row ----

Row::UiModuleRadarSimpleInfo() = default;

// Copies only what the template supplies. The situation and the arrival callback are left out, so
// a cloned row is blank until Set runs, and OnClick and OnArrived do nothing before that.
Row::UiModuleRadarSimpleInfo(const UiModuleRadarSimpleInfo& other)
    : XUIListViewItem(other),
      ImgBackground(other.ImgBackground), ImgProfile(other.ImgProfile), SpriteProfile(other.SpriteProfile),
      LabelName(other.LabelName), LabelCoord(other.LabelCoord), ImgTargetProfile(other.ImgTargetProfile),
      widgetSpriteTargetProfile(other.widgetSpriteTargetProfile), SpriteTargetProfile(other.SpriteTargetProfile),
      LabelTargetName(other.LabelTargetName), LabelTargetCoord(other.LabelTargetCoord), LabelType(other.LabelType),
      IconType(other.IconType), WidgetTypeFriendly(other.WidgetTypeFriendly),
      spriteGatherFriendly(other.spriteGatherFriendly), WidgetTypeEnemy(other.WidgetTypeEnemy),
      spriteGatherEnemy(other.spriteGatherEnemy), ProgressArriveTime(other.ProgressArriveTime),
      GaugeFriendlyColor(other.GaugeFriendlyColor), GaugeEnemyColor(other.GaugeEnemyColor),
      IconAssemble(other.IconAssemble) {}

Row::~UiModuleRadarSimpleInfo() = default;

std::string Row::GetBackgroundSpriteName(Type type) {
  const TypeRow* row = RowOf(type);
  return row ? std::string(row->background) : std::string();
}

void Row::ChangeUIColor(bool isEnemy) {
  if (ProgressArriveTime) ProgressArriveTime->SetProgressColor(isEnemy ? GaugeEnemyColor : GaugeFriendlyColor);
}

// Fills the row from one situation. The row keeps its own copy, because a tap and its answer need
// the data after the caller's list may have changed.
void Row::Set(const Situation& data, std::function<void(UiModuleRadarSimpleInfo&)> callbackArrived) {
  situation = std::make_unique<Situation>(data);
  const Type type = SituationExtension::SituationType(data);
  const bool hostile = IsEnemy(type);
  ChangeUIColor(hostile);
  if (ImgBackground) ImgBackground->spriteName = GetBackgroundSpriteName(type);
  X::SetText(LabelType, SituationExtension::TypeString(data));
  if (IconType) IconType->spriteName = SituationExtension::TypeIconString(data);
  ShowW(WidgetTypeEnemy, hostile);
  ShowW(WidgetTypeFriendly, !hostile);

  if (SituationExtension::IsMonster(data)) {
    // The server names a monster by a text id; anything else ("100017x"
    // included) names no text, rather than a text that id only begins with.
    const auto nameId = XUtil::TryParseInvariantInt(data.name);
    if (!nameId) Debug::LogError("UiModuleRadarSimpleInfo: the monster name is not a text id: " + data.name);
    // If the name is not a number, the level line still appears with an empty second line, and the
    // error is in the log.
    X::SetText(LabelName, Zov::Text::Format("Lv.{0}", data.commander_lv) + "\n" + (nameId ? ToLocalize(*nameId) : std::string()));
    if (ImgProfile) ImgProfile->SetBySpriteName(data.profile_image);
  } else {
    // The player's own text never becomes markup; only the tag's colour is ours.
    const std::string name = Widgets::EscapeMarkup(data.name);
    // A guild id below 1 means no tag. Otherwise the tag goes on its own coloured line above the
    // name. Its square brackets are escaped together with the short name, since the label would
    // otherwise try to read "[ABC]" as markup like the colour code around it.
    X::SetText(LabelName, data.guild_id < 1 ? name
                                            : "[FF7200]" + Widgets::EscapeMarkup("[" + data.guild_short_name + "]") + "[-]\n" + name);
    if (ImgProfile) ImgProfile->Set(data.profile_image);
  }

  X::SetText(LabelCoord, Zov::Text::Format("X {0} : Y {1}", At(data.start_point, 0), At(data.start_point, 1)));
  SetCoordTap(LabelCoord, data.start_point);

  ShowW(ImgTargetProfile, false);
  ShowW(SpriteTargetProfile, true);
  if (SpriteTargetProfile) SpriteTargetProfile->spriteName = data.TargetIconName();
  X::SetText(LabelTargetName, data.TargetName());
  X::SetText(LabelTargetCoord,
             Zov::Text::Format("X {0} : Y {1}", At(data.destination, 0), At(data.destination, 1)));
  SetCoordTap(LabelTargetCoord, data.destination);

  // The callback is stored before the bar is set up, so that an end event raised as early as the
  // bar's own setup would already find it.
  onArrived = std::move(callbackArrived);
  UiModuleRadar::SetArrivalBar(ProgressArriveTime, type, data);
}

// Requests the fleets of this situation by event id; nothing opens until the answer arrives in
// OnRecvDetailSituation. A row that was never filled ignores the tap.
void Row::OnClick() {
  if (!situation) return;
  auto self = Engine::Ref<Row>(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Zov::Net::Web::Protocol::RadarGetDetailSituation>(situation->event_id),
                               [self](Zov::Net::Web::Protocol::RadarGetDetailSituation& answer) {
                                 self->OnRecvDetailSituation(answer);
                               });
}

void Row::OnRecvDetailSituation(Zov::Net::Web::Protocol::RadarGetDetailSituation& answer) {
  // A failed answer carries no fleets: opening a page that needs them would
  // show an empty block, so the row opens nothing then.
  if (!answer.IsSuccess() || !answer.Receive || !situation) return;
  const Type type = SituationExtension::SituationType(*situation);
  const std::string title = UiModuleRadar::PageTitle();
  // The four friendly types open the support page; the others, scouts and monster attacks
  // included, open the attack page. Both pages receive the row's situation and the fleets from the
  // answer.
  if (type == Type::defense_assemble || type == Type::defense_support || type == Type::resource_support ||
      type == Type::defense_assemble_join) {
    auto page = Zov::UI_::OpenContent<UiModuleRadarDetailSupport>(title);
    if (page) page->SetContent(*situation, answer.Receive->fleet_list);
  } else {
    auto page = Zov::UI_::OpenContent<UiModuleRadarDetailAttack>(title);
    if (page) page->SetContent(*situation, answer.Receive->fleet_list);
  }
}

// Called by name when the arrival bar ends. The page's callback takes this row out of the list, so
// no further work on the row should be added after the call.
void Row::OnArrived() {
  if (onArrived) onArrived(*this);
}

// Reports the row's engine references, base class first. A reference field added to the row has to
// be listed here as well, or the visitor will not see it.
void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(ImgBackground);
  v(ImgProfile);
  v(SpriteProfile);
  v(LabelName);
  v(LabelCoord);
  v(ImgTargetProfile);
  v(widgetSpriteTargetProfile);
  v(SpriteTargetProfile);
  v(LabelTargetName);
  v(LabelTargetCoord);
  v(LabelType);
  v(IconType);
  v(WidgetTypeFriendly);
  v(spriteGatherFriendly);
  v(WidgetTypeEnemy);
  v(spriteGatherEnemy);
  v(ProgressArriveTime);
  v(IconAssemble);
}

}  // namespace Zov::Scene::Ui::Content::Module::Radar
