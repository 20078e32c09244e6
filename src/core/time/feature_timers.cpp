/*
 * Gives each number-keyed registry its notification ids, made from the key and a block of the
 * registry's own, so equal keys in two registries use different blocks. The commander skill
 * cool-down also follows a player option: FilterBy reads the switch, and the option callback
 * cancels notifications while it is off.
 */
#include "core/time/feature_timers.h"

#include "core/time/notification_ids.h"
#include "core/util/game/core_services.h"
#include "core/util/game/option_extension.h"

namespace Zov {

using NotificationIds::Block;

void CommanderActiveSkillCoolTimer::Initialize() {
  // The callback holds a weak pointer, so the registration neither keeps this registry alive nor
  // calls into a destroyed one.
  std::weak_ptr<TimerInstance> weak = weak_from_this();
  CoreService::AddOnChangeOptionCallback(this, [weak] {
    if (auto self = std::static_pointer_cast<CommanderActiveSkillCoolTimer>(weak.lock())) self->OnUpdateOption();
  });
}

void CommanderActiveSkillCoolTimer::Release() {
  CoreService::RemoveOnChangeOptionCallback(this);
  GenericTimer::Release();
}

bool CommanderActiveSkillCoolTimer::FilterBy(const int32_t&) {
  return OptionExtension::IsOn(Data::PushAlarmType::system_skillalarm);
}

int CommanderActiveSkillCoolTimer::KeyToInt(const int32_t& key) {
  return NotificationIds::Make(Block::CommanderActiveSkillCool, key);
}

void CommanderActiveSkillCoolTimer::OnUpdateOption() {
  // Acts only on off; switching back on restores nothing here.
  if (!OptionExtension::IsOn(Data::PushAlarmType::system_skillalarm)) CancelAllNotification();
}

int CommanderActiveSkillTimer::KeyToInt(const int32_t& key) {
  return NotificationIds::Make(Block::CommanderActiveSkill, key);
}

int EventTimer::KeyToInt(const int32_t& key) { return NotificationIds::Make(Block::Event, key); }

int EventSoonTimer::KeyToInt(const int32_t& key) { return NotificationIds::Make(Block::EventSoon, key); }

int TimeCapsuleTimer::KeyToInt(const int32_t& key) { return NotificationIds::Make(Block::TimeCapsule, key); }

int SkinTimer::KeyToInt(const int32_t& key) { return NotificationIds::Make(Block::Skin, key); }

}  // namespace Zov
