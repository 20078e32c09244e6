#include "data/store/categories/common.h"

namespace Zov::Data {

// The parts make their containers in the category's creation order, which is
// the order in which a record type read by several containers updates them and
// tells their callbacks.
void Manager::Common::Init() {
  InitAccount();
  InitHoldings();
  InitOptions();
  InitChat();
  InitFleetsAndItems();
  InitNotices();
  InitSignals();
}

}  // namespace Zov::Data
