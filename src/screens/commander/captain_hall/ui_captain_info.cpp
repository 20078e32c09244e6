/*
 * Shows one captain, chosen by list key, and keeps the page in step with the data store.
 * SetHeroListKey stores the key, collects the captain's spoken lines and calls RefreshHeroData,
 * which looks the hero up afresh and fills labels, badges, child frames and illustration. The
 * store events and OnWakeUp run that same refresh, so the page keeps a key rather than a hero
 * object. The refresh also rebuilds the key list that MoveCaptain steps through. The entrance and
 * the speech bubble each have a timer, and OnSleep stops both; the illustration is borrowed from
 * UiModel and held until it is replaced or the page closes.
 */
#include "screens/commander/captain_hall/ui_captain_info.h"

#include <algorithm>
#include <memory>

#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/captain_hall_order.h"
#include "screens/commander/captain_hall/ui_frame_captain_equipment_set_effect.h"
#include "screens/commander/captain_hall/ui_frame_captain_info.h"
#include "screens/commander/captain_hall/ui_popup_captain_status.h"
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "display/effect/effect_frame.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/commander/commander_seams.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using Info = UiCaptainInfo;
using Zov::Extension::ToLocalize;
namespace Order = CaptainHallOrder;
namespace InfoLabel = Zov::Scene::Ui::Extension;

// The member's own name becomes the field's registered name, so renaming a member also changes the
// name it is registered under.
#define ZOV_INFO_FIELD(name) .Field(#name, &Info::name)
// The lambda runs once, during static initialisation, and registers the page's class name and
// fields; the bool only gives the call something to initialise.
const bool kCaptainInfoTypes = [] {
  Engine::TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<UiPageForZov>() ZOV_INFO_FIELD(widgetCaptain) ZOV_INFO_FIELD(widgetHistory) ZOV_INFO_FIELD(labelName)
          ZOV_INFO_FIELD(labelTitle) ZOV_INFO_FIELD(labelHistory) ZOV_INFO_FIELD(labelCommandTitle)
              ZOV_INFO_FIELD(labelCommand) ZOV_INFO_FIELD(labelSpeedTitle) ZOV_INFO_FIELD(labelSpeed)
                  ZOV_INFO_FIELD(labelAttackTitle) ZOV_INFO_FIELD(labelAttack) ZOV_INFO_FIELD(labelDefenceTitle)
                      ZOV_INFO_FIELD(labelDefence) ZOV_INFO_FIELD(labelTotalAttackTitle)
                          ZOV_INFO_FIELD(labelTotalAttack) ZOV_INFO_FIELD(widgetInBattle) ZOV_INFO_FIELD(widgetPlaced)
                              ZOV_INFO_FIELD(spritePosition) ZOV_INFO_FIELD(buttonPrev) ZOV_INFO_FIELD(buttonNext)
                                  ZOV_INFO_FIELD(buttonCharacteristic) ZOV_INFO_FIELD(labelCharacteristic)
                                      ZOV_INFO_FIELD(buttonPosition) ZOV_INFO_FIELD(labelPosition)
                                          ZOV_INFO_FIELD(buttonHistory) ZOV_INFO_FIELD(labelHistoryButton)
                                              ZOV_INFO_FIELD(buttonCloseHistory) ZOV_INFO_FIELD(buttonDetailStatus)
                                                  ZOV_INFO_FIELD(buttonShare) ZOV_INFO_FIELD(toggleEquipView)
                                                      ZOV_INFO_FIELD(uiframeCaptainInfo)
                                                          ZOV_INFO_FIELD(uiframeEquipmentSlots)
                                                          ZOV_INFO_FIELD(uiframeEquipmentSetEffect)
                                                          ZOV_INFO_FIELD(uiframeCaptainSkill)
                                                              ZOV_INFO_FIELD(textureIlust)
                                                                  ZOV_INFO_FIELD(widgetSpeechBubble)
                                                                      ZOV_INFO_FIELD(labelSpeechBubble)
                                                                          ZOV_INFO_FIELD(_ilustOrthCameraOrthographicSize)
                                                                              ZOV_INFO_FIELD(effectAnimationInfo)
                                                                                  ZOV_INFO_FIELD(_delayOpenAnimation);
  return true;
}();
#undef ZOV_INFO_FIELD

// A reference that is not set is skipped, so a layout may leave out a widget without the callers
// testing for it.
template <class W>
void InfoShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

void InfoClick(const Engine::Ref<Widgets::Button>& button, std::function<void()> action) {
  InfoLabel::SetClickEvent(button, std::move(action));
}

