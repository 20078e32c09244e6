#pragma once
// The page of a scout report: the target's profile and place, resources,
// fleets (its own, a planet's guards, its allies' support), turret, shelter,
// research and commander skills, stacked in one scrolling table. A part the
// scouts did not reveal is hidden and the rest close up.
#include <cstdint>
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameUserProfileAndInformation;
class UiFrameResource;
class UiFrameSimpleListView;
class UiFrameTextInformation;
class UiFrameHorizontalScrollIcon;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::Scout {

class UiMailContentScout : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Scout.UiMailContentScout";

  UiMailContentScout() = default;
  UiMailContentScout(const UiMailContentScout& other);
  ~UiMailContentScout() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  void OnTableReposition();

  // The blocks as they stand (none before the first report that needed one).
  Engine::Ref<UiFrameUserProfileAndInformation> ProfileFrame() const { return _userProfileAndInformationFrame; }
  Engine::Ref<UiFrameResource> ResourceFrame() const { return _resourceFrame; }
  Engine::Ref<UiFrameSimpleListView> DefenseFleetFrameUser() const { return _defenseFleetFrameUser; }
  Engine::Ref<UiFrameSimpleListView> DefenseFleetFrameNPC() const { return _defenseFleetFrameNPC; }
  Engine::Ref<UiFrameSimpleListView> DefenseSupportFrame() const { return _defenseSupportFrame; }
  Engine::Ref<UiFrameTextInformation> TurretFrame() const { return _turretFrame; }
  Engine::Ref<UiFrameSimpleListView> GarageFrame() const { return _garageFrame; }
  Engine::Ref<UiFrameSimpleListView> LabFrame() const { return _labFrame; }
  Engine::Ref<UiFrameHorizontalScrollIcon> CommanderSkillFrame() const { return _commanderSkillFrame; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  void FillList(Engine::Ref<UiFrameSimpleListView>& field, bool filled);
  Engine::Ref<UiFrameUserProfileAndInformation> _userProfileAndInformationFrame;
  Engine::Ref<UiFrameResource> _resourceFrame;
  Engine::Ref<UiFrameSimpleListView> _defenseFleetFrameUser;
  Engine::Ref<UiFrameSimpleListView> _defenseFleetFrameNPC;
  Engine::Ref<UiFrameSimpleListView> _defenseSupportFrame;
  Engine::Ref<UiFrameTextInformation> _turretFrame;
  Engine::Ref<UiFrameSimpleListView> _garageFrame;
  Engine::Ref<UiFrameSimpleListView> _labFrame;
  Engine::Ref<UiFrameHorizontalScrollIcon> _commanderSkillFrame;
  uint64_t _fillCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Scout
