/*
 * Declares the frames of the fleet tab and the interface through which the detail popup gets its
 * data. The tab owns the list of kind rows and passes everything on: heroes to the captain frame,
 * ships and abilities to the rows. Columns are numbered 0 for left and 1 for right throughout.
 * Setters return the object itself so that calls can be chained, and the heroes, ships and
 * abilities are passed as plain pointers or references that these classes do not keep as members.
 * Public Refs are the widgets registered for the templates, while private members hold run-time
 * state.
 */
#pragma once
// The fleet information tab of a war report: the captains of both columns
// with their skills (those that did not count for the column grey), then one
// row per ship kind with each column's two highest-grade ships and the
// column's abilities for that kind. A row's detail button asks the server
// for the per-participant figures and opens the war detail popup.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"
#include "screens/mail/reports/mail_war_records.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
}
class XUIGrayScaler;
namespace Zov::Table {
struct skill_heroTableItem;
}
namespace Zov::Data::Source::Packet {
struct hero;
struct MailWarAbilityInfo;
struct MailWarShipAbilityInfo;
struct WarDetail;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui::Utility {
// Only declared here, so the frames that own pools through unique_ptr define their constructors
// and destructors in the source file, where the pool type is complete.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// A column's departed ships by kind, each kind's ships by grade from the highest.
using MailWarShipsByKind = std::map<int32_t, std::vector<MailWarShipInformation>>;

// One skill icon with its level, taken from a column's pool and filled again for each report. The
// grey state is remembered so that it can be asked for through IsGray.
class UiFrameBattleReportCaptainSkillItem : public Vantel::Framework::UI::UiFrame,
                                            public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReportCaptainSkillItem";

  UiFrameBattleReportCaptainSkillItem() = default;
  // Leaves out the scaler and the grey flag: a clone looks up the scaler among its own components
  // and counts as not grey until SetSkill is called.
  UiFrameBattleReportCaptainSkillItem(const UiFrameBattleReportCaptainSkillItem& other);
  ~UiFrameBattleReportCaptainSkillItem() override;

  Engine::Ref<Widgets::Sprite> spriteSkill;
  Engine::Ref<Widgets::Sprite> spriteIconTarget;
  Engine::Ref<Widgets::Label> labelSkillLevel;

  // Hides the level label while the icon is grey. The table row is only read during the call and
  // is not kept.
  UiFrameBattleReportCaptainSkillItem& SetSkill(const Table::skill_heroTableItem& row, int32_t level, bool gray);
  bool IsGray() const { return _gray; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Found on the icon's own object, in Awake or at the first SetSkill, and may stay empty; the
  // icon then keeps its colours although IsGray reports true.
  Engine::Ref<XUIGrayScaler> _grayScaler;
  bool _gray = false;
};

// Compares the captains of both sides, each with a sub-captain. Every column has one pool of skill
// icons, shared by its two heroes, and SetCaptain empties the column before filling it, so the two
// columns can be filled in either order.
class UiFrameBattleReportCaptainInformation : public Vantel::Framework::UI::UiFrame,
                                              public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReportCaptainInformation";
  static constexpr int32_t kTextTitle = 100182;

  UiFrameBattleReportCaptainInformation();
  // Written by hand because the pools cannot be copied; only the widget references go over to the
  // clone.
  UiFrameBattleReportCaptainInformation(const UiFrameBattleReportCaptainInformation& other);
  ~UiFrameBattleReportCaptainInformation() override;

  Engine::Ref<Widgets::Label> labelTitle;
  // Two each: the left column, then the right.
  std::vector<Engine::Ref<UiCaptain>> captainCaptainProfile;
  std::vector<Engine::Ref<Widgets::Label>> labelCaptainNickname;
  std::vector<Engine::Ref<Widgets::Table>> tableCaptainSkills;
  std::vector<Engine::Ref<UiCaptain>> captainSubCaptainProfile;
  std::vector<Engine::Ref<Widgets::Label>> labelSubCaptainNickname;
  std::vector<Engine::Ref<Widgets::Table>> tableSubCaptainSkill;
  // The pattern from which both pools make their icons. Without it the cards and names are still
  // filled, but no skills appear.
  Engine::Ref<UiFrameBattleReportCaptainSkillItem> uiframeSkill;

