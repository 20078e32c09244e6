/*
 * Runs the popup in which a player picks a skill set, sees its learned active skills with their
 * countdowns, and applies the set. The menu owns the selected key: a tap on an unlocked slot
 * changes it and calls back into the popup. The popup then refreshes the slots, refills the list
 * for that key and greys the apply button if the set is already active. Each list item subscribes
 * to its skill's timer and works out its state again when that timer ends. Changes to the skill
 * list or the VIP buff run the same refresh but leave the scroll position alone.
 */
#include "screens/commander/skills/ui_popup_commander_active_skill.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_reset_point.h"
#include "screens/commander/skills/ui_popup_commander_use_skill.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using ActiveSlot = UiFrameActiveSkillSetSlot;
using ActiveMenu = UiFrameActiveSkillMenu;
using ActiveItem = UiFrameActiveSkillItem;
using ActiveList = UiFrameActiveSkillList;
using ActivePopup = UiPopupCommanderActiveSkill;
using ActiveIconState = UiCommanderSkillIcon::IconState;
using Zov::Extension::ToLocalize;
namespace ActiveDT = Data::Target;

constexpr int32_t kActiveSkillSlotSound = 301002;

// Builds the registered name from the member's own spelling: labelTime of ActiveItem becomes
// .Field("labelTime", &ActiveItem::labelTime). Renaming a member therefore also changes the name
// it is registered under.
#define ZOV_ACTIVE_SKILL_FIELD(Type, name) .Field(#name, &Type::name)
// The lambda registers the five types once, during this file's static initialization; the bool
// only gives that initialization something to store. Two of the constructors below mention it.
const bool kActiveSkillTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<ActiveSlot>(ActiveSlot::FullName)
      .Inherits<Base>() ZOV_ACTIVE_SKILL_FIELD(ActiveSlot, widgetSlotState);
  Engine::TemplateTypes::Register<ActiveMenu>(ActiveMenu::FullName)
      .Inherits<Base>() ZOV_ACTIVE_SKILL_FIELD(ActiveMenu, uiframeSkillSetSlot);
  Engine::TemplateTypes::Register<ActiveItem>(ActiveItem::FullName)
      .Inherits<Base>()
      ZOV_ACTIVE_SKILL_FIELD(ActiveItem, labelState) ZOV_ACTIVE_SKILL_FIELD(ActiveItem, spriteBgCooltime)
      ZOV_ACTIVE_SKILL_FIELD(ActiveItem, spriteBgActive) ZOV_ACTIVE_SKILL_FIELD(ActiveItem, labelTime)
      ZOV_ACTIVE_SKILL_FIELD(ActiveItem, commanderskillIcon) ZOV_ACTIVE_SKILL_FIELD(ActiveItem, spriteLock);
  Engine::TemplateTypes::Register<ActiveList>(ActiveList::FullName)
      .Inherits<Base>()
      ZOV_ACTIVE_SKILL_FIELD(ActiveList, uiframeActiveSkillItem)
      ZOV_ACTIVE_SKILL_FIELD(ActiveList, uiscrollviewActiveSkillList)
      ZOV_ACTIVE_SKILL_FIELD(ActiveList, tableActiveSkillList);
  // Derives from PopupContent, unlike the four frames above. applyButtonGrayScaler is not
  // registered because InitializePage finds or adds it at run time.
  Engine::TemplateTypes::Register<ActivePopup>(ActivePopup::FullName)
      .Inherits<PopupContent>()
      ZOV_ACTIVE_SKILL_FIELD(ActivePopup, labelPopupName) ZOV_ACTIVE_SKILL_FIELD(ActivePopup, uiframeSkillMenu)
      ZOV_ACTIVE_SKILL_FIELD(ActivePopup, uiframeActiveSkillList) ZOV_ACTIVE_SKILL_FIELD(ActivePopup, buttonApply)
      ZOV_ACTIVE_SKILL_FIELD(ActivePopup, labelApply);
  return true;
}();
#undef ZOV_ACTIVE_SKILL_FIELD

