#pragma once
// The personal event's page: the time left (or the time until it starts),
// the player's points on the reward bar with the three thresholds the server
// grants by itself, the event's mission, the player's rank and the way to
// the personal ranking. The page asks for its data each time it wakes, and
// stays hidden until the answer is in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Data::Target {
class EventStructureForPersonalData;
}
namespace Zov::Table {
struct event_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Event {

class UiWebImage;
class UiProgressEventReward;

// One mission line of the page: its picture, its description and the button
// that shows where its points come from; locked before the event starts.
class UiFrameEventPersonalMission : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameEventPersonalMission";
  UiFrameEventPersonalMission() = default;
  UiFrameEventPersonalMission(const UiFrameEventPersonalMission& other);
  ~UiFrameEventPersonalMission() override;

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Label> labelTitle, labelInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfo;
  Engine::Ref<Widgets::Widget> widgetLock;
  std::function<void()> onClickInfo;

  UiFrameEventPersonalMission& Set(const std::string& bgSpriteName, const std::string& desc, std::function<void()> onClick);
  UiFrameEventPersonalMission& SetLock(bool isLock);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiEventPersonal : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventPersonal";
  static constexpr int32_t kEventCode = 101;
  static constexpr int32_t kHelpList = 30100009;

  UiEventPersonal() = default;
  UiEventPersonal(const UiEventPersonal& other);
  ~UiEventPersonal() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<UiWebImage> webimageMain;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Sprite> spriteTime;
  Engine::Ref<Widgets::Label> labelPointTitle, labelPoint;
  Engine::Ref<UiProgressEventReward> uiprogressReward;
  Engine::Ref<Widgets::Label> labelSubTitle;
  std::vector<Engine::Ref<UiFrameEventPersonalMission>> uiframeMissions;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRanking;
  Engine::Ref<Widgets::Label> labelRanking;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMyRanking;
  Engine::Ref<Widgets::Label> labelMyRankingTitle, labelMyRanking;
  Engine::Ref<Widgets::Label> labelDescription;

  const Zov::Table::event_baseTableItem* EventBaseTableItem() const;
  std::shared_ptr<Zov::Data::Target::EventStructureForPersonalData> EventData() const;

  void Refresh();
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnRecvEventData();
  void OnRecvRewardNotify();
  void OnClickRewardBox(int32_t key);
  void OnClickMyRanking();
  void SubscribeTimer(bool started);

  std::shared_ptr<Rx::CompositeDisposable> disposables;
  struct Bindings;
  std::shared_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Event
