/*
 * Drives the skin page as a cascade of three choices: a category in the menu, a type tab, and a
 * skin group in the list. Choosing at one level fills the next, from OnCategoryChosen through
 * RefreshSkinList to OnGroupSelected, which shows the details and picks the action button. Opening
 * the page requests the skin list, and a change of the player's skins runs the same cascade again
 * from the selected category. The frames come from three pools made in SetUpOnce, so that has to
 * run before BuildMenu or any selection. The chosen group is kept in _selectGroup, which the
 * buttons act on and a rebuild uses to find the same entry again.
 */
#include "screens/commander/skins/ui_skin.h"

#include "platform/widgets/template_state.h"

#include <algorithm>
#include <limits>

#include "core/time/itimer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_page.h"
#include "data/store/categories/skin.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "screens/commander/skins/ui_popup_skin_control.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Skin {

namespace {

using Zov::Extension::ToLocalize;
using SkinStore = Data::Manager::Skin;
using SkinMine = Data::Target::Skin::TargetSkinMine;
namespace SkinLabel = Zov::Scene::Ui::Extension;

// Builds the registered field name from the member name itself, so the two cannot differ. Renaming
// a member therefore renames the field too.
#define ZOV_SKIN_FIELD(Class, name) .Field(#name, &Class::name)
// The registration is a side effect of initializing this constant, so it runs during static
// initialization; the value true carries no information.
const bool kSkinPageTypes = [] {
  using M = UiFrameMenu;
  Engine::TemplateTypes::Register<M>(M::FullName).Inherits<Vantel::Framework::UI::UiFrame>() ZOV_SKIN_FIELD(M, labelTitle);
  using T = UiFrameSkinTypeMenuItem;
  Engine::TemplateTypes::Register<T>(T::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_SKIN_FIELD(T, spriteTypeIcon) ZOV_SKIN_FIELD(T, labelTypeName);
  using G = UiFrameSkinGroup;
  Engine::TemplateTypes::Register<G>(G::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_SKIN_FIELD(G, labelSkinName) ZOV_SKIN_FIELD(G, widgetApply)
          ZOV_SKIN_FIELD(G, itemIcon) ZOV_SKIN_FIELD(G, labelDurationTime);
  using P = UiSkin;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<UiPageForZov>() ZOV_SKIN_FIELD(P, uiframeSkinTypeView) ZOV_SKIN_FIELD(P, labelSkinName)
          ZOV_SKIN_FIELD(P, widgetApply) ZOV_SKIN_FIELD(P, widgetTime) ZOV_SKIN_FIELD(P, labelDurationTimeTitle)
              ZOV_SKIN_FIELD(P, labelDurationTime) ZOV_SKIN_FIELD(P, widgetAbilityAll)
                  ZOV_SKIN_FIELD(P, labelAbilityTitle) ZOV_SKIN_FIELD(P, widgetAbility)
                      ZOV_SKIN_FIELD(P, labelAbilityName) ZOV_SKIN_FIELD(P, labelAbilityValue)
                          ZOV_SKIN_FIELD(P, buttonApply) ZOV_SKIN_FIELD(P, labelApplyButton)
                              ZOV_SKIN_FIELD(P, buttonUsing) ZOV_SKIN_FIELD(P, labelUsingButton)
                                  ZOV_SKIN_FIELD(P, buttonGain) ZOV_SKIN_FIELD(P, labelGainButton)
                                      ZOV_SKIN_FIELD(P, widgetCurrentType) ZOV_SKIN_FIELD(P, labelCurrentType)
                                          ZOV_SKIN_FIELD(P, widgetTypeMenu) ZOV_SKIN_FIELD(P, uiframeTypeMenuItem)
                                              ZOV_SKIN_FIELD(P, togglegroupTypeMenu) ZOV_SKIN_FIELD(P, tableTypeMenu)
                                                  ZOV_SKIN_FIELD(P, labelSkinListTitle)
                                                      ZOV_SKIN_FIELD(P, uiframeSkinListItem)
                                                          ZOV_SKIN_FIELD(P, uiscrollviewSkinList)
                                                              ZOV_SKIN_FIELD(P, tableSkinList)
                                                                  ZOV_SKIN_FIELD(P, togglegroupSkinList)
                                                                      ZOV_SKIN_FIELD(P, uiframeMenu)
                                                                          ZOV_SKIN_FIELD(P, uiscrollviewMenu)
                                                                              ZOV_SKIN_FIELD(P, togglegroupMenu)
                                                                                  ZOV_SKIN_FIELD(P, tableMenu);
  // Openers that do not link the page hand it the category by name.
  Engine::Messages::Register<P, int32_t>("Set", &P::SetByMessage);
  return true;
}();
#undef ZOV_SKIN_FIELD

// A reference that is not set is passed over, so callers can switch optional parts of the page
// without testing each one.
template <class W>
void SkinShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// The frame of the group's toggle at `index`, or none.
template <class TFrame>
Engine::Ref<TFrame> SkinFrameAt(const Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup>& group, int index) {
  // An index outside the toggles gives an empty reference instead of an error. RefreshSkinList
  // relies on this when it passes -1 to OnGroupSelected to clear the details.
  if (!group || index < 0 || index >= static_cast<int>(group->Toggles().size())) return {};
  const auto& toggle = group->Toggles()[static_cast<size_t>(index)];
  return toggle ? toggle->sceneObject()->GetComponent<TFrame>() : Engine::Ref<TFrame>();
}

// Puts a row of a pool under `parent` as its last child.
template <class TFrame>
Engine::Ref<TFrame> SkinPop(Utility::UiFrameItemPool<TFrame>& pool, const Engine::Ref<Widgets::Table>& parent) {
  // A reused row may still sit at an earlier place among the children. Moving each popped row to
  // the end makes the child order follow the order of the calls.
  auto row = pool.Pop(parent.template As<Engine::Component>());
  if (row) row->transform()->SetAsLastSibling();
  return row;
}

// The running time of a group's active timed skin counts down on the
// label every second, as days, hours, minutes and seconds.
void SkinCountDown(const std::shared_ptr<SkinGroup>& group, const Engine::Ref<Widgets::Label>& label,
                   Rx::CompositeDisposable& disposables) {
  // Nothing is subscribed without a timed active skin and its timer, and the label is then left as
  // it is.
  if (!group || !group->IsActivateSkinOwndExpireTime()) return;
  auto skin = group->ActivateSkin();
  if (!skin || !skin->ExpireTimer) return;
  // The label is captured by value because the subscription outlives this call.
  auto show = [label](const Vantel::Utility::ITimerPtr& timer) {
    // Once no ticks remain the text is no longer written, so the label never counts into negative
    // time.
    if (timer && timer->RemainTicks() > 0) SkinLabel::SetDHMSFromTicks(label, timer->RemainTicks());
  };
  // Shown once at once, since otherwise the label would keep its old text until the timer's first
  // notification.
  show(skin->ExpireTimer);
  // The subscription lives until the caller clears these disposables. A caller that reuses the
  // label must clear them first, or two timers would write to the same label.
  disposables.Add(skin->ExpireTimer->ObservableOnEverySecond().Subscribe(show));
}

}  // namespace

// ---- menu entry ----

UiFrameMenu::UiFrameMenu(const UiFrameMenu& other) : UiFrame(other), labelTitle(other.labelTitle) {}

// Each engine reference the entry holds goes to the visitor, for a list element by element. A new
// reference member has to be added here as well as to the copy constructor.
void UiFrameMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& l : labelTitle) v(l);
}

