// The more-packages popup and its row.
#include "screens/store/package/ui_popup_more_package.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

using MorePackagePopup = UiPopupMorePackage;
using MorePackageRow = UiPopupMorePackageItem;

// Connects a popup to a scroll view for which it is also the controller. InitializePage hides the
// row template, hands the popup to the scroll view and binds the close button, and the destructor
// takes the controller away again. In between, the scroll view calls back for its data, which
// stays empty, and for each row to update, which is forwarded to the row's Set.
const bool kMorePackageTypes = [] {
  Engine::TemplateTypes::Register<MorePackagePopup>(MorePackagePopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &MorePackagePopup::labelTitle)
      .Field("buttonClose", &MorePackagePopup::buttonClose)
      .Field("scrollview", &MorePackagePopup::scrollview)
      .Field("scrollviewitem", &MorePackagePopup::scrollviewitem);
  Engine::TemplateTypes::Register<MorePackageRow>(MorePackageRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelSuperPackage", &MorePackageRow::labelSuperPackage)
      .Field("item", &MorePackageRow::item)
      .Field("labelName", &MorePackageRow::labelName)
      .Field("widgetDiscount", &MorePackageRow::widgetDiscount)
      .Field("labelDiscount", &MorePackageRow::labelDiscount);
  return true;
}();

}  // namespace

// _built isn't copied and starts false, so a copy makes its own scroll view setup with itself as
// the controller.
MorePackagePopup::UiPopupMorePackage(const UiPopupMorePackage& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      scrollview(other.scrollview), scrollviewitem(other.scrollviewitem) {}

MorePackagePopup::~UiPopupMorePackage() {
  // Initialize was given a bare this, which doesn't keep the popup alive; without this reset the
  // scroll view could call a destroyed controller.
  if (scrollview) scrollview->SetController(nullptr);
}

void MorePackagePopup::InitializePage() {
  PopupContent::InitializePage();
  // The setup below runs once per popup; a second call ends here after the base class's part.
  if (_built) return;
  _built = true;
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
  Engine::Ref<MorePackagePopup> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Leaves the passed vector as it came, so no row data is added.
void MorePackagePopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>&) {}

void MorePackagePopup::OnUpdateScrollViewInstance(int, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // An item of another type gives an empty Ref and is skipped.
  if (auto row = item.As<MorePackageRow>()) row->Set();
}

void MorePackagePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(scrollview), v(scrollviewitem);
}

MorePackageRow::UiPopupMorePackageItem(const UiPopupMorePackageItem& other)
    : IScrollViewItem(other), labelSuperPackage(other.labelSuperPackage), labelName(other.labelName),
      labelDiscount(other.labelDiscount), item(other.item), widgetDiscount(other.widgetDiscount) {}

void MorePackageRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelSuperPackage), v(labelName), v(labelDiscount), v(item), v(widgetDiscount);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
