/*
 * Installs the frame template list, builds the three UI roots from it on demand and finds layers,
 * pages and frames below them. A list has to be installed first, because the root getters answer
 * none until the frame pool has one. Each getter then walks down from a root and gives none as
 * soon as a step is missing. Installing another list destroys the roots and the idle frames, and
 * the next access builds new roots from the new list. Pages that are opened by name go through a
 * class registry lookup, and the facade's own memory between calls sits in one shared state
 * object.
 */
#include "ui/framework/ui_facade.h"

#include <set>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "ui/widgets/icons/ui_icon.h"
#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/content/field/ui_game.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"

namespace Zov {

namespace {

using Vantel::Framework::UI::UiFramePool;
using TemplateListPtr = std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList>;

// The bundle fields and the resource fields describe alternative sources: loading from one clears
// the other. The early returns of the two loading Initialize forms rely on this to recognise the
// current list.
struct FacadeState {
  Engine::Ref<Vantel::Framework::UI::UiPage> fieldObjectHudRoot;
  Engine::Ref<Vantel::Framework::UI::UiPage> fieldObjectCommandRoot;
  Engine::Ref<Vantel::Framework::UI::UiPage> fieldFleetHudRoot;
  Engine::Ref<Vantel::Framework::UI::UiPage> fieldTextEffectRoot;
  TemplateListPtr _uiFrameTemplateList;  // the list last handed to the pool
  int32_t _uiFrameBundleKind = UI_::kBundleKindMax;
  std::string _uiFrameListAssetName;
  std::string _uiFrameTemplateListResourceAssetName;
  TemplateListPtr _uiFrameTemplateListResourceAsset;
  // Names already logged by FrameClassByName, kept so that a repeated question does not repeat the
  // error.
  std::set<std::string> reportedMissingClasses;
};

FacadeState& State() {
  static Engine::ResettableStatic<FacadeState> state("Zov.UI");
  return *state;
}

// These strings must equal the registered full class names exactly. A name that does not match
// opens nothing and logs one error.
constexpr const char* kLobbyPage = "Zov.Scene.Ui.Content.Lobby.UiLobby";
constexpr const char* kFieldPage = "Zov.Scene.Ui.Content.Field.UiGame";
constexpr const char* kLobbyMain = "Zov.Scene.Ui.Content.Lobby.Main.UiMain";
constexpr const char* kFieldMain = "Zov.Scene.Ui.Content.Field.Main.UiMain";

// A page that no page opens: a root or one of its layers, opened as a scene
// would open it when it loads.
template <class TPage>
void OpenAsScene(const Engine::Ref<TPage>& page) {
  // A root may lack a layer; skipping it lets the remaining layers and the root itself still open.
  if (!page) return;
  page->OnOpen();
  page->OnWakeUp();
}

// RootOf picks one of these overloads by root type and has already checked that the root exists,
// so it is dereferenced here without a test.
void OpenLayers(const Engine::Ref<Scene::Ui::UiRoot>& root) {
  OpenAsScene(root->ControllerbleLayer);
  OpenAsScene(root->UncontrollerbleLayer);
}
// Nothing is opened in advance on the 3D root; its pages come through OpenRoot3dContentRoot and
// OpenRoot3dEffectRoot.
void OpenLayers(const Engine::Ref<Scene::Ui::UiRoot3d>&) {}
void OpenLayers(const Engine::Ref<Scene::Ui::UiRootSystem>& root) { OpenAsScene(root->SystemLayer); }

// The single instance of a root, made from its template in the pool's list
// when there is none yet.
template <class TRoot>
Engine::Ref<TRoot> RootOf() {
  auto pool = UiFramePool::Instance();
  // Tested before the instance lookup, so without an installed list even an existing root is not
  // handed out.
  if (!pool || !pool->UiFrameTemplateList) return {};
  if (auto found = TRoot::Instance()) return found;
  auto prototype = pool->UiFrameTemplateList->GetTemplate(std::type_index(typeid(TRoot)));
  // Nothing is remembered about a missing template, so the next access tries again.
  if (!prototype) return {};
  Engine::Instantiate(prototype->sceneObject());
  TRoot::ReInit();  // search again: the new object is the instance
  auto root = TRoot::Instance();
  if (root) {
    // The layers open before the root, so they are already open when the root's own OnOpen runs.
    // This happens once per created root, since later calls return at the instance lookup above.
    OpenLayers(root);
    OpenAsScene(root);
  }
  return root;
}

template <class TRoot>
void DestroyRoot() {
  if (!TRoot::IsValid()) return;
  if (auto root = TRoot::Instance()) Engine::Destroy(root->sceneObject());
  // Makes the next Instance() search afresh, so that RootOf builds a new root instead of relying
  // on the destroyed one.
  TRoot::ReInit();
}

}  // namespace

// A member stays an empty std::function until start-up installs it. Calling an empty one throws,
// so test it first, as Initialize and IsOpenedPage do.
UiFacadeSeams& UiFacadeSeamsOf() {
  static Engine::ResettableStatic<UiFacadeSeams> seams("Zov.UiFacadeSeams");
  return *seams;
}

namespace {
// Reports for each seam whether it is installed. A member added to UiFacadeSeams needs a line here
// as well.
void ListFacadeSeams(Engine::SeamGroup::Visitor& v) {
  auto& s = UiFacadeSeamsOf();
  v.Member("LoadBundleTemplateList", static_cast<bool>(s.LoadBundleTemplateList));
  v.Member("IsGameModeLobby", static_cast<bool>(s.IsGameModeLobby));
  v.Member("AccessTermsURL", static_cast<bool>(s.AccessTermsURL));
  v.Member("IndividualInfomationAgreementURL", static_cast<bool>(s.IndividualInfomationAgreementURL));
}
// The two sizes let the group work out how many members the struct has: four function members give
// a quotient of 4, matching the four lines listed above.
const Engine::SeamGroup kFacadeSeams("Zov::UiFacadeSeamsOf()", &ListFacadeSeams, sizeof(UiFacadeSeams),
                                     sizeof(std::function<void()>));
}  // namespace

// ---- initialisation ----

bool UI_::Initialize(int32_t bundleKind, const std::string& assetName, bool isForce) {
  FacadeState& s = State();
  // Kind and asset name must both match. Asking twice for kind 35 with the same name loads once;
  // the second call returns true and leaves the roots alone.
  if (!isForce && bundleKind == s._uiFrameBundleKind && assetName == s._uiFrameListAssetName) return true;
  auto& seams = UiFacadeSeamsOf();
  if (!seams.LoadBundleTemplateList) {
    Engine::ReportUnsetSeam("Zov::UiFacadeSeamsOf().LoadBundleTemplateList");
    return false;
  }
  TemplateListPtr list = seams.LoadBundleTemplateList(bundleKind, assetName);
  // Leaves before any state changes, so after a failed load the previous list, its roots and the
  // recorded names all remain in use.
  if (!list) return false;
  // Forgets the resource list; otherwise a later request for that same resource would be taken as
  // already current and the bundle's list would stay.
  s._uiFrameTemplateListResourceAsset.reset();
  s._uiFrameTemplateListResourceAssetName.clear();
  s._uiFrameBundleKind = bundleKind;
  s._uiFrameListAssetName = assetName;
  // The force flag is passed on because the loader may return the very same list, which
  // InstallList would otherwise leave untouched.
  return InstallList(list, isForce);
}

bool UI_::Initialize(const std::string& resourceAssetName) {
  FacadeState& s = State();
  // The asset pointer is tested along with the name, so a cleared name alone never counts as a
  // loaded list.
  if (s._uiFrameTemplateListResourceAsset && s._uiFrameTemplateListResourceAssetName == resourceAssetName) return true;
  TemplateListPtr list = Vantel::Framework::UI::UiFrameTemplateList::Load(resourceAssetName);
  if (!list) return false;
  // Marks that no bundle list is current. A following request for kind 35 then compares 35 with
  // 78, finds a difference and loads.
  s._uiFrameBundleKind = kBundleKindMax;
  s._uiFrameListAssetName.clear();
  s._uiFrameTemplateListResourceAsset = list;
  s._uiFrameTemplateListResourceAssetName = resourceAssetName;
  return InstallList(list, false);
}

bool UI_::Initialize(std::shared_ptr<TemplateList> list, bool isForce) { return InstallList(list, isForce); }

bool UI_::InstallList(const std::shared_ptr<TemplateList>& list, bool isForce) {
  if (!list) return false;
  FacadeState& s = State();
  // Lists are compared by pointer, not by content: a separately loaded copy of the same asset
  // counts as new and rebuilds the UI.
  if (isForce || list != s._uiFrameTemplateList) {
    // The old roots were made from the previous list's templates, so they go before the pool
    // receives the new one. The next access to a root then instantiates from the new list.
    ReInit();
    s._uiFrameTemplateList = list;
    UiFramePool::ClearTemplateList();
    UiFramePool::Initialize(list);
  }
  return true;
}

void UI_::ReInit() {
  Scene::Ui::UiIcon::ClearIconPool();
  DestroyRoot<Scene::Ui::UiRoot>();
  DestroyRoot<Scene::Ui::UiRoot3d>();
  DestroyRoot<Scene::Ui::UiRootSystem>();
  // Idle frames wait where they were closed, under the roots; those closed
  // by the destruction itself (the loading popup, every open popup) were
  // queued while still alive. Handing out such a dead entry would leave the
  // next open of its class (the next lock's loading popup) with nothing, so
  // the idle frames go with the roots; the template list stays.
  UiFramePool::Clear();
}

std::shared_ptr<UI_::TemplateList> UI_::UiFrameTemplateList() {
  // Answers with the pool's list, the one RootOf takes its templates from, not the copy kept in
  // the facade state.
  auto pool = UiFramePool::Instance();
  return pool ? pool->UiFrameTemplateList : nullptr;
}

int32_t UI_::LoadedBundleKind() { return State()._uiFrameBundleKind; }
// Returns a reference into the shared state, whose text changes with the next successful load;
// copy it to keep the value.
const std::string& UI_::LoadedBundleAssetName() { return State()._uiFrameListAssetName; }
const std::string& UI_::LoadedResourceAssetName() { return State()._uiFrameTemplateListResourceAssetName; }

// ---- roots and layers ----

Engine::Ref<Scene::Ui::UiRoot> UI_::Root() { return RootOf<Scene::Ui::UiRoot>(); }
Engine::Ref<Scene::Ui::UiRoot3d> UI_::Root3d() { return RootOf<Scene::Ui::UiRoot3d>(); }
Engine::Ref<Scene::Ui::UiRootSystem> UI_::RootSystem() { return RootOf<Scene::Ui::UiRootSystem>(); }

// Asking for a layer is not a pure read: when the root does not exist yet, this call builds and
// opens it.
Engine::Ref<Scene::Ui::UiControllerbleLayer> UI_::Controllable() {
  auto root = Root();
  return root ? root->ControllerbleLayer : Engine::Ref<Scene::Ui::UiControllerbleLayer>();
}

Engine::Ref<Scene::Ui::UiUncontrollerbleLayer> UI_::Uncontrollerble() {
  auto root = Root();
  return root ? root->UncontrollerbleLayer : Engine::Ref<Scene::Ui::UiUncontrollerbleLayer>();
}

Engine::Ref<Scene::Ui::UiSystemLayer> UI_::System() {
  auto root = RootSystem();
  return root ? root->SystemLayer : Engine::Ref<Scene::Ui::UiSystemLayer>();
}

Engine::Ref<Scene::Ui::UiModePage> UI_::Mode() {
  auto root = Root();
  return root ? root->ModePage() : Engine::Ref<Scene::Ui::UiModePage>();
}

Engine::Ref<Scene::Ui::UiFrameNumberKeyPad> UI_::NumberKeypad() {
  auto root = Root();
  return root ? root->NumberKeypad() : Engine::Ref<Scene::Ui::UiFrameNumberKeyPad>();
}

namespace {
// The home base and the field each have a class called UiMain, told apart by namespace alone. The
// cast yields none when the other mode's frame is the main one, and the HUD getters below pass
// that on.
Engine::Ref<Scene::Ui::Content::Lobby::Main::UiMain> LobbyMainPage() {
  auto mode = UI_::Mode();
  if (!mode) return {};
  return mode->Main().As<Scene::Ui::Content::Lobby::Main::UiMain>();
}
Engine::Ref<Scene::Ui::Content::Field::Main::UiMain> FieldMainPage() {
  auto mode = UI_::Mode();
  if (!mode) return {};
  return mode->Main().As<Scene::Ui::Content::Field::Main::UiMain>();
}
}  // namespace

Engine::Ref<Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame> UI_::LobbyMain() {
  auto main = LobbyMainPage();
  return main ? main->LobbyMainFrame : Engine::Ref<Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame>();
}

Engine::Ref<Scene::Ui::Content::Lobby::Main::UiLobbyRootFrame> UI_::LobbyRoot() {
  auto main = LobbyMainPage();
  return main ? main->LobbyRootFrame : Engine::Ref<Scene::Ui::Content::Lobby::Main::UiLobbyRootFrame>();
}

Engine::Ref<Scene::Ui::Content::Field::Main::UiFieldMainFrame> UI_::GameMain() {
  auto main = FieldMainPage();
  return main ? main->FieldMainFrame : Engine::Ref<Scene::Ui::Content::Field::Main::UiFieldMainFrame>();
}

Engine::Ref<Scene::Ui::Content::Field::Main::UiFieldRootFrame> UI_::GameRoot() {
  auto main = FieldMainPage();
  return main ? main->FieldRootFrame : Engine::Ref<Scene::Ui::Content::Field::Main::UiFieldRootFrame>();
}

// ---- mode pages and navigation ----

void UI_::OpenMod(Scene::Mode::EGameModeType mod) {
  auto layer = Controllable();
  if (!layer) return;
  const char* page = nullptr;
  if (mod == Scene::Mode::EGameModeType::GameModeLobby) page = kLobbyPage;
  if (mod == Scene::Mode::EGameModeType::GameModeField) page = kFieldPage;
  // Reached with no page for the mode none and for any value without a page of its own.
  if (!page) return;
  // The second argument is the exclusive flag, the one OpenRoot3dModuleCommandRoot passes through
  // from its caller.
  if (auto type = FrameClassByName(page)) layer->OpenUiFrame(*type, false);
}

void UI_::OpenMainPage() {
  auto mode = Mode();
  if (!mode) return;
  // Closing has to come first: waking the page reopens its main frame, which a later close would
  // remove again.
  mode->CloseAllUiFrame();
  mode->CallOnWakeUp();
}

bool UI_::IsOpenedPage() {
  auto mode = Mode();
  if (!mode) return false;
  auto& seams = UiFacadeSeamsOf();
  bool lobby = false;
  // Without the seam the error is reported and the check goes on with the field's main frame as
  // the expected one.
  if (seams.IsGameModeLobby) {
    lobby = seams.IsGameModeLobby();
  } else {
    Engine::ReportUnsetSeam("Zov::UiFacadeSeamsOf().IsGameModeLobby");
  }
  auto top = mode->GetTop();
  if (!top) return true;
  auto mainType = FrameClassByName(lobby ? kLobbyMain : kFieldMain);
  auto* frame = dynamic_cast<Vantel::Framework::UI::UiFrame*>(top.Get());
  // typeid of the dereferenced frame gives its real class, and the match is exact, so a class
  // derived from the main frame counts as another page. In the home base, the lobby's UiMain on
  // top gives false and a content screen gives true. An unregistered main class also gives true.
  return !(mainType && frame && std::type_index(typeid(*frame)) == *mainType);
}

// Popups sit on their own page of the controllable layer, so the check of the mode page alone
// would not notice them.
bool UI_::IsOpenedPageOrPopup() { return IsOpenedPage() || IsOpenedPopup(); }

void UI_::Back() {
  if (auto layer = Controllable()) layer->Back();
}

bool UI_::IsOverUI(Engine::Vector3 pos) {
  // The main root is up in every game mode, so a miss there must still ask
  // the 3D HUD, or a tap on a 3D control would go through to the world.
  if (auto root = Root(); root && root->IsOverUI(pos)) return true;
  // Reached after a miss on the main root and also when there is no main root at all.
  if (auto root3d = Root3d()) return root3d->IsOverUI(pos);
  return false;
}

// ---- 3D roots ----

Engine::Ref<Scene::Ui::UiRoot3dContentsRoot> UI_::OpenRoot3dContentRoot() {
  auto root = Root3d();
  if (!root) return {};
  return root->OpenUiFrame<Scene::Ui::UiRoot3dContentsRoot>(false);
}

Engine::Ref<Scene::Ui::UiRoot3dEffectRoot> UI_::OpenRoot3dEffectRoot() {
  auto root = Root3d();
  if (!root) return {};
  return root->OpenUiFrame<Scene::Ui::UiRoot3dEffectRoot>(false);
}

constexpr const char* kModuleCommandRoot = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommandRoot";
constexpr const char* kFieldHudRoot = "Zov.Scene.Ui.Content.Field.UiFieldHudRoot";
// The order must match the slots array in OpenField3dUiRoot, which pairs entries by index: entry
// 2, the fleet HUD, goes into fieldFleetHudRoot. A fifth root needs an entry here, a slot there
// and a higher loop bound.
constexpr const char* kFieldRoots[] = {
    "Zov.Scene.Ui.Content.Field.UiFieldObjectHudRoot", "Zov.Scene.Ui.Content.Field.UiFieldObjectCommandRoot",
    "Zov.Scene.Ui.Content.Field.UiFieldFleetHudRoot", "Zov.Scene.Ui.Content.Field.UiFieldTextEffectRoot"};

Engine::Ref<Vantel::Framework::UI::UiPage> UI_::OpenRoot3dModuleCommandRoot(bool isExclusive) {
  auto contents = OpenRoot3dContentRoot();
  // Without a contents root the name is not looked up, so this case logs no error about the class.
  auto type = contents ? FrameClassByName(kModuleCommandRoot) : std::nullopt;
  if (!type) return {};
  return contents->OpenUiFrame(*type, isExclusive).As<Vantel::Framework::UI::UiPage>();
}

void UI_::OpenField3dUiRoot() {
  auto contents = OpenRoot3dContentRoot();
  if (!contents) return;
  auto hudType = FrameClassByName(kFieldHudRoot);
  auto hud = hudType ? contents->OpenUiFrame(*hudType, false).As<Vantel::Framework::UI::UiPage>()
                     : Engine::Ref<Vantel::Framework::UI::UiPage>();
  // The four slots are written only once the HUD page is open, because their pages are opened on
  // it.
  if (!hud) return;
  Engine::Ref<Vantel::Framework::UI::UiPage>* slots[] = {&State().fieldObjectHudRoot, &State().fieldObjectCommandRoot,
                                                         &State().fieldFleetHudRoot, &State().fieldTextEffectRoot};
  for (size_t i = 0; i < 4; ++i) {
    // An unregistered class puts none in its own slot and the loop carries on, so readers of the
    // four properties must expect none from each of them separately.
    auto type = FrameClassByName(kFieldRoots[i]);
    *slots[i] = type ? hud->OpenUiFrame(*type, false).As<Vantel::Framework::UI::UiPage>()
                     : Engine::Ref<Vantel::Framework::UI::UiPage>();
  }
}

Engine::Ref<Vantel::Framework::UI::UiPage> UI_::FieldObjectHudRoot() { return State().fieldObjectHudRoot; }
// The setters only replace the stored reference; they neither open the new page nor close the old
// one.
void UI_::FieldObjectHudRoot(const Ref<UiPage>& value) { State().fieldObjectHudRoot = value; }
Engine::Ref<Vantel::Framework::UI::UiPage> UI_::FieldObjectCommandRoot() { return State().fieldObjectCommandRoot; }
void UI_::FieldObjectCommandRoot(const Ref<UiPage>& value) { State().fieldObjectCommandRoot = value; }
Engine::Ref<Vantel::Framework::UI::UiPage> UI_::FieldFleetHudRoot() { return State().fieldFleetHudRoot; }
void UI_::FieldFleetHudRoot(const Ref<UiPage>& value) { State().fieldFleetHudRoot = value; }
Engine::Ref<Vantel::Framework::UI::UiPage> UI_::FieldTextEffectRoot() { return State().fieldTextEffectRoot; }
void UI_::FieldTextEffectRoot(const Ref<UiPage>& value) { State().fieldTextEffectRoot = value; }

// ---- opening by class name ----

std::optional<std::type_index> UI_::FindFrameClass(const std::string& fullName) {
  // An entry may be registered without a type, which counts as not found.
  if (const auto* entry = Engine::TemplateTypes::Find(fullName); entry && entry->type) {
    return std::type_index(entry->type->type());
  }
  return std::nullopt;
}

std::optional<std::type_index> UI_::FrameClassByName(const std::string& fullName) {
  if (auto found = FindFrameClass(fullName)) return found;
  // insert reports true only for a name that was not in the set yet. This keeps a check such as
  // IsOpenedPage from logging the same missing class on each call.
  if (State().reportedMissingClasses.insert(fullName).second) {
    Debug::LogError("UI: the frame class " + fullName + " is not built yet");
  }
  return std::nullopt;
}

}  // namespace Zov
