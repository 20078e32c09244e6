/*
 * Fills and places the small frames that float over field objects. The shared base finds or adds a
 * follower component and points it at a world transform; the derived frames only fill their own
 * labels, sprites and buttons. The council board also runs a countdown, which stops on sleep and
 * is rebuilt on wake from the saved times. The guild card swaps its text between original and
 * translation, with the translator reached through the seams object, which has to be installed
 * before a new translation can be asked for.
 */
#include "field/hud/ui_field_object_attachments.h"

#include <cstdio>

#include "core/time/timer.h"
#include "data/records/map_entity_records.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
namespace Ext = Zov::Scene::Ui::Extension;
using Zov::Extension::ToLocalize;
using Vantel::Utility::Timer;

// Registration happens as a side effect of initialising this constant. The strings are the field
// names the template side knows, so renaming a member must not change its string by accident.
const bool kAttachmentTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiFieldAttachment>("Zov.Scene.Ui.Content.Field.Hud.UiFieldAttachment")
      .Inherits<UiFrame>()
      .Field("root", &UiFieldAttachment::root);
  Engine::TemplateTypes::Register<UiFieldObjectIcon>(UiFieldObjectIcon::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("spriteIcon", &UiFieldObjectIcon::spriteIcon);
  Engine::TemplateTypes::Register<UiFieldObjectIconAssemble>(UiFieldObjectIconAssemble::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("spriteIcon", &UiFieldObjectIconAssemble::spriteIcon);
  Engine::TemplateTypes::Register<UiFieldObjectCouncilNotice>(UiFieldObjectCouncilNotice::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("labelNotice", &UiFieldObjectCouncilNotice::labelNotice);
  Engine::TemplateTypes::Register<UiFieldObjectCouncilStatus>(UiFieldObjectCouncilStatus::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("labelState", &UiFieldObjectCouncilStatus::labelState)
      .Field("labelTime", &UiFieldObjectCouncilStatus::labelTime)
      .Field("widgetOwner", &UiFieldObjectCouncilStatus::widgetOwner)
      .Field("labelOwner", &UiFieldObjectCouncilStatus::labelOwner);
  Engine::TemplateTypes::Register<UiFieldGuildFlag>(UiFieldGuildFlag::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("spriteGuildMark", &UiFieldGuildFlag::spriteGuildMark)
      .Field("widgetDesc", &UiFieldGuildFlag::widgetDesc)
      .Field("labelDesc", &UiFieldGuildFlag::labelDesc)
      .Field("buttonTranslate", &UiFieldGuildFlag::buttonTranslate)
      .Field("buttonOriginal", &UiFieldGuildFlag::buttonOriginal);
  return true;
}();

template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}
}  // namespace

// One instance for the whole program, built on the first call. It is returned by reference, so a
// function installed through it is the one the click handlers below later read.
HudSeamsT& HudSeams() {
  static HudSeamsT seams;
  return seams;
}

// ---- the follower ----

Engine::Ref<UiFollowTargetInGame> UiFieldAttachment::FollowTargetInGame() {
  // The cached reference is tried first, then a component already on the object, and only then is
  // one added, so the frame does not collect followers when it is re-targeted.
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->GetComponent<UiFollowTargetInGame>();
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->AddComponent<UiFollowTargetInGame>();
  return _followTargetInGame;
}

UiFieldAttachment* UiFieldAttachment::SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset) {
  if (auto follow = FollowTargetInGame()) follow->Set(root, target, offset);
  return this;
}

// Derived frames call this before visiting their own parts. A new Ref member needs its own line in
// the matching override, or the visitor will not see it.
void UiFieldAttachment::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(root);
  v(_followTargetInGame);
}

// ---- icons ----

UiFieldObjectIcon* UiFieldObjectIcon::SetIcon(const std::string& spriteName) {
  if (spriteIcon) spriteIcon->spriteName = spriteName;
  return this;
}
UiFieldObjectIcon* UiFieldObjectIcon::SetColor(Engine::Color color) {
  if (spriteIcon) spriteIcon->color = color;
  return this;
}
void UiFieldObjectIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(spriteIcon);
}
void UiFieldObjectIconAssemble::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(spriteIcon);
}

