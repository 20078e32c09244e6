/*
 * Builds the HUD's corner menus and decides which of their rows are seen. On initialization a
 * table menu turns the named children of its table into frame classes and collects its conditions;
 * on opening it opens a frame over each row and then wakes the conditions. Visibility goes through
 * OnChildChanged, which asks each opened frame whether it shows, toggles the row and requests a
 * new table layout. In the top-right menu that layout leads, one frame later, to Clip, which fits
 * the panel to the active rows and the shared fold state. The bottom-left page has conditions but
 * no table, and switches on its background when certain frames open.
 */
#include "ui/hud/mainframe/ui_main_frame_menus.h"

#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/ui_guild_support_frame.h"
#include "ui/hud/mainframe/ui_frame_bottom_mission_shortcut_guide.h"
#include "ui/hud/effects/ui_effect_ui_page.h"
#include "ui/hud/effects/ui_hud_effect.h"
#include "ui/hud/toast/toast_message_frame_items.h"
#include "ui/hud/toast/toast_message_frame_megaphone.h"
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"
#include "ui/hud/toast/toast_message_frame_reward_item.h"
#include "ui/hud/toast/toast_message_frame_scroll.h"
#include "ui/hud/toast/toast_message_notice_views.h"
#include "ui/hud/mainframe/ui_hud_status_frames.h"
#include "ui/hud/mainframe/ui_main_frame_chapter.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_event_banner.h"
#include "ui/hud/mainframe/ui_main_frame_event_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"
#include "ui/hud/mainframe/ui_main_frame_vip.h"
#include "ui/hud/mainframe/ui_main_frame_chat.h"
#include "ui/hud/mainframe/ui_main_frame_fund_banner.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"
#include "ui/hud/mainframe/ui_main_frame_reward_center_banner.h"
#include "ui/hud/mainframe/ui_supply_ship_banner_frame.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"

#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/slots/ui_condition.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

// A row names its frame class through its object name: "UIType_UiMainFrameChat" stands for
// "Zov.Scene.Ui.Content.MainFrame.UiMainFrameChat". Renaming a class or a row object on one side
// only leaves that row unbound.
constexpr const char* kRowPrefix = "UIType_";
constexpr const char* kMenuNamespace = "Zov.Scene.Ui.Content.MainFrame.";
// 1: a closed beta build, without the package store and the fund centre.
constexpr const char* kCbtVersionKey = "CBT_VERSION_TYPE";

// The lambda runs once, when the constant is initialized, and ties the strings to the classes and
// members. The strings are independent of the C++ names, so renaming a member does not rename its
// field.
const bool kMenuTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiMainFrameTableMenu>("Zov.Scene.Ui.Content.MainFrame.UiMainFrameTableMenu")
      .Inherits<UiPageForZov>()
      .Field("widgetUiConditions", &UiMainFrameTableMenu::widgetUiConditions);
  TemplateTypes::Register<UiMainFrameTopRightMenu>(UiMainFrameTopRightMenu::FullName)
      .Inherits<UiMainFrameTableMenu>()
      .Field("widgetEdge", &UiMainFrameTopRightMenu::widgetEdge)
      .Field("toggleFold", &UiMainFrameTopRightMenu::toggleFold)
      .Field("widgetNew", &UiMainFrameTopRightMenu::widgetNew)
      .Field("transformPanelMenu", &UiMainFrameTopRightMenu::transformPanelMenu)
      .Field("tableMenuList", &UiMainFrameTopRightMenu::tableMenuList)
      .Field("uiframeConditionSupplyShip", &UiMainFrameTopRightMenu::uiframeConditionSupplyShip)
      .Field("uiframeConditionFund", &UiMainFrameTopRightMenu::uiframeConditionFund)
      .Field("uiframeConditionPackage", &UiMainFrameTopRightMenu::uiframeConditionPackage);
  TemplateTypes::Register<UiMainFrameTopLeftButtons>(UiMainFrameTopLeftButtons::FullName)
      .Inherits<UiMainFrameTableMenu>()
      .Field("tableButtons", &UiMainFrameTopLeftButtons::tableButtons);
  TemplateTypes::Register<UiMainFrameBottomRightMenu>(UiMainFrameBottomRightMenu::FullName)
      .Inherits<UiMainFrameTableMenu>()
      .Field("tableSupport", &UiMainFrameBottomRightMenu::tableSupport);
  TemplateTypes::Register<UiMainFrameBottomLeft>(UiMainFrameBottomLeft::FullName)
      .Inherits<UiPageForZov>()
      .Field("spriteBg", &UiMainFrameBottomLeft::spriteBg)
      .Field("widgetUiConditions", &UiMainFrameBottomLeft::widgetUiConditions);
  // Messages are dispatched by these strings. The two red-dot messages also carry the sender's
  // class, which is how the top-right menu tells its children apart.
  Engine::Messages::Register<UiMainFrameTableMenu>("OnChildChanged", &UiMainFrameTableMenu::OnChildChanged);
  Engine::Messages::Register<UiMainFrameTopRightMenu, std::type_index>("OnChildShowReddot",
                                                                       &UiMainFrameTopRightMenu::OnChildShowReddot);
  Engine::Messages::Register<UiMainFrameTopRightMenu, std::type_index>("OnChildHideReddot",
                                                                       &UiMainFrameTopRightMenu::OnChildHideReddot);
  return true;
}();

template <class T>
void SetShownMenuPart(const Engine::Ref<T>& part, bool shown) {
  // A null part is skipped, so callers can pass template references that are not set.
  if (part) part->sceneObject()->SetActive(shown);
}

// The last dotted segment of the class's registered name.
std::string ShortNameOf(std::type_index type) {
  // "Zov.Scene.Ui.Content.MainFrame.UiMainFrameChat" gives "UiMainFrameChat". A class without a
  // registered name falls back to the compiler's own type name, which is returned whole if it has
  // no dot.
  std::string name = Engine::TemplateTypes::NameOf(type);
  if (name.empty()) name = type.name();
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

// ---- the table menus' shared part ----

UiMainFrameTableMenu::UiMainFrameTableMenu(const UiMainFrameTableMenu& other)
    : UiPageForZov(other), widgetUiConditions(other.widgetUiConditions) {}
UiMainFrameTableMenu::~UiMainFrameTableMenu() = default;

void UiMainFrameTableMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetUiConditions);
  // Besides the template field, the references held in the run-time lists are visited too; a new
  // container of references needs its own loop here.
  for (auto& row : _tableDataList) v(row.Widget);
  for (auto& c : _uiConditions) v(c);
}

// Resolves a row's object name to its class, or gives nullopt when the prefix is missing or no
// class is registered under the full name. Clip uses the same lookup with names it puts together
// itself.
std::optional<std::type_index> UiMainFrameTableMenu::RowClass(const std::string& objectName) {
  (void)kMenuTypes;
  if (objectName.rfind(kRowPrefix, 0) != 0) return std::nullopt;
  // The prefix is 7 characters long, so "UIType_UiMainFrameMail" contributes "UiMainFrameMail"
  // after the namespace.
  const std::string full = kMenuNamespace + objectName.substr(std::char_traits<char>::length(kRowPrefix));
  const auto* entry = Engine::TemplateTypes::Find(full);
  if (entry == nullptr || entry->type == nullptr) return std::nullopt;
  return std::type_index(entry->type->type());
}

// Rebuilds the row list from the table's direct children, in child order. A child without a widget
// or with an unresolved class is left out without a report, and OnChildChanged then never touches
// it. Classes must therefore be registered before this runs.
void UiMainFrameTableMenu::BindRows() {
  _tableDataList.clear();
  auto table = RowTable();
  if (!table) return;
  auto parent = table->transform();
  for (int i = 0; i < parent->childCount(); ++i) {
    auto child = parent->GetChild(i);
    auto widget = child->sceneObject()->GetComponent<Widgets::Widget>();
    if (!widget) continue;
    auto type = RowClass(child->sceneObject()->name());
    if (!type) continue;
    _tableDataList.push_back(TableData{*type, widget});
  }
}

void UiMainFrameTableMenu::GatherConditions() {
  // Cleared first, so that gathering again does not list a condition twice.
  _uiConditions.clear();
  if (!widgetUiConditions) return;
  Engine::Ref<UiMainFrameTableMenu> self(this);
  for (auto& c : widgetUiConditions->GetComponentsInChildren<UiCondition>(true)) {
    // The opened frame itself is not needed: any opening leads to a full re-check of the rows. The
    // callback has to be in place before the container wakes, because a condition opens its frame
    // as it is enabled.
    c->SetOnOpenUI([self](const Engine::Ref<Vantel::Framework::UI::UiFrame>&) {
      if (self) self->OnChildChanged();
    });
    _uiConditions.push_back(c);
  }
}

void UiMainFrameTableMenu::OpenFrame(std::type_index uiType, const Engine::Ref<Engine::SceneObject>& row) {
  auto frame = OpenNewUiFrame(uiType, false);
  // With no row the frame stays open, but it is not anchored to anything.
  if (!frame || !row) return;
  if (auto widget = frame->sceneObject()->GetComponent<Widgets::Widget>()) {
    // The table places its rows after this (and again whenever a row shows
    // or hides), so the frame follows its row on every update.
    widget->updateAnchors = Widgets::UiRect::AnchorUpdate::OnUpdate;
    // Zero offsets on all four sides make the frame cover exactly its row's rectangle.
    widget->SetAnchor(row, 0, 0, 0, 0);
  }
}

void UiMainFrameTableMenu::OpenRows() {
  // A copy: a row frame that reports while it opens may re-enter the menu.
  const auto rows = _tableDataList;
  for (const auto& row : rows) {
    if (row.Widget) OpenFrame(row.UIType, row.Widget->sceneObject());
  }
  // The conditions wake only after the row frames have been opened; the frames they open then
  // report through the callback set in GatherConditions.
  if (widgetUiConditions) widgetUiConditions->SetActive(true);
}

// A row counts as shown only if its frame is open, implements IUiMainFrameTableItem and answers
// yes. The cast of a null frame gives null, so a frame not yet opened simply reads as hidden.
bool UiMainFrameTableMenu::IsRowShown(std::type_index uiType) {
  auto frame = GetOpened(uiType);
  auto* item = dynamic_cast<IUiMainFrameTableItem*>(frame.Get());
  return item != nullptr && item->IsShow();
}

// Re-evaluates every row and condition rather than just the one that changed, so it may be called
// at any time and repeatedly. A change that arrives while the menu is inactive is dropped here;
// the wake-up listeners call this again to catch up.
void UiMainFrameTableMenu::OnChildChanged() {
  if (!sceneObject()->activeInHierarchy()) return;
  for (const auto& row : _tableDataList) {
    if (row.Widget) row.Widget->sceneObject()->SetActive(IsRowShown(row.UIType));
  }
  for (const auto& c : _uiConditions) {
    if (!c) continue;
    auto anchor = c->AnchorSceneObject();
    if (!anchor) continue;
    auto type = c->UiType();
    // A condition that has no class yet hides its anchor, just as one whose frame does not want to
    // show.
    anchor->SetActive(type && IsRowShown(*type));
  }
  // This only flags the table for a new layout. In the top-right menu the resulting onReposition
  // event goes on to schedule Clip.
  if (auto table = RowTable()) table->repositionNow = true;
  ReportRows();
}

// Reads the active flags that OnChildChanged has just set, so it has to run after the toggling.
// Table rows come first, then conditions, for example "rows UiMainFrameChat, UiMainFrameMail".
void UiMainFrameTableMenu::ReportRows() {
  std::string shown;
  auto add = [&shown](std::type_index type) { shown += (shown.empty() ? "" : ", ") + ShortNameOf(type); };
  for (const auto& row : _tableDataList) {
    if (row.Widget && row.Widget->sceneObject()->activeSelf()) add(row.UIType);
  }
  for (const auto& c : _uiConditions) {
    if (!c || !c->AnchorSceneObject() || !c->AnchorSceneObject()->activeSelf()) continue;
    if (auto type = c->UiType()) add(*type);
  }
  // The typeid of *this is that of the derived menu, so each menu reports under its own name
  // although the code is shared.
  ReportHudFrame(ShortNameOf(typeid(*this)), shown.empty() ? "no rows shown" : "rows " + shown);
}

// ---- top right ----

bool UiMainFrameTopRightMenu::_isFold = false;

// Only the template fields are copied. The panel, the pending reposition and the red-dot entries
// belong to one instance; the copy finds its own panel in InitializePage.
UiMainFrameTopRightMenu::UiMainFrameTopRightMenu(const UiMainFrameTopRightMenu& other)
    : UiMainFrameTableMenu(other),
      widgetEdge(other.widgetEdge),
      toggleFold(other.toggleFold),
      widgetNew(other.widgetNew),
      transformPanelMenu(other.transformPanelMenu),
      tableMenuList(other.tableMenuList),
      uiframeConditionSupplyShip(other.uiframeConditionSupplyShip),
      uiframeConditionFund(other.uiframeConditionFund),
      uiframeConditionPackage(other.uiframeConditionPackage) {}

UiMainFrameTopRightMenu::~UiMainFrameTopRightMenu() {
  if (_cancelableReposition) _cancelableReposition->Dispose();
}

void UiMainFrameTopRightMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiMainFrameTableMenu::VisitReferences(v);
  v(widgetEdge);
  v(toggleFold);
  v(widgetNew);
  v(transformPanelMenu);
  v(tableMenuList);
  v(uiframeConditionSupplyShip);
  v(uiframeConditionFund);
  v(uiframeConditionPackage);
  // The panel is not a template field but is looked up at run time, and it is still a held
  // reference that must be visited.
  v(_panelMenu);
}

// The order matters: the container is switched off and the callbacks are set before anything can
// wake the conditions, and the rows are bound before the open event uses them.
void UiMainFrameTopRightMenu::InitializePage() {
  UiMainFrameTableMenu::InitializePage();
  if (transformPanelMenu) _panelMenu = transformPanelMenu->sceneObject()->GetComponent<Widgets::Panel>();
  // The edge stays hidden until Clip has counted at least one active row.
  SetShownMenuPart(widgetEdge, false);
  if (widgetUiConditions) widgetUiConditions->SetActive(false);
  GatherConditions();
  BindRows();
  // The two rows are switched off ahead of the first opening, so they are already inactive when
  // the container wakes. Any value other than 1 leaves them as the template has them.
  if (Table::Manager::game_config.GetInt(kCbtVersionKey) == 1) {
    SetShownMenuPart(uiframeConditionPackage, false);
    SetShownMenuPart(uiframeConditionFund, false);
  }
  OnOpenEvent.AddListener([this] { OnOpened(); });
  OnWakeUpEvent.AddListener([this] { OnChildChanged(); });
  OnCloseEvent.AddListener([this] { OnClosed(); });
  Engine::Ref<UiMainFrameTopRightMenu> self(this);
  if (tableMenuList) {
    // Every layout of the table can change which rows are first and last, so the panel's clipping
    // is worked out again after each one.
    tableMenuList->onReposition.AddListener([self] {
      if (self) self->RepositionMenuBg();
    });
  }
  if (toggleFold) {
    toggleFold->OnToggleChange.AddListener([self](bool folded) {
      if (!self) return;
      // The flag is static: it outlives the page and is shared by all instances. Folding does not
      // alter what IsRowShown answers; OnChildChanged is called because its layout request is what
      // brings Clip to run with the new flag.
      _isFold = folded;
      self->OnChildChanged();
    });
  }
}

void UiMainFrameTopRightMenu::OnDestroy() {
  // Ends a scheduled Clip before the base class tears the page down.
  if (_cancelableReposition) _cancelableReposition->Dispose();
  _cancelableReposition.reset();
  UiMainFrameTableMenu::OnDestroy();
}

void UiMainFrameTopRightMenu::OnOpened() {
  // The supply-ship row is settled before the conditions' container wakes:
  // a condition opens its frame as it is enabled, so an authored-active
  // supply-ship row would otherwise open its banner in the field.
  const auto& isLobby = Data::Local::LocalSeamsOf().IsGameModeLobby;
  // The mode query is a callback that may be unset; without it the row is hidden, as it is outside
  // the lobby.
  SetShownMenuPart(uiframeConditionSupplyShip, isLobby && isLobby());
  OpenRows();
  if (widgetUiConditions) widgetUiConditions->SetActive(true);
  // Brings the toggle of this instance in line with the fold state left by an earlier opening.
  if (toggleFold) toggleFold->SetToggle(_isFold, true);
}

