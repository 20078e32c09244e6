/*
 * Declares three popups that work as a chain, each opened by the compose popup and given its data
 * through SetContent. The public Ref members are the parts registered by name for the template;
 * the private members hold the state that changes with the player's choices. InitializePage sets
 * only fixed texts and handlers, so a popup opened without SetContent has nothing to show.
 */
#pragma once
// Composing four stored pieces of commander equipment of one level, kind and
// grade into one piece a grade higher: the compose popup with its four
// slots (the first is the piece it was opened for), the pick popup that
// lists the matching pieces for one slot, and the result popup of the new
// piece, which a piece of grade 3 or more can be shared from.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct EquipItem;
}
namespace Zov::Scene::Ui::Content {
class UiEquip;
class UiItem;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Locker::Popup {

class UiPopupLockerEquipCompose : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.Popup.UiPopupLockerEquipCompose";
  // Keys of localized texts, looked up when the page is initialized.
  static constexpr int32_t kTextTitle = 102682;
  static constexpr int32_t kTextWarn = 102685;
  static constexpr int32_t kTextCompose = 100099;

  UiPopupLockerEquipCompose() = default;
  UiPopupLockerEquipCompose(const UiPopupLockerEquipCompose&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  // Indexed by slot, like itemSlot and _pickedEquipList. Entry 0 is hidden by SetContent and gets
  // no handler, since the first piece is fixed.
  std::vector<Engine::Ref<Widgets::Button>> buttonSlot;
  // The card of a slot, shown once the slot is filled; a click on it reopens the pick popup for
  // slots 1 to 3.
  std::vector<Engine::Ref<UiItem>> itemSlot;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  // Preview of the outcome, drawn at the first piece's grade plus one.
  Engine::Ref<UiItem> itemResult;
  Engine::Ref<Widgets::Label> labelWarnDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCompose;
  Engine::Ref<Widgets::Label> labelCompose;

  void InitializePage() override;
  void SetContent(const std::string& equipItemId);
  // Refers to the live list, which changes with each pick; copy it to keep a state.
  const std::vector<std::string>& PickedEquipList() const { return _pickedEquipList; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OpenPick(size_t slot);
  void OnPicked(size_t slot, const std::string& equipId);
  void RefreshComposeButton();
  void OnClickCompose();

  // Has no entries before SetContent and four afterwards. The index is the slot, and an empty
  // string marks a slot still to be filled.
  std::vector<std::string> _pickedEquipList;
};

class UiPopupLockerEquipPick : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.Popup.UiPopupLockerEquipPick";
  // A format text that receives the wanted level and the grade's name.
  static constexpr int32_t kTextNeed = 102681;
  static constexpr int32_t kTextEmpty = 102686;
  static constexpr int32_t kTextAskRelease = 100724;

  UiPopupLockerEquipPick() = default;
  UiPopupLockerEquipPick(const UiPopupLockerEquipPick&) = default;

  Engine::Ref<Widgets::Label> labelNeedDesc;
  Engine::Ref<Widgets::Label> labelEmpty;
  // The hidden pattern card; the cards in the list are clones of it.
  Engine::Ref<UiEquip> equip;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Grid> grid;

  void InitializePage() override;
  // exceptEquipId is read during the call only. OnClickEquipItem is stored and runs with the
  // chosen id, for a worn piece only after it was taken off.
  void SetContent(int32_t level, int32_t grade, int32_t kind, const std::vector<std::string>& exceptEquipId,
                  std::function<void(const std::string&)> OnClickEquipItem);
  // The ids of the candidates shown, in order.
  const std::vector<std::string>& ShownIds() const { return _shownIds; }
  // Entry i is the card of ShownIds()[i].
  const std::vector<Engine::Ref<UiEquip>>& Cards() const { return _itemList; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChoose(const std::string& equipId);

  // Spare cards from earlier calls, reused before equip is cloned again.
  std::vector<Engine::Ref<UiEquip>> _item;
  // Cards now in the list; the next SetContent moves them to _item.
  std::vector<Engine::Ref<UiEquip>> _itemList;
  std::vector<std::string> _shownIds;
  // Replaced by each SetContent; an empty function is allowed and simply not called.
  std::function<void(const std::string&)> _onClickEquipItem;
};

class UiPopupLockerEquipComposeResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.Popup.UiPopupLockerEquipComposeResult";
  static constexpr int32_t kTextTitle = 102683;
  static constexpr int32_t kTextComplete = 102684;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextShareTitle = 102441;
  static constexpr int32_t kTextShareMessage = 101926;

  UiPopupLockerEquipComposeResult() = default;
  UiPopupLockerEquipComposeResult(const UiPopupLockerEquipComposeResult&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelComposeComplete;
  Engine::Ref<UiItem> item;
  // One entry per skill line, matched by index with labelDetail and labelValue.
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelDetail;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<Widgets::Button> buttonShare;

  void InitializePage() override;
  // Copies what it needs from the piece, so the reference has to last only for the call.
  void SetContent(const Data::Source::Packet::EquipItem& piece);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickShare();

  // Set by SetContent and read when the share button is clicked.
  std::string _equipId;
};

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