const Zov::Table::skin_categoryTableItem* UiFrameMenu::Category() const {
  return Zov::Table::Manager::skin_category.GetItem(_categoryKey);
}

Engine::Ref<UiFrameMenu> UiFrameMenu::Set(int32_t categoryKey) {
  _categoryKey = categoryKey;
  const auto* category = Category();
  // The label call is also made without a table row, with text id 0, so a reused entry is not
  // simply skipped.
  SkinLabel::SetLocalized(labelTitle, category ? category->NAME_ : 0);
  return Engine::Ref<UiFrameMenu>(this);
}

// ---- type tab ----

UiFrameSkinTypeMenuItem::UiFrameSkinTypeMenuItem(const UiFrameSkinTypeMenuItem& other)
    : UiFrame(other), spriteTypeIcon(other.spriteTypeIcon), labelTypeName(other.labelTypeName) {}

void UiFrameSkinTypeMenuItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& s : spriteTypeIcon) v(s);
  for (auto& l : labelTypeName) v(l);
}

const Zov::Table::skin_kindTableItem* UiFrameSkinTypeMenuItem::Type() const {
  return Zov::Table::Manager::skin_kind.GetItem(_typeKey);
}

// Stores only the key and reads the row through Type(), so later callers such as the tab sort look
// the row up again instead of holding a pointer to it.
Engine::Ref<UiFrameSkinTypeMenuItem> UiFrameSkinTypeMenuItem::Set(int32_t typeKey) {
  _typeKey = typeKey;
  const auto* type = Type();
  // Every sprite and label of the tab gets the same icon and name. A missing row still overwrites
  // them, so a reused tab does not keep what the previous type showed.
  for (const auto& sprite : spriteTypeIcon) {
    if (sprite) sprite->spriteName = type ? type->ICON : std::string();
  }
  SkinLabel::SetLocalized(labelTypeName, type ? type->NAME_ : 0);
  return Engine::Ref<UiFrameSkinTypeMenuItem>(this);
}

