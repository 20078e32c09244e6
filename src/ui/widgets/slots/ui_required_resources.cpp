/*
 * Compares the owned total of one resource with a need, writes both into a label and keeps the
 * fill button active only while the total falls short. UpdateUi works all of this out anew on each
 * call; nothing here listens to the inventory, so the view stays as the last call left it. A tap
 * on the button opens the resource store and then hands it the type and the list of short
 * resources from that call.
 */
#include "ui/widgets/slots/ui_required_resources.h"

#include <memory>
#include <string>

#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiRequiredResources>(UiRequiredResources::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("_mode", &UiRequiredResources::_mode)
      .Field("_type", &UiRequiredResources::_type)
      .Field("_label", &UiRequiredResources::_label)
      .Field("_buttonFill", &UiRequiredResources::_buttonFill);
  return true;
}();

// Absent resource data counts as 0 owned, so a need above 0 then shows as short.
int64_t Owned(Data::EResourceType type) {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

void OpenResourceStore(Data::EResourceType type, const UiRequiredResources::LowResources& lowResources) {
  auto screen = UI_::FrameClassByName(UiRequiredResources::kResourceStore);
  if (!screen) return;
  auto store = UI_::OpenContent(*screen, UI_::ContentDataOf(Zov::Extension::ToLocalize(UiRequiredResources::kTextStoreTitle)));
  if (!store) return;
  auto content = std::make_shared<UiRequiredResources::StoreContent>();
  content->type = type;
  content->lowResources = lowResources;
  store->SetContent(content);
}
}  // namespace

void UiRequiredResources::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_label);
  v(_buttonFill);
}

Engine::Ref<UiRequiredResources> UiRequiredResources::UpdateUi(int64_t need, const LowResources& lowResources) {
  Engine::Ref<UiRequiredResources> self(this);
  if (need < 0) return self;
  const int64_t owned = Owned(_type);
  isEnough = owned >= need;
  if (_label) {
    if (_mode == Mode::OwnedNeed) {
      // A need of 0 stays plain, although isEnough is true for any total from 0 up. A need of 500
      // takes kColorShort with 200 owned and kColorEnough with 500.
      const int needColor = need == 0 ? kColorPlain : (isEnough ? kColorEnough : kColorShort);
      _label->Set(_label->GetColorString(needColor) + XUtil::GetStrNumberWithKMB(need) + "[-]" +
                  _label->GetColorString(kColorPlain) + " / " + XUtil::GetStrNumberWithKMB(owned) + "[-]");
    } else {
      _label->SetNeed(owned, need, 2);
    }
  }
  if (_buttonFill) {
    _buttonFill->sceneObject()->SetActive(!isEnough);
    // The action captures the type and the list by value, so a later tap does not depend on the
    // caller's vector still existing.
    const Data::EResourceType type = _type;
    Extension::SetClickEvent(_buttonFill, [type, lowResources] { OpenResourceStore(type, lowResources); });
  }
  return self;
}

}  // namespace Zov::Scene::Ui::Content
