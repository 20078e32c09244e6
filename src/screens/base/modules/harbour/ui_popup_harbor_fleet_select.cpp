// The fleet preset list popup.
#include "screens/base/modules/harbour/ui_popup_harbor_fleet_select.h"

#include "core/util/game/game_enums.h"
#include "data/records/fleet_records.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/engine/destroy_batch.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/harbour/ui_harbor_preset_creater.h"
#include "screens/base/modules/harbour/ui_module_harbor.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Module::Harbor {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using Popup = UiPopupHarborFleetSelect;
using PopupHarborFleetSelectRow = UiPopupHarborFleetSelectItem;

// Initialising this constant is what registers the two types, each under its FullName with its
// fields listed by name. The popup's originHeight and itemSetList stay out of the list because
// they are filled at run time.
const bool kSelectTypes = [] {
  Engine::TemplateTypes::Register<PopupHarborFleetSelectRow>(PopupHarborFleetSelectRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelNumber", &PopupHarborFleetSelectRow::labelNumber)
      .Field("labelName", &PopupHarborFleetSelectRow::labelName)
      .Field("button", &PopupHarborFleetSelectRow::button);
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("contentRoot", &Popup::contentRoot)
      .Field("gridTrans", &Popup::gridTrans)
      .Field("ItemSet", &Popup::ItemSet)
      .Field("labelTitle", &Popup::labelTitle)
      .Field("labelOk", &Popup::labelOk)
      .Field("buttonOk", &Popup::buttonOk)
      .Field("buttonClose", &Popup::buttonClose);
  return true;
}();

// Closes the list and opens the creator on the slot (a saved preset or an empty one).
template <class Arg>
void OpenCreator(const Engine::Ref<Popup>& popup, const Arg& arg) {
  // Arg is either a slot index counted from 0 or a saved preset record, and its type picks the
  // SetContent overload of the creator page.
  if (popup) popup->Close();
  auto page = Zov::UI_::OpenContent<UiHarborPresetCreater>(ToLocalize(102513));
  if (page) page->SetContent(arg);
}

}  // namespace

// Takes the number as displayed, counted from 1. Escaping keeps brackets in a name, such as
// [FFDB41], from being read as a colour code.
void PopupHarborFleetSelectRow::Set(const std::string& name, int32_t number) {
  // A preset's name is the player's text.
  X::SetText(labelName, name.empty() ? ToLocalize(103141) + " " + std::to_string(number) : Widgets::EscapeMarkup(name));
  X::SetText(labelNumber, std::to_string(number));
}

// Hands the row's references to the visitor, after those of the base class. A new Engine::Ref
// member needs its own line here.
void PopupHarborFleetSelectRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelNumber);
  v(labelName);
  v(button);
}

// Copies the template fields and leaves originHeight and itemSetList at their defaults, so a copy
// measures its own height in InitializePage and does not share rows with its source.
Popup::UiPopupHarborFleetSelect(const UiPopupHarborFleetSelect& other)
    : PopupContent(other), contentRoot(other.contentRoot), gridTrans(other.gridTrans), ItemSet(other.ItemSet),
      labelTitle(other.labelTitle), labelOk(other.labelOk), buttonOk(other.buttonOk), buttonClose(other.buttonClose) {}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  // Measured here, before Refresh changes the height. Refresh adds to this base, so repeated
  // refreshes do not make the popup grow.
  if (contentRoot) originHeight = contentRoot->height();
  X::SetLocalized(labelTitle, 102513);
  X::SetLocalized(labelOk, 101656);
  // ItemSet serves as the template for the rows: it stays hidden, and Refresh switches on each
  // clone it makes.
  if (ItemSet) ItemSet->sceneObject()->SetActive(false);
  Engine::Ref<Popup> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  if (buttonOk) X::SetClickEvent(buttonOk, close);
  if (buttonClose) X::SetClickEvent(buttonClose, close);
  // This binding is how the answer to the request in SetContent reaches the screen: the event
  // leads to Refresh. It holds from wake-up to sleep.
  EventHandlerExtensions::BindEvent<Data::Target::FleetPresetList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
}

void Popup::SetContent() {
  // Hidden until Refresh turns it on again, so the popup does not show an unfilled list while the
  // request is out.
  if (contentRoot) contentRoot->sceneObject()->SetActive(false);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CommanderGetFleetPresets>());
}

// Rebuilds the list in two passes: first a row per slot as if it were empty, then the saved
// presets written over the rows they belong to.
void Popup::Refresh() {
  // Drops the old row references before their objects are destroyed below; the second pass also
  // relies on positions starting from 0.
  itemSetList.clear();
  if (contentRoot) contentRoot->sceneObject()->SetActive(true);
  if (gridTrans) {
    // One compaction of the world's lists for the whole clearing, not one per row.
    Engine::DestroyBatch batch;
    auto t = gridTrans->transform();
    // Runs from the last child down, because an immediate destroy shortens the child list and
    // would shift the indices still to come.
    for (int i = t->childCount() - 1; i >= 0; --i) {
      if (auto child = t->GetChild(i)) Engine::ObjectOps::DestroyImmediate(child->sceneObject());
    }
  }
  const int32_t n = UiModuleHarbor::PresetSlotCount();
  const int32_t cell = gridTrans ? static_cast<int32_t>(gridTrans->cellHeight) : 0;
  // The height grows by one cell per slot: a base of 200 with 3 slots and cells of 60 gives 380. A
  // negative slot count adds nothing.
  if (contentRoot) contentRoot->height(originHeight + std::max(n, 0) * cell);
  auto presets = Data::Manager::Common::FleetPresets();
  Engine::Ref<Popup> self(this);
  for (int32_t p = 0; p < n; ++p) {
    if (!ItemSet || !gridTrans) break;
    auto row = Engine::Instantiate(ItemSet, gridTrans->transform());
    if (!row) continue;
    row->sceneObject()->SetActive(true);
    row->Set(presets ? presets->GetPresetName(p) : std::string(), p + 1);
    // The handler takes p by value, so each row keeps its own slot, from 0, while the row displays
    // p + 1.
    if (row->button) X::SetClickEvent(row->button, [self, p] { OpenCreator(self, p); });
    itemSetList.push_back(row);
  }
  if (presets) {
    for (size_t i = 0; i < itemSetList.size(); ++i) {
      const auto preset = presets->GetPreset(static_cast<int32_t>(i));
      if (!preset) continue;
      itemSetList[i]->Set(preset->fleet_name, preset->preset_number + 1);
      if (itemSetList[i]->button) {
        // The record is copied into the handler, so a later click does not depend on the preset
        // still being in the store.
        X::SetClickEvent(itemSetList[i]->button, [self, saved = *preset] { OpenCreator(self, saved); });
      }
    }
  }
  // Laid out once, after the rows exist and have been switched on.
  if (gridTrans) gridTrans->Reposition();
}

// Also visits the rows made at run time, which are not among the registered fields.
void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(contentRoot);
  v(gridTrans);
  v(ItemSet);
  v(labelTitle);
  v(labelOk);
  v(buttonOk);
  v(buttonClose);
  for (auto& row : itemSetList) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Module::Harbor