// ---- list entry ----

UiFrameSkinGroup::UiFrameSkinGroup(const UiFrameSkinGroup& other)
    : UiFrame(other),
      labelSkinName(other.labelSkinName),
      widgetApply(other.widgetApply),
      itemIcon(other.itemIcon),
      labelDurationTime(other.labelDurationTime) {}
// Defined here because the header only forward-declares CompositeDisposable, and unique_ptr needs
// the complete type to delete it.
UiFrameSkinGroup::~UiFrameSkinGroup() = default;

bool UiFrameSkinGroup::IsApply() const { return Group && Group->Apply(); }

void UiFrameSkinGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelSkinName), v(widgetApply), v(itemIcon), v(labelDurationTime);
}

// Fills the entry from the store's group and holds on to that group, which the list sort, IsApply
// and the page's selection read later. Without a group the worn mark and the running time are
// hidden and the icon is set from 0.
Engine::Ref<UiFrameSkinGroup> UiFrameSkinGroup::Set(int32_t skinGroupKey) {
  Group = SkinStore::GetGroup(skinGroupKey);
  // The entry is the default one when its own key is the key the store names as default for the
  // group's type; without a group it is false.
  IsDefault = Group && SkinStore::GetDefaultGroupKeyByType(Group->Type) == Group->Key;
  SkinLabel::SetText(labelSkinName, Group ? Group->Name() : std::string());
  SkinShow(widgetApply, IsApply());
  if (itemIcon) itemIcon->Set(Group ? Group->ItemIcon : 0);
  // One reading decides both whether the label is visible and whether a countdown starts, so a
  // hidden label never has a timer behind it.
  const bool timed = Group && Group->IsActivateSkinOwndExpireTime();
  SkinShow(labelDurationTime, timed);
  // A pooled entry stops the countdown of the group it showed before.
  if (!_disposables) _disposables = std::make_unique<Rx::CompositeDisposable>();
  _disposables->Clear();
  // Has to follow the clear: the new subscription goes into the same set and would be disposed at
  // once in the other order.
  if (timed) SkinCountDown(Group, labelDurationTime, *_disposables);
  return Engine::Ref<UiFrameSkinGroup>(this);
}

// ---- the page ----

