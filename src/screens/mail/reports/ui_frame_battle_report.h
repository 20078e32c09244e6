#pragma once
// The battle report of a war report: two tabs (the fleets compared, and the
// battle turn by turn) over two columns, the mail owner's side on the left.
// Each column's summary (captains, ships by kind and grade, abilities per
// kind, averaged over the ships of a team) is built once per fill and read
// again by every tab change.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/mail/reports/mail_war_records.h"
#include "screens/mail/reports/ui_frame_battle_report_fleet_information.h"

namespace Widgets {
class Label;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Source::Packet {
struct hero;
struct MailWarShipAbilityInfo;
struct MailWarTurnInfo;
struct MailWarUserInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameBattleReportBattleLog;

class UiFrameBattleReport : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReport";
  static constexpr int32_t kTextFleetInformation = 102755;
  static constexpr int32_t kTextBattleLog = 105664;

  // One column's summary.
  struct FleetInformation {
    FleetInformation();
    ~FleetInformation();
    MailWarUserProfileInformation ProfileInformation;
    std::shared_ptr<Data::Source::Packet::hero> Captain;
    std::shared_ptr<Data::Source::Packet::hero> SubCaptains;
    MailWarShipsByKind DepartureShips;
    std::shared_ptr<Data::Source::Packet::MailWarShipAbilityInfo> ShipAbility;
  };

  UiFrameBattleReport();
  UiFrameBattleReport(const UiFrameBattleReport& other);
  ~UiFrameBattleReport() override;

  Engine::Ref<Widgets::Table> tableRoot;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  std::vector<Engine::Ref<Widgets::Label>> labelFleetInformationToggle;
  std::vector<Engine::Ref<Widgets::Label>> labelBattleLogToggle;
  std::vector<Engine::Ref<Widgets::Label>> labelUsername;
  Engine::Ref<UiframeBattleReportFleetInformation> uiframeFleetInformation;
  Engine::Ref<UiFrameBattleReportBattleLog> uiframeBaltteLog;
  Engine::Ref<Widgets::Widget> widgetBottom;

  UiFrameBattleReport& Reset();
  UiFrameBattleReport& SetMailId(const std::string& mailId);
  UiFrameBattleReport& SetInformation(const std::vector<Data::Source::Packet::MailWarTurnInfo>* turns,
                                      bool isAttacker,
                                      const std::vector<Data::Source::Packet::MailWarUserInfo>& attackers,
                                      const std::vector<Data::Source::Packet::MailWarUserInfo>& defenders,
                                      int32_t leftServerId, int32_t rightServerId,
                                      const MailWarUserProfileInformation& left,
                                      const MailWarUserProfileInformation& right);
  void RefreshPage();

  // A column's summary of an entry from its side's records: a team's ships
  // merged by ship id with its abilities averaged over them, a participant's
  // as it sent them. Ships without a unit_ship row are left out.
  static void BuildFleetInformation(const MailWarUserProfileInformation& entry,
                                    const std::vector<Data::Source::Packet::MailWarUserInfo>& records,
                                    FleetInformation& out);
  // "[guild] name #sector", each part only when it has a value.
  static std::string ColumnName(const MailWarUserProfileInformation& entry, int32_t serverId);

  const std::array<std::unique_ptr<FleetInformation>, 2>& FleetInformations() const { return _FleetInformations; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ShowTab(int32_t index);
  Engine::Ref<Widgets::Widget> _widget;
  std::optional<std::vector<Data::Source::Packet::MailWarTurnInfo>> _turnInformations;
  std::vector<Data::Source::Packet::MailWarUserInfo> _defenders;
  std::array<std::unique_ptr<FleetInformation>, 2> _FleetInformations;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
