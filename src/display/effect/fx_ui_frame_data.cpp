#include "display/effect/fx_ui_frame_data.h"

#include "platform/engine/text_mesh.h"

#include <memory>

#include "core/x/x_util.h"
#include "display/effect/effect_pool.h"
#include "platform/engine/template.h"
#include "core/ui/ui_frame_extension.h"
#include "display/display_seams.h"
#include "platform/engine/camera.h"
#include "platform/engine/seam.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Effect::EffectFrame::FrameData {

namespace {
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
  return true;
}();

std::string SignedCount(int64_t count) {
  const std::string text = XUtil::GetStrNumberWithComma(count);
  return count > 0 ? "+" + text : text;
}
std::string NumberText(int64_t count) { return XUtil::GetStrNumberWithComma(count); }

void ShowText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}
void ShowSprite(const Engine::Ref<Widgets::Sprite>& sprite, bool shown) {
  if (sprite) sprite->sceneObject()->SetActive(shown);
}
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

void FxUiUiTopResourceResourcesE01::SetCount(int64_t count) {
  if (labelValue) labelValue->text(SignedCount(count));
}

void FxUiUiTopResourceResourcesE01::PlayUnder(const Engine::Ref<Engine::Transform>& parent, int64_t count) {
  auto effect = EffectPool::Get<Frames::EffectAnimation::PlayData>(kEffectName, true);
  auto playData = std::make_shared<Frames::EffectAnimation::PlayData>();
  playData->_startStateName = count > 0 ? kStatePlus : kStateMinus;
  effect->SetPlayData(playData);
  effect->SetParent(parent);
  effect->Play();
  if (auto data = effect->GetEffectFrameData<FxUiUiTopResourceResourcesE01>()) data->SetCount(count);
}

// ---- the other data components ----

FxUiCommonDeduction::~FxUiCommonDeduction() { (void)kTypes; }
FxUiCommonDeduction& FxUiCommonDeduction::SetCount(int32_t count) {
  ShowText(labelItemCount, SignedCount(count));
  ShowSprite(spriteItem, false);
  return *this;
}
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
  for (auto& label : labelForceValue) v(label);
  v(labelExpValue);
}

FxUiCommonResourcesItemGetTrailE01::~FxUiCommonResourcesItemGetTrailE01() { (void)kTypes; }
FxUiCommonResourcesItemGetTrailE01& FxUiCommonResourcesItemGetTrailE01::SetIcon(const std::string& iconName) {
  if (spriteBaseIcon) spriteBaseIcon->spriteName = iconName;
  ShowSprite(spriteBaseIcon, true);
  ShowSprite(spriteIcon, false);
  return *this;
}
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
  ShowText(labelResourceValueMultiple, multiple < 2 ? std::string() : "X " + std::to_string(multiple));
  return *this;
}
void FxUiExchangeResourceValue01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(labelResourceValue);
  v(labelResourceValueMultiple);
}

FxUiLobbyResourcesGetE01::~FxUiLobbyResourcesGetE01() { (void)kTypes; }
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
Engine::Ref<Widgets::Widget> FxUiLobbyUimodulemanufactureproductionItemGet::Widget() {
  if (!_cachedWidget) _cachedWidget = GetComponent<Widgets::Widget>();
  return _cachedWidget;
}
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
FxUiLobbyUimodulemanufactureproductionItem& FxUiLobbyUimodulemanufactureproductionItem::SetItem(int32_t id,
                                                                                                 int32_t count) {
  ItemIcon(spriteIcon, id);
  ShowText(labelNum, NumberText(count));
  return *this;
}
void FxUiLobbyUimodulemanufactureproductionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  FxUiLobbyUimodulemanufactureproductionItemGet::VisitReferences(v);
  v(spriteIcon);
  v(labelNum);
}

FxUiUiPopupCaptainRecruitScene::~FxUiUiPopupCaptainRecruitScene() { (void)kTypes; }
std::shared_ptr<Engine::RenderTexture> FxUiUiPopupCaptainRecruitScene::EffectRenderTexture() {
  if (!_effectRenderTexture) {
    _effectRenderTexture = std::make_shared<Engine::RenderTexture>(1042, 1343, 24, Engine::RenderTextureFormat::ARGB32);
    _effectRenderTexture->useMipMap = false;
    _effectRenderTexture->Create();
    if (effectCamera) effectCamera->targetTexture = _effectRenderTexture;
  }
  return _effectRenderTexture;
}
void FxUiUiPopupCaptainRecruitScene::OnDestroy() {
  if (effectCamera) effectCamera->targetTexture = nullptr;
  if (_effectRenderTexture) _effectRenderTexture->Release();
  _effectRenderTexture.reset();
}
void FxUiUiPopupCaptainRecruitScene::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(effectCamera);
}

}  // namespace Zov::Effect::EffectFrame::FrameData
