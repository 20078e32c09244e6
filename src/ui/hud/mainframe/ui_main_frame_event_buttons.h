#pragma once
// The HUD's event-centre entries: the event-centre button (a red dot while a
// running event has one), the council-war and occupation-planet-war buttons
// (shown only while their war runs) and the seven-day missions button
// (shown while the reward centre offers them). Each is a menu row; the war
// buttons also report their red dot to the menus above them.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class EveneCenter;
class EventAlarm;
class OnRewardCenterMenu;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class UiMainFrameEventCenterButton : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameEventCenterButton";
  static constexpr const char* kEventCenterNode = "Zov.Shortcut.Node.OpenUiEventCenter";

  UiMainFrameEventCenterButton() = default;
  UiMainFrameEventCenterButton(const UiMainFrameEventCenterButton& other);
  ~UiMainFrameEventCenterButton() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Widgets::Sprite> spriteEventNew;

  bool IsShow() override;
  void OnUpdateEventInformation(const std::shared_ptr<Zov::Data::Target::EveneCenter>& center);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void Unbind();
  std::unique_ptr<Bindings> _bindings;
};

// What the two war buttons share: the event named on the button, the entry
// whose state and red dot they follow, and their subscription.
class UiMainFrameWarButton : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  UiMainFrameWarButton() = default;
  UiMainFrameWarButton(const UiMainFrameWarButton& other);
  ~UiMainFrameWarButton() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Widgets::Label> labelEventName;
  Engine::Ref<Widgets::Sprite> spriteEventNew;

  bool IsShow() override;
  void OnUpdateEventInformation(const std::shared_ptr<Zov::Data::Target::EveneCenter>& center);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The event named on the button and the event whose entry it follows.
  virtual int32_t NameEventCode() const = 0;
  virtual int32_t StateEventCode() const = 0;
  virtual const char* ShortName() const = 0;
  virtual void OnClick() = 0;
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void Unbind();
  std::unique_ptr<Bindings> _bindings;
};

class UiMainFrameCouncilWarButton : public UiMainFrameWarButton {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameCouncilWarButton";
  static constexpr int32_t kCouncilWarCode = 7;
  int32_t _eventCode = 0;

 protected:
  void Awake() override;
  int32_t NameEventCode() const override { return kCouncilWarCode; }
  int32_t StateEventCode() const override { return _eventCode; }
  const char* ShortName() const override { return "UiMainFrameCouncilWarButton"; }
  void OnClick() override;
};

class UiMainFrameOccupationPlanetWarButton : public UiMainFrameWarButton {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameOccupationPlanetWarButton";
  // The war itself, and the season around it (whose shop stays open).
  static constexpr int32_t kWarCode = 8;
  static constexpr int32_t kSeasonCode = 9;
  static constexpr const char* kWarShopNode = "Zov.Shortcut.Node.OpenUiEventOccupationPlanetWarShop";

 protected:
  int32_t NameEventCode() const override { return kWarCode; }
  int32_t StateEventCode() const override { return kSeasonCode; }
  const char* ShortName() const override { return "UiMainFrameOccupationPlanetWarButton"; }
  void OnClick() override;
};

class UiMainFrameSenvenDaysMission : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameSenvenDaysMission";
  static constexpr int32_t kSevenDaysCode = 103;

  UiMainFrameSenvenDaysMission() = default;
  UiMainFrameSenvenDaysMission(const UiMainFrameSenvenDaysMission& other);
  ~UiMainFrameSenvenDaysMission() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;

  bool IsShow() override;
  void Refresh(const std::shared_ptr<Zov::Data::Target::EventAlarm>& alarms,
               const std::shared_ptr<Zov::Data::Target::OnRewardCenterMenu>& menu);
  void OnClick();
  // The event type of the seven-day entry of the reward-centre menu; 0 for none.
  int32_t SevenDaysEventType() const { return _sevenDaysMissionMenu; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void Unbind();
  std::unique_ptr<Bindings> _bindings;
  int32_t _sevenDaysMissionMenu = 0;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
