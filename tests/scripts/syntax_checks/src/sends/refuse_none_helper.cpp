// A helper that sends for the opening it is given, called with none.
#include "sends/fixture.h"
namespace {
void AskFor(int times, const Fixture::Opening& opening) {
  for (int i = 0; i < times; ++i) Zov::Scene::Ui::SendFor(opening, std::make_shared<Fixture::Ping>(), Fixture::Show);
}
void Relay(Fixture::Opening opening) { AskFor(1, std::move(opening)); }
}  // namespace
void Ask() { Relay(Fixture::Opening::None()); }
