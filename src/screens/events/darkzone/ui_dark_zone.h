#pragma once
// A dark-zone edition's page: the player's prestige and rank, tickets, free
// scouts and defence fleet, the targets with their scout and challenge
// buttons, the target refresh after its cool-down, and the ways to the
// fleet information, the defence dispatch, the records and the ranking.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
enum class EventDarkZoneType : int32_t;
class BaseEventStructureForDarkZoneData;
namespace Ranking {
class BaseRankingDarkZone;
}
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui {
class UiCommanderProfileBig;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiFrameChallengeList;

// The edition (Normal, Deep); every call, target and text follows from it.
using EventDarkZoneType = Zov::Data::Target::EventDarkZoneType;

class UiDarkZone : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiDarkZone";

  UiDarkZone() = default;
  UiDarkZone(const UiDarkZone& other);
  ~UiDarkZone() override;

  Engine::Ref<Widgets::Label> labelPrestigePoint, labelPrestigeTitle, labelRanking, labelRankingTitle;
  Engine::Ref<Widgets::Label> labelChallengeNumber, labelChallengeTitle, labelFreeScoutNumber, labelFreeScoutTitle;
  Engine::Ref<Widgets::Label> labelNickname, labelDefenseFleetForce;
  Engine::Ref<Widgets::Label> labelInformationButton, labelDefenseFleetButton, labelReportButton, labelRankingButton;
  Engine::Ref<Widgets::Label> labelExploreButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuyChallengeTicket, buttonInformation, buttonDefenseFleet;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReport, buttonRanking, buttonExplore;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfileBig> commanderbigProfile;
  Engine::Ref<UiFrameChallengeList> uiframeChallengeList;

  // Fixes the edition and asks for its state, then its ranking.
  UiDarkZone& SetDarkZoneType(EventDarkZoneType type);
  EventDarkZoneType DarkZoneType() const { return _darkZoneType; }

  void OnClickScoutButton(const std::string& accountId);
  void OnClickChallengeButton(const std::string& accountId);
  void OpenPopupMessageBuyChallengeTicket(const std::string& targetAccountId);
  void RefreshData();
  void RefreshRankingData();
  void RefreshCommanderProfile();
  void RefreshExploreCoolTime();
  void OnClickContentPageRightTopButton();

  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  bool Deep() const;
  void SendState(std::function<void()> onSuccess);
  void OnRefreshEnemy();
  void OnRefreshEnemyPressed();
  void OnReportPressed();
  void OpenReport();
  void OpenDispatch(const std::string& accountId);
  void OpenScoutInformationPopup(const std::string& accountId);
  void Unbind();

  EventDarkZoneType _darkZoneType{};
  int32_t _darkZoneEventCode = 110;
  std::shared_ptr<Zov::Data::Target::BaseEventStructureForDarkZoneData> _baseDarkZoneData;
  std::shared_ptr<Zov::Data::Target::Ranking::BaseRankingDarkZone> _baseRankingData;
  Rx::Disposable _disposableTimer, _disposableTimerEnd;
  std::function<void()> _openReport;
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
