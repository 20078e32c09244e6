#pragma once
// The captain information popup: a compact, read-only view of one of the
// player's captains (by its `hero_base` key) in five sections: statistics
// with the captain's icon, star progress with the pieces owned, skills, the
// six equipment slots and the active equipment sets. Its captain-setting
// button leads to the full captain information page.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Button;
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui {
class UiIconCaptain;
}
namespace Zov::Scene::Ui::Content::Module::MotherTower {
class UiFrameCaptainEquipmentSlot;
}

namespace Zov::Scene::Ui::Content::Popup {

using HeroRef = Data::Target::DataHero::Hero;

// The four stats and the captain's icon (taken from the icon pool once).
class UiPopupCaptainInfoStats : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfoStats";
  static constexpr int32_t kTextCommand = 100331;
  static constexpr int32_t kTextSpeed = 100337;
  static constexpr int32_t kTextAttack = 101661;
  static constexpr int32_t kTextDefence = 100335;

  UiPopupCaptainInfoStats() = default;
  // A copy takes an icon of its own when it first shows a captain.
  UiPopupCaptainInfoStats(const UiPopupCaptainInfoStats& other);

  Engine::Ref<Widgets::Widget> widgetCaptain;
  Engine::Ref<Widgets::Label> labelCommandTitle;
  Engine::Ref<Widgets::Label> labelSpeedTitle;
  Engine::Ref<Widgets::Label> labelAttackTitle;
  Engine::Ref<Widgets::Label> labelDefenceTitle;
  Engine::Ref<Widgets::Label> labelCommand;
  Engine::Ref<Widgets::Label> labelSpeed;
  Engine::Ref<Widgets::Label> labelAttack;
  Engine::Ref<Widgets::Label> labelDefence;

  void SetHero(const HeroRef& hero);
  // The frame's captain icon; none when the pool had no template.
  Engine::Ref<UiIconCaptain> IconCaptain() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  IconHandle<UiIconCaptain> _iconCaptain;
};

// The pieces owned against the next star's need, and the lit stars.
class UiPopupCaptainInfoStarup : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfoStarup";
  static constexpr int32_t kTextTitle = 105762;

  UiPopupCaptainInfoStarup() = default;
  UiPopupCaptainInfoStarup(const UiPopupCaptainInfoStarup&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::ProgressBar> progressBar;
  Engine::Ref<Widgets::Sprite> spriteItem;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStar;

  void SetHero(const HeroRef& hero);
  // The item the icon shows (0 for none yet).
  int32_t ShownItem() const { return _shownItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _shownItem = 0;
};

// One skill place: the ability icon, the lock mark and the level.
class UiPopupCaptainInfoSkillItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfoSkillItem";

  UiPopupCaptainInfoSkillItem() = default;
  UiPopupCaptainInfoSkillItem(const UiPopupCaptainInfoSkillItem&) = default;

  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Label> labelLevel;

  // Shows only what the key, the level, hasSkill and isHeroAccquired give;
  // a key without a `skill_hero` row changes nothing.
  void Set(const std::string& heroId, const std::string& skillKey, int32_t skillLevel, int32_t skillStar,
           bool hasSkill, bool isUpgradable, bool isHeroAccquired);
  const std::string& SkillKey() const { return _skillKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _skillKey;
};

// Every skill the captain has or gains at a later star, by unlock star.
class UiPopupCaptainInfoSkill : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfoSkill";
  static constexpr int32_t kTextTitle = 105763;

  UiPopupCaptainInfoSkill() = default;
  UiPopupCaptainInfoSkill(const UiPopupCaptainInfoSkill&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  std::vector<Engine::Ref<UiPopupCaptainInfoSkillItem>> skillItems;

  void SetHero(const HeroRef& hero);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::string _heroListKey;
  // Skill key to the star at which the captain gains it.
  std::map<std::string, int32_t> _skillStars;
};

// The captain's six equipment slots.
class UiPopupCaptainInfoEquipmentSlots : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfoEquipmentSlots";
  static constexpr int32_t kTextTitle = 102984;
  using Slot = Module::MotherTower::UiFrameCaptainEquipmentSlot;

  UiPopupCaptainInfoEquipmentSlots() = default;
  UiPopupCaptainInfoEquipmentSlots(const UiPopupCaptainInfoEquipmentSlots&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Slot> uiframeWeapon;
  Engine::Ref<Slot> uiframeHelmet;
  Engine::Ref<Slot> uiframeArmor;
  Engine::Ref<Slot> uiframeGlove;
  Engine::Ref<Slot> uiframePants;
  Engine::Ref<Slot> uiframeAccesory;

  void SetHero(const HeroRef& hero);
  // Every slot without its captain (see UiFrameCaptainEquipmentSlot::Unset).
  void Unset();
  // Equipment code to slot, built on first use.
  const std::vector<std::pair<int32_t, Engine::Ref<Slot>>>& slots();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<std::pair<int32_t, Engine::Ref<Slot>>> _slots;
};

// The active equipment sets, one place each, with their bonuses as a tooltip.
class UiPopupCaptainInfoSetInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfoSetInfo";
  static constexpr int32_t kTextTitle = 105045;

  UiPopupCaptainInfoSetInfo() = default;
  UiPopupCaptainInfoSetInfo(const UiPopupCaptainInfoSetInfo&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  // Per set place: the part shown with a set, the part shown without, the name.
  std::vector<Engine::Ref<Widgets::Widget>> widgetSet;
  std::vector<Engine::Ref<Widgets::Widget>> widgetEmpty;
  std::vector<Engine::Ref<Widgets::Label>> labelSetName;

  void SetHero(const HeroRef& hero);
  // The tooltip text of each shown set, as last set (for its title and body).
  struct Shown {
    std::string title;
    std::string text;
  };
  const std::vector<Shown>& ShownSets() const { return _shown; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Shown> _shown;
};

class UiPopupCaptainInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfo";
  static constexpr int32_t kTextTitle = 102446;
  static constexpr int32_t kTextCaptainSetting = 105764;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr const char* kNodeCaptainInfo = "Zov.Shortcut.Node.OpenUiCaptainInfo";

  UiPopupCaptainInfo() = default;
  UiPopupCaptainInfo(const UiPopupCaptainInfo&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonCaptainSetting;
  Engine::Ref<Widgets::Label> labelCaptainSetting;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<UiPopupCaptainInfoStats> uiframeStats;
  Engine::Ref<UiPopupCaptainInfoStarup> uiframeStarup;
  Engine::Ref<UiPopupCaptainInfoSkill> uiframeSkill;
  Engine::Ref<UiPopupCaptainInfoEquipmentSlots> uiframeEquipmentSlots;
  Engine::Ref<UiPopupCaptainInfoSetInfo> uiframeSetInfo;

  void InitializePage() override;
  // Stores the key and refreshes.
  void SetContent(const std::string& heroKey);
  // Fills the sections for the captain of the key; nothing changes when the
  // player's list holds no captain of it.
  void Refresh();
  const std::string& HeroKey() const { return _heroKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _heroKey;
  // The list key of the captain shown last (the captain-setting button's).
  std::string _heroListKey;
};

}  // namespace Zov::Scene::Ui::Content::Popup
