#pragma once
// What the registry-wide screen tests watch of the store: each record as it
// is posted, before the store applies it. They change every record a frame's
// drawing posts, in place, to open the frame on a second player's state that
// differs in every field it reads. Null in the client: a post pays one test
// of a pointer. Beside the posts they look at the targets the store holds, to
// see a write into a target that no record carried, and at which targets the
// posted records changed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zov::Data {

class ISourceData;
template <class... TSource>
class ITargetData;

struct StoreWatch {
  void (*posting)(const std::shared_ptr<ISourceData>& record) = nullptr;
  // A record applied to a held target changed it (by the target's key).
  void (*applied)(const std::string& targetKey) = nullptr;
};
extern StoreWatch storeWatch;

// Every target the store's registry holds now, with its key, sorted by key
// (a container without a target is left out).
std::vector<std::pair<std::string, std::shared_ptr<ITargetData<>>>> HeldTargets();

}  // namespace Zov::Data