void ActiveSkillToast(int32_t text) { UI::ShowToastMessage(ToLocalize(text)); }

// Skips an unset reference, so callers can pass optional widgets without a test of their own.
template <class C>
void ActiveSkillEnable(const Engine::Ref<C>& c, bool on) {
  if (c) c->enabled(on);
}

// Gives the position of a key in the preset list, or -1 for an unknown key. ActiveSlot::Refresh
// compares it with the number of unlocked sets, so -1 has to stay outside the valid range.
int ActiveSkillSetIndex(const std::string& key) {
  const auto& keys = ActiveDT::CommanderSkillList::SKILL_PRESET_KEYS();
  auto found = std::find(keys.begin(), keys.end(), key);
  return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

}  // namespace

// ---- a set slot ----

ActiveSlot::UiFrameActiveSkillSetSlot() { (void)kActiveSkillTypes; }
// The key, callback and bound flag are not copied; a clone receives its key and callback from its
// own Set.
ActiveSlot::UiFrameActiveSkillSetSlot(const UiFrameActiveSkillSetSlot& other)
    : UiFrame(other), widgetSlotState(other.widgetSlotState) {}
ActiveSlot::~UiFrameActiveSkillSetSlot() = default;

// A new Engine::Ref member needs its own visit here, since the base call does not know about it.
void ActiveSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& w : widgetSlotState) v(w);
}

// May be called again: key and callback are replaced before the early return, while the button
// listener is added once. The listener reads both members at the time of the tap, so it follows
// the latest Set, and a second listener would report each tap twice. Without an ElementButton the
// flag stays unset, and the next call looks for one again.
void ActiveSlot::Set(const std::string& skillSetKey, std::function<void(const std::string&, SlotState)> onClick) {
  _skillSetKey = skillSetKey;
  _onClick = std::move(onClick);
  if (_buttonBound) return;
  if (auto button = GetComponent<DevKit_::Button_::ElementButton>()) {
    _buttonBound = true;
    Engine::Ref<ActiveSlot> self(this);
    button->onClick.Add([self] {
      if (self && self->_onClick) self->_onClick(self->_skillSetKey, self->_currentSlotState);
    });
    if (auto sound = GetComponent<DevKit_::UI_::UISound_::UISoundEvent>()) sound->SetCustomAudioKey(kActiveSkillSlotSound);
  }
}

// Selected is tested first, so the chosen slot shows as selected whatever its index. Otherwise the
// index decides: with 2 sets unlocked, indexes 0 and 1 are Unlock and index 2 is Lock. A key
// missing from the preset list is also Lock.
void ActiveSlot::Refresh(const std::string& selectedSkillSetKey) {
  const int index = ActiveSkillSetIndex(_skillSetKey);
  if (!selectedSkillSetKey.empty() && selectedSkillSetKey == _skillSetKey) {
    _currentSlotState = SlotState::Selected;
  } else if (index >= 0 && index < CommanderUnlockedSkillSetCount()) {
    _currentSlotState = SlotState::Unlock;
  } else {
    _currentSlotState = SlotState::Lock;
  }
  // The first three widgets are matched to the numeric values of SlotState, so their order must
  // follow the enum. At most one of them is left on.
  for (size_t i = 0; i < widgetSlotState.size() && i < 3; ++i) {
    if (widgetSlotState[i]) {
      widgetSlotState[i]->sceneObject()->SetActive(static_cast<int>(i) == static_cast<int>(_currentSlotState));
    }
  }
  // The fourth widget is independent of the other three: it marks the set in use, which may differ
  // from the one selected for viewing.
  if (widgetSlotState.size() > 3 && widgetSlotState[3]) {
    widgetSlotState[3]->sceneObject()->SetActive(_skillSetKey == Data::Manager::Commander::ActivatedSkillPresetKey());
  }
}

// ---- the menu ----

ActiveMenu::UiFrameActiveSkillMenu() = default;
ActiveMenu::UiFrameActiveSkillMenu(const UiFrameActiveSkillMenu& other)
    : UiFrame(other), uiframeSkillSetSlot(other.uiframeSkillSetSlot) {}
ActiveMenu::~UiFrameActiveSkillMenu() = default;

void ActiveMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& s : uiframeSkillSetSlot) v(s);
}

// Pairs slots with preset keys by position. The shorter list sets the limit, and an unset slot
// still uses up its key, so later slots keep their own.
void ActiveMenu::Awake() {
  UiFrame::Awake();
  Engine::Ref<ActiveMenu> self(this);
  const auto& keys = ActiveDT::CommanderSkillList::SKILL_PRESET_KEYS();
  for (size_t i = 0; i < uiframeSkillSetSlot.size() && i < keys.size(); ++i) {
    if (!uiframeSkillSetSlot[i]) continue;
    uiframeSkillSetSlot[i]->Set(keys[i], [self](const std::string& key, ActiveSlot::SlotState state) {
      if (self) self->OnSlot(key, state);
    });
  }
}

// Stores the selection and callback without drawing; the slots change at the next Refresh.
ActiveMenu& ActiveMenu::Set(const std::string& firstSkillSetKey, delegateOnChangeMenu onChangeMenu) {
  _selectSkillSetKey = firstSkillSetKey;
  _onChangeMenu = std::move(onChangeMenu);
  return *this;
}

void ActiveMenu::Refresh() {
  for (auto& slot : uiframeSkillSetSlot) {
    if (slot) slot->Refresh(_selectSkillSetKey);
  }
}

void ActiveMenu::OnSlot(const std::string& key, ActiveSlot::SlotState state) {
  switch (state) {
    case ActiveSlot::SlotState::Lock:
      // Key "2" has its own message; the other locked sets share one.
      ActiveSkillToast(key == "2" ? 103291 : 103292);
      return;
    case ActiveSlot::SlotState::Unlock:
      // The key must change before the two calls below, because the slots and the popup's callback
      // both read the selection from this menu.
      _selectSkillSetKey = key;
      Refresh();
      if (_onChangeMenu) _onChangeMenu(key);
      return;
    case ActiveSlot::SlotState::Selected:
      return;
  }
}

// ---- an item ----

ActiveItem::UiFrameActiveSkillItem() = default;
// The skill, preset key and timer subscriptions are left out, so a clone never shares a
// subscription handle with its template.
ActiveItem::UiFrameActiveSkillItem(const UiFrameActiveSkillItem& other)
    : UiFrame(other), labelState(other.labelState), spriteBgCooltime(other.spriteBgCooltime),
      spriteBgActive(other.spriteBgActive), labelTime(other.labelTime), commanderskillIcon(other.commanderskillIcon),
      spriteLock(other.spriteLock) {}
ActiveItem::~UiFrameActiveSkillItem() = default;

void ActiveItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelState), v(spriteBgCooltime), v(spriteBgActive), v(labelTime), v(commanderskillIcon), v(spriteLock);
}

// The tap listener is added here and not in Set, so an item reused from the pool does not gather
// one more listener each time. OnClick reads the current skill and key when it runs.
void ActiveItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<ActiveItem> self(this);
  if (auto button = GetComponent<DevKit_::Button_::ElementButton>()) {
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
}

void ActiveItem::OnDestroy() {
  // Ends the subscriptions before the base is torn down, so no timer calls into a destroyed item.
  Release();
  UiFrame::OnDestroy();
}

int32_t ActiveItem::GroupId() const { return _skill ? _skill->Group() : 0; }

