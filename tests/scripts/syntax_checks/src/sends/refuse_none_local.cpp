// A send for no opening through a local that holds none.
#include "sends/fixture.h"
void Ask() {
  auto none = Fixture::Opening::None();
  Zov::Scene::Ui::SendFor(none, std::make_shared<Fixture::Ping>(), Fixture::Show);
}
