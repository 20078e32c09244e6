// Sends the check lets by: no callback, only empty ones, and sends for a frame's opening.
#include "sends/fixture.h"
#include "platform/engine/component.h"
void Plain(const Engine::Component& owner, const Fixture::Opening& given) {
  using Zov::Net::Web::Manager;
  Manager::Send(std::make_shared<Fixture::Ping>());
  Manager::Send(std::make_shared<Fixture::Ping>(), nullptr);
  Manager::Send(std::make_shared<Fixture::Ping>(), {}, nullptr, Fixture::Ping::OnComplete{});
  Zov::Scene::Ui::SendFor(owner, std::make_shared<Fixture::Ping>(), Fixture::Show);
  Zov::Scene::Ui::SendFor(Fixture::Opening::Of(owner), std::make_shared<Fixture::Ping>(), Fixture::Show);
  auto mine = Fixture::Opening::Of(owner);
  Zov::Scene::Ui::SendFor(mine, std::make_shared<Fixture::Ping>(), Fixture::Show);
  Zov::Scene::Ui::SendFor(given, std::make_shared<Fixture::Ping>(), Fixture::Show);
}
