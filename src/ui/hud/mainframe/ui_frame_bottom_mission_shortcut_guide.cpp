/*
 * Runs the guide as two loops that meet in RefreshInputGuide. A per-frame touch watch calls it
 * when the last finger lifts, and a one-second check calls it when something blocks the guide; it
 * hides the parts and starts the wait afresh. When the wait ends, PlaceGuide moves the parts to
 * the visible anchors and CheckEverySecond takes over. _routineActivateInputGuide holds whichever
 * of wait or check is pending, so disposing it ends that chain. Initialize has to supply the
 * anchors before anything can be placed.
 */
#include "ui/hud/mainframe/ui_frame_bottom_mission_shortcut_guide.h"

#include <string>

#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Guide = UiFrameBottomMissionShortcutGuide;

// Registration runs once, during static initialization; the bool is only there to carry it.
const bool kMissionGuideTypes = [] {
  Engine::TemplateTypes::Register<Guide>(Guide::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetGuide", &Guide::widgetGuide)
      .Field("widgetTargetTrace", &Guide::widgetTargetTrace)
      .Field("effectparticlePoint", &Guide::effectparticlePoint)
      .Field("widgetGuideCharacterRoot", &Guide::widgetGuideCharacterRoot)
      .Field("widgetGuideCharacter", &Guide::widgetGuideCharacter)
      .Field("renderimageCharacter", &Guide::renderimageCharacter)
      .Field("labelGuideCharacterText", &Guide::labelGuideCharacterText);
  return true;
}();

// The command centre's level; 1 without a command centre.
int32_t GuideCommandCentreLevel() {
  auto cc = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  return cc ? cc->Level() : 1;
}

template <class T>
void SetShownGuidePart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Reads the same flag SetShownGuidePart writes, whatever state the part's parents are in.
template <class T>
bool GuidePartShown(const Engine::Ref<T>& part) {
  return part && part->sceneObject()->activeSelf();
}

// The anchor of the banner's look now: folded when that one shows.
Engine::Ref<Engine::Transform> ShownAnchor(const Engine::Ref<Engine::Transform>& fold,
                                           const Engine::Ref<Engine::Transform>& unfold) {
  // Asks the hierarchy, not the object's own flag, so an anchor under a hidden parent does not
  // count. With neither visible the result is empty and the caller places nothing.
  if (fold && fold->sceneObject()->activeInHierarchy()) return fold;
  if (unfold && unfold->sceneObject()->activeInHierarchy()) return unfold;
  return {};
}

}  // namespace

// Keeps the callback object, because removal hands the store the same one that was added.
struct UiFrameBottomMissionShortcutGuide::Binding {
  Data::Callback<Data::Target::ModuleData> commandCenter;
};

void UiFrameBottomMissionShortcutGuide::RegisterTypes() { (void)kMissionGuideTypes; }

// Copies the layout's references only. Anchors, routines and the store binding start empty, so a
// clone needs its own Initialize and never disposes the routines of its source.
UiFrameBottomMissionShortcutGuide::UiFrameBottomMissionShortcutGuide(const UiFrameBottomMissionShortcutGuide& other)
    : UiFrame(other),
      widgetGuide(other.widgetGuide),
      widgetTargetTrace(other.widgetTargetTrace),
      effectparticlePoint(other.effectparticlePoint),
      widgetGuideCharacterRoot(other.widgetGuideCharacterRoot),
      widgetGuideCharacter(other.widgetGuideCharacter),
      renderimageCharacter(other.renderimageCharacter),
      labelGuideCharacterText(other.labelGuideCharacterText) {}

// Covers a guide destroyed while still enabled; after OnDisable all three pointers are null and
// nothing is undone twice.
UiFrameBottomMissionShortcutGuide::~UiFrameBottomMissionShortcutGuide() {
  if (_routineDetectTouch) _routineDetectTouch->Dispose();
  if (_routineActivateInputGuide) _routineActivateInputGuide->Dispose();
  if (_binding) Data::Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::commandcenter, _binding->commandCenter);
}

void UiFrameBottomMissionShortcutGuide::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetGuide);
  v(widgetTargetTrace);
  v(effectparticlePoint);
  v(widgetGuideCharacterRoot);
  v(widgetGuideCharacter);
  v(renderimageCharacter);
  v(labelGuideCharacterText);
  v(_pivotUnfoldGuide);
  v(_pivotUnfoldGuideCharacter);
  v(_pivotFoldGuide);
  v(_pivotFoldGuideCharacter);
}

void UiFrameBottomMissionShortcutGuide::Awake() {
  (void)kMissionGuideTypes;
  UiFrame::Awake();
  Extension::SetLocalized(labelGuideCharacterText, kTextGuide);
}

void UiFrameBottomMissionShortcutGuide::OnEnable() {
  UiFrame::OnEnable();
  // A non-null _binding means registered, so a second enable does not add the callback again.
  if (!_binding) {
    Engine::Ref<Guide> self(this);
    _binding = std::make_unique<Binding>();
    _binding->commandCenter = Data::MakeCallback<Data::Target::ModuleData>(
        [self](const std::shared_ptr<Data::Target::ModuleData>& m) {
          if (self) self->OnUpdateByCommandCenterData(m);
        });
    Data::Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::commandcenter, _binding->commandCenter);
  }
  StartDetectingTouch();
}

void UiFrameBottomMissionShortcutGuide::OnDisable() {
  if (_binding) {
    // Removed from the store before the reset, while the callback object still exists.
    Data::Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::commandcenter, _binding->commandCenter);
    _binding.reset();
  }
  StopDetectingTouch();
  UiFrame::OnDisable();
}

// Stores the anchors and moves nothing: a part already shown stays where it is, since PlaceGuide
// skips it.
void UiFrameBottomMissionShortcutGuide::Initialize(const Engine::Ref<Engine::Transform>& pivotUnfoldGuide,
                                                   const Engine::Ref<Engine::Transform>& pivotUnfoldGuideCharacter,
                                                   const Engine::Ref<Engine::Transform>& pivotFoldGuide,
                                                   const Engine::Ref<Engine::Transform>& pivotFoldGuideCharacter) {
  _pivotUnfoldGuide = pivotUnfoldGuide;
  _pivotUnfoldGuideCharacter = pivotUnfoldGuideCharacter;
  _pivotFoldGuide = pivotFoldGuide;
  _pivotFoldGuideCharacter = pivotFoldGuideCharacter;
}

int32_t UiFrameBottomMissionShortcutGuide::guideUseLevel() {
  return static_cast<int32_t>(Table::Manager::game_config.GetInt(kArrowLevelKey));
}

int32_t UiFrameBottomMissionShortcutGuide::guideCharacterLevel() {
  return static_cast<int32_t>(Table::Manager::game_config.GetInt(kCharacterLevelKey));
}

// The limit is inclusive: with a setting of 5, level 5 still gets the arrow and level 6 does not.
// A setting of 0 keeps it off even without a command centre, which counts as level 1.
bool UiFrameBottomMissionShortcutGuide::isShowGuide() {
  return GuideCommandCentreLevel() <= guideUseLevel();
}

bool UiFrameBottomMissionShortcutGuide::isShowGuideCharacter() {
  return GuideCommandCentreLevel() <= guideCharacterLevel();
}

bool UiFrameBottomMissionShortcutGuide::IsTouched() { return Engine::Input::touchCount() > 0; }

bool UiFrameBottomMissionShortcutGuide::IsOpenedCommandMenu() {
  auto root = Zov::UI_::Root3d();
  if (!root) return false;
  auto page = root->GetOpened<UiRoot3dContentsRoot>();
  if (!page) return false;
  const auto& local = Data::Local::LocalSeamsOf();
  // The game mode decides which menu class to look for; in neither mode the answer is no, without
  // a search.
  const char* menuClass = nullptr;
  if (local.IsGameModeLobby && local.IsGameModeLobby()) {
    menuClass = kLobbyCommandClass;
  } else if (local.IsGameModeField && local.IsGameModeField()) {
    menuClass = kFieldCommandClass;
  }
  if (menuClass == nullptr) return false;
  for (const auto& component : page->sceneObject()->GetComponentsInChildren<Engine::Component>(false)) {
    const Engine::Component* live = component.Get();
    // typeid on the dereferenced pointer gives the component's dynamic type, and it would throw on
    // a null one, hence the test first.
    const auto* entry = live ? Engine::TemplateTypes::Find(std::type_index(typeid(*live))) : nullptr;
    if (entry != nullptr && entry->name == menuClass) return true;
  }
  return false;
}

bool UiFrameBottomMissionShortcutGuide::IsBlocked() {
  // The search through the page's components comes last, so it runs only when the two cheaper
  // questions say no.
  return Data::Manager::Tutorial::IsRunning() || Zov::UI_::IsOpenedFocus() || IsOpenedCommandMenu();
}

