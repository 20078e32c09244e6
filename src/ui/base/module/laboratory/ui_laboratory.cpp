// The laboratory page, its categories and the popup router.
#include "ui/base/module/laboratory/ui_laboratory.h"

#include <cmath>
#include <string>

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
#include "ui/base/module/laboratory/popup/ui_popup_laboratory_progress.h"
#include "ui/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "ui/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "ui/base/module/laboratory/popup/ui_popup_laboratory_wrap_up.h"
#include "ui/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "ui/base/module/laboratory/ui_laboratory_progress.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory {

namespace {

using Icon = UiIconLaboratoryCategory;
using Categories = UiLaboratoryCategory;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using State = Data::TechnologyGroup::State;

// The lambda runs while this file's globals are initialised, and the bool exists only to give it a
// place to run. Each name string is paired with the member it fills, so renaming a member leaves
// the registered name alone, while changing a string changes what a template has to call that
// field.
const bool kLaboratoryTypes = [] {
  Engine::TemplateTypes::Register<Icon>(Icon::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteCategoryBg", &Icon::spriteCategoryBg)
      .Field("spriteResearching", &Icon::spriteResearching)
      .Field("spriteCategoryIcon", &Icon::spriteCategoryIcon)
      .Field("widgetMax", &Icon::widgetMax)
      .Field("labelMax", &Icon::labelMax)
      .Field("labelName", &Icon::labelName)
      .Field("labelPercentage", &Icon::labelPercentage);
  Engine::TemplateTypes::Register<Categories>(Categories::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("ScrollView", &Categories::ScrollView)
      .Field("GridIcons", &Categories::GridIcons)
      .Field("TemplateIcon", &Categories::TemplateIcon);
  Engine::TemplateTypes::Register<UiLaboratory>(UiLaboratory::FullName)
      .Inherits<Zov::Scene::Ui::UiShellPageForZov>()
      .Field("Progress", &UiLaboratory::Progress);
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Categories>();
  return true;
}();

// An empty reference is skipped, so a template may omit a widget without its caller having to test
// for it.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

}  // namespace

// ---- category icon ----

void Icon::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelMax, kTextMax);
  if (auto button = sceneObject()->GetComponent<Widgets::Button>()) {
    // The handler captures a reference to the icon and tests it at each tap, instead of holding a
    // bare this.
    auto self = Engine::Ref<Icon>(this);
    X::SetClickEvent(button, [self] {
      if (self) self->OnClickIcon();
    });
  }
}

// Binds the icon to a category and drops the handler of its previous use, which matters because
// icons come from a pool. The owner must therefore assign _onClick after this call; assigned
// before, it would be wiped and taps would do nothing. A null category blanks the name, and
// Refresh then returns without touching the other widgets.
Icon& Icon::Set(Data::TechnologyCategory* category) {
  _onClick = nullptr;
  Category = category;
  const auto* row = category ? category->TableItem() : nullptr;
  X::SetText(labelName, row ? ToLocalize(row->CATEGORY_NAME_) : std::string());
  Refresh();
  return *this;
}

void Icon::Refresh() {
  if (!Category) return;
  const int32_t total = Category->TotalSkillCount();
  const int32_t done = Category->ActivateSkillCount();
  // Both counts are in skills. A category with no skills gives 0 >= 0 and so shows the mark too.
  ShowW(widgetMax, done >= total);
  const float share = Category->ActivatePercentage();
  // The share is a fraction of one, rounded down so that 100% appears only when it is really
  // reached: 0.996 becomes 99.6 and prints as 99%. NaN is replaced by 0 first, since converting it
  // to int is undefined.
  X::SetText(labelPercentage, std::to_string(std::isnan(share) ? 0 : static_cast<int>(std::floor(share * 100))) + "%");
  // The mark needs a research that is still running: a task whose timer has
  // ended but that the server has not removed yet shows none.
  bool researching = false;
  // The cast gives null for a missing task or one of another type, and the timer is then null as
  // well. A working timer thus implies a valid task, which the loop below relies on when it reads
  // research_key.
  auto task = std::dynamic_pointer_cast<Data::Target::tech_researchTask>(
      Data::Manager::Task::GetMain(Data::EModuleType::laboratory, Data::ETaskType::tech_research));
  auto timer = task ? task->TaskTimer() : nullptr;
  if (timer && timer->IsWorking()) {
    if (auto tree = Data::Manager::Common::Technology()) {
      for (const auto& [id, technology] : tree->Researchings) {
        // Both tests are needed: the technology must belong to this very category object, and it
        // must be the one the running task names. Other entries in Researchings light no mark.
        if (technology && technology->Group() && technology->Group()->Category() == Category &&
            technology->Id() == task->research_key) {
          researching = true;
        }
      }
    }
  }
  ShowW(spriteResearching, researching);
}

void Icon::OnClickIcon() {
  if (_onClick) _onClick(*this);
}

// Reports the same seven widget references that are registered for the icon above, so a widget
// added there belongs here too. Category is a plain pointer and is not reported.
void Icon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* r : {&spriteCategoryBg, &spriteResearching, &spriteCategoryIcon}) v(*r);
  v(widgetMax);
  for (auto* r : {&labelMax, &labelName, &labelPercentage}) v(*r);
}

// ---- categories ----

Categories::UiLaboratoryCategory(const UiLaboratoryCategory& other)
    : UiPageForZov(other), IFindSceneObject(other), ScrollView(other.ScrollView), GridIcons(other.GridIcons),
      TemplateIcon(other.TemplateIcon) {}
Categories::~UiLaboratoryCategory() = default;

void Categories::InitializePage() {
  UiPageForZov::InitializePage();
  // The template is only the pattern for the pool's icons, so it is hidden itself. Without one the
  // pool stays null and OnOpen lists nothing.
  if (TemplateIcon) {
    TemplateIcon->sceneObject()->SetActive(false);
    _iconPool = std::make_shared<Utility::UiFrameItemPool<Icon>>(TemplateIcon);
  }
}

// Fills the grid with one pooled icon per category of the technology tree. Popped icons are kept
// in _pooledIcons, which OnClose empties and GetCategoryIcon searches.
void Categories::OnOpen() {
  UiPageForZov::OnOpen();
  auto tree = Data::Manager::Common::Technology();
  if (!tree || !_iconPool) return;
  auto self = Engine::Ref<Categories>(this);
  for (const auto& category : tree->Categories()) {
    auto icon = _iconPool->Pop(GridIcons ? GridIcons.As<Engine::Component>() : Engine::Ref<Engine::Component>());
    if (!icon) continue;
    _pooledIcons.push_back(icon);
    icon->Set(category.get());
    // Assigned after Set, because Set clears the handler.
    icon->_onClick = [self](Icon& tapped) {
      if (self) self->OnClickIcon(tapped);
    };
  }
  // Done once after the loop, when all icons are in the grid.
  if (GridIcons) GridIcons->Reposition();
}

// Hands the icons back to the pool and forgets them. Without the clear, the next OnOpen would
// append to the old list, and lookups could return an icon that has since been given to another
// category.
void Categories::OnClose() {
  for (const auto& icon : _pooledIcons) {
    if (icon && _iconPool) _iconPool->Push(icon);
  }
  _pooledIcons.clear();
  UiPageForZov::OnClose();
}

// Opens the tech tree as a frame of the laboratory page that holds this list, and shows the tapped
// icon's category in it. With any other parent the tap is ignored.
void Categories::OnClickIcon(Icon& icon) {
  auto* page = dynamic_cast<UiLaboratory*>(ParentPage().Get());
  if (!page) return;
  auto tree = page->OpenUiFrame<TechTree::UiLaboratoryTechTree>(true);
  if (!tree) return;
  tree->onClickGroup = [](Data::TechnologyGroup* group) { UiLaboratory::ControlTechPopup(group); };
  tree->Set(icon.Category);
}

// Finds icons only between OnOpen and OnClose; at other times the list is empty and so is the
// result.
Engine::Ref<Icon> Categories::GetCategoryIcon(int32_t categoryId) const {
  for (const auto& icon : _pooledIcons) {
    if (icon && icon->Category && icon->Category->Id() == categoryId) return icon;
  }
  return {};
}

void Categories::Focus(int32_t categoryId) {
  if (auto icon = GetCategoryIcon(categoryId)) {
    ExtensionUIScrollView::Focus(ScrollView, icon->transform(), false, ExtensionUIScrollView::Location::Center);
  }
}

// Serves lookups by category id given as text. The whole string must be a number: "12" finds
// category 12, while "12a" stops after two of three characters and gives an empty result. Text
// that is no number, or is too large for an int, makes stoi throw and ends the same way.
Engine::Ref<Engine::SceneObject> Categories::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  if (!_isWakedUp) return {};
  int32_t categoryId = 0;
  try {
    size_t used = 0;
    categoryId = std::stoi(id, &used);
    if (used != id.size()) return {};
  } catch (...) {
    return {};
  }
  auto icon = GetCategoryIcon(categoryId);
  return icon ? icon->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

