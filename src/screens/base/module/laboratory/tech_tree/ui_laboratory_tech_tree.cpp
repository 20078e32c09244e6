// The tech tree: icons placed by the category's lines, branches between
// them, and the technology icon's two forms.
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "core/number/number.h"
#include "core/util/scene/extension.h"

#include <cmath>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/seam.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {

namespace {

using Icon = UiIconTech;
using Branch = UiBranchTech;
using Tree = UiLaboratoryTechTree;
using State = Data::TechnologyGroup::State;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// Runs at static initialisation to register the icon, the branch and the page. The icon's button,
// collider and grey-scaler are not template fields: Awake looks them up on the icon's own scene
// object.
const bool kTechTreeTypes = [] {
  Engine::TemplateTypes::Register<Icon>(Icon::FullName)
      .Inherits<Zov::Scene::Ui::UiIcon>()
      .Field("spriteFrameUpgrading", &Icon::spriteFrameUpgrading)
      .Field("spriteFrameComplete", &Icon::spriteFrameComplete)
      .Field("spriteNew", &Icon::spriteNew)
      .Field("spriteFrameGuide", &Icon::spriteFrameGuide)
      .Field("widgetGuide", &Icon::widgetGuide)
      .Field("widgetUpgradeTimeParent", &Icon::widgetUpgradeTimeParent)
      .Field("labelUpgradeTime", &Icon::labelUpgradeTime)
      .Field("widgetNameParent", &Icon::widgetNameParent)
      .Field("labelName", &Icon::labelName)
      .Field("widgetCountParent", &Icon::widgetCountParent)
      .Field("labelCount", &Icon::labelCount)
      .Field("widgetInfo", &Icon::widgetInfo)
      .Field("labelInfo", &Icon::labelInfo)
      .Field("widgetCondition", &Icon::widgetCondition)
      .Field("labelCondition", &Icon::labelCondition)
      .Field("widgetConditionComplete", &Icon::widgetConditionComplete);
  Engine::TemplateTypes::Register<Branch>(Branch::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("GrayScaler", &Branch::GrayScaler)
      .Field("Widget", &Branch::Widget);
  Engine::TemplateTypes::Register<Tree>(Tree::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetPooledParent", &Tree::widgetPooledParent)
      .Field("uiscrollviewTree", &Tree::uiscrollviewTree)
      .Field("widgetTopMargin", &Tree::widgetTopMargin)
      .Field("widgetBottomMargin", &Tree::widgetBottomMargin)
      .Field("labelTitle", &Tree::labelTitle);
  // Lets scene object lookups reach this page; Tree::FindSceneObject answers them by technology
  // group id.
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Tree>();
  return true;
}();

// Accepts an empty reference, so callers can switch optional template parts on and off without
// testing each one.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Without a laboratory the level is 0, so a requirement of 1 or more then counts as unmet.
int32_t LabLevel() {
  auto lab = Data::Manager::Module::GetUnique(Data::EModuleType::laboratory);
  return lab ? lab->Level() : 0;
}

std::string LabName() {
  auto lab = Data::Manager::Module::GetUnique(Data::EModuleType::laboratory);
  return lab ? lab->Name() : std::string();
}

// Falls back to the closing tag when no colour list exists, so text built around it still has a
// tag in that place.
std::string ColorString(int index) {
  auto list = XUIColorList::Instance();
  return list ? list->GetColorString(index) : std::string("[-]");
}

// The grey-scaler on `object`, made with the colours of the moment when the
// template brought none.
Engine::Ref<XUIGrayScaler> TechTreeGrayScaler(const Engine::Ref<Engine::SceneObject>& object) {
  if (!object) return {};
  if (auto own = object->GetComponent<XUIGrayScaler>()) return own;
  auto made = object->AddComponent<XUIGrayScaler>();
  made->MakeList();
  return made;
}

// The shared branch pool and the template it copies. The pool goes at the
// next scene unload: the branches it held were destroyed with the scene.
struct TechTreeBranchPool {
  std::shared_ptr<Utility::UiFrameItemPool<UiBranchTech>> pool;
  Engine::Ref<UiBranchTech> source;
  bool unloadHooked = false;
};
// One state shared by all branches. Fetch it through this function at each use, since the static
// behind it can be reset.
TechTreeBranchPool& BranchPoolState() {
  static Engine::ResettableStatic<TechTreeBranchPool> state(UiBranchTech::FullName);
  return *state;
}

}  // namespace

// ---- icon ----

Icon::UiIconTech() : _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
// Template references are copied, but the disposables are fresh, so an icon that clears its timer
// subscriptions does not cut those of the icon it was copied from. TechGroup is not copied, so a
// group must be given through Set.
Icon::UiIconTech(const UiIconTech& other)
    : UiIcon(other),
      spriteFrameUpgrading(other.spriteFrameUpgrading),
      spriteFrameComplete(other.spriteFrameComplete),
      spriteNew(other.spriteNew),
      spriteFrameGuide(other.spriteFrameGuide),
      widgetGuide(other.widgetGuide),
      widgetUpgradeTimeParent(other.widgetUpgradeTimeParent),
      widgetNameParent(other.widgetNameParent),
      widgetCountParent(other.widgetCountParent),
      widgetInfo(other.widgetInfo),
      widgetCondition(other.widgetCondition),
      widgetConditionComplete(other.widgetConditionComplete),
      labelUpgradeTime(other.labelUpgradeTime),
      labelName(other.labelName),
      labelCount(other.labelCount),
      labelInfo(other.labelInfo),
      labelCondition(other.labelCondition),
      buttonPopup(other.buttonPopup),
      iconCollider(other.iconCollider),
      isDetail(other.isDetail),
      isShowTimer(other.isShowTimer),
      _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
Icon::~UiIconTech() {
  if (_disposables) _disposables->Dispose();
}

Zov::Scene::Ui::IconHandle<Icon> Icon::Get() { return GetFromTemplate<Icon>(kTemplateName); }

// Looks up this object's own grey-scaler, button and collider, replacing references the copy
// constructor may have carried over from the source icon. The click handler reads TechGroup at the
// moment of the click, so it follows whatever group a pooled icon currently shows.
void Icon::Awake() {
  UiIcon::Awake();
  ShowW(widgetGuide, false);
  grayScaler = TechTreeGrayScaler(sceneObject());
  // The touch collider belongs to the detailed form (SetDetail), never to the grey look.
  if (grayScaler) grayScaler->colliderActivate = true;
  buttonPopup = sceneObject()->GetComponent<Widgets::Button>();
  iconCollider = sceneObject()->GetComponent<Widgets::BoxCollider>();
  auto self = Engine::Ref<Icon>(this);
  if (buttonPopup) {
    X::SetClickEvent(buttonPopup, [self] {
      if (self) UiLaboratory::ControlTechPopup(self->TechGroup);
    });
  }
}

// OnDisable dropped the timer subscriptions, so an icon that still has a group must subscribe
// again here or its countdown would stand still after being hidden and shown.
void Icon::OnEnable() {
  UiIcon::OnEnable();
  if (TechGroup) UpdateUpgradeTime();
}

void Icon::OnDisable() {
  _disposables->Clear();
  UiIcon::OnDisable();
}

// Puts a reused icon into the plain form: no group, no name or count, no touch collider and no
// timer. A caller that wants the detailed form must ask for it after taking the icon.
void Icon::OnAddFromPool() {
  // A group of an earlier use may be gone with a reload of the technology tree.
  TechGroup = nullptr;
  SetDetail(false);
  isShowTimer = false;
}

// Switches between the plain and the detailed form. It does not repaint the name, count or badges,
// so call it before Set, which reads isDetail to decide what to fill in.
Icon& Icon::SetDetail(bool value) {
  isDetail = value;
  ShowW(widgetNameParent, value);
  ShowW(widgetCountParent, value);
  if (iconCollider) iconCollider->enabled(value);
  return *this;
}

// Only stores the flag; it takes effect at the next UpdateUpgradeTime, which Set calls.
Icon& Icon::SetShowTimer(bool value) {
  isShowTimer = value;
  return *this;
}

// Paints the icon for a group and restarts its countdown. A null group hides the guide marks,
// forgets the old group and returns early, leaving the rest of the look as it was. The guide marks
// are hidden in either case, so SetShowRecommanded has to be called after Set, not before.
Icon& Icon::Set(Data::TechnologyGroup* group) {
  ShowW(widgetGuide, false);
  ShowW(spriteFrameGuide, false);
  TechGroup = group;
  if (!group) return *this;
  const State s = group->state();
  if (const auto* row = group->TableItem()) X::SetIconAbility(SpriteIcon, *row);
  if (isDetail) {
    X::SetText(labelName, group->TableItem() ? ToLocalize(group->TableItem()->NAME_) : std::string());
    UpdateCount(labelCount, group);
  }
  // Only the plain form turns grey when locked; a locked group in the detailed form keeps its
  // colours.
  _grey = s == State::Lock && !isDetail;
  if (grayScaler) grayScaler->SetGrayScale(_grey);
  // The three marks depend on different states, so at most one is visible, and the plain form
  // shows none. The new mark also requires that the group is not yet activated.
  ShowW(spriteNew, isDetail && !group->Activate() && s == State::Researchable);
  ShowW(spriteFrameUpgrading, isDetail && s == State::Researching);
  ShowW(spriteFrameComplete, isDetail && s == State::Complete);
  UpdateUpgradeTime();
  return *this;
}

void Icon::UpdateCount(const Engine::Ref<Widgets::Label>& label, const Data::TechnologyGroup* group) {
  if (!label || !group) return;
  const State s = group->state();
  const auto* target = group->ResearchTarget();
  // The count is drawn as open only if a next technology exists and the module level, the lab key
  // and the previous technologies are all satisfied. A completed group never counts as open.
  const bool open = s != State::Complete && target && target->IsSatisfyModuleLevel() && target->IsSatisfyLabKey() &&
                    target->IsSatisfyPrevTech();
  if (open) {
    // Resets the colour a previous use of this label may have left from the other case. At grade 2
    // of 5 the text reads "2 / 5", with the 2 in white and the rest in the kColorMax colour.
    label->color = Engine::Color::white();
    X::SetText(label, Zov::Text::Format("[FFFFFFFF]{0}[-]{1} / {2}[-]", group->Grade(), ColorString(kColorMax),
                                        group->MaxGrade()));
  } else {
    // One colour for the whole text: kColorMax when complete, otherwise colour 0 for a group that
    // cannot be advanced yet.
    X::SetColor(label, s == State::Complete ? kColorMax : 0);
    X::SetText(label, Zov::Text::Format("{0} / {1}", group->Grade(), group->MaxGrade()));
  }
}

// Unwraps the inner label so that both label kinds share the same rules; a missing wrapper is
// ignored.
void Icon::UpdateCount(const Engine::Ref<XUILabel>& label, const Data::TechnologyGroup* group) {
  if (label) UpdateCount(label->label, group);
}

// Shows the guide for a group whose table row has RECOMMEND equal to 1 and hides it for the rest.
// It reads TechGroup, so it must follow Set, and it is called again on refresh because the
// laboratory level may have changed.
Icon& Icon::SetShowRecommanded() {
  const auto* row = TechGroup ? TechGroup->TableItem() : nullptr;
  if (!row || row->RECOMMEND != 1) {
    ShowW(widgetGuide, false);
    ShowW(spriteFrameGuide, false);
    return *this;
  }
  ShowW(widgetGuide, true);
  ShowW(spriteFrameGuide, true);
  ShowW(widgetInfo, true);
  X::SetText(labelInfo, ToLocalize(row->DESC1_));
  const auto* target = TechGroup->ResearchTarget();
  // The next technology's level is preferred, and the group's own row is the fallback when there
  // is no target or it has no row. With a need of 5, a laboratory at level 4 shows the condition
  // and one at level 5 shows it as met.
  const int32_t need = target && target->TableItem() ? target->TableItem()->LEVEL : row->LEVEL;
  const bool below = LabLevel() < need;
  ShowW(widgetCondition, below);
  ShowW(widgetConditionComplete, !below);
  for (const auto& label : labelCondition) {
    X::SetText(label, target ? Zov::Text::Format(ToLocalize(103459), need, LabName()) : ToLocalize(102447));
  }
  return *this;
}

// Rebuilds the countdown from nothing. Clearing first keeps at most one pair of subscriptions per
// icon however often Set and OnEnable call this, and hiding the parent first covers each early
// return below.
void Icon::UpdateUpgradeTime() {
  _disposables->Clear();
  ShowW(widgetUpgradeTimeParent, false);
  if (!labelUpgradeTime || !TechGroup || TechGroup->state() != State::Researching) return;
  auto timer = TaskTimer::Instance()->Get(TaskTimer::Key::TechResearch);
  if (!timer || !timer->IsWorking()) return;
  ShowW(widgetUpgradeTimeParent, isShowTimer);
  auto label = labelUpgradeTime;
  auto parent = widgetUpgradeTimeParent;
  // Captures the label and not the icon. Fractions are cut off and negative rests count as zero,
  // so 59.8 seconds shows as 59 and -0.3 as 0.
  auto write = [label](const Vantel::Utility::ITimerPtr& t) {
    if (t) X::SetText(label, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(Zov::Number::TruncToInt64(std::max(0.0, t->RemainSeconds())))));
  };
  // Written once directly, because the first tick may be up to a second away.
  write(timer);
  _disposables->Add(timer->ObservableOnEverySecond().Subscribe(write));
  // Leaves a clean zero and hides the countdown when the research ends, without waiting for a data
  // refresh.
  _disposables->Add(timer->ObservableOnEnd().Subscribe([label, parent](const Vantel::Utility::ITimerPtr&) {
    X::SetText(label, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(0)));
    ShowW(parent, false);
  }));
}

