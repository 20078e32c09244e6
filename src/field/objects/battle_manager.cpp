/*
 * Tracks the fights on the galaxy map and plays them out: damage numbers, battle cards, captain
 * skills and the spacing of attacking fleets. While the field mode is on, entity callbacks pick
 * out the battle-in records and hand each to the Battle of its defender, which is created on the
 * first record and released when its last listed attacker goes. A Battle buffers the reported
 * turns and a timer turns them into damage texts, while cards and skills are played as soon as the
 * objects concerned are loaded. The lobby mode only passes the records on. All of it shares one
 * resettable state, and every enter call needs its leave call to unhook the callbacks.
 */
#include "field/objects/battle_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "core/field/field_config.h"
#include "data/records/map_entity_records.h"
#include "data/records/path_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/trigger_skill_tables.h"
#include "display/display_manager.h"
#include "field/objects/battle_in.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/fixed_field_object.h"
#include "core/util/text/text_parser.h"
#include "platform/widgets/player_text.h"
#include "platform/engine/transform.h"
#include "field/hud/ui_field_object_hud.h"
#include "platform/engine/random.h"
#include "platform/engine/resettable_static.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "field/hud/ui_fleet_hud.h"

namespace Zov::Scene::Field::Battle {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using BattleInPtr = Manager::BattleInPtr;
using ExtraData = P::battle_in_MapEntity::ExtraData;

// Empty when the object is not loaded or is of another kind, which callers take as not on screen.
Engine::Ref<Object::FieldObject> LoadedFieldObject(const std::string& id) {
  return Object::Manager::Find(id).As<Object::FieldObject>();
}

Engine::Ref<Object::BattleIn> LoadedBattleIn(const std::string& id) {
  return Object::Manager::Find(id).As<Object::BattleIn>();
}

// A fight began or ended over the object: only the kinds that play a part
// of their own in it hear of it (a station's state stays its own).
void TellBattle(const Engine::Ref<Object::FieldObject>& object, bool started) {
  auto* kind = dynamic_cast<Object::IFieldObjectBattle*>(object.Get());
  if (!kind) return;
  if (started) {
    kind->OnStartBattle();
  } else {
    kind->OnEndBattle();
  }
}

// The signed angle in degrees about the vertical axis from `from` to `to`
// (positive the way a positive turn about the vertical axis goes).
float SignedAngleAboutUp(Engine::Vector3 from, Engine::Vector3 to) {
  const Engine::Vector3 a(from.x, 0.0f, from.z), b(to.x, 0.0f, to.z);
  const float angle = Engine::Vector3::Angle(a, b);
  // Tells the side the unsigned angle has lost: from (0,0,1) to (1,0,0) it is 1, giving +90, and
  // to (-1,0,0) it is -1, giving -90.
  const float cross = a.z * b.x - a.x * b.z;
  return cross < 0 ? -angle : angle;
}

Engine::Vector3 TurnAboutUp(Engine::Vector3 v, float degrees) {
  return Engine::Quaternion::Euler(0.0f, degrees, 0.0f) * v;
}

// A float as the shortest text that reads back the same ("12.5", "100").
std::string SkillValueText(float value) {
  // The shortest form of a float fits well within 32 characters. to_chars writes no terminator, so
  // the string is built from the returned end.
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

using SkillFx = Zov::Table::skill_hero_triggerTableItem::Fx;
using TriggerSkill = ExtraData::Fighter::TriggerSkill;

// The kinds of effect that play their target effect on the user itself.
bool IsSelfFx(SkillFx::Type type) {
  return type == SkillFx::Type::HEAL || type == SkillFx::Type::BUFF_ATK || type == SkillFx::Type::BUFF_DEF ||
         type == SkillFx::Type::EVADE_SKILL || type == SkillFx::Type::ETC;
}

// The name and the guild tag a defender shows on its battle card. The name
// is an owner's or a guild's as often as a table's: escaped, it shows as
// it stands and never reads as markup.
std::string BattleDefenderName(const Object::FieldObject& defender) {
  if (auto* fixed = dynamic_cast<const Object::FixedFieldObjectBase*>(&defender)) {
    return Widgets::EscapeMarkup(fixed->Name());
  }
  if (auto* carrier = dynamic_cast<const Object::FleetCarrierBase*>(&defender)) {
    return Widgets::EscapeMarkup(carrier->Name());
  }
  // An object that is neither fixed nor a fleet carrier has no name to show.
  return std::string();
}
std::string BattleDefenderGuildTag(const Object::FieldObject& defender) {
  if (auto* fixed = dynamic_cast<const Object::FixedFieldObjectBase*>(&defender)) return fixed->GuildShortName();
  if (auto* carrier = dynamic_cast<const Object::FleetCarrierBase*>(&defender)) return carrier->GuildShortName();
  return std::string();
}

// The range is the full width of the scatter, not its radius: a range of 40 moves the text by at
// most 20 either way, so numbers shown together do not cover one another exactly.
Engine::Vector2 ScatterDamage(Engine::Vector2 at, Engine::Vector2 range) {
  return Engine::Vector2{at.x + Engine::Random::Range(-range.x * 0.5f, range.x * 0.5f),
                         at.y + Engine::Random::Range(-range.y * 0.5f, range.y * 0.5f)};
}
}  // namespace

// Stands until the first call of BS(), which replaces it with the value from the game config
// table.
float Manager::Config::DamageInterval = 1.0f;

// One defender and the fleets attacking it. Its timers and searches capture `this`, so it is held
// by pointer to keep its address when the list of battles grows, and OnDestroy has to drop every
// subscription before it goes.
class Manager::Battle {
 public:
  explicit Battle(std::string defender) : DefenderEntityId(std::move(defender)) {
    _fleetPositiongDuration = Zov::FieldConfig::Instance()->FleetPositiongDuration;
  }
  // After Release this is a second call of OnDestroy, which then finds its containers empty and
  // its handles already disposed.
  ~Battle() { OnDestroy(); }

