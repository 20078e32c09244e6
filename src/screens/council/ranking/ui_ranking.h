/*
 * Declares the page and the three kinds of frame its menu is built from: a section title, a row,
 * and an item that stands for one leaderboard. The page keeps its rows and titles in two lists, a
 * row holds its items, and an item holds one RankingType. A choice comes back as that same type,
 * through the std::function that the row and item setters accept, and MoveMenu takes it as its
 * argument. The setters of rows, titles and items, apart from SetEmpty, return a reference to a
 * frame, so that calls can be chained.
 */
#pragma once
// The rankings page: the leading guild of the sector's combat-power ranking
// and a menu of the six leaderboards in two sections (guilds, commanders);
// a choice runs the leaderboard node of its kind.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Ranking {

class UiFrameRankingMenuItem;

class UiRanking : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiRanking";
  // Values 1 and 2 rank guilds, 3 to 6 rank commanders. None names no leaderboard and is what an
  // item holds until it is given a kind.
  enum class RankingType : int32_t {
    None = 0, GuildForce = 1, GuildKillCount = 2, UserForce = 3, UserKillCount = 4, UserCommanderLevel = 5,
    UserCommandCenterLevel = 6
  };
  static constexpr int32_t kTextTitle = 101543;
  static constexpr int32_t kTextGuilds = 100366;
  static constexpr int32_t kTextCommanders = 100463;
  static constexpr int32_t kTextInformation = 100912;
  static constexpr const char* kRankingListNode = "Zov.Shortcut.Node.OpenUiRankingList";

  UiRanking() = default;
  UiRanking(const UiRanking& other);

  Engine::Ref<Widgets::Sprite> spriteGuildMark;
  Engine::Ref<Widgets::Label> labelGuildForceTitle, labelGuildShortName, labelGuildName;
  Engine::Ref<Widgets::Table> tableMenu;
  // Writing "class" inside the template argument also declares the frame in this namespace. Rows()
  // and the private lists below use the bare names, so this line and the next must stay above them
  // or be replaced by forward declarations.
  Engine::Ref<class UiFrameRankingMenu> uiframeRankingMenu;
  Engine::Ref<class UiFrameRankingMenuTitle> uiframeRankingTitle;

  void MoveMenu(RankingType type);
  void OnClickContentPageRightTopButton();
  void OnUpdateByRankingGuildForce();
  // The sector the page ranks: the player's own in the home base or when no
  // sector is in view, else the one in view.
  static int64_t RankingSectorId();
  const std::vector<Engine::Ref<UiFrameRankingMenu>>& Rows() const { return _rows; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void AddSection(int32_t title, const std::vector<RankingType>& kinds);
  std::vector<Engine::Ref<UiFrameRankingMenu>> _rows;
  std::vector<Engine::Ref<UiFrameRankingMenuTitle>> _titles;
};

class UiFrameRankingMenuItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingMenuItem";
  UiFrameRankingMenuItem() = default;
  UiFrameRankingMenuItem(const UiFrameRankingMenuItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Sprite> spriteTitle;
  Engine::Ref<Widgets::Label> labelLeftTitle, labelSubTitle, labelTitle;

  UiFrameRankingMenuItem& Set(UiRanking::RankingType type);
  UiFrameRankingMenuItem& SetOnClick(std::function<void(UiRanking::RankingType)> onClick);
  void SetEmpty();
  UiRanking::RankingType Type() const { return _rankingType; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Empty until SetOnClick stores a callback. Calling an empty std::function throws, so test it
  // before use.
  std::function<void(UiRanking::RankingType)> _onClick;
  // Starts as None, so Type() gives a defined answer on an item that was not set.
  UiRanking::RankingType _rankingType = UiRanking::RankingType::None;
};

class UiFrameRankingMenu : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingMenu";
  UiFrameRankingMenu() = default;
  UiFrameRankingMenu(const UiFrameRankingMenu& other);

  std::vector<Engine::Ref<UiFrameRankingMenuItem>> uiframeItem;

  UiFrameRankingMenu& Set(const std::vector<UiRanking::RankingType>& kinds);
  UiFrameRankingMenu& SetOnClickRankingMenu(std::function<void(UiRanking::RankingType)> onClick);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameRankingMenuTitle : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Ranking.UiFrameRankingMenuTitle";
  UiFrameRankingMenuTitle() = default;
  UiFrameRankingMenuTitle(const UiFrameRankingMenuTitle& other);

  Engine::Ref<Widgets::Label> labelTitle;

  UiFrameRankingMenuTitle& SetTitle(const std::string& text);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Ranking