void Icon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Grouped by pointer type, as a braced list allows only one. A new reference field has to be
  // added to the loop of its type or visited on its own.
  for (auto* r : {&SpriteIcon, &spriteFrameUpgrading, &spriteFrameComplete, &spriteNew, &spriteFrameGuide}) v(*r);
  for (auto* r : {&widgetGuide, &widgetUpgradeTimeParent, &widgetNameParent, &widgetCountParent, &widgetInfo,
                  &widgetCondition, &widgetConditionComplete}) {
    v(*r);
  }
  for (auto* r : {&labelUpgradeTime, &labelName, &labelCount, &labelInfo}) v(*r);
  for (auto& l : labelCondition) v(l);
  v(grayScaler);
  v(buttonPopup);
  v(iconCollider);
}

Engine::Ref<Icon> TakePopupTechIcon(Zov::Scene::Ui::IconHandle<Icon>& handle, const Engine::Ref<Widgets::Widget>& anchor,
                                    const Engine::Ref<Engine::Transform>& depthRoot) {
  // A handle that still has its icon is reused, so a popup may call this on every repaint. The
  // parenting, form and depth steps below are therefore done once per borrowing.
  if (handle && handle->Target()) return handle->Target();
  handle = Icon::Get();
  auto icon = handle ? handle->Target() : Engine::Ref<Icon>();
  if (!icon) return {};
  if (anchor) Utility::Extensions::SetParentFit(icon.As<Engine::Component>(), anchor->transform());
  icon->sceneObject()->SetActive(true);
  // A popup shows the plain form; asking for it here means the caller's following Set leaves out
  // name, count and badges.
  icon->SetDetail(false).SetShowTimer(false);
  // Runs after the icon has its new parent, so that the icon is included when depths below the
  // popup's root are adjusted.
  if (depthRoot) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(depthRoot);
  return icon;
}

