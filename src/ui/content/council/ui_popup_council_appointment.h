#pragma once
// One council position as a popup: its holder, the bonuses or penalties the
// position carries, and what the viewer may do with it (the consul and the
// elder appoint to an empty position, once its lock has passed, or dismiss
// another holder; anyone else may look at the holder).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/tables/row_ref.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace Zov::Table {
struct council_jobTableItem;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Council {

// One bonus line: the bonus's text and its signed percentage.
class UiPopupCouncilAppointmentEffect : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAppointmentEffect";
  UiPopupCouncilAppointmentEffect() = default;
  UiPopupCouncilAppointmentEffect(const UiPopupCouncilAppointmentEffect& other);

  Engine::Ref<Widgets::Widget> uiframeEffect;
  Engine::Ref<Widgets::Label> labelEffect, labelValue;

  void Set(const std::string& text, float value);
  // The value as the line writes it: "+5%", "+2.5%", "-10%".
  static std::string ValueText(float value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCouncilAppointment : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAppointment";
  using Holder = std::shared_ptr<Zov::Data::Source::Packet::AccountSummary>;
  UiPopupCouncilAppointment() = default;
  UiPopupCouncilAppointment(const UiPopupCouncilAppointment& other);
  ~UiPopupCouncilAppointment() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  // The holder's portrait, hidden while the position is empty.
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelPosition, labelGuild, labelName;
  Engine::Ref<Widgets::Table> tableEffectList;
  std::vector<Engine::Ref<UiPopupCouncilAppointmentEffect>> uiframeEffect;
  Engine::Ref<Widgets::Label> labelSystemShutdown;
  Engine::Ref<Widgets::Widget> widgetAppointment;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAppointment;
  std::vector<Engine::Ref<Widgets::Label>> labelAppointment;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAppointmentTime;
  Engine::Ref<Widgets::Label> labelAppointmentTime;
  Engine::Ref<Widgets::Widget> widgetInfo;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonProfile;
  std::vector<Engine::Ref<Widgets::Label>> labelProfile;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonMessage;
  std::vector<Engine::Ref<Widgets::Label>> labelMessage;
  Engine::Ref<Widgets::Widget> widgetDismissalInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDismissal;
  Engine::Ref<Widgets::Label> labelDismissal;

  // The holder (null for an empty position) and the position's row.
  void Set(Holder user, const Zov::Table::council_jobTableItem* job);
  void RefreshInfo();
  void RefreshEffect();
  void RefreshButton();

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  void Appoint();
  void Dismiss();
  void Profile();
  bool _built = false;
  Holder _user;
  Zov::Table::RowRef<Zov::Table::council_jobTableItem> _job;
  Rx::Disposable _cancelableUpdateTimer;
  Rx::Disposable _cancelableEndTimer;
  Vantel::Utility::ITimerPtr _timer;
  int64_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Council