void ActiveItem::OnClick() {
  // Only the active set's skills can be used from here.
  if (_presetKey != Data::Manager::Commander::ActivatedSkillPresetKey()) return;
  // Local copies, so the new popup gets the tapped skill even if this item is refilled while the
  // popup opens.
  const std::string presetKey = _presetKey;
  const int32_t group = GroupId();
  if (auto popup = UI_::OpenPopUp<UiPopupCommanderUseSkill>(false, true)) popup->SetContent(presetKey, group);
}

void ActiveItem::Set(const std::string& presetKey, const std::shared_ptr<ActiveDT::CommanderSkill>& commanderSkill) {
  _presetKey = presetKey;
  _skill = commanderSkill;
  RefreshSkillState();
}

// Disposes both subscriptions and replaces them with empty handles. It runs from several places,
// such as parking, refreshing and destruction, so it has to cope with being called repeatedly.
void ActiveItem::Release() {
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  _cancelableEndTimer.Dispose();
  _cancelableEndTimer = {};
}

// Derives the whole look from current data, so it serves both a new skill and an ended timer.
// Activated is tested before cooldown, so a skill for which both hold shows as activated. A skill
// that is not learned gets Disable and the lock, whatever the timers say.
void ActiveItem::RefreshSkillState() {
  // Old subscriptions go first; otherwise the previous skill's timer would keep writing to the
  // same label.
  Release();
  const auto* item = _skill ? _skill->SkillItem() : nullptr;
  // Activation and cooldown are looked up by the table row's KEY, not by the group. It is 0 when
  // there is no skill or row.
  const int32_t key = item ? item->KEY : 0;
  const bool learned = _skill && _skill->SkillState() == ActiveDT::CommanderSkillState::Learn;
  ActiveIconState look = ActiveIconState::Disable;
  Vantel::Utility::ITimerPtr timer;
  if (learned && Data::Manager::Commander::IsActivatedActiveSkill(key)) {
    look = ActiveIconState::Activated;
    Extension::SetLocalized(labelState, 103454);
    timer = CommanderActiveSkillTimer::Instance()->Get(key);
  } else if (learned && Data::Manager::Commander::IsCoolTimeActiveSkill(key)) {
    look = ActiveIconState::Cooltime;
    Extension::SetLocalized(labelState, 103453);
    timer = CommanderActiveSkillCoolTimer::Instance()->Get(key);
  } else {
    look = learned ? ActiveIconState::Enable : ActiveIconState::Disable;
    // A reused item may still carry the texts of its former skill, so an idle state clears both
    // labels.
    Extension::SetText(labelState, std::string());
    Extension::SetText(labelTime, std::string());
  }
  ActiveSkillEnable(spriteBgActive, look == ActiveIconState::Activated);
  ActiveSkillEnable(spriteBgCooltime, look == ActiveIconState::Cooltime);
  ActiveSkillEnable(spriteLock, !learned);
  if (commanderskillIcon && item) commanderskillIcon->SetIcon(item, false, look);
  if (!timer) return;
  const Engine::Ref<Widgets::Label> label = labelTime;
  // Written at once so the label does not wait for the first tick. The clamp turns a slightly
  // negative remainder, such as -0.3, into 0.
  Extension::SetDHMSFromSeconds(label, std::max(0.0, timer->RemainSeconds()));
  _cancelableTimer = timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
    if (t) Extension::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
  });
  Engine::Ref<ActiveItem> self(this);
  // The end of one phase can start another: if the data then reports a cooldown, an activated
  // skill moves to that look and subscribes to the cooldown timer; with neither, it becomes
  // Enable.
  _cancelableEndTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshSkillState();
  });
}

// ---- the list ----

ActiveList::UiFrameActiveSkillList() = default;
// Visible and pooled items are not copied, so two lists never manage the same clones.
ActiveList::UiFrameActiveSkillList(const UiFrameActiveSkillList& other)
    : UiFrame(other), uiframeActiveSkillItem(other.uiframeActiveSkillItem),
      uiscrollviewActiveSkillList(other.uiscrollviewActiveSkillList), tableActiveSkillList(other.tableActiveSkillList) {}