UiSkin::UiSkin() = default;
// Copies the template references only. The pools, the selection, the disposables and the set-up
// flag start fresh, so a copy makes its own pools and handlers in SetUpOnce; a copied flag would
// leave it without them.
UiSkin::UiSkin(const UiSkin& other)
    : UiPageForZov(other),
      uiframeSkinTypeView(other.uiframeSkinTypeView),
      labelSkinName(other.labelSkinName),
      widgetApply(other.widgetApply),
      widgetTime(other.widgetTime),
      labelDurationTimeTitle(other.labelDurationTimeTitle),
      labelDurationTime(other.labelDurationTime),
      widgetAbilityAll(other.widgetAbilityAll),
      labelAbilityTitle(other.labelAbilityTitle),
      widgetAbility(other.widgetAbility),
      labelAbilityName(other.labelAbilityName),
      labelAbilityValue(other.labelAbilityValue),
      buttonApply(other.buttonApply),
      labelApplyButton(other.labelApplyButton),
      buttonUsing(other.buttonUsing),
      labelUsingButton(other.labelUsingButton),
      buttonGain(other.buttonGain),
      labelGainButton(other.labelGainButton),
      widgetCurrentType(other.widgetCurrentType),
      labelCurrentType(other.labelCurrentType),
      widgetTypeMenu(other.widgetTypeMenu),
      uiframeTypeMenuItem(other.uiframeTypeMenuItem),
      togglegroupTypeMenu(other.togglegroupTypeMenu),
      tableTypeMenu(other.tableTypeMenu),
      labelSkinListTitle(other.labelSkinListTitle),
      uiframeSkinListItem(other.uiframeSkinListItem),
      uiscrollviewSkinList(other.uiscrollviewSkinList),
      tableSkinList(other.tableSkinList),
      togglegroupSkinList(other.togglegroupSkinList),
      uiframeMenu(other.uiframeMenu),
      uiscrollviewMenu(other.uiscrollviewMenu),
      togglegroupMenu(other.togglegroupMenu),
      tableMenu(other.tableMenu) {}
// Defined where the pools and CompositeDisposable are complete types, which their unique_ptr
// members need for deletion. The cast only marks the registration constant as used.
UiSkin::~UiSkin() { (void)kSkinPageTypes; }

// Single references come first, then the three ability lists element by element. The order has no
// effect on the other methods here, but every reference member has to appear.
void UiSkin::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeSkinTypeView), v(labelSkinName), v(widgetApply), v(widgetTime), v(labelDurationTimeTitle);
  v(labelDurationTime), v(widgetAbilityAll), v(labelAbilityTitle), v(buttonApply), v(labelApplyButton);
  v(buttonUsing), v(labelUsingButton), v(buttonGain), v(labelGainButton), v(widgetCurrentType);
  v(labelCurrentType), v(widgetTypeMenu), v(uiframeTypeMenuItem), v(togglegroupTypeMenu), v(tableTypeMenu);
  v(labelSkinListTitle), v(uiframeSkinListItem), v(uiscrollviewSkinList), v(tableSkinList);
  v(togglegroupSkinList), v(uiframeMenu), v(uiscrollviewMenu), v(togglegroupMenu), v(tableMenu);
  for (auto& w : widgetAbility) v(w);
  for (auto& l : labelAbilityName) v(l);
  for (auto& l : labelAbilityValue) v(l);
}

// Before SetUpOnce has made the pool this returns an empty list, so callers can loop over it
// without a test. The two getters below follow the same rule.
std::vector<Engine::Ref<UiFrameMenu>> UiSkin::MenuEntries() const {
  return _menuItemPool ? _menuItemPool->PopItem() : std::vector<Engine::Ref<UiFrameMenu>>{};
}
std::vector<Engine::Ref<UiFrameSkinTypeMenuItem>> UiSkin::TypeTabs() const {
  return _typeMenuItemPool ? _typeMenuItemPool->PopItem() : std::vector<Engine::Ref<UiFrameSkinTypeMenuItem>>{};
}
std::vector<Engine::Ref<UiFrameSkinGroup>> UiSkin::ListEntries() const {
  return _skinItemPool ? _skinItemPool->PopItem() : std::vector<Engine::Ref<UiFrameSkinGroup>>{};
}

void UiSkin::InitializePage() {
  UiPageForZov::InitializePage();
  // The handler runs long after this method returns, so it captures an engine reference and tests
  // it before each use.
  Engine::Ref<UiSkin> self(this);
  // Every change of the player's skins rebuilds the selected category.
  EventHandlerExtensions::BindEvent<SkinMine>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<SkinMine>& target) {
        if (self) self->UpdateSkin(target);
      },
      EventBind::OpenAndClose);
}

