// The catalyst page and its crafting tab.
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"

#include <string>

#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_market.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
namespace C = Catalytic;
using Zov::Extension::ToLocalize;
using CatalyticMain = UiNuclearCatalyticMain;
using CatalyticInfo = UiNuclearCatalyticInfo;

// Registers the page and its crafting tab by name while this constant is initialised. The names
// have to match the template data for the members to be filled.
const bool kCatalyticMainTypes = [] {
  Engine::TemplateTypes::Register<CatalyticMain>(CatalyticMain::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("togglegroupMenu", &CatalyticMain::togglegroupMenu)
      .Field("labelCraftingTab", &CatalyticMain::labelCraftingTab)
      .Field("labelMarketTab", &CatalyticMain::labelMarketTab);
  Engine::TemplateTypes::Register<CatalyticInfo>(CatalyticInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetLock", &CatalyticInfo::widgetLock)
      .Field("labelLock", &CatalyticInfo::labelLock)
      .Field("widgetUnlock", &CatalyticInfo::widgetUnlock)
      .Field("spriteActivatedConvegenceIcon", &CatalyticInfo::spriteActivatedConvegenceIcon)
      .Field("labelActivatedConvegenceName", &CatalyticInfo::labelActivatedConvegenceName)
      .Field("buttonDetailInfo", &CatalyticInfo::buttonDetailInfo)
      .Field("labelContentTitle", &CatalyticInfo::labelContentTitle)
      .Field("uiframeCategory", &CatalyticInfo::uiframeCategory)
      .Field("uiscrollviewCategories", &CatalyticInfo::uiscrollviewCategories)
      .Field("tableCategories", &CatalyticInfo::tableCategories);
  return true;
}();

// Reported with true on opening and false on closing. Both reports must carry the same name to
// form a pair.
constexpr const char* kCatalyticMainTrigger = "UiNuclearCatalyticMain";

}  // namespace

// ---- the page ----

CatalyticMain::UiNuclearCatalyticMain(const UiNuclearCatalyticMain& other)
    : UiPageForZov(other), togglegroupMenu(other.togglegroupMenu), labelCraftingTab(other.labelCraftingTab),
      labelMarketTab(other.labelMarketTab) {}

// Gives the registration constant a use; the value itself is not needed.
CatalyticMain::~UiNuclearCatalyticMain() { (void)kCatalyticMainTypes; }

// The base call runs each time, but the texts and the tab handler are set up once, guarded by
// _built.
void CatalyticMain::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  X::SetLocalized(labelCraftingTab, 102782);
  X::SetLocalized(labelMarketTab, 102798);
  Engine::Ref<CatalyticMain> self(this);
  // The toggle's index is cast straight to Tab, so the order of the toggles in the group has to
  // follow the order of the enum's values.
  if (togglegroupMenu)
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) { if (self) self->SetTab(static_cast<Tab>(index)); });
}

void CatalyticMain::OnOpen() {
  UiPageForZov::OnOpen();
  // Every opening starts on the crafting tab.
  if (togglegroupMenu) {
    togglegroupMenu->Select(0, false);
    // Selecting the toggle marks the tab; the change handler is what leads to SetTab and opens the
    // frame. It is run explicitly here, so the frame opens even if toggle 0 was already selected
    // from the last visit.
    togglegroupMenu->ExecuteOnToggleChange(0, true);
  }
  Zov::Scene::Ui::ReportTriggerUI(kCatalyticMainTrigger, true);
}

// The frame reference is dropped so that the next opening does not take the old frame for an open
// one: SetTab would then see a match and open nothing.
void CatalyticMain::OnClose() {
  _currentOpenFrame.Reset();
  Zov::Scene::Ui::ReportTriggerUI(kCatalyticMainTrigger, false);
  UiPageForZov::OnClose();
}

// Opens the frame of the tab unless the current one is already of that type, so choosing the same
// tab twice keeps the frame and its scroll position. A value other than the two tabs changes
// nothing.
Engine::Ref<CatalyticMain> CatalyticMain::SetTab(Tab tab) {
  Engine::Ref<CatalyticMain> self(this);
  if (tab == Tab::Market) {
    if (!_currentOpenFrame.As<UiNuclearCatalyticMarket>())
      _currentOpenFrame = OpenUiFrame<UiNuclearCatalyticMarket>(true);
  } else if (tab == Tab::Crafting) {
    if (!_currentOpenFrame.As<CatalyticInfo>()) _currentOpenFrame = OpenUiFrame<CatalyticInfo>(true);
  }
  return self;
}

// The tab labels are lists, so their elements are reported one by one.
void CatalyticMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(togglegroupMenu);
  for (auto& l : labelCraftingTab) v(l);
  for (auto& l : labelMarketTab) v(l);
  v(_currentOpenFrame);
}

// ---- the crafting tab ----

CatalyticInfo::UiNuclearCatalyticInfo(const UiNuclearCatalyticInfo& other)
    : UiFrame(other), widgetLock(other.widgetLock), labelLock(other.labelLock), widgetUnlock(other.widgetUnlock),
      spriteActivatedConvegenceIcon(other.spriteActivatedConvegenceIcon),
      labelActivatedConvegenceName(other.labelActivatedConvegenceName), buttonDetailInfo(other.buttonDetailInfo),
      labelContentTitle(other.labelContentTitle), uiframeCategory(other.uiframeCategory),
      uiscrollviewCategories(other.uiscrollviewCategories), tableCategories(other.tableCategories) {}

CatalyticInfo::~UiNuclearCatalyticInfo() = default;

// Sets up what lasts for the frame's lifetime: texts, the detail button, the fold handler and the
// data events. The categories themselves are built by the first Refresh.
void CatalyticInfo::Awake() {
  UiFrame::Awake();
  // This is the pattern the categories are cloned from, so it stays hidden and the clones are
  // switched on one by one.
  C::NuclearShow(uiframeCategory, false);
  _currentOpenMaxGrade = 0;
  X::SetLocalized(labelLock, 102783);
  X::SetLocalized(labelContentTitle, 100980);
  // Reads the module at the moment of the click, so it follows a change of the active convergence
  // without being bound again. A key of 0 is treated as nothing active. The false says that the
  // detail page is not opened from the favourites.
  X::SetClickEvent(buttonDetailInfo, [] {
    auto module = C::NuclearCatalystModule();
    if (!module || !module->ActivatedConvergence || module->ActivatedConvergence->Key() == 0) return;
    C::OpenNuclearConvergenceDetail(module->ActivatedConvergence->Key(), false);
  });
  Engine::Ref<CatalyticInfo> self(this);
  // The toggle group is the component on the table's own object, beside the table that lays the
  // categories out.
  if (tableCategories) _toggleGroupCategories = tableCategories->sceneObject()->GetComponent<DevKit_::ToggleGroup_::ElementToggleGroup>();
  if (_toggleGroupCategories)
    _toggleGroupCategories->SetOnToggleChange([self](int index, bool) { if (self) self->OnCategoryToggle(index); });
  // From each wake-up to the next sleep; the wake-up refreshes too.
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  constexpr auto mode = EventBind::WakeUpAndSleep;
  // Passes false, so a data change while the player is reading does not throw the list back to the
  // top.
  const auto refresh = [self](const auto&) { if (self) self->Refresh(false); };
  // Three sources can change what is listed: the nuclear module, the favourites, and the
  // achievement history that opens grades and contents. They share one handler, since Refresh
  // redraws everything anyway.
  EventHandlerExtensions::BindModuleEvent(frame, Zov::Data::EModuleType::nuclear, refresh, mode);
  EventHandlerExtensions::BindEvent<T::NuclearFavorites>(frame, refresh, mode);
  EventHandlerExtensions::BindEvent<T::TargetSectorAchievementHistory>(frame, refresh, mode);
  OnWakeUpEvent.AddListener([self] { if (self) self->Refresh(false); });
}

// Opening the tab goes back to the top of the list, unlike the refreshes caused by events.
void CatalyticInfo::OnOpen() {
  UiFrame::OnOpen();
  Refresh(true);
}

// The index is the position in _categoryList: 0 is the favourites and 3 is grade 3. An index
// outside the list is ignored. The rows have to change first, then the table is laid out, and
// BottomCorrection comes last because it measures the resulting positions.
void CatalyticInfo::OnCategoryToggle(int index) {
  if (index < 0 || index >= static_cast<int>(_categoryList.size())) return;
  if (_categoryList[index]) _categoryList[index]->Refresh();
  if (tableCategories) tableCategories->Reposition();
  BottomCorrection();
}

// Works in two layers. The category frames are rebuilt just when the highest open grade changes;
// otherwise they are kept, with their fold state, and refill their rows. After that come the panel
// of the active convergence, the layout and the scroll position.
void CatalyticInfo::Refresh(bool resetScroll) {
  const auto history = Zov::Data::Manager::Mission::SectorAchievementHistory();
  // Without a history the highest grade is 0, which leaves the favourites as the single category.
  const int32_t maxGrade = history ? history->MaxOpenGradeConvergence : 0;
  if (maxGrade != _currentOpenMaxGrade) {
    _currentOpenMaxGrade = maxGrade;
    if (_hasCategoryList) {
      for (auto& category : _categoryList) {
        // The scene object is destroyed, not just the reference dropped, since the old category
        // would otherwise stay in the table beside its replacement.
        if (category) Engine::Destroy(category->sceneObject());
      }
      _categoryList.clear();
      _hasCategoryList = false;
    }
  }
  // A separate flag and not a test for an empty list: when no category could be made, the attempt
  // is not repeated on each refresh until the grade changes.
  if (!_hasCategoryList) {
    _hasCategoryList = true;
    // Clones the pattern into the table and appends it to _categoryList. The order of the calls is
    // therefore the order of the indices that OnCategoryToggle receives. It returns an empty
    // reference when the pattern, the table or the component is missing.
    const auto make = [this]() -> Engine::Ref<C::UiCatalyticSlot> {
      if (!uiframeCategory || !tableCategories) return {};
      auto category = Engine::Instantiate(uiframeCategory->sceneObject(), tableCategories->transform())
                          ->GetComponent<C::UiCatalyticSlot>();
      if (!category) return category;
      // The pattern was hidden in Awake, so its clone has to be switched on. The local transform
      // is then reset, so that the clone starts from a neutral place under the table.
      category->sceneObject()->SetActive(true);
      category->transform()->localPosition(Engine::Vector3{0, 0, 0});
      category->transform()->localRotation(Engine::Quaternion::identity());
      category->transform()->localScale(Engine::Vector3{1, 1, 1});
      _categoryList.push_back(category);
      return category;
    };
    if (auto favorites = make()) favorites->SetForFavoriteCategory(ToLocalize(TITTLE_CATEGORY_FAVORITE));
    // Grades count from 1 and the titles from 0: grade 1 takes title 0 and grade 6 takes title 5.
    // A grade of 7 still gets its category with the number 7, but an empty title.
    for (int32_t grade = 1; grade <= _currentOpenMaxGrade; ++grade) {
      const std::string title = grade <= 6 ? ToLocalize(TITLE_CATEGORY_GRADES[grade - 1]) : std::string();
      if (auto category = make()) category->SetForGradeCategory(title, grade);
    }
    // A rebuilt list starts folded.
    if (_toggleGroupCategories) _toggleGroupCategories->Refresh();
    for (auto& category : _categoryList) {
      if (category && category->Toggle()) category->Toggle()->SetToggle(false, false);
    }
  }
  // Comes after the folding above, so freshly built categories take no rows, while kept ones that
  // are unfolded get theirs again.
  for (auto& category : _categoryList) {
    if (category) category->Refresh();
  }
  auto module = C::NuclearCatalystModule();
  // A missing module and a module without an active convergence look the same here: the lock panel
  // is shown. Icon and name are then left as they were, on the hidden panel.
  const auto active = module ? module->ActivatedConvergence : nullptr;
  C::NuclearShow(widgetLock, !active);
  C::NuclearShow(widgetUnlock, active != nullptr);
  if (active) {
    const auto* row = active->TableItem();
    X::SetIconSkill(spriteActivatedConvegenceIcon, row ? row->ICON_() : std::string());
    X::SetText(labelActivatedConvegenceName, row ? row->NAME_() : std::string());
  }
  // The layout has to be up to date before the scroll view is reset or BottomCorrection compares
  // positions.
  if (tableCategories) tableCategories->Reposition();
  if (resetScroll) {
    if (uiscrollviewCategories) uiscrollviewCategories->ResetPosition();
  } else {
    BottomCorrection();
  }
}

// Compares the bottom of the last category with the bottom of the panel, where y grows upwards. If
// the list ends at -1.2 and the panel at -2.0, there is a gap of 0.8 and the list is moved. If the
// list ends at -2.5, it reaches past the panel and stays where it is. With no categories or no
// panel there is nothing to compare.
void CatalyticInfo::BottomCorrection() {
  if (_categoryList.empty() || !_categoryList.back() || !uiscrollviewCategories) return;
  auto last = _categoryList.back()->LastWidget();
  auto panel = uiscrollviewCategories->panel();
  if (!last || !panel) return;
  // Folding a category leaves a gap below the list: its end comes back down
  // to the panel's bottom edge.
  if (last->worldCorners()[3].y > panel->worldCorners()[3].y) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(
        uiscrollviewCategories, last->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Back);
  }
}

// The category list is reported element by element. The rows inside are left to each category's
// own VisitReferences.
void CatalyticInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetLock), v(labelLock), v(widgetUnlock), v(spriteActivatedConvegenceIcon), v(labelActivatedConvegenceName);
  v(buttonDetailInfo), v(labelContentTitle), v(uiframeCategory), v(uiscrollviewCategories), v(tableCategories);
  v(_toggleGroupCategories);
  for (auto& c : _categoryList) v(c);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