  std::string DefenderEntityId;
  // In order of arrival and without duplicates, so the newest attacker is last; the spreading of
  // the fleets relies on that.
  std::vector<std::string> BattleInEntityIds;

  void AddBattleInEntity(const BattleInPtr& record) {
    // A record with a known id is a further turn of a fleet already fighting: it is buffered and
    // shown, but does not cause a new spread.
    const bool isNew =
        std::find(BattleInEntityIds.begin(), BattleInEntityIds.end(), record->id) == BattleInEntityIds.end();
    if (isNew) BattleInEntityIds.push_back(record->id);
    // Each turn gets its own entry, even for the same id; DamageProcess adds them up.
    _battleTurnBuffer.emplace_back(record->id, record->extra_data);
    // Ends an earlier wait for the defender, so at most the latest record waits for it.
    _cancelableFindDefender.Dispose();
    if (auto defender = LoadedFieldObject(DefenderEntityId)) {
      OnDefender(defender, record, isNew);
      return;
    }
    // The defender is not on screen: what was collected is dropped, this very
    // turn included, and the battle waits for the defender's object.
    StopDamageProcess();
    _cancelables = std::make_shared<Rx::CompositeDisposable>();
    BattleInEntityIds.clear();
    _battleTurnBuffer.clear();
    _cancelableFindDefender = Object::Manager::ObservableFind(DefenderEntityId).Subscribe(
        [this, record, isNew](const Engine::Ref<Engine::Component>& found) {
          if (auto defender = found.As<Object::FieldObject>()) OnDefender(defender, record, isNew);
        });
  }

  bool RemoveBattleInEntityId(const std::string& id) {
    // Runs before the id is looked up, so the object hears of the end even from a battle that does
    // not list it. The result tells the caller whether this battle held the id.
    OnRemoveBattleIn(id);
    DropSkillEffects(id);
    auto it = std::find(BattleInEntityIds.begin(), BattleInEntityIds.end(), id);
    if (it == BattleInEntityIds.end()) return false;
    BattleInEntityIds.erase(it);
    return true;
  }

  // Shared by a single removal and by Release; the caller takes the id out of the list.
  void OnRemoveBattleIn(const std::string& id) {
    TellBattle(LoadedFieldObject(id), false);
    Manager::RemoveBattleEffects(id);
  }

  // The damage taken since the last pass: over the defender what it took,
  // over each loaded fleet what that fleet took.
  void DamageProcess() {
    // Passes go on while no turns arrive, and an empty buffer ends them here.
    if (_battleTurnBuffer.empty()) return;
    const auto config = Zov::FieldConfig::Instance();
    if (auto defender = LoadedFieldObject(DefenderEntityId)) {
      // All turns since the last pass become one number: 10, 0 and 5 show as \"-15\", and a sum of
      // zero shows nothing.
      int64_t taken = 0;
      for (const auto& [id, turn] : _battleTurnBuffer) taken += turn.defender.damage;
      if (taken > 0) {
        defender->TextEffect("-" + std::to_string(taken), config->DamageFontSize, config->DamageFontColor,
                             ScatterDamage(config->DamagePosition, config->ObjectDamagePositionRandomRange));
      }
      // Each fleet's id once, in order of its first turn, so that a fleet with several buffered
      // turns gets a single text.
      std::vector<std::string> order;
      for (const auto& [id, turn] : _battleTurnBuffer) {
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
      }
      for (const auto& id : order) {
        // Only a battle-in object shows what its fleet took.
        auto fleet = LoadedBattleIn(id);
        if (!fleet) continue;
        // Switched on in every pass in which the fleet has a turn, even when it took no damage
        // itself.
        if (auto ships = fleet->GetFleet()) ships->IsPlayFireEffect(true);
        int64_t damage = 0;
        for (const auto& [turnId, turn] : _battleTurnBuffer) {
          if (turnId == id) damage += turn.attacker.damage;
        }
        if (damage >= 1) {
          fleet->TextEffect("-" + std::to_string(damage), config->DamageFontSize, config->DamageFontColor,
                            ScatterDamage(config->DamagePosition, config->FleetDamagePositionRandomRange));
        }
      }
    }
    // Cleared even when the defender is not loaded, so old damage does not pop up later in one
    // large number.
    _battleTurnBuffer.clear();
  }

