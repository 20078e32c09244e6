// The laboratory page, its categories and the popup router.
#include "screens/base/module/laboratory/ui_laboratory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/ui/ui_page.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/task.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_progress.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_wrap_up.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "screens/base/module/laboratory/ui_laboratory_progress.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "core/ui/ui_frame_extension.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory {

namespace {

using Icon = UiIconLaboratoryCategory;
using Categories = UiLaboratoryCategory;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using State = Data::TechnologyGroup::State;

// Runs during static initialisation, so the types are registered before any template of this
// module is built. The strings given to Field name the template fields, so renaming a member
// leaves the template intact while renaming a string does not. The lambda's return value serves to
// give the constant an initialiser.
const bool kLaboratoryTypes = [] {
  Engine::TemplateTypes::Register<Icon>(Icon::FullName)
      .Inherits<Zov::Scene::Ui::UiIcon>()
      .Field("spriteCategoryBg", &Icon::spriteCategoryBg)
      .Field("spriteResearching", &Icon::spriteResearching)
      .Field("spriteCategoryIcon", &Icon::spriteCategoryIcon)
      .Field("widgetMax", &Icon::widgetMax)
      .Field("labelMax", &Icon::labelMax)
      .Field("labelName", &Icon::labelName)
      .Field("labelPercentage", &Icon::labelPercentage);
  Engine::TemplateTypes::Register<UiLaboratoryCategoryCircle>(UiLaboratoryCategoryCircle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Placements", &UiLaboratoryCategoryCircle::Placements);
  Engine::TemplateTypes::Register<Categories>(Categories::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("WidgetRoot", &Categories::WidgetRoot)
      .Field("ScrollView", &Categories::ScrollView)
      .Field("TemplateCircle", &Categories::TemplateCircle)
      .Field("GoPivotCircles", &Categories::GoPivotCircles)
      .Field("GoPivotOne", &Categories::GoPivotOne);
  Engine::TemplateTypes::Register<UiLaboratory>(UiLaboratory::FullName)
      .Inherits<Zov::Scene::Ui::UiShellPageForZov>()
      .Field("Progress", &UiLaboratory::Progress);
  // Makes the category page answer scene object searches; its FindSceneObject takes the category
  // id as decimal text.
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Categories>();
  return true;
}();

// Circles needed for the categories: six to a circle, the last one partial.
int32_t LaboratoryCircleCount() {
  // Empty entries are not counted, and a table that is not loaded gives 0. With 8 categories, 8 /
  // 6 = 1 and the remainder 2 adds one more, so 2 circles; with 12 the remainder is 0 and the
  // result stays 2.
  int32_t count = 0;
  if (auto tree = Data::Manager::Common::Technology()) {
    for (const auto& category : tree->Categories()) count += category ? 1 : 0;
  }
  return count / UiLaboratoryCategoryCircle::MAX_ICON_COUNT +
         (count % UiLaboratoryCategoryCircle::MAX_ICON_COUNT != 0 ? 1 : 0);
}

// Shows or hides the scene object that carries the widget. An unset reference is skipped, so a
// template may leave such a field out.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

}  // namespace

// ---- category icon ----

Icon::UiIconLaboratoryCategory(const UiIconLaboratoryCategory& other)
    : UiIcon(other),
      spriteCategoryBg(other.spriteCategoryBg),
      spriteResearching(other.spriteResearching),
      spriteCategoryIcon(other.spriteCategoryIcon),
      widgetMax(other.widgetMax),
      labelMax(other.labelMax),
      labelName(other.labelName),
      labelPercentage(other.labelPercentage) {}
// The handler is created in Awake, so an icon destroyed before that has none to dispose.
Icon::~UiIconLaboratoryCategory() {
  if (_techUpdateHandler) _techUpdateHandler->Dispose();
}

// The caller holds the handle for as long as it shows the icon and gives it back with
// RestoreToPool, as the circle's Clear does.
IconHandle<Icon> Icon::Get() { return GetFromTemplate<Icon>(kTemplateName); }

void Icon::Awake() {
  UiIcon::Awake();
  X::SetLocalized(labelMax, kTextMax);
  auto self = Engine::Ref<Icon>(this);
  // Created once per icon; binding is left to OnEnable and Set, and unbinding to OnDisable, so a
  // hidden icon does not refresh on technology changes.
  _techUpdateHandler = EventHandler<Data::Target::TechnologyData>::Create(
      [self](const std::shared_ptr<Data::Target::TechnologyData>&) {
        if (self) self->Refresh();
      });
  // The button is wired once and reads _onClick at the moment of the tap, so a reused icon can
  // change its callback without touching the button.
  if (auto button = sceneObject()->GetComponent<Widgets::Button>()) {
    X::SetClickEvent(button, [self] {
      if (self) self->OnClickIcon();
    });
  }
}

void Icon::OnEnable() {
  UiIcon::OnEnable();
  // An icon enabled before it has a category does not bind here; Set binds it once a category is
  // assigned.
  if (Category && _techUpdateHandler) _techUpdateHandler->Bind();
}

void Icon::OnDisable() {
  if (_techUpdateHandler) _techUpdateHandler->Unbind();
  UiIcon::OnDisable();
}

// Drops what ties an idle icon to its last user. The callback holds a reference to its circle, so
// clearing it also releases that circle; without a category, Refresh returns at once and OnEnable
// does not bind.
void Icon::ForgetLastUse() {
  _onClick = nullptr;
  Category = nullptr;
}

// Clears the click callback along with the old category, so SetClickEvent has to come after Set,
// as in the circle's chained call. Without a table row the name is blanked and the two sprites are
// left alone.
Icon& Icon::Set(Data::TechnologyCategory* category) {
  _onClick = nullptr;
  Category = category;
  const auto* row = category ? category->TableItem() : nullptr;
  if (row) {
    X::SetIconLaboratoryCategory(spriteCategoryIcon, row->CATEGORY_ICON);
    X::SetBgLaboratoryCategory(spriteCategoryBg, row->CATEGORY);
  }
  X::SetText(labelName, row ? ToLocalize(row->CATEGORY_NAME_) : std::string());
  // A hidden icon binds when it is shown.
  if (_techUpdateHandler && sceneObject()->activeInHierarchy()) _techUpdateHandler->Bind();
  Refresh();
  return *this;
}

Icon& Icon::SetClickEvent(std::function<void(UiIconLaboratoryCategory&)> onClick) {
  _onClick = std::move(onClick);
  return *this;
}

void Icon::Refresh() {
  if (!Category) return;
  // A reload of the technology tables replaces its categories: an icon still
  // showing an old one lets it go instead of reading it.
  bool held = false;
  // Compares addresses and reads nothing through Category, because after a reload the old object
  // may no longer exist. A table that is not loaded counts as not holding it either.
  if (auto tree = Data::Manager::Common::Technology()) {
    for (const auto& category : tree->Categories()) held = held || category.get() == Category;
  }
  if (!held) {
    Category = nullptr;
    return;
  }
  const int32_t total = Category->TotalSkillCount();
  const int32_t done = Category->ActivateSkillCount();
  // Zero skills in total also counts as finished, since 0 >= 0.
  ShowW(widgetMax, done >= total);
  const float share = Category->ActivatePercentage();
  // The share is a fraction: 0.457 becomes 45.7 and shows as 45%. Rounding down keeps 100% for a
  // finished category, so 0.999 still shows 99%. NaN is caught before the conversion and shows as
  // 0%.
  X::SetText(labelPercentage, std::to_string(std::isnan(share) ? 0 : Zov::Number::FloorToInt32(share * 100)) + "%");
  // The mark needs a research that is still running: a task whose timer has
  // ended but that the server has not removed yet shows none.
  bool researching = false;
  // The cast gives null both when there is no task and when the task is of another type; the timer
  // is then null too and the mark stays off.
  auto task = std::dynamic_pointer_cast<Data::Target::tech_researchTask>(
      Data::Manager::Task::GetMain(Data::EModuleType::laboratory, Data::ETaskType::tech_research));
  auto timer = task ? task->TaskTimer() : nullptr;
  if (timer && timer->IsWorking()) {
    if (auto tree = Data::Manager::Common::Technology()) {
      // The running task knows only its technology's key, so the category is reached through the
      // Researchings entry. The entry must both belong to this category and match the key; an
      // entry left over from another research does not light the mark.
      for (const auto& [id, technology] : tree->Researchings) {
        if (technology && technology->Group() && technology->Group()->Category() == Category &&
            technology->Id() == task->research_key) {
          researching = true;
        }
      }
    }
  }
  ShowW(spriteResearching, researching);
}

// Without a callback a tap does nothing, which is the state between Set and SetClickEvent.
void Icon::OnClickIcon() {
  if (_onClick) _onClick(*this);
}

void Icon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  // The loop goes over addresses so that the visitor gets the members themselves and not copies of
  // them.
  for (auto* r : {&spriteCategoryBg, &spriteResearching, &spriteCategoryIcon}) v(*r);
  v(widgetMax);
  for (auto* r : {&labelMax, &labelName, &labelPercentage}) v(*r);
}

// ---- circle ----

void UiLaboratoryCategoryCircle::Set(UiLaboratoryCategory* uiCategory, int32_t index) {
  // Gives back the icons of an earlier fill first, so setting a circle again does not stack new
  // icons on the old ones.
  Clear();
  _uiCategory = Engine::Ref<UiLaboratoryCategory>(uiCategory);
  _index = index;
  // The categories in their order, which is ascending id.
  std::vector<Data::TechnologyCategory*> categories;
  if (auto tree = Data::Manager::Common::Technology()) {
    for (const auto& category : tree->Categories()) categories.push_back(category.get());
  }
  const int32_t count = static_cast<int32_t>(categories.size());
  // A circle past the last needed one hides itself and takes no icons.
  if (index >= LaboratoryCircleCount()) {
    sceneObject()->SetActive(false);
    return;
  }
  // Placements[k] has to be the layout for k + 1 icons. With 8 categories, circle 0 gets min(6, 8)
  // = 6 and uses Placements[5]; circle 1 gets min(6, 8 - 6) = 2 and uses Placements[1]. A count
  // outside the list gives no layout, and the circle is hidden.
  const int32_t n = std::min(MAX_ICON_COUNT, count - index * MAX_ICON_COUNT);
  const auto layout = n >= 1 && n <= static_cast<int32_t>(Placements.size()) ? Placements[n - 1]
                                                                              : Engine::Ref<Engine::SceneObject>();
  if (!layout) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  // A pooled circle may still show the layout of its last use, so all are switched off before the
  // chosen one is switched on.
  for (const auto& placement : Placements) {
    if (placement) placement->SetActive(false);
  }
  layout->SetActive(true);
  auto self = Engine::Ref<UiLaboratoryCategoryCircle>(this);
  int32_t position = index * MAX_ICON_COUNT;
  const auto root = layout->transform();
  // Each child of the layout is one slot. With 8 categories, circle 1 starts at position 6 and
  // fills its slots with categories 6 and 7; the loop ends when either the slots or the categories
  // run out.
  for (int32_t child = 0; root && child < root->childCount() && position < count; ++child, ++position) {
    auto handle = Icon::Get();
    if (!handle) break;
    // The handle is stored before the icon is set up, so Clear can return it to the pool.
    _pooledIcons.push_back(handle);
    auto icon = handle->Target();
    // The icon is activated and placed under its slot before Set, because Set binds the technology
    // handler only while the icon is active in the hierarchy.
    icon->sceneObject()->SetActive(true);
    Utility::Extensions::SetParentFit(icon.As<Engine::Component>(), root->GetChild(child));
    icon->Set(categories[position]).SetClickEvent([self](Icon& tapped) {
      if (self) self->OnClickIcon(tapped);
    });
  }
  // Depths are adjusted after the loop, when all the icons are already in place under the circle.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// An icon that let its category go after a table reload is skipped. The result is an empty
// reference when this circle does not show the id.
Engine::Ref<Icon> UiLaboratoryCategoryCircle::GetCategoryIcon(int32_t categoryId) const {
  for (const auto& handle : _pooledIcons) {
    auto icon = handle ? handle->Target() : Engine::Ref<Icon>();
    if (icon && icon->Category && icon->Category->Id() == categoryId) return icon;
  }
  return {};
}

std::vector<Engine::Ref<Icon>> UiLaboratoryCategoryCircle::Icons() const {
  std::vector<Engine::Ref<Icon>> out;
  for (const auto& handle : _pooledIcons) {
    if (handle && handle->Target()) out.push_back(handle->Target());
  }
  return out;
}

// The owning page is reached through the category page's parent; if that parent is not a
// UiLaboratory, the tap is ignored. The category is read from the icon at the tap, not captured
// when the circle was filled.
void UiLaboratoryCategoryCircle::OnClickIcon(Icon& icon) {
  auto* page = _uiCategory ? dynamic_cast<UiLaboratory*>(_uiCategory->ParentPage().Get()) : nullptr;
  if (!page) return;
  auto tree = page->OpenUiFrame<TechTree::UiLaboratoryTechTree>(true);
  if (!tree) return;
  tree->Set(icon.Category);
}

// Called both before a refill and when the category page closes; the emptied list makes a second
// call harmless, so no handle is returned twice.
void UiLaboratoryCategoryCircle::Clear() {
  for (const auto& handle : _pooledIcons) {
    if (!handle) continue;
    // An idle icon must not follow a category the next table load replaces.
    if (auto icon = handle->Target()) icon->Category = nullptr;
    handle->RestoreToPool();
  }
  _pooledIcons.clear();
}

void UiLaboratoryCategoryCircle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& placement : Placements) v(placement);
  v(_uiCategory);
}

