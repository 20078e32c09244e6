/*
 * Keeps the popups and their two background panels in drawing order by rewriting sibling indices
 * under one content root. InitializePage first moves both panels beside the popups, since sibling
 * indices only compare children of the same parent. OnSetTopUiFrameForm then rebinds the
 * background click, copies the page history newest first into _workList, and hands out indices
 * downward from the top popup's own. _workList is scratch space, filled and emptied within that
 * one call.
 */
#include "ui/framework/ui_popup_page.h"

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_framework_seams.h"

namespace Zov::Scene::Ui {

namespace {
// Registration is a side effect of initializing this constant; the returned bool only gives the
// lambda something to initialize.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupPage>()
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("panelTouchBackground", &UiPopupPage::panelTouchBackground)
      .Field("panelBackground", &UiPopupPage::panelBackground)
      .Field("uibuttonBackground", &UiPopupPage::uibuttonBackground);
  return true;
}();

constexpr const char* kTriggerTarget = "Popup";

// A null item, or content that is not a UiPopupPage::Property, counts as not asking for the dim.
bool AsksForDim(const std::shared_ptr<Vantel::Framework::UI::UiPage::HistoryItem>& item) {
  auto property = item ? std::dynamic_pointer_cast<UiPopupPage::Property>(item->Content) : nullptr;
  return property && !property->IsHideBackground;
}

// The caller counts down one index per popup and panel, so it can pass zero when the top popup
// starts low among its siblings; such indices are held at 0.
void MoveTo(const Engine::Ref<Engine::Transform>& t, int index) {
  if (t) t->SetSiblingIndex(std::max(index, 0));
}
}  // namespace

// _workList is left out: a copy starts with it empty.
UiPopupPage::UiPopupPage(const UiPopupPage& other)
    : UiShellPageForZov(other),
      panelTouchBackground(other.panelTouchBackground),
      panelBackground(other.panelBackground),
      uibuttonBackground(other.uibuttonBackground) {}

// A new Ref field must be passed to the visitor here too. _workList is not, as it holds items only
// during OnSetTopUiFrameForm.
void UiPopupPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(panelTouchBackground);
  v(panelBackground);
  v(uibuttonBackground);
}

void UiPopupPage::InitializePage() {
  UiShellPageForZov::InitializePage();
  _workList.clear();
  // Siblings of the popups, so that sibling order places them between popups.
  if (panelTouchBackground) panelTouchBackground->transform()->SetParent(ContentRoot(), false);
  if (panelBackground) panelBackground->transform()->SetParent(ContentRoot(), false);
  OnOpenEvent.AddListener([] { ReportTriggerUI(kTriggerTarget, true); });
  OnCloseEvent.AddListener([] {
    ReportTriggerUI(kTriggerTarget, false);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AllPopupClosed>()});
  });
}

void UiPopupPage::OnSetTopUiFrameForm(const std::shared_ptr<HistoryItem>& item) {
  Engine::Ref<Vantel::Framework::UI::UiFrame> frame = item && item->Form ? item->Form->UiFrame() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
  auto property = item ? std::dynamic_pointer_cast<Property>(item->Content) : nullptr;
  Engine::Ref<PopupContent> popup = frame.As<PopupContent>();

  if (uibuttonBackground) {
    // The handler captures this popup's frame, so it is replaced or cleared at each change of the
    // top; otherwise a click could still close the popup that was on top before.
    if (popup && property && property->IsCloseOnClickBackground) {
      uibuttonBackground->onClick.Set([frame] {
        if (frame) frame->Close();
      });
    } else {
      uibuttonBackground->onClick.Clear();
    }
  }

  _workList.clear();
  History& history = PageHistory();
  // The last history entry is taken as the top popup, so the walk runs from the end and _workList
  // starts with it.
  for (size_t i = history.Count(); i-- > 0;) _workList.push_back(history[i]);

  bool anyDim = false;
  // One popup anywhere in the history is enough to keep the dim active, even when the top one does
  // not ask for it.
  for (const auto& entry : _workList) anyDim = anyDim || AsksForDim(entry);
  if (panelBackground) panelBackground->sceneObject()->SetActive(anyDim);

  if (frame) {
    // Example with B over A and B at index 3. If only A asks for the dim: B 3, touch panel 2, A 1,
    // dim 0. If B asks: B 3, touch panel 2, dim 1, A 0.
    int index = frame->transform()->GetSiblingIndex();
    bool dimPlaced = false;
    bool first = true;
    for (const auto& entry : _workList) {
      Engine::Ref<Vantel::Framework::UI::UiFrame> f = entry->Form ? entry->Form->UiFrame() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
      if (f) MoveTo(f->transform(), index);
      if (first) {
        first = false;
        --index;
        if (panelTouchBackground) MoveTo(panelTouchBackground->transform(), index);
      }
      // Only the first asking entry from the top places the dim; older ones that ask stay below it
      // and share it.
      if (!dimPlaced && AsksForDim(entry)) {
        --index;
        if (panelBackground) MoveTo(panelBackground->transform(), index);
        dimPlaced = true;
      }
      --index;
    }
  }
  // Drops the shared pointers, so closed popups' history items are not kept alive by this page.
  _workList.clear();
  UiShellPageForZov::OnSetTopUiFrameForm(item);
}

}  // namespace Zov::Scene::Ui
