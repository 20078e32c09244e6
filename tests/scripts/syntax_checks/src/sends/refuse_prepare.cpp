// Callbacks put into a call by hand.
#include "sends/fixture.h"
void Ask() {
  auto call = std::make_shared<Fixture::Ping>();
  call->PrepareSend(Fixture::Show, nullptr, nullptr);
}