// Called from both OnOpen and Set, so Set also works on a page whose OnOpen has not run yet. The
// flag makes every later call return at once, which keeps the pools and their rows.
void UiSkin::SetUpOnce() {
  if (_setUp) return;
  _setUp = true;
  Engine::Ref<UiSkin> self(this);
  // A pool exists only when its template frame is set. The methods that use the pools therefore
  // test them for null.
  if (uiframeMenu) _menuItemPool = std::make_unique<Utility::UiFrameItemPool<UiFrameMenu>>(uiframeMenu);
  if (uiframeTypeMenuItem) {
    _typeMenuItemPool = std::make_unique<Utility::UiFrameItemPool<UiFrameSkinTypeMenuItem>>(uiframeTypeMenuItem);
  }
  if (uiframeSkinListItem) {
    _skinItemPool = std::make_unique<Utility::UiFrameItemPool<UiFrameSkinGroup>>(uiframeSkinListItem);
  }
  if (togglegroupSkinList) {
    // The group reports only an index; OnGroupSelected turns it back into the entry and its skin
    // group.
    togglegroupSkinList->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnGroupSelected(index);
    });
  }
  if (tableSkinList) {
    tableSkinList->sorting = Widgets::Table::Sorting::Custom;
    // Orders the rows by group key, and a row without a group takes the largest int32 so that it
    // goes last. Rows holding 12, nothing and 5 are placed as 5, 12, nothing. This has to agree
    // with the sort in RefreshSkinList.
    tableSkinList->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ga = a->sceneObject()->GetComponent<UiFrameSkinGroup>();
      auto gb = b->sceneObject()->GetComponent<UiFrameSkinGroup>();
      const int32_t ka = ga && ga->Group ? ga->Group->Key : std::numeric_limits<int32_t>::max();
      const int32_t kb = gb && gb->Group ? gb->Group->Key : std::numeric_limits<int32_t>::max();
      return ka < kb;
    };
  }
  if (togglegroupTypeMenu) {
    togglegroupTypeMenu->SetOnToggleChangeToTrue([self](int index) {
      if (!self) return;
      // The index is resolved to a tab at the moment of the change, as the tabs differ from one
      // category to the next. A tab whose type row is gone passes null, which RefreshSkinList
      // ignores.
      auto tab = SkinFrameAt<UiFrameSkinTypeMenuItem>(self->togglegroupTypeMenu, index);
      if (tab) self->RefreshSkinList(tab->Type());
    });
  }
  if (tableTypeMenu) {
    tableTypeMenu->sorting = Widgets::Table::Sorting::Custom;
    // Same rule as the skin list, by the type's table key, with tabs lacking a table row at the
    // end.
    tableTypeMenu->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ta = a->sceneObject()->GetComponent<UiFrameSkinTypeMenuItem>();
      auto tb = b->sceneObject()->GetComponent<UiFrameSkinTypeMenuItem>();
      const int32_t ka = ta && ta->Type() ? ta->Type()->KEY : std::numeric_limits<int32_t>::max();
      const int32_t kb = tb && tb->Type() ? tb->Type()->KEY : std::numeric_limits<int32_t>::max();
      return ka < kb;
    };
  }
  if (togglegroupMenu) {
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnCategoryChosen(index);
    });
  }
  SkinLabel::SetLocalized(labelDurationTimeTitle, kTextDurationTitle);
  SkinLabel::SetLocalized(labelAbilityTitle, kTextAbilityTitle);
  SkinLabel::SetLocalized(labelSkinListTitle, kTextSkinListTitle);
  SkinLabel::SetLocalized(labelApplyButton, kTextApply);
  SkinLabel::SetLocalized(labelUsingButton, kTextUsing);
  SkinLabel::SetLocalized(labelGainButton, kTextGain);
  if (buttonApply) buttonApply->onClick.Set([self] {
    if (self) self->SendApply();
  });
  // This button and the gain button open the same popup. OnGroupSelected decides which of the two
  // is visible, by whether the player has an item for the group.
  if (buttonUsing) buttonUsing->onClick.Set([self] {
    if (self) self->OpenSkinControl();
  });
  if (buttonGain) buttonGain->onClick.Set([self] {
    if (self) self->OpenSkinControl();
  });
  // Kept across openings: the captions and taps are set up once, at the first.
  for (const auto& label : {labelDurationTimeTitle, labelAbilityTitle, labelSkinListTitle, labelApplyButton,
                            labelUsingButton, labelGainButton}) {
    Widgets::TemplateState::Keep(label, Widgets::TemplateState::KeepText);
  }
  // The set-up flag prevents a second run of this method, so a click handler dropped between
  // openings would not be put back.
  for (const auto& button : {buttonApply, buttonUsing, buttonGain}) {
    Widgets::TemplateState::Keep(button, Widgets::TemplateState::KeepHandlers);
  }
}

// One entry per skin category, in table order. A page opened before the
// tables were read builds its menu when it is next asked.
void UiSkin::BuildMenu() {
  // Popped rows are the sign that the menu is already built, which prevents duplicate entries when
  // OnOpen and Set both call this. While the table is empty the count stays 0, so the next call
  // tries again.
  if (!_menuItemPool || _menuItemPool->PopItemCount() > 0) return;
  for (const auto entry : Zov::Table::Manager::skin_category.dicData) {
    if (!entry.value) continue;
    if (auto row = SkinPop(*_menuItemPool, tableMenu)) row->Set(entry.value->KEY);
  }
  if (tableMenu) tableMenu->Reposition();
  if (!togglegroupMenu) return;
  // Comes after the rows are added, because the selection below works on the toggles the group
  // holds by then.
  togglegroupMenu->Refresh();
  // The first category is shown until the opener names another one.
  togglegroupMenu->SelectFirst(true);
  // Runs the change handler for the selected entry, which leads to OnCategoryChosen and fills the
  // tabs and the list for it.
  togglegroupMenu->ExecuteOnToggleChangeOfSelectToggle();
}

// SetUpOnce goes before BuildMenu because the menu pool and the handler that the first selection
// triggers are made there.
void UiSkin::OnOpen() {
  UiPageForZov::OnOpen();
  SetUpOnce();
  BuildMenu();
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    // Existing shell contents are kept and only their type and title are changed; new contents are
    // made just when the shell has none.
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::close;
    shell->Contents->Title = ToLocalize(kTextPageTitle);
    shell->Refresh();
  }
  // Sent after the page is drawn from what the store already holds. When the player's skins change
  // later, the event bound in InitializePage redraws the category.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::SkinGetList>(), LockType::Delayed);
}

// Forgetting the selection makes the next list start on the worn group, since RefreshSkinList
// looks for the previous group only while one is remembered.
void UiSkin::OnClose() {
  _selectGroup.reset();
  if (_disposables) _disposables->Clear();
  // Each entry has its own countdown besides the page's. Setting key 0 clears that subscription
  // through the entry's Set, so the old timer stops writing to its label.
  for (const auto& entry : ListEntries()) {
    if (entry) entry->Set(0);
  }
  UiPageForZov::OnClose();
}

// Makes sure the menu exists before searching it, so an opener can call this at any time. A key
// that no entry carries leaves the current selection alone.
UiSkin& UiSkin::Set(int32_t categoryKey) {
  SetUpOnce();
  BuildMenu();
  if (!togglegroupMenu) return *this;
  const auto& toggles = togglegroupMenu->Toggles();
  for (size_t i = 0; i < toggles.size(); ++i) {
    auto entry = SkinFrameAt<UiFrameMenu>(togglegroupMenu, static_cast<int>(i));
    // Entries are matched by table key, not by position: in a menu with keys 10, 20 and 30,
    // Set(20) stops at index 1. Entries without a category row are passed over.
    if (!entry || !entry->Category() || entry->Category()->KEY != categoryKey) continue;
    togglegroupMenu->Select(static_cast<int>(i), false);
    // Selecting and running the handlers are separate calls; running the change handler with true
    // is what fills the tabs and the list for the entry.
    togglegroupMenu->ExecuteOnToggleChange(static_cast<int>(i), true);
    togglegroupMenu->ExecuteOnToggleClick(static_cast<int>(i), true);
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewMenu, entry->transform(), false,
                                                    ExtensionUIScrollView::Location::Center);
    break;
  }
  return *this;
}