  void Release() {
    if (auto defender = LoadedFieldObject(DefenderEntityId)) {
      // Brings back the defender's usual HUD before the closing line is spoken.
      Object::FieldObjectExtension::EndBattle(defender);
      auto* speaker = dynamic_cast<Object::IFieldObjectSpeechable*>(defender.Get());
      // _defenderHp is set only while a speaking defender's card is shown, so one whose card never
      // came up still has 0 and stays silent.
      if (speaker && speaker->IsSpeechable() && _defenderHp > 0) {
        speaker->ShowSpeechBubble(speaker->BattleEndWinDialog(), defender->transform());
      }
    }
    // OnRemoveBattleIn leaves the list alone, so it can be walked here and cleared afterwards.
    for (const auto& id : BattleInEntityIds) OnRemoveBattleIn(id);
    BattleInEntityIds.clear();
    OnDestroy();
  }

  // Plays a captain skill that fired in the reported turns: per effect of
  // its row, the user's effect (and a heal's number) at once, then after
  // the effect's delay the target effect (on the user for the kinds that
  // act on it) and an attack's number over the target.
  void UseTriggerSkill(const TriggerSkill& trigger, const Engine::Ref<Object::FieldObject>& user,
                       const std::string& targetId) {
    if (!user) return;
    // One group of delayed steps per user, so a fleet that leaves takes its pending skills along
    // without ending those of others. The lookup creates an empty entry for a new user, filled on
    // the next line.
    auto& composite = _cancelablesTriggerSkill[user->Id];
    if (!composite) composite = std::make_shared<Rx::CompositeDisposable>();
    int32_t key = 0;
    // A key that does not start with a number fails here and leads to a null row, so the skill is
    // skipped.
    const auto [end, ec] = std::from_chars(trigger.trigger_key.data(),
                                           trigger.trigger_key.data() + trigger.trigger_key.size(), key);
    (void)end;
    auto* row = ec == std::errc() ? Zov::Table::Manager::skill_hero_trigger.GetItem(key) : nullptr;
    if (!row) return;
    const auto config = Zov::FieldConfig::Instance();
    const std::string value = SkillValueText(trigger.value);
    for (const auto& fx : row->EffFxes()) {
      if (!fx) continue;
      // Given the target so that the effect faces it; without a loaded target this effect is not
      // played.
      if (fx->UserFx && !fx->UserFx->empty()) TriggerSkillFromUser(user, *fx->UserFx, targetId);
      if (fx->TypeKey == SkillFx::Type::HEAL) {
        user->TextEffect("+" + value, config->SkillFontSize, config->GetFontColor(SkillFx::Type::HEAL));
      }
      // May run after this call has returned, so the value, the kind and the target effect are
      // copied in. It still uses `this`, hence the group that OnDestroy disposes.
      auto targetStep = [this, user, targetId, value, type = fx->TypeKey, targetFx = fx->TargetFx] {
        // The user can disappear during the delay.
        if (!user) return;
        if (targetFx && !targetFx->empty()) {
          if (IsSelfFx(type)) {
            // The empty target id means no facing is worked out for an effect on the user itself.
            TriggerSkillFromUser(user, *targetFx, std::string());
          } else {
            TriggerSkillToTarget(user, *targetFx, targetId);
          }
        }
        if (type == SkillFx::Type::ATTACK) {
          // Looked up when the step runs, as the target may have loaded or gone since the skill
          // fired.
          if (auto target = LoadedFieldObject(targetId)) {
            const auto c = Zov::FieldConfig::Instance();
            target->TextEffect("-" + value, c->SkillFontSize, c->GetFontColor(SkillFx::Type::ATTACK),
                               c->SkillValueTweenTarget);
          }
        }
      };
      // The delay is in milliseconds: 500 becomes a timer of 0.5 seconds. Without a delay the step
      // runs at once, within this call.
      if (fx->Delay > 0) {
        composite->Add(Rx::Timer(fx->Delay / 1000.0).Subscribe([targetStep](const int64_t&) { targetStep(); }));
      } else {
        targetStep();
      }
    }
  }

  void TriggerSkillFromUser(const Engine::Ref<Object::FieldObject>& user, const std::string& effect,
                            const std::string& targetId) {
    // Stays at its default when no target is named; PlaySkillEffect then passes it on as it is.
    Engine::Vector3 forward;
    if (!targetId.empty()) {
      auto target = LoadedFieldObject(targetId);
      if (!target) return;
      forward = FacingFrom(user, target);
    }
    PlaySkillEffect(user, user, effect, forward);
  }

  void TriggerSkillToTarget(const Engine::Ref<Object::FieldObject>& user, const std::string& effect,
                            const std::string& targetId) {
    auto target = LoadedFieldObject(targetId);
    if (!target) return;
    PlaySkillEffect(user, target, effect, FacingFrom(user, target));
  }

  // Fans the fleets of the battle apart around the defender, so that fleets
  // that came from about the same side do not stand on one another. The
  // first fleet is the reference and never moves.
  void SetFleetPosition(const std::vector<Engine::Ref<Object::BattleIn>>& fleets, float duration) {
    if (fleets.empty()) return;
    // The wanted gap cannot exceed an even share of the circle: with 60 degrees configured, 8
    // fleets get 45 each, while 4 fleets keep 60.
    const float m =
        std::min(Zov::FieldConfig::Instance()->MinimumAngleBetweenFleet, 360.0f / static_cast<float>(fleets.size()));
    // All angles are measured from this fleet, so without its ships nobody is moved.
    auto first = fleets.front()->GetFleet();
    if (!first) return;
    // Fleets head towards the defender, so the reversed heading points from the defender to where
    // the fleet stands.
    const Engine::Vector3 r = -first->ForwardToMove();
    std::vector<std::pair<Engine::Ref<Object::BattleIn>, float>> plus, minus;
    for (size_t i = 1; i < fleets.size(); ++i) {
      auto fleet = fleets[i]->GetFleet();
      if (!fleet) continue;
      const float a = SignedAngleAboutUp(r, -fleet->ForwardToMove());
      // Within one degree of the reference the sign means little, so a coin toss picks the side
      // and fleets from the same cell do not all go the same way.
      const bool toPlus = std::fabs(a) < 1.0f ? Engine::Random::Range(0, 2) == 1 : a > 0;
      (toPlus ? plus : minus).emplace_back(fleets[i], a);
    }
    // Both sides are ordered outwards from the reference: 10 before 50 on the plus side, -10
    // before -50 on the minus side. SetFleetInterval walks them in that order.
    std::stable_sort(plus.begin(), plus.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    std::stable_sort(minus.begin(), minus.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    SetFleetInterval(plus, r, m, 1.0f, duration);
    SetFleetInterval(minus, r, m, -1.0f, duration);
  }

  static void SetFleetInterval(const std::vector<std::pair<Engine::Ref<Object::BattleIn>, float>>& side,
                               Engine::Vector3 r, float m, float sign, float duration) {
    if (side.empty()) return;
    auto backOf = [](const Engine::Ref<Object::BattleIn>& object) { return -object->GetFleet()->ForwardToMove(); };
    // Counts the neighbours that stand closer than the wanted gap, measured where the fleets are
    // now and before any is moved.
    int32_t k = 0;
    Engine::Vector3 prev = r;
    for (const auto& [object, angle] : side) {
      const Engine::Vector3 back = backOf(object);
      if (std::fabs(SignedAngleAboutUp(prev, back)) < m) ++k;
      prev = back;
    }
    // All gaps are wide enough, so the whole side stays where it is.
    if (k == 0) return;
    const size_t count = side.size();
    // When every gap is too small there are no wide ones to limit, and the division below would be
    // by zero.
    const bool bounded = static_cast<size_t>(k) < count;
    // Wide gaps share what the tight ones leave of the half circle: with 3 fleets, one tight gap
    // and m of 30, the limit is (180 - 30) / 2 = 75 degrees.
    const float bound = bounded ? (180.0f - static_cast<float>(k) * m) / static_cast<float>(count - k) : 0.0f;
    prev = r;
    for (const auto& [object, angle] : side) {
      const Engine::Vector3 back = backOf(object);
      // Measured from where the previous fleet will stand, not from where it stands now, so one
      // shift pushes on to the next.
      const float a = SignedAngleAboutUp(prev, back);
      float step = std::max(std::fabs(a), m);
      if (bounded) step = std::min(bound, step);
      // Moves a fleet whose gap is off by over a degree or which the previous one has passed. With
      // m of 30 and fleets at 10 and 20, the first goes to 30; the second then lies at -10 from it
      // and goes to 60.
      if (a * sign < 0 || std::fabs(step - std::fabs(a)) > 1.0f) {
        const Engine::Vector3 n = TurnAboutUp(prev, step * sign);
        // `n` points away from the defender while PositioningFleet takes a heading, which points
        // at it, so the sign is turned.
        object->PositioningFleet(-n, duration);
        prev = n;
      } else {
        // A fleet left in place is the reference for the next one with its true direction, not the
        // ideal one.
        prev = back;
      }
    }
  }

  void OnDestroy() {
    // Ends the skill steps still waiting for their delay, which would otherwise run on a destroyed
    // battle.
    for (auto& [id, composite] : _cancelablesTriggerSkill) {
      if (composite) composite->Dispose();
    }
    _cancelablesTriggerSkill.clear();
    _cancelableSetFleetPosition.Dispose();
    // The callback that clears this flag has just been dropped; left set, it would block every
    // later spread.
    _spreadScheduled = false;
    StopDamageProcess();
    _cancelableFindDefender.Dispose();
    if (_cancelables) _cancelables->Dispose();
    _cancelables.reset();
  }

 private:
  void OnDefender(const Engine::Ref<Object::FieldObject>& defender, const BattleInPtr& record, bool isNew) {
    StartDamageProcess();
    // ShowDefender reads the first summary as the main fleet, so it needs at least one.
    if (!record->defender_fleet_summaries.empty()) ShowDefender(defender, *record);
    if (OnBattleIn(LoadedBattleIn(record->id), record, isNew)) return;
    if (!_cancelables) _cancelables = std::make_shared<Rx::CompositeDisposable>();
    const std::string id = record->id;
    // Several attackers may still be loading at once, so their waits are collected in a group,
    // unlike the single wait for the defender.
    _cancelables->Add(Object::Manager::ObservableFind(id).Subscribe(
        [this, record, isNew](const Engine::Ref<Engine::Component>& found) {
          OnBattleIn(found.As<Object::BattleIn>(), record, isNew);
        }));
  }

  // The defender's battle card on its HUD: the main fleet's captains and
  // name, its HP and marks, the hit, and a speaking defender's lines; then
  // its captains' skills.
  void ShowDefender(const Engine::Ref<Object::FieldObject>& defender, const P::battle_in_MapEntity& record) {
    TellBattle(defender, true);
    const auto& main = record.defender_fleet_summaries.front();
    const auto& fighter = record.extra_data.defender;
    // A user's name goes through the text parser; without one the object's own name is taken,
    // already escaped.
    std::string name = main.user_name.empty()
                           ? BattleDefenderName(*defender.Get())
                           : Zov::Utility::TextParser::TextParser::ReadPlayerText(main.user_name);
    auto hud = defender->OpenHudOnBattle();
    auto owner = std::dynamic_pointer_cast<P::IMapEntityWithOwner>(defender->EntityData());
    auto content = hud ? Object::FieldObjectExtension::IFF(hud, owner.get()) : nullptr;
    // Without a card nothing further is played for the defender, its skills included.
    if (!hud || !content) return;
    auto* speaker = dynamic_cast<Object::IFieldObjectSpeechable*>(defender.Get());
    const bool speaks = speaker && speaker->IsSpeechable();
    hud->Complete();
    const std::string tag = BattleDefenderGuildTag(*defender.Get());
    // The tag is the guild's own text, and with its brackets it could read as
    // markup ("b" as "[b]", "FF0000" as a colour): escaped brackets and all.
    if (!tag.empty()) name = Widgets::EscapeMarkup("[" + tag + "] ") + name;
    content->SetCaptainIcon(main.hero_id)->SetSubCaptainIcon(main.sub_captain_id)->SetName(name);
    // A maximum below 1 shows a full bar instead of dividing by zero; otherwise 300 of 400 gives
    // 0.75.
    content->SetHp(fighter.max_hp < 1 ? 1.0f : static_cast<float>(fighter.hp) / static_cast<float>(fighter.max_hp));
    content->SetAttackBuff(fighter.buff_atk)
        ->SetDefenceBuff(fighter.buff_def)
        ->SetAttackDebuff(fighter.debuff_atk)
        ->SetDefenceDebuff(fighter.debuff_def)
        ->OnHit();
    if (speaks) {
      // Strictly more than half: 50 of 100 already counts as fallen to half.
      const bool overHalf = fighter.max_hp >= 1 && fighter.hp > fighter.max_hp * 0.5;
      if (_isStartBattle) {
        content->SetSpeech(speaker->BattleStartDialog());
        _isStartBattle = false;
      } else if (!overHalf && _isDefenderHpHalfOver) {
        content->SetSpeech(speaker->BattleIngDialog());
      }
      _isDefenderHpHalfOver = overHalf;
      _defenderHp = static_cast<float>(fighter.hp);
    }
    for (const auto& trigger : fighter.trigger_list) {
      UseTriggerSkill(trigger, defender, record.id);
      // A line is dropped while another shows, so after a start line in this same call the skill
      // line is not heard.
      if (speaks) content->SetSpeech(speaker->SkillUseDialog());
    }
    FlashCaptains(*content.Get(), fighter.trigger_list, main);
  }

  // Each captain whose skill fired flashes once: the main captain or the sub-captain.
  static void FlashCaptains(Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent& content,
                            const std::vector<TriggerSkill>& triggers, const P::FleetSummary& main) {
    // Several skills of one captain would restart the same flash, so each captain is listed once.
    std::vector<std::string> captains;
    for (const auto& trigger : triggers) {
      if (std::find(captains.begin(), captains.end(), trigger.captain_id) == captains.end()) {
        captains.push_back(trigger.captain_id);
      }
    }
    for (const auto& captain : captains) {
      // A captain named in both places counts as the main one, and other ids flash nothing.
      if (captain == main.hero_id) {
        content.OnCaptainUseSkill();
      } else if (captain == main.sub_captain_id) {
        content.OnSubCaptainUseSkill();
      }
    }
  }

  bool OnBattleIn(const Engine::Ref<Object::BattleIn>& fleet, const BattleInPtr& record, bool isNew) {
    // False tells OnDefender that the fleet is not loaded yet and has to be waited for.
    if (!fleet) return false;
    fleet->OnStartBattle();
    const auto& attacker = record->extra_data.attacker;
    for (const auto& trigger : attacker.trigger_list) {
      // Here the fleet is the user and the defender the target, the reverse of the call in
      // ShowDefender.
      UseTriggerSkill(trigger, fleet, DefenderEntityId);
    }
    if (auto content = fleet->FleetHudContent()) ShowAttacker(*content.Get(), *record);
    // Last, and only for a fleet's first record: further turns leave the formation alone.
    if (isNew) OnNewBattleIn();
    return true;
  }

  // The attacking fleet's card: its HP, marks, the captains whose skills
  // fired, its count (only the player's and the guild's fleets show it) and
  // the hit.
  static void ShowAttacker(Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent& content,
                           const Zov::Data::Source::Packet::battle_in_MapEntity& record) {
    const auto& attacker = record.extra_data.attacker;
    content.SetHp(attacker.max_hp < 1 ? 1.0f : static_cast<float>(attacker.hp) / static_cast<float>(attacker.max_hp));
    content.SetAttackBuff(attacker.buff_atk)
        ->SetDefenceBuff(attacker.buff_def)
        ->SetAttackDebuff(attacker.debuff_atk)
        ->SetDefenceDebuff(attacker.debuff_def);
    // The first summary names the captains, so an empty list flashes none.
    if (!record.fleet_summaries.empty()) FlashCaptains(content, attacker.trigger_list, record.fleet_summaries.front());
    if (record.IsMine() || record.IsAlliance()) {
      // The reported hit points serve as the count; below 1 the ships of the summaries are added
      // up instead, so 12 and 8 show as 20.
      int64_t count = attacker.hp;
      if (count < 1) {
        count = 0;
        for (const auto& summary : record.fleet_summaries) count += summary.ship_current;
      }
      content.SetNum(count);
    } else {
      content.SetNum(std::string(content.kUnknownNumber));
    }
    content.OnHit();
  }

  static Engine::Vector3 FacingFrom(const Engine::Ref<Object::FieldObject>& user,
                                    const Engine::Ref<Object::FieldObject>& target) {
    // From effect point to effect point: a model's may stand off its centre.
    auto from = user ? user->FxPivot() : Engine::Ref<Engine::Transform>();
    auto to = target ? target->FxPivot() : Engine::Ref<Engine::Transform>();
    // Without both points there is no direction, and the zero vector is returned.
    if (!from || !to) return {};
    return (to->position() - from->position()).normalized();
  }

  void PlaySkillEffect(const Engine::Ref<Object::FieldObject>& user, const Engine::Ref<Object::FieldObject>& on,
                       const std::string& effect, Engine::Vector3 forward) {
    if (!user || !on) return;
    auto display = Zov::Scene::Display::DisplayManager::Instance();
    if (!display) return;
    std::vector<Zov::Scene::Display::DisplayManager::PooledPtr> handles;
    display->PlayEffectBehavior(effect, on->sceneObject(), 2.0f, &handles, forward);
    // Kept under the user's id even when the effect plays on the target, so that the end of the
    // user's fight finds all it played.
    if (!handles.empty()) Manager::AddBattleEffects(user->Id, handles);
  }

  void DropSkillEffects(const std::string& userId) {
    if (auto it = _cancelablesTriggerSkill.find(userId); it != _cancelablesTriggerSkill.end()) {
      // Disposed before the entry is erased, so no delayed step of the leaving fleet remains.
      if (it->second) it->second->Dispose();
      _cancelablesTriggerSkill.erase(it);
    }
  }

  // New fleets are gathered until the next fixed step, then every fleet of
  // the battle is spread, the newest first.
  void OnNewBattleIn() {
    // Fleets that arrive before the fixed step share one spread, since the callback reads the
    // whole list when it runs.
    if (_spreadScheduled) return;
    _spreadScheduled = true;
    _cancelableSetFleetPosition = Rx::EveryFixedUpdate().Take(1).Subscribe([this](const int64_t&) {
      _spreadScheduled = false;
      std::vector<Engine::Ref<Object::BattleIn>> collected;
      // Walking backwards puts the newest fleet first and makes it the fixed reference: ids A, B,
      // C are collected as C, B, A. It also lets an entry be erased without shifting those still
      // to be visited.
      for (size_t i = BattleInEntityIds.size(); i-- > 0;) {
        auto battleIn = Object::Manager::Find(BattleInEntityIds[i]).As<Object::BattleIn>();
        if (!battleIn) {
          BattleInEntityIds.erase(BattleInEntityIds.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        collected.push_back(battleIn);
      }
      // The list can be empty once ids without a loaded object have been taken out.
      if (!collected.empty()) SetFleetPosition(collected, _fleetPositiongDuration);
    });
  }

  void StartDamageProcess() {
    // Called for every record; starting anew each time would keep pushing back the next pass when
    // turns come quickly.
    if (_damageRunning) return;
    _damageRunning = true;
    // Real time: the game's time scale does not stretch the damage passes.
    const double interval = Config::DamageInterval;
    auto pass = [this](const int64_t&) { DamageProcess(); };
    // An interval of zero or less runs a pass every frame instead.
    _cancelableDamageProcess =
        interval > 0 ? Rx::Interval(interval, Rx::Scheduler::MainThreadIgnoreTimeScale).Subscribe(pass)
                     : Rx::EveryUpdate().Subscribe(pass);
  }

  void StopDamageProcess() {
    _cancelableDamageProcess.Dispose();
    // Lets a later StartDamageProcess start the timer again, for instance once a missing defender
    // is found.
    _damageRunning = false;
  }

  // Pairs of attacker id and reported turn, in order of arrival, emptied by each damage pass.
  std::vector<std::pair<std::string, ExtraData>> _battleTurnBuffer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  Rx::Disposable _cancelableFindDefender;
  Rx::Disposable _cancelableDamageProcess;
  Rx::Disposable _cancelableSetFleetPosition;
  // The delayed skill steps by the id of the object that used the skill, defender or attacker.
  std::map<std::string, std::shared_ptr<Rx::CompositeDisposable>> _cancelablesTriggerSkill;
  bool _spreadScheduled = false;
  // The defender's lines: the start line once, the half-health line when it
  // falls to half, the end line while it has hit points left.
  bool _isStartBattle = true;
  bool _isDefenderHpHalfOver = false;
  float _defenderHp = 0.0f;
  float _fleetPositiongDuration = 2.0f;
  bool _damageRunning = false;
};

namespace {
struct BattleState {
  bool initialized = false;
  bool inField = false;
  bool inLobby = false;
  // Has no value until the field mode is first entered, and readers must test for that. Leaving
  // the mode empties the list but keeps it in place.
  std::optional<std::vector<std::unique_ptr<Manager::Battle>>> _battles;
  // Kept because removing a callback takes the same object that was added.
  Zov::Data::Callback<T::OnAddFieldEntities> fieldAdd, lobbyAdd;
  Zov::Data::Callback<T::OnRemoveFieldEntities> fieldRemove, lobbyRemove;
  // The effects in play by the id of the object whose skill started them.
  std::map<std::string, std::vector<std::shared_ptr<Manager::BattleEffect>>> _battleEffects;
};

// The state as it stands, without the first-use set-up: what only reads
// the battles (a HUD asking whether its object fights) must not read the
// settings before the tables are loaded.
BattleState& BattleStateRaw() {
  static Engine::ResettableStatic<BattleState> state("Zov.Scene.Field.Battle.Manager");
  return *state;
}

BattleState& BS() {
  auto& s = BattleStateRaw();
  // The setting is read once, on first use after a start or a reset of the state.
  if (!s.initialized) {
    s.initialized = true;
    Manager::Config::DamageInterval = Zov::Table::Manager::game_config.GetFloat("BATTLE_DAMAGE_INTERVAL");
  }
  return s;
}

void PostSelection(bool add, const std::vector<BattleInPtr>& selection) {
  if (add) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AddBattleInEntities>(selection)});
  } else {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::RemoveBattleInEntities>(selection)});
  }
}

void OnFieldAdd(const std::shared_ptr<T::OnAddFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (selection.empty()) return;
  // Other parts of the game hear of the records even when no list of battles exists.
  PostSelection(true, selection);
  auto& s = BS();
  if (!s._battles) return;
  for (const auto& record : selection) {
    auto& battles = *s._battles;
    auto it = std::find_if(battles.begin(), battles.end(), [&record](const std::unique_ptr<Manager::Battle>& b) {
      return b->DefenderEntityId == record->defender_object_id;
    });
    if (it == battles.end()) {
      battles.push_back(std::make_unique<Manager::Battle>(record->defender_object_id));
      // Adding to the vector can move its storage, so the iterator is taken anew.
      it = battles.end() - 1;
    }
    (*it)->AddBattleInEntity(record);
  }
}

void OnFieldRemove(const std::shared_ptr<T::OnRemoveFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (selection.empty()) return;
  PostSelection(false, selection);
  auto& s = BS();
  if (!s._battles) return;
  for (const auto& record : selection) {
    auto& battles = *s._battles;
    bool held = false;
    for (auto it = battles.begin(); it != battles.end(); ++it) {
      if (!(*it)->RemoveBattleInEntityId(record->id)) continue;
      held = true;
      if ((*it)->BattleInEntityIds.empty()) {
        // The last buffered turns are shown before the battle ends.
        (*it)->DamageProcess();
        // Taken out of the list before it is released: Release reopens the defender's default HUD,
        // and by then IsInBattle no longer finds this battle.
        auto battle = std::move(*it);
        battles.erase(it);
        battle->Release();
      }
      // An attacker belongs to one battle, and the iterator may have been invalidated by the
      // erase, so the loop must end here.
      break;
    }
    // No battle lists the attacker, as when its record was dropped while the defender was off
    // screen, so the defender's fight is ended directly.
    if (!held) Object::FieldObjectExtension::EndBattle(LoadedFieldObject(record->defender_object_id));
  }
}

void OnLobbyAdd(const std::shared_ptr<T::OnAddFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (!selection.empty()) PostSelection(true, selection);
}

void OnLobbyRemove(const std::shared_ptr<T::OnRemoveFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (!selection.empty()) PostSelection(false, selection);
}
}  // namespace