void ReturnPopupTechIcon(Zov::Scene::Ui::IconHandle<Icon>& handle) {
  // An idle icon must not follow a group the next table load replaces.
  if (auto icon = handle ? handle->Target() : Engine::Ref<Icon>()) icon->TechGroup = nullptr;
  // The group is cleared above while the handle still leads to the icon. Resetting the handle
  // afterwards makes a second return harmless and lets the next take fetch an icon again.
  if (handle) handle->RestoreToPool();
  handle.reset();
}

// ---- branch ----

void Branch::Awake() {
  UiFrame::Awake();
  if (!GrayScaler) GrayScaler = TechTreeGrayScaler(sceneObject());
  // A grey-scaler that came with the template may have no widgets listed yet; without a list it
  // would have nothing to turn grey.
  if (GrayScaler && GrayScaler->widget_list.empty()) GrayScaler->MakeList();
}

Engine::Ref<Branch> Branch::Get() {
  auto& state = BranchPoolState();
  // Loads the template on first use, and again if either the pool or its source has gone. An old
  // pool is dropped first, since its branches were copied from a source that is no longer there.
  // If the asset or its component is missing, the caller gets an empty reference.
  if (!state.pool || !state.source) {
    state.pool.reset();
    const auto object = ZOV_CALL_SEAM(SpriteCacheSeamsOf().LoadAsset, BundleDefine::bundleKind::ui_frame,
                                      std::string(kTemplateName));
    state.source = object ? object->GetComponent<Branch>() : Engine::Ref<Branch>();
    if (!state.source) return {};
    state.pool = std::make_shared<Utility::UiFrameItemPool<Branch>>(state.source);
    // The flag keeps a single listener even when the pool is rebuilt several times within one
    // scene.
    if (!state.unloadHooked) {
      state.unloadHooked = true;
      // Held on the heap because the listener needs its own handle to unsubscribe, and that handle
      // exists only after AddListener returns.
      auto handle = std::make_shared<Engine::EngineEvent<Engine::Scene>::Handle>();
      *handle = Engine::SceneManager::sceneUnloaded().AddListener([handle](Engine::Scene) {
        auto& s = BranchPoolState();
        s.pool.reset();
        s.source = {};
        s.unloadHooked = false;
        Engine::SceneManager::sceneUnloaded().RemoveListener(*handle);
      });
    }
  }
  // A parked branch destroyed with its last parent gives nothing: it is
  // passed over, and a new one is made once the parked ones are spent.
  for (int attempt = 0; attempt < 256; ++attempt) {
    if (auto branch = state.pool->Pop()) return branch;
    // If the source has gone there is nothing to copy, so further tries are pointless; the loop
    // limit bounds the search in any case.
    if (!state.source) break;
  }
  return {};
}

