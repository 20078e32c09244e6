#pragma once
// The appointment page of one sector's council: told the sector, it asks
// for that sector's council information again and shows the sector and its
// consul from what the store then holds, and the lawmaker and wanted
// offices of the player's own sector, each a slot that opens the office's
// popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Council {

using CouncilHolder = std::shared_ptr<Zov::Data::Source::Packet::AccountSummary>;

// A held lawmaker office: the holder, the holder's guild rank and the office.
class UiCouncilAppointmentLawmakerUser : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointmentLawmakerUser";
  UiCouncilAppointmentLawmakerUser() = default;
  UiCouncilAppointmentLawmakerUser(const UiCouncilAppointmentLawmakerUser&) = default;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelName, labelGuild;
  Engine::Ref<Widgets::Sprite> spriteMark;
  Engine::Ref<Widgets::Label> labelPositon;
  void Set(const CouncilHolder& user, int32_t job);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A held wanted office: as a lawmaker's, without the rank badge.
class UiCouncilAppointmentWantedUser : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointmentWantedUser";
  UiCouncilAppointmentWantedUser() = default;
  UiCouncilAppointmentWantedUser(const UiCouncilAppointmentWantedUser&) = default;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelName, labelGuild, labelPosition;
  void Set(const CouncilHolder& user, int32_t job);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// An empty office: its icon and name.
class UiCouncilAppointmentLawmakerEmpty : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointmentLawmakerEmpty";
  UiCouncilAppointmentLawmakerEmpty() = default;
  UiCouncilAppointmentLawmakerEmpty(const UiCouncilAppointmentLawmakerEmpty&) = default;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelEmpty, labelPosition;
  void Set(int32_t job);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilAppointmentWantedEmpty : public UiCouncilAppointmentLawmakerEmpty {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointmentWantedEmpty";
  UiCouncilAppointmentWantedEmpty() = default;
  UiCouncilAppointmentWantedEmpty(const UiCouncilAppointmentWantedEmpty&) = default;
};

// One office of the lawmaker group: the filled view or the empty one, each
// opening the office's popup.
class UiCouncilAppointmentLawmaker : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointmentLawmaker";
  UiCouncilAppointmentLawmaker() = default;
  UiCouncilAppointmentLawmaker(const UiCouncilAppointmentLawmaker&) = default;
  Engine::Ref<Widgets::Widget> uiframeLawmaker;
  Engine::Ref<UiCouncilAppointmentLawmakerUser> uiframeUser;
  Engine::Ref<UiCouncilAppointmentLawmakerEmpty> uiframeEmpty;
  void Set(const CouncilHolder& user, int32_t job);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilAppointmentWanted : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointmentWanted";
  UiCouncilAppointmentWanted() = default;
  UiCouncilAppointmentWanted(const UiCouncilAppointmentWanted&) = default;
  Engine::Ref<Widgets::Widget> uiframeWanted;
  Engine::Ref<UiCouncilAppointmentWantedUser> uiframeUser;
  Engine::Ref<UiCouncilAppointmentWantedEmpty> uiframeEmpty;
  void Set(const CouncilHolder& user, int32_t job);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilAppointment : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAppointment";
  UiCouncilAppointment() = default;
  UiCouncilAppointment(const UiCouncilAppointment&) = default;

  // The consul of the page's sector: name and guild, portrait, or the
  // placeholder while there is none.
  Engine::Ref<Widgets::Widget> widgetName;
  Engine::Ref<Widgets::Label> labelGuild, labelName;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commander;
  Engine::Ref<Widgets::Sprite> spriteConsul;
  // The sector settings, offered to the consul of the page's sector only.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonServer;
  Engine::Ref<Widgets::Label> labelServer;
  // The reward packages, offered to the consul and the elder.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  Engine::Ref<Widgets::Label> labelReward;
  // The consul's position: opens the position popup on its holder or none.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConsul;
  Engine::Ref<Widgets::Label> labelConsul;

  // The slot templates and the grids their copies go to.
  Engine::Ref<UiCouncilAppointmentLawmaker> uiframeLawmaker;
  Engine::Ref<UiCouncilAppointmentWanted> uiframeWanted;
  Engine::Ref<Widgets::Label> labelLawmaker, labelWanted;
  Engine::Ref<Widgets::Grid> gridLawmaker, gridWanted;
  // The two sections scroll together; the table stacks them.
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Engine::Transform> gridLawmakerTrans, gridWantedTrans;

  void SetContent(int64_t serverId);
  const std::vector<Engine::Ref<UiCouncilAppointmentLawmaker>>& LawmakerSlots() const { return _lawmakerList; }
  const std::vector<Engine::Ref<UiCouncilAppointmentWanted>>& WantedSlots() const { return _wantedList; }
  void Refresh();
  int64_t ServerId() const { return _serverId; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int64_t _serverId = -1;
  bool _built = false;
  std::vector<Engine::Ref<UiCouncilAppointmentLawmaker>> _lawmakerList;
  std::vector<Engine::Ref<UiCouncilAppointmentWanted>> _wantedList;
};

}  // namespace Zov::Scene::Ui::Content::Council
