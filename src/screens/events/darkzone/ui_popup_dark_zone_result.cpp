/*
 * Turns one battle report into a timed replay. SetData reads the mail, fills both sides' panels,
 * starts the pooled battle effect and plays the opening scene; when that scene ends, a coroutine
 * steps through the turns and then calls EndBattle, which Skip can also reach early. _effectState
 * goes from PlayingBattle through BattleResult to CompleteAnimation and decides what Skip and Back
 * do. The coroutine and the pooled effect outlive the call that starts them, so both SetData and
 * OnClose stop the one and return the other.
 */
#include "screens/events/darkzone/ui_popup_dark_zone_result.h"

#include <charconv>

#include "core/util/debug/debug.h"
#include "data/records/event_records.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/manager_decl.h"
#include "data/tables/trigger_skill_tables.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "screens/events/darkzone/ui_frame_dark_zone_result_information.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

namespace P = Zov::Data::Source::Packet;
using Popup = UiPopupDarkZoneResult;
using Fx = Zov::Table::skill_hero_triggerTableItem::Fx;
using InfoSide = UiFrameDarkZoneResultInformation::Location;
using BattleSide = Zov::Effect::EffectFrame::FrameData::FxUiUiPopupDarkZoneResultBattle::Location;

// Registration happens as a side effect of initialising this constant. The strings are lookup keys
// of their own: renaming a member does not rename its key.
const bool kDarkZoneResultTypes = [] {
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<PopupContent>()
      .Field("effectanimationRoot", &Popup::effectanimationRoot)
      .Field("uiframeInformation", &Popup::uiframeInformation)
      .Field("_durationTurn", &Popup::_durationTurn)
      .Field("_delayBattleStart", &Popup::_delayBattleStart)
      .Field("_delayBattleResult", &Popup::_delayBattleResult)
      .Field("_durationCountingPrestige", &Popup::_durationCountingPrestige);
  // The war report's replay button lives below the event screens: it opens
  // the popup by name and hands over the report's message id in this message.
  Engine::Messages::Register<Popup, std::string>("SetData", &Popup::SetDataByMessage);
  return true;
}();

// Both casts go by number, so the two target enums must keep the same values for Left and Right as
// Popup::Location (0 and 1).
InfoSide ToInfo(Popup::Location side) { return static_cast<InfoSide>(side); }
BattleSide ToBattle(Popup::Location side) { return static_cast<BattleSide>(side); }

// Emits one value and completes, so a step with nothing to show still counts as finished.
Rx::Observable<Rx::Unit> Done() { return Rx::Return(Rx::Unit{}); }

// Heals, buffs, evasions and the rest show their second effect on the user's own side.
bool SecondStepAtUser(Fx::Type type) {
  // A type not listed here plays its second effect on the target, so a new type that acts on its
  // own user has to be added.
  return type == Fx::Type::HEAL || type == Fx::Type::BUFF_ATK || type == Fx::Type::BUFF_DEF ||
         type == Fx::Type::EVADE_SKILL || type == Fx::Type::ETC;
}

}  // namespace

// Outside the anonymous namespace: the turns routine keeps these in its
// coroutine frame, whose type has linkage.
namespace DarkZoneResultTurns {
// The player's and the opponent's entries of one turn; none for a missing side.
struct TurnSides {
  std::shared_ptr<Zov::Data::Source::Packet::MailWarTurnUserInfo> mine, theirs;
};
// The report is stored by attacker and defender, the popup by own and other side; this is where a
// turn is turned from one order into the other.
TurnSides SidesOf(const Zov::Data::Source::Packet::MailWarTurnInfo& turn, bool playerAttacked) {
  return playerAttacked ? TurnSides{turn.attacker_info, turn.defender_info}
                        : TurnSides{turn.defender_info, turn.attacker_info};
}
// The ships one side lost in a turn, against the turn before.
int64_t DestroyedSince(const std::shared_ptr<Zov::Data::Source::Packet::MailWarTurnUserInfo>& now,
                       const std::shared_ptr<Zov::Data::Source::Packet::MailWarTurnUserInfo>& before) {
  // destroy is taken as a running total, so a turn's loss is the difference: 120 now against 80
  // before gives 40. With no earlier entry the whole total counts, as in the first turn.
  return static_cast<int64_t>(now ? now->destroy : 0) - (before ? before->destroy : 0);
}
}  // namespace DarkZoneResultTurns
using DarkZoneResultTurns::SidesOf;
using DarkZoneResultTurns::TurnSides;

