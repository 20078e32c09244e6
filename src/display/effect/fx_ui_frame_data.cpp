/*
 * Fills the labels, icons and cameras of pooled UI effects and drives a fleet battle replay. The
 * setters write into widgets referenced by the template, skip missing ones and return the
 * component for chaining. PlayUnder shows the full path: take a handler from EffectPool, give it
 * play data and a parent, play, then fill the frame's data component. In the replay, Awake gathers
 * ships and icons, SetHp shows or hides them by remaining HP, and ships repeat their own effects
 * while enabled. As instances are reused, state left by an earlier use has to be overwritten or
 * reset.
 */
#include "display/effect/fx_ui_frame_data.h"

#include "platform/engine/text_mesh.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "core/x/x_util.h"
#include "display/effect/effect_pool.h"
#include "platform/engine/template.h"
#include "core/ui/ui_frame_extension.h"
#include "display/display_seams.h"
#include "display/display_manager.h"
#include "platform/engine/camera.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/engine/seam.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Effect::EffectFrame::FrameData {

namespace {
// Runs once at static initialization. Each Field ties a name to a member, so a member can be
// renamed here without changing the name, and a member without a Field is not known to the
// registry.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<FxUiUiTopResourceResourcesE01>(FxUiUiTopResourceResourcesE01::FullName)
      .Inherits<EffectFrameData>()
      .Field("labelValue", &FxUiUiTopResourceResourcesE01::labelValue);
  Engine::TemplateTypes::Register<FxUiCommonDeduction>(FxUiCommonDeduction::FullName)
      .Inherits<EffectFrameData>()
      .Field("spriteItem", &FxUiCommonDeduction::spriteItem)
      .Field("labelItemCount", &FxUiCommonDeduction::labelItemCount);
  Engine::TemplateTypes::Register<FxUiCommonResourcesItemGetE01>(FxUiCommonResourcesItemGetE01::FullName)
      .Inherits<EffectFrameData>()
      .Field("labelValue", &FxUiCommonResourcesItemGetE01::labelValue)
      .Field("spriteIcon", &FxUiCommonResourcesItemGetE01::spriteIcon);
  Engine::TemplateTypes::Register<FxUiCommonResourcesItemGetE02>(FxUiCommonResourcesItemGetE02::FullName)
      .Inherits<EffectFrameData>()
      .Field("labelForceValue", &FxUiCommonResourcesItemGetE02::labelForceValue)
      .Field("labelExpValue", &FxUiCommonResourcesItemGetE02::labelExpValue);
  Engine::TemplateTypes::Register<FxUiCommonResourcesItemGetTrailE01>(FxUiCommonResourcesItemGetTrailE01::FullName)
      .Inherits<EffectFrameData>()
      .Field("spriteBaseIcon", &FxUiCommonResourcesItemGetTrailE01::spriteBaseIcon)
      .Field("spriteIcon", &FxUiCommonResourcesItemGetTrailE01::spriteIcon);
  Engine::TemplateTypes::Register<FxUiExchangeIconResource01>(FxUiExchangeIconResource01::FullName)
      .Inherits<EffectFrameData>()
      .Field("spriteResouce", &FxUiExchangeIconResource01::spriteResouce);
  Engine::TemplateTypes::Register<FxUiExchangeResourceValue01>(FxUiExchangeResourceValue01::FullName)
      .Inherits<EffectFrameData>()
      .Field("labelResourceValue", &FxUiExchangeResourceValue01::labelResourceValue)
      .Field("labelResourceValueMultiple", &FxUiExchangeResourceValue01::labelResourceValueMultiple);
  Engine::TemplateTypes::Register<FxUiLobbyResourcesGetE01>(FxUiLobbyResourcesGetE01::FullName)
      .Inherits<EffectFrameData>()
      .Field("labelValue", &FxUiLobbyResourcesGetE01::labelValue)
      .Field("spriteIcon", &FxUiLobbyResourcesGetE01::spriteIcon);
  Engine::TemplateTypes::Register<FxUiLobbyUimodulemanufactureproductionItemGet>(
      FxUiLobbyUimodulemanufactureproductionItemGet::FullName)
      .Inherits<EffectFrameData>();
  // Its C++ base, the ItemGet class, registers no fields of its own, so naming EffectFrameData as
  // the parent loses none.
  Engine::TemplateTypes::Register<FxUiLobbyUimodulemanufactureproductionItem>(
      FxUiLobbyUimodulemanufactureproductionItem::FullName)
      .Inherits<EffectFrameData>()
      .Field("spriteIcon", &FxUiLobbyUimodulemanufactureproductionItem::spriteIcon)
      .Field("labelNum", &FxUiLobbyUimodulemanufactureproductionItem::labelNum);
  Engine::TemplateTypes::Register<FxFieldmapCouncilBattleCloseE01>(FxFieldmapCouncilBattleCloseE01::FullName)
      .Inherits<EffectFrameData>()
      .Field("textMeshMessage", &FxFieldmapCouncilBattleCloseE01::textMeshMessage);
  Engine::TemplateTypes::Register<FxUiUiPopupCaptainRecruitScene>(FxUiUiPopupCaptainRecruitScene::FullName)
      .Inherits<EffectFrameData>()
      .Field("effectCamera", &FxUiUiPopupCaptainRecruitScene::effectCamera);
  // Has no Inherits, because this type derives straight from Engine::Component and not from
  // EffectFrameData.
  Engine::TemplateTypes::Register<FxUiUiPopupDarkZoneResultBattleShip>(FxUiUiPopupDarkZoneResultBattleShip::FullName)
      .Field("_attackEffectName", &FxUiUiPopupDarkZoneResultBattleShip::_attackEffectName)
      .Field("_attackEffectDuration", &FxUiUiPopupDarkZoneResultBattleShip::_attackEffectDuration)
      .Field("_hitEffectName", &FxUiUiPopupDarkZoneResultBattleShip::_hitEffectName)
      .Field("_hitEffectDuration", &FxUiUiPopupDarkZoneResultBattleShip::_hitEffectDuration)
      .Field("_explosionEffectName", &FxUiUiPopupDarkZoneResultBattleShip::_explosionEffectName)
      .Field("_explosionEffectDuration", &FxUiUiPopupDarkZoneResultBattleShip::_explosionEffectDuration);
  Engine::TemplateTypes::Register<FxUiUiPopupDarkZoneResultBattle>(FxUiUiPopupDarkZoneResultBattle::FullName)
      .Inherits<EffectFrameData>()
      .Field("myFleet", &FxUiUiPopupDarkZoneResultBattle::myFleet)
      .Field("enemyFleet", &FxUiUiPopupDarkZoneResultBattle::enemyFleet)
      .Field("myFleetIcons", &FxUiUiPopupDarkZoneResultBattle::myFleetIcons)
      .Field("enemyFleetIcons", &FxUiUiPopupDarkZoneResultBattle::enemyFleetIcons)
      .Field("myFleetIconsTween", &FxUiUiPopupDarkZoneResultBattle::myFleetIconsTween)
      .Field("enemyFleetIconsTween", &FxUiUiPopupDarkZoneResultBattle::enemyFleetIconsTween)
      .Field("myTriggerSkillPivot", &FxUiUiPopupDarkZoneResultBattle::myTriggerSkillPivot)
      .Field("enemyTriggerSkillPivot", &FxUiUiPopupDarkZoneResultBattle::enemyTriggerSkillPivot)
      .Field("effectCamera", &FxUiUiPopupDarkZoneResultBattle::effectCamera);
  return true;
}();