// ---- council notice ----

void UiFieldObjectCouncilNotice::Awake() {
  UiFieldAttachment::Awake();
  // Default text, in place until SetNotice overwrites it.
  Ext::SetText(labelNotice, ToLocalize(100698));
}
UiFieldObjectCouncilNotice* UiFieldObjectCouncilNotice::SetNotice(const std::string& text) {
  Ext::SetText(labelNotice, text);
  return this;
}
void UiFieldObjectCouncilNotice::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(labelNotice);
}

// ---- council status ----

UiFieldObjectCouncilStatus::UiFieldObjectCouncilStatus(const UiFieldObjectCouncilStatus& other)
    : UiFieldAttachment(other), labelState(other.labelState), labelTime(other.labelTime),
      widgetOwner(other.widgetOwner), labelOwner(other.labelOwner) {}

// The copy constructor above leaves out the times, timer and subscription, so what is stopped here
// belongs to this board alone.
UiFieldObjectCouncilStatus::~UiFieldObjectCouncilStatus() { StopTimer(); }

void UiFieldObjectCouncilStatus::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(labelState), v(labelTime), v(widgetOwner), v(labelOwner);
}

// The subscription goes before the timer, so no tick reaches the label once the timer is being
// stopped. Both may be empty, which makes repeated calls from sleep, destroy and the destructor
// harmless.
void UiFieldObjectCouncilStatus::StopTimer() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
  if (_timer) _timer->Stop();
  _timer.reset();
}

UiFieldObjectCouncilStatus* UiFieldObjectCouncilStatus::Set(int32_t status, int64_t startTime, int64_t endTime,
                                                            bool isBattleState, bool isCouncil) {
  // The owner row starts hidden on every fill, so SetOwner has to be called after Set, not before.
  Show(widgetOwner, false);
  _startTime = startTime;
  _endTime = endTime;
  // The old countdown has to end before RemainStep: with no start time that method returns early,
  // and a live subscription would write over its placeholder.
  StopTimer();
  RemainStep();
  const char* color = nullptr;
  int32_t text = 0;
  // The branches are in order of precedence, since several bits can be set at once: 0x1400 holds
  // both 0x400 and 0x1000 and takes the 0x400 branch, whatever isBattleState says. A non-zero
  // status with none of the tested bits leaves color null and the state label as it was.
  if (status == 0) {
    color = "[C3CFF1]";
    text = isCouncil ? (startTime >= 1 ? 102252 : 106198) : 105304;
  } else if ((status & 0x400) != 0) {
    color = "[FF4646]";
    text = 103051;
  } else if ((status & 0x1000) != 0) {
    color = isBattleState ? "[FF4646]" : "[00FFC0]";
    text = isBattleState ? 103051 : 103641;
  } else if ((status & 0x800) != 0 || (status & 0x2000) != 0) {
    color = "[00FFC0]";
    text = 103050;
  }
  if (color) Ext::SetText(labelState, std::string(color) + ToLocalize(text) + "[-]");
  return this;
}

void UiFieldObjectCouncilStatus::RemainStep() {
  // Zero is also the initial value, so a board that wakes before its first Set shows the dashes.
  if (_startTime <= 0) {
    Ext::SetText(labelTime, "-- : -- : --");
    return;
  }
  Timer::SetOrCreateFromSeconds(_timer, _startTime, _endTime);
  // The previous subscription is dropped before a new one is made, so one tick writes the label
  // once. The remaining time is then written directly, so the label does not wait a second for its
  // first value.
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
  if (!_timer) return;
  Ext::SetDHMSFromTicks(labelTime, _timer->RemainTicks());
  Engine::Ref<UiFieldObjectCouncilStatus> self(this);
  _subscription = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) Ext::SetDHMSFromTicks(self->labelTime, t->RemainTicks());
  });
}

UiFieldObjectCouncilStatus* UiFieldObjectCouncilStatus::SetOwner(const std::string& guildShortName,
                                                                 const std::string& guildName) {
  Show(widgetOwner, true);
  // An empty guild name means no owner to print: the row stays visible with a fixed text instead.
  if (guildName.empty()) {
    Ext::SetText(labelOwner, ToLocalize(105385));
  } else {
    // The tag with its brackets is the guild's text: "[b]" or "[FF0000]" must
    // not read as markup, so the brackets are escaped with it.
    Ext::SetText(labelOwner, ToLocalize(105386) + " : " + Widgets::EscapeMarkup("[" + guildShortName + "] " + guildName));
  }
  return this;
}

void UiFieldObjectCouncilStatus::OnWakeUp() {
  UiFieldAttachment::OnWakeUp();
  // OnSleep threw the timer away, so it is built again from the saved start and end times.
  RemainStep();
}
void UiFieldObjectCouncilStatus::OnSleep() {
  StopTimer();
  UiFieldAttachment::OnSleep();
}
void UiFieldObjectCouncilStatus::OnDestroy() {
  StopTimer();
  UiFieldAttachment::OnDestroy();
}

// ---- guild flag card ----

UiFieldGuildFlag::UiFieldGuildFlag(const UiFieldGuildFlag& other)
    : UiFieldAttachment(other), spriteGuildMark(other.spriteGuildMark), widgetDesc(other.widgetDesc),
      labelDesc(other.labelDesc), buttonTranslate(other.buttonTranslate), buttonOriginal(other.buttonOriginal) {}

void UiFieldGuildFlag::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(spriteGuildMark), v(widgetDesc), v(labelDesc), v(buttonTranslate), v(buttonOriginal);
}

UiFieldGuildFlag* UiFieldGuildFlag::Set(const std::shared_ptr<Zov::Data::Source::Packet::guildflag_MapEntity>& flag) {
  if (!flag) return this;
  // Counted before the early return below, so a refill without a description also outdates a
  // translation still on its way.
  const uint64_t fill = ++_fills;
  if (spriteGuildMark) {
    char name[48];
    // The type is padded to two digits: 3 gives "icon_bookmark_alliance_03".
    std::snprintf(name, sizeof name, "icon_bookmark_alliance_%02d", flag->FlagType());
    spriteGuildMark->spriteName = name;
  }
  const std::string description = flag->Description();
  if (description.empty()) {
    Show(widgetDesc, false);
    return this;
  }
  Show(widgetDesc, true);
  // A guild member typed the text: it is shown as text, never as markup.
  Ext::SetText(labelDesc, Widgets::EscapeMarkup(description));
  // The card starts on the untranslated text, whatever its last use showed.
  Show(buttonTranslate, true);
  Show(buttonOriginal, false);
  Engine::Ref<UiFieldGuildFlag> self(this);
  // The handlers hold the map entry weakly, so a card left open does not keep a removed flag
  // alive.
  std::weak_ptr<Zov::Data::Source::Packet::guildflag_MapEntity> weak = flag;
  const auto showTranslated = [self, fill](const std::string& text) {
    // If fill 1 asked for a translation and the card has since been set again, _fills is 2 and the
    // late answer is not shown.
    if (!self || self->_fills != fill) return;
    Ext::SetText(self->labelDesc, Widgets::EscapeMarkup(text));
    Show(self->buttonTranslate, false);
    Show(self->buttonOriginal, true);
  };
  Ext::SetClickEvent(buttonTranslate, [weak, description, showTranslated] {
    auto held = weak.lock();
    // A translation already stored on the entry is shown at once, without a second request.
    if (held && !held->Translated().empty()) {
      showTranslated(held->Translated());
      return;
    }
    const auto& seam = HudSeams().Translate;
    if (!Engine::SeamInstalled("Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate", seam)) return;
    seam(description, [weak, showTranslated](const std::string& translated) {
      // Stored even when the card has moved on, so the next click for this flag finds it.
      if (auto entry = weak.lock()) entry->GuildFlag.translated = translated;
      showTranslated(translated);
    });
  });
  // The original text is captured by value, so switching back needs neither the entry nor the
  // translator.
  Ext::SetClickEvent(buttonOriginal, [self, description] {
    if (!self) return;
    Ext::SetText(self->labelDesc, Widgets::EscapeMarkup(description));
    Show(self->buttonTranslate, true);
    Show(self->buttonOriginal, false);
  });
  return this;
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