ActiveList::~UiFrameActiveSkillList() = default;

void ActiveList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeActiveSkillItem), v(uiscrollviewActiveSkillList), v(tableActiveSkillList);
  for (auto& item : _visibleActiveSkill) v(item);
}

// Hides the template, which serves only as the source for clones and is not an entry itself.
void ActiveList::Awake() {
  UiFrame::Awake();
  if (uiframeActiveSkillItem) uiframeActiveSkillItem->sceneObject()->SetActive(false);
}

// Moves the visible items to the pool, taking each out of the visible list before it is handled.
// References that are empty are dropped instead of pooled.
void ActiveList::AllPush() {
  while (!_visibleActiveSkill.empty()) {
    auto item = _visibleActiveSkill.front();
    _visibleActiveSkill.erase(_visibleActiveSkill.begin());
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    // A parked item must not keep its subscriptions, or it would go on redrawing for a skill that
    // is no longer listed.
    item->Release();
    // Takes the item out from directly under the table, so the parked item is not one of the
    // children Set lays out.
    if (uiscrollviewActiveSkillList) item->transform()->SetParent(uiscrollviewActiveSkillList->transform(), false);
    _poolActiveSkill.push(item);
  }
}

// Rebuilds the list from scratch, reusing pooled items before cloning. With 3 usable items in the
// pool and 5 learned skills, 3 are reused and 2 are cloned. An unknown preset leaves the list
// empty but still runs the layout steps.
void ActiveList::Set(const std::string& presetKey, bool isResetScrollView) {
  AllPush();
  const auto preset = Data::Manager::Commander::GetSkillPreset(presetKey);
  if (preset) {
    const Engine::Ref<Engine::Transform> parent = tableActiveSkillList ? tableActiveSkillList->transform() : transform();
    for (const auto& skill : preset->GetLearnActiveSkills()) {
      Engine::Ref<ActiveItem> item;
      // Loops because a pooled reference may have become empty; such entries are discarded until a
      // usable one turns up.
      while (!item && !_poolActiveSkill.empty()) {
        item = _poolActiveSkill.top();
        _poolActiveSkill.pop();
      }
      if (!item && uiframeActiveSkillItem) item = Engine::Instantiate(uiframeActiveSkillItem, parent);
      // Reached when the pool is used up and there is no template. Later skills would fail the
      // same way, so filling stops and the items already placed remain.
      if (!item) break;
      _visibleActiveSkill.push_back(item);
      // Needed for pooled items, which AllPush placed under the scroll view. Passing false keeps
      // the local values, so position and scale are then reset explicitly.
      item->transform()->SetParent(parent, false);
      item->transform()->localPosition(Engine::Vector3());
      item->transform()->localScale(Engine::Vector3(1, 1, 1));
      DevKit_::UI_::HandOutOwnClone(item);
      item->Set(presetKey, skill);

    }
  }
  // Runs after the loop so that newly parented items are included.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  if (tableActiveSkillList) {
    tableActiveSkillList->Reposition();
    tableActiveSkillList->repositionNow = true;
  }
  // Comes after the table is laid out, so the scroll view resets against the new content. Data
  // updates pass false to leave the player where they had scrolled.
  if (isResetScrollView && uiscrollviewActiveSkillList) uiscrollviewActiveSkillList->ResetPosition();
}

// ---- the popup ----

ActivePopup::UiPopupCommanderActiveSkill() { (void)kActiveSkillTypes; }
// The grey scaler is not copied, since it belongs to a particular button; InitializePage obtains
// it for the copy's own.
ActivePopup::UiPopupCommanderActiveSkill(const UiPopupCommanderActiveSkill& other)
    : PopupContent(other), labelPopupName(other.labelPopupName), uiframeSkillMenu(other.uiframeSkillMenu),
      uiframeActiveSkillList(other.uiframeActiveSkillList), buttonApply(other.buttonApply),
      labelApply(other.labelApply) {}
