/*
 * Shows one guide book for reading and lets the player claim its reward. UiGuideBook takes a
 * shared book, gives one recycled UiFramePage to each of its pages and passes the same book to
 * UiFrameReward, which sits behind them in the table. The reward frame acts on the book's state:
 * unread starts a timed count, complete offers the claim, received shows a mark. Both the end of
 * the count and the claim only send a request; the display moves on when the bound guide event
 * calls Refresh. The reward frame has to be active before it is given its book, or the count does
 * not start.
 */
#pragma once
// The reading page of one guide book: its pages (text and pictures) in page
// order, then the reward frame, which counts the reading time of the open
// book, tells the server once it has passed, and then offers the reward.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/game_guide.h"
#include "platform/engine/routine.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Guide {

class UiGuideWebImage;

// One page: a text, or a picture of the guide pictures.
class UiFramePage : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiFramePage";
  // Id of a localized text, like the other kText constants in these classes.
  static constexpr int32_t kTextName = 101936;
  UiFramePage() = default;
  // Copies the template's parts but not the page, so a copy has no page content until Set is
  // called.
  UiFramePage(const UiFramePage& other);

  // Box for text pages, holding labelDescription. Set shows either this one or widgetContentType2,
  // never both.
  Engine::Ref<Widgets::Widget> widgetContentType1;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Widget> widgetContentType2;
  Engine::Ref<UiGuideWebImage> webimage;
  Engine::Ref<Widgets::Label> labelName;

  Engine::Ref<UiFramePage> Set(const Zov::Data::Target::GameGuide::Page& page);
  // Sort key of the table; it is valid only after Set, which stores the page.
  int32_t PagetNumber() const { return _page.PageNumber; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Zov::Data::Target::GameGuide::Page _page;
};

// The book's reward: the reading time still to spend, then the claim.
class UiFrameReward : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiFrameReward";
  // Key in the event table for the reading time that must pass before the book counts as read.
  static constexpr const char* kNeedTimeKey = "GUIDE_EVENT_REWARD_NEED_TIME";
  static constexpr int32_t kTextTitle = 100846;
  static constexpr int32_t kTextClaim = 101552;
  static constexpr int32_t kTextReceived = 101551;
  // Used twice: as the first part of the countdown text and as the toast for a click that comes
  // too early.
  static constexpr int32_t kTextReadFirst = 102286;
  static constexpr int32_t kTextSeconds = 101636;
  UiFrameReward() = default;
  // Takes over the parts only. The book, the running count and the icons stay with the source, so
  // a copy never stops a routine it did not start.
  UiFrameReward(const UiFrameReward& other);
  ~UiFrameReward() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  Engine::Ref<Widgets::Label> labelRewardButton, labelRewardReceived;
  // Reward slots in display order; at most the first five are filled and any further ones are
  // hidden.
  std::vector<Engine::Ref<Widgets::Widget>> widgetIcon;

  Engine::Ref<UiFrameReward> Set(const std::shared_ptr<Zov::Data::Target::GameGuide::Book>& book);
  Engine::Ref<UiFrameReward> Refresh();
  Engine::Ref<Zov::Scene::Ui::UiIconItem> Icon(size_t i) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine ReadWait();
  void StopReadWait();
  void OnClickReward();
  std::shared_ptr<Zov::Data::Target::GameGuide::Book> _book;
  // Meaningful only while _reading is true.
  Engine::RoutineHandle _readWaitRoutine;
  bool _reading = false;
  // Time read so far in the current count, restarted at 0 by each ReadWait.
  float _viewTiem = 0.0f;
  // Parallel to widgetIcon: entry i is the icon inside slot i. Icons are made when a slot is first
  // needed and then reused for later books.
  std::vector<IconHandle<Zov::Scene::Ui::UiIconItem>> iconitem;
};

class UiGuideBook : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiGuideBook";
  UiGuideBook() = default;
  UiGuideBook(const UiGuideBook& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<UiFramePage> uiframePage;
  Engine::Ref<UiFrameReward> uiframeReward;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::ScrollView> scrollView;

  Engine::Ref<UiGuideBook> Set(const std::shared_ptr<Zov::Data::Target::GameGuide::Book>& book);
  void Refresh(const Zov::Data::Target::GameGuide& guide);
  const std::vector<Engine::Ref<UiFramePage>>& VisibleItems() const { return visibleItems; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Set by the first InitializePage, so that binding and table setup happen once.
  bool _built = false;
  std::shared_ptr<Zov::Data::Target::GameGuide::Book> _book;
  // A page cell is in one of the two lists at a time: visibleItems while it shows a page of the
  // current book, pool while it is parked.
  std::vector<Engine::Ref<UiFramePage>> visibleItems, pool;
};

}  // namespace Zov::Scene::Ui::Content::Guide
