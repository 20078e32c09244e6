#pragma once
// The HUD's ways into the reward centre: the banner of a menu row and the
// same button as a free-standing frame, each showing the one reward-centre
// entry that most needs the player (the alarm of the lowest reward order,
// else the daily quests, else the first entry) with a red dot while some
// entry has an alarm; and the seven-day mission button, shown while the
// reward centre offers the seven-day missions.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Widget;
class Sprite;
class Label;
class Button;
}  // namespace Widgets
namespace Zov::Data::Target {
class EventAlarm;
class OnRewardCenterMenu;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::MainFrame {

// What the two reward-centre buttons share: the entry shown, its red dot
// and the tap that opens the reward centre on its tab.
class RewardCenterButtonBase : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr int32_t kTextRewardCenterTitle = 102282;
  static constexpr const char* kRewardCenterPage = "Zov.Scene.Ui.Content.Module.RewardCenter.UiModuleRewardCenter";

  RewardCenterButtonBase() = default;
  RewardCenterButtonBase(const RewardCenterButtonBase& other);
  ~RewardCenterButtonBase() override;

  Engine::Ref<Widgets::Button> buttonBtnDaily;
  Engine::Ref<Widgets::Label> labelDailyName;
  Engine::Ref<Widgets::Sprite> spriteDailyIcon;
  Engine::Ref<Widgets::Sprite> spriteDailyNew;

  void OnChangeEventAlarm(const std::shared_ptr<Zov::Data::Target::EventAlarm>& alarms,
                          const std::shared_ptr<Zov::Data::Target::OnRewardCenterMenu>& menu);
  void OnChangeEventAlarm(const std::shared_ptr<Zov::Data::Target::EventAlarm>& alarms);
  void OnRewardCenterMenu(const std::shared_ptr<Zov::Data::Target::OnRewardCenterMenu>& menu);
  void SetReddot(bool on);
  void OnClickDailyButton();
  // The tab a tap opens.
  const std::string& EventId() const { return _eventId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Subscribe();
  void Unsubscribe();
  virtual bool ButtonShown() = 0;
  virtual void ShowButton(bool shown) = 0;
  // Runs after an entry was chosen; `wasShown`: the button showed before.
  virtual void AfterChoice(bool wasShown) { (void)wasShown; }
  virtual const char* ReportName() const = 0;

 private:
  struct Bindings;
  std::string _eventId;
  std::unique_ptr<Bindings> _bindings;
};

class UiMainFrameRewardCenterBanner : public RewardCenterButtonBase, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameRewardCenterBanner";
  UiMainFrameRewardCenterBanner() = default;
  UiMainFrameRewardCenterBanner(const UiMainFrameRewardCenterBanner& other);
  ~UiMainFrameRewardCenterBanner() override;
  // Registers the three reward-centre frames for templates (once).
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetRoot;

  bool IsShow() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool ButtonShown() override;
  void ShowButton(bool shown) override;
  void AfterChoice(bool wasShown) override;
  const char* ReportName() const override { return "UiMainFrameRewardCenterBanner"; }
};

class UiRewardCenterBannerFrame : public RewardCenterButtonBase, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiRewardCenterBannerFrame";
  UiRewardCenterBannerFrame() = default;
  UiRewardCenterBannerFrame(const UiRewardCenterBannerFrame& other);
  ~UiRewardCenterBannerFrame() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool ButtonShown() override;
  void ShowButton(bool shown) override;
  const char* ReportName() const override { return "UiRewardCenterBannerFrame"; }
};

class UiSenvenDaysMissionButtonFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiSenvenDaysMissionButtonFrame";
  UiSenvenDaysMissionButtonFrame() = default;
  UiSenvenDaysMissionButtonFrame(const UiSenvenDaysMissionButtonFrame& other);
  ~UiSenvenDaysMissionButtonFrame() override;

  Engine::Ref<Widgets::Button> button;
  Engine::Ref<UiReddot> reddot;

  // A null menu: the current one.
  void OnChangeEventAlarm(const std::shared_ptr<Zov::Data::Target::EventAlarm>& alarms,
                          const std::shared_ptr<Zov::Data::Target::OnRewardCenterMenu>& menu);
  void OnChangeEventAlarm(const std::shared_ptr<Zov::Data::Target::EventAlarm>& alarms);
  void OnRewardCenterMenu(const std::shared_ptr<Zov::Data::Target::OnRewardCenterMenu>& menu);
  void OnClick();
  bool HasSevenDaysMission() const { return _sevenDaysMissionMenu != nullptr; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  struct Bindings;
  // The menu's seven-day entry (a copy).
  struct SevenDaysItem;
  void Unsubscribe();
  std::unique_ptr<SevenDaysItem> _sevenDaysMissionMenu;
  bool _isApplicationQuit = false;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
