#pragma once
// The pages of a battle report mail. The full report stacks, in one
// scrolling table: the option bar (or the replay button of a dark-zone
// battle), the dark-zone notice, the loot, the turn chart, the summary of one
// participant per side with arrows to step through every entry, and the
// battle report of the chosen pair. The short report of a defeat shows the
// option bar, a notice and the masked summary. The reader's side is always
// on the left.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"
#include "screens/mail/reports/mail_war_records.h"
#include "screens/mail/reports/ui_frame_battle_information.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameResource;
class UiFrameInformation;
class UiFrameBattleReport;
class UiFrameBattleTurnInformation;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::War {

class UiMailContentWar : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.War.UiMailContentWar";
  static constexpr int32_t kTextReplay = 105293;
  static constexpr const char* kDarkZoneResultPopUp = "Zov.Scene.Ui.Content.Event.DarkZone.UiPopupDarkZoneResult";

  UiMailContentWar();
  UiMailContentWar(const UiMailContentWar& other);
  ~UiMailContentWar() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  void OnMoveNextBattleInformation(UiFrameBattleInformation::Locate locate, int32_t moveIndex);
  void OnClickReplayButton();
  void OnTableReposition();

  // Each made on first touch, under the content table.
  Engine::Ref<UiFrameResource> ResourceFrame();
  Engine::Ref<UiFrameBattleInformation> BattleInformationFrame();
  Engine::Ref<UiFrameBattleReport> BattleReportFrame();
  Engine::Ref<UiFrameInformation> InformationFrame();
  Engine::Ref<UiFrameBattleTurnInformation> BattleTurnInformationFrame();

  int32_t LeftIndex() const { return _leftUserProfileIndex; }
  int32_t RightIndex() const { return _rightUserProfileIndex; }
  const std::vector<MailWarUserProfileInformation>& LeftProfiles() const { return _leftUserProfiles; }
  const std::vector<MailWarUserProfileInformation>& RightProfiles() const { return _righUserProfiles; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  void Highlight();
  std::string _mailId;
  Engine::Ref<UiFrameResource> _resourceFrame;
  Engine::Ref<UiFrameBattleInformation> _battleInformationFrame;
  Engine::Ref<UiFrameBattleReport> _battleReportFrame;
  Engine::Ref<UiFrameInformation> _information;
  Engine::Ref<UiFrameBattleTurnInformation> _battleTurnInformationFrame;
  int32_t _leftUserProfileIndex = 0;
  int32_t _rightUserProfileIndex = 0;
  std::vector<MailWarUserProfileInformation> _leftUserProfiles;
  std::vector<MailWarUserProfileInformation> _righUserProfiles;
  int32_t _leftTeamTotalShipCount = 0;
  int32_t _rightTeamTotalShipCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::War

namespace Zov::Scene::Ui::Content::Mail::Mail::WarDefeat {

class UiMailContentWarDefeat : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.WarDefeat.UiMailContentWarDefeat";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextNotice = 300254;

  UiMailContentWarDefeat();
  UiMailContentWarDefeat(const UiMailContentWarDefeat& other);
  ~UiMailContentWarDefeat() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  void OnMoveNextBattleInformation(UiFrameBattleInformation::Locate locate, int32_t moveIndex);
  Engine::Ref<UiFrameBattleInformation> BattleInformationFrame();
  Engine::Ref<UiFrameInformation> InformationFrame();
  int32_t LeftIndex() const { return _leftUserProfileIndex; }
  int32_t RightIndex() const { return _rightUserProfileIndex; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  std::string _mailId;
  Engine::Ref<UiFrameBattleInformation> _battleInformationFrame;
  Engine::Ref<UiFrameInformation> _information;
  int32_t _leftUserProfileIndex = 0;
  int32_t _rightUserProfileIndex = 0;
  std::vector<MailWarUserProfileInformation> _leftUserProfiles;
  std::vector<MailWarUserProfileInformation> _righUserProfiles;
  int32_t _leftTeamTotalShipCount = 0;
  int32_t _rightTeamTotalShipCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::WarDefeat
