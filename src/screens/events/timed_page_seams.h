#pragma once
// What the timed event pages ask of the rungs above them (navigation and the
// platform's browser), installed by the start-up wiring.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Zov::Data::Target::Ranking {
class IRanking;
}

namespace Zov::Scene::Ui::Content::Event {

// What an event page shows in the council area's ranking list.
struct TimedPageRankingList {
  std::shared_ptr<Zov::Data::Target::Ranking::IRanking> data;
  std::string columnValueName, pageTitle, rankingTypeName;
  // An empty text leaves the bottom button out.
  std::string bottomButtonText;
  std::function<void()> onClickBottomButton;
  bool showMyGuildButton = false;
  std::string myGuildButtonText;
  std::function<void()> onClickMyGuildButton;
};

struct TimedPageSeams {
  // Runs the shortcut of a shortcut_base key from its own step, without the
  // steps above it (the page that asks is already open); false when no
  // shortcut has that key.
  std::function<bool(int32_t baseKey)> RunShortcutFromThis;
  // Opens the reward screens' item information popup for `count` of the item.
  std::function<void(int32_t itemId, int32_t count)> OpenItemInfo;
  // Opens the council area's ranking list with that content.
  std::function<void(const TimedPageRankingList& content)> OpenRankingList;
};

TimedPageSeams& TimedPageSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Event
