#pragma once
// What the registry-wide screen tests watch of the store: each record as it
// is posted, before the store applies it. They change every record a frame's
// drawing posts, in place, to open the frame on a second player's state that
// differs in every field it reads. Null in the client: a post pays one test
// of a pointer.
#include <memory>

namespace Zov::Data {

class ISourceData;

struct StoreWatch {
  void (*posting)(const std::shared_ptr<ISourceData>& record) = nullptr;
};
extern StoreWatch storeWatch;

}  // namespace Zov::Data
