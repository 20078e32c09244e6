// A send with a callback, named through a using-declaration of the manager.
#include "sends/fixture.h"
using Zov::Net::Web::Manager;
void Ask() { Manager::Send(std::make_shared<Fixture::Ping>(), [](Fixture::Ping& p) { Fixture::Show(p); }); }
