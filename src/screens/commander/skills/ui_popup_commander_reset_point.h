#pragma once
// Resetting the skills of skill sets gives their points back: the selection
// of the unlocked sets to reset, then the price (one reset ticket when the
// player owns one, else a configured amount of gold) and the one request.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Scene::Ui::Content::Commander {

// Skill sets "1", "2" and "3": the whole part of the set-count ability, plus one, are unlocked.
int32_t CommanderUnlockedSkillSetCount();

class UiPopupCommanderSelectResetSkillSet : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderSelectResetSkillSet";
  static constexpr int32_t kTextTitle = 103205;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t SLOT_NAME_STRING_ARRAY[] = {103207, 103208, 103440};

  UiPopupCommanderSelectResetSkillSet() = default;
  UiPopupCommanderSelectResetSkillSet(const UiPopupCommanderSelectResetSkillSet&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelPopupName;
  std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>> toggleSkillSlot;
  std::vector<Engine::Ref<Widgets::Label>> labelSkillslot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;

  // Every unlocked set shown and ticked, the others hidden.
  void Refresh();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickConfirm();
};

class UiPopupCommanderResetPoint : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderResetPoint";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDescription = 103204;
  static constexpr int32_t kTextReset = 103205;
  static constexpr int32_t kTextDone = 103206;

  UiPopupCommanderResetPoint() = default;
  UiPopupCommanderResetPoint(const UiPopupCommanderResetPoint&) = default;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReset;
  Engine::Ref<Widgets::Label> labelResetButton;
  Engine::Ref<Widgets::Sprite> spriteGoldIcon;
  Engine::Ref<Widgets::Sprite> spriteTicketIcon;
  Engine::Ref<Widgets::Label> labelValue;

  void SetContent(const std::vector<std::string>& resetSkillSetKeyList);
  const std::vector<std::string>& Keys() const { return _resetSkillSetKeyList; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickReset();
  std::vector<std::string> _resetSkillSetKeyList;
};

}  // namespace Zov::Scene::Ui::Content::Commander
