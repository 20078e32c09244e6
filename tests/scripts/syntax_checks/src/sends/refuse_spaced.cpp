// A send with a callback spelled with a space and a line break before its arguments.
#include "sends/fixture.h"
void Ask() {
  Zov::Net::Web::Manager::Send (
      std::make_shared<Fixture::Ping>(), Fixture::Ping::OnComplete(Fixture::Show));
}
