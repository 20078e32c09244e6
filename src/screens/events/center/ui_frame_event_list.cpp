/*
 * Feeds the event cards to a scroll view that asks for them through callbacks. Set stores the
 * events and starts a build; the scroll view then takes one template entry per event and has each
 * row filled from the stored list by index. The list must therefore be replaced before the build
 * is started. The frame is the scroll view's controller from Awake until it is destroyed.
 */
#include "screens/events/center/ui_frame_event_list.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/content/event/center/ui_frame_event_list_item.h"

namespace Zov::Scene::Ui::Content::Event::Center {

namespace {
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

// Runs once at static initialisation and also registers the card's own types, which the list's
// template field refers to.
const bool kEventListTypes = [] {
  Engine::TemplateTypes::Register<UiFrameEventListRow>(UiFrameEventListRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>();
  Engine::TemplateTypes::Register<UiFrameEventList>(UiFrameEventList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiscrollview", &UiFrameEventList::uiscrollview)
      .Field("uiframeEventListItem", &UiFrameEventList::uiframeEventListItem);
  UiFrameEventListItem::RegisterTypes();
  return true;
}();
}  // namespace

// The row and its card are components of the same scene object.
Engine::Ref<UiFrameEventListItem> UiFrameEventListRow::Card() { return GetComponent<UiFrameEventListItem>(); }

UiFrameEventList::UiFrameEventList(const UiFrameEventList& other)
    : UiFrame(other), uiscrollview(other.uiscrollview), uiframeEventListItem(other.uiframeEventListItem) {}

// Detaches the controller here as well as in OnDestroy, so the scroll view does not keep a frame
// that ended without that call.
UiFrameEventList::~UiFrameEventList() {
  if (uiscrollview) uiscrollview->SetController(nullptr);
}

void UiFrameEventList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiscrollview), v(uiframeEventListItem);
}

void UiFrameEventList::Awake() {
  UiFrame::Awake();
  (void)kEventListTypes;
  if (uiframeEventListItem) uiframeEventListItem->sceneObject()->SetActive(false);
  if (uiscrollview) uiscrollview->Initialize(this);
}

void UiFrameEventList::OnDestroy() {
  if (uiscrollview) uiscrollview->SetController(nullptr);
  UiFrame::OnDestroy();
}

void UiFrameEventList::Set(const std::vector<Zov::Data::Target::EveneCenter::InformationPtr>& events) {
  // Worked out before _events is overwritten. Going from 5 events to 6 returns to the front, while
  // 5 to 5 refreshes with no move asked for. The first build counts as a change even when the list
  // is empty.
  const bool countChanged = !_built || events.size() != _events.size();
  _events = events;
  _built = true;
  if (uiscrollview) uiscrollview->BuildAndRefresh(countChanged ? Location::Front : Location::None);
}

void UiFrameEventList::ResetPosition() {
  if (uiscrollview) uiscrollview->To(Location::Front);
}

std::vector<Engine::Ref<UiFrameEventListItem>> UiFrameEventList::VisibleCards() const {
  std::vector<Engine::Ref<UiFrameEventListItem>> cards;
  if (!uiscrollview) return cards;
  for (int i = 0; i < uiscrollview->ItemCount(); ++i) {
    auto row = uiscrollview->GetSceneObjectByIndex(i);
    // An index without a row object, or a row without a card, is left out, so positions in the
    // result need not match event indices.
    if (auto card = row ? row->GetComponent<UiFrameEventListItem>() : Engine::Ref<UiFrameEventListItem>()) {
      cards.push_back(card);
    }
  }
  return cards;
}

void UiFrameEventList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!uiframeEventListItem) return;
  // The same template is entered once per event; the number of entries is what gives the list its
  // length.
  for (size_t i = 0; i < _events.size(); ++i) buildMeta.push_back(uiframeEventListItem);
}

void UiFrameEventList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiFrameEventListRow>();
  auto card = row ? row->Card() : Engine::Ref<UiFrameEventListItem>();
  // The index comes from the scroll view, so it is checked against the current list before use.
  if (!card || index < 0 || static_cast<size_t>(index) >= _events.size()) return;
  // A reused card: every part is set again, the centre's own choices too.
  card->Set(_events[static_cast<size_t>(index)]);
  card->SetActiveMoveButton(false);
  card->SetOnMoveEventPage(nullptr);
}

}  // namespace Zov::Scene::Ui::Content::Event::Center
