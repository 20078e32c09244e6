/*
 * Keeps the application's settings, notice listeners and quit record in one static State that the
 * accessors read and write directly. The Raise functions and Quit update that state first and then
 * call the listeners, so a listener that asks sees the new values. Resources reads text files
 * below the folder configured there.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/component.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/player_prefs.h"

namespace Engine {
namespace {

enum class NoticeKind { Pause, Focus, Quit };

// One record serves all three notices: Pause and Focus fill boolListener, Quit fills listener, and
// the other one stays empty. Raise picks by kind.
struct ListenerEntry {
  Application::ListenerId id;
  NoticeKind kind;
  Application::BoolListener boolListener;
  Application::Listener listener;
};

struct State {
  std::string persistentDataPath;
  std::string streamingAssetsPath;
  std::string resourcesPath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string version = "1.0.0";
  bool runInBackground = true;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int targetFrameRate = -1;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  int quitExitCode = 0;
  int quitCount = 0;
  std::vector<std::string> openedURLs;
  std::vector<ListenerEntry> listeners;
  Application::ListenerId nextId = 1;
};

// Built on first use, so it also works when called from another file's static initialiser.
State& S() {
  static ResettableStatic<State, StaticLifetime::NeverEnds> state("Engine::Application", &Application::Reset);
  return *state;
}

Application::ListenerId AddEntry(ListenerEntry entry) {
  auto& s = S();
  // Callers pass 0 as a placeholder and the real id is set here. Ids start at 1, so 0 never names
  // a listener.
  entry.id = s.nextId++;
  s.listeners.push_back(std::move(entry));
  return s.listeners.back().id;
}

void Raise(NoticeKind kind, bool value) {
  // A copy, so listeners may add or remove listeners while the notice runs.
  const std::vector<ListenerEntry> listeners = S().listeners;
  for (const auto& e : listeners) {
    if (e.kind != kind) continue;
    // Caught separately for each listener, so one that throws does not keep the later ones from
    // hearing the notice. Empty functions are skipped.
    try {
      if (kind == NoticeKind::Quit) {
        if (e.listener) e.listener();
      } else if (e.boolListener) {
        e.boolListener(value);
      }
    } catch (const std::exception& ex) {
      LogSink::Write(LogLevel::Exception, ex.what());
    } catch (...) {
      LogSink::Write(LogLevel::Exception, "unknown exception in an application notice listener");
    }
  }
}

}  // namespace

// These getters return references to the live fields, so a later setter call or Reset changes what
// a held reference reads. Copy the string to keep the old value.
const std::string& Application::persistentDataPath() { return S().persistentDataPath; }
void Application::SetPersistentDataPath(const std::string& path) { S().persistentDataPath = path; }
const std::string& Application::streamingAssetsPath() { return S().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(const std::string& path) { S().streamingAssetsPath = path; }
const std::string& Application::resourcesPath() { return S().resourcesPath; }
void Application::SetResourcesPath(const std::string& path) { S().resourcesPath = path; }

std::string Application::DefaultPersistentDataPath() {
  // A variable that is set but empty counts as unset. With neither available, the result is a
  // relative path, resolved against the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zov-client";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zov-client";
  return "zov-client-data";
}

RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }

bool Application::isEditor() {
  switch (S().platform) {
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
      return true;
    default:
      return false;
  }
}

bool Application::isMobilePlatform() {
  return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() { return S().version; }
void Application::SetVersion(const std::string& version) { S().version = version; }
NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

bool Application::runInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool run) { S().runInBackground = run; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { S().targetFrameRate = rate; }

Application::ListenerId Application::AddPauseListener(BoolListener listener) {
  return AddEntry(ListenerEntry{0, NoticeKind::Pause, std::move(listener), {}});
}
Application::ListenerId Application::AddFocusListener(BoolListener listener) {
  return AddEntry(ListenerEntry{0, NoticeKind::Focus, std::move(listener), {}});
}
Application::ListenerId Application::AddQuitListener(Listener listener) {
  return AddEntry(ListenerEntry{0, NoticeKind::Quit, {}, std::move(listener)});
}

void Application::RemoveListener(ListenerId id) {
  auto& l = S().listeners;
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (it->id == id) {
      // Erasing invalidates the iterator, so the loop must end here. Ids are unique, so there is
      // no second match; an unknown id changes nothing.
      l.erase(it);
      return;
    }
  }
}

void Application::RaiseApplicationPause(bool paused) {
  S().paused = paused;
  // Runs before the listeners, so preferences they change during the notice are not part of this
  // save.
  if (paused) PlayerPrefs::Save();
  Raise(NoticeKind::Pause, paused);
}

void Application::RaiseApplicationFocus(bool focused) {
  S().focused = focused;
  Raise(NoticeKind::Focus, focused);
}

bool Application::isPaused() { return S().paused; }
bool Application::isFocused() { return S().focused; }

void Application::Quit(int exitCode) {
  auto& s = S();
  // Counts every call, while the rest runs only for the first. Quit(3) followed by Quit(0) leaves
  // a count of 2 and exit code 3.
  ++s.quitCount;
  if (s.quitRequested) return;
  // Set before anything is notified, so a component or listener that calls Quit again returns
  // above instead of starting the notices over.
  s.quitRequested = true;
  s.quitExitCode = exitCode;
  ComponentSystem::ApplicationQuit();  // OnApplicationQuit of every component
  Raise(NoticeKind::Quit, true);
  // Saved last, to include preferences that components and listeners write while quitting.
  PlayerPrefs::Save();
}

bool Application::isQuitRequested() { return S().quitRequested; }
int Application::quitExitCode() { return S().quitExitCode; }
int Application::quitCount() { return S().quitCount; }

void Application::OpenURL(const std::string& url) { S().openedURLs.push_back(url); }
const std::vector<std::string>& Application::openedURLs() { return S().openedURLs; }

void Application::Reset() {
  auto& s = S();
  // An id kept from before the reset must not remove a listener added after it. If the next id was
  // 5, the first new listener gets 5, not 1.
  const ListenerId next = s.nextId;  // ids stay unique across resets
  s = State();
  s.nextId = next;
}

namespace {

// A resource name is a relative path without "." or ".." parts, so it cannot
// leave the resources folder.
bool IsSafeResourceName(const std::string& name) {
  // A NUL would end the name early in system calls that take C strings, and a backslash separates
  // folders on Windows.
  if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
  const std::filesystem::path p(name);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Checks whole parts: "String/string_alert" passes, "a/../b" fails at "..", and "a..b" is an
  // ordinary name.
  for (const auto& part : p) {
    const auto s = part.string();
    if (s.empty() || s == "." || s == "..") return false;
  }
  return name.back() != '/';
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& name) {
  const std::string& root = Application::resourcesPath();
  if (root.empty() || !IsSafeResourceName(name)) return std::nullopt;
  static const char* const kExtensions[] = {".txt", ".json", ".bytes", ".xml", ".csv", ".yaml", ""};
  // The first readable file wins. Extensions are appended, not replaced: "data.csv" is tried as
  // "data.csv.txt" and so on, and matches itself only at the final empty extension.
  for (const char* ext : kExtensions) {
    const std::filesystem::path file = std::filesystem::path(root) / (name + ext);
    std::error_code ec;
    // The error_code overload reports a failure as false instead of throwing, so a missing file or
    // a folder of that name just leads to the next extension.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) continue;
    // Ends the search: a file over the limit is not replaced by one with a later extension.
    if (size > kMaxBytes) {
      LogSink::Write(LogLevel::Error, "Resources.LoadText: resource too large: " + name);
      return std::nullopt;
    }
    // Binary mode prevents line-end translation, so the bytes read match the file size.
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the text to the bytes really read, in case the file shrank after its size was taken;
    // otherwise it would end in NULs.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
  }
  return std::nullopt;
}

}  // namespace Engine
