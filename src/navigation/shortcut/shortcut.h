#pragma once
// The shortcut runner: the one entry for the rest of the client. It hands out
// nodes by class, by type id or by a `shortcut_base` row, runs a row or a
// `shortcut_group` of rows one after the other, and keeps the list of
// shortcuts under way.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut {

// What the shortcut nodes ask of the game modes. The start-up wiring installs
// it once the mode manager exists.
enum class ShortcutGameMode : int32_t { Lobby = 0, Field = 1 };
struct ShortcutSeams {
  // Changes the game mode with the transition effect; the mode posts the
  // load-end record when it has begun.
  std::function<void(ShortcutGameMode mode)> ChangeGameMode;
  // Zov.Platform.Platform's OpenURL of the current platform implementation.
  std::function<void(const std::string& url, const std::string& title)> OpenURL;
  // The opening cinematic's GoToLobbyScene: releases the cinematic and
  // changes to the home base without the loading screen.
  std::function<void()> GoToLobbyScene;
  // Zov.Utility.SocialShareUtility's Share of an event_sns_share row (by key).
  std::function<void(const std::string& shareKey)> Share;
  // The field mode's map search around the station; `onComplete` runs once
  // the camera reached the found target, or at once when nothing was found.
  std::function<void(const std::string& mainType, int32_t level, const std::string& subType,
                     std::function<void()> onComplete)>
      SendSearch;
  // The field mode's shortcut-location request; `onComplete` runs once the
  // camera reached the answered place.
  std::function<void(int32_t serverId, int32_t x, int32_t y, const std::string& entityId,
                     std::function<void()> onComplete)>
      SendShortCut;
  // The field mode's smooth camera move to a cell of a sector.
  std::function<void(int32_t serverId, int32_t x, int32_t y, float duration, bool select)> MoveCamera;
};
ShortcutSeams& ShortcutSeamsOf();

class Shortcut {
 public:
  using NodePtr = std::shared_ptr<BaseShortcutNode>;

  // One node class of the registry. `make` is empty for a class whose node
  // comes with its page (the id is known, no node is handed out yet).
  struct NodeType {
    const char* typeId;
    const char* fullName;
    NodePtr (*make)();
  };
  // Every node class of the client, as one table.
  static const std::vector<NodeType>& NodeTypeTable();
  // Type id to class, the first class of a repeated id kept (one log line per
  // refused class).
  static std::map<std::string, const NodeType*> BuildRegistry(const std::vector<NodeType>& table);

  // The cached node of T, cleared; empty when T is not in the registry.
  template <class T>
  static std::shared_ptr<T> Get() {
    return std::dynamic_pointer_cast<T>(GetByDefineKey(std::string(T::kTypeID)));
  }
  // A new cleared node of T, not cached.
  template <class T>
  static std::shared_ptr<T> Create() {
    return std::dynamic_pointer_cast<T>(CreateByDefineKey(std::string(T::kTypeID)));
  }
  static NodePtr GetByDefineKey(const std::string& typeId);
  static NodePtr GetByDefineKey(int32_t typeId) { return GetByDefineKey(std::to_string(typeId)); }
  static NodePtr CreateByDefineKey(const std::string& typeId);
  static NodePtr CreateByDefineKey(int32_t typeId) { return CreateByDefineKey(std::to_string(typeId)); }
  // The node of a class by its full name ("Zov.Shortcut.Node.OpenUiMailList").
  static NodePtr GetByFullName(const std::string& fullName);
  static NodePtr GetByBaseKey(int32_t baseKey);
  static NodePtr GetByBaseKey(const std::string& baseKey);
  static NodePtr CreateByBaseKey(int32_t baseKey);
  static NodePtr CreateByBaseKey(const std::string& baseKey);

  // Type 2: the group `shortCut` without completion callback; any other type:
  // the base key `shortCut`, executed when it gives a node.
  static void RunShortcut(int32_t shortCutType, int32_t shortCut);
  static void RunShortcutByPush(int32_t baseKey);

  // Runs the group's steps one after the other, each when the one before it
  // ended with Success; the callback runs when the last one ends or one fails.
  // A run of a group already under way is not stopped: the new run takes its
  // place, and the old one's step under way ends without going on, stopping
  // or completing anything. An unknown group is logged and the callback is
  // never called.
  static void RunGroup(int32_t group, std::function<void()> onGroupComplete);
  static void RunGroup(const std::string& group, std::function<void()> onGroupComplete);
  // Clears every node of the group's run and forgets it; its pending ends
  // reach nobody.
  static void StopGroup(int32_t group);
  static bool IsRunningShortcut();

  // The node classes whose run is under way (one entry per executed node).
  static std::vector<std::string>& RunningShortcuts();
  // The nodes of the runs under way, by group number.
  static const std::map<int32_t, std::vector<NodePtr>>& RunningShortcutGroup();

  // Raised when an executed node's inspections passed and when it ended.
  static std::function<void(IShortcutNodeHandle&)>& OnProcessStart();
  static std::function<void(IShortcutNodeHandle&)>& OnProcessEnd();
};

}  // namespace Zov::Shortcut
