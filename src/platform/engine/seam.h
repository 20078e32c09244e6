#pragma once
// Seams: the hooks through which a lower library calls a higher one. The
// higher layer installs each at start-up; reading one that nobody installed
// is a wiring fault, so it is reported, never passed over in silence.
//
// Every struct of seams registers its members once (a SeamGroup in the .cpp
// beside its accessor), so one check can walk all of them after the start-up
// wiring ran and name each member left empty.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Logs one error naming the seam ("seam NAME is not installed"), once per
// name until the next StaticReset, so a seam read every frame does not flood
// the log.
void ReportUnsetSeam(std::string_view name);

// Calls `seam` when it is installed; otherwise reports it and answers the
// neutral value of its result type.
template <typename F, typename... Args>
auto CallSeam(std::string_view name, const F& seam, Args&&... args) -> decltype(seam(std::forward<Args>(args)...)) {
  using R = decltype(seam(std::forward<Args>(args)...));
  if (seam) return seam(std::forward<Args>(args)...);
  ReportUnsetSeam(name);
  if constexpr (!std::is_void_v<R>) return R{};
}

// Whether `seam` is installed; reports it when it is not.
template <typename F>
bool SeamInstalled(std::string_view name, const F& seam) {
  if (seam) return true;
  ReportUnsetSeam(name);
  return false;
}

// Installs `operation` into `seam` unless something is installed there
// already (a test's fixture, or an earlier installation).
template <typename F, typename G>
void KeepOrInstall(F& seam, G&& operation) {
  if (!seam) seam = std::forward<G>(operation);
}

// The same with the seam's own expression as its name.
#define ZOV_CALL_SEAM(seam, ...) ::Engine::CallSeam(#seam, seam __VA_OPT__(, ) __VA_ARGS__)
#define ZOV_SEAM_INSTALLED(seam) ::Engine::SeamInstalled(#seam, seam)

// One struct of seams, as the registry sees it.
class SeamGroup {
 public:
  // `member(name, installed)` for one member of the struct.
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void Member(const char* name, bool installed) = 0;
  };
  using Lister = void (*)(Visitor&);

  // Registers the struct `name` of `bytes` bytes whose members `list`
  // reports; `memberBytes` is the size of one member when every member has
  // the same size (a struct of std::function values), else 0.
  SeamGroup(const char* name, Lister list, std::size_t bytes, std::size_t memberBytes);
  SeamGroup(const SeamGroup&) = delete;
  SeamGroup& operator=(const SeamGroup&) = delete;
};

// Reports one member of a struct of seams: `ZOV_SEAM_MEMBER(visitor, seams, TcpUrl)`.
#define ZOV_SEAM_MEMBER(visitor, seams, member) (visitor).Member(#member, static_cast<bool>((seams).member))

namespace SeamRegistry {
struct Unset {
  std::string group;
  std::string member;
};
// Every registered member that is empty now, in registration order.
std::vector<Unset> UnsetSeams();
// The registered structs whose listed members do not add up to the struct's
// size: a member was added without being listed.
std::vector<std::string> IncompleteGroups();
// The names of the registered structs.
std::vector<std::string> Groups();
}  // namespace SeamRegistry

}  // namespace Engine
