#pragma once
// What the catalyst and convergence screens ask of the nuclear store's
// screens, which live beside them but apart: the moon-stone purchase
// question (its answer goes to the caller) and the resource store page of
// one resource. Installed by the start-up wiring.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/ui_seam.h"

namespace Zov::Data {
enum class EResourceType : int32_t;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear {

struct NuclearStoreSeams {
  // Asks whether to pay `price` moon stones, with that title and message and
  // the question's own button labels; the answer reaches `onResult` once.
  std::function<void(const std::string& title, const std::string& message, int64_t price, ResultCallback onResult)>
      OpenNuclearBuy;
  // Opens the nuclear resource store for that resource.
  std::function<void(Zov::Data::EResourceType resource)> OpenResourceStore;
};

NuclearStoreSeams& NuclearStoreSeamsOf();

// The calls through the seams above (an unset seam is logged by name).
void OpenNuclearBuy(const std::string& title, const std::string& message, int64_t price, ResultCallback onResult);
void OpenResourceStore(Zov::Data::EResourceType resource);

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