// Gives null for an empty key, for a hero list that is not there yet and for a key the list does
// not know. Callers treat the three alike, as no captain to show.
std::shared_ptr<Data::Target::DataHero::Hero> InfoHero(const std::string& listKey) {
  if (listKey.empty()) return nullptr;
  auto heroes = Data::Manager::Common::HeroList();
  return heroes ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
}

}  // namespace

// Passes on the base class's references, then those this class holds. _heroIlustModel is among
// them although it is no template field, as it is set at run time. A new Ref member needs its
// place here too.
void Info::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetCaptain), v(widgetHistory), v(labelName), v(labelTitle), v(labelHistory), v(labelCommandTitle);
  v(labelCommand), v(labelSpeedTitle), v(labelSpeed), v(labelAttackTitle), v(labelAttack), v(labelDefenceTitle);
  v(labelDefence), v(labelTotalAttackTitle), v(labelTotalAttack), v(widgetInBattle), v(widgetPlaced);
  v(spritePosition), v(buttonPrev), v(buttonNext), v(buttonCharacteristic), v(labelCharacteristic);
  v(buttonPosition), v(labelPosition), v(buttonHistory), v(labelHistoryButton), v(buttonCloseHistory);
  v(buttonDetailStatus), v(buttonShare), v(toggleEquipView), v(uiframeCaptainInfo), v(uiframeEquipmentSlots), v(uiframeEquipmentSetEffect);
  v(uiframeCaptainSkill);
  v(textureIlust), v(widgetSpeechBubble), v(labelSpeechBubble), v(_heroIlustModel), v(effectAnimationInfo);
}

void Info::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCaptainInfoTypes;
  // The callbacks below hold this reference instead of a bare pointer and test it before use,
  // because a click, an event or a timer may come when the page is gone.
  Engine::Ref<Info> self(this);
  const Engine::Ref<UiFrame> frame(this);
  // One generic lambda serves the three event types. The payload is ignored, since RefreshHeroData
  // reads the current state from the store itself.
  auto refresh = [self](const auto&) {
    if (self) self->RefreshHeroData();
  };
  // These follow the waking and sleeping of the page, not its opening. What changes during sleep
  // is picked up by the refresh in OnWakeUp.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(frame, refresh, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(frame, refresh, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::TargetSectorAchievementHistory>(frame, refresh,
                                                                                 EventBind::WakeUpAndSleep);
  InfoLabel::SetLocalized(labelCommandTitle, kTextCommand);
  InfoLabel::SetLocalized(labelSpeedTitle, kTextSpeed);
  InfoLabel::SetLocalized(labelAttackTitle, kTextAttack);
  InfoLabel::SetLocalized(labelDefenceTitle, kTextDefence);
  InfoLabel::SetLocalized(labelTotalAttackTitle, kTextTotalAttack);
  InfoLabel::SetLocalized(labelCharacteristic, kTextCharacteristic);
  InfoLabel::SetLocalized(labelPosition, kTextPosition);
  InfoLabel::SetLocalized(labelHistoryButton, kTextHistory);
  InfoClick(buttonPrev, [self] {
    if (self) self->MoveCaptain(-1);
  });
  InfoClick(buttonNext, [self] {
    if (self) self->MoveCaptain(1);
  });
  InfoClick(buttonCharacteristic, [] { Zov::UI::ShowToastMessage(ToLocalize(kTextCharacteristicToast)); });
  // The duty list is reached through its shortcut node, so this page needs to know only the node's
  // name and not the screen behind it.
  InfoClick(buttonPosition, [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodeCaptainDuty), std::string("0"));
  });
  InfoClick(buttonHistory, [self] {
    if (self) self->ShowHistory(true);
  });
  InfoClick(buttonCloseHistory, [self] {
    if (self) self->ShowHistory(false);
  });
  InfoClick(buttonDetailStatus, [self] {
    if (self) self->OpenDetailStatus();
  });
  InfoClick(buttonShare, [self] {
    if (self) self->OpenShare();
  });
  // Touching the illustration works only if the texture's object also carries a Button; without
  // one the page simply has no spoken lines on touch.
  if (textureIlust) {
    if (auto touch = textureIlust->GetComponent<Widgets::Button>()) {
      InfoClick(touch, [self] {
        if (self) self->ShowSpeechBubble();
      });
    }
  }
  // No voice has been started yet, so only the bubble itself has to be put away.
  HideSpeechBubble(false);
  if (toggleEquipView) {
    // The entrance plays exactly while the equipment view is on.
    toggleEquipView->OnToggleChange.AddListener([self](bool on) {
      if (!self) return;
      // The block is made active before its entrance is started, and switching the view off only
      // hides it.
      if (self->effectAnimationInfo) self->effectAnimationInfo->sceneObject()->SetActive(on);
      if (on) self->PlayOpenAnimation(false);
    });
  }
}

