/*
 * Shows the supporting fleets of a target as rows and pages through the history of supports
 * received. Content enters the page through one of the two SetContent overloads, which keep the
 * list, work out the capacity, set the buttons and then call Refresh. A banish started from a row
 * goes to the server, and the list that comes back passes through SetContent again. The history
 * popup keeps no entries itself: it reads them from the guild data store, clears that store when
 * it opens and requests more when the scroll view reaches its bottom.
 */
#pragma once
// The fleets that support (defend) one target: the player's own station or
// another target, with the ships in place against the maximum; buttons to
// join the support, to call the player's own fleet back and, for the own
// station, to open the history of the supports it received (a paged popup).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/vector2int.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_socket_response.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct FleetInfo;
struct GuildBattleSupportHistory;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Field::Object {
class FieldObject;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
class XUIButton;
class XUILabel;
class XUITableView;

namespace Zov::Scene::Ui::Content::Module::Embassy {

class UiDefenceSupport : public Zov::Scene::Ui::UiPageSocketResponse {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Embassy.UiDefenceSupport";
  static constexpr int32_t kTextTitle = 101046;
  static constexpr int32_t kTextTitleCouncil = 102921;
  using FleetList = std::vector<Zov::Data::Source::Packet::FleetInfo>;

  UiDefenceSupport() = default;
  UiDefenceSupport(const UiDefenceSupport& other);
  ~UiDefenceSupport() override;

  Engine::Ref<XUILabel> LabelStaticShipCount, LabelShipCount, LabelGuildShortName, LabelUsername, LabelCoordinate;
  Engine::Ref<Widgets::Grid> GridButton;
  Engine::Ref<XUIButton> BtnHistory, BtnJoin, BtnReturn;
  Engine::Ref<XUITableView> ListView;

  // Shared with the caller, and emptied when a different list replaces it.
  std::shared_ptr<FleetList> supporter_list;
  // Whether the player owns the target; Refresh offers the banish button on other members' rows
  // only when this is true.
  bool IsMine = true;
  // Ships that may still be added. It is zero or below when the target is full, and for the
  // player's own station, where no maximum enters it.
  int32_t support_capacity = 0;

  // The player's own station.
  void SetContent(std::shared_ptr<FleetList> fleetList, bool isMine,
                  const Engine::Ref<Zov::Scene::Field::Object::FieldObject>& target);
  // Any other target.
  void SetContent(std::shared_ptr<FleetList> fleetList, const std::string& targetId, const std::string& guildShorName,
                  const std::string& userName, Engine::Vector2Int targetPos, const std::string& targetType,
                  int32_t maxShipCount, bool isOwner);
  void Refresh();
  bool IsJoinButtonEnable(bool isJoinAddAble) const;
  // Takes the ids the row hands over. The fleet id is not used, since the request names the member
  // by account.
  void OnSendBanishDefenceSupportMember(const std::string& ownerAccountId, const std::string& targetAccountId,
                                        const std::string& fleetId);

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  static int32_t ShipTotal(const FleetList& list);
  void KeepList(std::shared_ptr<FleetList> fleetList);
};

class UiDefenseSupporterInfo : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Embassy.UiDefenseSupporterInfo";

  UiDefenseSupporterInfo() = default;
  UiDefenseSupporterInfo(const UiDefenseSupporterInfo& other) = default;

  // Registered under the same name as the popup's member, but this one belongs to the row.
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> scrollviewitem;
  Engine::Ref<UiCommanderProfile> commanderUserProfile;
  Engine::Ref<Widgets::Label> labelName, labelStaticShipCount, labelShipCount, labelDate, labelTime;

  void Set(const Zov::Data::Source::Packet::GuildBattleSupportHistory& entry);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Acts as the controller of its own scroll view, which calls back for the number of rows and for
// the content of each one.
class UiDefenceSupportHistory : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Embassy.UiDefenceSupportHistory";
  static constexpr const char* kPageSize = "DEFENSE_SUPPORT_LIST_PAGING_NUM";

  UiDefenceSupportHistory() = default;
  UiDefenceSupportHistory(const UiDefenceSupportHistory& other);
  ~UiDefenceSupportHistory() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonOk;
  Engine::Ref<Widgets::Label> labelTitle, labelTextTitle, labelOk;
  Engine::Ref<UiDefenseSupporterInfo> scrollviewitem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  // The last page received successfully, counted from 0; the next request is for _page + 1.
  int32_t _page = 0;
  // True while a request for a further page is pending. The first page, requested in OnOpen, does
  // not set it.
  bool _lock = false;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  // The list reached its bottom: the next page, when one may follow.
  void OnBottomScroll();

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Embassy
