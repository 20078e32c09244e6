/*
 * Shows invited friends and reward steps from a single FriendInviteInfo, and lets the player
 * register someone else's code. Opening the frame reads and sorts the table rows, waking it sends
 * a check, and the info that arrives is drawn by OnUpdateFriendInviteInfoData. That method hands
 * out one slot per row, gives the reward cells their states and chooses between code entry and
 * mentor. The rows must be read before the info arrives, since slots and steps are both drawn from
 * them. Slot and frame share the card widgets of FriendCardWidgets.
 */
#pragma once
// The reward centre's friend invitation: the player's invite slots (the
// friends who registered the player's code, else the code on offer), the
// reward steps for numbers of friends, and the code entry or the mentor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/mail_records.h"
#include "screens/rewards/ui_friend_invite_popups.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Data::Target {
class FriendInviteInfo;
struct Item;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct event_friendTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace SlotItem {

// Shows either a friend or the offer of the player's code. Its setters return the slot so that
// they can be chained, and a click acts on the state last set.
class UiFriendInviteSlot : public Vantel::Framework::UI::UiFrame, public FriendCardWidgets {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFriendInviteSlot";
  enum class eState : int32_t { eInvite = 0, eFriend = 1 };
  UiFriendInviteSlot() = default;
  UiFriendInviteSlot(const UiFriendInviteSlot& other);

  Engine::Ref<Widgets::Widget> widgetInvite, widgetCompleted, widgetIconNew;
  Engine::Ref<Widgets::Label> labelOffTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfo;

  UiFriendInviteSlot& SetInviteCode(const std::string& code);
  UiFriendInviteSlot& SetStateFriend(int32_t slotIndex, const Zov::Data::Source::Packet::FriendInfo& info);
  UiFriendInviteSlot& SetStateInvite(int32_t slotIndex);
  UiFriendInviteSlot& SetIconNew(bool shown);
  UiFriendInviteSlot& Set(eState state, int32_t slotIndex,
                          const std::shared_ptr<Zov::Data::Source::Packet::FriendInfo>& info);
  eState State() const { return _currenState; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickInfo();
  // The slot's own copy, null while it shows the invite.
  std::shared_ptr<Zov::Data::Source::Packet::FriendInfo> _friendInfo;
  eState _currenState = eState::eInvite;
  std::string _myInviteCode;
};

class UiFriendRewardSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFriendRewardSlot";
  // Open can be claimed, Close has been received, and Lock needs more friends.
  enum class State : int32_t { Open = 0, Close = 1, Lock = 2 };
  UiFriendRewardSlot() = default;
  UiFriendRewardSlot(const UiFriendRewardSlot& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonOpen, buttonClose, buttonLock;
  Engine::Ref<Widgets::Label> labelReward;

  void SetState(State state, int32_t count, int32_t rewardGroup);
  State CurrentState() const { return _state; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Starts locked, so a step does not count as claimable before data has been drawn.
  State _state = State::Lock;
};

class UiFriendInviteRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFriendInviteRewardItem";
  UiFriendInviteRewardItem() = default;
  UiFriendInviteRewardItem(const UiFriendInviteRewardItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Label> labelCount;

  // Null empties the cell.
  UiFriendInviteRewardItem& Set(const Zov::Data::Target::Item* value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace SlotItem

class UiFrameFriendInvite : public Vantel::Framework::UI::UiFrame, public FriendCardWidgets {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameFriendInvite";
  UiFrameFriendInvite() = default;
  UiFrameFriendInvite(const UiFrameFriendInvite& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp, buttonSend;
  // Cells laid out in the template and not cloned: rows with a reward fill them in order, and rows
  // beyond the last cell are not shown.
  std::vector<Engine::Ref<SlotItem::UiFriendRewardSlot>> uiframeSlot;
  Engine::Ref<Widgets::Label> labelInfo, labelSubTitle, labelInviteText, labelNoticeText, labelSendButton,
      labelMentorInfoTitle, labelMentorText;
  Engine::Ref<Widgets::Grid> grid;
  // The pattern for the clones, hidden at waking.
  Engine::Ref<SlotItem::UiFriendInviteSlot> uiframeFriendSlot;
  Engine::Ref<Widgets::Widget> widgetBottom, widgetMentorInfo;
  Engine::Ref<DevKit_::Input_::ElementInput> inputChat;

  // Safe to call repeatedly, since it redraws from scratch; null clears the friend slots.
  void OnUpdateFriendInviteInfoData(const std::shared_ptr<Zov::Data::Target::FriendInviteInfo>& info);
  void OnClickSendMessage();
  std::vector<Engine::Ref<SlotItem::UiFriendInviteSlot>> VisibleSlots() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

  void OnOpen() override;
  void OnWakeUp() override;

 protected:
  void Awake() override;

 private:
  // Ordered by SLOT and filled at opening. An entry can read as null once its row is gone, so it
  // is tested before use.
  Zov::Table::RowRefList<Zov::Table::event_friendTableItem> _friendTableItems;
  // Grows to the largest number of slots needed so far; spare clones are parked, not removed.
  std::vector<Engine::Ref<SlotItem::UiFriendInviteSlot>> _friendSlots;
  // How many positions of _friendSlots the last redraw used, so also the next one to take while
  // drawing.
  size_t _visibleFriendSlotIndex = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
