/*
 * Declares the event's main page and the frames it is put together from, with two levels of
 * repetition in it: the page keeps a list of point blocks, and each block keeps a list of point
 * rows. The information frame is a separate class because it is shared. The page here holds one,
 * and the point shop opens one of its own under its own widget. Event data comes into both through
 * update methods that take the whole record by constant reference.
 */
#pragma once
// The occupation-planet war event: the banner with the time left, the
// player's points and rank (a frame of its own, which the point shop shows
// too), the ways to the sector map and the planet list, the blocks that tell
// how points are earned, and the way to the point shop with its badge.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class EventStructureForOccupationPlanetWarData;
class EveneCenter;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Event {

class UiWebImage;

// One point row: what earns points, and how many.
class UiFrameEventOccupationPlanetWarGetPointItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameEventOccupationPlanetWarGetPointItem";
  UiFrameEventOccupationPlanetWarGetPointItem() = default;
  UiFrameEventOccupationPlanetWarGetPointItem(const UiFrameEventOccupationPlanetWarGetPointItem& other);

  Engine::Ref<Widgets::Label> labelTitle, labelPoint;

  Engine::Ref<UiFrameEventOccupationPlanetWarGetPointItem> Set(const std::string& title, const std::string& point);
  // A new Ref field in a class here needs to be passed to the visitor in this override as well.
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A titled block of point rows, its height following its rows.
class UiFrameEventOccupationPlanetWarGetPointPage : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameEventOccupationPlanetWarGetPointPage";
  using Row = UiFrameEventOccupationPlanetWarGetPointItem;
  // Both members are strings, so a number of points has to be turned into text before it goes in
  // here.
  struct GetPointData {
    std::string Name, Point;
  };

  UiFrameEventOccupationPlanetWarGetPointPage() = default;
  UiFrameEventOccupationPlanetWarGetPointPage(const UiFrameEventOccupationPlanetWarGetPointPage& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDesc;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Widget> widgetBottom, widgetPool;
  Engine::Ref<Row> itemTemplate;

  Engine::Ref<UiFrameEventOccupationPlanetWarGetPointPage> Set(const std::string& title, const std::string& desc,
                                                               const std::vector<GetPointData>& rows);
  void AllPush();
  // This is the live list and not a copy, so a loop over it must not call anything that adds or
  // removes rows.
  const std::vector<Engine::Ref<Row>>& Rows() const { return _rows; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
  // Rows in use and rows kept for reuse. Rows() hands out the first list alone, so a caller can't
  // mistake a parked row for a shown one.
  std::vector<Engine::Ref<Row>> _rows, _spare;
};

// The banner, the time left, the player's points and rank, the ranking and
// its rewards; it asks for the event's status each time it wakes.
class UiFrameEventOccupationPlanetWarInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameEventOccupationPlanetWarInformation";
  // The page below has a constant of its own with the same value, 8. The two aren't linked, so a
  // change to one has to be made in the other.
  static constexpr int32_t kEventCode = 8;
  static constexpr int32_t kRewardCode = 111;

  UiFrameEventOccupationPlanetWarInformation() = default;
  UiFrameEventOccupationPlanetWarInformation(const UiFrameEventOccupationPlanetWarInformation& other);
  ~UiFrameEventOccupationPlanetWarInformation() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<Widgets::Widget> widgetTop;
  Engine::Ref<Widgets::Label> labelTimeTitle, labelTime, labelPointTitle, labelPoint, labelRankTitle, labelRank,
      labelRanking, labelRankingReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRanking, buttonRankingReward;

  // Also called from outside: the point shop calls it on the frame it opened, but only while that
  // frame is active in the hierarchy.
  void Refresh();
  // The reference is good for the length of the call. Anything needed later has to be copied out
  // of it.
  void OnUpdateEventOccupationPlanet(const Zov::Data::Target::EventStructureForOccupationPlanetWarData& data);
  void RefreshEventTimer();

  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Held through a shared pointer, so copying this member would leave two frames with one set of
  // subscriptions. The copy constructor is written by hand and has to settle what a copy starts
  // with.
  std::shared_ptr<Rx::CompositeDisposable> _timerSubscriptions;
  int32_t _eventCode = 0;
  bool _awake = false;
};

namespace OccupationPlanet {

// Sits one namespace deeper than the frames it uses, next to the point shop page, which is why the
// block type gets a short alias here.
class UiEventOccupationPlanetWar : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.OccupationPlanet.UiEventOccupationPlanetWar";
  static constexpr int32_t kEventCode = 8;
  static constexpr int32_t kShopEventCode = 9;
  static constexpr int32_t kPointMissionCode = 14025;
  static constexpr int32_t kHelpList = 30070018;
  using PointPage = UiFrameEventOccupationPlanetWarGetPointPage;

  UiEventOccupationPlanetWar() = default;
  UiEventOccupationPlanetWar(const UiEventOccupationPlanetWar& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelSpaceMap, labelPlanetList, labelPointTitle, labelShop;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSpaceMap, buttonPlanetList, buttonShop;
  Engine::Ref<Widgets::Widget> widgetPoint, widgetBottom, widgetInformation;
  Engine::Ref<Widgets::ScrollView> scrollviewPoint;
  Engine::Ref<Widgets::Table> tablePoint;
  Engine::Ref<PointPage> pointPageTemplate;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotShop;

  Engine::Ref<UiEventOccupationPlanetWar> Refresh();
  void OnClickContentPageRightTopButton();
  void OnUpdateEventOccupationPlanet(const Zov::Data::Target::EventStructureForOccupationPlanetWarData& data);
  void OnUpdateEventCenter(const Zov::Data::Target::EveneCenter& center);
  void CreateGetPointList();
  const std::vector<Engine::Ref<PointPage>>& PointPages() const { return _pages; }
  // The reference is empty until the frame has been set, so test it before use.
  const Engine::Ref<UiFrameEventOccupationPlanetWarInformation>& Information() const { return _information; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<PointPage>> _pages;
  // Kept apart from _built, so building the point list need not coincide with setting up the page.
  bool _listBuilt = false;
  // One block held by a reference of its own. Clearing _pages alone does not let go of it.
  Engine::Ref<PointPage> _defencePage;
  Engine::Ref<UiFrameEventOccupationPlanetWarInformation> _information;
  // The point shop has a flag of the same name, which keeps a repeated InitializePage from adding
  // its listeners twice.
  bool _built = false;
};

}  // namespace OccupationPlanet
}  // namespace Zov::Scene::Ui::Content::Event