void UiMainFrameTopRightMenu::OnClosed() {
  if (_cancelableReposition) _cancelableReposition->Dispose();
  // Dropping the handle matters as much as disposing it: RepositionMenuBg returns early while one
  // is held, so a leftover handle would block clipping after the next opening.
  _cancelableReposition.reset();
  if (widgetUiConditions) widgetUiConditions->SetActive(false);
  SetShownMenuPart(widgetEdge, false);
}

// Merges several layouts into one job: the first call schedules Clip for the next frame, and
// further calls do nothing until Clip or a close has released the handle.
void UiMainFrameTopRightMenu::RepositionMenuBg() {
  if (_cancelableReposition) return;
  Engine::Ref<UiMainFrameTopRightMenu> self(this);
  _cancelableReposition = std::make_shared<Rx::Disposable>();
  *_cancelableReposition = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self) self->Clip();
  });
}

// Finds the first active row and the last one that should be visible, then stretches the panel
// between them. With active rows A, B and C of different names, unfolded gives A to C, folded
// gives A alone, and folded with the pair shown gives A and B.
void UiMainFrameTopRightMenu::Clip() {
  // Folded, the event-centre button and the package banner stay out together.
  auto shows = [this](const char* shortName) {
    std::string objectName = kRowPrefix;
    objectName += shortName;
    // The class is looked up by name, so one that is not registered just counts as not shown.
    auto type = RowClass(objectName);
    return type && IsRowShown(*type);
  };
  const bool pair = shows("UiMainFrameEventCenterButton") && shows("UiMainFramePackageBanner");
  Engine::Ref<Engine::Transform> topRow;
  Engine::Ref<Engine::Transform> bottomRow;
  int active = 0;
  if (tableMenuList) {
    auto list = tableMenuList->transform();
    for (int i = 0; i < list->childCount(); ++i) {
      auto child = list->GetChild(i);
      if (!child->sceneObject()->activeSelf()) continue;
      ++active;
      if (!topRow) {
        topRow = child;
        bottomRow = child;
        continue;
      }
      // The bottom row starts out as the top row, so the names match for the second active row and
      // it is taken in. After that they differ, and a folded menu stops growing at two rows. This
      // relies on row names being distinct.
      if (pair && bottomRow->sceneObject()->name() == topRow->sceneObject()->name()) {
        bottomRow = child;
      } else if (!_isFold) {
        bottomRow = child;
      }
    }
  }
  // A single row leaves nothing to fold, so the menu is unfolded and the shared flag is read back
  // from the toggle. The menu then stays unfolded when more rows appear, until the player folds it
  // again.
  if (active == 1 && toggleFold) {
    toggleFold->SetToggle(false, false);
    _isFold = toggleFold->IsToggle();
  }
  if (toggleFold) toggleFold->SetButtonEnable(active >= 2);
  SetShownMenuPart(widgetEdge, active >= 1);
  // With no active row the anchors keep their former values; the edge has already been hidden
  // above.
  if (topRow && bottomRow && _panelMenu) {
    // The 1.0 refers to the top edge of the first row, moved by the margin, and the 0.0 to the
    // bottom edge of the last, without one.
    _panelMenu->topAnchor.Set(topRow, 1.0f, kClipTopMargin);
    _panelMenu->bottomAnchor.Set(bottomRow, 0.0f, 0);
    _panelMenu->ResetAndUpdateAnchors();
    _panelMenu->Invalidate(true);
  }
  // The job is over: the handle is dropped without ending a finished stream.
  _cancelableReposition.reset();
}

void UiMainFrameTopRightMenu::OnChildShowReddot(std::type_index sender) {
  // Entries are keyed by class, not counted: a class that reports twice still holds one entry, and
  // a single hide removes it.
  _dictionaryReddots.insert_or_assign(ShortNameOf(sender), sender);
  SetShownMenuPart(widgetNew, !_dictionaryReddots.empty());
}

void UiMainFrameTopRightMenu::OnChildHideReddot(std::type_index sender) {
  // The badge goes out only with the last entry. If two classes have reported and one hides, it
  // stays on; a hide from a class that never reported changes nothing. Closing the menu does not
  // clear the entries.
  _dictionaryReddots.erase(ShortNameOf(sender));
  SetShownMenuPart(widgetNew, !_dictionaryReddots.empty());
}