Engine::Ref<Branch> Branch::Connect(const Engine::Ref<UiIconTech>& parent, const Engine::Ref<UiIconTech>& child) {
  auto branch = Get();
  if (branch) branch->Initialize(parent, child);
  return branch;
}

// Does nothing when the pool is already gone, as it is after a scene unload, or when the branch
// reference is empty.
void Branch::Release(const Engine::Ref<Branch>& branch) {
  auto& state = BranchPoolState();
  if (branch && state.pool) state.pool->Push(branch);
}

// Lays the branch between two icons. Their local positions are subtracted directly, so both icons
// must sit under the same parent, which the tree ensures by placing them all under _pivotTree.
void Branch::Initialize(const Engine::Ref<UiIconTech>& parent, const Engine::Ref<UiIconTech>& child) {
  Parent = parent;
  Child = child;
  if (!parent || !child) return;
  const Engine::Vector3 p = parent->transform()->localPosition();
  const Engine::Vector3 c = child->transform()->localPosition();
  const float dx = p.x - c.x, dy = p.y - c.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Unit direction from child to parent. Two icons on the same spot have no direction, so straight
  // up is used instead of dividing by zero.
  const float ux = length > 0 ? dx / length : 0.f, uy = length > 0 ? dy / length : 1.f;
  Zov::Extension::SetParentWithReset(transform(), parent->transform()->parent());
  // Starts one gap away from the child's centre, and the height below leaves out a gap at both
  // ends. With the child at (0, 0), the parent at (0, 200) and a gap g, the line starts at (0, g)
  // and is 200 - 2g high. It is set after the reparenting because the coordinates are relative to
  // the new parent.
  transform()->localPosition({c.x + ux * kIconGap, c.y + uy * kIconGap, 0});
  if (Widget) Widget->height(Zov::Number::RoundToInt32(length - 2 * kIconGap));
  // The line's up axis points from the child to the parent.
  const float degrees = std::atan2(-ux, uy) * 180.f / 3.14159265358979f;
  transform()->localRotation(Engine::Quaternion::Euler(0, 0, degrees));
  Refresh();
}

