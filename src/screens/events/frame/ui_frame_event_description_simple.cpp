/*
 * Sets a title and a text and keeps a row of icons that moves between two lists: ActiveIconList
 * while shown, _pooledIcons while hidden. SetContent parks the shown icons first and then sets
 * both texts, and the caller chains AddIcon for the new row. SetTitle and SetDescription alone
 * leave the icons as they are.
 */
#include "screens/events/frame/ui_frame_event_description_simple.h"

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "screens/events/slot/ui_event_description_icon.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

const bool kDescriptionSimpleTypes = [] {
  using F = UiFrameEventDescriptionSimple;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &F::labelTitle)
      .Field("labelDescription", &F::labelDescription)
      .Field("gridIcon", &F::gridIcon)
      .Field("iconTemplate", &F::iconTemplate);
  return true;
}();

// A null text hides the label; an empty string still shows it, only blank.
void DescriptionShow(const Engine::Ref<Widgets::Label>& label, const std::string* text) {
  if (!label) return;
  label->sceneObject()->SetActive(text != nullptr);
  if (text) label->text(*text);
}

}  // namespace

// Neither icon list is copied, since a clone would otherwise hold and park the icons of its
// source.
UiFrameEventDescriptionSimple::UiFrameEventDescriptionSimple(const UiFrameEventDescriptionSimple& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelTitle(other.labelTitle),
      labelDescription(other.labelDescription),
      gridIcon(other.gridIcon),
      iconTemplate(other.iconTemplate) {}

UiFrameEventDescriptionSimple::~UiFrameEventDescriptionSimple() = default;

void UiFrameEventDescriptionSimple::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // The pool is visited along with the shown icons, so parked ones are reported too.
  v(labelTitle), v(labelDescription), v(gridIcon), v(iconTemplate), v(ActiveIconList), v(_pooledIcons);
}

void UiFrameEventDescriptionSimple::Awake() {
  UiFrame::Awake();
  (void)kDescriptionSimpleTypes;
  DescriptionShow(labelTitle, nullptr);
  DescriptionShow(labelDescription, nullptr);
  if (iconTemplate) iconTemplate->sceneObject()->SetActive(false);
}

UiFrameEventDescriptionSimple& UiFrameEventDescriptionSimple::SetContent(const std::string& title,
                                                                         const std::string& description) {
  PushAll();
  return SetTitle(title).SetDescription(description);
}

UiFrameEventDescriptionSimple& UiFrameEventDescriptionSimple::SetTitle(const std::string& title) {
  DescriptionShow(labelTitle, &title);
  return *this;
}

UiFrameEventDescriptionSimple& UiFrameEventDescriptionSimple::SetDescription(const std::string& description) {
  DescriptionShow(labelDescription, &description);
  return *this;
}

UiFrameEventDescriptionSimple& UiFrameEventDescriptionSimple::AddIcon(const std::string& iconName,
                                                                      const std::string& title) {
  Engine::Ref<Icon> icon;
  // Icons are taken from the back: after A, B and C were parked in that order, the next call
  // reuses C.
  if (!_pooledIcons.empty()) {
    icon = _pooledIcons.back();
    _pooledIcons.pop_back();
  } else if (iconTemplate) {
    const auto parent = gridIcon ? gridIcon->transform() : transform();
    if (auto copy = Engine::Instantiate(iconTemplate->sceneObject(), parent, false)) icon = copy->GetComponent<Icon>();
  }
  // With an empty pool and no usable template nothing is added, and the chain of calls can still
  // go on.
  if (!icon) return *this;
  DevKit_::UI_::HandOutOwnClone(icon);
  if (gridIcon) icon->transform()->SetParent(gridIcon->transform(), false);
  // A reused icon may still carry the place of its last use, so position and scale are reset
  // before the grid lays the row out again.
  icon->transform()->localPosition(Engine::Vector3{0, 0, 0});
  icon->transform()->localScale(Engine::Vector3{1, 1, 1});
  icon->Set(iconName, title);
  ActiveIconList.push_back(icon);
  if (gridIcon) gridIcon->Reposition();
  return *this;
}

// Each icon leaves the active list before it is parked, so it is never in both lists. Empty
// references are dropped instead of pooled, which keeps AddIcon from drawing one later.
void UiFrameEventDescriptionSimple::PushAll() {
  while (!ActiveIconList.empty()) {
    auto icon = ActiveIconList.front();
    ActiveIconList.erase(ActiveIconList.begin());
    if (!icon) continue;
    DevKit_::UI_::ParkOwnClone(icon);
    _pooledIcons.push_back(icon);
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