// ---- categories ----

Categories::UiLaboratoryCategory(const UiLaboratoryCategory& other)
    : UiPageForZov(other),
      IFindSceneObject(other),
      WidgetRoot(other.WidgetRoot),
      ScrollView(other.ScrollView),
      TemplateCircle(other.TemplateCircle),
      GoPivotCircles(other.GoPivotCircles),
      GoPivotOne(other.GoPivotOne) {}
Categories::~UiLaboratoryCategory() = default;

// The copy constructor carries over only the template fields, so each page builds its own circle
// pool here. Without a circle template the pool stays empty and PlaceCircle does nothing.
void Categories::InitializePage() {
  UiPageForZov::InitializePage();
  if (TemplateCircle) {
    // The template itself stays hidden; a circle taken from the pool is switched on by its own
    // Set.
    TemplateCircle->sceneObject()->SetActive(false);
    _circlePool = std::make_shared<Utility::UiFrameItemPool<UiLaboratoryCategoryCircle>>(TemplateCircle);
  }
}

void Categories::PlaceCircle(const Engine::Ref<Engine::SceneObject>& anchor, int32_t index) {
  if (!_circlePool || !anchor) return;
  auto circle = _circlePool->Pop(Engine::Ref<Engine::Component>());
  if (!circle) return;
  // Recorded before it is filled, so OnClose returns the circle even if Set ends up hiding it.
  _pooledCircles.push_back(circle);
  // The circle goes under its anchor before Set, so that its icons already sit in the live
  // hierarchy when they decide whether to bind. For the same reason OnOpen activates the anchor
  // before calling PlaceCircle.
  Utility::Extensions::SetParentFit(circle.As<Engine::Component>(), anchor->transform());
  circle->Set(this, index);
}

void Categories::OnOpen() {
  UiPageForZov::OnOpen();
  // A single circle has a pivot of its own. Any other count uses the list: 14 categories need 3
  // circles, so pivots 0 to 2 are shown and filled and the rest hidden. With no categories every
  // pivot is hidden.
  const int32_t circles = LaboratoryCircleCount();
  if (circles == 1) {
    for (const auto& pivot : GoPivotCircles) {
      if (pivot) pivot->SetActive(false);
    }
    if (GoPivotOne) GoPivotOne->SetActive(true);
    PlaceCircle(GoPivotOne, 0);
  } else {
    if (GoPivotOne) GoPivotOne->SetActive(false);
    for (int32_t i = 0; i < static_cast<int32_t>(GoPivotCircles.size()); ++i) {
      if (!GoPivotCircles[i]) continue;
      GoPivotCircles[i]->SetActive(i < circles);
      if (i < circles) PlaceCircle(GoPivotCircles[i], i);
    }
  }
  // Each circle has adjusted only its own subtree, so the depths are adjusted once more from the
  // page's root after all circles are in place.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// Each circle returns its icons before it goes back to the page's pool, so an idle circle holds
// none. The list is emptied because OnOpen places a fresh set of circles every time.
void Categories::OnClose() {
  for (const auto& circle : _pooledCircles) {
    if (!circle) continue;
    circle->Clear();
    if (_circlePool) _circlePool->Push(circle);
  }
  _pooledCircles.clear();
  UiPageForZov::OnClose();
}

// Searches only the circles placed by OnOpen, so while the page is closed it finds nothing.
Engine::Ref<Icon> Categories::GetCategoryIcon(int32_t categoryId) const {
  for (const auto& circle : _pooledCircles) {
    if (!circle) continue;
    if (auto icon = circle->GetCategoryIcon(categoryId)) return icon;
  }
  return {};
}

std::vector<Engine::Ref<Icon>> Categories::Icons() const {
  std::vector<Engine::Ref<Icon>> out;
  for (const auto& circle : _pooledCircles) {
    if (!circle) continue;
    for (const auto& icon : circle->Icons()) out.push_back(icon);
  }
  return out;
}

// Scrolls only if the category's icon is on show, so the page has to be open before this is
// called, as OpenTree does.
void Categories::Focus(int32_t categoryId) {
  if (auto icon = GetCategoryIcon(categoryId)) {
    ExtensionUIScrollView::Focus(ScrollView, icon->transform(), false, ExtensionUIScrollView::Location::Center);
  }
}

Engine::Ref<Engine::SceneObject> Categories::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  if (!_isWakedUp) return {};
  int32_t categoryId = 0;
  try {
    size_t used = 0;
    categoryId = std::stoi(id, &used);
    // stoi stops at the first character that is not part of the number: "12a" gives 12 with used =
    // 2 against a size of 3, and is refused. Empty text and numbers out of range throw and end in
    // the catch below.
    if (used != id.size()) return {};
  } catch (...) {
    return {};
  }
  auto icon = GetCategoryIcon(categoryId);
  return icon ? icon->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Besides the template fields this visits the circles currently taken from the pool.
void Categories::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(WidgetRoot);
  v(ScrollView);
  v(TemplateCircle);
  for (auto& pivot : GoPivotCircles) v(pivot);
  v(GoPivotOne);
  for (auto& circle : _pooledCircles) v(circle);
}

// ---- page ----

void UiLaboratory::InitializePage() {
  UiShellPageForZov::InitializePage();
  auto self = Engine::Ref<UiLaboratory>(this);
  EventHandlerExtensions::BindEvent<Data::Target::TechnologyData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::TechnologyData>&) {
        if (self) self->RefreshProgress();
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::TaskDestroyNotify>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::TaskDestroyNotify>& notice) {
        if (self) self->OnTaskDestroyed(notice);
      },
      EventBind::OpenAndClose);
}

void UiLaboratory::OnOpen() {
  UiShellPageForZov::OnOpen();
  auto self = Engine::Ref<UiLaboratory>(this);
  // Ends any earlier subscription, so opening twice without a close between does not handle each
  // frame change twice.
  _disposable.Dispose();
  // Subscribed before the category page is opened below, so that opening it already reaches
  // OnOpenChildPage and sets up the progress strip.
  _disposable = OnTopPageChangedObservable().Subscribe([self](const Engine::Ref<UiFrame>& frame) {
    if (self) self->OnOpenChildPage(frame);
  });
  OpenUiFrame<UiLaboratoryCategory>(true);
}

// The subscription ends before the base class closes the page, so frame changes during closing no
// longer refresh the strip.
void UiLaboratory::OnClose() {
  _disposable.Dispose();
  _disposable = Rx::Disposable();
  UiShellPageForZov::OnClose();
}

// Technology changes and ended tasks refresh the strip as the page itself:
// the idle line waits for the next change of the top frame.
void UiLaboratory::RefreshProgress() {
  if (Progress) Progress->Refresh(std::type_index(typeid(UiLaboratory)));
}

// Handles only research tasks; the cast gives null for other records. The strip is refreshed only
// when an entry was really removed, so a repeated notice or an unknown key changes nothing.
void UiLaboratory::OnTaskDestroyed(const std::shared_ptr<Data::Target::TaskDestroyNotify>& notice) {
  auto record = notice ? std::dynamic_pointer_cast<Data::Source::Packet::tech_researchTaskNet>(notice->taskData())
                       : nullptr;
  if (!record) return;
  auto tree = Data::Manager::Common::Technology();
  if (tree && tree->Researchings.erase(record->research_key) > 0) RefreshProgress();
}

void UiLaboratory::OnOpenChildPage(const Engine::Ref<UiFrame>& frame) {
  if (!frame) return;
  // typeid on the dereferenced frame gives its actual class, such as the tech tree, and not
  // UiFrame; the strip chooses what to show by that type.
  if (Progress) Progress->Refresh(std::type_index(typeid(*frame.Get())));
  // Panels come first, so that the scroll views below are brought within bounds against anchors
  // that are already up to date.
  for (const auto& panel : sceneObject()->GetComponentsInChildren<Widgets::Panel>(true)) {
    if (panel) panel->UpdateAnchors();
  }
  for (const auto& view : sceneObject()->GetComponentsInChildren<Widgets::ScrollView>(true)) {
    if (!view) continue;
    view->UpdateScrollbars();
    view->RestrictWithinBounds(true, false, true);
  }
}

void UiLaboratory::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(Progress);
}

// Rebuilds the path to a group: the category page, centred on the group's category, then the tree.
// With select the group's popup opens and the tree is not scrolled; without it the tree scrolls to
// the group.
void UiLaboratory::OpenTree(Data::TechnologyGroup* group, bool select) {
  if (!group) return;
  auto* category = dynamic_cast<Data::TechnologyCategory*>(group->Category());
  // The category page is opened in the initialiser, so it opens even when the category is null;
  // only the scrolling depends on both.
  if (auto categories = OpenUiFrame<UiLaboratoryCategory>(true); categories && category) {
    categories->Focus(category->Id());
  }
  auto tree = OpenUiFrame<TechTree::UiLaboratoryTechTree>(true);
  if (!tree) return;
  // The tree is filled before Focus, which looks for the group within the category the tree shows.
  tree->Set(category);
  if (select) {
    ControlTechPopup(group);
  } else {
    tree->Focus(group->Id());
  }
}

// An unknown id, or a table that is not loaded, leaves the screen as it is.
void UiLaboratory::Focus(int32_t groupId) {
  auto tech = Data::Manager::Common::Technology();
  auto group = tech ? tech->Groups().Get(groupId) : nullptr;
  if (group) OpenTree(group.get(), false);
}

// Finds the group as Focus does, but ends in the popup that fits the group's state.
void UiLaboratory::SelectSkill(int32_t groupId) {
  auto tech = Data::Manager::Common::Technology();
  auto group = tech ? tech->Groups().Get(groupId) : nullptr;
  if (group) OpenTree(group.get(), true);
}

namespace {

// The group's popup of one kind: one open for this group already is set
// again in its opening (what it asked for, a gold order on its way, stays
// its own); any other is handed out whole for the group, in a new opening.
template <class PopupKind>
void ShowGroupPopup(Data::TechnologyGroup* group) {
  // A popup open for another group fails this test and takes the path below, which replaces its
  // group in a new opening.
  if (auto open = UI_::GetPopUp<PopupKind>(); open && open->TechGroup == group) {
    open->Set(group);
    return;
  }
  if (auto popup = UI_::GetOrOpenPopUp<PopupKind>()) popup->Set(group);
}

}  // namespace

// Keeps at most one of the research, progress and complete popups open: each branch closes the
// other two and then shows its own. It does not close its own kind first, because ShowGroupPopup
// would then never find a popup already open for the group. The wrap-up and list popups are closed
// in every case.
void UiLaboratory::ControlTechPopup(Data::TechnologyGroup* group) {
  if (!group) return;
  UI_::ClosePopUp<Popup::UiPopupLaboratoryWrapUp>();
  UI_::ClosePopUp<Popup::UiPopupLaboratoryTechList>();
  // Tested first, so a completed group never gets as far as asking for its research target.
  if (group->state() == State::Complete) {
    UI_::ClosePopUp<Popup::UiPopupLaboratoryResearch>();
    UI_::ClosePopUp<Popup::UiPopupLaboratoryProgress>();
    ShowGroupPopup<Popup::UiPopupLaboratoryComplete>(group);
    return;
  }
  // With no target, or one that is not being researched, the group falls through to the research
  // popup at the end.
  const auto* target = group->ResearchTarget();
  if (target && target->IsResearching()) {
    UI_::ClosePopUp<Popup::UiPopupLaboratoryResearch>();
    UI_::ClosePopUp<Popup::UiPopupLaboratoryComplete>();
    ShowGroupPopup<Popup::UiPopupLaboratoryProgress>(group);
    return;
  }
  UI_::ClosePopUp<Popup::UiPopupLaboratoryProgress>();
  UI_::ClosePopUp<Popup::UiPopupLaboratoryComplete>();
  ShowGroupPopup<Popup::UiPopupLaboratoryResearch>(group);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory
