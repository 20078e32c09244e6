// A send for a default-made opening, which belongs to no frame.
#include "sends/fixture.h"
using namespace Zov::Scene::Ui;
void Ask() { SendFor(Fixture::Opening{}, std::make_shared<Fixture::Ping>(), Fixture::Show); }
