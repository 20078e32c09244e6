#pragma once
// The data components of the UI effect templates: references to the
// template's widgets and the setters that fill them.
#include <cstdint>

#include "display/effect/effect_frame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Engine {
class Camera;
class RenderTexture;
class TextMesh;
}  // namespace Engine

namespace Zov::Effect::EffectFrame::FrameData {

// "fx_fieldmap_council_battle_close_e01": the message over a council
// battle's end on the field map, drawn after the transparent geometry it
// floats over.
class FxFieldmapCouncilBattleCloseE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxFieldmapCouncilBattleCloseE01";
  static constexpr int kMessageRenderQueue = 3100;
  FxFieldmapCouncilBattleCloseE01() = default;
  FxFieldmapCouncilBattleCloseE01(const FxFieldmapCouncilBattleCloseE01& other) = default;
  ~FxFieldmapCouncilBattleCloseE01() override;
  FxFieldmapCouncilBattleCloseE01& SetMessage(const std::string& message);
  Engine::Ref<Engine::TextMesh> textMeshMessage;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// "fx_ui_uitopesource_resources_e01": the amount by which a resource
// counter changed.
class FxUiUiTopResourceResourcesE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiTopResourceResourcesE01";
  FxUiUiTopResourceResourcesE01() = default;
  FxUiUiTopResourceResourcesE01(const FxUiUiTopResourceResourcesE01& other);
  ~FxUiUiTopResourceResourcesE01() override;

  static constexpr const char* kEffectName = "fx_ui_uitopesource_resources_e01";
  static constexpr const char* kStatePlus = "ui_uitopesource_resources_plus";
  static constexpr const char* kStateMinus = "ui_uitopesource_resources_minus";

  // The signed count: "+" before a gain, a loss keeps its minus sign.
  void SetCount(int64_t count);
  // Plays the effect from the pool under `parent`: the plus state for a
  // gain, the minus state otherwise, showing the signed count. The effect
  // goes back to the pool when it ends.
  static void PlayUnder(const Engine::Ref<Engine::Transform>& parent, int64_t count);

  Engine::Ref<Widgets::Label> labelValue;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_deduction": an amount spent, with or without its item's icon.
class FxUiCommonDeduction : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonDeduction";
  FxUiCommonDeduction() = default;
  FxUiCommonDeduction(const FxUiCommonDeduction& other) = default;
  ~FxUiCommonDeduction() override;
  // The signed count; the icon is hidden.
  FxUiCommonDeduction& SetCount(int32_t count);
  // The signed count and the item's icon, shown.
  FxUiCommonDeduction& SetItem(int32_t itemId, int32_t count);
  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<Widgets::Label> labelItemCount;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_resources_item_get_e01": a resource gained.
class FxUiCommonResourcesItemGetE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonResourcesItemGetE01";
  FxUiCommonResourcesItemGetE01() = default;
  FxUiCommonResourcesItemGetE01(const FxUiCommonResourcesItemGetE01& other) = default;
  ~FxUiCommonResourcesItemGetE01() override;
  FxUiCommonResourcesItemGetE01& SetIcon(int32_t count, int32_t resourceType);
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_resources_item_get_e02": the force and experience a module's
// upgrade gave.
class FxUiCommonResourcesItemGetE02 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonResourcesItemGetE02";
  static constexpr const char* kStateForceOnly = "fx_ui_common_resources_item_get_e02_value1";
  static constexpr const char* kStateForceAndExperience = "fx_ui_common_resources_item_get_e02_value2";
  FxUiCommonResourcesItemGetE02() = default;
  FxUiCommonResourcesItemGetE02(const FxUiCommonResourcesItemGetE02& other) = default;
  ~FxUiCommonResourcesItemGetE02() override;
  FxUiCommonResourcesItemGetE02& SetForce(int64_t force);
  FxUiCommonResourcesItemGetE02& SetExperience(int32_t experience);
  std::vector<Engine::Ref<Widgets::Label>> labelForceValue;
  Engine::Ref<Widgets::Label> labelExpValue;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_resources_item_get_trail_e01": the icon that flies to its counter.
class FxUiCommonResourcesItemGetTrailE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonResourcesItemGetTrailE01";
  FxUiCommonResourcesItemGetTrailE01() = default;
  FxUiCommonResourcesItemGetTrailE01(const FxUiCommonResourcesItemGetTrailE01& other) = default;
  ~FxUiCommonResourcesItemGetTrailE01() override;
  // The base sprite with that sprite name; the other hidden.
  FxUiCommonResourcesItemGetTrailE01& SetIcon(const std::string& iconName);
  // The other sprite, shown and filled by `fill`; the base hidden.
  FxUiCommonResourcesItemGetTrailE01& SetOtherIcon(const std::function<void(const Engine::Ref<Widgets::Sprite>&)>& fill);
  Engine::Ref<Widgets::Sprite> spriteBaseIcon;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_exchange_icon_resource_01".
class FxUiExchangeIconResource01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiExchangeIconResource01";
  FxUiExchangeIconResource01() = default;
  FxUiExchangeIconResource01(const FxUiExchangeIconResource01& other) = default;
  ~FxUiExchangeIconResource01() override;
  FxUiExchangeIconResource01& SetIcon(int32_t resourceType);
  Engine::Ref<Widgets::Sprite> spriteResouce;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_exchange_resource_value_01": an amount and its multiple ("X 3").
class FxUiExchangeResourceValue01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiExchangeResourceValue01";
  FxUiExchangeResourceValue01() = default;
  FxUiExchangeResourceValue01(const FxUiExchangeResourceValue01& other) = default;
  ~FxUiExchangeResourceValue01() override;
  FxUiExchangeResourceValue01& SetValue(int32_t count, int32_t multiple);
  Engine::Ref<Widgets::Label> labelResourceValue;
  Engine::Ref<Widgets::Label> labelResourceValueMultiple;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_lobby_resources_get_e01": a mine's gathering on the home base.
class FxUiLobbyResourcesGetE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiLobbyResourcesGetE01";
  FxUiLobbyResourcesGetE01() = default;
  FxUiLobbyResourcesGetE01(const FxUiLobbyResourcesGetE01& other) = default;
  ~FxUiLobbyResourcesGetE01() override;
  FxUiLobbyResourcesGetE01& SetCount(int32_t resourceType, int32_t count);
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_lobby_uimodulemanufactureproduction_item_get": drawn at a depth.
class FxUiLobbyUimodulemanufactureproductionItemGet : public EffectFrameData {
 public:
  static constexpr const char* FullName =
      "Zov.Effect.EffectFrame.FrameData.FxUiLobbyUimodulemanufactureproductionItemGet";
  FxUiLobbyUimodulemanufactureproductionItemGet() = default;
  FxUiLobbyUimodulemanufactureproductionItemGet(const FxUiLobbyUimodulemanufactureproductionItemGet& other)
      : EffectFrameData(other) {}
  ~FxUiLobbyUimodulemanufactureproductionItemGet() override;
  // The widget on the template root, looked up once.
  Engine::Ref<Widgets::Widget> Widget();
  // The widget's depth, and the widgets below it re-numbered above it.
  FxUiLobbyUimodulemanufactureproductionItemGet& SetDepth(int32_t depth);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::Widget> _cachedWidget;
};

// "fx_ui_lobby_uimodulemanufactureproduction_item": an item made, drawn at a depth.
class FxUiLobbyUimodulemanufactureproductionItem : public FxUiLobbyUimodulemanufactureproductionItemGet {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiLobbyUimodulemanufactureproductionItem";
  FxUiLobbyUimodulemanufactureproductionItem() = default;
  FxUiLobbyUimodulemanufactureproductionItem(const FxUiLobbyUimodulemanufactureproductionItem& other) = default;
  ~FxUiLobbyUimodulemanufactureproductionItem() override;
  FxUiLobbyUimodulemanufactureproductionItem& SetItem(int32_t id, int32_t count);
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelNum;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_uipopupcaptainrecruit_scene": a scene its camera films into a texture.
class FxUiUiPopupCaptainRecruitScene : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiPopupCaptainRecruitScene";
  FxUiUiPopupCaptainRecruitScene() = default;
  FxUiUiPopupCaptainRecruitScene(const FxUiUiPopupCaptainRecruitScene& other) : EffectFrameData(other), effectCamera(other.effectCamera) {}
  ~FxUiUiPopupCaptainRecruitScene() override;
  // Made on first read (1042 x 1343, 24-bit depth, 8-bit RGBA, no mip maps)
  // and made the camera's target.
  std::shared_ptr<Engine::RenderTexture> EffectRenderTexture();
  Engine::Ref<Engine::Camera> effectCamera;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Engine::RenderTexture> _effectRenderTexture;
};

}  // namespace Zov::Effect::EffectFrame::FrameData