// Only gains get a sign added: 25 becomes "+25", while 0 and negative counts stay as XUtil formats
// them.
std::string SignedCount(int64_t count) {
  const std::string text = XUtil::GetStrNumberWithComma(count);
  return count > 0 ? "+" + text : text;
}
std::string NumberText(int64_t count) { return XUtil::GetStrNumberWithComma(count); }

// A missing label is skipped, so a template may leave it unset and the setters still work.
void ShowText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}
// Switches the sprite's whole scene object, so anything below it is shown or hidden too.
void ShowSprite(const Engine::Ref<Widgets::Sprite>& sprite, bool shown) {
  if (sprite) sprite->sceneObject()->SetActive(shown);
}
// The icon itself is chosen behind the display seam; a null sprite stops here and never reaches
// it.
void ItemIcon(const Engine::Ref<Widgets::Sprite>& sprite, int32_t itemId) {
  if (sprite) ZOV_CALL_SEAM(Zov::Scene::Display::DisplaySeamsOf().SetIconItem, sprite, itemId);
}
void ResourceIcon(const Engine::Ref<Widgets::Sprite>& sprite, int32_t resourceType) {
  if (sprite) ZOV_CALL_SEAM(Zov::Scene::Display::DisplaySeamsOf().SetIconResource, sprite, resourceType);
}
}  // namespace

FxUiUiTopResourceResourcesE01::FxUiUiTopResourceResourcesE01(const FxUiUiTopResourceResourcesE01& other)
    : EffectFrameData(other), labelValue(other.labelValue) {
  (void)kTypes;
}
FxUiUiTopResourceResourcesE01::~FxUiUiTopResourceResourcesE01() = default;

