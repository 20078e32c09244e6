#pragma once
// The application's own facts and notices: its folders, the platform it runs
// on, its version, frame-rate and background settings, and the pause, focus
// and quit notices. Everything is static and settable, because this client has
// no engine underneath: the executable fills the folders from its command line
// and tests point them at temporary folders and raise the notices themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AsyncOperation;

enum class RuntimePlatform {
  LinuxPlayer,
  LinuxEditor,
  OSXPlayer,
  OSXEditor,
  WindowsPlayer,
  WindowsEditor,
  Android,
  IPhonePlayer,
  WebGLPlayer,
};

// How the device reaches the internet.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Application {
 public:
  using ListenerId = uint64_t;
  using BoolListener = std::function<void(bool)>;
  using Listener = std::function<void()>;

  // Folders. Empty until configured: the executable sets them at start-up.
  // A persistent data folder that is empty keeps stored preferences in memory.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  static const std::string& streamingAssetsPath();
  static void SetStreamingAssetsPath(const std::string& path);
  // Where the built-in text resources are read from (Resources::LoadText).
  static const std::string& resourcesPath();
  static void SetResourcesPath(const std::string& path);

  // Where a desktop player keeps its data when the command line names no
  // folder: $XDG_DATA_HOME/zov-client, else $HOME/.local/share/zov-client.
  static std::string DefaultPersistentDataPath();

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  // True for the editor platforms.
  static bool isEditor();
  // True on phones (Android, iPhone).
  static bool isMobilePlatform();

  // A desktop reaches the network through its local network unless told otherwise.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  static const std::string& version();
  static void SetVersion(const std::string& version);

  static bool runInBackground();
  static void SetRunInBackground(bool run);
  // -1: the platform's default rate.
  static int targetFrameRate();
  static void SetTargetFrameRate(int rate);

  // Notices. Listeners run in the order added; one that throws is logged and
  // the others still run. A listener may add or remove listeners while a
  // notice runs; that takes effect from the next notice.
  static ListenerId AddPauseListener(BoolListener listener);
  static ListenerId AddFocusListener(BoolListener listener);
  static ListenerId AddQuitListener(Listener listener);
  static void RemoveListener(ListenerId id);

  // The platform paused (true) or resumed (false) the application. Stored
  // preferences are saved when it pauses, as a phone may end a paused app.
  static void RaiseApplicationPause(bool paused);
  static void RaiseApplicationFocus(bool focused);
  static bool isPaused();
  static bool isFocused();

  // Records the request, raises the quit notice once and saves the stored
  // preferences. The frame loop's owner reads isQuitRequested to stop.
  static void Quit(int exitCode = 0);
  static bool isQuitRequested();
  static int quitExitCode();
  static int quitCount();

  // Records the address; there is no browser or mail application to open it.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();

  // Back to the start-up state (tests).
  static void Reset();
};

// A loaded text resource: its name and its whole text.
struct TextAsset {
  std::string name;
  std::string text;
};

// The built-in resources: text files below Application::resourcesPath(),
// named without their extension ("String/string_alert").
class Resources {
 public:
  // The text of the resource, or nothing when there is none or the name would
  // leave the resources folder. Tried extensions, in order: .txt, .json,
  // .bytes, .xml, .csv, .yaml, then the bare name.
  static std::optional<std::string> LoadText(const std::string& name);
  // Releases what no live object references, finishing at the start of the
  // next frame's update. Loaded assets here are copies owned by whoever loaded
  // them, so the release is what the frame's deferred destruction left: the
  // records of destroyed objects and of finished routines.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  // Largest resource file read (bytes); bigger ones read as absent with an error line.
  static constexpr uint64_t kMaxBytes = 64ull * 1024 * 1024;
};

// The full collection a switch of game mode ends with: memory here is freed
// when its last owner lets go, so what is left to collect are the records of
// destroyed objects and finished routines, dropped now instead of at the next
// compaction.
class GC {
 public:
  static void Collect();
};

}  // namespace Engine
