#pragma once
// The rescue signal event's information screen: a paged description of the
// event's categories with an indicator and two cursor buttons, and the main
// rewards of wrecked ships and of lawless ships. It shows table and setting
// data only and sends no web call.
#include <cstdint>
#include <memory>
#include <vector>

#include <string>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_appearance.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct event_baseTableItem;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
template <class TItem>
class UiFrameItemPool;
}  // namespace Zov::Scene::Ui::Utility

namespace Zov::Scene::Ui::Content::Event::RescueSignal {

// One main reward: the item's icon with its tooltip and its name.
class UiFrameRescueSignalReward : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.RescueSignal.UiFrameRescueSignalReward";
  UiFrameRescueSignalReward() = default;
  UiFrameRescueSignalReward(const UiFrameRescueSignalReward& other);
  ~UiFrameRescueSignalReward() override;

  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Label> labelName;

  Engine::Ref<UiFrameRescueSignalReward> Set(int32_t item_id);
  int32_t ItemId() const { return _itemId; }
  // The list a drag on the icon scrolls.
  Engine::Ref<Widgets::ScrollView> dragScrollView;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  IconHandle<UiIconItem> _icon;
  int32_t _itemId = 0;
};

class UiEventRescueSignal : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.RescueSignal.UiEventRescueSignal";
  static constexpr const char* kWreckedReward = "WRECKED_SHIP_MAIN_REWARD";
  static constexpr const char* kLawlessReward = "LAWLESSNESS_SHIP_MAIN_REWARD";

  UiEventRescueSignal() = default;
  UiEventRescueSignal(const UiEventRescueSignal& other);
  ~UiEventRescueSignal() override;

  // The page's widgets, taken by name from its look as it opens (none while
  // the look is missing).
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeftCursor, buttonRightCursor;
  Engine::Ref<Widgets::Grid> gridShipwreckRewards, gridShiplawlessRewards;
  Engine::Ref<Zov::Scene::Ui::Utility::UiIndicater> indicator;
  Engine::Ref<Widgets::Table> tableCategory;
  Engine::Ref<Widgets::CenterOnChild> uicenteronchildCategory;
  Engine::Ref<UiFrameRescueSignalReward> uiframeShipwreckReward, uiframeShiplawlessReward;
  Engine::Ref<Widgets::ScrollView> uiscrollviewCategory;

  // The look the page's widgets live in.
  static std::string GetAppearanceName() { return "rescue_signal"; }
  // The named widget(s) of that kind in the page's look.
  template <class T>
  Engine::Ref<T> Get(const std::string& name) {
    return _appearance ? _appearance->Get<T>(name) : Engine::Ref<T>();
  }
  template <class T>
  std::vector<Engine::Ref<T>> GetArray(const std::string& name) {
    return _appearance ? _appearance->GetArray<T>(name) : std::vector<Engine::Ref<T>>();
  }

  // Keeps the event and titles the content shell with its name.
  Engine::Ref<UiEventRescueSignal> Set(int32_t event_code);
  int ViewPage() const { return _viewPage; }
  std::vector<Engine::Ref<UiFrameRescueSignalReward>> WreckedRewards() const;
  std::vector<Engine::Ref<UiFrameRescueSignalReward>> LawlessRewards() const;

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FillRewards(Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameRescueSignalReward>* pool, const char* setting,
                   const Engine::Ref<Widgets::Grid>& grid, const Engine::Ref<Widgets::ScrollView>& drag);
  void CenterViewPage();
  void TakeWidgets();
  int PageCount() const;

  int32_t _eventCode = 0;
  Zov::Table::RowRef<Zov::Table::event_baseTableItem> _eventTable;
  int _viewPage = 0;
  // The centre component the page's callback was added to.
  Engine::Ref<Widgets::CenterOnChild> _centerBound;
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearanceLoader> _appearanceLoader;
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearance> _appearance;
  std::shared_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameRescueSignalReward>> _wreckedPool, _lawlessPool;
};

}  // namespace Zov::Scene::Ui::Content::Event::RescueSignal