void FxUiUiTopResourceResourcesE01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(labelValue);
}

// The plus or minus look of the effect is not set here; PlayUnder picks it through the start
// state.
FxUiUiTopResourceResourcesE01& FxUiUiTopResourceResourcesE01::SetCount(int64_t count) {
  ShowText(labelValue, SignedCount(count));
  return *this;
}

// The effect returns itself to the pool when it ends. The local handler can go out of scope at
// once, because the callbacks set up by Arrange keep it alive. If no frame could be had, each call
// on the handler does nothing and the last step finds no data.
void FxUiUiTopResourceResourcesE01::PlayUnder(const Engine::Ref<Engine::Transform>& parent, int64_t count) {
  auto effect = EffectPool::Get<Frames::EffectAnimation::PlayData>(kEffectName, true);
  auto playData = std::make_shared<Frames::EffectAnimation::PlayData>();
  // Zero counts as minus: 5 starts kStatePlus, while 0 and -5 start kStateMinus. It has to be in
  // the play data before Play, which starts from it.
  playData->_startStateName = count > 0 ? kStatePlus : kStateMinus;
  effect->SetPlayData(playData);
  effect->SetParent(parent);
  effect->Play();
  // Fetched from the frame actually playing, and empty when the handler no longer has one or the
  // frame carries no such data.
  if (auto data = effect->GetEffectFrameData<FxUiUiTopResourceResourcesE01>()) data->SetCount(count);
}

// ---- the other data components ----

FxUiCommonDeduction::~FxUiCommonDeduction() { (void)kTypes; }
// For a deduction without an item: the sprite is hidden so that an icon from an earlier use does
// not show beside the count.
FxUiCommonDeduction& FxUiCommonDeduction::SetCount(int32_t count) {
  ShowText(labelItemCount, SignedCount(count));
  ShowSprite(spriteItem, false);
  return *this;
}
// Turns the sprite back on explicitly, since SetCount may have hidden it on this same instance.
FxUiCommonDeduction& FxUiCommonDeduction::SetItem(int32_t itemId, int32_t count) {
  ShowText(labelItemCount, SignedCount(count));
  ItemIcon(spriteItem, itemId);
  ShowSprite(spriteItem, true);
  return *this;
}
void FxUiCommonDeduction::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(spriteItem);
  v(labelItemCount);
}

FxUiCommonResourcesItemGetE01::~FxUiCommonResourcesItemGetE01() { (void)kTypes; }
// Takes the count first and the resource type second, the reverse of
// FxUiLobbyResourcesGetE01::SetCount. Both are int32_t, so the compiler does not notice a swap.
FxUiCommonResourcesItemGetE01& FxUiCommonResourcesItemGetE01::SetIcon(int32_t count, int32_t resourceType) {
  ShowText(labelValue, SignedCount(count));
  ResourceIcon(spriteIcon, resourceType);
  return *this;
}
void FxUiCommonResourcesItemGetE01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(labelValue);
  v(spriteIcon);
}

FxUiCommonResourcesItemGetE02::~FxUiCommonResourcesItemGetE02() { (void)kTypes; }
// Writes the same text to every label in the list, and without a plus sign, unlike the counts of
// the neighbouring components. An empty list shows nothing.
FxUiCommonResourcesItemGetE02& FxUiCommonResourcesItemGetE02::SetForce(int64_t force) {
  for (const auto& label : labelForceValue) ShowText(label, NumberText(force));
  return *this;
}
FxUiCommonResourcesItemGetE02& FxUiCommonResourcesItemGetE02::SetExperience(int32_t experience) {
  ShowText(labelExpValue, NumberText(experience));
  return *this;
}
void FxUiCommonResourcesItemGetE02::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  // The labels are held in a container, so each one is handed to the visitor separately.
  for (auto& label : labelForceValue) v(label);
  v(labelExpValue);
}

FxUiCommonResourcesItemGetTrailE01::~FxUiCommonResourcesItemGetTrailE01() { (void)kTypes; }
// Exactly one of the two sprites is meant to show. A named icon goes on spriteBaseIcon, and
// spriteIcon is hidden in case SetOtherIcon was used before.
FxUiCommonResourcesItemGetTrailE01& FxUiCommonResourcesItemGetTrailE01::SetIcon(const std::string& iconName) {
  if (spriteBaseIcon) spriteBaseIcon->spriteName = iconName;
  ShowSprite(spriteBaseIcon, true);
  ShowSprite(spriteIcon, false);
  return *this;
}
// The counterpart of SetIcon for icons that are not simply a sprite name: the caller's function
// fills spriteIcon. The sprite is switched on before the call, so the function may hide it again.
// An empty function leaves the picture as it was, and a missing sprite is passed on as null, which
// the function has to expect.
FxUiCommonResourcesItemGetTrailE01& FxUiCommonResourcesItemGetTrailE01::SetOtherIcon(
    const std::function<void(const Engine::Ref<Widgets::Sprite>&)>& fill) {
  ShowSprite(spriteBaseIcon, false);
  ShowSprite(spriteIcon, true);
  if (fill) fill(spriteIcon);
  return *this;
}
void FxUiCommonResourcesItemGetTrailE01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(spriteBaseIcon);
  v(spriteIcon);
}