// The argument is not read, because the methods further down fetch groups and types from the
// store. Without a selected menu entry there is nothing to rebuild.
void UiSkin::UpdateSkin(const std::shared_ptr<SkinMine>&) {
  if (togglegroupMenu && togglegroupMenu->SelectToggleData()) togglegroupMenu->ExecuteOnToggleChangeOfSelectToggle();
}

void UiSkin::OnCategoryChosen(int index) {
  auto entry = SkinFrameAt<UiFrameMenu>(togglegroupMenu, index);
  if (!entry) return;
  ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewMenu, entry->transform(), false,
                                                  ExtensionUIScrollView::Location::Center);
  // The tabs of the previous category go back to the pool before new ones are taken. A category
  // with a single type therefore ends up with no tabs at all.
  if (_typeMenuItemPool) _typeMenuItemPool->PushAll();
  const auto types = entry->Category() ? SkinStore::GetTypesByCategory(entry->Category()->KEY)
                                       : std::vector<const Zov::Table::skin_kindTableItem*>{};
  // Tabs are made only when there is a choice between types. Otherwise the one type goes straight
  // to the list below.
  if (types.size() > 1) {
    // Starts at the largest int32 so the first type read replaces it. Types 7, 3 and 5 give 7,
    // then 3, and stay at 3.
    int32_t smallest = std::numeric_limits<int32_t>::max();
    for (const auto* type : types) {
      if (auto tab = _typeMenuItemPool ? SkinPop(*_typeMenuItemPool, tableTypeMenu) : Engine::Ref<UiFrameSkinTypeMenuItem>()) {
        tab->Set(type->KEY);
      }
      smallest = std::min(smallest, type->KEY);
    }
    if (tableTypeMenu) tableTypeMenu->Reposition();
    if (!togglegroupTypeMenu) return;
    togglegroupTypeMenu->Refresh();
    int selected = 0;
    // The toggle is found by its type key rather than by the order in which tabs were added. For
    // types 7, 3 and 5, with toggles in sorted order, key 3 is at index 0; if no tab matches,
    // index 0 is used as well.
    for (size_t i = 0; i < togglegroupTypeMenu->Toggles().size(); ++i) {
      auto tab = SkinFrameAt<UiFrameSkinTypeMenuItem>(togglegroupTypeMenu, static_cast<int>(i));
      if (tab && tab->Type() && tab->Type()->KEY == smallest) selected = static_cast<int>(i);
    }
    togglegroupTypeMenu->Select(selected, false);
    // Runs the tab handler from SetUpOnce, which calls RefreshSkinList for the selected type.
    togglegroupTypeMenu->ExecuteOnToggleChangeOfSelectToggle();
  } else if (types.size() == 1) {
    // The group is refreshed although no tab was added, because the previous category's tabs have
    // just gone back to the pool.
    if (togglegroupTypeMenu) togglegroupTypeMenu->Refresh();
    RefreshSkinList(types.front());
  }
}

void UiSkin::RefreshSkinList(const Zov::Table::skin_kindTableItem* type) {
  if (!type) return;
  const std::string name = ToLocalize(type->NAME_);
  // Must be read before the label is overwritten on the next line, since the old caption is how
  // the method knows which type was shown last. Without the label every call counts as a change.
  const bool changed = !labelCurrentType || labelCurrentType->text() != name;
  SkinLabel::SetText(labelCurrentType, name);
  if (!_skinItemPool) return;
  // All rows go back before the new ones are taken, so the list holds only groups of this type.
  _skinItemPool->PushAll();
  auto groups = SkinStore::GetGroupsByType(type->KEY);
  // The list reads by group key; the toggles follow the same order.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->Key < b->Key; });
  for (const auto& group : groups) {
    if (auto row = SkinPop(*_skinItemPool, tableSkinList)) row->Set(group->Key);
  }
  if (tableSkinList) tableSkinList->Reposition();
  // The list starts from its beginning after every rebuild, as its length may have changed.
  if (uiscrollviewSkinList) uiscrollviewSkinList->ResetPosition();
  if (!togglegroupSkinList) return;
  togglegroupSkinList->Refresh();
  const int count = static_cast<int>(togglegroupSkinList->Toggles().size());
  // Finds the entry to select. A new type, or no remembered group, looks for the worn group; the
  // same type looks for the group selected before. With groups 5, 8 and 12 and 8 worn, opening the
  // type gives index 1, while a refresh with 12 selected gives index 2. The loop ends at the first
  // match.
  int selected = -1;
  for (int i = 0; i < count && selected < 0; ++i) {
    auto entry = SkinFrameAt<UiFrameSkinGroup>(togglegroupSkinList, i);
    if (!entry || !entry->Group) continue;
    if (changed || !_selectGroup) {
      if (entry->IsApply()) selected = i;
    } else if (entry->Group->Key == _selectGroup->Key) {
      selected = i;
    }
  }
  // With no toggles there is nothing to select and no handler to run, so the details are cleared
  // directly.
  if (count == 0) {
    OnGroupSelected(-1);
    return;
  }
  // When no entry matched, the first one is selected, so a list with entries always has a
  // selection.
  togglegroupSkinList->Select(selected < 0 ? 0 : selected, false);
  togglegroupSkinList->ExecuteOnToggleChangeOfSelectToggle();
}

