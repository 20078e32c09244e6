/*
 * Drives four small HUD frames from the data store: waiting guild assemblies, radar approaches,
 * station buffs and the commander's active skill. In each, Awake wires a data change and the
 * frame's opening to one handler, so a freshly opened frame shows present data without waiting for
 * a change. The handler works out a count or a state, sets the widgets and reports it through
 * ReportHudFrame. The three frames with a widgetRoot also send OnChildChanged upwards, but only
 * when their visibility changed.
 */
#include "ui/hud/mainframe/ui_hud_status_frames.h"

#include <string>
#include <vector>

#include "core/util/scene/component_extension.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/radar_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

namespace T = Data::Target;
using Data::Manager;
using Vantel::Framework::Extension::SetShown;
using Vantel::Framework::UI::UiFrame;
using Ext = EventHandlerExtensions;

// One constant registers all four classes, so naming it in any one of them covers the others too.
const bool kStatusTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiGuildAssembleWaitFrame>(UiGuildAssembleWaitFrame::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiGuildAssembleWaitFrame::widgetRoot)
      .Field("buttonAssemble", &UiGuildAssembleWaitFrame::buttonAssemble)
      .Field("widgetAssemble", &UiGuildAssembleWaitFrame::widgetAssemble)
      .Field("labelAssemble", &UiGuildAssembleWaitFrame::labelAssemble);
  TemplateTypes::Register<UiRadarFrame>(UiRadarFrame::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiRadarFrame::widgetRoot)
      .Field("buttonRadar", &UiRadarFrame::buttonRadar)
      .Field("widgetRader", &UiRadarFrame::widgetRader)
      .Field("labelRader", &UiRadarFrame::labelRader);
  // This frame registers no widgetRoot, which is why its IsShow and its update differ from the
  // other three.
  TemplateTypes::Register<UiStationBuffFrame>(UiStationBuffFrame::FullName)
      .Inherits<UiFrame>()
      .Field("buttonStationBuff", &UiStationBuffFrame::buttonStationBuff)
      .Field("widgetStationBuff", &UiStationBuffFrame::widgetStationBuff)
      .Field("labelStationBuff", &UiStationBuffFrame::labelStationBuff);
  TemplateTypes::Register<UiActiveSkillFrame>(UiActiveSkillFrame::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiActiveSkillFrame::widgetRoot)
      .Field("buttonOpenActiveSkill", &UiActiveSkillFrame::buttonOpenActiveSkill)
      .Field("widgetActiveSkill", &UiActiveSkillFrame::widgetActiveSkill)
      .Field("labelActiveSkill", &UiActiveSkillFrame::labelActiveSkill);
  return true;
}();

// Looks at the root's own flag, not at its parents. A missing root counts as hidden both before
// and after an update, so no message is sent for it.
bool RootShown(const Engine::Ref<Widgets::Widget>& root) { return root && root->sceneObject()->activeSelf(); }

// Parents that do not handle the message are allowed.
void StatusFramesSendChildChanged(UiFrame& frame) {
  Engine::Messages::SendUpwards(frame.sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// Runs the node with its slots as its setters write them.
void StatusFramesRunNode(const char* node, std::vector<std::string> values) {
  // The values go by position, so their order at each call has to match the node's slots.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(node), values);
}

}  // namespace

// ---- guild assemblies ----

void UiGuildAssembleWaitFrame::RegisterTypes() { (void)kStatusTypes; }

// Takes over the layout's references; the clone's own Awake makes handlers that point to the clone
// and not to its source.
UiGuildAssembleWaitFrame::UiGuildAssembleWaitFrame(const UiGuildAssembleWaitFrame& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonAssemble(other.buttonAssemble),
      widgetAssemble(other.widgetAssemble),
      labelAssemble(other.labelAssemble) {}

UiGuildAssembleWaitFrame::~UiGuildAssembleWaitFrame() = default;

// A new widget reference belongs in three places: the registration above, the copy constructor and
// this list.
void UiGuildAssembleWaitFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonAssemble);
  v(widgetAssemble);
  v(labelAssemble);
}

bool UiGuildAssembleWaitFrame::IsShow() { return RootShown(widgetRoot); }