void Manager::OnEnterGameModeField() {
  auto& s = BS();
  // A second enter without a leave would hook the callbacks twice and show every turn double.
  if (s.inField) return;
  s.inField = true;
  s._battles.emplace();
  s.fieldAdd = Zov::Data::MakeCallback<T::OnAddFieldEntities>(&OnFieldAdd);
  s.fieldRemove = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>(&OnFieldRemove);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.fieldAdd);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.fieldRemove);
}

void Manager::OnLeaveGameModeField() {
  auto& s = BS();
  if (!s.inField) return;
  s.inField = false;
  // Unhooked first, so that no record starts a battle while the list is being emptied.
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.fieldAdd);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.fieldRemove);
  if (s._battles) {
    // Drops the subscriptions without the closing line or the return of the default HUD that
    // Release would bring.
    for (auto& battle : *s._battles) battle->OnDestroy();
    s._battles->clear();
  }
  // The effects go with the field's scene.
  s._battleEffects.clear();
}

void Manager::OnEnterGameModeLobby() {
  auto& s = BS();
  if (s.inLobby) return;
  s.inLobby = true;
  s.lobbyAdd = Zov::Data::MakeCallback<T::OnAddFieldEntities>(&OnLobbyAdd);
  s.lobbyRemove = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>(&OnLobbyRemove);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.lobbyAdd);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.lobbyRemove);
}