  // A column that shows a team member who does not lead has every skill grey
  // but those that raise a team's ship capacity.
  UiFrameBattleReportCaptainInformation& SetCaptain(int32_t column, const Data::Source::Packet::hero* captain,
                                                    const Data::Source::Packet::hero* subCaptain, bool isLeader);
  // Returns all icons of one column to its pool; SetCaptain does this itself at the start.
  void AllPush(int32_t column);
  void Reset() {}
  // The icons in use in a column, captain and sub-captain together; empty for a column other than
  // 0 or 1.
  std::vector<Engine::Ref<UiFrameBattleReportCaptainSkillItem>> VisibleSkills(int32_t column) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  using SkillPool = Utility::UiFrameItemPool<UiFrameBattleReportCaptainSkillItem>;
  // May return null, so each caller tests the result.
  SkillPool* PoolOf(int32_t column);
  // This frame's own widget, whose transform is where returned icons are parked.
  Engine::Ref<Widgets::Widget> _widget;
  std::unique_ptr<SkillPool> _pools[2];
};

// One line of the ability comparison: a title and a value for each column. It keeps no state
// beyond its labels, so a pooled line is fully renewed by Set.
class UiFrameBattleReportShipAbilityItem : public Vantel::Framework::UI::UiFrame,
                                           public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReportShipAbilityItem";

  UiFrameBattleReportShipAbilityItem() = default;
  UiFrameBattleReportShipAbilityItem(const UiFrameBattleReportShipAbilityItem& other);
  ~UiFrameBattleReportShipAbilityItem() override;

  Engine::Ref<Widgets::Label> labelAbliityName;
  // Indexed by column, left first.
  std::vector<Engine::Ref<Widgets::Label>> labelAbilityValue;

  UiFrameBattleReportShipAbilityItem& SetTitle(const std::string& title);
  // Takes finished text; the percent sign or the dash is already part of it.
  UiFrameBattleReportShipAbilityItem& SetValue(int32_t column, const std::string& value);
  UiFrameBattleReportShipAbilityItem& Set(const std::string& title, const std::string& left, const std::string& right);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One ship kind compared between both sides: up to two ships for each column, then the ability
// lines. Call SetShipType before SetShipInformation, since the kind decides which damage bonus is
// listed first. The lines are pooled, so a row can be filled any number of times.
class UiFrameBattleReportShipInformation : public Vantel::Framework::UI::UiFrame,
                                           public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReportShipInformation";
  static constexpr int32_t kTextShipList = 103619;
  static constexpr int32_t kTextNothing = 100190;
  static constexpr int32_t kTextAttack = 100948;
  static constexpr int32_t kTextDefence = 100958;
  static constexpr int32_t kTextHitPoints = 101100;
  // The text is a format string into which the name of the target kind is put.
  static constexpr int32_t kTextBonusDamage = 103620;

  UiFrameBattleReportShipInformation();
  UiFrameBattleReportShipInformation(const UiFrameBattleReportShipInformation& other);
  ~UiFrameBattleReportShipInformation() override;

  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Label> labelTitleName;
  Engine::Ref<Widgets::Sprite> spriteTitleIcon;
  Engine::Ref<Widgets::Label> labelTitleShipList;
  // Two each: the left column, then the right.
  std::vector<Engine::Ref<Widgets::Table>> tableShips;
  std::vector<Engine::Ref<Widgets::Widget>> widgetFirstShip;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteFirstShipTier;
  std::vector<Engine::Ref<Widgets::Label>> labelFirstShipTier;
  std::vector<Engine::Ref<Widgets::Label>> labelFirstShipCount;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonDetailShipInformation;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSecondShip;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteSecondShipTier;
  std::vector<Engine::Ref<Widgets::Label>> labelSecondShipTier;
  std::vector<Engine::Ref<Widgets::Label>> labelSecondShipCount;
  std::vector<Engine::Ref<Widgets::Widget>> widgetNothingShip;
  std::vector<Engine::Ref<Widgets::Label>> labelNothing;
  // Kept as the last child of the table; its y position after the layout gives the height of the
  // row.
  Engine::Ref<Widgets::Widget> widgetBottom;
  // Parent for lines not in use, which keeps them out of the table's layout.
  Engine::Ref<Widgets::Widget> widgetPool;
  Engine::Ref<UiFrameBattleReportShipAbilityItem> uiframeShipAbility;