// The page opens on the captain's side, even if it was last left on the history text.
void Info::OnOpen() {
  UiPageForZov::OnOpen();
  ShowHistory(false);
}

void Info::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Waking skips the entrance and puts the block near its final look; the full entrance is left to
  // the equipment toggle.
  PlayOpenAnimation(true);
  RefreshHeroData();
  // RefreshCaptainIlust sizes the camera only when the page already counts as awake. This call
  // covers a model taken before that, and one still held when the refresh found no hero.
  ResizeCaptainIlust();
}

// Stops the entrance timer, the bubble timer and the voice before the base class sleeps. The
// illustration stays held, so it is still there if the page wakes again without closing.
void Info::OnSleep() {
  StopOpenAnimation();
  HideSpeechBubble(true);
  UiPageForZov::OnSleep();
}

// With the key cleared, a refresh that still arrives finds no hero and cannot take a new
// illustration after this one has been handed back.
void Info::OnClose() {
  HideSpeechBubble(true);
  _heroListKey.clear();
  _heroListKeyList.clear();
  ReleaseCaptainIlust();
  UiPageForZov::OnClose();
}

// ---- entrance ----

namespace {
void PlayInfoState(const Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>& effect, const char* state,
                   float normalizedTime) {
  if (!effect) return;
  auto data = std::make_shared<Zov::Effect::EffectFrame::Frames::EffectAnimation::PlayData>();
  data->_startStateName = state;
  data->_startNormalizedTime = normalizedTime;
  effect->SetPlayData(data);
  effect->Play();
}
}  // namespace

// The pending timer goes first, so that no delayed transition can start the animation again after
// the kill. Calling this with nothing running does no harm.
void Info::StopOpenAnimation() {
  _routinePlayOpenAnimation.Dispose();
  _routinePlayOpenAnimation = Rx::Disposable();
  if (effectAnimationInfo) effectAnimationInfo->Kill();
}

// Restarts the entrance from whatever state it is in. The full form shows the out state, waits
// _delayOpenAnimation and then plays the transition; a second call during the wait drops the first
// one's timer.
void Info::PlayOpenAnimation(bool skip) {
  StopOpenAnimation();
  if (!effectAnimationInfo) return;
  if (skip) {
    // The normalized time runs from 0 to 1, so 0.99 enters the transition just short of its end
    // and leaves almost no visible movement.
    PlayInfoState(effectAnimationInfo, kStateTransition, 0.99f);
    return;
  }
  PlayInfoState(effectAnimationInfo, kStateOut, 0.0f);
  // The page comes in as an argument and is tested again, because the same lambda runs either
  // directly or later from the timer. It captures nothing, so the timer can keep its own copy.
  auto transition = [](const Engine::Ref<Info>& page) {
    if (!page || !page->effectAnimationInfo) return;
    page->effectAnimationInfo->Kill();
    PlayInfoState(page->effectAnimationInfo, kStateTransition, 0.0f);
  };
  Engine::Ref<Info> self(this);
  // With no delay, zero or negative, the transition replaces the out state within this same call.
  // The default of 0.3 takes the timer path.
  if (_delayOpenAnimation <= 0.0f) {
    transition(self);
    return;
  }
  _routinePlayOpenAnimation = Rx::Timer(_delayOpenAnimation).Subscribe([self, transition](int64_t) { transition(self); });
}

// ---- illustration and speech ----

void Info::RefreshCaptainIlust(const std::string& icon) {
  // The old model is given back before another is asked for, so the page holds one at most. If the
  // new stage is no illustration, none is held afterwards.
  ReleaseCaptainIlust();
  auto stage = UiModel::GetCaptainTexture(icon);
  auto model = stage.As<UIModelItemILust>();
  if (!model) {
    // Another kind of stage is handed back at once; the texture keeps what it showed.
    if (stage) UiModel::ReleaseTexture(stage);
    return;
  }
  // Kept for as long as the texture shows its target, both to resize the camera and to hand the
  // same model back later.
  _heroIlustModel = model;
  if (textureIlust) textureIlust->mainTexture(model->TargetTexture());
  if (_isWakedUp) ResizeCaptainIlust();
}

