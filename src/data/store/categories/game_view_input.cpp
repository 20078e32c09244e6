/*
 * Registers the containers for the game view's touch input and keeps a handle to just one of them.
 * Init() makes them all with new targets, and CurrentInputEvent() reads the kept one, so Init()
 * has to come first. A pointer taken before a Reset() stays on the earlier target.
 */
#include "data/store/categories/game_view_input.h"

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace TGameViewInput = Target::GameViewInput;

namespace {
std::shared_ptr<IManagedData<TGameViewInput::OnInputEvent>> _onInputEvent;
}  // namespace

void Manager::GameViewInput::Init() {
  _onInputEvent = ManagedData<TGameViewInput::OnInputEvent>::Create(std::make_shared<TGameViewInput::OnInputEvent>());
  // From here on the returned containers are dropped on purpose: Create is called for its
  // registration, and no accessor in this class reads them.
  ManagedData<TGameViewInput::OnClickInput>::Create(std::make_shared<TGameViewInput::OnClickInput>());
  ManagedData<TGameViewInput::OnDragStartInput>::Create(std::make_shared<TGameViewInput::OnDragStartInput>());
  ManagedData<TGameViewInput::OnDragInput>::Create(std::make_shared<TGameViewInput::OnDragInput>());
  ManagedData<TGameViewInput::OnDragEndInput>::Create(std::make_shared<TGameViewInput::OnDragEndInput>());
  ManagedData<TGameViewInput::OnPinchStartInput>::Create(std::make_shared<TGameViewInput::OnPinchStartInput>());
  ManagedData<TGameViewInput::OnPinchInput>::Create(std::make_shared<TGameViewInput::OnPinchInput>());
  ManagedData<TGameViewInput::OnPinchEndInput>::Create(std::make_shared<TGameViewInput::OnPinchEndInput>());
}

std::shared_ptr<TGameViewInput::OnInputEvent> Manager::GameViewInput::CurrentInputEvent() { return detail::ValueOf(_onInputEvent); }

}  // namespace Zov::Data