  UiFrameBattleReportShipInformation& SetShipType(int32_t kind);
  UiFrameBattleReportShipInformation& SetMailId(const std::string& mailId);
  // The lists may be null or empty, which both mean no ships. A side with a ship total below 1
  // shows dashes for its abilities even if some are passed in.
  UiFrameBattleReportShipInformation& SetShipInformation(const std::vector<MailWarShipInformation>* left,
                                                         const Data::Source::Packet::MailWarAbilityInfo* leftAbility,
                                                         const std::vector<MailWarShipInformation>* right,
                                                         const Data::Source::Packet::MailWarAbilityInfo* rightAbility);
  // Switches the panels by the number of list entries, and expects the highest grade first.
  void SetShipList(int32_t column, const std::vector<MailWarShipInformation>* ships);
  // Kind 1 hits kind 4 harder, kind 2 kind 1, kind 4 kind 2; other kinds none (0).
  static int32_t GetIncreaseDamageTargetShipType(int32_t kind);
  // Gives 0 for null abilities and for a target outside 1 to 4.
  static float GetIncreaseDamageAbilityValue(int32_t target, const Data::Source::Packet::MailWarAbilityInfo* ability);
  static std::string GetIncreaseDamageAbilityTitle(int32_t target);
  // Takes a line from the pool and puts it into the table; empty if there is no line template.
  Engine::Ref<UiFrameBattleReportShipAbilityItem> GetShipAbliityItem();
  void AllPushShipAbilityItems();
  std::vector<Engine::Ref<UiFrameBattleReportShipAbilityItem>> VisibleAbilities() const;
  int32_t ShipType() const { return _shipType; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  void OnClickDetail();
  Engine::Ref<Widgets::Widget> _widget;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleReportShipAbilityItem>> _pool;
  // 0 until SetShipType is called; that value has no damage target.
  int32_t _shipType = 0;
  // The row's own copy of the id, read when a detail button is clicked.
  std::string _mailId;
};

// What the war detail popup takes when it opens.
class IUiMailWarDetailPopUp {
 public:
  virtual ~IUiMailWarDetailPopUp() = default;
  virtual void Set(const std::vector<Data::Source::Packet::WarDetail>& details) = 0;
};

// The tab as a whole. Give it the mail id first, then the fleets; the captains can be set before
// or after, as they do not touch the rows. The kind rows are made at the first SetFleetInformation
// and kept for later reports.
class UiframeBattleReportFleetInformation : public Vantel::Framework::UI::UiFrame,
                                            public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiframeBattleReportFleetInformation";
  // The popup's class is looked up by this name when the answer arrives, so it has to match the
  // name under which the popup is registered.
  static constexpr const char* kWarDetailPopUp = "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailWarDetailPopUp";

  UiframeBattleReportFleetInformation();
  UiframeBattleReportFleetInformation(const UiframeBattleReportFleetInformation& other);
  ~UiframeBattleReportFleetInformation() override;

  // The hidden pattern of the kind rows; it is copied and never filled itself.
  Engine::Ref<UiFrameBattleReportShipInformation> uiframeShipInformation;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameBattleReportCaptainInformation> uiframeCaptainInformation;
  Engine::Ref<Widgets::Widget> widgetBottom;

  UiframeBattleReportFleetInformation& SetMailId(const std::string& mailId);
  UiframeBattleReportFleetInformation& SetCaptainInformation(const Data::Source::Packet::hero* leftCaptain,
                                                             const Data::Source::Packet::hero* leftSubCaptain,
                                                             bool leftIsLeader,
                                                             const Data::Source::Packet::hero* rightCaptain,
                                                             const Data::Source::Packet::hero* rightSubCaptain,
                                                             bool rightIsLeader);
  // The kind rows in their shown order: kinds 1, 2, 4, then 3.
  UiframeBattleReportFleetInformation& SetFleetInformation(const MailWarShipsByKind& leftShips,
                                                           const Data::Source::Packet::MailWarShipAbilityInfo* leftAbility,
                                                           const MailWarShipsByKind& rightShips,
                                                           const Data::Source::Packet::MailWarShipAbilityInfo* rightAbility);
  // In shown order, so index 2 is kind 4. Empty before the first fill, and shorter than four if a
  // row could not be made.
  const std::vector<Engine::Ref<UiFrameBattleReportShipInformation>>& ShipItems() const { return _shipItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
  // Grows by one for each row made and is never shortened here; the index of a row fixes its kind.
  std::vector<Engine::Ref<UiFrameBattleReportShipInformation>> _shipItems;
  std::string _mailId;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
