#pragma once
// The captain picker: the player chooses the main captain and the sub captain
// of a fleet among the acquired captains. The dispatch page and the harbour's
// preset editor open it as content, then call SetCaptains, SetCategory and
// SetOnSelected in that order; confirming closes the page and hands the two
// chosen list keys (empty text for an empty slot) to the callback.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/commander/hero.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class BoxCollider;
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiCaptainSkill;
class UiItem;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// One skill of a selection cell: the skill's icon as the player's captain
// has it (locked and grey while not learnt), with its tooltip.
class UiFrameCaptainSelectSkillItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSelectSkillItem";
  UiFrameCaptainSelectSkillItem() = default;
  UiFrameCaptainSelectSkillItem(const UiFrameCaptainSelectSkillItem&) = default;

  Engine::Ref<Content::UiCaptainSkill> captainSkill;

  void Set(const std::string& skillKey, int32_t skillLevel);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A read-only equipment slot of a selection cell: the worn piece with its
// level and a tooltip, an open empty slot, or a locked slot with its opening
// level. It has no touch action of its own; only a worn piece takes touches
// (for its tooltip).
class UiFrameCaptainSelectEquipmentItem : public Vantel::Framework::UI::UiFrame,
                                          public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSelectEquipmentItem";
  using CodeType = Data::Target::DataHero::Hero::CodeType;
  UiFrameCaptainSelectEquipmentItem() = default;
  UiFrameCaptainSelectEquipmentItem(const UiFrameCaptainSelectEquipmentItem&) = default;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Sprite> spriteSilhouette;
  Engine::Ref<Widgets::Sprite> spriteEmpty;
  Engine::Ref<Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;

  // The slot's code, with its silhouette.
  void SetEquipCode(CodeType code);
  void Set(const Data::Target::DataHero::Hero& hero);
  // The touch area of the root widget, found on first use.
  Engine::Ref<Widgets::BoxCollider> colliderRoot();
  CodeType EquipCode() const { return _equipCode; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::BoxCollider> _colliderRoot;
  CodeType _equipCode = CodeType::CaptainWeapon;
};

// One captain of the picker: portrait with card frame, grade, kind, stars,
// position (or flag) icon and level, and the part of the current tab (status
// figures, skills or equipment), with a mark for the main slot, the sub slot
// and the slot being edited.
class UiFrameCaptainSelectItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSelectItem";
  static constexpr int32_t kTextSpeedUnit = 100111;
  static constexpr int32_t kTextCommand = 105807;
  static constexpr int32_t kTextAttack = 105805;
  static constexpr int32_t kTextDefence = 105806;
  static constexpr int32_t kTextSpeed = 105808;
  static constexpr int32_t kTextLevel = 105861;
  static constexpr int32_t kTextEquipment = 105043;
  using OnClick = std::function<void(const std::string& listKey)>;

  UiFrameCaptainSelectItem() = default;
  UiFrameCaptainSelectItem(const UiFrameCaptainSelectItem&) = default;

  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Sprite> spriteCardFrame;
  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Sprite> spriteKind;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStars;
  Engine::Ref<Widgets::Sprite> spritePosition;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevelTitle;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetStatus;
  Engine::Ref<Widgets::Label> labelPower;
  Engine::Ref<Widgets::Label> labelCommandTitle;
  Engine::Ref<Widgets::Label> labelCommand;
  Engine::Ref<Widgets::Label> labelAttackTitle;
  Engine::Ref<Widgets::Label> labelAttack;
  Engine::Ref<Widgets::Label> labelDefenceTitle;
  Engine::Ref<Widgets::Label> labelDefence;
  Engine::Ref<Widgets::Label> labelSpeedTitle;
  Engine::Ref<Widgets::Label> labelSpeed;
  Engine::Ref<Widgets::Widget> widgetSkill;
  // The skills of the captain's row at the highest star, each at the level
  // the captain has it; unused cells hidden.
  std::vector<Engine::Ref<UiFrameCaptainSelectSkillItem>> uiframeSkills;
  Engine::Ref<Widgets::Widget> widgetEquipment;
  Engine::Ref<Widgets::Label> labelEquipmentTitle;
  // The six equipment slots, codes 1601 to 1606 in order.
  std::vector<Engine::Ref<UiFrameCaptainSelectEquipmentItem>> uiframeEquipments;
  Engine::Ref<Widgets::Widget> markMain;
  Engine::Ref<Widgets::Widget> markSub;
  Engine::Ref<Widgets::Widget> markSelected;

  void Set(const std::shared_ptr<Data::Target::DataHero::Hero>& hero);
  // 0 status, 1 skill, 2 equipment: only that part is shown.
  void SetCategory(int32_t category);
  // Each mark is lit when its key is not empty and is this row's captain.
  void SetHighlight(const std::string& mainKey, const std::string& subKey, const std::string& selectedKey);
  void SetOnClickCaptain(OnClick onClick);
  const std::string& CaptainListKey() const { return _listKey; }

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetSkills(const Data::Target::DataHero::Hero& hero, const std::string& listKey);
  std::string _listKey;
  OnClick _onClick;
};

