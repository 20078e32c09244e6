/*
 * Shows the store's toasts as child views of one page, and runs the ordered popup queue from
 * another. While the toast page is open, a store callback leads each queue change to
 * UpdateToassMessage, which opens the view and notes its type under the frame's id. When that view
 * closes, OnChildrenClose uses the note to find the category and calls GoToNext for it. The
 * ordered page leaves its queue to a driver that it opens and closes along with itself.
 */
#include "ui/framework/ui_toast_page.h"

#include "core/util/debug/debug.h"
#include "data/store/local/ordered_toast.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiToastPage>().Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<UiOrderedToastPage>().Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

namespace Toast = Zov::Data::Local::ToastMessage;

// The frame class registered under a view's full name.
std::optional<std::type_index> ViewClass(const std::string& name) {
  // The class is looked up by name at run time, so a view type whose class is not registered gives
  // none, and the caller drops the toast.
  const auto* entry = Engine::TemplateTypes::Find(name);
  if (!entry || !entry->type) return std::nullopt;
  return std::type_index(entry->type->type());
}
}  // namespace

// ---- UiToastPage ----

UiToastPage::UiToastPage(const UiToastPage& other) : UiPageForZov(other) {}

void UiToastPage::OnOpen() {
  UiPageForZov::OnOpen();
  // A page opened again without a close keeps its one callback; a second registration would handle
  // each change twice.
  if (_onChange) return;
  Engine::Ref<UiToastPage> self(this);
  _onChange = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>(
      [self](const Zov::Data::Local::ITargetDataPtr& target) {
        if (self) self->UpdateToassMessage(target);
      });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Toast::Target::TargetToastMessage>(_onChange);
}

void UiToastPage::OnClose() {
  UiPageForZov::OnClose();
  if (!_onChange) return;
  // Removal needs the same callback object that OnOpen added. The reset afterwards lets the next
  // OnOpen register again.
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Toast::Target::TargetToastMessage>(_onChange);
  _onChange.reset();
}

void UiToastPage::UpdateToassMessage(const Zov::Data::Local::ITargetDataPtr& target) {
  auto toasts = std::dynamic_pointer_cast<Toast::Target::TargetToastMessage>(target);
  // Passes over targets of another type, and a toast target that is no longer the store's current
  // one.
  if (!toasts || toasts != Toast::ToastMessage::GetTarget()) return;
  const Toast::ToastCategory category = toasts->OpenCategory();
  const auto state = toasts->OpenStates().find(category);
  // The change may also have closed the category, and then there is nothing to open.
  if (state == toasts->OpenStates().end() || !state->second.IsOpen) return;
  const auto data = Toast::ToastMessage::GetData(category);
  if (!data || !data->UiType) return;
  const std::optional<std::type_index> viewClass = ViewClass(data->UiType->Name);
  Engine::Ref<Vantel::Framework::UI::UiFrame> view;
  if (viewClass) {
    // Back on top of the layer, then the view on this page.
    Engine::Ref<UiRoot> root = UiRoot::Instance();
    if (root && root->UncontrollerbleLayer) root->UncontrollerbleLayer->OpenUiFrame<UiToastPage>(false);
    view = OpenNewUiFrame(*viewClass, false);
  }
  if (view) {
    // The frame id is the key because OnChildrenClose receives just the frame and has to get from
    // it to the category.
    _views[view->Id()] = data->UiType;
    return;
  }
  // The toast counts as showing until its view closes, which it never will:
  // it is dropped so that the rest of its category still shows.
  Debug::LogErrorFormat("UiToastPage: no toast view {0} could be opened; the toast is dropped.", data->UiType->Name);
  Toast::ToastMessage::GoToNext(category);
}

void UiToastPage::OnChildrenClose(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  UiPageForZov::OnChildrenClose(frame);
  // A closing child that is not in the map, or an empty frame, moves the Center category on.
  Toast::ToastCategory category = Toast::ToastCategory::Center;
  if (frame) {
    if (auto it = _views.find(frame->Id()); it != _views.end()) {
      category = it->second->CloseCategory();
      _views.erase(it);
    }
  }
  Toast::ToastMessage::GoToNext(category);
}

Engine::Ref<UiToastPage> UiToastPage::ToastView() {
  auto layer = Zov::UI_::Uncontrollerble();
  if (!layer) return {};
  Engine::Ref<UiToastPage> page = layer->OpenUiFrame<UiToastPage>(false);
  // The page is opened before the categories are moved on, since it hears of queue changes only
  // through the callback that OnOpen registers.
  for (int32_t category = 0; category < Toast::kToastCategoryCount; ++category) {
    Toast::ToastMessage::GoToNext(static_cast<Toast::ToastCategory>(category));
  }
  return page;
}

// ---- UiOrderedToastPage ----

Engine::Ref<UiOrderedToastPage> UiOrderedToastPage::OrderedToastView() {
  auto layer = Zov::UI_::Uncontrollerble();
  return layer ? layer->OpenUiFrame<UiOrderedToastPage>(false) : Engine::Ref<UiOrderedToastPage>();
}

UiOrderedToastPage::UiOrderedToastPage() : _driver(std::make_unique<Zov::Data::Local::OrderedToast::OrderedToastDriver>()) {}
// A copied page gets a driver of its own, so two pages never share the state of one queue run.
UiOrderedToastPage::UiOrderedToastPage(const UiOrderedToastPage& other)
    : UiPageForZov(other), _driver(std::make_unique<Zov::Data::Local::OrderedToast::OrderedToastDriver>()) {}
// Defined here because the header only declares the driver class, and the unique_ptr needs the
// full type to delete it.
UiOrderedToastPage::~UiOrderedToastPage() = default;

void UiOrderedToastPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The base class's open and close events start and stop the driver, so the page needs no OnOpen
  // or OnClose override.
  OnOpenEvent.AddListener([this] { _driver->Open(); });
  OnCloseEvent.AddListener([this] { _driver->Close(); });
}

bool UiOrderedToastPage::IsFollowing() const { return _driver->IsFollowing(); }

}  // namespace Zov::Scene::Ui
