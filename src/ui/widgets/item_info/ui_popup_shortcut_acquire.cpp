/*
 * Lists the shortcut_acquire rows of one item in a scroll view. InitializePage hides the row
 * template and hands the popup to the scroll view as its controller; SetContent then stores the
 * rows in _list and rebuilds. During the rebuild the scroll view calls back for its entries and
 * fills an instance by index. Both callbacks read _list, so it has to be assigned before the
 * rebuild starts.
 */
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

#include "data/state/state_seams.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
// The initializer runs for its side effect, registering both types during static initialization;
// the bool only gives it something to initialize.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupShortcutAcquireitem>(UiPopupShortcutAcquireitem::FullName)
      .Field("spriteIcon", &UiPopupShortcutAcquireitem::spriteIcon)
      .Field("labelDesc", &UiPopupShortcutAcquireitem::labelDesc)
      .Field("buttonMove", &UiPopupShortcutAcquireitem::buttonMove)
      .Field("labelMove", &UiPopupShortcutAcquireitem::labelMove);
  Engine::TemplateTypes::Register<UiPopupShortcutAcquire>(UiPopupShortcutAcquire::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupShortcutAcquire::buttonClose)
      .Field("labelTitle", &UiPopupShortcutAcquire::labelTitle)
      .Field("labelDesc", &UiPopupShortcutAcquire::labelDesc)
      .Field("labelAcquirePath", &UiPopupShortcutAcquire::labelAcquirePath)
      .Field("scrollview", &UiPopupShortcutAcquire::scrollview)
      .Field("scrollviewitem", &UiPopupShortcutAcquire::scrollviewitem);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;
}  // namespace

// ---- row ----

void UiPopupShortcutAcquireitem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteIcon);
  v(labelDesc);
  v(buttonMove);
  v(labelMove);
}

// This caption is the same for every row, so it is set once here and not on each fill.
void UiPopupShortcutAcquireitem::Awake() { SetText(labelMove, Zov::Extension::ToLocalize(kTextMove)); }

void UiPopupShortcutAcquireitem::Set(const Table::shortcut_acquireTableItem& row) {
  SetText(labelDesc, Zov::Extension::ToLocalize(row.DESC_));
  Extension::SetIconBase(spriteIcon, row.ICON);
  if (!buttonMove) return;
  // A SHORTCUT of 0 means there is nowhere to go. Both outcomes are written, so an instance filled
  // again does not keep the earlier row's state.
  buttonMove->sceneObject()->SetActive(row.SHORTCUT != 0);
  // The click handler outlives this call, so it takes copies of the two numbers and no reference
  // to the row.
  const int32_t type = row.SHORT_CUT_TYPE;
  const int32_t shortcut = row.SHORTCUT;
  buttonMove->onClick.Set([type, shortcut] {
    // Closing comes first: the other way round, a popup opened by the shortcut would be closed as
    // well.
    UI_::CloseAllPopUp();
    Data::RunShortcut(type, shortcut);
  });
}

// ---- popup ----

UiPopupShortcutAcquire::UiPopupShortcutAcquire(const UiPopupShortcutAcquire& other)
    : PopupContent(other),
      IScrollViewController(),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelDesc(other.labelDesc),
      labelAcquirePath(other.labelAcquirePath),
      scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem) {}

void UiPopupShortcutAcquire::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelDesc);
  v(labelAcquirePath);
  v(scrollview);
  v(scrollviewitem);
}

void UiPopupShortcutAcquire::InitializePage() {
  PopupContent::InitializePage();
  if (buttonClose) buttonClose->onClick.Set([this] { Close(); });
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelDesc, Zov::Extension::ToLocalize(kTextDesc));
  SetText(labelAcquirePath, Zov::Extension::ToLocalize(kTextAcquirePath));
  // The template only serves as the source of the rows and must not show as a row itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
}

void UiPopupShortcutAcquire::SetContent(int32_t item) {
  _list = Table::Manager::shortcut_acquire.GetShortcutKeys(item);
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

void UiPopupShortcutAcquire::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // The same template is pushed once per row: three rows give three equal entries, told apart
  // later by their index alone.
  for (size_t i = 0; i < _list.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void UiPopupShortcutAcquire::OnUpdateScrollViewInstance(int index,
                                                        const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // An index outside the current list, or a row reference that is empty, leaves the instance as it
  // was.
  if (index < 0 || static_cast<size_t>(index) >= _list.size() || !_list[index]) return;
  if (auto row = item.As<UiPopupShortcutAcquireitem>()) row->Set(*_list[index]);
}

}  // namespace Zov::Scene::Ui::Content::Popup
