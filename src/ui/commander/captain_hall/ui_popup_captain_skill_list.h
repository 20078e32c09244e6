#pragma once
// Every skill of one captain in unlock order, one row each: level and name,
// description, the star that unlocks it, and the upgrade button (grey for a
// skill not owned) or the top-level mark. A row's upgrade opens the skill
// upgrade popup.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Table {
struct hero_baseTableItem;
struct skill_heroTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiCaptainSkill;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiFrameScrollViewItemSkill : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameScrollViewItemSkill";
  static constexpr int32_t kTextLevel = 103026;
  static constexpr int32_t kTextUnlockRecruit = 102427;
  static constexpr int32_t kTextUnlockStar = 102428;
  static constexpr int32_t kTextUpgrade = 100100;
  static constexpr int32_t kTextMax = 102447;

  UiFrameScrollViewItemSkill() = default;
  UiFrameScrollViewItemSkill(const UiFrameScrollViewItemSkill&) = default;

  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<UiCaptainSkill> skillIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUpgrade;
  Engine::Ref<Widgets::Label> labelUpgrade;
  Engine::Ref<UiReddot> reddot;
  Engine::Ref<Widgets::Label> labelMax;

  // Every field is set again: rows are pooled.
  UiFrameScrollViewItemSkill& Set(const std::string& heroId, const std::string& skillKey, int32_t skillStar,
                                  int32_t skillLevel, bool hasSkill, bool isUpgradable);
  const std::string& SkillKey() const { return _skillKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickUpgrade();

  const Table::hero_baseTableItem* _heroBaseItem = nullptr;
  const Table::skill_heroTableItem* _skillHeroItem = nullptr;
  std::string _skillKey;
  int32_t _curSkillLevel = 0;
  int32_t _skillStar = 0;
};

// The rows of one captain's skills.
class UiFramsScrollViewSkillList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFramsScrollViewSkillList";

  UiFramsScrollViewSkillList() = default;
  UiFramsScrollViewSkillList(const UiFramsScrollViewSkillList&) = default;

  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Widget> widgetPool;
  Engine::Ref<UiFrameScrollViewItemSkill> uiframeItem;

  void Set(const Data::Target::DataHero::Hero* hero, bool resetScroll);
  const std::vector<Engine::Ref<UiFrameScrollViewItemSkill>>& VisibleItems() const { return _visibleItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<UiFrameScrollViewItemSkill>> _visibleItems;
  std::vector<Engine::Ref<UiFrameScrollViewItemSkill>> _poolItems;
};

class UiPopupCaptainSkillList : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainSkillList";
  static constexpr int32_t kTextTitle = 100560;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupCaptainSkillList() = default;
  UiPopupCaptainSkillList(const UiPopupCaptainSkillList&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<UiFramsScrollViewSkillList> uiframeList;

  UiPopupCaptainSkillList& SetContent(const std::string& heroListKey);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Fill(bool resetScroll);

  std::string _heroListKey;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
