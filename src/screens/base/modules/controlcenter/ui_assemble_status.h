#pragma once
// The status of one assemble (a joint attack that guild members join until
// its wait ends): the owner, the fleets and ships joined against the limits,
// their battle power, the target, the wait, and one foldable row per joined
// fleet with a last join row while there is room. The owner dissolves it or
// sends a member's fleet back; anyone else joins through the dispatch page.
// Open it as content titled 101662, then call SetContent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_page_socket_response.h"
#include "ui/kit/x/xui_table_view.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct AssembleInfo;
struct FleetInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Net::Web::Protocol {
class BanishAssembleMember;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
enum class Result;
}  // namespace Zov::Scene::Ui
class XUIButton;
class XUILabel;
class XUIProgress;
class XUIToggleButton;

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

class UiAssembleCaptainInfo;
class UiAssembleShipInfo;

class UiAssembleStatusItem : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleStatusItem";
  static constexpr int32_t kTextShipCount = 102584;
  static constexpr int32_t kTextJoin = 105853;
  static constexpr int32_t kTextArrived = 102585;
  using BanishCallback = std::function<void(const std::string&, const std::string&, const std::string&)>;
  using ShipPair = std::pair<std::string, int32_t>;

  UiAssembleStatusItem() = default;
  UiAssembleStatusItem(const UiAssembleStatusItem& other);
  ~UiAssembleStatusItem() override;

  Engine::Ref<Widgets::Sprite> BG;
  Engine::Ref<XUIToggleButton> BtnArrow;
  Engine::Ref<Widgets::Widget> widgetEmpty;
  Engine::Ref<Widgets::Label> LabelJoin;
  Engine::Ref<XUIComponent> simple_info;
  Engine::Ref<UiCommanderProfile> commanderIcon;
  Engine::Ref<XUILabel> LabelUsername, LabelStaticShipCount, LabelShipCount;
  Engine::Ref<XUIButton> BtnMinus;
  Engine::Ref<XUILabel> LabelCompleted, LabelRemainTime;
  Engine::Ref<XUIProgress> ProgressRemainTime;
  Engine::Ref<Widgets::Sprite> SpriteMine;
  Engine::Ref<XUIComponent> detail_info;
  Engine::Ref<UiAssembleCaptainInfo> HeroInfo, SubHeroInfo;
  Engine::Ref<UiAssembleShipInfo> ShipInfo;
  Engine::Ref<Widgets::Grid> scroll_grid;

  int32_t original_height = 0;
  std::shared_ptr<Zov::Data::Source::Packet::FleetInfo> _fleetInfo;
  std::string _ownerAccountId;
  bool is_defense_support = false;
  BanishCallback OnSendBanish;
  std::function<void()> onClickItem;
  std::vector<Engine::Ref<UiAssembleShipInfo>> _pooledshipList;
  Engine::Ref<Widgets::Widget> _widget;

  std::string path_entity_id() const;
  std::string fleet_id() const;
  bool IsJoinRow() const;

  void Init(std::shared_ptr<Zov::Data::Source::Packet::FleetInfo> fleetInfo, const std::string& ownerAccountId,
            std::function<void()> callbackSizeChange);
  void SetEmpty(std::function<void()> callbackJoin);
  void SetBanishButton(bool enable, BanishCallback callback);
  void OnClick();
  void OnClickShowDetail();
  void OnClickBtnAccelerator();
  void OnClickBanishAssembleMember();
  // On Yes, banishes `fleet`, the one the row showed at the tap.
  void BanishAssembleMemberPopupCallback(Result result,
                                         const std::shared_ptr<Zov::Data::Source::Packet::FleetInfo>& fleet);
  Engine::Ref<UiAssembleShipInfo> NewShipItem();
  void ClearShipList();
  void RefreshWidgetHeight();
  void OnRemove() override;
  static int SortDefault(const ShipPair& a, const ShipPair& b);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Create();
  bool _created = false;
};

class UiAssembleStatus : public Zov::Scene::Ui::UiPageSocketResponse {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleStatus";
  static constexpr int32_t kTextTitle = 101662;
  static constexpr const char* kDispatchPage = "Zov.Scene.Ui.Content.Field.Depart.UiDepartSetting";
  using FleetList = std::vector<std::shared_ptr<Zov::Data::Source::Packet::FleetInfo>>;

  UiAssembleStatus() = default;
  UiAssembleStatus(const UiAssembleStatus& other);
  ~UiAssembleStatus() override;

  Engine::Ref<UiCommanderProfile> OwnerProfile;
  Engine::Ref<XUILabel> LabelStaticOwnerName, LabelOwnerName, LabelStaticTeamCount, LabelTeamCount,
      LabelStaticShipCount, LabelShipCount, LabelStaticAttackPower, LabelAttackPower;
  Engine::Ref<Widgets::Widget> WidgetTargetZone;
  Engine::Ref<UiCommanderProfile> ProfileTarget;
  Engine::Ref<Widgets::Sprite> SpriteTargetType;
  Engine::Ref<Widgets::Label> LabelTargetName;
  Engine::Ref<XUILabel> LabelTargetLocation, LabelStaticLeftTime;
  Engine::Ref<XUIProgress> ProgressLeftTime;
  Engine::Ref<XUITableView> ListView;
  Engine::Ref<XUIButton> BtnDissolution, BtnJoin;

  std::shared_ptr<Zov::Data::Source::Packet::AssembleInfo> assemble_info;
  int32_t total_ship_count = 0;

  // Sorts the list in place by start time; nothing when either is none.
  void SetContent(FleetList& fleetList, std::shared_ptr<Zov::Data::Source::Packet::AssembleInfo> assembleInfo);
  void RefreshTargetInfo();
  void OnSendBanishAssembleMember(const std::string& ownerAccountId, const std::string& targetAccountId,
                                  const std::string& fleetId);
  void OnRecvBAnishAssembleMember(const std::shared_ptr<Zov::Net::Web::Protocol::BanishAssembleMember>& protocol);
  void OnClickButtonJoin();
  void OnClickButtonDissolution();
  void OnWaitTimeEnd();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