// Copies only the registered fields. The report, effect handle, routine and skill subscriptions
// keep their defaults, so a copy does not share a running replay.
Popup::UiPopupDarkZoneResult(const UiPopupDarkZoneResult& other)
    : PopupContent(other),
      effectanimationRoot(other.effectanimationRoot),
      uiframeInformation(other.uiframeInformation),
      _durationTurn(other._durationTurn),
      _delayBattleStart(other._delayBattleStart),
      _delayBattleResult(other._delayBattleResult),
      _durationCountingPrestige(other._durationCountingPrestige) {}

Popup::~UiPopupDarkZoneResult() {
  (void)kDarkZoneResultTypes;
  // Disposing both containers cancels second skill effects still waiting on their delay.
  Replace(_cancelablesLeft, nullptr);
  Replace(_cancelablesRight, nullptr);
}

void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(effectanimationRoot), v(uiframeInformation), v(_effectFrameData);
}

void Popup::Replace(std::shared_ptr<Rx::CompositeDisposable>& slot, std::shared_ptr<Rx::CompositeDisposable> value) {
  // Setting the same container again must do nothing, or it would be disposed while still in use.
  if (slot == value) return;
  // The slot holds the new value before the old one is disposed, so code run by the disposal
  // already sees the new container.
  auto old = std::move(slot);
  slot = std::move(value);
  if (old) old->Dispose();
}

const std::shared_ptr<Rx::CompositeDisposable>& Popup::CancelablesLeft() {
  // After a reset to null the next read makes a fresh container. The old one can't be reused: in
  // Rx, a disposed composite disposes at once whatever is added to it.
  if (!_cancelablesLeft) _cancelablesLeft = std::make_shared<Rx::CompositeDisposable>();
  return _cancelablesLeft;
}
const std::shared_ptr<Rx::CompositeDisposable>& Popup::CancelablesRight() {
  if (!_cancelablesRight) _cancelablesRight = std::make_shared<Rx::CompositeDisposable>();
  return _cancelablesRight;
}
void Popup::CancelablesLeft(std::shared_ptr<Rx::CompositeDisposable> value) { Replace(_cancelablesLeft, std::move(value)); }
void Popup::CancelablesRight(std::shared_ptr<Rx::CompositeDisposable> value) {
  Replace(_cancelablesRight, std::move(value));
}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  if (!uiframeInformation) return;
  Engine::Ref<Popup> self(this);
  uiframeInformation
      ->SetOnClickCloseButton([self] {
        if (self) self->CloseNow();
      })
      .SetOnClickSkipButton([self] {
        if (self) self->Skip();
      })
      .SetDurationCountingPrestige(_durationCountingPrestige);
}

void Popup::OnOpen() {
  PopupContent::OnOpen();
  _effectState = State::PlayingBattle;
}

void Popup::OnClose() {
  StopAllCoroutines();
  _playingTurns = {};
  // Raised before Kill, so an end callback fired by the kill, or one arriving later, no longer
  // matches and is ignored.
  ++_scenePlay;
  if (effectanimationRoot) effectanimationRoot->Kill();
  // The texture comes from the pooled effect, so the panel lets go of it before the effect goes
  // back.
  if (uiframeInformation) uiframeInformation->SetTexture(nullptr);
  ReleaseBattleEffect();
  PopupContent::OnClose();
}

bool Popup::Back() {
  // Closing the top popup goes through its back: the close button's close passes.
  if (_effectState != State::CompleteAnimation && !_closeRequested) return true;
  return PopupContent::Back();
}

void Popup::CloseNow() {
  // The flag covers just this Close call; afterwards the back key is held again until the result
  // animation has ended.
  _closeRequested = true;
  Close();
  _closeRequested = false;
}

void Popup::ReleaseBattleEffect() {
  // The frame data belongs to the effect, so it is dropped along with it. A second call finds no
  // handler and does nothing.
  if (_effectHandler) _effectHandler->RestoreToPool();
  _effectHandler.reset();
  _effectFrameData = {};
}

void Popup::PlayScene(const char* state, std::function<void()> onEnd) {
  // Each play gets its own number. If the opening scene is play 4 and the result scene play 5, a
  // late end of 4 compares 4 with 5 and does nothing.
  const uint64_t play = ++_scenePlay;
  if (!effectanimationRoot) {
    // Without a scene animation the end is reported at once, inside this call, so the replay still
    // moves on. Callers must have their state set before they call.
    onEnd();
    return;
  }
  using namespace Zov::Effect::EffectFrame::Frames;
  effectanimationRoot->Kill();
  auto data = std::make_shared<EffectAnimationPlayData>();
  data->_startStateName = state;
  effectanimationRoot->SetPlayData(data);
  Engine::Ref<Popup> self(this);
  effectanimationRoot->AddOnEnd(MakeFrameCallback([self, play, onEnd] {
    if (self && self->_scenePlay == play) onEnd();
  }));
  effectanimationRoot->Play();
}

void Popup::SetDataByMessage(std::string messageId) { SetData(messageId); }

UiPopupDarkZoneResult& Popup::SetData(const std::string& messageId) {
  _messageId = messageId;
  // A delayed skill step reads _effectFrameData when it fires, so one left from the former report
  // would flash in the new battle.
  CancelablesLeft(nullptr);
  CancelablesRight(nullptr);
  StopAllCoroutines();
  _playingTurns = {};
  // A second report replaces the replay of the first.
  ReleaseBattleEffect();
  _battleInformation.reset();

  const auto mail = Zov::Data::Manager::Mail::GetMailById(messageId);
  const auto extra = mail ? mail->ExtraData() : nullptr;
  // A missing mail or one without extra data ends up as null here and is caught by the check
  // below.
  _battleInformation = extra ? extra->battle_info : nullptr;
  const auto& info = _battleInformation;
  // The callers read the report first; one without both sides and a turn has
  // nothing to replay: the popup shows no rewards and goes back at once.
  if (!info || info->attackers.empty() || info->defenders.empty() || info->turn_info.empty()) {
    ZOV_LOG_WARNING("{0}", "dark zone result: report " + messageId + " holds no battle to replay");
    if (uiframeInformation) uiframeInformation->SetDarkZoneRewardData({});
    // In this state Back passes and Skip closes the popup.
    _effectState = State::CompleteAnimation;
    return *this;
  }

  const auto& params = mail->MessageParams();
  const auto type = params.find("darkzone_type");
  // Only the exact text "2" selects Deep; a missing parameter or another value gives Normal.
  const auto edition = type != params.end() && type->second == "2" ? Zov::Data::Target::EventDarkZoneType::Deep
                                                                   : Zov::Data::Target::EventDarkZoneType::Normal;
  const bool attacked = info->friend_ == "attacker";
  const auto& mine = attacked ? info->attackers.front() : info->defenders.front();
  const auto& theirs = attacked ? info->defenders.front() : info->attackers.front();
  // The flag is told from the attacker's view. If the player defended and is_attacker_win is
  // false, won is true and the right side gets false.
  const bool won = attacked ? info->is_attacker_win : !info->is_attacker_win;
  const auto& add = extra->add_info;
  const TurnSides first = SidesOf(info->turn_info.front(), attacked);
  if (uiframeInformation) {
    uiframeInformation->SetUserData(InfoSide::Left, edition, won, mine, add ? add->my_info.get() : nullptr);
    if (first.mine) uiframeInformation->SetMaxShipCount(InfoSide::Left, *first.mine);
    uiframeInformation->SetUserData(InfoSide::Right, edition, !won, theirs, add ? add->enemy_info.get() : nullptr);
    if (first.theirs) uiframeInformation->SetMaxShipCount(InfoSide::Right, *first.theirs);
    uiframeInformation->SetDarkZoneRewardData(mail->AttachedItems());
  }

  using Zov::Effect::EffectFrame::EffectPool;
  using PlayData = Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData;
  // Kept until the popup closes, never returned at the end of a state.
  _effectHandler = EffectPool::Get<PlayData>(BattleData::kEffectName, false);
  if (_effectHandler && _effectHandler->IsValid()) {
    _effectHandler->SetParent(Engine::Ref<Engine::Transform>(), Engine::Vector3(0.0f, kBattleEffectDepth, 0.0f),
                              Engine::Quaternion::identity());
    auto playData = std::make_shared<PlayData>();
    playData->_startStateName = kBattleStartState;
    _effectHandler->SetPlayData(playData);
    _effectHandler->Play();
    _effectFrameData = _effectHandler->GetEffectFrameData<BattleData>();
    if (uiframeInformation && _effectFrameData) uiframeInformation->SetTexture(_effectFrameData->EffectRenderTexture());
  } else {
    // An unusable effect is dropped and the replay runs on with the panel alone; later steps test
    // the handler and frame data before using them.
    _effectHandler.reset();
  }

  Engine::Ref<Popup> self(this);
  PlayScene(kSceneStartState, [self] {
    // A skip during the opening scene has already moved the state on, and the turns must not start
    // behind the result.
    if (self && self->_effectState == State::PlayingBattle) self->_playingTurns = self->StartCoroutine(self->PlayingTurns());
  });
  return *this;
}

Engine::Routine Popup::PlayingTurns() {
  // A copy of the shared pointer keeps the report alive across the waits, even if the member is
  // reset meanwhile.
  const auto info = _battleInformation;
  if (!info || info->turn_info.empty()) co_return;
  const bool attacked = info->friend_ == "attacker";
  const TurnSides first = SidesOf(info->turn_info.front(), attacked);
  // Starting strength is what was left after the first turn plus what that turn destroyed: 800 +
  // 200 = 1000. A later turn with 500 ships then shows 50 percent.
  const float totalLeft = first.mine ? static_cast<float>(first.mine->ship) + first.mine->destroy : 0.0f;
  const float totalRight = first.theirs ? static_cast<float>(first.theirs->ship) + first.theirs->destroy : 0.0f;

  co_await Engine::WaitForSeconds(_delayBattleStart);
  if (_effectFrameData) _effectFrameData->Reset();

  for (size_t index = 0; index < info->turn_info.size(); ++index) {
    const TurnSides previous = index == 0 ? TurnSides{} : SidesOf(info->turn_info[index - 1], attacked);
    const TurnSides current = SidesOf(info->turn_info[index], attacked);
    const int32_t shipsLeft = current.mine ? current.mine->ship : 0;
    const int32_t shipsRight = current.theirs ? current.theirs->ship : 0;
    // A side with no ships at all has no share to show: it reads as 0.
    const float hpLeft = totalLeft > 0 ? static_cast<float>(shipsLeft) / totalLeft * 100.0f : 0.0f;
    const float hpRight = totalRight > 0 ? static_cast<float>(shipsRight) / totalRight * 100.0f : 0.0f;
    if (current.mine) {
      for (const auto& trigger : current.mine->trigger) UseTriggerSkill(trigger, Location::Left, Location::Right);
    }
    if (current.theirs) {
      for (const auto& trigger : current.theirs->trigger) UseTriggerSkill(trigger, Location::Right, Location::Left);
    }
    // Skills flash first and the numbers drop later in the turn. With a _durationTurn of 2 the
    // drop comes after 1 second and 1 more follows; at 1 or less this wait is skipped and the turn
    // still lasts 1 second.
    if (_durationTurn - 1.0f > 0.0f) co_await Engine::WaitForSeconds(_durationTurn - 1.0f);
    if (uiframeInformation) {
      uiframeInformation->SetTurnData(InfoSide::Left, shipsLeft, hpLeft, DarkZoneResultTurns::DestroyedSince(current.mine, previous.mine));
      uiframeInformation->SetTurnData(InfoSide::Right, shipsRight, hpRight, DarkZoneResultTurns::DestroyedSince(current.theirs, previous.theirs));
    }
    if (_effectFrameData) {
      _effectFrameData->SetHp(BattleSide::Left, hpLeft);
      _effectFrameData->SetHp(BattleSide::Right, hpRight);
    }
    co_await Engine::WaitForSeconds(1.0);
  }
  co_await Engine::WaitForSeconds(_delayBattleResult);
  _playingTurns = {};
  EndBattle();
}