// ---- top left and bottom right ----

UiMainFrameTopLeftButtons::UiMainFrameTopLeftButtons(const UiMainFrameTopLeftButtons& other)
    : UiMainFrameTableMenu(other), tableButtons(other.tableButtons) {}
UiMainFrameTopLeftButtons::~UiMainFrameTopLeftButtons() = default;
void UiMainFrameTopLeftButtons::VisitReferences(Engine::ReferenceVisitor& v) {
  UiMainFrameTableMenu::VisitReferences(v);
  v(tableButtons);
}

UiMainFrameBottomRightMenu::UiMainFrameBottomRightMenu(const UiMainFrameBottomRightMenu& other)
    : UiMainFrameTableMenu(other), tableSupport(other.tableSupport) {}
UiMainFrameBottomRightMenu::~UiMainFrameBottomRightMenu() = default;
void UiMainFrameBottomRightMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiMainFrameTableMenu::VisitReferences(v);
  v(tableSupport);
}

namespace {
// The plain table menus: rows bound once, opened on open, re-checked on wake-up.
void InitializePlainTableMenu(UiMainFrameTableMenu& menu, const std::function<void()>& bind) {
  // The container is off before bind gathers the conditions, so none of them opens a frame before
  // its callback is set. OpenRows switches it on again at each opening.
  if (menu.widgetUiConditions) menu.widgetUiConditions->SetActive(false);
  bind();
  Engine::Ref<UiMainFrameTableMenu> self(&menu);
  menu.OnWakeUpEvent.AddListener([self] {
    if (self) self->OnChildChanged();
  });
  // Switching the container off on close lets the conditions be enabled afresh, and so open their
  // frames again, at the next opening.
  menu.OnCloseEvent.AddListener([self] {
    if (self && self->widgetUiConditions) self->widgetUiConditions->SetActive(false);
  });
}
}  // namespace

void UiMainFrameTopLeftButtons::InitializePage() {
  UiMainFrameTableMenu::InitializePage();
  InitializePlainTableMenu(*this, [this] {
    GatherConditions();
    BindRows();
  });
  // OpenRows also wakes the conditions' container, so nothing more is needed on opening.
  OnOpenEvent.AddListener([this] { OpenRows(); });
}

void UiMainFrameBottomRightMenu::InitializePage() {
  UiMainFrameTableMenu::InitializePage();
  InitializePlainTableMenu(*this, [this] {
    GatherConditions();
    BindRows();
  });
  // Opening works as in the top-left menu; neither has the fold, edge or clipping of the top-right
  // one.
  OnOpenEvent.AddListener([this] { OpenRows(); });
}

// ---- bottom left ----

UiMainFrameBottomLeft::UiMainFrameBottomLeft(const UiMainFrameBottomLeft& other)
    : UiPageForZov(other), spriteBg(other.spriteBg), widgetUiConditions(other.widgetUiConditions) {}
UiMainFrameBottomLeft::~UiMainFrameBottomLeft() = default;

void UiMainFrameBottomLeft::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteBg);
  v(widgetUiConditions);
  for (auto& c : _uiConditions) v(c);
}

void UiMainFrameBottomLeft::InitializePage() {
  UiPageForZov::InitializePage();
  if (widgetUiConditions) widgetUiConditions->SetActive(false);
  SetShownMenuPart(spriteBg, false);
  Engine::Ref<UiMainFrameBottomLeft> self(this);
  if (widgetUiConditions) {
    for (auto& c : widgetUiConditions->GetComponentsInChildren<UiCondition>(true)) {
      // Unlike in the table menus, the opened frame is passed on, because its class decides
      // whether the background is needed.
      c->SetOnOpenUI([self](const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
        if (self) self->OnOpenConditionUI(frame);
      });
      // The list is only appended to, which relies on the page being initialized once.
      _uiConditions.push_back(c);
    }
  }
  OnOpenEvent.AddListener([this] {
    if (widgetUiConditions) widgetUiConditions->SetActive(true);
  });
  OnCloseEvent.AddListener([this] {
    if (widgetUiConditions) widgetUiConditions->SetActive(false);
    // Background and names are reset together, so the next opening builds both up from nothing as
    // its conditions open.
    SetShownMenuPart(spriteBg, false);
    _openedNames.clear();
  });
}

