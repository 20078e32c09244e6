/*
 * Control runs from the page through a frame to the lines. Choosing a tab makes the page show one
 * of three frames and hand it the matching Page value; the frame then copies the members with
 * points out of the stored donation record, starts a countdown where the ranking restarts, and
 * rebuilds its scroll view. As the controller of that scroll view, the frame supplies a template
 * for each entry and fills the line for a given index. The player's own line bypasses the scroll
 * view and is filled directly.
 */
#pragma once
// The members ranked by the research points they donated today, this week
// and in all, one tab each, with the player's own line and the time until
// the daily or weekly ranking restarts. Open it as an information content
// page titled 103399 once the donation call answered, then call SetContent.
#include <cstdint>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Data::Source::Packet {
struct GuildDonateInfoData;
}

namespace Zov::Scene::Ui::Content::Guild::GuildRanking {

class UiGuildDonationRankItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildRanking.UiGuildDonationRankItem";
  UiGuildDonationRankItem() = default;
  UiGuildDonationRankItem(const UiGuildDonationRankItem& other);

  Engine::Ref<Widgets::Sprite> spriteRank;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelName, labelValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDetail;
  Engine::Ref<Widgets::Label> labelRank, labelRankSuffix;

  // A rank below 1 means unranked. The account id decides between the highlighted own look and a
  // line that can be clicked.
  void Set(const std::string& name, int value, int rank, const std::string& profile_image, const std::string& accountId);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildDonationRankFrame : public Vantel::Framework::UI::UiFrame,
                                 public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildRanking.UiGuildDonationRankFrame";
  using Entry = Zov::Data::Source::Packet::GuildDonateInfoData;
  // The values double as toggle index and as index into the page's frames, so they must stay 0 to
  // 2 in this order.
  enum class Page : int32_t { Daily = 0, Weekly = 1, History = 2 };
  // Constructors and destructor are defined in the source file because Entry is only declared
  // here, and the vector of entries needs the complete type there.
  UiGuildDonationRankFrame();
  UiGuildDonationRankFrame(const UiGuildDonationRankFrame& other);
  ~UiGuildDonationRankFrame() override;

  Engine::Ref<Widgets::Label> labelUpdateTitle, labelUpdateValue;
  Engine::Ref<Widgets::Label> labelRankingTitle, labelCommanderTitle, labelContributionTitle;
  Engine::Ref<UiGuildDonationRankItem> itemFirst, itemSecond, itemThird, itemOther;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiGuildDonationRankItem> itemMine;
  Engine::Ref<Widgets::Label> labelMineTitle;

  void SetContent(Page page);
  // Refers to the live list, whose contents the next SetContent replaces.
  const std::vector<Entry>& Shown() const { return _rank; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  int Points(const Entry& entry) const;
  void StopTimer();
  // Empty before the first SetContent and on the history page, which has no restart.
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _everySecond;
  Page _page = Page::Daily;
  // Own copies of the entries, so the lines do not depend on the record staying loaded. Index plus
  // one is the rank.
  std::vector<Entry> _rank;
  bool _prepared = false;
};

class UiGuildDonationRank : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildRanking.UiGuildDonationRank";
  static constexpr int32_t kTextTitle = 103399;
  static constexpr int32_t kHelpListKey = 30050007;
  using Page = UiGuildDonationRankFrame::Page;
  UiGuildDonationRank() = default;
  UiGuildDonationRank(const UiGuildDonationRank& other);

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupTab;
  std::vector<Engine::Ref<Widgets::Label>> labelTabOn, labelTabOff;  // daily, weekly, history
  Engine::Ref<UiGuildDonationRankFrame> frameDaily, frameWeekly, frameHistory;

  // Starts on the daily tab; call it after InitializePage, which connects the tabs.
  void SetContent();
  void OpenSubPage(Page page);
  Page CurrentPage() const { return _currentPage; }
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Page _currentPage = Page::Daily;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildRanking
