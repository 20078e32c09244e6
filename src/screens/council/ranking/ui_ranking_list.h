/*
 * Shows a ranking as a scrolling list of rows, with the player's own standing beneath it. Guild
 * and user entries come in different packet types, so each kind has its own list row and its own
 * bottom row, all built on one base that holds rank, name and value. An opener hands an IRanking
 * to the page through SetData; the page and the list frame each have a shared_ptr for it, so the
 * data lives as long as either holds it.
 */
#pragma once
// The leaderboard page: any ranking of the client state shown as its ranked
// guilds or commanders with their values, the player's own guild or own
// entry at the bottom (or the invitation to join a guild), and an optional
// bottom button. The rankings page and event pages open it and then call one
// form of SetData.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
// Forward declarations are enough here because these types appear only inside Engine::Ref,
// shared_ptr, pointers and references. Code that uses their members has to include the full
// headers.
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Data::Source::Packet {
struct RankingBase;
struct RankingGuild;
struct RankingUser;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Data::Target::Ranking {
class IRanking;
}

namespace Zov::Scene::Ui::Content::Ranking {

// The look every row of the player (or the player's guild) is drawn in.
inline constexpr uint8_t MY_RANK_COLOR[4] = {255, 190, 19, 255};

// What the list rows and the own rows share: the rank as a medal or a number.
class UiFrameRankingRowBase : public Vantel::Framework::UI::UiFrame {
 public:
  UiFrameRankingRowBase() = default;
  // Each class here writes its own copy constructor, so a new field is not copied until it is
  // added to the matching definition. Left out, it starts in the copy with its default value.
  UiFrameRankingRowBase(const UiFrameRankingRowBase& other);

  Engine::Ref<Widgets::Sprite> spriteMedalIcon;
  Engine::Ref<Widgets::Table> tableRank;
  Engine::Ref<Widgets::Label> labelRank, labelRankSuffix, labelNickname, labelValue;

  // Each class that adds Engine::Ref fields overrides this. An override replaces the base's
  // version, so it has to call it for the base's fields to be visited too, and a new Ref field
  // needs its own line there.
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // Ranks 1 to 3 as medals, higher ranks as "N" with the suffix "th".
  void ShowRank(int32_t rank);
  void ShowRankText(const std::string& rank, const std::string& suffix);
};

class UiFrameRankingGuildItem : public UiFrameRankingRowBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingGuildItem";
  UiFrameRankingGuildItem() = default;
  UiFrameRankingGuildItem(const UiFrameRankingGuildItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBg;
  Engine::Ref<Widgets::Sprite> spriteIconMark;

  // The row has fields for just two plain values from this call, the guild id and the server id,
  // and none for a pointer to the packet.
  void Set(const Zov::Data::Source::Packet::RankingGuild& entry, int64_t serverId);
  int32_t GuildId() const { return _guildId; }
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _guildId = 0;
  int64_t _serverId = 0;
};

class UiFrameRankingUserItem : public UiFrameRankingRowBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingUserItem";
  UiFrameRankingUserItem() = default;
  UiFrameRankingUserItem(const UiFrameRankingUserItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBg;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> commanderSlot;

  // Like the guild row, but the key is the account id, a string owned by the row. AccountId()
  // returns a reference to it, so a caller that needs the id across another Set should copy it.
  void Set(const Zov::Data::Source::Packet::RankingUser& entry, int64_t serverId);
  const std::string& AccountId() const { return _accountId; }
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _accountId;
  int64_t _serverId = 0;
};

// The own rows at the bottom: a button of their own and a tap on the row.
class UiFrameRankingMyItemBase : public UiFrameRankingRowBase {
 public:
  UiFrameRankingMyItemBase() = default;
  UiFrameRankingMyItemBase(const UiFrameRankingMyItemBase& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Label> labelButton;

  // The setters return the base type, so a chain that starts on a guild or user row can go on only
  // with base setters; the row's own Set has to be called separately.
  UiFrameRankingMyItemBase& SetShowButton(bool show);
  UiFrameRankingMyItemBase& SetButtonText(const std::string& text);
  UiFrameRankingMyItemBase& SetOnClickButton(std::function<void()> onClick);
  UiFrameRankingMyItemBase& SetOnClickItem(std::function<void()> onClick);
  // A tap on the row (anywhere but its button and portrait) runs the item callback.
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // Both start empty, and calling an empty std::function throws std::bad_function_call, so test
  // before a call. A row can have one callback without the other.
  std::function<void()> _onClickItem, _onClickButton;
};

class UiFrameRankingMyGuildItem : public UiFrameRankingMyItemBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingMyGuildItem";
  static constexpr int32_t kTextTitle = 103122;
  UiFrameRankingMyGuildItem() = default;
  UiFrameRankingMyGuildItem(const UiFrameRankingMyGuildItem& other);

  Engine::Ref<Widgets::Sprite> spriteIconMark;

  // Takes a pointer where the list row takes a reference, so the signature allows null for a
  // player without an entry. No server id is passed, and the row has no field for one.
  void Set(const Zov::Data::Source::Packet::RankingGuild* entry);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFrameRankingMyUserItem : public UiFrameRankingMyItemBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingMyUserItem";
  static constexpr int32_t kTextTitle = 101981;
  UiFrameRankingMyUserItem() = default;
  UiFrameRankingMyUserItem(const UiFrameRankingMyUserItem& other);

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> commanderSlot;

  void Set(const Zov::Data::Source::Packet::RankingUser* entry);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFrameRankingGuildJoin : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingGuildJoin";
  UiFrameRankingGuildJoin() = default;
  UiFrameRankingGuildJoin(const UiFrameRankingGuildJoin& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDescription, labelGuildJoinButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGuildJoin;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFrameRankingList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingList";
  UiFrameRankingList() = default;
  UiFrameRankingList(const UiFrameRankingList& other);

  Engine::Ref<UiFrameRankingUserItem> uiframeUserRanking;
  Engine::Ref<UiFrameRankingGuildItem> uiframeGuildRanking;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  void Set(const std::shared_ptr<Zov::Data::Target::Ranking::IRanking>& data);
  void RepositionTopAndBottomAnchor(int32_t top, int32_t bottom);
  void Release();
  void Focus(const Zov::Data::Source::Packet::RankingBase* entry);
  void FocusUser(const std::string& accountId);
  void FocusGuild(int32_t guildId);
  void AllPush();
  // A reference to the live vector, so its contents change when the list is filled again; copy it
  // before a call that may do so.
  const std::vector<Engine::Ref<UiFrameRankingUserItem>>& VisibleUserItems() const { return _visibleUserItems; }
  const std::vector<Engine::Ref<UiFrameRankingGuildItem>>& VisibleGuildItems() const { return _visibleGuildItems; }
  // The list's own widget: its area on the page (looked up on first use).
  Engine::Ref<Widgets::Widget> ListWidget();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void CenterOn(const Engine::Ref<Engine::Transform>& row);
  void KeepTheRowsUnderTheTop();
  // Rows are kept apart by kind because a user row and a guild row are different types; each kind
  // has its shown rows and its spare ones.
  std::vector<Engine::Ref<UiFrameRankingUserItem>> _visibleUserItems, _poolUserItems;
  std::vector<Engine::Ref<UiFrameRankingGuildItem>> _visibleGuildItems, _poolGuildItems;
  std::shared_ptr<Zov::Data::Target::Ranking::IRanking> _rankingInfo;
  Engine::Ref<Widgets::Widget> _cachedWidget;
  // The list's height when its rows were last placed under its top.
  int32_t _laidHeight = 0;
};

class UiRankingList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiRankingList";
  static constexpr int32_t kTextTitle = 101543;
  static constexpr int32_t kTextRank = 101544;
  static constexpr int32_t kTextName = 101674;
  static constexpr int32_t kTextInformation = 100912;

  UiRankingList() = default;
  UiRankingList(const UiRankingList& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Table> tableTop;
  Engine::Ref<Widgets::Widget> widgetTitleSub;
  Engine::Ref<Widgets::Label> labelRankType, labelColumnRanking, labelColumnName, labelColumnValue;
  Engine::Ref<UiFrameRankingList> frameRankingList;
  Engine::Ref<Widgets::Table> tableBottom;
  Engine::Ref<Widgets::Widget> widgetBottomButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBottom;
  Engine::Ref<Widgets::Label> labelBottomButton;
  Engine::Ref<Widgets::Widget> widgetMyRanking;
  Engine::Ref<UiFrameRankingMyUserItem> uiframeMyUserRanking;
  Engine::Ref<UiFrameRankingMyGuildItem> uiframeMyGuildRanking;
  Engine::Ref<UiFrameRankingGuildJoin> uiframeGuildJoin;

  // Three forms that build on each other: this one gives the data and the heading of the value
  // column, the next adds a page title and a ranking type name, the last adds a bottom button with
  // its text and callback. Each returns the page, so further setters can follow in the same
  // statement.
  UiRankingList& SetData(const std::shared_ptr<Zov::Data::Target::Ranking::IRanking>& data,
                         const std::string& culumnValueName);
  UiRankingList& SetData(const std::shared_ptr<Zov::Data::Target::Ranking::IRanking>& data,
                         const std::string& culumnValueName, const std::string& pageTitle,
                         const std::string& rankingTypeName);
  // The callback is taken by value and the page has a field to hold it, so what it captures may
  // have to live as long as the page; do not capture references to the opener's locals.
  UiRankingList& SetData(const std::shared_ptr<Zov::Data::Target::Ranking::IRanking>& data,
                         const std::string& culumnValueName, const std::string& pageTitle,
                         const std::string& rankingTypeName, const std::string& bottomButtonText,
                         std::function<void()> onClickBottomButton);
  // The first form from a screen above these, by the message "SetData".
  void SetDataByMessage(std::pair<std::shared_ptr<Zov::Data::Target::Ranking::IRanking>, std::string> dataAndColumn);
  UiRankingList& SetShowMyGuildButton(bool show);
  UiRankingList& SetMyGuildButtonText(const std::string& text);
  UiRankingList& SetOnClickMyGuildButton(std::function<void()> onClick);
  UiRankingList& SetShowMyUserButton(bool show);
  UiRankingList& SetMyUserButtonText(const std::string& text);
  UiRankingList& SetOnClickMyUserButton(std::function<void()> onClick);
  void OnClickContentPageRightTopButton();
  void Refresh();
  const std::string& ShownTitle() const { return _shownTitle; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Null until data is given, a state that any method reading the ranking has to allow for, since
  // the page exists before SetData is called.
  std::shared_ptr<Zov::Data::Target::Ranking::IRanking> _rankingData;
  std::function<void()> _onClickBottomButton;
  std::string _pageTitle, _shownTitle;
};

}  // namespace Zov::Scene::Ui::Content::Ranking