void Manager::OnLeaveGameModeLobby() {
  auto& s = BS();
  if (!s.inLobby) return;
  s.inLobby = false;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.lobbyAdd);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.lobbyRemove);
}

bool Manager::IsInField() { return BS().inField; }
bool Manager::IsInLobby() { return BS().inLobby; }

void Manager::OnApplicationPause(bool pause) {
  auto& s = BS();
  // Acts on the way into the pause only. Battles end as usual, and records that arrive afterwards
  // build new ones.
  if (!pause || !s._battles) return;
  // The list is emptied before any battle is released, so that IsInBattle already answers no while
  // the HUDs are reopened.
  auto battles = std::move(*s._battles);
  s._battles->clear();
  for (auto& battle : battles) battle->Release();
}

bool Manager::IsInBattle(const std::string& entityId) {
  // Uses the raw state, so a HUD may ask before the tables are loaded; without a list nothing is
  // in battle.
  const auto& battles = BattleStateRaw()._battles;
  if (!battles) return false;
  return std::any_of(battles->begin(), battles->end(), [&entityId](const std::unique_ptr<Battle>& b) {
    return b->DefenderEntityId == entityId ||
           std::find(b->BattleInEntityIds.begin(), b->BattleInEntityIds.end(), entityId) != b->BattleInEntityIds.end();
  });
}

void Manager::AddBattleEffects(const std::string& entityId, const std::vector<std::shared_ptr<BattleEffect>>& effects) {
  auto& kept = BattleStateRaw()._battleEffects[entityId];
  // Appended, since an object can use further skills while earlier effects still play.
  kept.insert(kept.end(), effects.begin(), effects.end());
}

void Manager::RemoveBattleEffects(const std::string& entityId) {
  auto& effects = BattleStateRaw()._battleEffects;
  auto it = effects.find(entityId);
  if (it == effects.end()) return;
  for (const auto& effect : it->second) {
    // An effect already given back is left alone, as its object is no longer this battle's to
    // move.
    if (!effect || effect->IsRestored()) continue;
    // Taken off its parent but kept at its place in the world, so it can play on without following
    // the object.
    if (auto object = effect->Target(); object && object->transform()) object->transform()->SetParent({}, true);
  }
  effects.erase(it);
}

size_t Manager::BattleEffectCount(const std::string& entityId) {
  const auto& effects = BattleStateRaw()._battleEffects;
  auto it = effects.find(entityId);
  return it == effects.end() ? 0 : it->second.size();
}

std::vector<BattleInPtr> Manager::SelectBattleIn(const std::vector<std::shared_ptr<P::MapEntity>>& entities) {
  std::vector<BattleInPtr> selection;
  for (const auto& entity : entities) {
    // The cast gives null for other kinds and for null entries alike, so both are left out while
    // the order stays.
    if (auto battleIn = std::dynamic_pointer_cast<P::battle_in_MapEntity>(entity)) selection.push_back(battleIn);
  }
  return selection;
}

std::vector<std::pair<std::string, std::vector<std::string>>> Manager::Battles() {
  std::vector<std::pair<std::string, std::vector<std::string>>> list;
  const auto& battles = BS()._battles;
  if (!battles) return list;
  // A copy of the ids, which stays valid while battles come and go.
  for (const auto& b : *battles) list.emplace_back(b->DefenderEntityId, b->BattleInEntityIds);
  return list;
}

}  // namespace Zov::Scene::Field::Battle

namespace Zov::Scene::Field::Object {

bool FieldObjectExtension::IsInBattle(const IFieldObjectIdentifier& identifier) {
  return Battle::Manager::IsInBattle(identifier.Id);
}

// A fight ends over an object: the HUD it shows outside a fight comes back,
// the kind hears of the end, and the effects it played are set free.
void FieldObjectExtension::EndBattle(const Engine::Ref<FieldObject>& fieldObject) {
  // Callers pass on the result of a lookup unchecked, so an object that is not loaded ends up here
  // as null.
  if (!fieldObject) return;
  fieldObject->OpenHudDefault();
  Battle::TellBattle(fieldObject, false);
  Battle::Manager::RemoveBattleEffects(fieldObject->Id);
}

// The battle card of an object HUD, coloured by how the viewer stands to
// the record's owner.
Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FieldObjectExtension::IFF(
    const Engine::Ref<ObjectHud>& hud, const Zov::Data::Source::Packet::IMapEntityWithOwner* recordWithOwner) {
  using Zov::Scene::Ui::Content::Field::Hud::IFF;
  // Callers test the result, so a missing HUD simply means no card.
  if (!hud) return {};
  // Without an owner record the object counts as an enemy.
  IFF iff = IFF::Enemy;
  // Ownership is asked before the alliance, so the viewer's own object shows as Me even if both
  // hold.
  if (recordWithOwner && recordWithOwner->IsMine()) {
    iff = IFF::Me;
  } else if (recordWithOwner && recordWithOwner->IsAlliance()) {
    iff = IFF::Ally;
  }
  return hud->SetIFF(iff);
}

}  // namespace Zov::Scene::Field::Object
