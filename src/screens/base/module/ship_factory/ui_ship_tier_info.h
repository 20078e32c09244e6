#pragma once
// Frames shared by the ship factory's pages: the placements of the ship
// renders (ShipViewAsset), the compact tier frame with a rendered 3D ship
// (UiShipTierInfo) and the static popup describing the four ship kinds
// (Popup::UiPopupShipProperty).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace Widgets
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
struct unit_shipTableItem;
}
namespace Zov::Scene::Ui::Content {
class UIModelItem;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

// One placement of a render's camera or model.
struct ShipViewTransform {
  Engine::Vector3 position{0, 0, 0};
  Engine::Vector3 rotation{0, 0, 0};
  Engine::Vector3 scale{1, 1, 1};

  // Nine numbers, "px py pz rx ry rz sx sy sz" (commas allowed); none when
  // the text holds anything else.
  static std::optional<ShipViewTransform> Parse(std::string_view text);
};

// The placements of one render view: the camera's, and one per tier of each
// of the four ship kinds (index = tier - 1).
class ShipViewAsset : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.ShipViewAsset";
  ShipViewTransform CamTransform;
  std::vector<ShipViewTransform> AthenaTransform, TanatosTransform, HermesTransform, CronosTransform;

  // The kind's placement at `index`; none for a kind outside 1 to 4 or an
  // index beyond its list.
  const ShipViewTransform* GetTransform(int32_t type, int32_t index) const;
};

// Shows a ship row's render on `texture`, its camera and the model placed by
// the view's placements for the ship's kind and tier: the render shown, or
// none when the row has no render.
Engine::Ref<UIModelItem> ShowShipIlust(const Table::unit_shipTableItem& ship,
                                       const Engine::Ref<Widgets::TextureWidget>& texture,
                                       const Engine::Ref<ShipViewAsset>& view);

class UiShipTierInfo : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiShipTierInfo";
  static constexpr int32_t kTextType = 101157;

  UiShipTierInfo() = default;
  // A clone shows no ship and holds no render.
  UiShipTierInfo(const UiShipTierInfo& other);
  ~UiShipTierInfo() override;

  Engine::Ref<Widgets::TextureWidget> uitextureShipIlust;
  Engine::Ref<Widgets::Sprite> spriteTier;
  Engine::Ref<Widgets::Label> labelTier;
  Engine::Ref<Widgets::Button> buttonInfo;
  Engine::Ref<Widgets::Label> labelShipName;
  Engine::Ref<Widgets::Label> labelType;
  Engine::Ref<Widgets::Sprite> spriteTypeIcon;
  Engine::Ref<ShipViewAsset> shipViewData;

  void SetShipData(const std::shared_ptr<Data::Target::ModuleData>& moduleData, const Table::unit_shipTableItem* shipData);
  // Takes a fresh render of the ship and places its camera and model.
  void ShipModelRefresh();
  // Gives the render back (the page does so when it closes).
  void ReleaseShipIlust();
  const Table::unit_shipTableItem* ShipData() const;
  Engine::Ref<UIModelItem> ShipIlustModel() const { return _shipIlustModel; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _shipData = 0;
  Engine::Ref<UIModelItem> _shipIlustModel;
};

namespace Popup {

// Four ship kinds, each with a description; reads no data.
class UiPopupShipProperty : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.Popup.UiPopupShipProperty";
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  std::vector<Engine::Ref<Widgets::Label>> labelShipName, labelDesc, labelStrong;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Popup

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
