// The slots' drawings in the look test: the required-resource view short
// and enough, in both of its modes.
#include "looks.h"

#include <memory>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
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
}

const LookArea kSlots(AddSlotLooks);

}  // namespace
}  // namespace UiWidgetsTest
