/*
 * Declares the popup and the five frame classes it is assembled from. The popup handles placement
 * and reuse, while each frame only draws what its Set receives; the equipment frame in turn passes
 * each slot on to an item cell. Title and skill clones move between a visible and a pool list
 * through Take and AllPush, and the public accessors expose the visible ones.
 */
#pragma once
// Another player's captain as it was shared into the chat, read-only: the
// header (name, level, kind, grade, stars), the skills with their levels or
// unlock conditions, and the six equipment slots.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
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
namespace Zov::Table {
struct hero_baseTableItem;
}
namespace Zov::Data::Source::Packet {
struct EquipItem;
struct OtherHero;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui::Content {
class UiCaptain;
class UiCaptainSkill;
class UiItem;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

// Gives a frame its constructors, its registered name and the VisitReferences declaration, which
// each class must then define. The name is made by stringizing the argument, so
// UiFrameCaptainOtherTitle yields a FullName ending in ".Popup.UiFrameCaptainOtherTitle"; renaming
// a class therefore changes its registered name too.
#define ZOV_OTHER_FRAME(Class)                                                                   \
  Class() = default;                                                                             \
  Class(const Class&) = default;                                                                 \
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup." #Class; \
  void VisitReferences(Engine::ReferenceVisitor& v) override;

class UiFrameCaptainOtherInfo : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  ZOV_OTHER_FRAME(UiFrameCaptainOtherInfo)
  static constexpr int32_t kTextLevel = 103026;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelKind;
  Engine::Ref<Widgets::Sprite> spriteKind;
  Engine::Ref<Content::UiCaptain> captain;
  // Filled from the front: the sprite at index i is on while i is below the captain's star count,
  // so the element order is the fill order.
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStars;
  void Set(const Data::Source::Packet::OtherHero& hero);
};

class UiFrameCaptainOtherTitle : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  ZOV_OTHER_FRAME(UiFrameCaptainOtherTitle)
  Engine::Ref<Widgets::Label> labelTitle;
  void Set(const std::string& title);
};

// One skill row. Set may run many times on the same clone, so it rewrites all the texts that
// depend on the skill.
class UiFrameCaptainOtherSkill : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  ZOV_OTHER_FRAME(UiFrameCaptainOtherSkill)
  static constexpr int32_t kTextLevel = 103026;
  // Used as it stands when the skill unlocks at star 1; for higher stars kTextUnlockStar is
  // formatted with the star number.
  static constexpr int32_t kTextUnlockFirstStar = 102427;
  static constexpr int32_t kTextUnlockStar = 102428;
  static constexpr int32_t kTextMaxLevel = 102447;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  // Empty when the captain holds the skill.
  Engine::Ref<Widgets::Label> labelCondition;
  // Its text is set once in Awake; Set only switches it on or off.
  Engine::Ref<Widgets::Label> labelMaxLevel;
  Engine::Ref<Content::UiCaptainSkill> skill;
  void Set(const Table::hero_baseTableItem* row, const std::string& skillKey, int32_t skillStar, int32_t skillLevel,
           bool hasSkill);

 protected:
  void Awake() override;
};

class UiFrameCaptainOtherEquipItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  ZOV_OTHER_FRAME(UiFrameCaptainOtherEquipItem)
  Engine::Ref<Widgets::Sprite> spriteSlot;
  Engine::Ref<Content::UiItem> itemSlot;
  // Hidden while the slot has no item.
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;
  // Passing null empties the cell. Returns the cell itself.
  Engine::Ref<UiFrameCaptainOtherEquipItem> Set(int32_t code, const Data::Source::Packet::EquipItem* item);
};

class UiFrameCaptainOtherEquip : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  ZOV_OTHER_FRAME(UiFrameCaptainOtherEquip)
  // Weapon, helmet, armour, pants, gloves, accessory (codes 1601 to 1606).
  std::vector<Engine::Ref<UiFrameCaptainOtherEquipItem>> uiframeEquipItems;
  // Keys are slot codes as decimal text, such as "1601". The item pointers are only read during
  // the call and are not kept.
  void Set(const std::map<std::string, const Data::Source::Packet::EquipItem*>& equips);
};

#undef ZOV_OTHER_FRAME

class UiPopupCaptainOtherInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainOtherInfo";
  static constexpr int32_t kTextName = 102446;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextSkills = 100560;
  static constexpr int32_t kTextEquipment = 100300;

  UiPopupCaptainOtherInfo() = default;
  UiPopupCaptainOtherInfo(const UiPopupCaptainOtherInfo&) = default;

  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  // Parent for frames that are not in use; the popup's own transform takes its place when this is
  // unset.
  Engine::Ref<Widgets::Widget> widgetItems;
  // This instance is itself moved into the table and filled, as is uiframeEquip; neither is
  // cloned.
  Engine::Ref<UiFrameCaptainOtherInfo> uiframeInfo;
  Engine::Ref<UiFrameCaptainOtherEquip> uiframeEquip;
  // Source for title clones, kept hidden; uiframeSkill plays the same part for skills.
  Engine::Ref<UiFrameCaptainOtherTitle> uiframeTitle;
  Engine::Ref<UiFrameCaptainOtherSkill> uiframeSkill;
  Engine::Ref<Widgets::ScrollView> scrollView;
  // When unset, frames are placed directly under the popup and no layout is run.
  Engine::Ref<Widgets::Table> table;

  void SetContent(const Data::Source::Packet::OtherHero& otherHero);
  // The same, as openers that do not link this popup send it by name ("SetContent").
  void SetContentByMessage(const Data::Source::Packet::OtherHero& otherHero);
  // SetContent calls this before it places anything.
  void AllPush();
  // Returns the live list, whose contents change with the next SetContent or AllPush; the same
  // holds for Titles.
  const std::vector<Engine::Ref<UiFrameCaptainOtherSkill>>& Skills() const { return _visibleSkills; }
  const std::vector<Engine::Ref<UiFrameCaptainOtherTitle>>& Titles() const { return _visibleTitles; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Defined in the source file, so it can be instantiated only there.
  template <class TFrame>
  Engine::Ref<TFrame> Take(std::vector<Engine::Ref<TFrame>>& pool, std::vector<Engine::Ref<TFrame>>& visible,
                           const Engine::Ref<TFrame>& source);

  // A clone sits in one list of its pair at a time: Take moves it from pool to visible and AllPush
  // moves it back. The pool is never trimmed to a size, so it can hold as many clones as the
  // largest captain needed.
  std::vector<Engine::Ref<UiFrameCaptainOtherTitle>> _visibleTitles, _poolTitles;
  std::vector<Engine::Ref<UiFrameCaptainOtherSkill>> _visibleSkills, _poolSkills;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
