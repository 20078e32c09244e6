/*
 * Declares a frame whose content depends on one shared captain record. SetInformation stores the
 * record and redraws; the four private click handlers later read it to decide between a message, a
 * popup and a page. The widgets are public members because the source file registers them by name
 * as template fields.
 */
#pragma once
// The information block of the captain information page: name, kind,
// grade, stars, level and experience, with the buttons to rename the
// captain, raise its star, feed it experience items, or, for a captain not
// yet acquired, recruit it or go to the achievement that unlocks it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// The frame holds no subscription of its own, so a change in the captain's data appears only after
// SetInformation is called again.
class UiFrameCaptainInfo : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainInfo";
  // Looked up by name at the time of a press, for star-up as well as for recruiting an open
  // captain.
  static constexpr const char* kStarUpPopup = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainStarUp";
  static constexpr const char* kNodeAchievementMissions = "Zov.Shortcut.Node.OpenUiSectorAchievementMissions";
  // The kText numbers are keys of the localized text table. kTextNeedMaxLevel is a format that
  // takes two numbers, a level and a star.
  static constexpr int32_t kTextAcquire = 102307;
  static constexpr int32_t kTextLocked = 101854;
  static constexpr int32_t kTextAcquireDescription = 102440;
  static constexpr int32_t kTextMaxStar = 100009;
  static constexpr int32_t kTextNeedMaxLevel = 105263;
  static constexpr int32_t kTextMaxLevel = 105264;
  static constexpr int32_t kTextDeparted = 106424;
  static constexpr int32_t kTextExpItems = 100263;
  // An item code, not an item key: the inventory is searched by it, and the first item row with
  // the code supplies the key.
  static constexpr int32_t kHeroExpCode = 1302;

  UiFrameCaptainInfo();
  UiFrameCaptainInfo(const UiFrameCaptainInfo& other);
  ~UiFrameCaptainInfo() override;

  Engine::Ref<Widgets::Label> labelKind;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelMaxLevel;
  Engine::Ref<Widgets::Label> labelExpTitle;
  Engine::Ref<Widgets::Label> labelCurExp;
  Engine::Ref<Widgets::Label> labelMaxExp;
  Engine::Ref<Widgets::Sprite> spriteKind;
  Engine::Ref<Widgets::Sprite> spriteGradeBig;
  Engine::Ref<Widgets::Button> buttonRename;
  Engine::Ref<Widgets::Widget> widgetAcquire;
  Engine::Ref<Widgets::Button> buttonAcquire;
  Engine::Ref<Widgets::Label> labelAcquire;
  Engine::Ref<Widgets::Widget> widgetNew;
  Engine::Ref<Widgets::Label> labelNew;
  Engine::Ref<Widgets::Label> labelAcquireDescription;
  Engine::Ref<Widgets::Widget> widgetExp;
  Engine::Ref<Widgets::Button> buttonExpItem;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarExp;
  Engine::Ref<Widgets::Widget> widgetStarUp;
  Engine::Ref<Widgets::Button> buttonStarUp;
  Engine::Ref<Content::UiReddot> reddotStarUp;
  // Ordered from the first star on, since the position in the vector is compared with the star
  // count. Empty entries are skipped.
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStars;

  // A null captain is allowed: it empties ShownHero and disables the buttons' actions without
  // clearing the texts.
  void SetInformation(const std::shared_ptr<Data::Target::DataHero::Hero>& hero);
  const std::shared_ptr<Data::Target::DataHero::Hero>& ShownHero() const { return _hero; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickRename();
  void OnClickStarUp();
  void OnClickAcquire();
  void OnClickExpItem();

  // Shared with the caller and null until the first SetInformation. Each click handler tests it
  // first.
  std::shared_ptr<Data::Target::DataHero::Hero> _hero;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
