/*
 * Declares the popup for learning a skill, the list of prerequisites inside it and the cell that
 * list repeats. The popup has nothing to show until SetContent has chosen a skill by group; from
 * then on Refresh can redraw it from the stored skill. The list is both a frame and the controller
 * of its scroll view, which asks it first for the cells and then for the content of each.
 */
#pragma once
// One commander skill of the active set: its grade against the maximum, the
// effect now and at the next grade, the skills a locked one needs, and the
// buttons that learn one grade or as many as the points allow.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class CommanderSkill;
// Declared with its underlying type so that Reposition can take it by value without the full
// definition. The type has to match the one in that definition.
enum class CommanderSkillState : int32_t;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct skill_commanderTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiCommanderSkillIcon;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFramePreviousSkillItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  // The name under which the type is registered for templates; a template that refers to the type
  // depends on this exact text.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFramePreviousSkillItem";
  UiFramePreviousSkillItem() = default;
  UiFramePreviousSkillItem(const UiFramePreviousSkillItem&) = default;

  Engine::Ref<Widgets::Label> labelPreviousDescription;
  Engine::Ref<Widgets::Sprite> spritePreviousSkillIcon;

  void Set(const Table::skill_commanderTableItem& skillCommanderItem);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The skills a locked skill needs, met or not.
class UiFramePreviousSkillList : public Vantel::Framework::UI::UiFrame,
                                 public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFramePreviousSkillList";
  UiFramePreviousSkillList();
  UiFramePreviousSkillList(const UiFramePreviousSkillList& other);
  ~UiFramePreviousSkillList() override;

  Engine::Ref<Widgets::Label> labelCondition;
  // The hidden pattern cell that is handed to the scroll view once per row.
  Engine::Ref<UiFramePreviousSkillItem> scrollviewitemPreviousSkill;

  void Set(const Data::Target::CommanderSkill& commanderSkill);
  // Refers to the list's own rows, which the next Set replaces.
  const Table::RowRefList<Table::skill_commanderTableItem>& Rows() const { return _previousSkillItems; }

  // Decides how many cells there are; OnUpdateScrollViewInstance then fills them one at a time by
  // index.
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Use this instead of the field of the same name, which is null until the first call and not yet
  // tied to this controller.
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView();
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  Table::RowRefList<Table::skill_commanderTableItem> _previousSkillItems;
  // Kept apart from _scrollView, so that finding the view and initialising it remain two separate
  // steps.
  bool _initialized = false;
};

class UiPopupCommanderLearnSkill : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderLearnSkill";

  UiPopupCommanderLearnSkill();
  UiPopupCommanderLearnSkill(const UiPopupCommanderLearnSkill& other);
  ~UiPopupCommanderLearnSkill() override;

  Engine::Ref<Widgets::Sprite> spriteBg;
  // Its direct children are the blocks that Reposition stacks; a block placed deeper is not moved
  // by itself.
  Engine::Ref<Widgets::Widget> widgetContent;
  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<UiCommanderSkillIcon> commanderskillIcon;
  Engine::Ref<Widgets::Label> labelSkillPoint;
  // Shown below the maximum grade, for locked skills too; widgetSkillMax takes its place at the
  // maximum.
  Engine::Ref<Widgets::Widget> widgetSkillLearn;
  Engine::Ref<Widgets::Label> labelCurrentLevel;
  Engine::Ref<Widgets::Label> labelCurrentDescription;
  Engine::Ref<Widgets::Label> labelNextLevel;
  Engine::Ref<Widgets::Label> labelNextDescription;
  Engine::Ref<Widgets::Widget> widgetSkillMax;
  Engine::Ref<Widgets::Label> labelMaxLevel;
  Engine::Ref<Widgets::Label> labelMaxDescrpition;
  Engine::Ref<Widgets::Widget> widgetBottomLearn;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLearn;
  Engine::Ref<Widgets::Label> labelLearnButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAchieveMax;
  Engine::Ref<Widgets::Label> labelAchieveMaxButton;
  Engine::Ref<Widgets::Widget> widgetBottomMaxLevel;
  Engine::Ref<Widgets::Label> labelMaxLevelDescription;
  Engine::Ref<UiFramePreviousSkillList> uiframePreviousSkillList;
  Engine::Ref<Widgets::Widget> widgetBottomConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;

  // Looks the skill up in the activated set, so it is to be called again when the popup should
  // show another group.
  void SetContent(int32_t groupId);
  void Refresh();
  // Changes only visibility, positions and the background's height; texts are the business of
  // Refresh.
  void Reposition(Data::Target::CommanderSkillState skillState, bool isMaxGrade);
  // The result can lie outside _skillKeys, so it needs a range check before it is used as an
  // index; nextSkillKey makes that check.
  int32_t nextSkillKeyIndex() const;
  int32_t nextSkillKey() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickLearn(bool toMax);
  // Null until SetContent finds a skill; Refresh and OnClickLearn return at once in that case.
  std::shared_ptr<Data::Target::CommanderSkill> _currentSkill;
  // Ordered by grade, so the key of grade n is at position n - 1. It is rebuilt by each SetContent
  // and not changed by Refresh.
  std::vector<int32_t> _skillKeys;
};

}  // namespace Zov::Scene::Ui::Content::Commander