void Branch::Refresh() {
  // The colour follows the child alone: the line stays grey until the child's group is activated,
  // whatever the parent's state. A missing child or group also counts as grey.
  _grey = !Child || !Child->TechGroup || !Child->TechGroup->Activate();
  if (GrayScaler) GrayScaler->SetGrayScale(_grey);
}

void Branch::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(GrayScaler);
  v(Widget);
  v(Parent);
  v(Child);
}

// ---- tree ----

Tree::UiLaboratoryTechTree(const UiLaboratoryTechTree& other)
    : UiPageForZov(other),
      IFindSceneObject(other),
      widgetPooledParent(other.widgetPooledParent),
      uiscrollviewTree(other.uiscrollviewTree),
      widgetTopMargin(other.widgetTopMargin),
      widgetBottomMargin(other.widgetBottomMargin),
      labelTitle(other.labelTitle) {}
Tree::~UiLaboratoryTechTree() = default;

void Tree::InitializePage() {
  UiPageForZov::InitializePage();
  auto self = Engine::Ref<Tree>(this);
  EventHandlerExtensions::BindEvent<Data::Target::TechnologyData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::TechnologyData>&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
  // Closing the page returns its icons and branches to their pools.
  OnCloseEvent.AddListener([self] {
    if (self) self->Clear();
  });
  if (uiscrollviewTree) _pivotTree = uiscrollviewTree->transform();
}