class UiCaptainSelect : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainSelect";
  static constexpr const char* kNodeCaptainList = "Zov.Shortcut.Node.OpenUiCaptainList";
  static constexpr int32_t kTextMainTitle = 105901;
  static constexpr int32_t kTextSubTitle = 105902;
  static constexpr int32_t kTextTabStatus = 100480;
  static constexpr int32_t kTextTabSkill = 100560;
  static constexpr int32_t kTextTabEquipment = 100300;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextSelect = 101656;

  enum class CaptainSlotType : int32_t { Main = 0, Sub = 1 };
  enum class SortType : int32_t { StatusATK = 0, StatusCMD = 1 };
  enum class Category : int32_t { Status = 0, Skill = 1, Equipment = 2 };
  using Filter = std::function<bool(const Data::Target::DataHero::Hero&)>;
  using OnSelected = std::function<void(const std::string& mainListKey, const std::string& subListKey)>;

  UiCaptainSelect() = default;
  UiCaptainSelect(const UiCaptainSelect&) = default;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<UiFrameCaptainSelectItem> itemTemplate;
  std::vector<Engine::Ref<Widgets::Button>> buttonTabs;
  std::vector<Engine::Ref<Widgets::Label>> labelTabs;
  Engine::Ref<Widgets::Button> buttonCaptainList;
  Engine::Ref<Widgets::Button> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<Widgets::Button> buttonSelect;
  Engine::Ref<Widgets::Label> labelSelect;

  UiCaptainSelect& SetCaptains(const std::string& mainCaptainListKey, const std::string& subCaptainListKey,
                               CaptainSlotType captainSlotType, SortType sortType, Filter onIncludeList);
  UiCaptainSelect& SetCategory(Category category);
  UiCaptainSelect& SetOnSelected(OnSelected onSelected);

  void Refresh();
  void RefreshItems();
  void OnChangeCaptainListKey(const std::string& listKey);
  void OnClickSelect();

  static int32_t subCaptainSlotOpenLevel();
  static bool isOpenSubCaptainSlot();

  const std::vector<Engine::Ref<UiFrameCaptainSelectItem>>& VisibleItems() const { return _visibleItems; }
  const std::array<std::string, 2>& SelectedCaptainListKeys() const { return _selectedCaptainListKeys; }
  SortType CurrentSortType() const { return _currentSortType; }
  Category CurrentCategory() const { return _currentCategory; }
  int32_t CurrentCaptainSlotIndex() const { return _currentCaptainSlotIndex; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  std::vector<Engine::Ref<UiFrameCaptainSelectItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameCaptainSelectItem>> _poolItems;
  SortType _currentSortType = SortType::StatusATK;
  Category _currentCategory = Category::Status;
  int32_t _currentCaptainSlotIndex = 0;
  std::array<std::string, 2> _selectedCaptainListKeys;
  Filter _onIncludeList;
  OnSelected _onSelected;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
