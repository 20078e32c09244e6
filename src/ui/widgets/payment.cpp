#include "ui/widgets/payment.h"

#include <map>

#include "platform/engine/object.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Scene::Ui {

IPaymentItem::~IPaymentItem() = default;

std::shared_ptr<IPaymentItem> Payment::GetOrMake(const std::type_info& type,
                                                 const std::function<std::shared_ptr<IPaymentItem>()>& make) {
  static Engine::ResettableStatic<std::map<std::string, std::shared_ptr<IPaymentItem>>> items(
      "Zov.Scene.Ui.Payment");
  auto& item = (*items)[Engine::TypeFullName(type)];
  if (!item) item = make();
  return item;
}

}  // namespace Zov::Scene::Ui
