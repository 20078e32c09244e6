/*
 * Declares the page and the two frames nested in it. Control runs upward through callbacks: a slot
 * reports its key and state to the menu, the menu updates its selection and notifies the page, and
 * the page passes the selection to the tree. Refresh calls run the other way, from the page down
 * to the slots. The widget types are only forward-declared, so a source that uses their members
 * has to include their headers.
 */
#pragma once
// The commander's skill page: the menu of the three skill sets and three
// categories with the points, the tree of the chosen set and category, and
// the button that makes the chosen set the active one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/skill_tables.h"
#include "ui/framework/ui_page_for_zov.h"

class XUIGrayScaler;
namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}
namespace Zov::Scene::Ui::Content::Commander {

class UiFrameSkillTree;

// One button for one skill set. It keeps no selection of its own: Refresh compares its key with
// the one passed in.
class UiFrameSkillSetSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameSkillSetSlot";
  // The values double as indexes into widgetSlotState.
  enum class SlotState : int32_t { Lock = 0, Unlock = 1, Selected = 2 };

  UiFrameSkillSetSlot();
  UiFrameSkillSetSlot(const UiFrameSkillSetSlot& other);
  ~UiFrameSkillSetSlot() override;

  // Entries 0 to 2: the looks of the three states; entry 3: the active set's mark.
  std::vector<Engine::Ref<Widgets::Widget>> widgetSlotState;

  const std::string& SkillSetKey() const { return _skillSetKey; }
  // The state as of the last Refresh, and Lock before the first one. This is also the state handed
  // to the tap callback.
  SlotState CurrentSlotState() const { return _currentSlotState; }
  void Set(const std::string& skillSetKey, std::function<void(const std::string&, SlotState)> onClick);
  void Refresh(const std::string& selectedSkillSetKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::string _skillSetKey;
  SlotState _currentSlotState = SlotState::Lock;
  std::function<void(const std::string&, SlotState)> _onClick;
};

// Holds the selection for the whole page. Changing it by way of the tabs keeps headings, points
// and tree in step.
class UiFrameSkillMenu : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameSkillMenu";
  using ECategory = Table::skill_commanderTableItem::ECategory;
  using delegateOnChangeMenu = std::function<void(const std::string& selectSkillSetKey, ECategory selectCategory)>;
  // Text ids in category order, starting at Battle.
  static constexpr int32_t CATEGORY_NAME_ARRAY[] = {100334, 103211, 102492};
  // Text ids by position in the list of set keys, not by the key's own text.
  static constexpr int32_t SKILL_SET_SLOT_NAME_ARRAY[] = {103207, 103208, 103440};

  UiFrameSkillMenu();
  UiFrameSkillMenu(const UiFrameSkillMenu& other);
  ~UiFrameSkillMenu() override;

  Engine::Ref<Widgets::Label> labelSkillPoint;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonResetSkill;
  Engine::Ref<Widgets::Sprite> spriteResetSkillButtonIcon;
  // Indexed by set position; OnTab enables the one for the chosen set and disables the others.
  std::vector<Engine::Ref<Widgets::Sprite>> spritePresetNumber;
  Engine::Ref<Widgets::Label> labelPresetName;
  std::vector<Engine::Ref<UiFrameSkillSetSlot>> uiframeSkillSetSlot;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupSkillCategory;
  std::vector<Engine::Ref<Widgets::Label>> labelCategoryTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelCategorySkillPoint;

  UiFrameSkillMenu& Set(const std::string& firstSkillSetKey, delegateOnChangeMenu onChangeMenu);
  // Selects the category's tab (tab index = category - Battle) and runs the
  // tab's handling even when it was on; a category with no tab does nothing.
  UiFrameSkillMenu& SetSkillCategory(ECategory category);
  // Redraws points and slots for the current selection without running the change callback, so the
  // page can call it from that callback without a loop.
  void Refresh();
  const std::string& SelectSkillSetKey() const { return _selectSkillSetKey; }
  ECategory SelectCategory() const { return _selectCategory; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Takes a zero-based tab index, not a category value.
  void OnTab(int index);
  void OnSlot(const std::string& key, UiFrameSkillSetSlot::SlotState state);
  void RefreshResetIcon();
  delegateOnChangeMenu _onChangeMenu;
  // May stay empty until SetSkillCategory fills in the active set.
  std::string _selectSkillSetKey;
  ECategory _selectCategory = ECategory::Battle;
  // Bound while the menu is enabled; created once in Awake.
  std::shared_ptr<IEventHandler> _inventoryBinding;
};

class UiCommanderSkill : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderSkill";

  UiCommanderSkill();
  UiCommanderSkill(const UiCommanderSkill& other);
  ~UiCommanderSkill() override;

  Engine::Ref<UiFrameSkillMenu> uiframeSkillMenu;
  Engine::Ref<UiFrameSkillTree> uiframeSkillTree;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApplyButton;

  // Pass true when the set or category has changed, false when just the data behind them has.
  void Refresh(bool isChangeSkillSetKey);
  bool IsApplyGrey() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickApply();
  // Not a template field: it is looked up on the apply button, or added to it, in InitializePage.
  Engine::Ref<XUIGrayScaler> applyButtonGrayScaler;
};

}  // namespace Zov::Scene::Ui::Content::Commander
