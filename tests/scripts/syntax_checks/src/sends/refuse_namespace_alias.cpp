// A send with a callback through a namespace alias.
#include "sends/fixture.h"
namespace W = Zov::Net::Web;
void Ask() { W::Manager::Send(std::make_shared<Fixture::Ping>(), nullptr, Fixture::Show); }
