/*
 * Splits the popup into a menu of set slots and a list of skill items, with the popup holding one
 * of each. A slot passes its key and state to the callback given in Set; the menu keeps the
 * selected key and takes a delegate for changes of it. The list keeps the items in use apart from
 * a pool of spare ones, and an item holds its skill together with the handles of its timers. Both
 * the slots and the items have to be given their data through Set before they have anything to
 * show.
 */
#pragma once
// The active skills of a chosen skill set: for each whether it runs, cools
// down, is ready or is not learned, with a live countdown on the skills'
// timers, and the button that makes the chosen set the active one. An item
// of the active set opens the use popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

class XUIGrayScaler;
namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class CommanderSkill;
}
namespace Zov::Scene::Ui::Content {
class UiCommanderSkillIcon;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameActiveSkillSetSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameActiveSkillSetSlot";
  // The values line up with entries 0 to 2 of widgetSlotState, so Selected = 2 belongs to the
  // third sprite. Renumbering the states without reordering the sprites would break that pairing.
  enum class SlotState : int32_t { Lock = 0, Unlock = 1, Selected = 2 };

  UiFrameActiveSkillSetSlot();
  UiFrameActiveSkillSetSlot(const UiFrameActiveSkillSetSlot& other);
  ~UiFrameActiveSkillSetSlot() override;

  // Entries 0 to 2: the looks of the three states; entry 3: the active set's mark.
  std::vector<Engine::Ref<Widgets::Sprite>> widgetSlotState;

  // Hands out a reference to the slot's own string; a caller that needs the key after a later Set
  // has to copy it.
  const std::string& SkillSetKey() const { return _skillSetKey; }
  SlotState CurrentSlotState() const { return _currentSlotState; }
  // The callback receives the state along with the key, so its receiver can tell a locked slot
  // from an open one without asking the slot again.
  void Set(const std::string& skillSetKey, std::function<void(const std::string&, SlotState)> onClick);
  void Refresh(const std::string& selectedSkillSetKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _skillSetKey;
  // Starts as Lock, so a slot that has not been given a key yet reads as locked.
  SlotState _currentSlotState = SlotState::Lock;
  std::function<void(const std::string&, SlotState)> _onClick;
  bool _buttonBound = false;
};

class UiFrameActiveSkillMenu : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameActiveSkillMenu";
  using delegateOnChangeMenu = std::function<void(const std::string& selectSkillSetKey)>;

  UiFrameActiveSkillMenu();
  UiFrameActiveSkillMenu(const UiFrameActiveSkillMenu& other);
  ~UiFrameActiveSkillMenu() override;

  std::vector<Engine::Ref<UiFrameActiveSkillSetSlot>> uiframeSkillSetSlot;

  // The returned reference allows a further call to be chained onto this one.
  UiFrameActiveSkillMenu& Set(const std::string& firstSkillSetKey, delegateOnChangeMenu onChangeMenu);
  void Refresh();
  const std::string& SelectSkillSetKey() const { return _selectSkillSetKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Has the same parameters as the slot's click callback, so a click can be handed on without
  // conversion.
  void OnSlot(const std::string& key, UiFrameActiveSkillSetSlot::SlotState state);
  delegateOnChangeMenu _onChangeMenu;
  std::string _selectSkillSetKey;
};

class UiFrameActiveSkillItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameActiveSkillItem";

  UiFrameActiveSkillItem();
  UiFrameActiveSkillItem(const UiFrameActiveSkillItem& other);
  ~UiFrameActiveSkillItem() override;

  Engine::Ref<Widgets::Label> labelState;
  Engine::Ref<Widgets::Sprite> spriteBgCooltime;
  Engine::Ref<Widgets::Sprite> spriteBgActive;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<UiCommanderSkillIcon> commanderskillIcon;
  Engine::Ref<Widgets::Sprite> spriteLock;

  // No group id is stored in the item, so this is worked out when asked, unlike PresetKey, which
  // returns a field.
  int32_t GroupId() const;
  const std::string& PresetKey() const { return _presetKey; }
  // May be null, as it is before the first Set; callers test it before use.
  const std::shared_ptr<Data::Target::CommanderSkill>& Skill() const { return _skill; }
  // Looks at _cancelableTimer alone. An item that holds only _cancelableEndTimer does not count as
  // counting down.
  bool IsCountingDown() const { return static_cast<bool>(_cancelableTimer); }

  void Set(const std::string& presetKey, const std::shared_ptr<Data::Target::CommanderSkill>& commanderSkill);
  void RefreshSkillState();
  void Release();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
  std::string _presetKey;
  // Shared ownership keeps the skill object alive as long as the item refers to it, even if the
  // data store lets go of it.
  std::shared_ptr<Data::Target::CommanderSkill> _skill;
  // The two timers have separate handles, so one can be dropped while the other goes on.
  Rx::Disposable _cancelableTimer;
  Rx::Disposable _cancelableEndTimer;
};

class UiFrameActiveSkillList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameActiveSkillList";

  UiFrameActiveSkillList();
  UiFrameActiveSkillList(const UiFrameActiveSkillList& other);
  ~UiFrameActiveSkillList() override;

  Engine::Ref<UiFrameActiveSkillItem> uiframeActiveSkillItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewActiveSkillList;
  Engine::Ref<Widgets::Table> tableActiveSkillList;

  void Set(const std::string& presetKey, bool isResetScrollView);
  void AllPush();
  // Another name for AllPush: a change to AllPush changes what releasing the list does.
  void Release() { AllPush(); }
  // The items in use, in shown order.
  const std::vector<Engine::Ref<UiFrameActiveSkillItem>>& Items() const { return _visibleActiveSkill; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Items() exposes this vector by reference, so a caller must not hold iterators into it across a
  // call that changes the list.
  std::vector<Engine::Ref<UiFrameActiveSkillItem>> _visibleActiveSkill;
  // A stack gives back the item put in last, so nothing may depend on which pooled item is reused
  // for which skill.
  std::stack<Engine::Ref<UiFrameActiveSkillItem>> _poolActiveSkill;
};

class UiPopupCommanderActiveSkill : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderActiveSkill";

  UiPopupCommanderActiveSkill();
  UiPopupCommanderActiveSkill(const UiPopupCommanderActiveSkill& other);
  ~UiPopupCommanderActiveSkill() override;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<UiFrameActiveSkillMenu> uiframeSkillMenu;
  Engine::Ref<UiFrameActiveSkillList> uiframeActiveSkillList;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;

  void Refresh(bool isResetScrollView);
  bool IsApplyGrey() const;
  void OnUpdateCommanderSkillList();
  void OnUpdateVIPBuff();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The conditions for changing the set are kept in ApplySkillSet, which is shared with the skill
  // page: VIP, no unspent points, then gold or a plain question.
  void OnClickApply();
  Engine::Ref<XUIGrayScaler> applyButtonGrayScaler;
};

}  // namespace Zov::Scene::Ui::Content::Commander