void Categories::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(ScrollView);
  v(GridIcons);
  v(TemplateIcon);
  for (auto& icon : _pooledIcons) v(icon);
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
  // Drops an earlier subscription, so that reopening never leaves two handlers running.
  _disposable.Dispose();
  _disposable = OnTopPageChangedObservable().Subscribe([self](const Engine::Ref<UiFrame>& frame) {
    if (self) self->OnOpenChildPage(frame);
  });
  // Opened after subscribing, so that the top-page change it causes already reaches
  // OnOpenChildPage.
  OpenUiFrame<UiLaboratoryCategory>(true);
}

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

void UiLaboratory::OnTaskDestroyed(const std::shared_ptr<Data::Target::TaskDestroyNotify>& notice) {
  auto record = notice ? std::dynamic_pointer_cast<Data::Source::Packet::tech_researchTaskNet>(notice->taskData())
                       : nullptr;
  if (!record) return;
  auto tree = Data::Manager::Common::Technology();
  // The erase count decides: a research that was still listed is removed and the strip redrawn,
  // while a repeated notice for the same key removes nothing and redraws nothing.
  if (tree && tree->Researchings.erase(record->research_key) > 0) RefreshProgress();
}

void UiLaboratory::OnOpenChildPage(const Engine::Ref<UiFrame>& frame) {
  if (!frame) return;
  // Dereferencing the frame makes typeid give its actual class, not UiFrame, so the strip can tell
  // which child page is on top.
  if (Progress) Progress->Refresh(std::type_index(typeid(*frame.Get())));
  for (const auto& panel : sceneObject()->GetComponentsInChildren<Widgets::Panel>(true)) {
    if (panel) panel->UpdateAnchors();
  }
  // Follows the anchor update, so that the views are held within bounds belonging to the new panel
  // layout.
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

// Opens the category list first and the tree after it, so the tree ends up on top with the list
// already scrolled to the group's category. With select the group's popup opens; otherwise the
// tree only scrolls to the group.
void UiLaboratory::OpenTree(Data::TechnologyGroup* group, bool select) {
  if (!group) return;
  auto* category = dynamic_cast<Data::TechnologyCategory*>(group->Category());
  if (auto categories = OpenUiFrame<UiLaboratoryCategory>(true); categories && category) {
    categories->Focus(category->Id());
  }
  auto tree = OpenUiFrame<TechTree::UiLaboratoryTechTree>(true);
  if (!tree) return;
  tree->onClickGroup = [](Data::TechnologyGroup* g) { ControlTechPopup(g); };
  // Comes before the focus below, which needs the category's groups to be in the tree.
  tree->Set(category);
  if (select) {
    ControlTechPopup(group);
  } else {
    tree->Focus(group->Id());
  }
}

// Shows a group in its tree without opening a popup. An unknown id, or no technology data yet,
// does nothing.
void UiLaboratory::Focus(int32_t groupId) {
  auto tech = Data::Manager::Common::Technology();
  auto group = tech ? tech->Groups().Get(groupId) : nullptr;
  if (group) OpenTree(group.get(), false);
}

void UiLaboratory::SelectSkill(int32_t groupId) {
  auto tech = Data::Manager::Common::Technology();
  auto group = tech ? tech->Groups().Get(groupId) : nullptr;
  if (group) OpenTree(group.get(), true);
}

// Shows the one popup that fits the group's state: complete, in progress, or open for research.
// The popups of the other states are closed first, and GetOrOpenPopUp reuses one already open, so
// tapping another group refills it. Completion is tested before a running research.
void UiLaboratory::ControlTechPopup(Data::TechnologyGroup* group) {
  if (!group) return;
  UI_::ClosePopUp<Popup::UiPopupLaboratoryWrapUp>();
  UI_::ClosePopUp<Popup::UiPopupLaboratoryTechList>();
  if (group->state() == State::Complete) {
    UI_::ClosePopUp<Popup::UiPopupLaboratoryResearch>();
    UI_::ClosePopUp<Popup::UiPopupLaboratoryProgress>();
    if (auto popup = UI_::GetOrOpenPopUp<Popup::UiPopupLaboratoryComplete>()) popup->Set(group);
    return;
  }
  const auto* target = group->ResearchTarget();
  // A group without a research target falls through to the research popup, as does one whose
  // target is not being researched.
  if (target && target->IsResearching()) {
    UI_::ClosePopUp<Popup::UiPopupLaboratoryResearch>();
    UI_::ClosePopUp<Popup::UiPopupLaboratoryComplete>();
    if (auto popup = UI_::GetOrOpenPopUp<Popup::UiPopupLaboratoryProgress>()) popup->Set(group);
    return;
  }
  UI_::ClosePopUp<Popup::UiPopupLaboratoryProgress>();
  UI_::ClosePopUp<Popup::UiPopupLaboratoryComplete>();
  if (auto popup = UI_::GetOrOpenPopUp<Popup::UiPopupLaboratoryResearch>()) popup->Set(group);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory
