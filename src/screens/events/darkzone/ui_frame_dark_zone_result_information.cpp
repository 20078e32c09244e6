/*
 * Fills and animates the result frame of a dark-zone battle from mail report packets. The template
 * type is registered during static initialisation, and Awake then looks up the animations and
 * tweeners of both sides, sets the fixed texts and wires the buttons. For one side, SetUserData
 * writes what stays the same through the replay, SetMaxShipCount puts the hit-point bars at full,
 * and SetTurnData and UseTriggerSkill then change the display turn by turn. These setters reach
 * their widgets through At, so a side missing from a list is skipped. Reward items move between a
 * visible list and a pool, so new reward data reuses earlier clones.
 */
#include "screens/events/darkzone/ui_frame_dark_zone_result_information.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/mail_report_records.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "data/tables/to_localize.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/events/darkzone/ui_frame_dark_zone_result_prestige.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

namespace P = Zov::Data::Source::Packet;
using Info = UiFrameDarkZoneResultInformation;
using Zov::Scene::Ui::Extension::ToNumberWithComma;

constexpr int32_t kResultTextForce = 101925, kResultTextPrestige = 105034, kResultTextVictory = 103160;
constexpr int32_t kResultTextDefeat = 103161, kResultTextClose = 100549, kResultTextSkip = 104564;
// The rank text is a format template that SetUserData fills with a number; the other ids are texts
// that Awake sets as they stand.
constexpr int32_t kResultTextRewards = 102985, kResultTextRank = 103307;

// The lambda runs once while this source's statics are initialised; registering the type is its
// side effect, and the returned true only gives the constant a value. Each string names a field
// and is paired with its member pointer, so a renamed member needs only the pointer changed, not
// the string.
const bool kResultInformationTypes = [] {
  Engine::TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderbigProfileBefore", &Info::commanderbigProfileBefore)
      .Field("commanderbigProfileAfter", &Info::commanderbigProfileAfter)
      .Field("labelRankBefore", &Info::labelRankBefore)
      .Field("labelRankAfter", &Info::labelRankAfter)
      .Field("labelNickname", &Info::labelNickname)
      .Field("labelForceValue", &Info::labelForceValue)
      .Field("labelForceTitle", &Info::labelForceTitle)
      .Field("labelPrestigeValueBefore", &Info::labelPrestigeValueBefore)
      .Field("uiframePrestigeAfter", &Info::uiframePrestigeAfter)
      .Field("labelPrestigeTitle", &Info::labelPrestigeTitle)
      .Field("progressbarHpBack", &Info::progressbarHpBack)
      .Field("progressbarHpFront", &Info::progressbarHpFront)
      .Field("spriteHpFrontForeground", &Info::spriteHpFrontForeground)
      .Field("labelHpPercent", &Info::labelHpPercent)
      .Field("widgetVictory", &Info::widgetVictory)
      .Field("labelVictory", &Info::labelVictory)
      .Field("widgetDefeat", &Info::widgetDefeat)
      .Field("labelDefeat", &Info::labelDefeat)
      .Field("captainSubSlot", &Info::captainSubSlot)
      .Field("captainSlot", &Info::captainSlot)
      .Field("effectanimationSubCaptainSkill", &Info::effectanimationSubCaptainSkill)
      .Field("effectanimationCaptainSkill", &Info::effectanimationCaptainSkill)
      .Field("labelTurnHp", &Info::labelTurnHp)
      .Field("labelTurnDamageValue", &Info::labelTurnDamageValue)
      .Field("labelTurnHealValue", &Info::labelTurnHealValue)
      .Field("uitextureFxBattleRenderTexture", &Info::uitextureFxBattleRenderTexture)
      .Field("buttonClose", &Info::buttonClose)
      .Field("labelCloseButton", &Info::labelCloseButton)
      .Field("buttonSkip", &Info::buttonSkip)
      .Field("labelSkipButton", &Info::labelSkipButton)
      .Field("widgetRewards", &Info::widgetRewards)
      .Field("itemReward", &Info::itemReward)
      .Field("tableRewards", &Info::tableRewards)
      .Field("widgetTitle", &Info::widgetTitle)
      .Field("labelRewardsTitle", &Info::labelRewardsTitle);
  return true;
}();

// One decimal, rounded by printf, with "%%" giving the sign itself: 33.333 becomes "33.3%", and
// 0.04 becomes "0.0%" although it is above zero. snprintf cuts the text at the buffer's size
// rather than writing past it.
std::string HpPercentText(double percent) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f%%", percent);
  return text;
}

// An empty reference is ignored, so callers can pass the result of At without testing it first.
template <class T>
void SetShown(const Engine::Ref<T>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// Copies the references set by the template and leaves the runtime state at its defaults. The
// looked-up animations and tweeners are rebuilt by the copy's own Awake, the button actions have
// to be set again, and the reward lists start empty, so that a copy never parks or hands out the
// items of its source.
Info::UiFrameDarkZoneResultInformation(const UiFrameDarkZoneResultInformation& other)
    : UiFrame(other),
      commanderbigProfileBefore(other.commanderbigProfileBefore),
      commanderbigProfileAfter(other.commanderbigProfileAfter),
      labelRankBefore(other.labelRankBefore),
      labelRankAfter(other.labelRankAfter),
      labelNickname(other.labelNickname),
      labelForceValue(other.labelForceValue),
      labelForceTitle(other.labelForceTitle),
      labelPrestigeValueBefore(other.labelPrestigeValueBefore),
      labelPrestigeTitle(other.labelPrestigeTitle),
      labelHpPercent(other.labelHpPercent),
      labelVictory(other.labelVictory),
      labelDefeat(other.labelDefeat),
      labelTurnHp(other.labelTurnHp),
      labelTurnDamageValue(other.labelTurnDamageValue),
      labelTurnHealValue(other.labelTurnHealValue),
      uiframePrestigeAfter(other.uiframePrestigeAfter),
      progressbarHpBack(other.progressbarHpBack),
      progressbarHpFront(other.progressbarHpFront),
      spriteHpFrontForeground(other.spriteHpFrontForeground),
      widgetVictory(other.widgetVictory),
      widgetDefeat(other.widgetDefeat),
      captainSubSlot(other.captainSubSlot),
      captainSlot(other.captainSlot),
      effectanimationSubCaptainSkill(other.effectanimationSubCaptainSkill),
      effectanimationCaptainSkill(other.effectanimationCaptainSkill),
      uitextureFxBattleRenderTexture(other.uitextureFxBattleRenderTexture),
      buttonClose(other.buttonClose),
      buttonSkip(other.buttonSkip),
      labelCloseButton(other.labelCloseButton),
      labelSkipButton(other.labelSkipButton),
      labelRewardsTitle(other.labelRewardsTitle),
      widgetRewards(other.widgetRewards),
      widgetTitle(other.widgetTitle),
      itemReward(other.itemReward),
      tableRewards(other.tableRewards) {}

// Names the registration constant so that it counts as used; nothing is undone here.
Info::~UiFrameDarkZoneResultInformation() { (void)kResultInformationTypes; }

// Besides the template fields, this reports the animations and tweeners found by Awake and the
// reward items on show. A new reference member has to be added here as well as to the registration
// and the copy constructor.
void Info::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderbigProfileBefore), v(commanderbigProfileAfter), v(labelRankBefore), v(labelRankAfter), v(labelNickname);
  v(labelForceValue), v(labelForceTitle), v(labelPrestigeValueBefore), v(labelPrestigeTitle), v(labelHpPercent);
  v(labelVictory), v(labelDefeat), v(labelTurnHp), v(labelTurnDamageValue), v(labelTurnHealValue);
  v(uiframePrestigeAfter), v(progressbarHpBack), v(progressbarHpFront), v(spriteHpFrontForeground);
  v(widgetVictory), v(widgetDefeat), v(captainSubSlot), v(captainSlot), v(effectanimationSubCaptainSkill);
  v(effectanimationCaptainSkill), v(uitextureFxBattleRenderTexture), v(buttonClose), v(buttonSkip);
  v(labelCloseButton), v(labelSkipButton), v(labelRewardsTitle), v(widgetRewards), v(widgetTitle), v(itemReward);
  v(tableRewards), v(_progressBarHpBackAnimations), v(_playTweenDamages), v(_playTweenHeal), v(_visibleItems);
}