// Rebuilds the whole page for a category. Old items go back first, icons are created before
// branches because branches are found through _icons, and the depth adjustment waits until the
// sibling order is final. A null category leaves an empty page with a blank title.
UiLaboratoryTechTree& Tree::Set(Data::TechnologyCategory* category) {
  Clear();
  Category = category;
  // Covers a Set that arrives before InitializePage has stored the pivot.
  if (!_pivotTree && uiscrollviewTree) _pivotTree = uiscrollviewTree->transform();
  const auto* row = category ? category->TableItem() : nullptr;
  X::SetText(labelTitle, row ? ToLocalize(row->CATEGORY_NAME_) : std::string());
  CreateIcons();
  ConnectBranches();
  // Icons draw above the branches.
  for (const auto& icon : _pooledIcons) icon->transform()->SetAsLastSibling();
  if (_pivotTree) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(_pivotTree);
  if (uiscrollviewTree) uiscrollviewTree->ResetPosition();
  return *this;
}

void Tree::CreateIcons() {
  if (!Category || !_pivotTree) return;
  float lowest = 0;
  bool any = false;
  int row = 0;
  for (const auto& line : Category->Lines()) {
    const float y = kFirstRowY - kRowHeight * static_cast<float>(row);
    // Counts all entries of the line, including those skipped below, so a skipped entry leaves its
    // slot empty and the others keep their places.
    const size_t n = line.Groups.size();
    for (size_t i = 0; i < n; ++i) {
      auto* group = dynamic_cast<Data::TechnologyGroup*>(line.Groups[i]);
      if (!group) continue;
      // Centres the line on x = 0. With slot width W, three groups land at -W, 0 and W, and two at
      // -W/2 and W/2.
      const float x = -static_cast<float>(n - 1) * kSlotWidth / 2 + static_cast<float>(i) * kSlotWidth;
      auto handle = UiIconTech::Get();
      auto icon = handle ? handle->Target() : Engine::Ref<UiIconTech>();
      if (!icon) continue;
      // The handle is what returns the icon to the pool in Clear, so it is stored as soon as the
      // icon is accepted.
      _iconHandles.push_back(handle);
      _pooledIcons.push_back(icon);
      // Old anchors are let go before the position is written, so they cannot pull the icon away
      // from its slot.
      Utility::Extensions::ReleaseAnchors(icon.As<Engine::Component>());
      // An icon a popup last fitted to its slot comes back at that slot's
      // size; the tree lays its icons out at their own.
      Widgets::TemplateStateHolder::RestoreRootSize(icon->sceneObject());
      Zov::Extension::SetParentWithReset(icon->transform(), _pivotTree);
      icon->transform()->localPosition({x, y, 0});
      icon->sceneObject()->SetActive(true);
      // The order matters: Set reads the detail and timer flags, and SetShowRecommanded reads the
      // group that Set stores and shows the guide that Set hides.
      icon->SetDetail(true).SetShowTimer(true).Set(group).SetShowRecommanded();
      // If a group appears in more than one slot, the first icon represents it for branches, and
      // the later ones are still drawn. The id list grows together with the map, so each id in it
      // has an entry.
      if (!_icons.contains(group->Id())) {
        _icons[group->Id()] = icon;
        _iconOrder.push_back(group->Id());
      }
      lowest = any ? std::min(lowest, y) : y;
      any = true;
    }
    // Advances even when a line produced no icon, so the rows below keep the heights their line
    // numbers give them.
    ++row;
  }
  if (!widgetBottomMargin) return;
  // With no icons the bottom marker moves onto the top one, leaving no stretch between them;
  // otherwise only its y changes, to the lowest row that has an icon.
  if (!any) {
    if (widgetTopMargin) widgetBottomMargin->transform()->localPosition(widgetTopMargin->transform()->localPosition());
  } else {
    auto p = widgetBottomMargin->transform()->localPosition();
    widgetBottomMargin->transform()->localPosition({p.x, lowest, p.z});
  }
}

