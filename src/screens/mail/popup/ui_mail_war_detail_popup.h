/*
 * The popup pools one block for a side, and a block pools name items and ship rows separately.
 * Packet data goes down through the Set methods, kept by the popup as one list for each side, and
 * the chosen Category follows through ChangeCategory and the SetCategory methods. Layout news goes
 * the other way, through the callback that SetOnRepositionItem takes. Scene parts are held as
 * Engine::Ref, pools by unique_ptr.
 */
#pragma once
// The war detail popup: every participant of both sides with the ships each
// brought, in one block per side, the fewest kills first. One button
// switches all ship rows between the totals (sent, active, kills, damaged)
// and the damage (healed, repaired, in the dock, destroyed). Blocks and rows
// are kept on free stacks between uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"
#include "screens/mail/reports/ui_frame_battle_report_fleet_information.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui::Content {
class UiShip;
}
namespace Zov::Data::Source::Packet {
struct WarDetail;
struct WarDetailShipInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui::Utility {
// Declared but not defined here, so code that creates or destroys a pool needs the full template.
// The two classes owning pools therefore declare their constructors and destructors here and
// define them out of line.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail {

enum class Category : int32_t { TotalInformation = 0, DamageInformation = 1 };

// One participant's name. The colour comes from the caller, so the item knows nothing of sides;
// the block's GetColor gives the colour for a side.
class UiMailWarDetailUserNameSlotItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailWarDetailUserNameSlotItem";
  UiMailWarDetailUserNameSlotItem() = default;
  UiMailWarDetailUserNameSlotItem(const UiMailWarDetailUserNameSlotItem& other);
  ~UiMailWarDetailUserNameSlotItem() override;

  Engine::Ref<Widgets::Label> labelName;

  UiMailWarDetailUserNameSlotItem& Set(const std::string& nickname, const Engine::Color& color);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A captain skill of a participant: its icon and level. The war detail
// popup does not place it.
class UiMailWarDetailUserSlotItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailWarDetailUserSlotItem";
  UiMailWarDetailUserSlotItem() = default;
  UiMailWarDetailUserSlotItem(const UiMailWarDetailUserSlotItem& other);
  ~UiMailWarDetailUserSlotItem() override;

  Engine::Ref<Widgets::Sprite> spriteSkill;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;

  // No key: icon and level hidden. A key: the skill's ability icon (none
  // when the key has no skill_hero row) and the level as plain digits.
  UiMailWarDetailUserSlotItem& Set(const std::string& skillKey, int32_t level);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The row for one ship key. Set takes the key with its numbers and SetCategory the view to show;
// both return the row, so the calls can be chained.
class UiMailWarDetailShipSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailWarDetailShipSlot";
  UiMailWarDetailShipSlot() = default;
  UiMailWarDetailShipSlot(const UiMailWarDetailShipSlot& other);
  ~UiMailWarDetailShipSlot() override;

  Engine::Ref<UiShip> uiShip;
  Engine::Ref<Widgets::Table> table;
  // The totals are on this line, the damage on the next. They are eight separate labels rather
  // than four shared ones, so a row can hold both sets of numbers at once.
  Engine::Ref<Widgets::Label> labelTotal, labelActive, labelKill, labelDamage;
  Engine::Ref<Widgets::Label> labelHeal, labelRevive, labelInjury, labelDead;
  int32_t ShipKey = 0;

  UiMailWarDetailShipSlot& Set(int32_t shipKey, const Data::Source::Packet::WarDetailShipInfo& info);
  UiMailWarDetailShipSlot& SetCategory(Category category);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
};

// One side of the battle. Names and ship rows come from separate pools, so the lists that Names
// and Ships return do not by themselves tell which ship belongs to which participant.
class UiMailWarDetailSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailWarDetailSlot";
  static constexpr int32_t kTextAttackers = 102766;
  static constexpr int32_t kTextDefenders = 102767;

  UiMailWarDetailSlot();
  UiMailWarDetailSlot(const UiMailWarDetailSlot& other);
  ~UiMailWarDetailSlot() override;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFold;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<UiMailWarDetailUserNameSlotItem> uiframeUserName;
  Engine::Ref<UiMailWarDetailShipSlot> uiframeShip;
  Engine::Ref<Widgets::Widget> widgetOn;
  Engine::Ref<Widgets::Table> table;

  UiMailWarDetailSlot& Set(bool isAttack, const std::vector<Data::Source::Packet::WarDetail>& details);
  UiMailWarDetailSlot& SetCategory(Category category);
  UiMailWarDetailSlot& SetOnRepositionItem(std::function<void()> action);
  static Engine::Color GetColor(bool bAttack);
  // Returned by value: adding to or clearing the list leaves the pool as it was.
  std::vector<Engine::Ref<UiMailWarDetailUserNameSlotItem>> Names() const;
  std::vector<Engine::Ref<UiMailWarDetailShipSlot>> Ships() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The pool pointers below are null until something creates the pools, so this has to come before
  // their first use.
  void EnsurePools();
  void Reposition();
  std::unique_ptr<Utility::UiFrameItemPool<UiMailWarDetailUserNameSlotItem>> _names;
  std::unique_ptr<Utility::UiFrameItemPool<UiMailWarDetailShipSlot>> _ships;
  // What the callback captures lives as long as it stays here. Calling an empty std::function
  // throws, so it has to be tested before a call.
  std::function<void()> _onRepositionItem;
};

class UiMailWarDetailPopUp : public PopupContent, public Mail::IUiMailWarDetailPopUp {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailWarDetailPopUp";
  static constexpr int32_t kTextTitle = 103027;

  UiMailWarDetailPopUp();
  UiMailWarDetailPopUp(const UiMailWarDetailPopUp& other);
  ~UiMailWarDetailPopUp() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  std::vector<Engine::Ref<Widgets::Label>> labelColumnTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeCategory;
  Engine::Ref<Widgets::Widget> widgetMiddle;
  Engine::Ref<UiMailWarDetailSlot> uiframeTeamItem;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;

  void Set(const std::vector<Data::Source::Packet::WarDetail>& details) override;
  void ChangeCategory(Category category);
  void OnRepositionItem();
  // By the kills over all of a participant's ships: negative when a has fewer.
  static int SortUser(const Data::Source::Packet::WarDetail& a, const Data::Source::Packet::WarDetail& b);
  Category CurrentCategory() const { return _currentCategory; }
  std::vector<Engine::Ref<UiMailWarDetailSlot>> Blocks() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void EnsurePool();
  std::unique_ptr<Utility::UiFrameItemPool<UiMailWarDetailSlot>> _blocks;
  // The popup's own copies, which outlast the vector given to Set. SortUser answers with a
  // three-way int, not a less-than: kills of 10 against 25 give a negative value. A std::sort
  // predicate has to test for below zero, since a positive int would convert to true as well.
  std::vector<Data::Source::Packet::WarDetail> _attackers, _defenders;
  Category _currentCategory = Category::TotalInformation;
};

}  // namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail
