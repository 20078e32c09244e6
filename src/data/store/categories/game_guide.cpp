/*
 * Holds the guide book's data in one file-local container and answers reads from it, with an empty
 * list or string when there is no target.
 */
#include "data/store/categories/game_guide.h"

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace T = Target;

namespace {
std::shared_ptr<IManagedData<T::GameGuide>> _information;
}  // namespace

void Manager::GameGuide::Init() {
  _information = ManagedData<T::GameGuide>::Create(std::make_shared<T::GameGuide>());
}

std::shared_ptr<T::GameGuide> Manager::GameGuide::Information() { return detail::ValueOf(_information); }

const std::vector<std::shared_ptr<T::GameGuide::Book>>& Manager::GameGuide::Books() {
  // Static because the method returns a reference, which must outlive the call.
  static const std::vector<std::shared_ptr<T::GameGuide::Book>> kNone;
  const auto data = Information();
  return data ? data->Books() : kNone;
}

std::string Manager::GameGuide::EventName() {
  const auto data = Information();
  return data ? data->EventName() : std::string();
}

}  // namespace Zov::Data
