/*
 * Declares a popup with widgets bound by name and private state that SetContent fills and the
 * click handlers read. Until SetContent has found a captain and the rows, both the upgrade and the
 * exchange click return without effect.
 */
#pragma once
// One captain skill raised a level: the descriptions now and next, the need
// item held against the need (too few lead to where to get it), the common
// piece exchange, or why it cannot be raised. The spent items fly off before
// the popup closes.
#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Table {
struct skill_heroTableItem;
struct skill_hero_skill_need_numTableItem;
}  // namespace Zov::Table
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Zov::Scene::Ui::Content {
class UiCaptainSkill;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainUpgradeSkill : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainUpgradeSkill";
  // Same effect name as UiFrameCaptainDeductionItem uses for the star-up.
  static constexpr const char* kDeductionEffect = "fx_ui_common_deduction";
  static constexpr int32_t kSoundUpgrade = 306026;
  // Used when the captain is missing or lacks the skill; an owned skill at its maximum keeps
  // kTextTitle.
  static constexpr int32_t kTextTitleLocked = 105746;
  static constexpr int32_t kTextTitle = 102453;
  // Replaces both the current and the next heading while the skill is not owned.
  static constexpr int32_t kTextNotOwned = 103194;
  static constexpr int32_t kTextCurrent = 102454;
  static constexpr int32_t kTextNext = 101937;
  static constexpr int32_t kTextNotAcquired = 105748;
  // A format text, filled with the star passed to SetContent.
  static constexpr int32_t kTextUnlockStar = 105747;
  static constexpr int32_t kTextMaxLevel = 102447;
  static constexpr int32_t kTextUpgrade = 100100;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextExchange = 102802;
  // A format text, filled with the captain's escaped name.
  static constexpr int32_t kTextDeparted = 104045;

  UiPopupCaptainUpgradeSkill() = default;
  UiPopupCaptainUpgradeSkill(const UiPopupCaptainUpgradeSkill& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelSkillName;
  Engine::Ref<UiCaptainSkill> skillIcon;
  Engine::Ref<Widgets::Label> labelCurrentDesc;
  Engine::Ref<Widgets::Widget> widgetNext;
  Engine::Ref<Widgets::Label> labelNextDesc;
  Engine::Ref<Widgets::Widget> widgetItem;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<Widgets::Widget> widgetExchange;
  Engine::Ref<Widgets::Sprite> spriteCommonItem;
  Engine::Ref<Widgets::Button> buttonExchange;
  Engine::Ref<Widgets::Label> labelExchange;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Label> labelLock;
  Engine::Ref<Widgets::Button> buttonUpgrade;
  Engine::Ref<Widgets::Label> labelUpgrade;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<Widgets::Button> buttonClose;
  // Parent for the deduction effect; if empty, the effect plays without being attached here.
  Engine::Ref<Widgets::Widget> widgetEffectPivot;

  // skillLevel is the level now, before the upgrade. skillStar is used only for the locked text.
  // An empty heroId counts as no captain.
  UiPopupCaptainUpgradeSkill& SetContent(const std::string& heroId, const std::string& skillKey, int32_t skillLevel,
                                         int32_t skillStar);
  void RefreshNeedCount();
  // True when the captain has the skill and it is below its maximum level; it says nothing about
  // the pieces held.
  bool IsUpgradableSkill() const { return _isUpgradableSkill; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickUpgrade();
  void OnClickExchange();
  void OnUpgraded();
  int32_t NeedCount() const;
  int32_t HeldNeedItems() const;

  // Set from the upgrade event until the popup closes; while set, upgrade touches are ignored.
  std::shared_ptr<Effect::EffectFrame::EffectHandlerCore> _effectHandlerDeduction;
  // Empty when no captain or base row was found, which turns both click handlers into no-ops.
  std::string _heroListKey;
  // Null for an empty or unknown skill key, as is the need row below; users test them before
  // reading.
  Table::RowRef<Table::skill_heroTableItem> _skillHeroItem;
  Table::RowRef<Table::skill_hero_skill_need_numTableItem> _skillHeroNeedNumItem;
  // Only SetContent changes it; the upgrade event does not raise it.
  int32_t _currentSkillLevel = 0;
  bool _isUpgradableSkill = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
