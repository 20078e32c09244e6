/*
 * Runs the object viewer and the particle editor as scripted sessions: a scene is set up, driven
 * frame by frame on a hand-advanced clock, and read back as printed lines. Both runs begin with
 * DisplayToolsStart, which sets the two data paths, the clock and the loaders that look in the
 * project folder before the sample assets; the frame helper dereferences that clock, so no frame
 * may run earlier. From then on control passes through DisplayToolsFrame, whose false result,
 * coming from the hook, ends a run with exit code 0. Exit code 1 means that something asked for
 * could not be loaded, applied or saved.
 */
#include "app/zov_tools/display_tools.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "display/fx/particle_base.h"
#include "display/fx/particle_manager.h"
#include "display/tool/particle_tool.h"
#include "display/tool/tool_object.h"
#include "lobby/tool/object_viewer_scene.h"
#include "lobby/tool/object_viewer_tool.h"
#include "platform/engine/animator.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/project_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"

namespace ZovTools {

namespace {

// Shared with the frame loop, which reads the time that DisplayToolsFrame advances. It is null
// until DisplayToolsStart has run.
std::shared_ptr<Engine::FakeClock> g_display_tools_clock;

// Time moves by a fixed thirtieth of a second before the step, so output does not depend on how
// fast the machine is: 15 frames are half a second. Without a hook the result is true, so a
// headless run is not cut short here.
bool DisplayToolsFrame(const DisplayToolsFrameHook& hook) {
  g_display_tools_clock->Advance(1.0 / 30.0);
  Engine::FrameLoop::Main().Step();
  return !hook || hook();
}

std::string DisplayToolsSourceFolder() {
  return Engine::ProjectData::dataPath() + Zov::Utility::Tool::ToolObject::_resourcePath;
}

// A text file of the project, bounded like any template file.
std::optional<std::string> DisplayToolsReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The buffer holds one byte more than the limit, which tells a file of exactly kMaxBytes,
  // accepted, from a longer one, which fills the extra byte and is refused below.
  std::string text(Vantel::Framework::TemplateFile::kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early, and gcount still gives the bytes received.
  // An empty file therefore yields an empty string, while nullopt means it did not open or was too
  // long.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > Vantel::Framework::TemplateFile::kMaxBytes) return std::nullopt;
  return text;
}

// What the tools' scenes load from "the bundles": the project's own source
// file of the template first, else the sample asset of that bundle.
void DisplayToolsInstallLoaders() {
  Core_::Manager_::Storage_::Pool::SetBundleLoader([](int kind, const std::string& name) {
    const auto bundle = BundleDefine::BundleName(static_cast<BundleDefine::bundleKind>(kind));
    // An unknown kind, an empty name, or one with a slash or two dots in a row gives an empty
    // reference before a key or path is built from it.
    if (!bundle || name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
      return Engine::Ref<Engine::SceneObject>();
    const std::string key = "ToolsProject/" + std::string(*bundle) + "/" + name;
    // A template registered by an earlier request is found under its key here, so its source file
    // is not read and parsed again. Bundle "b" and name "n" give the key "ToolsProject/b/n".
    if (auto loaded = Engine::TemplateResources::Load(key)) return loaded;
    std::shared_ptr<Engine::Template> made;
    // The sample is tried when the project's file cannot be read. A file that is read but does not
    // parse leaves made null, and the request ends empty without falling back to the sample.
    if (auto text = DisplayToolsReadFile(DisplayToolsSourceFolder() + std::string(*bundle) + "/" + name + ".json")) {
      if (auto node = Vantel::Framework::TemplateFile::Read(*text, key)) made = std::make_shared<Engine::Template>(*node);
    } else if (Engine::Resources::LoadText(std::string(*bundle) + "/" + name)) {
      made = Vantel::Framework::TemplateFile::LoadTemplate(std::string(*bundle) + "/" + name);
    }
    if (!made) return Engine::Ref<Engine::SceneObject>();
    Engine::TemplateResources::Register(key, made);
    return Engine::TemplateResources::Load(key);
  });
  auto& seams = Zov::Scene::Display::DisplaySeamsOf();
  // Particle definitions: the project's saved ones, else the samples.
  seams.LoadText = [](int kind, const std::string& name) -> std::optional<std::string> {
    // Other kinds of text get nullopt; the lambda serves particle definitions alone.
    if (kind != Zov::Scene::Display::FX::ParticleManager::kEffectsJsonBundleKind) return std::nullopt;
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return std::nullopt;
    // This is the same path that RunParticleEditor builds for its definition, so a definition
    // saved there takes precedence over the sample of that name.
    if (auto text = DisplayToolsReadFile(Engine::ProjectData::dataPath() +
                                         Zov::Scene::Display::FX::ParticleManager::JSON_EFFECT + name + ".txt"))
      return text;
    return Engine::Resources::LoadText("effects_json/" + name);
  };
  seams.GameModeCameraPosition = [] { return std::optional<Engine::Vector3>(); };
  // The template has to be registered before the next line loads it by its path, and the seams
  // above are filled before the manager exists.
  Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
  Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
}

void DisplayToolsStart(const DisplayToolsOptions& o) {
  Engine::Application::SetResourcesPath(o.resources);
  Engine::ProjectData::SetDataPath(o.project);
  g_display_tools_clock = std::make_shared<Engine::FakeClock>();
  Engine::FrameLoop::Main().SetClock(g_display_tools_clock);
  DisplayToolsInstallLoaders();
}

// A tap through the UI camera at the node, as a finger would.
bool DisplayToolsTap(const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::Transform>& node,
                     const DisplayToolsFrameHook& hook) {
  // Nothing to tap counts as success, because callers take false to mean that the hook ended the
  // run.
  if (!camera || !node) return true;
  const Engine::Vector3 p = camera->WorldToScreenPoint(node->position());
  // The touch stays down for one whole frame before it is lifted, since press and release with no
  // step between them would leave the loop no frame in which the finger is down.
  Engine::Input::BeginTouch(0, {p.x, p.y});
  if (!DisplayToolsFrame(hook)) return false;
  Engine::Input::EndTouch(0, {p.x, p.y});
  // One frame handles the release, and a second gives whatever it started a frame to run before
  // the caller reads the screen. A tap thus takes three frames, a tenth of a second on the clock.
  return DisplayToolsFrame(hook) && DisplayToolsFrame(hook);
}

// Joins the texts in the order the labels are returned: "a" and "b" become "a | b", and a node
// without labels gives an empty string. The node must not be null.
std::string DisplayToolsLabels(const Engine::Ref<Engine::Transform>& node) {
  std::string text;
  for (const auto& label : node->sceneObject()->GetComponentsInChildren<Widgets::Label>(true)) {
    if (!text.empty()) text += " | ";
    text += label->text();
  }
  return text;
}

}  // namespace

int RunObjectViewer(const DisplayToolsOptions& o, const DisplayToolsFrameHook& hook) {
  using Zov::Utility::Tool::ObjectViewer_ToolUI;
  DisplayToolsStart(o);
  auto scene = Zov::Utility::Tool::ObjectViewerScene::Build();
  if (!scene.screen) {
    std::fprintf(stderr, "zov-tools: the viewer's screen (%s) did not load\n",
                 Zov::Utility::Tool::ObjectViewerScene::kScreen);
    return 1;
  }
  if (!DisplayToolsFrame(hook)) return 0;
  auto& tool = *scene.tool->tool;
  if (!o.folder.empty() || !o.name.empty()) {
    const auto folder = std::find(tool.folders.begin(), tool.folders.end(), o.folder);
    // An empty folder option is no error: folderIndex then keeps the value the tool already has,
    // and the name is looked up there.
    if (!o.folder.empty() && folder == tool.folders.end()) {
      std::fprintf(stderr, "zov-tools: no bundle folder '%s' in %s\n", o.folder.c_str(), DisplayToolsSourceFolder().c_str());
      return 1;
    }
    if (folder != tool.folders.end()) tool.folderIndex = static_cast<int>(folder - tool.folders.begin());
    // The refresh sits between setting folderIndex and searching for the name, so the search runs
    // over the list of the chosen folder and not an earlier one.
    tool.RefreshTemplateList();
    const auto name = std::find(tool.templates.begin(), tool.templates.end(), o.name);
    if (!o.name.empty()) {
      if (name == tool.templates.end()) {
        std::fprintf(stderr, "zov-tools: no template '%s' in %s\n", o.name.c_str(), tool.CurrentFolder().c_str());
        return 1;
      }
      tool.templateIndex = static_cast<int>(name - tool.templates.begin());
      tool.LoadTemplate();
    }
  }
  // Catches both routes, a template named by the options and the tool's own choice, before
  // templateObject is dereferenced below.
  if (!tool.templateObject) {
    std::fprintf(stderr, "zov-tools: no template loads from %s\n", DisplayToolsSourceFolder().c_str());
    return 1;
  }
  scene.FillAnimationList();
  // The filled lists get a frame before their item names are read back.
  if (!DisplayToolsFrame(hook)) return 0;
  std::printf("model %s (%s)\n", tool.templateObject->name().c_str(), tool.CurrentFolder().c_str());
  for (const auto& name : ObjectViewer_ToolUI::ItemNames(scene.ui->_listParent)) std::printf("animation %s\n", name.c_str());
  for (const auto& name : ObjectViewer_ToolUI::ItemNames(scene.ui->_EffectlistParent)) std::printf("effect %s\n", name.c_str());

  // The last animation of the list, picked by a tap; its markers.
  auto& animations = scene.ui->_listParent;
  if (animations && animations->childCount() > 0) {
    // With four items this taps index 3. The tap goes through the UI camera, so the screen's own
    // input handling makes the selection that the next line prints.
    if (!DisplayToolsTap(scene.uiCamera, animations->GetChild(animations->childCount() - 1), hook)) return 0;
    std::printf("playing %s %.2f s\n", tool.CurrentAnimation().c_str(), static_cast<double>(tool.animationlength));
    auto markers = scene.ui->_PreogressScroll;
    // A missing scroll node skips the loop, and the run goes on without marker lines.
    for (int i = 0; markers && i < markers->childCount(); ++i) {
      auto marker = markers->GetChild(i);
      std::printf("marker x %.0f %s\n", static_cast<double>(marker->localPosition().x),
                  DisplayToolsLabels(marker).c_str());
    }
    // Fifteen frames move the clock by 0.5 s, so the progress printed next is taken at a
    // repeatable point of the clip.
    for (int i = 0; i < 15; ++i)
      if (!DisplayToolsFrame(hook)) return 0;
    std::printf("progress %.2f\n", static_cast<double>(scene.ui->getProgress()));
  }
  // The first effect of the list, started on the model by a tap.
  auto& effects = scene.ui->_EffectlistParent;
  if (effects && effects->childCount() > 0) {
    auto item = effects->GetChild(0);
    if (!DisplayToolsTap(scene.uiCamera, item, hook)) return 0;
    std::printf("effect %s started: key %d\n", DisplayToolsLabels(item).c_str(), scene.tool->_preClickEffectItem);
  }
  scene.tool->MakePolygonCount();
  std::printf("overlay %s\n", scene.tool->Overlay().text.c_str());
  // The hook is required as well as the flag: without one DisplayToolsFrame returns true each time
  // and this loop would not end.
  if (o.window && hook) {
    while (DisplayToolsFrame(hook)) {
    }
  }
  return 0;
}

// Loads, applies, plays, bakes and then saves. A hook that ends the run before the save returns 0
// with nothing written, while a failed save returns 1 even if the steps before it worked.
int RunParticleEditor(const DisplayToolsOptions& o, const DisplayToolsFrameHook& hook) {
  DisplayToolsStart(o);
  auto editor = Engine::SceneObject::Create("ParticleTool");
  auto tool = editor->AddComponent<Zov::Scene::Display::FX::ParticleTool>();
  if (!DisplayToolsFrame(hook)) return 0;
  const std::string name = o.name.empty() ? "ps_demo_glow" : o.name;
  const std::string path = Engine::ProjectData::dataPath() + Zov::Scene::Display::FX::ParticleManager::JSON_EFFECT + name + ".txt";
  // A definition the project does not hold yet starts from the sample's.
  if (!tool->LoadParticle(path)) {
    auto manager = Zov::Scene::Display::FX::ParticleManager::Instance();
    auto sample = manager ? manager->GetParticleBase(name) : nullptr;
    if (!sample) {
      std::fprintf(stderr, "zov-tools: no particle definition '%s'\n", name.c_str());
      return 1;
    }
    // The tool gets a clone, so its work on the definition is done on its own copy and not on the
    // object the manager holds.
    tool->_ParticleBases = sample->Clone();
  }
  // Both routes have set _ParticleBases by now: LoadParticle succeeded, or the sample was cloned.
  const auto& d = *tool->_ParticleBases;
  std::printf("definition %s template %s attach %s\n", d.ID.c_str(), d.PrefabName.c_str(),
              d.EffectAttach ? d.EffectAttachName.c_str() : "(world)");
  if (!tool->ApplyParticle()) {
    std::fprintf(stderr, "zov-tools: the definition has no ID\n");
    return 1;
  }
  const int32_t key = tool->Play(Engine::Vector3{0, 0, 0}, {});
  std::printf("played: key %d\n", key);
  if (!DisplayToolsFrame(hook)) return 0;
  auto root = Zov::Scene::Display::FX::ParticleManager::Instance()->RootTransform();
  // Baking needs a positive key and a child under the manager's root. The last child is taken as
  // the effect just played; without one the bake is skipped and the save still happens.
  if (key > 0 && root && root->childCount() > 0) {
    tool->Export(root->GetChild(root->childCount() - 1), o.scale, Engine::Vector3{0, 0, 0});
    if (tool->ExportedObject()) std::printf("baked %s at scale %.2f\n", tool->ExportedObject()->name().c_str(),
                                            static_cast<double>(o.scale));
  }
  std::string reason;
  const bool saved = tool->SaveParticle(reason);
  // The reason is printed after a successful save too, so SaveParticle's text is shown for both
  // outcomes.
  std::printf("%s %s\n", saved ? "saved" : "not saved:", reason.c_str());
  if (o.window && hook) {
    while (DisplayToolsFrame(hook)) {
    }
  }
  return saved ? 0 : 1;
}

}  // namespace ZovTools