Info& Info::ResizeCaptainIlust() {
  if (_heroIlustModel) _heroIlustModel->SetCameraOrthographicSize(_ilustOrthCameraOrthographicSize);
  return *this;
}

// Clearing the reference makes a second call do nothing, so each model is handed back once,
// whether a new captain or OnClose comes first.
void Info::ReleaseCaptainIlust() {
  if (!_heroIlustModel) return;
  UiModel::ReleaseTexture(_heroIlustModel.As<UIModelItem>());
  _heroIlustModel = {};
}

void Info::ShowSpeechBubble() {
  if (_speaking || _heroSpeechKeys.empty()) return;
  // A voice may outlast its bubble, so the last line can still be sounding although _speaking is
  // false. It is faded out here before another starts.
  if (_audioVoice) _audioVoice(0.1f, 0.1f);
  _audioVoice = nullptr;
  // The index relies on Range leaving out its upper bound for integers: three lines give 0, 1 or
  // 2. The picked key names both the text and the voice.
  const int32_t key =
      _heroSpeechKeys[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_heroSpeechKeys.size())))];
  InfoLabel::SetLocalized(labelSpeechBubble, key);
  _audioVoice = Zov::Scene::Ui::PlayVoiceSound(key);
  InfoShow(widgetSpeechBubble, true);
  _speaking = true;
  Engine::Ref<Info> self(this);
  // The bubble stays while the line is spoken, and at least its minimum
  // time; then it goes and the voice plays on.
  const double seconds = std::max(kSpeechSeconds, Zov::Scene::Ui::Content::Commander::VoiceLineSeconds(key));
  // A line of 1.2 seconds keeps its bubble for 2.0, one of 3.5 for 3.5. When the time is up
  // _speaking is cleared, so a touch works again, while _audioVoice stays set for the next line to
  // stop.
  _routineSpeechBubble = Rx::Timer(seconds).Subscribe([self](int64_t) {
    if (!self) return;
    self->_speaking = false;
    InfoShow(self->widgetSpeechBubble, false);
  });
}

// Disposing of the timer keeps an old one from closing a later bubble. With stopAudio false the
// voice plays on and its stop function is kept for a later call.
void Info::HideSpeechBubble(bool stopAudio) {
  _routineSpeechBubble.Dispose();
  _routineSpeechBubble = Rx::Disposable();
  _speaking = false;
  InfoShow(widgetSpeechBubble, false);
  if (stopAudio && _audioVoice) _audioVoice(0.1f, 0.1f);
  if (stopAudio) _audioVoice = nullptr;
}

void Info::ShowHistory(bool shown) {
  InfoShow(widgetCaptain, !shown);
  InfoShow(widgetHistory, shown);
}

// The order matters: the key and the lines are in place before the refresh, and hiding the bubble
// silences the previous captain and lets the new one speak at once.
Info& Info::SetHeroListKey(const std::string& listKey) {
  if (toggleEquipView) toggleEquipView->SetToggle(true, true);
  _heroListKey = listKey;
  _heroSpeechKeys.clear();
  if (!listKey.empty()) {
    // A captain may have several rows, each adding one line to pick from; one with none leaves the
    // list empty, and ShowSpeechBubble then does nothing.
    for (const auto entry : Zov::Table::Manager::hero_lines.dicData) {
      if (entry.value && entry.value->HERO_KEY == listKey) _heroSpeechKeys.push_back(entry.value->LINES_);
    }
  }
  HideSpeechBubble(true);
  // MoveCaptain passes an element of _heroListKeyList, which this refresh rebuilds, so listKey
  // must not be read from here on. The refresh uses the copy in _heroListKey.
  RefreshHeroData();
  return *this;
}

void Info::RefreshHeroData() {
  auto hero = InfoHero(_heroListKey);
  // Without a hero the labels, the illustration and the key list stay as they were.
  if (!hero) {
    // The slots' and the skill badge's icons are pooled pieces, not part of
    // the made page: give them back so that nothing of the last captain shows.
    if (uiframeEquipmentSlots) uiframeEquipmentSlots->UnsetEquipSlots();
    if (uiframeCaptainSkill && uiframeCaptainSkill->uiReddot) uiframeCaptainSkill->uiReddot->ReleaseIcon();
    return;
  }
  // A hero was just found in this list, so it is there and is used without a test.
  auto heroes = Data::Manager::Common::HeroList();
  // Stepping stays within the shown captain's own group. A captain acquired while shown moves to
  // the other group at the next refresh, and the buttons then step through that one.
  const auto group = hero->IsAccquired() ? Order::SortedAccquired(*heroes) : Order::SortedNotAccquired(*heroes);
  _heroListKeyList.clear();
  for (const auto& member : group) _heroListKeyList.push_back(Order::ListKeyOf(*member));
  if (uiframeCaptainInfo) uiframeCaptainInfo->SetInformation(hero);
  if (uiframeEquipmentSlots) {
    if (hero->IsAccquired()) {
      uiframeEquipmentSlots->ActiveEquipSlots(*hero);
    } else {
      uiframeEquipmentSlots->InActiveEquipSlots();
    }
  }
  if (uiframeEquipmentSetEffect) uiframeEquipmentSetEffect->SetHero(*hero);
  if (uiframeCaptainSkill) uiframeCaptainSkill->SetHero(hero);
  // The two badges exclude each other, with battle first: a departed captain at position 3 shows
  // only the battle badge. Position 0 means no post, so neither shows.
  const bool departed = hero->IsAccquired() && hero->IsDeparted();
  const bool placed = hero->IsAccquired() && !departed && hero->Position() != 0;
  InfoShow(widgetInBattle, departed);
  InfoShow(widgetPlaced, placed);
  if (placed) InfoLabel::SetIconCaptainPosition(spritePosition, hero->Position());
  InfoShow(buttonPosition, hero->IsAccquired());
  InfoShow(buttonShare, hero->IsAccquired());
  InfoLabel::SetText(labelCommand, InfoLabel::ToNumberWithComma(hero->CMDInt()));
  InfoLabel::SetText(labelSpeed, InfoLabel::ToNumberWithComma(hero->SPDInt()));
  InfoLabel::SetText(labelAttack, InfoLabel::ToNumberWithComma(hero->ATKInt()));
  InfoLabel::SetText(labelDefence, InfoLabel::ToNumberWithComma(hero->DEFInt()));
  InfoLabel::SetText(labelTotalAttack, InfoLabel::ToNumberWithComma(hero->INF()));
  const auto* row = hero->ListItem();
  // Without a table row the three texts get key 0 and the illustration is left alone.
  InfoLabel::SetLocalized(labelName, row ? row->NAME_ : 0);
  InfoLabel::SetLocalized(labelTitle, row ? row->DESC1_ : 0);
  InfoLabel::SetLocalized(labelHistory, row ? row->DESC2_ : 0);
  if (row) RefreshCaptainIlust(row->ICON);
}

// Wraps at both ends. Of five captains, +1 from index 4 gives 5 and becomes 0, and -1 from index 0
// becomes 4. If the shown captain is not in the list, index stays -1, so +1 leads to the first and
// -1 to the last.
void Info::MoveCaptain(int32_t step) {
  const auto count = static_cast<int32_t>(_heroListKeyList.size());
  if (count <= 1) return;
  int32_t index = -1;
  for (int32_t i = 0; i < count; ++i) {
    if (_heroListKeyList[static_cast<size_t>(i)] == _heroListKey) index = i;
  }
  int32_t target = index + step;
  if (target < 0) target = count - 1;
  if (target >= count) target = 0;
  SetHeroListKey(_heroListKeyList[static_cast<size_t>(target)]);
}

void Info::OpenDetailStatus() {
  auto hero = InfoHero(_heroListKey);
  if (!hero) return;
  if (auto popup = UI_::OpenPopUp<Popup::UiPopupCaptainStatus>(false, true)) popup->SetContent(hero.get());
}

void Info::OpenShare() {
  // The key is copied when the box opens, so the share concerns the captain shown then, even if
  // the page has moved on before the player chooses.
  const std::string listKey = _heroListKey;
  UI_::OpenShareBox(
      ToLocalize(kTextShareMessage),
      [listKey, owner = Engine::Ref<Engine::Component>(this)](ShareType type) {
        // The VIP choice sends nothing. For the rest, guild goes out as 1 and other types as 0.
        if (type == ShareType::VIP) return;
        using Call = Net::Web::Protocol::ShareCaptain;
        // The share is the player's answer, told whatever is open.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
                                 std::make_shared<Call>(listKey, type == ShareType::Guild ? 1 : 0),
                                 [](Call& call, const Vantel::Framework::UI::Opening&) {
                                   // The answer touches no member of the page, so it may come
                                   // after the page has closed; only a success is announced.
                                   if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextShared));
                                 });
      },
      true, true);
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