// Shows the details of the entry at the index and remembers its group for the buttons. An index
// without an entry, such as -1, takes the clearing branch.
void UiSkin::OnGroupSelected(int index) {
  auto entry = SkinFrameAt<UiFrameSkinGroup>(togglegroupSkinList, index);
  // Shares ownership of the group, so the selection stays valid for the buttons after the entry is
  // reused for another group.
  _selectGroup = entry ? entry->Group : nullptr;
  if (!_disposables) _disposables = std::make_unique<Rx::CompositeDisposable>();
  if (const auto& group = _selectGroup) {
    SkinLabel::SetText(labelSkinName, group->Name());
    SkinShow(widgetApply, group->Apply());
    const bool timed = group->IsActivateSkinOwndExpireTime();
    SkinShow(widgetTime, timed);
    // Cleared even when the new group is not timed, or the countdown of the previous group would
    // go on writing to the label.
    _disposables->Clear();
    if (timed) SkinCountDown(group, labelDurationTime, *_disposables);
    SkinShow(widgetAbilityAll, group->OwndAbility());
    if (uiframeSkinTypeView) uiframeSkinTypeView->Set(group->Key);
    for (const auto& line : widgetAbility) SkinShow(line, false);
    // All three buttons are hidden first, so the choice below only has to show one and no button
    // of the previous group remains.
    SkinShow(buttonApply, false);
    SkinShow(buttonUsing, false);
    SkinShow(buttonGain, false);
    // At most one button is shown. An active skin reported as on expiration offers using when the
    // player has an item and gain when not. Otherwise a group that is not worn offers apply, and a
    // worn one has no button.
    if (group->IsActivateSkinOnExpiration()) {
      SkinShow(group->OwndItem() ? buttonUsing : buttonGain, true);
    } else if (!group->Apply()) {
      SkinShow(buttonApply, true);
    }
  } else {
    // A type without designs selects nothing: what the last group showed
    // goes, so no button is left that a tap could not act on.
    _disposables->Clear();
    SkinLabel::SetText(labelSkinName, std::string());
    SkinShow(widgetApply, false);
    SkinShow(widgetTime, false);
    SkinShow(widgetAbilityAll, false);
    SkinShow(buttonApply, false);
    SkinShow(buttonUsing, false);
    SkinShow(buttonGain, false);
    if (uiframeSkinTypeView) uiframeSkinTypeView->Set(0);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIDepth(transform());
}

// The request names the group's active skin, not the group itself. Nothing on the page changes
// here; the display follows when the change of the player's skins arrives.
void UiSkin::SendApply() {
  auto skin = _selectGroup ? _selectGroup->ActivateSkin() : nullptr;
  if (!skin) return;
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::SkinApply>(skin->Key), LockType::Delayed);
}

// The popup gets the group key, unlike SendApply, which sends a skin key. Without a selected group
// no popup is opened.
void UiSkin::OpenSkinControl() {
  if (!_selectGroup) return;
  if (auto popup = UI_::OpenPopUp<UiPopupSkinControl>()) popup->Set(_selectGroup->Key);
}

}  // namespace Zov::Scene::Ui::Content::Skin
