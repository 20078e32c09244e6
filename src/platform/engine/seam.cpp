/*
 * Keeps a list of seam groups, filled by SeamGroup constructors, and answers questions by walking
 * it in registration order. For member checks a walk hands a visitor to each group's lister, which
 * calls back per member, so the answers show what is installed at that moment. Reports of unset
 * seams use a separate set of names.
 */
#include "platform/engine/seam.h"

#include <set>

#include "platform/engine/log.h"
#include "platform/engine/resettable_static.h"

namespace Engine {

namespace {

struct Entry {
  const char* name;
  SeamGroup::Lister list;
  std::size_t bytes;
  std::size_t memberBytes;
};

// Filled by static registrations before main runs; never reset.
std::vector<Entry>& Entries() {
  // Built on first use, so registrations in other source files may run in any order during static
  // initialization.
  static std::vector<Entry> entries;
  return entries;
}

std::set<std::string, std::less<>>& Reported() {
  static ResettableStatic<std::set<std::string, std::less<>>> reported("Engine.Seam.Reported");
  return *reported;
}

}  // namespace

void ReportUnsetSeam(std::string_view name) {
  auto& reported = Reported();
  if (reported.find(name) != reported.end()) return;
  // Recorded before logging, so a log write that met the same unset seam would return above
  // instead of recursing.
  reported.emplace(name);
  LogSink::Write(LogLevel::Error, "seam " + std::string(name) + " is not installed");
}

SeamGroup::SeamGroup(const char* name, Lister list, std::size_t bytes, std::size_t memberBytes) {
  Entries().push_back({name, list, bytes, memberBytes});
}

namespace SeamRegistry {

std::vector<Unset> UnsetSeams() {
  struct Collect : SeamGroup::Visitor {
    const char* group = nullptr;
    std::vector<Unset> unset;
    void Member(const char* name, bool installed) override {
      if (!installed) unset.push_back({group, name});
    }
  } collect;
  for (const auto& entry : Entries()) {
    // Member receives no group name, so it must be set before the lister runs.
    collect.group = entry.name;
    entry.list(collect);
  }
  return collect.unset;
}

std::vector<std::string> IncompleteGroups() {
  struct Count : SeamGroup::Visitor {
    std::size_t members = 0;
    void Member(const char*, bool) override { ++members; }
  };
  std::vector<std::string> incomplete;
  for (const auto& entry : Entries()) {
    if (entry.memberBytes == 0) continue;
    Count count;
    entry.list(count);
    // With 32-byte members in a 96-byte struct, listing two gives 64, and the group is reported.
    if (count.members * entry.memberBytes != entry.bytes) incomplete.push_back(entry.name);
  }
  return incomplete;
}

std::vector<std::string> Groups() {
  std::vector<std::string> names;
  for (const auto& entry : Entries()) names.push_back(entry.name);
  return names;
}

}  // namespace SeamRegistry

}  // namespace Engine
