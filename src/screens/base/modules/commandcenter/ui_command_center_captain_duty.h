#pragma once
// The captain duty page: the station's standing duties (positions), one row
// per duty with its effects, opened once the player's recorded force reaches
// the duty's requirement; an open duty holds one captain, assigned through
// the captain choice popup and removed after a box. Open it as content
// titled 102873, then SetFocus with a duty group.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "data/tables/row_ref.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct skill_job_listTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
}

namespace Zov::Scene::Ui::Content::Module::CommandCenter {

class UiCommandCenterCaptainDutyItemEffectInfo : public Vantel::Framework::UI::UiFrame,
                                                 public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterCaptainDutyItemEffectInfo";
  UiCommandCenterCaptainDutyItemEffectInfo() = default;
  UiCommandCenterCaptainDutyItemEffectInfo(const UiCommandCenterCaptainDutyItemEffectInfo& other);

  Engine::Ref<Widgets::Label> labelEffectName, labelEffect;
  int32_t _margin = 0;
  Engine::Ref<Widgets::Widget> _cachedWidget;

  int32_t WidgetHeight();
  Engine::Ref<UiCommandCenterCaptainDutyItemEffectInfo> Set(const std::string& name, const std::string& value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Wake();
  bool _woken = false;
};

// What a duty hands the captain choice popup (reached by its class name and
// the message "SetCaptainList"): the duty's group, the list key of the
// captain holding it now (empty for none), and what runs with the chosen list
// key.
struct CaptainPositionChoice {
  int32_t skillJobGroup = 0;
  std::string firstSelectHeroListKey;
  std::function<void(const std::string&)> onSelectHero;
};

class UiCommandCenterCaptainDutyItem
    : public Vantel::Framework::UI::UiFrame,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::IconCaptainDuty>,
      public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterCaptainDutyItem";
  static constexpr const char* kSelectPopup = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainSelectPosition";
  static constexpr const char* kSelectMessage = "SetCaptainList";
  using EffectInfo = UiCommandCenterCaptainDutyItemEffectInfo;

  UiCommandCenterCaptainDutyItem() = default;
  UiCommandCenterCaptainDutyItem(const UiCommandCenterCaptainDutyItem& other);
  ~UiCommandCenterCaptainDutyItem() override;

  Engine::Ref<Widgets::Sprite> spritePositionIcon;
  Engine::Ref<Widgets::Label> labelDutyName;
  Engine::Ref<Widgets::Widget> widgetCaptainPosition;
  Engine::Ref<UiCaptain> captainPosition;
  Engine::Ref<Widgets::Widget> widgetPlusIcon, widgetEffectList;
  Engine::Ref<EffectInfo> uiframeEffectInfo;
  Engine::Ref<Widgets::Table> tableEffectList;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRemovePosition;
  Engine::Ref<Widgets::Label> labelRemovePositionButton;
  Engine::Ref<Widgets::Widget> widgetCover, widgetLock, widgetDutyStatus;
  Engine::Ref<Widgets::Label> labelDutyStatus;
  Engine::Ref<Widgets::Widget> _cachedWidget;
  Zov::Table::RowRef<Zov::Table::skill_job_listTableItem> _skillJobListTableItem;
  std::vector<Engine::Ref<EffectInfo>> _visibleEffectItems, _poolEffectItems;
  int32_t _defaultWidgetHeight = 0;

  int32_t NeedForce() const;
  bool ShouldOpen() const;
  int32_t GroupId() const;

  Engine::Ref<UiCommandCenterCaptainDutyItem> Set(const Zov::Table::skill_job_listTableItem* row);
  Engine::Ref<UiCommandCenterCaptainDutyItem> Refresh();
  void OnClickRemovePosition();
  void OnClickPosition(const std::string& captainKey, const std::string& captainListKey);
  // What the choice popup hands back: the chosen captain's list key.
  void SelectCaptain(const std::string& listKey);
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Wake();
  void SendPosition(const std::string& heroId, int32_t position, int32_t toastText);
  bool _woken = false;
};

class UiCommandCenterCaptainDuty : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterCaptainDuty";
  static constexpr int32_t kTextTitle = 102873;
  using Item = UiCommandCenterCaptainDutyItem;

  UiCommandCenterCaptainDuty() = default;
  UiCommandCenterCaptainDuty(const UiCommandCenterCaptainDuty& other);
  ~UiCommandCenterCaptainDuty() override;

  Engine::Ref<Widgets::Widget> widgetDutyList;
  Engine::Ref<Item> uiframeDuty;
  Engine::Ref<Widgets::ScrollView> uiscrollviewDutyList;
  Engine::Ref<Widgets::Table> tableDutyList;
  std::vector<Engine::Ref<Item>> _dutyList;
  // The tables' load the duty rows were built from (Table::Manager::LoadCount).
  uint64_t _dutyListLoads = 0;

  Engine::Ref<UiCommandCenterCaptainDuty> SetFocus(int32_t groupId);
  void Refresh();

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  struct Watches;
  std::shared_ptr<Watches> _watches;
};

}  // namespace Zov::Scene::Ui::Content::Module::CommandCenter
