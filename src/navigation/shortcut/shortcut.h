#pragma once
// The shortcut runner. For now it holds what the tutorial and guide listeners
// need: group runs of `shortcut_group` and whether a shortcut is under way.
// The node classes do not exist yet, so a group run does not execute steps:
// it is recorded with its end, which the group's last step will call.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zov::Shortcut {

class Shortcut {
 public:
  // A group run as it was asked for. `End` is what the run's last step calls
  // when it ends (whatever its result): the completion callback, then
  // `StopGroup`. It does nothing once the run was stopped.
  struct GroupRun {
    int32_t group = 0;
    std::function<void()> End;
  };

  // Runs the group's steps one after the other; an unknown group is logged and
  // the callback is never called.
  static void RunGroup(int32_t group, std::function<void()> onGroupComplete);
  static void RunGroup(const std::string& group, std::function<void()> onGroupComplete);
  // Forgets the group's run; its pending end reaches nobody.
  static void StopGroup(int32_t group);
  // True while `RunningShortcuts` holds an entry.
  static bool IsRunningShortcut();

  // The node classes whose step is under way (one entry per executed node).
  static std::vector<std::string>& RunningShortcuts();
  // The runs under way, by group number.
  static const std::map<int32_t, GroupRun>& RunningShortcutGroup();
  // Every group run asked for, in order (what the runner was asked to play).
  static const std::vector<GroupRun>& GroupRuns();
};

}  // namespace Zov::Shortcut
