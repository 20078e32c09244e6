/*
 * Builds the guide book's chapters from the guide tables and lays the server's chapter states over
 * them. Both UpdateBy overloads call BuildBooks first, so chapters exist before a state is matched
 * to one, whichever record arrives first. Chapters already built are kept as they are, which
 * preserves their state and their cached reward items. Reward items are resolved later, when a
 * book is first asked for them.
 */
#include "data/state/progress/game_guide.h"

#include <algorithm>
#include <charconv>

#include "core/util/debug/debug.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace {
constexpr int32_t kGuideEventKey = 117;

// A description page names its text by id in decimal digits; anything else is
// shown as written.
std::string PageText(const std::string& desc) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(desc.data(), desc.data() + desc.size(), id);
  // The whole text must parse: "1204" becomes a localized text, while "12a" stops early and an id
  // too large for int32_t gives an error, so both are returned unchanged.
  if (desc.empty() || error != std::errc() || end != desc.data() + desc.size()) return desc;
  return Zov::Extension::ToLocalize(id);
}
}  // namespace

const std::vector<GameGuide::Book::RewardItem>& GameGuide::Book::RewardItems() const {
  if (_rewardItems) return *_rewardItems;
  // The cache is filled before the lookup, so a missing reward row is remembered as an empty list.
  // A later change to Reward has no effect once this has run.
  _rewardItems.emplace();
  const auto* reward = Zov::Table::Manager::item_group_reward.GetItem(Reward);
  if (!reward) return *_rewardItems;
  for (const auto* row : Zov::Table::Manager::item_group.GetRowsByCode(reward->GROUP1)) {
    // Unknown items are left out of the list; thanks to the cache they are logged once per book.
    if (!Zov::Table::Manager::item_base.IsExist(row->ITEM)) {
      Debug::LogErrorFormat("item_group {0}: item {1} is not in item_base", row->KEY, row->ITEM);
      continue;
    }
    _rewardItems->push_back({row->ITEM, row->NUM});
  }
  return *_rewardItems;
}

void GameGuide::BuildBooks() {
  for (const auto& entry : Zov::Table::Manager::event_guide.dicData) {
    const auto& row = *entry.value;
    const bool exists =
        std::any_of(_books.begin(), _books.end(), [&row](const std::shared_ptr<Book>& b) { return b->MetaKey == row.KEY; });
    if (exists) continue;
    auto book = std::make_shared<Book>();
    book->MetaKey = row.KEY;
    book->Chapter = std::to_string(row.KEY);
    book->ListIconName = row.ICON;
    book->Description = Zov::Extension::ToLocalize(row.DESC_);
    book->Reward = row.REWARD;
    for (const auto& content : Zov::Table::Manager::event_guide_contents.dicData) {
      const auto& page = *content.value;
      if (page.STEP != row.KEY) continue;
      Page made;
      // Pages are numbered by their place within the chapter: with two pages already added, the
      // next is 3, whatever its table key.
      made.PageNumber = static_cast<int32_t>(book->Pages.size()) + 1;
      made.Type = static_cast<PageType>(page.TYPE);
      made.Content = made.Type == PageType::Description ? PageText(page.DESC_) : page.DESC_;
      book->Pages.push_back(std::move(made));
    }
    _books.push_back(std::move(book));
  }
}

bool GameGuide::UpdateBy(const std::shared_ptr<Source::Packet::GameGuideStates>& source) {
  BuildBooks();
  if (!source) return true;
  for (const auto& state : source->List) {
    // Chapter holds the key as text because the record's ID is compared with it directly. A state
    // for an unknown chapter is skipped, and chapters absent from the record keep their state.
    const auto it = std::find_if(_books.begin(), _books.end(),
                                 [&state](const std::shared_ptr<Book>& b) { return b->Chapter == state.ID; });
    if (it != _books.end()) (*it)->State_ = static_cast<State>(state.State);
  }
  return true;
}

bool GameGuide::UpdateBy(const std::shared_ptr<Source::Packet::GameGuideRewards>&) {
  BuildBooks();
  return true;
}

std::string GameGuide::EventName() const {
  const auto* row = Zov::Table::Manager::event_base.GetItem(kGuideEventKey);
  return row ? row->NAME() : std::string();
}

}  // namespace Zov::Data::Target
