#pragma once
// The actions on one guild member: help, information and contact, and for
// those whose rank and permissions allow it the actions that change the
// guild (ranks, expulsion, the mastership, positions, join requests). Which
// buttons show follows one table per viewer rank, indexed by action and by
// the member's rank. Open it with OpenPopUp, then call SetContent.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace Zov::Data::Target {
class GuildMemberList;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

class UiPopupGuildMember : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiPopupGuildMember";
  using AccountSummary = Zov::Data::Source::Packet::AccountSummary;

  enum class MemberAction : int32_t {
    teleportInvite = 0,
    detailView = 1,
    defenceSupport = 2,
    resourceSupport = 3,
    commmand = 4,
    deport = 5,
    demote = 6,
    promote = 7,
    transferMaster = 8,
    markName = 9,
    accept = 10,
    deny = 11,
    masterChange = 12,
    dismiss = 13,
    mail = 14,
  };
  enum class Income : int32_t { member = 0, position = 1, other = 2 };
  static constexpr int kActionCount = 15;
  // Visibility code per action (row) and target rank 0 to 5 (column).
  using Table = std::array<std::array<int32_t, 6>, kActionCount>;

  UiPopupGuildMember();
  UiPopupGuildMember(const UiPopupGuildMember& other);
  ~UiPopupGuildMember() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMarkName;
  Engine::Ref<Widgets::Sprite> spriteRank;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Engine::SceneObject> widgetPosition;
  Engine::Ref<Widgets::Label> labelPositionTitle, labelPositionDesc;
  Engine::Ref<Engine::SceneObject> widgetRemark;
  Engine::Ref<Widgets::Label> labelRemark;
  // The action buttons in the order of MemberAction (the remark button's
  // place stays empty) and their labels.
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttons;
  std::vector<Engine::Ref<Widgets::Label>> labels;
  // Packs the shown action buttons.
  Engine::Ref<Widgets::Table> tableButtons;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBg;

  const Table R5Permission, R4Permission, R3Permission, R2Permission, R1Permission, InviteWaitPermission, OtherGuild;

  void SetContent(int32_t guildId, const AccountSummary& accountSummary, Income income);
  void SetContent(int64_t sectorId, int32_t guildId, const AccountSummary& accountSummary, Income income);
  void Refresh();
  void ButtonShowHide(const Engine::Ref<DevKit_::Button_::ElementButton>& button, const Table& table,
                      const AccountSummary& targetSummary, MemberAction action);
  void OnUpdateGuildMember(const std::shared_ptr<Zov::Data::Target::GuildMemberList>& list);

  void OnButtonDetail();
  void OnButtonTeleport();
  void OnButtonDefenceSupport();
  void OnButtonResourceSupport();
  void OnButtonCommand();
  void OnButtonNote();
  void OnButtonMail();
  void OnButtonPromote();
  void OnButtonDemote();
  void OnButtonDeport();
  void OnButtonMasterTransfer();
  void OnButtonMasterChange();
  void OnButtonDismiss();
  void OnButtonAccept();
  void OnButtonDeny();
  void DemotePopupCallback(Result result);

  Engine::Ref<DevKit_::Button_::ElementButton> Button(MemberAction action) const;
  const AccountSummary& Shown() const { return *_accountSummary; }
  Income CurrentIncome() const { return _currntIncome; }
  const Table* CurrentPermission() const { return _currentPermission; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void MemberRefresh();
  void PositionRefresh();
  void OtherRefresh();
  void SetHeader();
  void Hide(MemberAction action);
  std::unique_ptr<AccountSummary> _accountSummary;
  const Table* _currentPermission = nullptr;
  Income _currntIncome = Income::member;
  int64_t _sectorId = -1;
};

// The expulsion of one member with one of three reasons.
class UiPopupGuildMemberDeport : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiPopupGuildMemberDeport";
  using AccountSummary = Zov::Data::Source::Packet::AccountSummary;
  UiPopupGuildMemberDeport();
  UiPopupGuildMemberDeport(const UiPopupGuildMemberDeport& other);
  ~UiPopupGuildMemberDeport() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroup;
  std::vector<Engine::Ref<Widgets::Label>> labelReasonNames, labelReasonDescs;
  Engine::Ref<Widgets::Label> labelDesc;

  void SetContent(const AccountSummary& user, std::function<void(bool)> onClickDeport);
  void OnClickApply();
  // The reason the toggles give: the 1-based place of the last one on, 0 for none.
  int32_t Reason() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::unique_ptr<AccountSummary> _user;
  std::function<void(bool)> _onClickDeport;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
