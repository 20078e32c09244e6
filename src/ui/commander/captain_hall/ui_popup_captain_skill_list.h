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
#include "platform/engine/math.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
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
  // The upgrade button of a skill not learned yet.
  static constexpr float kGreyLevel = 0.5f;

  // What the upgrade popup is opened with.
  struct UpgradeSkill {
    std::string heroKey;
    std::string skillKey;
    int32_t skillLevel = 1;
    int32_t skillStar = 1;
  };

  UiFrameScrollViewItemSkill() = default;
  UiFrameScrollViewItemSkill(const UiFrameScrollViewItemSkill& other);
  ~UiFrameScrollViewItemSkill() override;

  Engine::Ref<Content::UiCaptainSkill> skill;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<Widgets::Label> labelMaxLevel;
  Engine::Ref<Widgets::Sprite> spriteRedDot;
  Engine::Ref<Widgets::Button> buttonUpgrade;
  Engine::Ref<Widgets::Sprite> spriteUpgrade;
  Engine::Ref<Widgets::Label> labelUpgrade;

  void Set(const std::string& heroKey, const std::string& skillKey, int32_t skillStar, int32_t skillLevel,
           bool hasSkill, bool isUpgradable);
  const std::string& SkillKey() const { return _upgrade.skillKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickUpgrade();
  UpgradeSkill _upgrade;
  bool _hasSkill = false;
  // The button's own colour, kept for the learned skills.
  Engine::Color _upgradeColor = Engine::Color::white();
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

  UiPopupCaptainSkillList() = default;
  UiPopupCaptainSkillList(const UiPopupCaptainSkillList& other);
  ~UiPopupCaptainSkillList() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<UiFramsScrollViewSkillList> uiframeSkillList;

  UiPopupCaptainSkillList& SetHeroListKey(const std::string& heroListKey);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Data::Target::DataHero::Hero> FindHero() const;
  std::string _heroListKey;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// The skill strip of the captain information page: one place per skill in
// unlock order; a touch opens the skill list.
class UiFrameCaptainSkill : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSkill";

  UiFrameCaptainSkill() = default;
  UiFrameCaptainSkill(const UiFrameCaptainSkill& other);
  ~UiFrameCaptainSkill() override;

  std::vector<Engine::Ref<Content::UiCaptainSkill>> skillPlaces;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteRedDots;
  Engine::Ref<Widgets::Button> buttonSkillList;

  void SetHero(std::shared_ptr<Data::Target::DataHero::Hero> hero);
  // The skill keys shown, in place order.
  std::vector<std::string> ShownSkills() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Data::Target::DataHero::Hero> _hero;
  std::vector<std::string> _shown;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
