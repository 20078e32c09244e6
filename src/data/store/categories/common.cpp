#include "data/store/categories/common.h"

namespace Zov::Data {

// The parts make their containers in the category's creation order, which is
// the order in which a record type read by several containers updates them and
// tells their callbacks. The help address, the options and the chat messages
// read record types that no other container reads, so they sit with the parts
// they belong to.
void Manager::Common::Init() {
  InitAccount();
  InitHoldings();
  InitFleetsAndItems();
  InitNotices();
  InitChatAndRefresh();
  InitSignals();
}

}  // namespace Zov::Data