ActivePopup::~UiPopupCommanderActiveSkill() = default;

void ActivePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(uiframeSkillMenu), v(uiframeActiveSkillList), v(buttonApply), v(labelApply),
      v(applyButtonGrayScaler);
}

// Connects the popup once: open and close listeners, data events, the menu's callback and the
// apply button. Nothing is drawn for the selected set here; that waits for the open event, by
// which time the menu has its key.
void ActivePopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<ActivePopup> self(this);
  OnOpenEvent.AddListener([self] {
    if (self) self->Refresh(true);
  });
  // Items and their countdowns exist only while the popup is open.
  OnCloseEvent.AddListener([self] {
    if (self && self->uiframeActiveSkillList) self->uiframeActiveSkillList->Release();
  });
  const Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<ActiveDT::CommanderSkillList>(
      frame, [self](const auto&) { if (self) self->OnUpdateCommanderSkillList(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<ActiveDT::VIPBuff>(
      frame, [self](const auto&) { if (self) self->OnUpdateVIPBuff(); }, EventBind::OpenAndClose);
  // The chosen set starts as the active one and stays what the player last chose.
  if (uiframeSkillMenu) {
    // The callback ignores the key it is given, because Refresh reads the selection from the menu.
    uiframeSkillMenu->Set(Data::Manager::Commander::ActivatedSkillPresetKey(), [self](const std::string&) {
      if (self) self->Refresh(true);
    });
  }
  Extension::SetLocalized(labelPopupName, 103452);
  Extension::SetLocalized(labelApply, 101673);
  if (buttonApply) {
    applyButtonGrayScaler = buttonApply->GetComponent<XUIGrayScaler>();
    // A scaler added here records the button's widgets and collider, so
    // its grey shows and takes no taps.
    if (!applyButtonGrayScaler) {
      applyButtonGrayScaler = buttonApply->sceneObject()->AddComponent<XUIGrayScaler>();
      if (applyButtonGrayScaler) applyButtonGrayScaler->MakeList();
    }
    buttonApply->onClick.Set([self] {
      if (self) self->OnClickApply();
    });
  }
}

// Both data events keep the scroll position, since they can arrive while the player is browsing
// the list.
void ActivePopup::OnUpdateCommanderSkillList() { Refresh(false); }
void ActivePopup::OnUpdateVIPBuff() { Refresh(false); }

// Without the menu there is no selected key, so nothing is drawn. Grey means there is nothing to
// apply: with set "1" active, selecting "1" greys the button and selecting "2" restores it.
void ActivePopup::Refresh(bool isResetScrollView) {
  if (!uiframeSkillMenu) return;
  uiframeSkillMenu->Refresh();
  if (uiframeActiveSkillList) uiframeActiveSkillList->Set(uiframeSkillMenu->SelectSkillSetKey(), isResetScrollView);
  if (applyButtonGrayScaler) {
    applyButtonGrayScaler->SetGrayScale(uiframeSkillMenu->SelectSkillSetKey() ==
                                        Data::Manager::Commander::ActivatedSkillPresetKey());
  }
}

// Also false when no scaler could be obtained, so false alone does not prove the button was drawn
// in colour by one.
bool ActivePopup::IsApplyGrey() const { return applyButtonGrayScaler && applyButtonGrayScaler->isGray(); }

// Passes the selected key, or an empty one without a menu. The popup closes only when
// ApplySkillSet runs the callback, not straight after the tap is handled here.
void ActivePopup::OnClickApply() {
  Engine::Ref<ActivePopup> self(this);
  ApplySkillSet(Engine::Ref<Engine::Component>(this), uiframeSkillMenu ? uiframeSkillMenu->SelectSkillSetKey() : std::string(), [self] {
    if (self) self->Close();
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander
