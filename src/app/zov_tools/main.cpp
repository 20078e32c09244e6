// zov-tools: the development tools. `object-viewer` and `particle-editor`
// are the display tools (display_tools.h). `anim-viewer` runs the animation
// viewer's scene with its screens over the sample project of the assets: it
// loads a character, prints its clips with their frames and events, and
// steps the chosen clip frame by frame with the arrow key as a user would,
// one line per frame with what the time line shows. The run is headless; a window, when the program is given one,
// drives the same frames through the per-frame hook.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/zov_tools/display_tools.h"
#include "core/x/av/x_av_scene.h"
#include "core/x/av/x_av_time_line.h"
#include "core/x/av/x_av_ui.h"
#include "platform/widgets/label.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/window/game_window.h"
#include "platform/engine/input.h"
#include "platform/engine/number_format.h"

namespace {

// An empty character or clip is settled during the run, once the project is loaded and its lists
// are known. Unlike the display tools' project, this one is a resource path, not a folder.
struct AnimViewerOptions {
  std::string resources = "assets/resources";
  std::string project = "tools/anim_viewer/project";
  std::string character;  // empty: the project's first
  std::string clip;       // empty: the character's first
  int frames = 10;        // frames stepped through
  bool window = false;
};

const char kToolsUsage[] =
    "usage: zov-tools anim-viewer [--resources DIR] [--project RESOURCE] [--character KEY]\n"
    "                             [--clip NAME] [--frames N] [--window]\n"
    "       zov-tools object-viewer [--resources DIR] [--project DIR] [--folder NAME] [--template NAME]\n"
    "                               [--window]\n"
    "       zov-tools particle-editor [--resources DIR] [--project DIR] [--definition NAME] [--scale F]\n"
    "                                 [--window]\n"
    "       zov-tools --help\n";

// The defaults and limits quoted here are plain text. They repeat the option structs and the
// checks in RunDisplayTool and main, so a change there has to be made here as well.
const char kToolsHelp[] =
    "\n"
    "The developer tools, headless unless --window is given (a window needs a display; without one\n"
    "--window fails at once with exit 1).\n"
    "\n"
    "anim-viewer: the animation viewer over a project of characters. It loads a character, prints\n"
    "its clips with their lengths, frames and events, then steps the chosen clip one frame per\n"
    "right-arrow press, one line per frame with what the time line shows.\n"
    "  --resources DIR     the resources folder (default assets/resources)\n"
    "  --project RESOURCE  the project, a resource path (default tools/anim_viewer/project)\n"
    "  --character KEY     the character (default: the project's first)\n"
    "  --clip NAME         the clip stepped through (default: the character's first)\n"
    "  --frames N          how many frames to step (default 10, at most 100000)\n"
    "\n"
    "object-viewer: the model viewer over a project data folder. It loads a template of a bundle\n"
    "folder, plays its last animation and its first effect by taps on its screen, and prints the\n"
    "markers, the progress and the overlay line.\n"
    "particle-editor: the particle tool. It loads a particle definition, applies and plays it, bakes\n"
    "a copy scaled by --scale and saves it into the project.\n"
    "  --resources DIR     the resources folder (default assets/resources)\n"
    "  --project DIR       the project data folder (default assets/tools_project)\n"
    "  --folder NAME       (object-viewer) the bundle folder of the template (default: the first)\n"
    "  --template NAME     (object-viewer) the template to view (default: the folder's first)\n"
    "  --definition NAME   (particle-editor) the definition's ID, a plain file name\n"
    "  --scale F           (particle-editor) the bake's scale, above 0 and at most 1000 (default 2)\n"
    "\n"
    "  --window            shows the tool in a window (mouse and keys); closing it ends the run\n"
    "  --help, -h          this text\n";

// Exit code 2 marks a mistake on the command line, as opposed to 1 for a tool that started and
// failed. The text goes to standard error, which keeps it out of captured results.
int Usage(const char* error) {
  if (error != nullptr) std::fprintf(stderr, "zov-tools: %s\n", error);
  std::fputs(kToolsUsage, stderr);
  return 2;
}

// Asked for, not a mistake: standard output and success.
int Help() {
  std::fputs(kToolsUsage, stdout);
  std::fputs(kToolsHelp, stdout);
  return 0;
}

bool IsHelp(const char* arg) { return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0; }

// Runs one frame of the loop, then the hook (a window presents and reads
// its input there); false from the hook ends the run.
using FrameHook = std::function<bool()>;

// Set by RunAnimViewer before its first frame; ToolsFrame dereferences it unchecked.
std::shared_ptr<Engine::FakeClock> g_tools_clock;

// The clock advances before the step so that the step already sees the new time. With no hook the
// result is true and the caller's own loop decides when to stop.
bool ToolsFrame(const FrameHook& hook) {
  g_tools_clock->Advance(1.0 / 30.0);
  Engine::FrameLoop::Main().Step();
  return !hook || hook();
}

// Press and release fall in separate frames, so the loop sees the key go down and come up. One tap
// costs two frames: the default 10 steps advance the clock by 20 thirtieths, about 0.67 s. If the
// hook ends the run in the first frame, the key is left pressed.
bool TapKey(Engine::KeyCode key, const FrameHook& hook) {
  Engine::Input::PressKey(key);
  if (!ToolsFrame(hook)) return false;
  Engine::Input::ReleaseKey(key);
  return ToolsFrame(hook);
}

// Returns 0 when the run completes or the hook ends it, and 1 when the screens, the character or
// the clip cannot be found.
int RunAnimViewer(const AnimViewerOptions& o, const FrameHook& hook) {
  Engine::Application::SetResourcesPath(o.resources);
  g_tools_clock = std::make_shared<Engine::FakeClock>();
  Engine::FrameLoop::Main().SetClock(g_tools_clock);
  XAVScene scene = XAVScene::Build(o.project, true);
  if (!scene.screens) {
    std::fprintf(stderr, "zov-tools: the viewer's screens (%s) did not load\n", XAVScene::kScreens);
    return 1;
  }
  if (!ToolsFrame(hook)) return 0;

  const auto keys = scene.project->GetCharacterKeyList();
  if (keys.empty()) {
    std::fprintf(stderr, "zov-tools: the project %s offers no character\n", o.project.c_str());
    return 1;
  }
  const std::string key = o.character.empty() ? keys.front() : o.character;
  scene.project->OnSelectCharacter(key);
  // The controller is fetched after the selection because it shows whether that worked: an unknown
  // key, or a character without animation, is detected here and not by OnSelectCharacter.
  auto controller = scene.manager->controller();
  if (!controller || !controller->IsValidAnimation()) {
    std::fprintf(stderr, "zov-tools: no animated character '%s' in the project\n", key.c_str());
    return 1;
  }
  std::printf("character %s\n", XAVHelper::GetTargetName().c_str());
  for (const auto& info : controller->info_list) {
    std::printf("clip %s %s s %d frames %zu events\n", info->name().c_str(),
                Engine::NumberFormat::Format(info->clip->length, "0.00").c_str(), info->total_frame,
                info->events.size());
    for (const auto& e : info->events) {
      std::printf("  event %s at %s s \"%s\" %d %s\n", e->functionName.c_str(), XAVHelper::ToTimeString(e->time).c_str(),
                  e->stringParameter.c_str(), e->intParameter,
                  Engine::NumberFormat::Format(e->floatParameter, "0.##").c_str());
    }
  }
  if (!o.clip.empty()) {
    controller->SelectClip(o.clip);
    // Whether the selection took effect is judged by comparing the current clip's name with the
    // one asked for, so a request that left another clip current is reported instead of stepping
    // through the wrong one.
    if (!controller->cur_ani_info() || controller->cur_ani_info()->name() != o.clip) {
      std::fprintf(stderr, "zov-tools: no clip '%s' on %s\n", o.clip.c_str(), key.c_str());
      return 1;
    }
  }
  const auto info = controller->cur_ani_info();
  std::printf("playing %s\n", info->name().c_str());
  for (int i = 0; i < o.frames; ++i) {
    // One press gives one printed line, and the time is read after both frames of the tap, when
    // the key has been handled and released. With a count of 0 the loop prints nothing.
    if (!TapKey(Engine::KeyCode::RightArrow, hook)) return 0;
    const float time = controller->cur_ani_time();
    // What the time line shows, as the window would.
    auto time_line = scene.screens->ui_time_line;
    // A missing time line or label gives an empty text, printed as [], so the line keeps its
    // shape.
    const std::string shown = time_line && time_line->label_frame ? time_line->label_frame->text() : std::string();
    std::printf("frame %s / %d (%s) [%s]\n", XAVHelper::ToFrameTimeString(time, 30.0f).c_str(), info->total_frame,
                XAVHelper::ToTimeString(time).c_str(), shown.c_str());
  }
  // The window stays open after the scripted steps until the hook returns false. A run without a
  // hook must not enter this loop, as ToolsFrame would then return true for good.
  if (o.window && hook) {
    while (ToolsFrame(hook)) {
    }
  }
  return 0;
}

}  // namespace

// Opens the window of a tool; the hook shows each frame and reads its input
// for the next, and closing the window ends the run.
bool OpenToolWindow(const std::string& title, std::unique_ptr<Engine::GameWindow>& window, FrameHook& hook) {
  Engine::GameWindow::Settings settings;
  settings.title = title;
  std::string error;
  // On failure the error text is filled for the message below and the hook stays empty, so the
  // caller has to stop on false and not run the tool without its window.
  window = Engine::GameWindow::Open(settings, error);
  if (!window) {
    std::fprintf(stderr, "zov-tools: --window: %s\n", error.c_str());
    return false;
  }
  // The hook holds a reference to the caller's pointer, not the window itself. That pointer must
  // outlive the hook's last call and must not be reset while a tool is still running. Present
  // comes first so that the frame just stepped is shown, then the events are gathered for the next
  // step.
  hook = [&window] {
    window->Present();
    window->PumpEvents();
    return !Engine::Application::isQuitRequested();
  };
  return true;
}

// Parses the options that follow the command, opens the window if asked and runs the chosen tool.
// The first bad option ends it with code 2, before a window is opened.
int RunDisplayTool(const std::string& command, int argc, char** argv) {
  ZovTools::DisplayToolsOptions o;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--window") {
      o.window = true;
      continue;
    }
    // main passes just two commands to this function, so anything but object-viewer is the
    // particle editor.
    const bool viewer = command == "object-viewer";
    // Options are checked per command: --scale given to object-viewer is reported as unknown, not
    // silently ignored.
    const bool known = arg == "--resources" || arg == "--project" || (viewer && (arg == "--folder" || arg == "--template")) ||
                       (!viewer && (arg == "--definition" || arg == "--scale"));
    if (!known) return Usage(("unknown option " + arg).c_str());
    if (i + 1 >= argc) return Usage((arg + " takes a value").c_str());
    // Taking the value advances i, so the loop does not see it as an option. Whatever follows is
    // taken as the value, even if it begins with dashes.
    const std::string v = argv[++i];
    if (arg == "--resources") o.resources = v;
    if (arg == "--project") o.project = v;
    if (arg == "--folder") o.folder = v;
    // One field serves both tools; the check above lets just one of the two spellings through for
    // a given command.
    if (arg == "--template" || arg == "--definition") o.name = v;
    if (arg == "--scale") {
      char* end = nullptr;
      const float f = std::strtof(v.c_str(), &end);
      // The whole text must be a number: "2x" stops at the x and is refused, as is an empty value,
      // while "1e3" is accepted as exactly 1000. Writing the test as !(f > 0) also refuses NaN,
      // which a plain f <= 0 would let pass.
      if (end == v.c_str() || *end != '\0' || !(f > 0.0f) || f > 1000.0f) return Usage("--scale takes a number above 0, at most 1000");
      o.scale = f;
    }
  }
  FrameHook hook;
  std::unique_ptr<Engine::GameWindow> window;
  if (o.window && !OpenToolWindow("zov-tools " + command, window, hook)) return 1;
  const int result = command == "object-viewer" ? ZovTools::RunObjectViewer(o, hook) : ZovTools::RunParticleEditor(o, hook);
  // The tool has returned, so the hook that refers to this pointer is not called again and the
  // window can be closed.
  window.reset();
  std::fflush(stdout);
  return result;
}

// Settles help and the command name first, hands the two display tools to RunDisplayTool, and
// parses the anim-viewer options itself.
int main(int argc, char** argv) {
  if (argc < 2) return Usage("no command given");
  // Help wins wherever it stands, even after an unknown command or where a value is expected:
  // "zov-tools foo --help" prints the help and exits with 0.
  for (int i = 1; i < argc; ++i) {
    if (IsHelp(argv[i])) return Help();
  }
  const std::string command = argv[1];
  if (command == "object-viewer" || command == "particle-editor") return RunDisplayTool(command, argc, argv);
  if (command != "anim-viewer") return Usage(("unknown command " + command).c_str());
  AnimViewerOptions o;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Returns the argument after the current option and moves the loop's own i past it, through
    // the reference capture. Null means that the option was the last argument.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)name;
      return argv[++i];
    };
    if (arg == "--window") {
      o.window = true;
    } else if (arg == "--resources" || arg == "--project" || arg == "--character" || arg == "--clip" ||
               arg == "--frames") {
      const char* v = value(arg.c_str());
      if (v == nullptr) return Usage((arg + " takes a value").c_str());
      if (arg == "--resources") o.resources = v;
      if (arg == "--project") o.project = v;
      if (arg == "--character") o.character = v;
      if (arg == "--clip") o.clip = v;
      if (arg == "--frames") {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        // "12x" and an empty value are refused, and 0 is allowed. A number too large for long is
        // clamped by strtol to its limit, which the range test then refuses, and the bound keeps
        // the cast to int exact.
        if (end == v || *end != '\0' || n < 0 || n > 100000) return Usage("--frames takes a count from 0 to 100000");
        o.frames = static_cast<int>(n);
      }
    } else {
      return Usage(("unknown option " + arg).c_str());
    }
  }
  FrameHook hook;
  std::unique_ptr<Engine::GameWindow> window;
  if (o.window) {
    Engine::GameWindow::Settings settings;
    settings.title = "zov-tools anim-viewer";
    std::string error;
    // Opened once the options have been accepted, so a mistyped command line does not flash up a
    // window.
    window = Engine::GameWindow::Open(settings, error);
    if (!window) {
      std::fprintf(stderr, "zov-tools: --window: %s\n", error.c_str());
      return 1;
    }
    // The window shows each frame and reads its input for the next; closing
    // it ends the run.
    hook = [&window] {
      // Runs at the end of each ToolsFrame through a reference to the window pointer below, which
      // therefore stays set until RunAnimViewer has returned.
      window->Present();
      window->PumpEvents();
      return !Engine::Application::isQuitRequested();
    };
  }
  const int result = RunAnimViewer(o, hook);
  // Closing the window has to wait for the result above, since the hook dereferences this pointer
  // on every frame.
  window.reset();
  std::fflush(stdout);
  return result;
}
