/*
 * Keeps the alarm frame in step with the approach list held by the data store. OnOpen registers
 * two change callbacks and then judges the list as it stands; both receivers boil the counts down
 * to one hostile flag for Show, or close the frame when nothing is left. The handles live in the
 * private Callbacks struct, and both OnClose and the destructor use them to take the registrations
 * back.
 */
#include "ui/content/fx/ui_screen_alarm.h"

#include "data/state/base/radar_data.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::Fx::Screen {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiScreenAlarm>(UiScreenAlarm::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetDecoTop", &UiScreenAlarm::widgetDecoTop)
      .Field("widgetDecoBottom", &UiScreenAlarm::widgetDecoBottom)
      .Field("spriteAlarm", &UiScreenAlarm::spriteAlarm)
      .Field("COLOR_ATTACK_ALARM", &UiScreenAlarm::COLOR_ATTACK_ALARM)
      .Field("COLOR_SUPPORT_ALARM", &UiScreenAlarm::COLOR_SUPPORT_ALARM);
  return true;
}();
using Zov::Data::Target::RadarApproachList;
using Zov::Data::Target::SituationDataList;
}  // namespace

// Belongs to one frame instance: two store registrations and the pending next-frame check. An
// empty handle means nothing is registered.
struct UiScreenAlarm::Callbacks {
  Zov::Data::Callback<RadarApproachList> approach;
  Zov::Data::Callback<SituationDataList> situation;
  Rx::Disposable closing;
};

UiScreenAlarm::UiScreenAlarm() : _callbacks(std::make_unique<Callbacks>()) { (void)kTypes; }
// A copy takes the template fields but starts with empty handles. Sharing them would let one
// frame's close end the other's registrations.
UiScreenAlarm::UiScreenAlarm(const UiScreenAlarm& other)
    : UiFrame(other),
      widgetDecoTop(other.widgetDecoTop),
      widgetDecoBottom(other.widgetDecoBottom),
      spriteAlarm(other.spriteAlarm),
      COLOR_ATTACK_ALARM(other.COLOR_ATTACK_ALARM),
      COLOR_SUPPORT_ALARM(other.COLOR_SUPPORT_ALARM),
      _callbacks(std::make_unique<Callbacks>()) {}

UiScreenAlarm::~UiScreenAlarm() {
  // Covers a frame destroyed while still open. After OnClose both handles are empty, so nothing is
  // removed twice.
  if (_callbacks->approach) Zov::Data::Manager::RemoveOnChangeTargetDataCallback<RadarApproachList>(_callbacks->approach);
  if (_callbacks->situation)
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<SituationDataList>(_callbacks->situation);
}

void UiScreenAlarm::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetDecoTop);
  v(widgetDecoBottom);
  v(spriteAlarm);
}

void UiScreenAlarm::OnOpen() {
  UiFrame::OnOpen();
  Engine::Ref<UiScreenAlarm> self(this);
  _callbacks->approach = Zov::Data::MakeCallback<RadarApproachList>([self](const std::shared_ptr<RadarApproachList>& d) {
    if (self) self->OnRecvApproachList(d);
  });
  _callbacks->situation = Zov::Data::MakeCallback<SituationDataList>([self](const std::shared_ptr<SituationDataList>& d) {
    if (self) self->OnRecvSituationDataList(d);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<RadarApproachList>(_callbacks->approach);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<SituationDataList>(_callbacks->situation);
  auto approaches = Zov::Data::Manager::Common::ApproachInfo();
  // One scout alone makes the sum 1 and the alarm shows at once; a missing list or a sum of 0 goes
  // on to the deferred check.
  if (approaches && approaches->AttackCount() + approaches->ScoutCount() + approaches->SupportCount() > 0) {
    OnRecvApproachList(approaches);
    return;
  }
  // Nothing approaches: it closes as soon as its page has taken it in (a
  // frame cannot close itself while it is being opened).
  _callbacks->closing = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self) self->OnRecvApproachList(Zov::Data::Manager::Common::ApproachInfo());
  });
}

void UiScreenAlarm::OnClose() {
  // The removals need the handles, so these are emptied only afterwards. Disposing the pending
  // check keeps it from acting on a closed frame.
  if (_callbacks->approach) Zov::Data::Manager::RemoveOnChangeTargetDataCallback<RadarApproachList>(_callbacks->approach);
  if (_callbacks->situation)
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<SituationDataList>(_callbacks->situation);
  _callbacks->approach = {};
  _callbacks->situation = {};
  _callbacks->closing.Dispose();
  UiFrame::OnClose();
}

void UiScreenAlarm::Show(bool hostile) {
  if (widgetDecoTop) widgetDecoTop->sceneObject()->SetActive(hostile);
  if (widgetDecoBottom) widgetDecoBottom->sceneObject()->SetActive(hostile);
  if (spriteAlarm) spriteAlarm->color = hostile ? COLOR_ATTACK_ALARM : COLOR_SUPPORT_ALARM;
}

void UiScreenAlarm::OnRecvApproachList(const std::shared_ptr<RadarApproachList>& data) {
  if (!data || data->AttackCount() + data->ScoutCount() + data->SupportCount() < 1) {
    Close();
    return;
  }
  // Hostile wins over support: 1 attack with 3 supports gives the attack colour.
  Show(data->AttackCount() > 0 || data->ScoutCount() > 0);
}

void UiScreenAlarm::OnRecvSituationDataList(const std::shared_ptr<SituationDataList>& data) {
  auto approaches = Zov::Data::Manager::Common::ApproachInfo();
  if (!approaches) return;
  // Updates the store's own list in place before the counts are read. Without new data the counts
  // are still judged as they are.
  if (data) approaches->UpdateApproachInfo(data->situation_list());
  if (approaches->TotalCount() < 1) {
    Close();
    return;
  }
  Show(approaches->AttackCount() > 0 || approaches->ScoutCount() > 0);
}

}  // namespace Zov::Scene::Ui::Content::Fx::Screen
