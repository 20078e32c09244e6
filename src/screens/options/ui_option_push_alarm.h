#pragma once
// The notification options: a master switch, the night-time and event
// notices, and three categories whose items switch one by one. Every switch
// writes its flag at once; the platform's push service and the server are
// told once, when the page closes, and only when a flag changed. A page
// opened while that call is out waits for it under the input lock.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/game/game_enums.h"
#include "platform/engine/component.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/options/option_update_wait.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Table;
class Toggle;
}  // namespace Widgets
namespace Rx {
template <class T>
class Subject;
struct Unit;
}  // namespace Rx

namespace Zov::Scene::Ui::Content::Option::Datas {

// One entry of the page: its parent (kept, not read), its flag and its label.
struct pushdata {
  Zov::Data::PushAlarmType parentType = Zov::Data::PushAlarmType::none;
  Zov::Data::PushAlarmType type = Zov::Data::PushAlarmType::none;
  std::string title;
};

}  // namespace Zov::Scene::Ui::Content::Option::Datas

namespace Zov::Scene::Ui::Content::Option::Controller {

// Shows one set of components for "on" and another for "off".
class ActiveDeactiveController : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.Controller.ActiveDeactiveController";
  ActiveDeactiveController() = default;
  ActiveDeactiveController(const ActiveDeactiveController& other) = default;

  std::vector<Engine::Ref<Engine::Component>> activate, deactivate;

  // On from 0.5 (either sign) up.
  void Set(float value);
  // Nothing while the controller itself is disabled.
  void Toggle(bool bShow);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Option::Controller

namespace Zov::Scene::Ui::Content::Option::Slots {

class UiOptionPushItemSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.Slots.UiOptionPushItemSlot";
  UiOptionPushItemSlot() = default;
  UiOptionPushItemSlot(const UiOptionPushItemSlot& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Toggle> uitoggleOption;
  Engine::Ref<Controller::ActiveDeactiveController> controller;

  void Init(const std::string& title, Zov::Data::PushAlarmType option, std::function<void()> onChange);
  void Refresh();
  void Toggle(bool value);
  void SetIsOn(bool value);
  void OnToggle();
  Zov::Data::PushAlarmType Option() const { return _option; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  Zov::Data::PushAlarmType _option = Zov::Data::PushAlarmType::none;
  std::function<void()> _onChange;
};

class UiOptionPushAlarmSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.Slots.UiOptionPushAlarmSlot";
  UiOptionPushAlarmSlot() = default;
  UiOptionPushAlarmSlot(const UiOptionPushAlarmSlot& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Toggle> uitoggleOption;
  Engine::Ref<Widgets::Grid> gridItemRoot;
  Engine::Ref<UiOptionPushItemSlot> uiframePushItem;
  Engine::Ref<Controller::ActiveDeactiveController> controller;

  void Init(const Datas::pushdata& data, const std::vector<Datas::pushdata>& children,
            std::function<void(Zov::Data::PushAlarmType)> onChange);
  void MakeList();
  void SetToggle(bool value);
  void SetIsOn(bool value);
  void Toggle(bool value);
  void OnToggle();
  void OnToggleChild();
  void Refresh();
  Zov::Data::PushAlarmType OptionType() const { return _pushdata.type; }
  const std::vector<Engine::Ref<UiOptionPushItemSlot>>& Items() const { return _childItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  Datas::pushdata _pushdata;
  std::function<void(Zov::Data::PushAlarmType)> _onChange;
  std::vector<Datas::pushdata> _children;
  std::vector<Engine::Ref<UiOptionPushItemSlot>> _childItems;
};

}  // namespace Zov::Scene::Ui::Content::Option::Slots

namespace Zov::Scene::Ui::Content::Option {

class UiOptionPushAlarm : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionPushAlarm";
  static constexpr int32_t kTextTitle = 101069;
  UiOptionPushAlarm() = default;
  UiOptionPushAlarm(const UiOptionPushAlarm& other);
  ~UiOptionPushAlarm() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewPush;
  Engine::Ref<Slots::UiOptionPushAlarmSlot> uiframePushCategory;
  Engine::Ref<Widgets::Table> tableCategoryRoot;

  void OnToggleChild(Zov::Data::PushAlarmType option);
  void Refresh();
  const std::vector<Engine::Ref<Slots::UiOptionPushAlarmSlot>>& Slots() const { return _optionItems; }

  static bool IsWaitingResponse();
  static Rx::Subject<Rx::Unit>& SyncOptionWithServer();

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnToggleNight(Zov::Data::PushAlarmType option);
  void TakeSnapshot();

  std::vector<Engine::Ref<Slots::UiOptionPushAlarmSlot>> _optionItems;
  std::vector<bool> _oldOptions;
  bool _hasSnapshot = false;
  OptionUpdateWait _updateWait;
  Rx::Disposable _scrollReset;
};

}  // namespace Zov::Scene::Ui::Content::Option
