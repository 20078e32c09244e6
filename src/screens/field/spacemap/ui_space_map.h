#pragma once
// The space map: one sector as a zoomable, scrollable plan over the grid
// frame's picture. Markers show the player's station, the guild leader and
// members, the guild's fortresses, the player's bookmarks, the guild's flags,
// the centre council and the occupation planets; the guilds' territories
// tint the zones, and the player's guild's border is drawn. Every tap on a
// marker or on the map closes the page and moves the field camera there.
//
// Each marker stands under an unscaled root and copies, every frame, the
// world position of its button position: an empty transform under the grid
// texture that moves and scales with the map. So markers keep their size
// while the map zooms.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/field/galaxy/map_slider_zoom.h"

namespace Widgets {
class Label;
class Sprite;
class ScrollView;
class Table;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class Bookmarks;
class GuildBuildingInfoList;
class GuildFlag;
class GuildMemberList;
class OccupationPlanetTradeInfoList;
class OnAddFieldEntities;
class SectorAchievementAreaHistory;
class TargetSectorAchievementAreaHistoryList;
}  // namespace Zov::Data::Target
namespace Zov::Data::Source::Packet {
struct ZoneAreaInfo;
}

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

class UiSpaceGrid;
class UiOccupationPlanet;
class UiAllianceBoomark;

class UiSpaceMap : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.SpaceMap.UiSpaceMap";
  static constexpr int32_t kTextNoConsul = 100190;
  static constexpr int32_t kTextCouncilTitle = 101596;
  static constexpr int32_t kTextBuild = 102252;
  static constexpr int32_t kTextBattle = 103051;
  static constexpr int32_t kTextProtect = 103050;
  static constexpr int32_t kTextBuildWait = 106198;
  // The sector's centre (a sector of 1200 cells).
  static constexpr int32_t kCentreCell = 600;
  // The colour index of an area not yet opened in the sector's progression.
  static constexpr int32_t kLockedColorIndex = 72;

  enum class TerritoryView : int32_t { Alliance = 0, All = 1, Off = 2 };
  enum class TerritoryLine : int32_t { MinX = 0, MaxX = 1, MinY = 2, MaxY = 3 };
  struct Territory {
    int32_t OwnedGuildId = 0;
    std::vector<std::pair<Engine::Vector2Int, Engine::Ref<Widgets::Sprite>>> AreaSprites;
  };

  UiSpaceMap();
  UiSpaceMap(const UiSpaceMap& other);
  ~UiSpaceMap() override;

  // ---- scene references: page and view ----
  Engine::Ref<Widgets::ScrollView> uiscrollviewGrid;
  Engine::Ref<Engine::Transform> transformMapRoot;
  Engine::Ref<Widgets::TextureWidget> textureGrid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGrid;
  Engine::Ref<Engine::Transform> transformButtonRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMyStationPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCurrentViewPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCouncilPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGuildLeaderPosition;
  Engine::Ref<Widgets::Label> labelServerName;
  Engine::Ref<Widgets::Label> labelConsulName;
  Engine::Ref<Widgets::Label> labelServerStatus;
  Engine::Ref<Widgets::Label> labelStatusRemains;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCouncil;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGalaxyMap;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBack;
  Engine::Ref<Widgets::Table> tableInfoRoot;
  Engine::Ref<Widgets::Widget> widgetInfoRoot;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleMyStation, toggleGuildLeader, toggleGuildMember,
      toggleGuildFortress, toggleOccupationPlanet, toggleBookmark, toggleAllianceBookmark, toggleViewInfo,
      toggleResourceInfo;
  Engine::Ref<Widgets::Widget> widgetResourceGradeInfo;
  Engine::Ref<Widgets::Sprite> spriteSpacemapGrade;
  Engine::Ref<DevKit_::Slider_::ElementSlider> sliderZoom;
  float touchZoomRate = 1.0f;

  // ---- scene references: marker templates ----
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGuildMemberPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGuildFortressPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBookmarkPosition;
  Engine::Ref<UiAllianceBoomark> uiframeAllianceBoomarkPosition;
  Engine::Ref<UiOccupationPlanet> uiframeOccupationPlanetPosition;

  // ---- scene references: territories ----
  Engine::Ref<Engine::Transform> transformAreaRoot;
  Engine::Ref<Widgets::Sprite> spriteAreaSample;
  Engine::Ref<Widgets::Widget> widgetAreaLineLeft, widgetAreaLineDown, widgetAreaLineUp, widgetAreaLineRight;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTerritoryInfo;
  Engine::Ref<Widgets::Widget> widgetTerritoryAlliance, widgetTerritoryAll, widgetTerritoryOff;

  // ---- the page ----
  void SetContent(int64_t serverId);
  bool Back() override { return false; }
  void OnOpenSpaceMap();
  void OnCloseSpaceMap();
  bool CreateButtonPosition(Engine::Ref<Engine::Transform>& target, const std::string& name);
  bool RestoreButtonPosition(const Engine::Ref<Engine::Transform>& target);
  Engine::Ref<Engine::Transform> TransformCurrentZoomPosition();
  void SetCurrentViewPosition();
  void OnClickMap();
  void OnClickMapFlag(Engine::Vector3 worldPosition);
  void OnServerInfos();
  void OnAddFieldEntities();

  // ---- markers ----
  void OnUpdateGuildMemberList(const std::shared_ptr<Data::Target::GuildMemberList>& list);
  void OnUpdateGuildBuildingList(const std::shared_ptr<Data::Target::GuildBuildingInfoList>& list);
  void OnUpdateBookmarks(const std::shared_ptr<Data::Target::Bookmarks>& bookmarks);
  void OnUpdateGuildFlags(const std::shared_ptr<Data::Target::GuildFlag>& flags);

  // ---- occupation planets ----
  void AddOccupationPlanets(bool isOn);
  void UpdateOccupationPlanetStatus();
  void OnOccupationPlanetTradeInfoList(const std::shared_ptr<Data::Target::OccupationPlanetTradeInfoList>& list);

  // ---- territories ----
  void UpdateTerritoryView();
  void UpdateTerritoryLine();
  Engine::Ref<Widgets::Widget> GetAreaLine(TerritoryLine lineType);
  void UpdateAreaInfo(const Data::Source::Packet::ZoneAreaInfo& zoneInfo);

  // ---- what the page shows, for whoever checks it ----
  int64_t ServerId() const { return _serverId; }
  Engine::Vector3 CurrentView() const { return _currentView; }
  const Engine::Ref<UiSpaceGrid>& SpaceGrid() const { return _spaceGrid; }
  TerritoryView CurrentTerritoryView() const { return _territoryView; }
  // The border pieces now shown, with their kinds.
  const std::vector<std::pair<TerritoryLine, Engine::Ref<Widgets::Widget>>>& TerritoryLines() const {
    return _territoryLines;
  }
  const std::map<int32_t, Territory>& Territories() const { return _territories; }
  bool IconDepthOrdered() const { return _iconDepthOrdered; }

  std::map<std::string, Engine::Ref<DevKit_::Button_::ElementButton>> _guildMemberButtons;
  std::map<std::string, Engine::Ref<Engine::Transform>> _guildMemberTransforms;
  std::map<std::string, Engine::Ref<DevKit_::Button_::ElementButton>> _guildFortressButtons;
  std::map<std::string, Engine::Ref<Engine::Transform>> _guildFortressTransforms;
  // Bookmarks by their cell: two bookmarks of one cell share a marker.
  std::map<std::pair<int32_t, int32_t>, Engine::Ref<DevKit_::Button_::ElementButton>> _bookmarkButtons;
  std::map<std::pair<int32_t, int32_t>, Engine::Ref<Engine::Transform>> _bookmarkTransforms;
  // Guild flags by their place in the flag list: each flag its own marker.
  std::map<size_t, Engine::Ref<UiAllianceBoomark>> _allianceBookmarks;
  std::map<size_t, Engine::Ref<Engine::Transform>> _allianceBookmarkTransforms;
  std::map<std::string, Engine::Ref<UiOccupationPlanet>> _occupationPlanets;
  std::map<std::string, Engine::Ref<Engine::Transform>> _occupationPlanetTransforms;
  std::vector<std::string> _tempAttackOccupationPlanetKeys;
  std::vector<std::string> _tempDefenceOccupationPlanetKeys;
  std::vector<std::string> _tempOccupationPlanetKeysBuffer;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  using IconType = int32_t;
  void ReadyToDepthOrder(IconType type);
  void OrderIconDepth();
  void UpdateButtonPosition();
  void PlaceAt(const Engine::Ref<Engine::Transform>& position, Engine::Vector2Int cell);
  Engine::Vector2 GridSize() const;
  void OnZoom(int64_t value);
  void OnClickCouncil();
  void OnClickGalaxyMap();
  void OnClickTerritoryInfo();
  void BuildTerritories();
  void OpenTerritories();
  void RefreshAllAreaInfo();
  void OnUpdateZoneAreaInfosBySectorId(int32_t sectorId, const std::vector<Data::Source::Packet::ZoneAreaInfo>& infos);
  void OnTargetSectorAchievementAreaHistoryList(const std::shared_ptr<Data::Target::TargetSectorAchievementAreaHistoryList>& list);
  void OnTargetSectorAchievementAreaHistory(int32_t sectorId);
  void OpenOwnSectorMarkers();
  void ReleaseLayers();
  template <class TKey, class TMarker>
  void ReleaseLayer(std::map<TKey, Engine::Ref<TMarker>>& markers, std::map<TKey, Engine::Ref<Engine::Transform>>& positions,
                    std::vector<Engine::Ref<TMarker>>& pool);
  Engine::Ref<DevKit_::Button_::ElementButton> TakeButton(const Engine::Ref<DevKit_::Button_::ElementButton>& sample,
                                                         std::vector<Engine::Ref<DevKit_::Button_::ElementButton>>& pool);
  void ShowMarker(const Engine::Ref<Engine::Component>& marker, const Engine::Ref<Engine::Transform>& position,
                  bool shown);

  int64_t _serverId = 0;
  Engine::Ref<UiSpaceGrid> _spaceGrid;
  std::vector<Engine::Ref<Engine::Transform>> _buttonTransformPool;
  Engine::Ref<Engine::Transform> _transformMyStationPosition, _transformCurrentViewPosition, _transformCouncilPosition,
      _transformGuildLeaderPosition, _transformCurrentZoomPosition;
  Rx::Disposable _cancelableUpdateButtonPosition;
  // Readiness reports of the marker kinds since the page opened.
  int32_t _readyToDepthOrderCount = 0;
  bool _iconDepthOrdered = false;
  // The held zoom buttons and the two-finger zoom.
  MapSliderZoom _zoom;
  Rx::Disposable _cancelableTimer;
  Rx::Disposable _disposableOccupationPlanetState;
  Engine::Vector3 _currentView{0, 0, 0};

  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> _guildMemberButtonPool, _guildFortressButtonPool,
      _bookmarkButtonPool;
  std::vector<Engine::Ref<UiAllianceBoomark>> _allianceBoomarkPool;
  std::vector<Engine::Ref<UiOccupationPlanet>> _occupationPlanetPool;

  TerritoryView _territoryView = TerritoryView::Alliance;
  std::map<int32_t, Territory> _territories;
  bool _territoriesBuilt = false;
  std::vector<Engine::Ref<Widgets::Sprite>> _territorySpritePool;
  std::map<TerritoryLine, std::vector<Engine::Ref<Widgets::Widget>>> _territoryLinePool;
  std::vector<std::pair<TerritoryLine, Engine::Ref<Widgets::Widget>>> _territoryLines;
  std::shared_ptr<Data::Target::SectorAchievementAreaHistory> _areaHistory;
  // The entities just added, for the header's council state.
  std::shared_ptr<Data::Target::OnAddFieldEntities> _addedEntities;
};

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
