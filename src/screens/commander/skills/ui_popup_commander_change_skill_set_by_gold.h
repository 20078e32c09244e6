#pragma once
// Makes a chosen skill set the commander's active set for a fixed price in
// gold (the way for a player whose set changes are not free).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupCommanderChangeSkillSetByGold : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderChangeSkillSetByGold";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDescription = 103210;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextChange = 101404;
  static constexpr int32_t kTextChanged = 103404;

  UiPopupCommanderChangeSkillSetByGold() = default;
  UiPopupCommanderChangeSkillSetByGold(const UiPopupCommanderChangeSkillSetByGold&) = default;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancelButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChange;
  Engine::Ref<Widgets::Label> labelChangeButton;

  std::string _newSkillSetKey;
  int32_t _consumeGold = 0;
  // Run when the player accepts the gold store offer.
  std::function<void()> _onFailed;

  void SetContent(const std::string& newSkillSetKey, std::function<void()> onFailed);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickChange();
};

// The apply button of the skill page and of the active skill popup: a VIP is
// needed, then no skill point left to spend; without the quick-change ability
// the set is changed for gold in the popup above, otherwise after a question.
// `leave` runs as the player is sent to the VIP page and is handed to the gold
// popup; none for a screen that stays.
void ApplySkillSet(const Engine::Ref<Engine::Component>& owner, const std::string& selected, std::function<void()> leave);

}  // namespace Zov::Scene::Ui::Content::Commander
