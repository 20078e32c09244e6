/*
 * Fills a popup with one row per technology of a group, showing each one's grade, description and
 * power. InitializePage must run first, because it builds the row pool from the template, and Set
 * does nothing but clear the old rows without that pool. OnOpen borrows the technology icon that
 * Set then draws the group on, and OnClose gives it back. Rows move between the pool and the list
 * of shown rows, so a later Set can use them again.
 */
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"

#include "data/state/base/technology_data.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

namespace {

using TechListRow = UiLaboratoryTechListItem;
using TechListSelf = UiPopupLaboratoryTechList;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// The initializer runs during static initialization, so both types are registered without an
// explicit call. The field strings are lookup keys separate from the C++ names: renaming a member
// leaves its key unchanged.
const bool kTechListTypes = [] {
  Engine::TemplateTypes::Register<TechListRow>(TechListRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelLevel", &TechListRow::labelLevel)
      .Field("labelName", &TechListRow::labelName)
      .Field("labelPower", &TechListRow::labelPower);
  Engine::TemplateTypes::Register<TechListSelf>(TechListSelf::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &TechListSelf::buttonClose)
      .Field("labelTitle", &TechListSelf::labelTitle)
      .Field("labelName", &TechListSelf::labelName)
      .Field("widgetIcon", &TechListSelf::widgetIcon)
      .Field("labelSkillInfoTitle", &TechListSelf::labelSkillInfoTitle)
      .Field("labelSkillPowerTitle", &TechListSelf::labelSkillPowerTitle)
      .Field("uiscrollview", &TechListSelf::uiscrollview)
      .Field("grid", &TechListSelf::grid)
      .Field("uiframeItem", &TechListSelf::uiframeItem);
  return true;
}();

}  // namespace

// Without a table row the grade and power both fall back to 0, and without a group the description
// is empty. Every label is written on each call, so a reused row keeps no text from its previous
// technology.
void TechListRow::Set(const Data::Technology& technology) {
  const auto* row = technology.TableItem();
  const int32_t grade = row ? row->GRADE : 0;
  X::SetText(labelLevel, X::ToLevel(grade));
  auto* group = technology.Group();
  X::SetText(labelName, group ? group->GetDesc(grade) : std::string());
  X::SetText(labelPower, "+" + X::ToNumberWithComma(static_cast<int64_t>(row ? row->INF : 0)));
}

void TechListRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelLevel);
  v(labelName);
  v(labelPower);
}

// Only the widget references are copied. The pool, the shown rows and the borrowed icon start
// empty, so a copy has to build its own pool in InitializePage and doesn't share rows with the
// source.
TechListSelf::UiPopupLaboratoryTechList(const UiPopupLaboratoryTechList& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelName(other.labelName),
      labelSkillInfoTitle(other.labelSkillInfoTitle),
      labelSkillPowerTitle(other.labelSkillPowerTitle),
      widgetIcon(other.widgetIcon),
      uiscrollview(other.uiscrollview),
      grid(other.grid),
      uiframeItem(other.uiframeItem) {}
TechListSelf::~UiPopupLaboratoryTechList() = default;

void TechListSelf::InitializePage() {
  PopupContent::InitializePage();
  if (uiframeItem) {
    // The template only serves as the pool's source, so it is hidden to keep it from appearing as
    // an extra row.
    uiframeItem->sceneObject()->SetActive(false);
    _objectPool = std::make_shared<Utility::UiFrameItemPool<TechListRow>>(uiframeItem);
  }
  X::SetLocalized(labelTitle, kTextTitle);
  X::SetLocalized(labelSkillInfoTitle, kTextInfo);
  X::SetLocalized(labelSkillPowerTitle, kTextPower);
  auto self = Engine::Ref<TechListSelf>(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

void TechListSelf::OnOpen() {
  PopupContent::OnOpen();
  // A group under research shows its research timer on the list's icon.
  if (auto icon = TechTree::TakePopupTechIcon(_pooledIcon, widgetIcon, transform())) icon->SetShowTimer(true);
}

// The icon goes back before the base class closes. Shown rows are not returned here; Clear does
// that, at the latest on the next Set.
void TechListSelf::OnClose() {
  TechTree::ReturnPopupTechIcon(_pooledIcon);
  PopupContent::OnClose();
}

// Empty while no icon is held, as before OnOpen, so callers must test the result.
Engine::Ref<TechTree::UiIconTech> TechListSelf::PooledIcon() const {
  return _pooledIcon ? _pooledIcon->Target() : Engine::Ref<TechTree::UiIconTech>();
}

void TechListSelf::Clear() {
  if (_objectPool) {
    for (const auto& row : _pooledItems) {
      if (row) _objectPool->Push(row);
    }
  }
  _pooledItems.clear();
}

// Clearing comes first, so a null group leaves an empty list, while the name and icon keep what
// they showed before.
void TechListSelf::Set(Data::TechnologyGroup* group) {
  Clear();
  if (!group || !_objectPool) return;
  const auto* row = group->TableItem();
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  // Drawn only if the icon is already held: a Set made before OnOpen fills the rows but leaves the
  // icon alone.
  if (auto icon = PooledIcon()) icon->Set(group);
  for (const auto* technology : group->Technologies()) {
    if (!technology) continue;
    auto item = _objectPool->Pop(grid ? grid.As<Engine::Component>() : Engine::Ref<Engine::Component>());
    if (!item) continue;
    // The name is the row's index, taken before the row is added: three rows become "0", "1" and
    // "2". Null technologies are skipped without leaving a gap in the numbering.
    item->sceneObject()->name(std::to_string(_pooledItems.size()));
    _pooledItems.push_back(item);
    item->Set(*technology);
  }
  // Layout waits until all rows are in, and the scroll position is reset last so that it applies
  // to the finished grid.
  if (grid) grid->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
}

void TechListSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  for (auto* r : {&labelTitle, &labelName, &labelSkillInfoTitle, &labelSkillPowerTitle}) v(*r);
  v(widgetIcon);
  v(uiscrollview);
  v(grid);
  v(uiframeItem);
  // Shown rows are held outside the template's fields, so they are visited one by one.
  for (auto& row : _pooledItems) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
