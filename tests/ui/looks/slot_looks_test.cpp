// The slots' drawings in the look test: the required-resource view short
// and enough, in both of its modes; the conditional slot covering its
// locked piece; the ship count list with three kinds.
#include "looks.h"

#include <memory>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/ship_tables.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/slots/ui_condition.h"
#include "ui/widgets/slots/ui_required_resources.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/slots/ui_select_ship.h"

namespace UiWidgetsTest {
namespace {

void Own(int64_t mineral) {
  auto resources = std::make_shared<Zov::Data::Target::Resources>();
  resources->mineral.normal = mineral;
  Zov::Data::Manager::Common::SetResources(resources);
}

void AddSlotLooks(Looks& looks) {
  namespace Content = Zov::Scene::Ui::Content;
  using Required = Content::UiRequiredResources;
  looks[typeid(Required)] = {
      {"", [](const Ref<UiFrame>& f) {
         Own(999);
         f.As<Required>()->UpdateUi(5000, {{Zov::Data::EResourceType::mineral, 4001}});
       }},
      {"enough", [](const Ref<UiFrame>& f) {
         Own(2'345'678'901);
         f.As<Required>()->UpdateUi(1'250'000, {});
       }},
      {"need", [](const Ref<UiFrame>& f) {
         Own(999);
         auto view = f.As<Required>();
         view->_mode = Required::Mode::Need;
         view->UpdateUi(5000, {});
       }},
  };
  // The slot reads its row when it is made, before any fill runs: the row of
  // the template's key (0) is loaded with the looks. Its piece is a
  // required-resource view, shown locked under the cover.
  Zov::Table::Manager::ui_open.LoadTable(
      R"([{"KEY":0, "_NAME":100001, "UI_TYPE":"Zov.Scene.Ui.Content.UiRequiredResources", "CODE":13001,
           "VALUE":10, "_DESC1":100001, "NOT_OPEN":"lock"}])",
      true);
  looks[typeid(Content::UiCondition)] = {{"", Nothing}};
  // A fresh list view per drawing (Set adds rows after the ones there), laid
  // out by its owner once the rows are set.
  looks[typeid(Content::UiSelectShip)] = {
      {"", [](const Ref<UiFrame>& f) {
         using Select = Content::UiShipSlider::Select;
         auto list = f.As<Content::UiSelectShip>();
         // The look test files no ship pictures: the rows draw their icons' frames.
         if (auto sample = list->_listView->sample) {
           if (auto row = sample->sceneObject()->GetComponent<Content::UiShipSlider>()) row->_iconShip->SpriteIcon = {};
         }
         // The kinds' rows, so that the icons show their grades.
         Zov::Table::Manager::unit_ship.LoadTable(
             R"([{"KEY":101, "KIND":1, "GRADE":1}, {"KEY":102, "KIND":2, "GRADE":3}, {"KEY":103, "KIND":3, "GRADE":5}])",
             true);
         list->_listView->RemoveAll();
         list->Set({std::make_shared<Select>(101, 50, 0), std::make_shared<Select>(102, 20, 5),
                    std::make_shared<Select>(103, 1'200, 1'200)});
         list->_listView->Refresh();
       }},
  };
}

const LookArea kSlots(AddSlotLooks);

}  // namespace
}  // namespace UiWidgetsTest