// Built on the first call and then shared: the static pointer keeps the texture alive for the rest
// of the program, so each caller gets the same object and must not paint on it.
std::shared_ptr<Engine::Texture> Info::BlackTexture() {
  static const std::shared_ptr<Engine::Texture> black = [] {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) texture->SetPixel32(x, y, Engine::Color32{0, 0, 0, 255});
    // Apply comes after the pixel writes, so that it covers all sixteen of them.
    texture->Apply();
    return std::static_pointer_cast<Engine::Texture>(texture);
  }();
  return black;
}

// The side's number is the index. A list that is too short gives an empty reference instead of
// reading past its end: with one entry, Left gives the entry and Right gives an empty reference. A
// negative value turns into a very large size_t and fails the same test.
template <class T>
Engine::Ref<T> Info::At(const Sides<T>& sides, Location side) {
  const auto i = static_cast<size_t>(side);
  return i < sides.size() ? sides[i] : Engine::Ref<T>();
}

void Info::Awake() {
  UiFrame::Awake();
  // The battle texture starts black, so it has a defined picture until SetTexture supplies
  // another.
  if (uitextureFxBattleRenderTexture) uitextureFxBattleRenderTexture->mainTexture(BlackTexture());
  // This item is the model that SetDarkZoneRewardData clones, so it is itself kept out of sight.
  SetShown(itemReward, false);
  // One entry is pushed for each bar, an empty one where the bar is missing, so that index 0 and 1
  // still mean the same sides as in progressbarHpBack. Skipping a missing left bar would move the
  // right side's animation to index 0.
  _progressBarHpBackAnimations.clear();
  for (const auto& bar : progressbarHpBack) {
    _progressBarHpBackAnimations.push_back(
        bar ? bar->sceneObject()->GetComponent<DevKit_::ProgressBar_::ElementProgressBarAnimation>()
            : Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarAnimation>());
  }
  // Keeps the same index rule as the bar animations: a missing label leaves an empty tweener in
  // its place.
  auto tweens = [](const Sides<Widgets::Label>& labels) {
    Sides<Widgets::Tweener> found;
    for (const auto& label : labels) {
      found.push_back(label ? label->sceneObject()->GetComponent<Widgets::Tweener>() : Engine::Ref<Widgets::Tweener>());
    }
    return found;
  };
  _playTweenDamages = tweens(labelTurnDamageValue);
  _playTweenHeal = tweens(labelTurnHealValue);
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelForceTitle, kResultTextForce);
  SetLocalized(labelPrestigeTitle, kResultTextPrestige);
  SetLocalized(labelVictory, kResultTextVictory);
  SetLocalized(labelDefeat, kResultTextDefeat);
  SetLocalized(labelCloseButton, kResultTextClose);
  SetLocalized(labelSkipButton, kResultTextSkip);
  SetLocalized(labelRewardsTitle, kResultTextRewards);
  // The click handlers hold a reference to the frame and read the stored action at the time of the
  // click. The action can therefore be set or replaced after Awake, and a click with no action set
  // does nothing.
  Engine::Ref<Info> self(this);
  if (buttonClose) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
      if (self && self->_onClickCloseButton) self->_onClickCloseButton();
    });
  }
  if (buttonSkip) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonSkip, [self] {
      if (self && self->_onClickSkipButton) self->_onClickSkipButton();
    });
  }
}

// Writes one side's portraits, captains, name, ranks, force, prestige and outcome. Both fleet_info
// and additional may be null: the first falls back to an empty fleet, the second to zeros in the
// number fields. It has to be called once for each side.
Info& Info::SetUserData(Location side, Zov::Data::Target::EventDarkZoneType edition, bool won,
                        const P::MailWarUserInfo& user, const P::MailAdditionalUserInfo* additional) {
  // Static, so the reference bound to it below stays valid and no empty fleet is built on each
  // call.
  static const P::MailWarFleetInfo kNoFleet;
  const P::MailWarFleetInfo& fleet = user.fleet_info ? *user.fleet_info : kNoFleet;
  if (auto before = At(commanderbigProfileBefore, side)) before->Set(fleet.profile_image);
  // Only the portrait after the battle is told whether the side lost; the one before it is set
  // without that flag.
  if (auto after = At(commanderbigProfileAfter, side)) after->Set(fleet.profile_image, !won);

  // A missing hero hides the slot but does not clear the hero id it had, which is why
  // UseTriggerSkill also tests that a slot is active.
  auto fillCaptain = [](const Engine::Ref<UiCaptain>& slot, const std::shared_ptr<P::hero>& hero) {
    if (!slot) return;
    slot->sceneObject()->SetActive(static_cast<bool>(hero));
    if (hero) slot->SetOtherCaptain(hero->hero_id, hero->level, true);
  };
  const auto captain = At(captainSlot, side);
  fillCaptain(captain, fleet.captain);
  fillCaptain(At(captainSubSlot, side), fleet.sub_captain);
  // Done after both slots are filled and shown or hidden, on the parent of the main captain's
  // slot, so that the adjustment sees their final state.
  if (captain && captain->sceneObject()->transform()->parent()) {
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(captain->sceneObject()->transform()->parent());
  }

  // The server number is added only in the deep edition and only when it is known and not 0:
  // server 12 gives " #12", any other case an empty suffix.
  const bool deep = edition == Zov::Data::Target::EventDarkZoneType::Deep;
  const std::string server =
      deep && additional && additional->server_id != 0 ? Zov::Text::Format(" #{0}", additional->server_id) : "";
  // Names are escaped before the colour markup is put around the guild tag, so brackets typed by a
  // player are not taken for markup. The suffix is joined after the escaping because it is made
  // here.
  const std::string name = Widgets::EscapeMarkup(fleet.UserOrNPCName()) + server;
  if (auto label = At(labelNickname, side)) {
    // With a guild ABC on the left, the text is "[3AB5FBFF][ABC][-] Name": the colour code opens,
    // the tag keeps its own brackets, and "[-]" ends the colour before the name. Without a guild,
    // only the name is written.
    label->text(fleet.guild_short_name.empty()
                    ? name
                    : "[" + std::string(side == Location::Left ? kColorLeft : kColorRight) + "][" +
                          Widgets::EscapeMarkup(fleet.guild_short_name) + "][-] " + name);
  }
  const std::string rank = Zov::Extension::ToLocalize(kResultTextRank);
  if (auto label = At(labelRankBefore, side)) label->text(Zov::Text::Format(rank, additional ? additional->prev_rank : 0));
  if (auto label = At(labelRankAfter, side)) label->text(Zov::Text::Format(rank, additional ? additional->cur_rank : 0));
  if (auto label = At(labelForceValue, side)) label->text(ToNumberWithComma(additional ? additional->force : int64_t{0}));
  if (auto label = At(labelPrestigeValueBefore, side)) {
    label->text(ToNumberWithComma(additional ? additional->prev_point : 0));
  }
  // Hands over both values, so the prestige frame can show the difference and count up or down
  // between them. It starts counting at once if it is active, otherwise when it is enabled.
  if (auto prestige = At(uiframePrestigeAfter, side)) {
    prestige->SetPrestigePoint(additional ? additional->prev_point : 0, additional ? additional->cur_point : 0);
  }
  SetShown(At(widgetVictory, side), won);
  SetShown(At(widgetDefeat, side), !won);
  return *this;
}

