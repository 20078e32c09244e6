#pragma once
// The guide book: its chapters (built from the guide tables the first time a
// guide record arrives), their pages and rewards, and the server's state of
// each chapter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

class GameGuide : public TargetOf<Source::Packet::GameGuideStates, Source::Packet::GameGuideRewards> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameGuide";

  enum class State : int32_t { None = 0, Complete = 1, RewardReceived = 2 };
  enum class PageType : int32_t { Description = 1, Image = 2 };

  struct Page {
    int32_t PageNumber = 0;  // from 1
    PageType Type = PageType::Description;
    std::string Content;     // a description page's text, else the picture's name
  };

  class Book {
   public:
    struct RewardItem {
      int32_t ID = 0;  // an item_base key
      int32_t Count = 0;
      bool operator==(const RewardItem&) const = default;
    };

    int32_t MetaKey = 0;
    std::string Chapter;  // MetaKey in decimal, the server's id
    std::string ListIconName;
    std::string Description;
    int32_t Reward = 0;  // an item_group_reward key
    State State_ = State::None;
    std::vector<Page> Pages;
    // The items of the reward's first item group that item_base knows, by
    // group row key; built on first use and kept.
    const std::vector<RewardItem>& RewardItems() const;

   private:
    mutable std::optional<std::vector<RewardItem>> _rewardItems;
  };

  // Builds the missing chapters, then takes each state for its chapter.
  bool UpdateBy(const std::shared_ptr<Source::Packet::GameGuideStates>& source) override;
  // Builds the missing chapters; the rewards reach the inventory by their own records.
  bool UpdateBy(const std::shared_ptr<Source::Packet::GameGuideRewards>& source) override;

  const std::vector<std::shared_ptr<Book>>& Books() const { return _books; }
  // The name of the guide's event (event_base 117); empty without the row.
  std::string EventName() const;

 private:
  void BuildBooks();
  std::vector<std::shared_ptr<Book>> _books;
};

}  // namespace Zov::Data::Target