void Tree::ConnectBranches() {
  // Walks the ids in creation order, so branches are made in the same sequence on each rebuild.
  for (int32_t id : _iconOrder) {
    auto parent = _icons[id];
    if (!parent || !parent->TechGroup) continue;
    for (auto* next : parent->TechGroup->Next()) {
      // A following group that is null or has no icon on this page, for instance one of another
      // category, gets no branch. If A leads to B and C and only B is shown, a single line from A
      // to B is made.
      auto found = next ? _icons.find(next->Id()) : _icons.end();
      if (found == _icons.end()) continue;
      auto branch = UiBranchTech::Connect(parent, found->second);
      if (!branch) continue;
      branch->sceneObject()->SetActive(true);
      _pooledBranches.push_back(branch);
    }
  }
}

// Scrolls to the first icon showing the group; an id that is not on the page leaves the view where
// it is.
void Tree::Focus(int32_t groupId) {
  for (const auto& icon : _pooledIcons) {
    if (icon && icon->TechGroup && icon->TechGroup->Id() == groupId) {
      ExtensionUIScrollView::SmoothFocus(uiscrollviewTree, icon->transform(), false,
                                         ExtensionUIScrollView::Location::Center);
      return;
    }
  }
}

// Updates looks only, without moving icons or changing which branches exist; a different category
// needs Set. The guide is shown again after each icon's refresh.
void Tree::Refresh() {
  for (auto& [id, icon] : _icons) {
    if (icon) icon->Refresh().SetShowRecommanded();
  }
  for (auto& branch : _pooledBranches) {
    if (branch) branch->Refresh();
  }
}

// Returns everything borrowed and forgets it. Running it again on an empty page does nothing,
// which lets both Set and the close event call it.
void Tree::Clear() {
  _icons.clear();
  _iconOrder.clear();
  for (auto& handle : _iconHandles) {
    auto icon = handle ? handle->Target() : Engine::Ref<UiIconTech>();
    // Moved out of the tree before being parked, so that idle icons no longer hang under the
    // scroll view. The second argument keeps the local values instead of the world position.
    if (icon && widgetPooledParent) icon->transform()->SetParent(widgetPooledParent->transform(), false);
    // A parked icon must not keep a pointer to a group that a reload of the technology data may
    // replace.
    if (icon) icon->TechGroup = nullptr;
    if (handle) handle->RestoreToPool();
  }
  _iconHandles.clear();
  _pooledIcons.clear();
  for (auto& branch : _pooledBranches) {
    if (!branch) continue;
    // Parked branches get the same treatment, because one left under a parent that is destroyed is
    // lost to the pool.
    if (widgetPooledParent) branch->transform()->SetParent(widgetPooledParent->transform(), false);
    UiBranchTech::Release(branch);
  }
  _pooledBranches.clear();
}

Engine::Ref<Engine::SceneObject> Tree::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  // Before the page has woken up no object is offered.
  if (!_isWakedUp) return {};
  int32_t groupId = 0;
  try {
    size_t used = 0;
    groupId = std::stoi(id, &used);
    // The whole text must be a number: "12" is accepted, while "12abc" stops after two characters
    // and is refused. Empty, non-numeric or out-of-range text makes stoi throw and ends in the
    // same empty result.
    if (used != id.size()) return {};
  } catch (...) {
    return {};
  }
  for (const auto& icon : _pooledIcons) {
    if (icon && icon->TechGroup && icon->TechGroup->Id() == groupId) return icon->sceneObject();
  }
  return {};
}

void Tree::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetPooledParent);
  v(uiscrollviewTree);
  v(widgetTopMargin);
  v(widgetBottomMargin);
  v(labelTitle);
  v(_pivotTree);
  // The map, the icon list and the branch list are visited separately, since the map holds just
  // one icon per group id while the list holds each icon placed.
  for (auto& [id, icon] : _icons) v(icon);
  for (auto& icon : _pooledIcons) v(icon);
  for (auto& branch : _pooledBranches) v(branch);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree
