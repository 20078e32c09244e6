#pragma once
// The whole galaxy: one tile per sector on a diamond grid, with its name,
// number, flag, image and consul or war, and marks for the player's own
// sector and the one the space map showed. The player scrolls, zooms with
// the slider, its held buttons or two fingers, and touches a tile to move the
// field camera to that sector's centre. The grid's extent comes from the
// sector table; the tiles from the server's galaxy list, rebuilt on every
// new list while the page is open. Lines and tiles are pooled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/field/galaxy/map_slider_zoom.h"

namespace Widgets {
class Label;
class Sprite;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data::Target {
class OnServerInfos;
}

namespace Zov::Scene::Ui::Content::Field::GalaxyMap {

// What the page asks of the field mode, installed at start-up: move the
// field camera to the centre of a sector (nothing without a field camera).
struct GalaxyMapSeamsT {
  std::function<void(int32_t serverId)> moveCameraToSector;
};
GalaxyMapSeamsT& GalaxyMapSeams();

class UiSector : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.GalaxyMap.UiSector";
  static constexpr int32_t kTextConsul = 103049;
  static constexpr int32_t kTextNoConsul = 100190;
  static constexpr int32_t kTextWar = 104573;
  static constexpr int32_t kCouncilWar = 2;

  UiSector() = default;
  UiSector(const UiSector&) = default;

  Engine::Ref<Widgets::Sprite> spriteState01;
  Engine::Ref<Widgets::Sprite> spriteState02;
  Engine::Ref<Widgets::Sprite> spriteMain;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSector;
  Engine::Ref<Widgets::Label> labelServer;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<Widgets::Widget> widgetConsul;
  Engine::Ref<Widgets::Label> labelChairman;
  Engine::Ref<Widgets::Label> labelChairmanName;
  Engine::Ref<Widgets::Widget> widgetWar;
  Engine::Ref<Widgets::Label> labelWar;

  int32_t ServerId() const { return _serverId; }
  Engine::Ref<UiSector> Set(const std::string& serverName, int32_t serverId, const std::string& flagCode,
                            const std::string& imageName, const std::string& consulName, int32_t councilStatus);
  Engine::Ref<UiSector> Set(int32_t viewSectorId);

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _serverId = -1;
};

class UiGalaxyMap : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.GalaxyMap.UiGalaxyMap";
  static constexpr int32_t kTextTitle = 101856;

  UiGalaxyMap();
  UiGalaxyMap(const UiGalaxyMap& other);
  ~UiGalaxyMap() override;

  Engine::Ref<Widgets::Widget> widgetDrag;
  Engine::Ref<Widgets::ScrollView> uiscrollviewGalaxy;
  Engine::Ref<Engine::Transform> transformScrollRoot;
  Engine::Ref<Engine::Transform> transformGridRoot;
  Engine::Ref<Engine::Transform> transformGridSample;
  Engine::Ref<Engine::Transform> transformSectorRoot;
  Engine::Ref<UiSector> uiframeSectorSample;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBack;
  Engine::Ref<DevKit_::Slider_::ElementSlider> sliderZoom;

  float touchZoomRate = 1.0f;
  Engine::Vector3 _gridCenter{0, 0, 0};
  float _gridDegree = 30.0f;
  float _gridLength = 368.0f;
  float _gridGap = 20.0f;

  void SetContent(int32_t viewSectorId);
  Engine::Vector3 LocationToLocalPosition(Engine::Vector2Int location) const;
  Engine::Vector3 GridDirX() const { return _gridDirX; }
  Engine::Vector3 GridDirY() const { return _gridDirY; }
  float GridLineLength() const { return _gridLineLength; }
  const std::vector<Engine::Ref<Engine::Transform>>& ActivatedGrids() const { return _activatedGrids; }
  const std::vector<Engine::Ref<UiSector>>& ActivatedSectors() const { return _activatedSectors; }
  // Slider value to the scroll root's scale.
  void ApplyZoom(int64_t value);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void BuildGrid();
  void CreateGrid(int32_t width, int32_t height);
  void BuildSector();
  void ReleaseAll();
  Engine::Ref<Engine::Transform> TakeLine();
  Engine::Ref<UiSector> TakeSector();
  void Marker(const std::string& name, Engine::Vector3 position);

  Engine::Vector3 _gridDirX{-1, 0, 0};
  Engine::Vector3 _gridDirY{1, 0, 0};
  float _gridLineLength = 388.0f;
  Engine::Vector3 _bottom{0, 0, 0};
  int32_t _viewSectorId = 0;
  std::vector<Engine::Ref<Engine::Transform>> _gridPool, _activatedGrids;
  std::vector<Engine::Ref<UiSector>> _sectorPool, _activatedSectors;
  std::vector<Engine::Ref<Engine::SceneObject>> _markers;
  // The held zoom buttons and the two-finger zoom.
  MapSliderZoom _zoom;
};

}  // namespace Zov::Scene::Ui::Content::Field::GalaxyMap
