// The day tab of the seven-day and comeback mission frames.
#include "screens/rewards/ui_frame_day_item.h"

#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem {

namespace {

using DayTab = UiFrameDayItem;

// The lambda runs during static initialisation, so the type and its fields are registered as a
// side effect; the bool exists to give it something to initialise.
const bool kDayTabTypes = [] {
  Engine::TemplateTypes::Register<DayTab>(DayTab::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("scrollviewitemDay", &DayTab::scrollviewitemDay)
      .Field("toggle", &DayTab::toggle)
      .Field("widgetOff", &DayTab::widgetOff)
      .Field("spriteIconLock", &DayTab::spriteIconLock)
      .Field("labelDay", &DayTab::labelDay)
      .Field("widgetIconNew", &DayTab::widgetIconNew)
      .Field("labelNew", &DayTab::labelNew);
  return true;
}();

// An empty reference is skipped, so a template that lacks the part still works.
template <class C>
void DayTabShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

DayTab::UiFrameDayItem(const UiFrameDayItem& other)
    : IScrollViewItem(other), scrollviewitemDay(other.scrollviewitemDay), toggle(other.toggle),
      widgetOff(other.widgetOff), widgetIconNew(other.widgetIconNew), spriteIconLock(other.spriteIconLock),
      labelDay(other.labelDay), labelNew(other.labelNew) {}

// The mark's letter is a literal rather than a text id, so it is set once here and
// SetEnableNewIcon has just visibility to change.
void DayTab::Awake() {
  IScrollViewItem::Awake();
  Zov::Scene::Ui::Extension::SetText(labelNew, "N");
}

DayTab& DayTab::SetDay(int32_t day) {
  Zov::Scene::Ui::Extension::SetText(labelDay, Zov::Text::Format(Zov::Extension::ToLocalize(102284), day));
  return *this;
}

DayTab& DayTab::SetEnableNewIcon(bool enableIcon) {
  DayTabShow(widgetIconNew, enableIcon);
  return *this;
}

// widgetOff and toggle are opposites: SetLock(true) shows the first and hides the second, which
// leaves no toggle to press, and SetLock(false) swaps them back. The icon is switched through its
// own enabled flag, not its scene object.
DayTab& DayTab::SetLock(bool isLock) {
  DayTabShow(widgetOff, isLock);
  DayTabShow(toggle, !isLock);
  if (spriteIconLock) spriteIconLock->enabled(isLock);
  return *this;
}

// A reference added to the class needs a line here, in the copy constructor and in the
// registration to be treated like the others.
void DayTab::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitemDay);
  v(toggle);
  v(widgetOff);
  v(widgetIconNew);
  v(spriteIconLock);
  v(labelDay);
  v(labelNew);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem
