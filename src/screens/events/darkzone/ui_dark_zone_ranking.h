/*
 * Declares a ranking page and the three frames it is built from: a list, the row type the list
 * shows, and a frame for one single entry. The page holds the ranking as shared data, while the
 * list and the rows are handed plain BaseRankingDarkZone packets and keep Engine::Ref handles to
 * their widgets. SetDarkZoneType starts the request, and its answer redraws the page later, so the
 * page can exist for a while with no ranking. Each class has a FullName and overrides
 * VisitReferences and Awake. A new Engine::Ref member has to be carried through the copy
 * constructor and VisitReferences of its class.
 */
#pragma once
// A dark-zone edition's prestige ranking: the ranked commanders in rank
// order with their prestige and the reward tier of their rank, the player's
// own row marked, and the player's own standing in a frame of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct BaseRankingDarkZone;
}
namespace Zov::Data::Target {
// The fixed underlying type makes this a complete enum, so the methods below can take and return
// it by value without its full header. It has to match the type in the real definition, or the two
// declarations no longer compile together.
enum class EventDarkZoneType : int32_t;
}
namespace Zov::Data::Target::Ranking {
class BaseRankingDarkZone;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

using EventDarkZoneType = Zov::Data::Target::EventDarkZoneType;

class UiFrameRewardRankingListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameRewardRankingListItem";
  UiFrameRewardRankingListItem() = default;
  UiFrameRewardRankingListItem(const UiFrameRewardRankingListItem& other);
  ~UiFrameRewardRankingListItem() override;

  Engine::Ref<Widgets::Label> labelRank, labelRankSuffix, labelNickname, labelGuild, labelValue;
  Engine::Ref<Widgets::Sprite> spriteMedalIcon, spriteRewardBox;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderSlot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRow, buttonReward;

  // The caller says whether the row is the player's own. The entry comes by reference, so a caller
  // holding a pointer must test it before the call.
  UiFrameRewardRankingListItem& Set(const Zov::Data::Source::Packet::BaseRankingDarkZone& userRanking, bool isMyRank);
  int32_t Rank() const { return _rank; }
  int32_t RewardGroup() const { return _rewardGroup; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickRow();
  // Rank() answers 0 on a default-constructed row until something is written here, so 0 means that
  // no rank has been taken yet.
  int32_t _rank = 0;
  std::string _accountId;
  int64_t _serverId = 0;
  bool _isMine = false;
  int32_t _rewardGroup = 0, _gp3 = 0;
  // The preview's second reward value: these rows never give one.
  static constexpr int32_t _gp2 = 0;
};

class UiFrameRewardRankingList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameRewardRankingList";
  UiFrameRewardRankingList() = default;
  UiFrameRewardRankingList(const UiFrameRewardRankingList& other);
  ~UiFrameRewardRankingList() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameRewardRankingListItem> itemTemplate;

  // The vector carries bare pointers and no ownership: the packets must stay alive at least until
  // the call returns.
  UiFrameRewardRankingList& Set(const std::vector<const Zov::Data::Source::Packet::BaseRankingDarkZone*>& ranking);
  UiFrameRewardRankingList& SetEmpty();
  UiFrameRewardRankingList& ResetScrollView();
  Engine::Ref<Widgets::Widget> Widget() const;
  // Returns a new vector at each call, so a caller can loop over it while the list is filled
  // again. The handles in it still lead to the same row objects.
  std::vector<Engine::Ref<UiFrameRewardRankingListItem>> Rows() const { return _rows.Shown(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Slot::EventSlotRows<UiFrameRewardRankingListItem> _rows;
};

class UiFrameDarkZoneMyUserRanking : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameDarkZoneMyUserRanking";
  UiFrameDarkZoneMyUserRanking() = default;
  UiFrameDarkZoneMyUserRanking(const UiFrameDarkZoneMyUserRanking& other);
  ~UiFrameDarkZoneMyUserRanking() override;

  Engine::Ref<Widgets::Label> labelTitle, labelRank, labelRankSuffix, labelGuildName, labelNickname, labelValue;
  Engine::Ref<Widgets::Sprite> spriteMedalIcon;
  Engine::Ref<Widgets::Table> tableRank;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderSlot;

  // Takes a pointer where the row's Set takes a reference, so the signature allows for a player
  // with no entry.
  void Set(const Zov::Data::Source::Packet::BaseRankingDarkZone* entry);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiDarkZoneRanking : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiDarkZoneRanking";
  UiDarkZoneRanking() = default;
  // Has to be written by hand: the unique_ptr member below cannot be copied, so a defaulted copy
  // constructor would be deleted.
  UiDarkZoneRanking(const UiDarkZoneRanking& other);
  ~UiDarkZoneRanking() override;

  Engine::Ref<Widgets::Label> labelColumnRanking, labelColumnName, labelColumnValue, labelColumnReward;
  Engine::Ref<UiFrameRewardRankingList> uiframeRankList;
  Engine::Ref<UiFrameDarkZoneMyUserRanking> uiframeMyRank;

  // Asks for the edition's ranking; the answer redraws the page.
  UiDarkZoneRanking& SetDarkZoneType(EventDarkZoneType type);
  void RefreshRankingData();
  void OnClickContentPageRightTopButton();
  // The edition of the ranking held: Deep for the deep one, else (no ranking too) Normal.
  EventDarkZoneType darkZoneType() const;

  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  // Shared ownership keeps the ranking alive for as long as the page holds it, even if its other
  // holders let go.
  std::shared_ptr<Zov::Data::Target::Ranking::BaseRankingDarkZone> _baseRankingData;
  bool _resetScroll = false;
  // Only named here, so the details of the bindings stay out of the header. The unique_ptr needs
  // the full type to delete it, which is why the destructor is declared here and must be defined
  // where Bindings is complete.
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
