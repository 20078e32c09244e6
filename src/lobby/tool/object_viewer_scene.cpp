/*
 * Builds the scene of a model viewer in code: an orbiting view camera, a UI root with a camera of
 * its own, and a screen made from a template. Build looks the screen's nodes up by name, hands
 * them to the UI component, then adds the tool component and routes clicks and presses to it. The
 * handlers hold their own reference to the tool, so they do not depend on the scene value that
 * Build returns. FillAnimationList is a separate step after Build, since it reads the animation
 * names held by the tool.
 */
#include "lobby/tool/object_viewer_scene.h"

#include "core/ui/template_file.h"
#include "display/display_seams.h"
#include "display/tool/view_camera.h"
#include "lobby/tool/object_viewer_tool.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"

namespace Zov::Utility::Tool {

namespace {
// The path is relative to the screen and may go down levels, as in "effects/grid". A node that
// isn't found gives an empty reference, which callers test before use; the screen itself must not
// be null.
Engine::Ref<Engine::SceneObject> ObjectViewerSceneNode(const Engine::Ref<Engine::SceneObject>& screen, const char* path) {
  auto node = screen->transform()->Find(path);
  return node ? node->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// A template without this node, or with a node that has no button, just leaves the action
// unattached; nothing is reported.
void ObjectViewerSceneOnClick(const Engine::Ref<Engine::SceneObject>& screen, const char* path,
                              std::function<void()> action) {
  auto node = ObjectViewerSceneNode(screen, path);
  if (!node) return;
  if (auto button = node->GetComponent<Widgets::Button>()) button->onClick.Add(std::move(action));
}

void ObjectViewerSceneList(ObjectViewer_ToolUI::List list, const Engine::Ref<Engine::SceneObject>& screen,
                           const std::string& name) {
  list.tab = ObjectViewerSceneNode(screen, name.c_str());
  list.itemOrigin = ObjectViewerSceneNode(screen, (name + "/item").c_str());
  // The item node serves as the pattern for the list's entries, so it is hidden and doesn't show
  // as an entry itself.
  if (list.itemOrigin) list.itemOrigin->SetActive(false);
  if (auto grid = ObjectViewerSceneNode(screen, (name + "/grid").c_str())) {
    list.parent = grid->transform();
    list.grid = grid->GetComponent<Widgets::Grid>();
  }
}
}  // namespace

// The order matters: the UI root exists before the screen is instantiated under it, and the UI
// component is filled before the tool is added.
ObjectViewerScene ObjectViewerScene::Build() {
  ObjectViewerScene s;
  // The viewer runs without a game mode: the particles have no game camera.
  auto& seams = Zov::Scene::Display::DisplaySeamsOf();
  // Set only when empty, so a provider that is already there stays. The empty optional tells the
  // caller that there is no camera position.
  if (!seams.GameModeCameraPosition) seams.GameModeCameraPosition = [] { return std::optional<Engine::Vector3>(); };
  // The model's camera, orbiting the stand.
  auto cameraObject = Engine::SceneObject::Create("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  s.viewCamera = Engine::SceneObject::Create("ViewCamera")->AddComponent<ViewCamera>();

  constexpr int kUiLayer = 5;
  auto uiObject = Engine::SceneObject::Create("UI Root");
  auto uiRoot = uiObject->AddComponent<Widgets::UiRoot>();
  uiRoot->manualHeight = 1280;
  uiObject->layer(kUiLayer);
  auto uiCameraObject = Widgets::WidgetTools::AddChild(uiObject, "Camera");
  uiCameraObject->transform()->localPosition({0, 0, -100});
  s.uiCamera = uiCameraObject->AddComponent<Engine::Camera>();
  // Mask 1 << 5 is 32, the bit of the UI layer alone, so this camera draws nothing from other
  // layers.
  s.uiCamera->cullingMask = 1 << kUiLayer;
  s.uiCamera->nearClipPlane = -1000;
  s.uiCamera->farClipPlane = 1000;
  uiCameraObject->AddComponent<Widgets::UiCamera>();
  uiRoot->UpdateScale();
  s.viewCamera->UIcamera = s.uiCamera;

  auto screens = Vantel::Framework::TemplateFile::LoadTemplate(kScreen);
  // Without the template or its screen the caller gets a default scene, on which FillAnimationList
  // returns at once.
  if (!screens) return ObjectViewerScene{};
  s.screen = screens->Instantiate(uiObject->transform());
  if (!s.screen) return ObjectViewerScene{};

  // The controls first, so the tool finds them when it starts.
  s.ui = s.screen->AddComponent<ObjectViewer_ToolUI>();
  auto& ui = *s.ui.Get();
  ui._AniSpeed = ObjectViewerSceneNode(s.screen, "labelSpeed");
  ui._PreogressBar = ObjectViewerSceneNode(s.screen, "progress");
  ui._PreogressBarLabelSceneObject = ObjectViewerSceneNode(s.screen, "labelProgress");
  if (auto markers = ObjectViewerSceneNode(s.screen, "markers")) ui._PreogressScroll = markers->transform();
  ui._progressBarCheckSpriteObj = ObjectViewerSceneNode(s.screen, "marker");
  if (ui._progressBarCheckSpriteObj) ui._progressBarCheckSpriteObj->SetActive(false);
  if (auto info = ObjectViewerSceneNode(s.screen, "labelInfo")) ui._scrollViewLabel = info->GetComponent<Widgets::Label>();
  ObjectViewerSceneList(ui.AnimationList(), s.screen, "animations");
  ObjectViewerSceneList(ui.EffectList(), s.screen, "effects");
  ObjectViewerSceneList(ui.StateList(), s.screen, "states");

  s.tool = s.screen->AddComponent<ObjectViewer_Tool>();
  s.tool->_ViewCamera = s.viewCamera;
  auto tool = s.tool;
  // An animation is picked by its item name, while effects and states are picked by the item's
  // text. The tool is tested at each call, because the handler may outlive it.
  ui.onClickAnimationItem = [tool](const std::string& itemName, const std::string&) {
    if (tool) tool->ClickItem(itemName);
  };
  ui.onClickEffectItem = [tool](const std::string&, const std::string& text) {
    if (tool) tool->ClickEffectItem(text);
  };
  ui.onClickStateItem = [tool](const std::string&, const std::string& text) {
    if (tool) tool->ClickStateItem(text);
  };
  ObjectViewerSceneOnClick(s.screen, "buttonPlay", [tool] { if (tool) tool->ClickPlay(); });
  ObjectViewerSceneOnClick(s.screen, "buttonStop", [tool] { if (tool) tool->ClickStop(); });
  ObjectViewerSceneOnClick(s.screen, "buttonPause", [tool] { if (tool) tool->ClickPause(); });
  ObjectViewerSceneOnClick(s.screen, "buttonStates", [tool] { if (tool) tool->MakeStateList(); });
  ObjectViewerSceneOnClick(s.screen, "buttonPolygons", [tool] { if (tool) tool->MakePolygonCount(); });
  // The stand turns while its button is held.
  for (const char* name : {"LButton", "RButton", "InitButton"}) {
    auto node = ObjectViewerSceneNode(s.screen, name);
    if (!node) continue;
    const std::string buttonName = name;
    // Press and release arrive through the same listener: a press passes the button's name to
    // choose the turn, a release needs no name.
    Widgets::EventListener::Get(node)->onPress.AddListener(
        [tool, buttonName](const Engine::Ref<Engine::SceneObject>&, bool down) {
          if (!tool) return;
          if (down) tool->RotionPress(buttonName);
          else tool->RotionRelease();
        });
  }
  return s;
}

// Const covers only the references held here; the list they lead to does change. Old items are
// cleared first, so a repeated call doesn't pile up entries, and the layout runs once after the
// last item is added.
void ObjectViewerScene::FillAnimationList() const {
  if (!tool || !ui || !tool->tool) return;
  ui->ClearItem();
  for (const auto& name : tool->tool->animations) ui->AddItem(name);
  ui->RePosition();
}

}  // namespace Zov::Utility::Tool