void Popup::EndBattle() {
  // Set before PlayScene, which may run its end callback at once; set afterwards it would
  // overwrite CompleteAnimation and leave Back blocked.
  _effectState = State::BattleResult;
  // Cancels delayed skill steps so that none plays into the result.
  CancelablesLeft(nullptr);
  CancelablesRight(nullptr);
  Engine::Ref<Popup> self(this);
  PlayScene(kSceneResultState, [self] {
    if (self) self->_effectState = State::CompleteAnimation;
  });
  if (_effectFrameData) _effectFrameData->Clear();
  if (_effectHandler) {
    _effectHandler->Kill();
    auto playData = std::make_shared<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData>();
    playData->_startStateName = kBattleResultState;
    _effectHandler->SetPlayData(playData);
    _effectHandler->Play();
  }
}

void Popup::Skip() {
  switch (_effectState) {
    case State::CompleteAnimation:
      Close();
      break;
    case State::PlayingBattle:
      // Stopped first, or the waiting routine would resume and call EndBattle a second time.
      StopAllCoroutines();
      _playingTurns = {};
      EndBattle();
      break;
    // The result animation can't be skipped; the press is ignored until it ends.
    case State::BattleResult:
      break;
  }
}

void Popup::UseTriggerSkill(const P::MailWarTriggerSkill& trigger, Location user, Location target) {
  // The steps start only on this subscription, which is kept with the user's side so that
  // EndBattle or a new report can cancel it.
  auto subscription = ObservableUseTriggerSkill(trigger, user, target).Subscribe([](const Rx::Unit&) {});
  (user == Location::Left ? CancelablesLeft() : CancelablesRight())->Add(subscription);
}

Rx::Observable<Rx::Unit> Popup::ObservableUseTriggerSkill(const P::MailWarTriggerSkill& trigger, Location user,
                                                          Location target) {
  int32_t key = 0;
  const auto& text = trigger.trigger_key;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), key);
  // The whole text must be a number: "120" passes, while "120a" stops early and empty text fails.
  // Those, like a key without a table row, give an observable that just completes.
  const auto* row = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size()
                        ? Zov::Table::Manager::skill_hero_trigger.GetItem(key)
                        : nullptr;
  if (!row) return Done();
  Engine::Ref<Popup> self(this);
  // Copied because the steps may run after the caller's trigger is gone.
  const std::string captainId = trigger.captain_id;
  const float value = trigger.value;
  std::vector<Rx::Observable<Rx::Unit>> steps;
  for (const auto& fx : row->EffFxes()) {
    if (!fx) {
      steps.push_back(Done());
      continue;
    }
    const Fx entry = *fx;
    steps.push_back(Rx::Create<Rx::Unit>([self, entry, captainId, value, user, target](
                                             const Rx::ObserverPtr<Rx::Unit>& down) -> Rx::Disposable {
      const auto type = static_cast<int32_t>(entry.TypeKey);
      auto info = [self, captainId, value, user, type] {
        if (self && self->uiframeInformation) {
          self->uiframeInformation->UseTriggerSkill(ToInfo(user), captainId, type, value);
        }
      };
      if (entry.UserFx && !entry.UserFx->empty()) {
        if (self && self->_effectFrameData) {
          self->_effectFrameData->TriggerSkillFromUser(ToBattle(user), *entry.UserFx, ToBattle(target));
        }
        info();
      }
      auto second = [self, entry, user, target, info, down] {
        if (entry.TargetFx && !entry.TargetFx->empty()) {
          if (SecondStepAtUser(entry.TypeKey)) {
            if (self && self->_effectFrameData) self->_effectFrameData->TriggerSkillFromUser(ToBattle(user), *entry.TargetFx);
            info();
          } else if (self && self->_effectFrameData) {
            self->_effectFrameData->TriggerSkillToTarget(ToBattle(user), *entry.TargetFx, ToBattle(target));
          }
        }
        // Sent even when there was no second effect, since the merged result completes only once
        // each step has.
        down->OnNext(Rx::Unit{});
        down->OnCompleted();
      };
      // Delay is in milliseconds and the timer takes seconds: 1500 becomes 1.5. The returned
      // subscription is what a cancel stops.
      if (entry.Delay > 0) {
        return Rx::Timer(entry.Delay / 1000.0).Subscribe([second](const int64_t&) { second(); });
      }
      // Without a delay both effects play during the subscribe call, leaving nothing to cancel.
      second();
      return Rx::Disposable();
    }));
  }
  // Merge runs the steps side by side, each counting its delay from the subscription, not from the
  // end of the step before.
  return Rx::Merge<Rx::Unit>(std::move(steps));
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
