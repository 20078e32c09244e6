#pragma once
// The guild's building page: every building a guild can own on the field,
// grouped in one folding row per building kind. Each entry shows whether the
// guild has the building, where it stands, its durability and state, or
// what the guild still lacks to unlock it. The list follows every change of
// the guild's building list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/state/target_data.h"
#include "platform/engine/math.h"
#include "ui/framework/ui_page_socket_response.h"
#include "ui/kit/x/xui_component.h"
#include "ui/kit/x/xui_table_view.h"

class XUIButton;
class XUIToggleButton;
namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct GuildBuildingInfo;
}
namespace Zov::Data::Target {
class GuildBuildingInfoList;
}
namespace Zov::Table {
struct guild_buildingTableItem;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

// A building the guild cannot place yet: its picture, name and place
// button, laid out in the editor; it does nothing of its own.
class UiGuildBuildingInactiveItem : public XUIComponent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingInactiveItem";
  UiGuildBuildingInactiveItem() = default;
  UiGuildBuildingInactiveItem(const UiGuildBuildingInactiveItem&) = default;

  Engine::Ref<Widgets::Sprite> IconBuilding;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<XUIButton> BtnBuild;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One building of a kind row.
class UiGuildBuildingDetailItem : public XUIComponent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingDetailItem";
  UiGuildBuildingDetailItem() = default;
  UiGuildBuildingDetailItem(const UiGuildBuildingDetailItem&) = default;

  Engine::Ref<Widgets::Sprite> IconBuilding;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Widget> GridActive;
  Engine::Ref<Widgets::Widget> GridInactive;
  Engine::Ref<Widgets::Label> LabelStaticDurability;
  Engine::Ref<Widgets::Label> LabelDurability;
  Engine::Ref<Widgets::Widget> CoordinateInfo;
  Engine::Ref<Widgets::Label> LabelStaticCoordinate;
  Engine::Ref<Widgets::Label> LabelCoordinate;
  Engine::Ref<Widgets::Widget> WidgetRemainAmount;
  Engine::Ref<Widgets::Label> LabelStaticRemainAmount;
  Engine::Ref<Widgets::Label> LabelRemainAmount;
  Engine::Ref<Widgets::Label> LabelStaticNeedPerson;
  Engine::Ref<Widgets::Label> LabelNeedPerson;
  Engine::Ref<Widgets::Label> LabelStaticNeedAP;
  Engine::Ref<Widgets::Label> LabelNeedAP;
  Engine::Ref<Widgets::Label> LabelStaticNeedLevel;
  Engine::Ref<Widgets::Label> LabelNeedLevel;
  Engine::Ref<Widgets::Label> LabelEnableNotice;
  Engine::Ref<Widgets::Label> LabelDisableNotice;
  Engine::Ref<XUIButton> BtnCollection;
  Engine::Ref<XUIButton> BtnMove;
  Engine::Ref<XUIButton> BtnBuild;

  // Run with the entry's key by the place and retrieve buttons.
  std::function<void(const std::string&)> onClickBuild;
  std::function<void(const std::string&)> onClickCollect;

  const std::string& Key() const { return key; }
  // The table row with the guild's record of it (none: the guild lacks it).
  void Set(const Zov::Table::guild_buildingTableItem& row,
           const std::shared_ptr<Data::Source::Packet::GuildBuildingInfo>& record,
           std::function<void(const std::string&)> buildCallback,
           std::function<void(const std::string&)> collectCallback);
  void OnClickBuild();
  void OnClickCollection();
  // Back to the main screen, with the map moved to the building's cell.
  static void OnClickMove(int32_t x, int32_t y, const std::string& entityId);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::string key;
};

// One building kind: its caption and, while open, its buildings.
class UiGuildBuildingSimpleItem : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingSimpleItem";
  UiGuildBuildingSimpleItem() = default;
  // Settings only: a copy holds no entries or callbacks.
  UiGuildBuildingSimpleItem(const UiGuildBuildingSimpleItem& other);

  Engine::Ref<Widgets::Sprite> IconType;
  Engine::Ref<Widgets::Label> LabelBuildingType;
  Engine::Ref<XUIToggleButton> ToggleOpen;
  Engine::Ref<Widgets::Grid> Grid;
  Engine::Ref<UiGuildBuildingDetailItem> sample;

  int32_t building_kind = 0;
  std::function<void()> onChangeState;
  std::function<void(const std::string&)> onClickBuild;
  std::function<void(const std::string&)> onClickCollect;
  std::vector<Engine::Ref<UiGuildBuildingDetailItem>> detail_list;

  void Set(int32_t kind, const std::string& caption, std::function<void()> changeCallback,
           std::function<void(const std::string&)> buildCallback,
           std::function<void(const std::string&)> collectCallback);
  void SetOpen(bool open);
  Engine::Ref<UiGuildBuildingDetailItem> Get(const std::string& key) const;
  void Refresh();
  void OnRefresh() { Refresh(); }
  void OnToggleChange();
  void OnChangeState();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiGuildBuilding : public UiPageSocketResponse {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuilding";
  static constexpr int32_t kTextTitle = 102246;

  UiGuildBuilding() = default;
  UiGuildBuilding(const UiGuildBuilding& other);
  ~UiGuildBuilding() override;

  Engine::Ref<XUITableView> ListView;
  std::vector<Engine::Ref<UiGuildBuildingSimpleItem>> item_list;

  // The position is the opener's; the page lists every kind whatever it is.
  void SetContent(Engine::Vector3 targetPoint);
  void OnRecvGuildBuildingInfo(const std::shared_ptr<Data::Target::GuildBuildingInfoList>& list);
  // Takes the placed building of that key back, after the player's yes.
  void ClickCollect(const std::string& key);
  // Starts placing the building of that key on the map.
  static void ClickBuild(const std::string& key);

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Data::Callback<Data::Target::GuildBuildingInfoList> _buildingsChanged;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