void UiMainFrameBottomLeft::OnOpenConditionUI(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  if (!frame) return;
  // The class is taken from the object itself, not from the reference's static type, which would
  // give UiFrame for every frame.
  const std::string opened = ShortNameOf(std::type_index(typeid(*frame.Get())));
  // Names gather in the order of opening: after chat and then mail the report reads "holds
  // UiMainFrameChat, UiMainFrameMail".
  _openedNames += (_openedNames.empty() ? "" : ", ") + opened;
  ReportHudFrame(ShortNameOf(typeid(*this)), "holds " + _openedNames);
  // Once on, the background stays on until the page closes, so later frames need no comparison.
  if (!spriteBg || spriteBg->sceneObject()->activeSelf()) return;
  // These are compared with the short registered names, so a class renamed in its registration has
  // to be renamed here as well.
  static const char* const kBackedFrames[] = {"UiMainFrameChat", "UiMainFrameCaptain", "UiMainFrameGuild",
                                              "UiMainFrameMail", "UiMainFrameItem"};
  for (const char* backed : kBackedFrames) {
    if (opened == backed) {
      spriteBg->sceneObject()->SetActive(true);
      return;
    }
  }
}

// ---- what the game modes' HUD frames open ----

void OpenMainFrameMenus(Vantel::Framework::UI::UiPage& mainFrame) {
  mainFrame.OpenUiFrame<UiMainFrameTopRightMenu>(false);
  mainFrame.OpenUiFrame<UiMainFrameBottomRightMenu>(false);
  mainFrame.OpenUiFrame<UiMainFrameTopLeftButtons>(false);
}

void OpenMainFrameMenus(Vantel::Framework::UI::UiPage& mainFrame, std::type_index topLeftMenu) {
  mainFrame.OpenUiFrame<UiMainFrameTopRightMenu>(false);
  mainFrame.OpenUiFrame<UiMainFrameBottomRightMenu>(false);
  // The given menu takes the place of UiMainFrameTopLeftButtons, which is therefore not opened
  // here.
  mainFrame.OpenUiFrame(topLeftMenu, false);
}

void OpenRootFrameMenus(Vantel::Framework::UI::UiPage& rootFrame) {
  rootFrame.OpenUiFrame<UiMainFrameBottomLeft>(false);
}

void RegisterHudFrameTypes() {
  (void)kMenuTypes;
  // These calls have to come before a menu initializes, since BindRows skips a row whose class it
  // cannot find and does not try again later. A new frame class that only a template names needs
  // its own call in this list.
  UiMainFramePackageBanner::RegisterTypes();
  UiMainFrameFundBanner::RegisterTypes();
  UiSupplyShipBannerFrame::RegisterTypes();
  UiMainFrameRewardCenterBanner::RegisterTypes();
  UiFrameBottomMissionShortcutGuide::RegisterTypes();
  UiMainFrameChat::RegisterTypes();
  UiGuildSupportFrame::RegisterTypes();
  UiMainFrameEventCenterButton::RegisterTypes();
  UiMainFrameEventBanner::RegisterTypes();
  UiMainFrameCaptain::RegisterTypes();
  UiMainFrameVIP::RegisterTypes();
  UiMainFrameChapter::RegisterTypes();
  UiMainFrameMissionShortcut::RegisterTypes();
  UiGuildAssembleWaitFrame::RegisterTypes();
  HudEffect::UiHudEffect::RegisterTypes();
  UiEffect::UiEffectUiPage::RegisterTypes();
  ToastMessage::Frame::ToastMessageFrameScroll::RegisterTypes();
  ToastMessage::Frame::ToastMessageFrameRewardItem::RegisterTypes();
  ToastMessage::Frame::ToastMessageFrameMoveOnTheCurve::RegisterTypes();
  ToastMessage::Frame::ToastMessageFrameMegaphone::RegisterTypes();
  ToastMessage::View::ToastMessageTopNotice::RegisterTypes();
  ToastMessage::Frame::ToastMessageFrameVIPLevelItem::RegisterTypes();
  Tooltip::UiFrameTooltipView::RegisterTypes();
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
