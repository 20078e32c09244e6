// The slots' drawings in the look test: the required-resource view short
// and enough, in both of its modes; the conditional slot covering its
// locked piece.
#include "looks.h"

#include <memory>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager.h"
#include "ui/widgets/slots/ui_condition.h"
#include "ui/widgets/slots/ui_required_resources.h"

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
      false);
  looks[typeid(Content::UiCondition)] = {{"", Nothing}};
}

const LookArea kSlots(AddSlotLooks);

}  // namespace
}  // namespace UiWidgetsTest
