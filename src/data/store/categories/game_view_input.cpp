#include "data/store/categories/game_view_input.h"

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace T = Target::GameViewInput;

namespace {
std::shared_ptr<IManagedData<T::OnInputEvent>> _onInputEvent;
}  // namespace

void Manager::GameViewInput::Init() {
  _onInputEvent = ManagedData<T::OnInputEvent>::Create(std::make_shared<T::OnInputEvent>());
  ManagedData<T::OnClickInput>::Create(std::make_shared<T::OnClickInput>());
  ManagedData<T::OnDragStartInput>::Create(std::make_shared<T::OnDragStartInput>());
  ManagedData<T::OnDragInput>::Create(std::make_shared<T::OnDragInput>());
  ManagedData<T::OnDragEndInput>::Create(std::make_shared<T::OnDragEndInput>());
  ManagedData<T::OnPinchStartInput>::Create(std::make_shared<T::OnPinchStartInput>());
  ManagedData<T::OnPinchInput>::Create(std::make_shared<T::OnPinchInput>());
  ManagedData<T::OnPinchEndInput>::Create(std::make_shared<T::OnPinchEndInput>());
}

std::shared_ptr<T::OnInputEvent> Manager::GameViewInput::CurrentInputEvent() { return detail::ValueOf(_onInputEvent); }

}  // namespace Zov::Data
