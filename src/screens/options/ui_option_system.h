#pragma once
// The system options: sound, graphics, interface, convenience and the two
// display options the server keeps. Every switch takes effect at once on the
// device; the server hears of the options once, when the page closes, and
// only when a switch differs from what the page found on opening. A page
// opened while that call is still out waits for it under the input lock.
#include <map>
#include <memory>
#include <string>
#include <vector>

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
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Rx {
template <class T>
class Subject;
struct Unit;
}  // namespace Rx

namespace Zov::Scene::Ui::Content::Option {
class UiOptionSystem;
}

namespace Zov::Scene::Ui::Content::Option::Datas {

// One group or item of the page.
struct Systemdata {
  enum class etype : int32_t { none = 0, OnOffType = 1, OnThreeSelectType = 2, OnButtonType = 3, OnTwoSelectType = 4 };
  Zov::Data::SystemOptionType type = Zov::Data::SystemOptionType::sound;
  std::string title;
  etype uiType = etype::none;
};

}  // namespace Zov::Scene::Ui::Content::Option::Datas

namespace Zov::Scene::Ui::Content::Option::Slots {

// One item: an on/off toggle, a choice of three or of two, or a button.
class UiOptionSystemItemSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.Slots.UiOptionSystemItemSlot";
  UiOptionSystemItemSlot() = default;
  UiOptionSystemItemSlot(const UiOptionSystemItemSlot& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> OnOffType;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> OnThreeSelectType, OnTwoSelectType;
  Engine::Ref<DevKit_::Button_::ElementButton> OnButtonType;
  Engine::Ref<Widgets::Label> titleText;

  void Init(const Datas::Systemdata& data, const Engine::Ref<UiOptionSystem>& page);
  void AllDeactive();
  void Refresh();
  void OnToggle(bool toggle);
  void OnToggleSelect(int index, bool change);
  void OnSetClickEvent();
  const Datas::Systemdata& Data() const { return _data; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<UiOptionSystem> _OptionSystem;
  Datas::Systemdata _data;
};

// One group: its title and its items, made once.
class UiOptionSystemSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.Slots.UiOptionSystemSlot";
  UiOptionSystemSlot() = default;
  UiOptionSystemSlot(const UiOptionSystemSlot& other);

  Engine::Ref<Widgets::Label> _TitleLabel;
  Engine::Ref<Widgets::Grid> _Grid;
  Engine::Ref<UiOptionSystemItemSlot> sample;

  void Init(const Datas::Systemdata& data, const std::vector<Datas::Systemdata>& listdata,
            const Engine::Ref<UiOptionSystem>& page);
  void MakeList();
  void Refresh();
  const std::vector<Engine::Ref<UiOptionSystemItemSlot>>& Items() const { return item_list; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiOptionSystemItemSlot>> item_list;
  Datas::Systemdata _data;
  std::vector<Datas::Systemdata> _listdata;
  Engine::Ref<UiOptionSystem> _OptionSystem;
};

}  // namespace Zov::Scene::Ui::Content::Option::Slots

namespace Zov::Scene::Ui::Content::Option {

class UiOptionSystem : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionSystem";
  static constexpr int32_t kTextTitle = 101057;
  UiOptionSystem() = default;
  UiOptionSystem(const UiOptionSystem& other);
  ~UiOptionSystem() override;

  Engine::Ref<Slots::UiOptionSystemSlot> sample;
  Engine::Ref<Widgets::Table> _UiTable;
  Engine::Ref<Widgets::ScrollView> _ScrollView;

  // Makes the group slots the first time, then lays them out from the top.
  void SetContent();
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void onChange(const Datas::Systemdata& data, int value);
  void onChange(const Datas::Systemdata& data, bool isOn);
  void onChangeClick(const Datas::Systemdata& data);
  void Refresh();
  const std::vector<Engine::Ref<Slots::UiOptionSystemSlot>>& Slots() const { return item_list; }

  // Whether the update sent at a closing is still out, and the stream that
  // says each time one completes. They outlive the page that sent the call.
  static bool IsWaitingResponse();
  static Rx::Subject<Rx::Unit>& SyncOptionWithServer();

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void initalizeData();
  void TakeSnapshot();

  std::vector<Datas::Systemdata> titles;
  std::map<Zov::Data::SystemOptionType, std::vector<Datas::Systemdata>> bodys;
  std::vector<Engine::Ref<Slots::UiOptionSystemSlot>> item_list;
  std::vector<bool> _oldOptions;
  bool _hasSnapshot = false;
  OptionUpdateWait _updateWait;
  Rx::Disposable _scrollReset;
};

}  // namespace Zov::Scene::Ui::Content::Option