// Sets the starting point of the replay for one side: 300 ships left and 200 destroyed make a
// range of 0 to 500 with the value at 500, shown as 100.0%. Call it before the first SetTurnData,
// which changes only the value and relies on this range.
Info& Info::SetMaxShipCount(Location side, const P::MailWarTurnUserInfo& entry) {
  // Both counts are the server's: summed in 64 bits, held to the bar's range.
  const int32_t total = Number::ClampTo<int32_t>(Number::Add(entry.ship, entry.destroy));
  // The back bar's animation is switched off first, so that the bar takes the full value without
  // animating up to it; SetTurnData switches it on again.
  if (auto animation = At(_progressBarHpBackAnimations, side)) animation->PlayAnimation(false);
  for (const auto& bar : {At(progressbarHpBack, side), At(progressbarHpFront, side)}) {
    if (!bar) continue;
    bar->SetMinMax(0, total);
    bar->SetValue(total);
  }
  Zov::Scene::Ui::Extension::SetColorFleetHp(At(spriteHpFrontForeground, side), 1.0f);
  if (auto label = At(labelTurnHp, side)) label->text(ToNumberWithComma(total));
  if (auto label = At(labelHpPercent, side)) label->text(HpPercentText(100.0));
  // Damage and heal labels stay hidden until a turn or a skill has an amount to show.
  SetShown(At(labelTurnDamageValue, side), false);
  SetShown(At(labelTurnHealValue, side), false);
  return *this;
}

// Shows the state after one turn. The percentage comes from the caller and is not worked out from
// shipsLeft, so the two have to belong to the same moment.
Info& Info::SetTurnData(Location side, int32_t shipsLeft, float hpPercent, int64_t damage) {
  // Switched on only if it is not on already, and before the bars get their new value, so that the
  // back bar animates this change too.
  if (auto animation = At(_progressBarHpBackAnimations, side)) {
    if (!animation->PlayAnimation()) animation->PlayAnimation(true);
  }
  for (const auto& bar : {At(progressbarHpBack, side), At(progressbarHpFront, side)}) {
    if (bar) bar->SetValue(shipsLeft);
  }
  // The colour takes a fraction where the label takes a percentage: 45.5 gives about 0.455 here
  // and "45.5%" below.
  Zov::Scene::Ui::Extension::SetColorFleetHp(At(spriteHpFrontForeground, side), hpPercent * 0.01f);
  if (auto label = At(labelTurnHp, side)) label->text(ToNumberWithComma(shipsLeft));
  if (auto label = At(labelHpPercent, side)) label->text(HpPercentText(hpPercent));
  if (auto label = At(labelTurnDamageValue, side)) {
    label->text("-" + ToNumberWithComma(damage));
    label->sceneObject()->SetActive(true);
  }
  // The tween is set back to its start before it plays; otherwise one that had finished in the
  // previous turn would have nothing left to play.
  if (auto tween = At(_playTweenDamages, side)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  return *this;
}

// Does two independent things: it plays the skill effect on the slot that shows the captain, and
// it shows an amount if the effect type heals. A heal is therefore shown even when neither slot
// holds this captain.
Info& Info::UseTriggerSkill(Location side, const std::string& captainId, int32_t fxType, float value) {
  // The slot must be active as well as hold the id, since a hidden slot can still carry an earlier
  // hero. An empty id matches no slot.
  auto shows = [&captainId](const Engine::Ref<UiCaptain>& slot) {
    return slot && slot->sceneObject()->activeSelf() && !captainId.empty() && slot->HeroId() == captainId;
  };
  // A running effect is ended first, so a skill that fires again starts its animation from the
  // beginning.
  auto play = [](const Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>& effect) {
    if (!effect) return;
    effect->Kill();
    auto data = std::make_shared<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData>();
    data->_startStateName = kCaptainSkillState;
    effect->SetPlayData(data);
    effect->Play();
  };
  // The main captain is tested first, and only one effect plays even if both slots were to match.
  if (shows(At(captainSlot, side))) {
    play(At(effectanimationCaptainSkill, side));
  } else if (shows(At(captainSubSlot, side))) {
    play(At(effectanimationSubCaptainSkill, side));
  }
  if (fxType == kFxTypeHeal) {
    if (auto label = At(labelTurnHealValue, side)) {
      // The amount is rounded down to a whole number: 1234.9 is shown as "+1,234".
      label->text("+" + ToNumberWithComma(Zov::Number::FloorToInt64(value)));
      label->sceneObject()->SetActive(true);
    }
    if (auto tween = At(_playTweenHeal, side)) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
  return *this;
}

// Takes the reward items off the table and keeps them in the pool for the next reward data. Moving
// them under widgetRewards takes them out of the table's children, so that its next layout holds
// only the new items.
Info& Info::AllPush() {
  for (const auto& item : _visibleItems) {
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    if (widgetRewards) item->sceneObject()->transform()->SetParent(widgetRewards->sceneObject()->transform(), false);
    _poolItems.push(item);
  }
  _visibleItems.clear();
  return *this;
}

// Replaces the rewards on show. Keys are item ids in text form, and an entry whose key is not a
// whole number in int range is left out without stopping the rest. An empty map clears the display
// and hides the title.
Info& Info::SetDarkZoneRewardData(const Zov::X::OrderedMap<std::string, int32_t>& items) {
  // Comes first, so that the items shown so far are in the pool before the loop looks there for
  // one to reuse.
  AllPush();
  for (const auto& [key, count] : items) {
    int32_t id = 0;
    try {
      size_t used = 0;
      id = std::stoi(key, &used);
      // stoi stops at the first character that does not fit, so the length used is compared with
      // the key's: "12ab" gives 12 with 2 of 4 characters used and is skipped. Text without a
      // number, or a number too large for int, throws and is skipped by the handler.
      if (used != key.size()) continue;
    } catch (...) {
      continue;
    }
    Engine::Ref<UiItem> item;
    // Pooled references that have become empty are dropped on the way; a clone is made only when
    // no live one is left.
    while (!item && !_poolItems.empty()) {
      item = _poolItems.top();
      _poolItems.pop();
    }
    if (!item && itemReward) {
      auto copy = Engine::Instantiate(itemReward->sceneObject(), tableRewards ? tableRewards->sceneObject()->transform() : Engine::Ref<Engine::Transform>(), false);
      item = copy ? copy->GetComponent<UiItem>() : Engine::Ref<UiItem>();
    }
    if (!item) continue;
    auto t = item->sceneObject()->transform();
    if (tableRewards) t->SetParent(tableRewards->sceneObject()->transform(), false);
    // A reused item may still carry the transform of its former place, so position, rotation and
    // scale are reset once it is under the table.
    t->localPosition(Engine::Vector3(0, 0, 0));
    t->localRotation(Engine::Quaternion::identity());
    t->localScale(Engine::Vector3(1, 1, 1));
    DevKit_::UI_::HandOutOwnClone(item);
    item->SetCount(id, count);
    ExtensionUIItem::AttachTooltip(item, id);
    _visibleItems.push_back(item);
  }
  if (tableRewards) {
    // The layout runs after the whole loop, when the table has its final set of children;
    // repositionNow is raised in addition to the direct call.
    tableRewards->Reposition();
    tableRewards->repositionNow = true;
  }
  // Tests the items actually shown, not the map, so the title also stays hidden when each key was
  // skipped.
  SetShown(widgetTitle, !_visibleItems.empty());
  return *this;
}

// A null texture brings back the black picture instead of leaving the last one on show.
Info& Info::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  if (uitextureFxBattleRenderTexture) uitextureFxBattleRenderTexture->mainTexture(texture ? texture : BlackTexture());
  return *this;
}

// Replaces the stored action; an empty function turns the click into one that does nothing. The
// same holds for the skip action.
Info& Info::SetOnClickCloseButton(std::function<void()> action) {
  _onClickCloseButton = std::move(action);
  return *this;
}

Info& Info::SetOnClickSkipButton(std::function<void()> action) {
  _onClickSkipButton = std::move(action);
  return *this;
}

// Applies to both sides. A count already under way keeps the duration it began with, so set this
// before SetUserData.
Info& Info::SetDurationCountingPrestige(float seconds) {
  for (const auto& prestige : uiframePrestigeAfter) {
    if (prestige) prestige->SetDuration(seconds);
  }
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