void UiFrameBottomMissionShortcutGuide::StartDetectingTouch() {
  // Ends an earlier run first, so a repeated call leaves one touch watch and one wait.
  StopDetectingTouch();
  if (!isShowGuide() && !isShowGuideCharacter()) return;
  RefreshInputGuide();
  // Starts from the present state: a finger already down now restarts the wait when it lifts.
  _beforeTouch = IsTouched();
  Engine::Ref<Guide> self(this);
  // A lifted last finger hides the guide and starts its wait again.
  _routineDetectTouch = std::make_shared<Rx::Disposable>(Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (!self) return;
    const bool touched = IsTouched();
    // Acts on the change from touched to free. Lifting one of two fingers leaves the count at 1
    // and does nothing; the frame where it falls to 0 refreshes once.
    if (!touched && self->_beforeTouch) self->RefreshInputGuide();
    self->_beforeTouch = touched;
  }));
}

void UiFrameBottomMissionShortcutGuide::StopDetectingTouch() {
  SetShownGuidePart(widgetGuide, false);
  SetShownGuidePart(widgetGuideCharacter, false);
  if (_routineDetectTouch) _routineDetectTouch->Dispose();
  _routineDetectTouch.reset();
  if (_routineActivateInputGuide) _routineActivateInputGuide->Dispose();
  _routineActivateInputGuide.reset();
}

void UiFrameBottomMissionShortcutGuide::RefreshInputGuide() {
  SetShownGuidePart(widgetGuide, false);
  SetShownGuidePart(widgetGuideCharacter, false);
  // The touch watch is left running, as it may be the caller.
  if (_routineActivateInputGuide) _routineActivateInputGuide->Dispose();
  StartActivation();
}

void UiFrameBottomMissionShortcutGuide::StartActivation() {
  Engine::Ref<Guide> self(this);
  const double latency = Table::Manager::game_config.GetInt(kLatencyKey);
  // The holder exists before the subscription, and CheckEverySecond puts its timers into the same
  // one, so StopDetectingTouch can reach them.
  _routineActivateInputGuide = std::make_shared<Rx::Disposable>();
  auto placed = [self](auto&&) {
    if (!self) return;
    // When blocked at the end of the wait nothing is placed, and the check that follows starts the
    // wait again.
    if (!IsBlocked()) self->PlaceGuide();
    self->CheckEverySecond();
  };
  // A latency of 0 or less still waits one frame. Running at once would recurse without end while
  // blocked: the check refreshes, and the refresh starts the activation again.
  if (latency > 0) {
    *_routineActivateInputGuide = Rx::Timer(latency).Subscribe([placed](const int64_t& v) { placed(v); });
  } else {
    *_routineActivateInputGuide = Rx::NextFrame().Subscribe([placed](const Rx::Unit& u) { placed(u); });
  }
}

void UiFrameBottomMissionShortcutGuide::PlaceGuide() {
  // The parts are judged apart: with limits of 5 and 3, level 4 gets the arrow but no character.
  if (isShowGuide() && !GuidePartShown(widgetGuide)) {
    if (auto anchor = ShownAnchor(_pivotFoldGuide, _pivotUnfoldGuide); anchor && widgetGuide) {
      widgetGuide->transform()->position(anchor->position());
      SetShownGuidePart(widgetGuide, true);
    }
  }
  if (isShowGuideCharacter() && !GuidePartShown(widgetGuideCharacter)) {
    if (auto anchor = ShownAnchor(_pivotFoldGuideCharacter, _pivotUnfoldGuideCharacter); anchor) {
      // The root is moved but the inner widget is switched on; without a root the character shows
      // where it already stands.
      if (widgetGuideCharacterRoot) widgetGuideCharacterRoot->transform()->position(anchor->position());
      SetShownGuidePart(widgetGuideCharacter, true);
    }
  }
}

void UiFrameBottomMissionShortcutGuide::CheckEverySecond() {
  // Every second: a tutorial, a focus guide or a command menu hides the
  // guide and starts the whole wait again.
  if (IsBlocked()) {
    // Going on after this would write the one-second timer over the wait just started.
    RefreshInputGuide();
    return;
  }
  Engine::Ref<Guide> self(this);
  *_routineActivateInputGuide = Rx::Timer(1.0).Subscribe([self](const int64_t&) {
    if (self) self->CheckEverySecond();
  });
}

// The level is read from the store, not the argument. With limits of 5 and 3, level 4 changes
// nothing here and level 6 stops the guide. Detection is not started from here, only from
// StartDetectingTouch.
void UiFrameBottomMissionShortcutGuide::OnUpdateByCommandCenterData(const std::shared_ptr<Data::Target::ModuleData>&) {
  if (!isShowGuide() && !isShowGuideCharacter()) StopDetectingTouch();
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
