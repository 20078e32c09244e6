#pragma once
// Every skill a captain has or can unlock: the skill strip of the captain
// information page (one place per skill, in unlock order) opens the skill
// list popup, whose rows tell each skill's level and description, the star
// that unlocks it, a red dot when it can be upgraded now, and either its top
// level or the upgrade button.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiCaptainSkill;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content
namespace Zov::Table {
struct hero_baseTableItem;
struct skill_heroTableItem;
}  // namespace Zov::Table
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

// One skill of the list.
class UiFrameScrollViewItemSkill : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameScrollViewItemSkill";
  static constexpr int32_t kTextLevel = 103026;
  static constexpr int32_t kTextUnlockFirstStar = 102427;
  static constexpr int32_t kTextUnlockStar = 102428;
  static constexpr int32_t kTextMaxLevel = 102447;
  static constexpr int32_t kTextUpgrade = 100100;

  UiFrameScrollViewItemSkill() = default;
  UiFrameScrollViewItemSkill(const UiFrameScrollViewItemSkill& other);
  ~UiFrameScrollViewItemSkill() override;

  Engine::Ref<Content::UiCaptainSkill> skill;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<Widgets::Label> labelMaxLevel;
  Engine::Ref<Widgets::Sprite> spriteRedDot;
  // Greyed for a skill not learned yet.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUpgrade;
  Engine::Ref<Widgets::Label> labelUpgrade;

  UiFrameScrollViewItemSkill& Set(const std::string& heroId, const std::string& skillKey, int32_t skillStar,
                                  int32_t skillLevel, bool hasSkill, bool isUpgradable);
  const std::string& SkillKey() const { return _skillKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickUpgrade();
  Table::RowRef<Table::hero_baseTableItem> _heroBaseItem;
  Table::RowRef<Table::skill_heroTableItem> _skillHeroItem;
  int32_t _curSkillLevel = 1;
  int32_t _skillStar = 1;
  std::string _skillKey;
};

class UiFramsScrollViewSkillList : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFramsScrollViewSkillList";

  UiFramsScrollViewSkillList() = default;
  UiFramsScrollViewSkillList(const UiFramsScrollViewSkillList& other);
  ~UiFramsScrollViewSkillList() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameScrollViewItemSkill> uiframeSkill;

  // The captain's skills, rebuilt; with `isResetScroll` the view goes back
  // to its start. No captain: an empty list.
  void Set(std::shared_ptr<Data::Target::DataHero::Hero> heroInformation, bool isResetScroll);
  const std::vector<Engine::Ref<UiFrameScrollViewItemSkill>>& VisibleSkills() const { return _visibleSkills; }
  size_t PooledCount() const { return _poolSkills.size(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Data::Target::DataHero::Hero> _heroInformation;
  std::vector<std::pair<std::string, int32_t>> _skillDictionary;
  std::vector<Engine::Ref<UiFrameScrollViewItemSkill>> _visibleSkills;
  std::vector<Engine::Ref<UiFrameScrollViewItemSkill>> _poolSkills;
};

class UiPopupCaptainSkillList : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainSkillList";
  static constexpr int32_t kTextTitle = 100560;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupCaptainSkillList() = default;
  UiPopupCaptainSkillList(const UiPopupCaptainSkillList& other);
  ~UiPopupCaptainSkillList() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<UiFramsScrollViewSkillList> uiframeSkillList;

  // The captain of this list key, the view back at its start.
  UiPopupCaptainSkillList& SetContent(const std::string& heroListKey);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Data::Target::DataHero::Hero> FindHero() const;
  std::string _heroListKey;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// One slot of the skill strip: the skill's icon and level and a red dot
// when it can be upgraded; a touch opens the upgrade popup.
class UiFrameCaptainSkillItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSkillItem";

  UiFrameCaptainSkillItem() = default;
  UiFrameCaptainSkillItem(const UiFrameCaptainSkillItem& other);
  ~UiFrameCaptainSkillItem() override;

  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Content::UiCaptainSkill> uiCaptainSkill;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Content::UiReddot> uiReddot;

  // `heroId` is the captain's `hero_base` key.
  void Set(const std::string& heroId, const std::string& skillKey, int32_t skillLevel, int32_t skillStar,
           bool hasSkill, bool isUpgradable);
  const std::string& SkillKey() const { return _skillKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClick();
  std::string _heroId;
  std::string _skillKey;
  int32_t _skillLevel = 1;
  int32_t _skillStar = 1;
};

// The skill strip of the captain information page: the first skills in
// unlock order, one slot each, a red dot when any skill can be upgraded, and
// the button that opens the list of every skill.
class UiFrameCaptainSkill : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSkill";
  static constexpr int32_t kTextTitle = 100560;

  UiFrameCaptainSkill() = default;
  UiFrameCaptainSkill(const UiFrameCaptainSkill& other);
  ~UiFrameCaptainSkill() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonInformation;
  Engine::Ref<Content::UiReddot> uiReddot;
  Engine::Ref<Widgets::Grid> grid;
  std::vector<Engine::Ref<UiFrameCaptainSkillItem>> uiframeSkillItems;

  void SetHero(std::shared_ptr<Data::Target::DataHero::Hero> hero);
  // The skill keys of the shown slots, in slot order.
  std::vector<std::string> ShownSkills() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Reposition();
  Engine::Routine RepositionNextFrame();

  std::vector<std::pair<std::string, int32_t>> _skillDictionary;
  std::string _heroListKey;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