FxUiExchangeIconResource01::~FxUiExchangeIconResource01() { (void)kTypes; }
FxUiExchangeIconResource01& FxUiExchangeIconResource01::SetIcon(int32_t resourceType) {
  ResourceIcon(spriteResouce, resourceType);
  return *this;
}
void FxUiExchangeIconResource01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(spriteResouce);
}

FxFieldmapCouncilBattleCloseE01::~FxFieldmapCouncilBattleCloseE01() { (void)kTypes; }
// The render queue is set once on the font material, so SetMessage can change the text any number
// of times without touching it.
void FxFieldmapCouncilBattleCloseE01::Awake() {
  EffectFrameData::Awake();
  if (textMeshMessage) textMeshMessage->fontMaterial.renderQueue = kMessageRenderQueue;
}
FxFieldmapCouncilBattleCloseE01& FxFieldmapCouncilBattleCloseE01::SetMessage(const std::string& message) {
  if (textMeshMessage) textMeshMessage->text = message;
  return *this;
}
void FxFieldmapCouncilBattleCloseE01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(textMeshMessage);
}

FxUiExchangeResourceValue01::~FxUiExchangeResourceValue01() { (void)kTypes; }
FxUiExchangeResourceValue01& FxUiExchangeResourceValue01::SetValue(int32_t count, int32_t multiple) {
  ShowText(labelResourceValue, NumberText(count));
  // A factor below 2 clears the label instead of leaving it, so a reused instance does not keep an
  // old one: 1 gives an empty text, 3 gives "X 3".
  ShowText(labelResourceValueMultiple, multiple < 2 ? std::string() : "X " + std::to_string(multiple));
  return *this;
}
void FxUiExchangeResourceValue01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(labelResourceValue);
  v(labelResourceValueMultiple);
}

FxUiLobbyResourcesGetE01::~FxUiLobbyResourcesGetE01() { (void)kTypes; }
// Takes the resource type first and the count second; see the opposite order in
// FxUiCommonResourcesItemGetE01::SetIcon.
FxUiLobbyResourcesGetE01& FxUiLobbyResourcesGetE01::SetCount(int32_t resourceType, int32_t count) {
  ShowText(labelValue, SignedCount(count));
  ResourceIcon(spriteIcon, resourceType);
  return *this;
}
void FxUiLobbyResourcesGetE01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(labelValue);
  v(spriteIcon);
}

FxUiLobbyUimodulemanufactureproductionItemGet::~FxUiLobbyUimodulemanufactureproductionItemGet() { (void)kTypes; }
// Looked up on first use and kept. When no widget is found the cache stays empty, so the next call
// searches again.
Engine::Ref<Widgets::Widget> FxUiLobbyUimodulemanufactureproductionItemGet::Widget() {
  if (!_cachedWidget) _cachedWidget = GetComponent<Widgets::Widget>();
  return _cachedWidget;
}
// The widget's own depth is set first, then the helper is run on the whole transform. Without a
// widget neither step happens.
FxUiLobbyUimodulemanufactureproductionItemGet& FxUiLobbyUimodulemanufactureproductionItemGet::SetDepth(int32_t depth) {
  if (auto widget = Widget()) {
    widget->depth(depth);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  return *this;
}
void FxUiLobbyUimodulemanufactureproductionItemGet::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(_cachedWidget);
}

FxUiLobbyUimodulemanufactureproductionItem::~FxUiLobbyUimodulemanufactureproductionItem() = default;
// The count is shown as a plain amount without a plus sign.
FxUiLobbyUimodulemanufactureproductionItem& FxUiLobbyUimodulemanufactureproductionItem::SetItem(int32_t id,
                                                                                                 int32_t count) {
  ItemIcon(spriteIcon, id);
  ShowText(labelNum, NumberText(count));
  return *this;
}
// Does the same as the base method but returns the derived type, so that SetItem can follow in a
// chain.
FxUiLobbyUimodulemanufactureproductionItem& FxUiLobbyUimodulemanufactureproductionItem::SetDepth(int32_t depth) {
  FxUiLobbyUimodulemanufactureproductionItemGet::SetDepth(depth);
  return *this;
}

// Goes through the ItemGet base, not straight to EffectFrameData, so that the cached widget is
// visited too.
void FxUiLobbyUimodulemanufactureproductionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  FxUiLobbyUimodulemanufactureproductionItemGet::VisitReferences(v);
  v(spriteIcon);
  v(labelNum);
}

FxUiUiPopupCaptainRecruitScene::~FxUiUiPopupCaptainRecruitScene() { (void)kTypes; }
// Created at the first request, so a scene nobody asks a texture of allocates none. Only that
// first call points the camera at it; later calls return the same texture.
std::shared_ptr<Engine::RenderTexture> FxUiUiPopupCaptainRecruitScene::EffectRenderTexture() {
  if (!_effectRenderTexture) {
    _effectRenderTexture = std::make_shared<Engine::RenderTexture>(1042, 1343, 24, Engine::RenderTextureFormat::ARGB32);
    // Set before Create, so the texture is created without mipmaps.
    _effectRenderTexture->useMipMap = false;
    _effectRenderTexture->Create();
    if (effectCamera) effectCamera->targetTexture = _effectRenderTexture;
  }
  return _effectRenderTexture;
}
// The camera is detached before the texture is released, so it never targets a released one. Other
// holders of the shared pointer keep the object, but its contents are released.
void FxUiUiPopupCaptainRecruitScene::OnDestroy() {
  if (effectCamera) effectCamera->targetTexture = nullptr;
  if (_effectRenderTexture) _effectRenderTexture->Release();
  _effectRenderTexture.reset();
}
void FxUiUiPopupCaptainRecruitScene::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(effectCamera);
}

// ---- the dark-zone battle replay ----

namespace {
// An empty effect name or a missing target is an ordinary case, such as a ship without a hit
// effect, and passes silently. Only a missing display manager is logged.
void PlayOn(const std::string& fx, const Engine::Ref<Engine::SceneObject>& target, float lifeTime,
            Engine::Vector3 forceForward = Engine::Vector3{0, 0, 0}) {
  if (fx.empty() || !target) return;
  auto manager = Zov::Scene::Display::DisplayManager::Instance();
  if (!manager) {
    Debug::LogError("FxUiUiPopupDarkZoneResultBattle: no display manager to play " + fx);
    return;
  }
  manager->PlayEffectBehavior(fx, target, lifeTime, nullptr, forceForward);
}
void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetTransformActive(const Engine::Ref<Engine::Transform>& transform, bool active) {
  if (transform) transform->sceneObject()->SetActive(active);
}
}  // namespace

FxUiUiPopupDarkZoneResultBattleShip::FxUiUiPopupDarkZoneResultBattleShip() { (void)kTypes; }
// Copies the settings but not the two interval groups. Sharing them would let one ship's Dispose
// stop the effects of the other, so a copy starts with none.
FxUiUiPopupDarkZoneResultBattleShip::FxUiUiPopupDarkZoneResultBattleShip(
    const FxUiUiPopupDarkZoneResultBattleShip& other)
    : Engine::Component(other),
      _attackEffectName(other._attackEffectName),
      _attackEffectDuration(other._attackEffectDuration),
      _hitEffectName(other._hitEffectName),
      _hitEffectDuration(other._hitEffectDuration),
      _explosionEffectName(other._explosionEffectName),
      _explosionEffectDuration(other._explosionEffectDuration) {}
// Ends any interval still running. The members are tested directly, as the getters would create a
// group just to dispose it.
FxUiUiPopupDarkZoneResultBattleShip::~FxUiUiPopupDarkZoneResultBattleShip() {
  if (_cancelablesAttack) _cancelablesAttack->Dispose();
  if (_cancelablesHit) _cancelablesHit->Dispose();
}

// Creates the group on demand, so OnDisable may call Clear even if OnEnable never ran.
Rx::CompositeDisposable& FxUiUiPopupDarkZoneResultBattleShip::CancelablesAttack() {
  if (!_cancelablesAttack) _cancelablesAttack = std::make_shared<Rx::CompositeDisposable>();
  return *_cancelablesAttack;
}
// Replacing the group stops what ran in the old one. Passing the current group back leaves it
// running, and passing null stops it and lets the getter make a new one later.
void FxUiUiPopupDarkZoneResultBattleShip::CancelablesAttack(std::shared_ptr<Rx::CompositeDisposable> group) {
  if (_cancelablesAttack && _cancelablesAttack != group) _cancelablesAttack->Dispose();
  _cancelablesAttack = std::move(group);
}
Rx::CompositeDisposable& FxUiUiPopupDarkZoneResultBattleShip::CancelablesHit() {
  if (!_cancelablesHit) _cancelablesHit = std::make_shared<Rx::CompositeDisposable>();
  return *_cancelablesHit;
}
// Follows the same rule as the attack group; the two are separate, so replacing one does not stop
// the other.
void FxUiUiPopupDarkZoneResultBattleShip::CancelablesHit(std::shared_ptr<Rx::CompositeDisposable> group) {
  if (_cancelablesHit && _cancelablesHit != group) _cancelablesHit->Dispose();
  _cancelablesHit = std::move(group);
}

void FxUiUiPopupDarkZoneResultBattleShip::PlayOnShip(const std::string& name, float duration) {
  PlayOn(name, sceneObject(), duration);
}

// Plays the effect now and then again each time its duration has passed. The duration is both the
// interval and the lifetime of a play, so one run ends as the next begins: 1.5 plays at 0, 1.5, 3
// and so on. With a duration of 0 or less it plays once, and with an empty name not at all.
void FxUiUiPopupDarkZoneResultBattleShip::StartRepeated(const std::string& name, float duration,
                                                        Rx::CompositeDisposable& group) {
  if (name.empty()) return;
  if (duration > 0) {
    Engine::Ref<FxUiUiPopupDarkZoneResultBattleShip> self(this);
    // Ignoring the time scale keeps the rhythm steady when the game is slowed or paused.
    Rx::Interval(duration, Rx::Scheduler::MainThreadIgnoreTimeScale)
        .Subscribe([self, name, duration](const int64_t&) {
          // A tick may still arrive when the ship is gone or hidden; it is then skipped.
          if (self && self->isActiveAndEnabled()) self->PlayOnShip(name, duration);
        })
        .AddTo(group);
  }
  PlayOnShip(name, duration);
}

void FxUiUiPopupDarkZoneResultBattleShip::OnEnable() {
  // A fresh group each time: the old one is disposed, so a ship shown again
  // never runs two intervals.
  CancelablesAttack(std::make_shared<Rx::CompositeDisposable>());
  CancelablesHit(std::make_shared<Rx::CompositeDisposable>());
  // Both loops start together as soon as the ship is shown, so activating a ship is all that is
  // needed to make it fight.
  StartRepeated(_attackEffectName, _attackEffectDuration, CancelablesAttack());
  StartRepeated(_hitEffectName, _hitEffectDuration, CancelablesHit());
}

// Clear ends the running intervals but leaves the groups usable, where Dispose would close them
// for good.
void FxUiUiPopupDarkZoneResultBattleShip::OnDisable() {
  CancelablesAttack().Clear();
  CancelablesHit().Clear();
}

// Plays the explosion once and does not hide the ship; SetHp does that before calling it.
void FxUiUiPopupDarkZoneResultBattleShip::Kill() { PlayOnShip(_explosionEffectName, _explosionEffectDuration); }

FxUiUiPopupDarkZoneResultBattle::FxUiUiPopupDarkZoneResultBattle() { (void)kTypes; }
// Copies only the references set by the template. Ship and icon lists, HP shares and the render
// texture are left empty, because Awake builds them for each instance from its own children.
FxUiUiPopupDarkZoneResultBattle::FxUiUiPopupDarkZoneResultBattle(const FxUiUiPopupDarkZoneResultBattle& other)
    : EffectFrameData(other),
      myFleet(other.myFleet),
      enemyFleet(other.enemyFleet),
      myFleetIcons(other.myFleetIcons),
      enemyFleetIcons(other.enemyFleetIcons),
      myFleetIconsTween(other.myFleetIconsTween),
      enemyFleetIconsTween(other.enemyFleetIconsTween),
      myTriggerSkillPivot(other.myTriggerSkillPivot),
      enemyTriggerSkillPivot(other.enemyTriggerSkillPivot),
      effectCamera(other.effectCamera) {}
FxUiUiPopupDarkZoneResultBattle::~FxUiUiPopupDarkZoneResultBattle() = default;

void FxUiUiPopupDarkZoneResultBattle::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(myFleet);
  v(enemyFleet);
  v(myFleetIcons);
  v(enemyFleetIcons);
  v(myFleetIconsTween);
  v(enemyFleetIconsTween);
  v(myTriggerSkillPivot);
  v(enemyTriggerSkillPivot);
  v(effectCamera);
}

void FxUiUiPopupDarkZoneResultBattle::EffectRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
  _effectRenderTexture = std::move(texture);
}

void FxUiUiPopupDarkZoneResultBattle::Awake() {
  EffectFrameData::Awake();
  auto ships = [](const Engine::Ref<Engine::SceneObject>& root) {
    // The argument true includes inactive ships. It is needed because the fleet may be hidden at
    // this point, and a ship missed here is never handled by SetHp.
    return root ? root->GetComponentsInChildren<FxUiUiPopupDarkZoneResultBattleShip>(true)
                : std::vector<Engine::Ref<FxUiUiPopupDarkZoneResultBattleShip>>();
  };
  auto icons = [](const Engine::Ref<Engine::Transform>& parent) {
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    if (!parent) return children;
    // Takes direct children only, in sibling order. SetHp pairs icon i with ship i, so both
    // hierarchies must be ordered alike.
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->sceneObject());
    return children;
  };
  _myShips = ships(myFleet);
  _enemyShips = ships(enemyFleet);
  _myShipIcons = icons(myFleetIcons);
  _enemyShipIcons = icons(enemyFleetIcons);
  // A side without ships has no share of HP to lose.
  _myFleetPerHp = _myShips.empty() ? 0.0f : 100.0f / static_cast<float>(_myShips.size());
  // Each ship stands for an equal part of 100 percent: 4 ships give 25 each, 5 ships give 20.
  _enemyFleetPerHp = _enemyShips.empty() ? 0.0f : 100.0f / static_cast<float>(_enemyShips.size());
  SetTransformActive(myTriggerSkillPivot, false);
  SetTransformActive(enemyTriggerSkillPivot, false);
  _effectRenderTexture = std::make_shared<Engine::RenderTexture>(960, 1280, 24, Engine::RenderTextureFormat::ARGB32);
  _effectRenderTexture->useMipMap = false;
  _effectRenderTexture->Create();
  if (effectCamera) {
    // Kept off until OnEnable, so the camera does not render while the effect is idle.
    effectCamera->enabled(false);
    effectCamera->targetTexture = _effectRenderTexture;
  }
}

void FxUiUiPopupDarkZoneResultBattle::OnEnable() {
  EffectFrameData::OnEnable();
  if (effectCamera) effectCamera->enabled(true);
}

// Puts the replay back to its starting look for the next use. Hiding the ships also ends their
// repeated effects through their own OnDisable, and the icons that SetHp hid are shown again.
void FxUiUiPopupDarkZoneResultBattle::OnDisable() {
  for (const auto* ships : {&_myShips, &_enemyShips})
    for (const auto& ship : *ships)
      if (ship) ship->sceneObject()->SetActive(false);
  for (const auto* icons : {&_myShipIcons, &_enemyShipIcons})
    for (const auto& icon : *icons) SetObjectActive(icon, true);
  for (const auto& tween : {myFleetIconsTween, enemyFleetIconsTween}) {
    if (!tween) continue;
    tween->ResetToBeginning();
    // Done after the reset, so the icons end at the origin whatever start position the tween
    // applied.
    tween->sceneObject()->transform()->localPosition(Engine::Vector3{0, 0, 0});
  }
  if (effectCamera) effectCamera->enabled(false);
  EffectFrameData::OnDisable();
}

void FxUiUiPopupDarkZoneResultBattle::OnDestroy() {
  // Detach, release, then drop: the camera must stop using the texture before it is released. The
  // base class runs last.
  if (effectCamera) effectCamera->targetTexture = nullptr;
  if (_effectRenderTexture) _effectRenderTexture->Release();
  _effectRenderTexture.reset();
  EffectFrameData::OnDestroy();
}

// Shows ships and skill pivots for a new battle. The icons are not touched, as OnDisable has
// already shown them again.
void FxUiUiPopupDarkZoneResultBattle::Reset() {
  for (const auto* ships : {&_myShips, &_enemyShips})
    for (const auto& ship : *ships)
      if (ship) ship->sceneObject()->SetActive(true);
  SetTransformActive(myTriggerSkillPivot, true);
  SetTransformActive(enemyTriggerSkillPivot, true);
}

// Hides the ships directly and without Kill, so clearing the scene plays no explosions. The icons
// keep their state.
void FxUiUiPopupDarkZoneResultBattle::Clear() {
  for (const auto* ships : {&_myShips, &_enemyShips})
    for (const auto& ship : *ships)
      if (ship) ship->sceneObject()->SetActive(false);
  SetTransformActive(myTriggerSkillPivot, false);
  SetTransformActive(enemyTriggerSkillPivot, false);
}

// Brings one side's ships in line with its remaining HP in percent. Left is the player's own
// fleet, any other value the enemy's. It can be called repeatedly and in both directions: rising
// HP brings ships back, without any explosion.
FxUiUiPopupDarkZoneResultBattle& FxUiUiPopupDarkZoneResultBattle::SetHp(Location location, float hpPercent) {
  const bool mine = location == Location::Left;
  const auto& ships = mine ? _myShips : _enemyShips;
  const auto& icons = mine ? _myShipIcons : _enemyShipIcons;
  const float perHp = mine ? _myFleetPerHp : _enemyFleetPerHp;
  const size_t n = ships.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& ship = ships[i];
    if (!ship) continue;
    // Ship i stays while HP is above the share of the ships after it, so the first ship falls
    // first. With 4 ships of 25 each and 60 percent, the limits are 75, 50, 25 and 0: ship 0 is
    // hidden, the other three stay. The comparison is strict, so at 0 percent the last one goes
    // too.
    const bool visible = perHp * static_cast<float>(n - i - 1) < hpPercent;
    // A ship already in the right state is skipped; otherwise every further call would play the
    // explosion of a fallen ship again.
    if (ship->sceneObject()->activeSelf() == visible) continue;
    ship->sceneObject()->SetActive(visible);
    // There may be fewer icons than ships; ships beyond the list simply have none.
    if (i < icons.size()) SetObjectActive(icons[i], visible);
    if (!visible) ship->Kill();
  }
  return *this;
}

Engine::Ref<Engine::Transform> FxUiUiPopupDarkZoneResultBattle::SkillPivot(Location side) const {
  return side == Location::Left ? myTriggerSkillPivot : enemyTriggerSkillPivot;
}

// Gives the unit vector from the user's "fx_pivot" child to the target's. A missing transform or
// child counts as the origin. For pivots at (0,0,0) and (3,0,4) the result is (0.6,0,0.8).
Engine::Vector3 FxUiUiPopupDarkZoneResultBattle::Direction(const Engine::Ref<Engine::Transform>& user,
                                                           const Engine::Ref<Engine::Transform>& target) {
  auto pivotPosition = [](const Engine::Ref<Engine::Transform>& t) {
    Engine::Ref<Engine::Transform> pivot = t ? t->Find("fx_pivot") : Engine::Ref<Engine::Transform>();
    return pivot ? pivot->position() : Engine::Vector3{0, 0, 0};
  };
  return (pivotPosition(target) - pivotPosition(user)).normalized();
}

// Plays on the user's pivot without a direction, as no target is known.
void FxUiUiPopupDarkZoneResultBattle::TriggerSkillFromUser(Location user, const std::string& fx) {
  auto pivot = SkillPivot(user);
  if (pivot) PlayOn(fx, pivot->sceneObject(), kTriggerSkillLifeTime);
}

// Plays on the user, turned towards the target. Without a target it still plays, with the default
// zero direction; without a user there is nothing to play on.
void FxUiUiPopupDarkZoneResultBattle::TriggerSkillFromUser(const Engine::Ref<Engine::Transform>& user,
                                                           const std::string& fx,
                                                           const Engine::Ref<Engine::Transform>& target) {
  if (!user) return;
  if (!target) {
    PlayOn(fx, user->sceneObject(), kTriggerSkillLifeTime);
    return;
  }
  PlayOn(fx, user->sceneObject(), kTriggerSkillLifeTime, Direction(user, target));
}

// Either pivot may be missing; the overload for transforms deals with both cases.
void FxUiUiPopupDarkZoneResultBattle::TriggerSkillFromUser(Location user, const std::string& fx, Location target) {
  TriggerSkillFromUser(SkillPivot(user), fx, SkillPivot(target));
}

// Plays on the target, with the direction still running from user to target. Here the target is
// required, while a missing user is measured from the origin.
void FxUiUiPopupDarkZoneResultBattle::TriggerSkillToTarget(const Engine::Ref<Engine::Transform>& user,
                                                           const std::string& fx,
                                                           const Engine::Ref<Engine::Transform>& target) {
  if (!target) return;
  PlayOn(fx, target->sceneObject(), kTriggerSkillLifeTime, Direction(user, target));
}

// The shake does not depend on the effect: it runs even when the target's pivot is missing or the
// effect name is empty.
void FxUiUiPopupDarkZoneResultBattle::TriggerSkillToTarget(Location user, const std::string& fx, Location target) {
  TriggerSkillToTarget(SkillPivot(user), fx, SkillPivot(target));
  // The struck side's icons shake from their start.
  const auto& tween = target == Location::Left ? myFleetIconsTween : enemyFleetIconsTween;
  if (tween) {
    tween->PlayForward();
    tween->ResetToBeginning();
  }
}

}  // namespace Zov::Effect::EffectFrame::FrameData
