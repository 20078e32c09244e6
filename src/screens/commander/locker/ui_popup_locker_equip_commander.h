/*
 * Declares the popup as a set of widget references and one piece id. No pointer to the piece or
 * its table row is a member; the methods find both again from the id, so the inventory stays the
 * one source of what is shown.
 */
#pragma once
// The locker's popup for one stored piece of commander equipment: the piece
// at its grade with its name, required level and skills, whether the
// commander wears it, and the equip (or swap), take-off, compose and
// decompose actions.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Locker::Popup {

class UiPopupLockerEquipCommander : public PopupContent {
 public:
  // The name under which the class is registered in the source file's static initializer.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.Popup.UiPopupLockerEquipCommander";
  static constexpr int32_t kTextTitle = 100300;
  static constexpr int32_t kTextDecompose = 100189;
  static constexpr int32_t kTextCompose = 100099;
  static constexpr int32_t kTextWorn = 100184;
  static constexpr int32_t kTextRelease = 101743;
  // The mount button shows this text when another piece of the same code is worn, and kTextEquip
  // when none is.
  static constexpr int32_t kTextSwap = 101879;
  static constexpr int32_t kTextEquip = 101665;
  // Formatted with the required level; kTextEquipped and kTextReleased are formatted with the
  // piece's name.
  static constexpr int32_t kTextLevel = 103026;
  static constexpr int32_t kTextLevelShort = 100717;
  static constexpr int32_t kTextAskSwap = 102126;
  static constexpr int32_t kTextEquipped = 100637;
  static constexpr int32_t kTextReleased = 100638;
  static constexpr int32_t kTextComposeWorn = 102638;
  static constexpr int32_t kTextComposeTop = 102628;

  UiPopupLockerEquipCommander() = default;
  UiPopupLockerEquipCommander(const UiPopupLockerEquipCommander&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelState;
  Engine::Ref<UiItem> item;
  Engine::Ref<Widgets::Button> buttonMount;
  Engine::Ref<Widgets::Label> labelMount;
  Engine::Ref<Widgets::Button> buttonRelease;
  Engine::Ref<Widgets::Label> labelRelease;
  // This list and the next two run in parallel: index j in each belongs to skill j. Their lengths
  // may differ, as Refresh checks each one.
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelDetail;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  Engine::Ref<Widgets::Button> buttonDecompose;
  Engine::Ref<Widgets::Label> labelDecompose;
  Engine::Ref<Widgets::Button> buttonCompose;
  Engine::Ref<Widgets::Label> labelCompose;

  void InitializePage() override;
  // Stores the piece's id and refreshes.
  void SetContent(const std::string& equipItemId);
  void Refresh();
  const std::string& EquipItemId() const { return _equipItemId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickMount();
  void OnClickRelease();
  void OnClickCompose();
  // Sends without checking level or asking about a swap; OnClickMount does both before calling it.
  void SendEquip();

  std::string _equipItemId;
};

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