void UiGuildAssembleWaitFrame::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiGuildAssembleWaitFrame> self(this);
  // Added to what the layout binds, not in place of it.
  // The battle page in its plain sort, on no target (SetSortingTarget Normal).
  Extension::AddClickEvent(buttonAssemble, [] { StatusFramesRunNode(kGuildBattleNode, {"Normal", "none"}); });
  Ext::BindEvent<T::GuildBattleInfo>(Engine::Ref<UiFrame>(this),
                                     [self](const auto& i) { if (self) self->OnRecvGuildAssembleWaitList(i); },
                                     EventBind::OpenAndClose);
  // Reads the store at the moment of opening, which makes up for changes that came while the frame
  // was closed.
  OnOpenEvent.AddListener([self] {
    if (self) self->OnRecvGuildAssembleWaitList(Manager::Guild::GuildBattleInfo());
  });
}

void UiGuildAssembleWaitFrame::OnRecvGuildAssembleWaitList(const std::shared_ptr<T::GuildBattleInfo>& info) {
  // Has to be read before SetShown, as the last line compares against it.
  const bool before = IsShow();
  const bool waiting = info && info->HasWaitingAssemble();
  if (waiting) {
    // There is no null test on the detail count here: a true HasWaitingAssemble has to mean that
    // it exists.
    const int32_t count = info->guildWarStatusDetailCount->assemble_wait_count;
    // The limit comes from kMaxShownCount but the text "+99" is fixed, so a change to one needs a
    // change to the other.
    if (labelAssemble) labelAssemble->text(count > kMaxShownCount ? "+99" : std::to_string(count));
  }
  SetShown(widgetRoot, waiting);
  ReportHudFrame("UiGuildAssembleWaitFrame", waiting ? "assemblies waiting" : "no assemblies");
  // Sent after the root is switched, so a receiver that asks IsShow gets the new state.
  if (IsShow() != before) StatusFramesSendChildChanged(*this);
}

// ---- radar ----

UiRadarFrame::UiRadarFrame(const UiRadarFrame& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonRadar(other.buttonRadar),
      widgetRader(other.widgetRader),
      labelRader(other.labelRader) {}

UiRadarFrame::~UiRadarFrame() = default;

void UiRadarFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonRadar);
  v(widgetRader);
  v(labelRader);
}

// Follows the root, so it is false from the moment a list without approaches has been handled.
bool UiRadarFrame::IsShow() { return RootShown(widgetRoot); }

void UiRadarFrame::Awake() {
  (void)kStatusTypes;
  UiFrame::Awake();
  Engine::Ref<UiRadarFrame> self(this);
  // The event and the opening share one handler, so both lead to the same display for the same
  // list.
  Ext::BindEvent<T::RadarApproachList>(Engine::Ref<UiFrame>(this),
                                       [self](const auto& l) { if (self) self->OnRecvApproachList(l); },
                                       EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (self) self->OnRecvApproachList(Manager::Common::ApproachInfo());
  });
  // Unlike the other frames, this one also runs its handler in Awake. That settles the visibility
  // before the first opening and sets the click handler, which is wired inside the handler.
  OnRecvApproachList(Manager::Common::ApproachInfo());
}

void UiRadarFrame::OnRecvApproachList(const std::shared_ptr<T::RadarApproachList>& list) {
  const bool before = IsShow();
  Engine::Ref<UiRadarFrame> self(this);
  // Set again with every list. SetClickEvent replaces the handler, so this does not pile up; an
  // added handler would open the page once more per tap after each update.
  Extension::SetClickEvent(buttonRadar, [self] {
    if (self) self->OnClickRadar();
  });
  const int32_t count = list ? list->TotalCount() : 0;
  // A missing list counts as 0 and hides the root. The label then keeps its old number, which is
  // out of sight.
  if (count < 1) {
    SetShown(widgetRoot, false);
  } else {
    SetShown(widgetRoot, true);
    // Switched on together with the root but not off again here, since hiding the root hides what
    // lies under it.
    SetShown(widgetRader, true);
    // The number is not capped: 120 approaches read "120", where the assembly button would read
    // "+99".
    if (labelRader) labelRader->text(std::to_string(count));
  }
  ReportHudFrame("UiRadarFrame", std::to_string(count) + " approaches");
  if (IsShow() != before) StatusFramesSendChildChanged(*this);
}

void UiRadarFrame::OnClickRadar() {
  // The page class is looked up by name at the tap; if none is found, the tap does nothing.
  auto type = UI_::FrameClassByName(kRadarPage);
  if (!type) return;
  auto radar = Manager::Module::GetUnique(Data::EModuleType::radar);
  // Without a radar module the level text is empty and the page still opens.
  const std::string level = radar ? Extension::ToLevel(radar->Level()) : std::string();
  UI_::OpenContent(*type, UI_::ContentDataOf(level + " " + Zov::Extension::ToLocalize(kTextRadar)));
}

