/*
 * Declares a plain struct of card widgets with free functions that caption, fill and visit it, and
 * two popups that inherit the struct beside their page base class. The friend popup takes a friend
 * through SetContents, asks the server for that friend's missions and shows them in cells it
 * clones and reuses. Each cell keeps its own copy of friend and mission, so it can send a claim
 * without going back to the popup. The code popup only shows a card and passes the player's yes or
 * no to its caller. In both, InitializePage does the one-time setup and SetContents the part that
 * changes with the player.
 */
#pragma once
// The friend invitation's two popups: an invited friend's card with the
// missions whose rewards the inviting player collects, and the owner of an
// entered code with the question whether to register it. And the player card
// both show, which the invitation frame shows too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Table {
struct mission_friendTableItem;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

// The widgets of one player card; any may be missing.
struct FriendCardWidgets {
  // A plain struct and no frame, so two popups with different content can share it by inheritance.
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelNickname, labelLevel, labelSector, labelForce;
  Engine::Ref<Widgets::Label> labelLevelTitle, labelSectorTitle, labelForceTitle;
};
// The captions of a card: level, force and sector.
void SetFriendCardCaptions(const FriendCardWidgets& card);
// Portrait, "[guild]nickname" (shown as typed), level, force and sector.
void SetFriendCard(const FriendCardWidgets& card, const Zov::Data::Source::Packet::FriendInfo& info);
// The struct has no VisitReferences of its own, so each class that holds a card calls this from
// its override; otherwise the card's widgets go unvisited.
void VisitFriendCard(FriendCardWidgets& card, Engine::ReferenceVisitor& v);
// Names the card's widgets for the templates of a class that has a card.
template <class Binder>
Binder& FriendCardFields(Binder& binder) {
  // The member pointers belong to the base struct, so the binder of any class derived from it can
  // take them. The binder is returned to let the caller go on chaining.
  return binder.Field("commanderProfile", &FriendCardWidgets::commanderProfile)
      .Field("labelNickname", &FriendCardWidgets::labelNickname)
      .Field("labelLevel", &FriendCardWidgets::labelLevel)
      .Field("labelSector", &FriendCardWidgets::labelSector)
      .Field("labelForce", &FriendCardWidgets::labelForce)
      .Field("labelLevelTitle", &FriendCardWidgets::labelLevelTitle)
      .Field("labelSectorTitle", &FriendCardWidgets::labelSectorTitle)
      .Field("labelForceTitle", &FriendCardWidgets::labelForceTitle);
}

namespace SlotItem {

class UiFriendInfoQuestItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFriendInfoQuestItem";
  UiFriendInfoQuestItem() = default;
  // Copies the widget references only. A clone starts with no friend, mission or table row until
  // Set is called.
  UiFriendInfoQuestItem(const UiFriendInfoQuestItem& other);

  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarGauge;
  Engine::Ref<Widgets::Label> labelGauge, labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBoxOn, buttonBoxOff;
  Engine::Ref<Widgets::Sprite> spriteBoxCheck;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;

  void Set(const Zov::Data::Source::Packet::FriendInfo& friendInfo,
           const Zov::Data::Source::Packet::InvitationMission& missionInfo);
  // Refers to the cell's own copy, which the next Set overwrites when the cell is reused.
  const Zov::Data::Source::Packet::InvitationMission& Mission() const { return _missionInfo; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickBox();
  Zov::Data::Source::Packet::InvitationMission _missionInfo;
  Zov::Data::Source::Packet::FriendInfo _friendInfo;
  // Empty when the mission id has no table row; the cell then shows no title and offers no reward
  // preview.
  Zov::Table::RowRef<Zov::Table::mission_friendTableItem> _missionTableItem;
};

}  // namespace SlotItem

namespace PopUp {

class UiPopupFriendsinfo : public Zov::Scene::Ui::PopupContent, public FriendCardWidgets {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupFriendsinfo";
  UiPopupFriendsinfo() = default;
  // Leaves the friend, _slots, the index and _built at their defaults. A copied _built would skip
  // the wiring of the new popup's buttons, and copied slots would make two popups share the same
  // cells.
  UiPopupFriendsinfo(const UiPopupFriendsinfo& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<SlotItem::UiFriendInfoQuestItem> uiframeQuestItem;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Grid> grid;

  // Keeps a share in the record, because the cells are filled from it later, when the missions
  // arrive.
  void SetContents(const std::shared_ptr<Zov::Data::Source::Packet::FriendInfo>& friendInfo);
  // Returns a new vector, so the caller may keep it while the popup refills its cells.
  std::vector<Engine::Ref<SlotItem::UiFriendInfoQuestItem>> VisibleSlots() const;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnUpdateMissions();
  void PushAll();
  std::shared_ptr<Zov::Data::Source::Packet::FriendInfo> _friendInfo;
  // Grows to the longest list shown so far and does not shrink; parked cells wait here for the
  // next fill.
  std::vector<Engine::Ref<SlotItem::UiFriendInfoQuestItem>> _slots;
  // The number of places taken in the current fill, and so also the position of the next cell to
  // hand out.
  size_t _visibleSlotIndex = 0;
  bool _built = false;
};

class UiPopupCodeinfo : public Zov::Scene::Ui::PopupContent, public FriendCardWidgets {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupCodeinfo";
  UiPopupCodeinfo() = default;
  // As with the friend popup, _built is not copied, so a copy wires its own buttons.
  UiPopupCodeinfo(const UiPopupCodeinfo& other);

  Engine::Ref<Widgets::Label> labelTitle, labelContents, labelCancel, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancel, buttonConfirm;

  // Both overloads use the record only during the call, so the caller need not keep it alive
  // afterwards.
  void SetContents(const Zov::Data::Source::Packet::FriendInfo& info, ResultCallback callback);
  Rx::Observable<Result> SetContents(const Zov::Data::Source::Packet::FriendInfo& info);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
