#pragma once
// The radar page: the movements coming to the player's station or to what the
// player defends, one row each with its arrival bar, and an ignore-all
// button. The static gates decide, from the radar module's level, how much of
// a hostile movement the pages may show; the detail pages use them too.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/state/base/radar_type.h"
#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_list_view.h"

class XUIButton;
class XUILabel;
class XUIListView;
class XUIProgress;
namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct Situation;
enum class FleetCarrierEntityCommand : int32_t;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Data::Target {
class RadarApproachList;
class SituationDataList;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web::Protocol {
class RadarGetDetailSituation;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}

namespace Zov::Scene::Ui::Content::Module::Radar {

using Situation = Zov::Data::Source::Packet::Situation;
using FleetCommand = Zov::Data::Source::Packet::FleetCarrierEntityCommand;

// What a situation shows of itself: its type, whether a monster sends it,
// and the type's text and icon.
struct SituationExtension {
  static Type SituationType(const Situation& situation);
  static bool IsMonster(const Situation& situation);
  static std::string TypeString(const Situation& situation);
  static std::string TypeIconString(const Situation& situation);
};

class UiModuleRadarSimpleInfo;

class UiModuleRadar : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadar";
  static constexpr int32_t kTextRadar = 100017;
  static constexpr int32_t kTextIgnoreAll = 102555;
  static constexpr int32_t kTextEmpty = 100777;

  UiModuleRadar() = default;
  UiModuleRadar(const UiModuleRadar& other);
  ~UiModuleRadar() override;

  Engine::Ref<XUIListView> ListView;
  Engine::Ref<XUILabel> LabelEmptyNotice;
  Engine::Ref<XUIButton> ButtonIgnore;

  static Type GetSituationType(FleetCommand command, bool isAssemble, bool isMyGuild);
  // The radar module's level, 0 without one; read afresh on every call.
  static int32_t Level();
  static bool IsEnemy(Type type);
  static bool IsMonster(Type type);
  static std::string TextStartPosition(Type type, const std::vector<int32_t>& position);
  static bool StartPositionEnable(Type type);
  static bool IsTimeShow(Type type);
  static std::string TextTotalShipCount(Type type, int32_t count);
  static bool IsShowFleetDetail(Type type);
  static std::string TextFleetShipCount(Type type, int32_t count);
  static std::string TextCommanderLevel(Type type, int32_t level);
  static bool IsShowCaptainDetail(Type type);
  static std::string TextFormSituationArrive(Type type, FleetCommand command);
  // Fills an arrival bar (a row's or a detail page's) for the situation: its
  // arrival text form, and the countdown while the radar shows the time, else
  // the bar at its start with "??:??:??".
  static void SetArrivalBar(const Engine::Ref<XUIProgress>& bar, Type type, const Situation& situation);
  // "Lv.{level} " and the radar text; only the space and the text without a radar.
  static std::string PageTitle();

  void SendGetSituation(const std::shared_ptr<Zov::Data::Target::RadarApproachList>& ignored);
  void OnRecvSituationData(const std::shared_ptr<Zov::Data::Target::SituationDataList>& data);
  void SetContent(const std::vector<Situation>& situationList);
  void OnSituationArrived(UiModuleRadarSimpleInfo& row);
  using UiPageForZov::SetContent;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;

 private:
  void OnClickIgnoreAll();
  std::vector<Situation> _situationList;
};

class UiModuleRadarSimpleInfo : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarSimpleInfo";
  UiModuleRadarSimpleInfo();
  UiModuleRadarSimpleInfo(const UiModuleRadarSimpleInfo& other);
  ~UiModuleRadarSimpleInfo() override;

  Engine::Ref<Widgets::Sprite> ImgBackground;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> ImgProfile;
  Engine::Ref<Widgets::Sprite> SpriteProfile;
  Engine::Ref<Widgets::Label> LabelName, LabelCoord;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> ImgTargetProfile;
  Engine::Ref<Widgets::Widget> widgetSpriteTargetProfile;
  Engine::Ref<Widgets::Sprite> SpriteTargetProfile;
  Engine::Ref<Widgets::Label> LabelTargetName, LabelTargetCoord, LabelType;
  Engine::Ref<Widgets::Sprite> IconType;
  Engine::Ref<Widgets::Widget> WidgetTypeFriendly, spriteGatherFriendly, WidgetTypeEnemy, spriteGatherEnemy;
  Engine::Ref<XUIProgress> ProgressArriveTime;
  Engine::Color GaugeFriendlyColor = Engine::Color(0.3f, 0.75f, 1.0f, 1.0f);
  Engine::Color GaugeEnemyColor = Engine::Color(1.0f, 0.3f, 0.25f, 1.0f);
  Engine::Ref<Widgets::Sprite> IconAssemble;
  std::unique_ptr<Situation> situation;
  std::function<void(UiModuleRadarSimpleInfo&)> onArrived;

  static std::string GetBackgroundSpriteName(Type type);
  static bool IsEnemy(Type type) { return UiModuleRadar::IsEnemy(type); }

  void Set(const Situation& data, std::function<void(UiModuleRadarSimpleInfo&)> callbackArrived);
  void ChangeUIColor(bool isEnemy);
  void OnClick() override;
  void OnRecvDetailSituation(Zov::Net::Web::Protocol::RadarGetDetailSituation& answer);
  void OnArrived();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Runs the field jump to a cell of the sector (the shortcut node of the field position).
void JumpToFieldPosition(const std::vector<int32_t>& point);

}  // namespace Zov::Scene::Ui::Content::Module::Radar