// ---- station buffs ----

UiStationBuffFrame::UiStationBuffFrame(const UiStationBuffFrame& other)
    : UiFrame(other),
      buttonStationBuff(other.buttonStationBuff),
      widgetStationBuff(other.widgetStationBuff),
      labelStationBuff(other.labelStationBuff) {}

UiStationBuffFrame::~UiStationBuffFrame() = default;

void UiStationBuffFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonStationBuff);
  v(widgetStationBuff);
  v(labelStationBuff);
}

// Asks the whole hierarchy, so a hidden parent makes this false, which RootShown would not notice.
// The update below does not touch this object's state.
bool UiStationBuffFrame::IsShow() { return sceneObject()->activeInHierarchy(); }

void UiStationBuffFrame::Awake() {
  (void)kStatusTypes;
  UiFrame::Awake();
  Engine::Ref<UiStationBuffFrame> self(this);
  // SetBuffKind 0, SetBuffListType Normal, SetUnFoldBuff false.
  Extension::AddClickEvent(buttonStationBuff, [] { StatusFramesRunNode(kStationBuffNode, {"0", "Normal", "0"}); });
  Ext::BindEvent<T::StationBuffData>(Engine::Ref<UiFrame>(this),
                                     [self](const auto& b) { if (self) self->OnUpdateStationBuffData(b); },
                                     EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (self) self->OnUpdateStationBuffData(Manager::Common::StationBuff());
  });
}

// Hides only the inner widget when there are no buffs. The frame's own object stays as it is, so
// IsShow does not change and no message goes to the parents.
void UiStationBuffFrame::OnUpdateStationBuffData(const std::shared_ptr<T::StationBuffData>& buffs) {
  const size_t count = buffs ? buffs->Buffs().size() : 0;
  SetShown(widgetStationBuff, count > 0);
  // Written at 0 as well, so the label reads "0" instead of an old count.
  if (labelStationBuff) labelStationBuff->text(std::to_string(count));
  ReportHudFrame("UiStationBuffFrame", std::to_string(count) + " buffs");
}

// ---- active skills ----

UiActiveSkillFrame::UiActiveSkillFrame(const UiActiveSkillFrame& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonOpenActiveSkill(other.buttonOpenActiveSkill),
      widgetActiveSkill(other.widgetActiveSkill),
      labelActiveSkill(other.labelActiveSkill) {}

UiActiveSkillFrame::~UiActiveSkillFrame() = default;

void UiActiveSkillFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonOpenActiveSkill);
  v(widgetActiveSkill);
  v(labelActiveSkill);
}

bool UiActiveSkillFrame::IsShow() { return RootShown(widgetRoot); }

// The click handler is set once here, not on each update as in the radar frame.
void UiActiveSkillFrame::Awake() {
  (void)kStatusTypes;
  UiFrame::Awake();
  Engine::Ref<UiActiveSkillFrame> self(this);
  Extension::SetClickEvent(buttonOpenActiveSkill, [self] {
    if (self) self->OnClickOpenActiveSkill();
  });
  Ext::BindEvent<T::CommanderSkillList>(Engine::Ref<UiFrame>(this),
                                        [self](const auto& s) { if (self) self->UpdateSkillList(s); },
                                        EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (self) self->UpdateSkillList(Manager::Commander::CommanderSkillList());
  });
}

// The list passed in is only a signal; the answer comes from the store. The store must therefore
// hold the new skills by the time this runs.
void UiActiveSkillFrame::UpdateSkillList(const std::shared_ptr<T::CommanderSkillList>&) {
  const bool before = IsShow();
  const bool learned = Manager::Commander::IsLearnActiveSkill();
  // There is no count to write: the root is shown as soon as an active skill is learned, and
  // hidden if that no longer holds.
  SetShown(widgetRoot, learned);
  ReportHudFrame("UiActiveSkillFrame", learned ? "shown" : "hidden");
  if (IsShow() != before) StatusFramesSendChildChanged(*this);
}

void UiActiveSkillFrame::OnClickOpenActiveSkill() {
  // The popup is found by its class name at the tap, and an unknown name opens nothing.
  if (auto type = UI_::FrameClassByName(kActiveSkillPopup)) UI_::OpenPopUp(*type, true, true);
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
