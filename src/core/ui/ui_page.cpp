/*
 * Opens, shows, hides and closes the child frames of a page, taking each frame from the pool and
 * giving it back when it closes. Two records drive it: the table of opened frames, keyed by id,
 * and the back history, whose entries pair a form with the content it was shown with. Opening goes
 * through Show and SetTopUiFrameForm, closing through CloseUiFrameForm, and Back combines the two:
 * it closes the newest usable entry and shows the one below again. Frame callbacks may open or
 * close further frames, so loops that run them walk copies or check their index again. Frame ids
 * and the looked-up effect class are shared by all pages.
 */
#include "core/ui/ui_page.h"

#include "platform/widgets/template_state.h"

#include <optional>

#include "core/ui/frame_hand_out.h"
#include "core/ui/ui_effect_page.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_opening.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/scene_object_extension.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Vantel::Framework::UI {

namespace {

// State shared by all pages. The freed ids form a queue: returned ids join at the back and are
// taken from the front. The separate flag tells "not looked up yet" from "looked up and not
// found", which the optional alone could not.
struct IdState {
  int64_t _uiFrameId = 0;
  std::deque<int64_t> _freeIdSlots;
  bool effectTypeLooked = false;
  std::optional<std::type_index> _effectUiFrameType;
};

// Ids, free slots and the effect class live in one resettable object, so a reset restarts them
// together and no freed id outlives the counter it came from.
IdState& Ids() {
  static Engine::ResettableStatic<IdState> state("Vantel.Framework.UI.UiPage");
  return *state;
}

// The page-effect frame class, looked up by name once (per reset).
std::optional<std::type_index> EffectUiFrameType() {
  IdState& s = Ids();
  // The flag is set before the lookup, so a missing class is remembered too: later calls return
  // none without searching again until the state is reset.
  if (!s.effectTypeLooked) {
    s.effectTypeLooked = true;
    if (const auto* entry = Engine::TemplateTypes::Find(UiPage::EFFECT_UI_FRAME_TYPE); entry && entry->type) {
      s._effectUiFrameType = std::type_index(entry->type->type());
    }
  }
  return s._effectUiFrameType;
}

// The initializer runs while the program's statics are set up, which registers the names before a
// template needs them. The cast picks the setter among the overloads of Title.
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiFrame>().Property("Title", static_cast<void (UiFrame::*)(const std::string&)>(&UiFrame::Title));
  Engine::TemplateTypes::Register<UiPage>()
      .Inherits<UiFrame>()
      .Field("UiFrameContentRoot", &UiPage::UiFrameContentRoot)
      .Property("_openEffectType", &UiPage::openEffectType);
  return true;
}();

}  // namespace

// ---------------------------------------------------------------- forms

UiPage::UiFrameForm::UiFrameForm(std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
                                 const Engine::Ref<Engine::Transform>& parentTransform)
    : UiFrameForm(frameClass, parentPage, parentTransform, nullptr) {}

// The class is stored even when no frame can be made, so UiFrameType still answers while UiFrame
// gives none. AddNewForm relies on this: it checks the frame, not the form alone.
UiPage::UiFrameForm::UiFrameForm(std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
                                 const Engine::Ref<Engine::Transform>& parentTransform,
                                 const std::function<void(const Engine::Ref<UI::UiFrame>&)>& place)
    : _parentTransform(parentTransform), _uiFrameType(frameClass) {
  // The pool may give no handle, or a handle whose frame is gone; both end in the same error path
  // with no handle held and no id used up.
  _uiFrameObject = UiFramePool::GetUiFrameFromPool(frameClass, parentTransform);
  Engine::Ref<UI::UiFrame> frame = _uiFrameObject ? _uiFrameObject->Target() : Engine::Ref<UI::UiFrame>();
  if (!frame) {
    _uiFrameObject.reset();
    Debug::LogError("UiFrameForm: no frame of " + Engine::TypeFullName(frameClass) +
                    " could be made; check that the class is in the frame template list");
    return;
  }
  // Id, page and layer are set before the frame is activated and opened, so code run by those
  // steps already finds them.
  frame->SetId(AssingnedUiFrameId());
  frame->ParentPage(parentPage);
  Engine::Ref<Engine::SceneObject> o = frame->sceneObject();
  if (parentTransform && parentTransform->sceneObject()->layer() != o->layer()) {
    Extension::SceneObjectExtension::SetLayerRecursively(o, parentTransform->sceneObject()->layer());
  }
  // A frame handed out again is first set back to what it showed when first
  // made, so nothing of its last opening shows or answers a tap; a new one
  // is recorded as it stands once set up, before its first opening fills it.
  const bool handedOutBefore = Widgets::TemplateStateHolder::Restore(o);
  {
    // The guard lasts for this block alone, so it covers the activation and has ended before the
    // state is captured or the frame placed.
    const Widgets::TemplateState::Waking waking(o, !handedOutBefore);
    o->SetActive(true);
  }
  if (!handedOutBefore) Widgets::TemplateStateHolder::Capture(o);
  // Runs for new and reused frames alike, after the restore or capture, so a holder's placement is
  // not part of the recorded state.
  if (place) place(frame);
  frame->OnOpen();
}

// The frame can be destroyed while the handle is still held, so each caller has to test the result
// again instead of keeping an earlier answer.
Engine::Ref<UiFrame> UiPage::UiFrameForm::UiFrame() const {
  return _uiFrameObject ? _uiFrameObject->Target() : Engine::Ref<UI::UiFrame>();
}

bool UiPage::UiFrameForm::IsOpened() const {
  Engine::Ref<UI::UiFrame> frame = UiFrame();
  return frame && frame->IsOpened();
}

void UiPage::UiFrameForm::OnTopInStack() {
  Engine::Ref<UI::UiFrame> frame = UiFrame();
  if (!frame) return;
  frame->sceneObject()->SetActive(true);
  frame->transform()->SetAsLastSibling();
  frame->OnTop();
  frame->OnWakeUp();
}

// The handle, table entry and history entries stay, so OnTopInStack can show the same frame later.
// OnSleep runs on an object that is already inactive.
void UiPage::UiFrameForm::OnHidden() {
  Engine::Ref<UI::UiFrame> frame = UiFrame();
  if (!frame) return;
  if (auto o = frame->sceneObject()) o->SetActive(false);
  frame->OnSleep();
}

void UiPage::UiFrameForm::OnPopFromStack() {
  // A form already popped holds no handle, so popping it again does nothing.
  if (!_uiFrameObject) return;
  OnHidden();
  if (Engine::Ref<UI::UiFrame> frame = UiFrame()) {
    // The opening ends before OnClose, so a call sent for it no longer counts as current while the
    // frame closes. The release ends it once more, which has no effect by then.
    Opening::End(frame->sceneObject());
    frame->OnClose();
  }
  ReleaseUiFrameObject();
}

void UiPage::UiFrameForm::UpdateContent(const std::shared_ptr<IUiFrameContent>& content) {
  // An entry without content leaves the frame with what it holds; null does not clear it.
  if (!content) return;
  if (Engine::Ref<UI::UiFrame> frame = UiFrame()) {
    // Other content than the opening's own begins another opening.
    Opening::GiveContent(frame->sceneObject(), content);
    frame->SetContent(content);
  }
}

void UiPage::UiFrameForm::ReleaseUiFrameObject() {
  if (!_uiFrameObject) return;
  if (Engine::Ref<UI::UiFrame> frame = UiFrame()) {
    Opening::End(frame->sceneObject());
    ReturnUiFrameId(frame->Id());
  }
  // The handle leaves the member before the pool is called, so a release reached again from there
  // finds nothing to give back.
  std::shared_ptr<PooledObject<UI::UiFrame>> handle = std::move(_uiFrameObject);
  _uiFrameObject.reset();
  handle->RestoreToPool();
}

// ---------------------------------------------------------------- page

namespace {

// A page that holds open frames of its own keeps them, and its opening, when
// it is opened again: it is a place for them, not content of its own.
bool HoldsFrames(const Engine::Ref<UiFrame>& frame) {
  auto page = frame.As<UiPage>();
  return page && page->OpenedUiFrames().Count() > 0;
}

// An open frame handed out again goes through what a frame does between two
// openings: asleep (what its last use still waits for, a popup's answer,
// goes away unanswered) and closed (its per-opening state and bindings end),
// set back whole to what it showed as made, in a new opening, and opened
// again; its page or opener then shows and wakes it.
void CloseAndOpenAgain(const Engine::Ref<UiFrame>& frame) {
  Engine::Ref<Engine::SceneObject> o = frame->sceneObject();
  o->SetActive(false);
  frame->OnSleep();
  // The old opening ends before OnClose and the new one begins before activation and OnOpen, so
  // calls sent while the frame opens belong to the new one. Restore comes after OnClose, so
  // changes made while closing are set back as well.
  Opening::End(o);
  frame->OnClose();
  Widgets::TemplateStateHolder::Restore(o);
  Opening::Begin(o);
  o->SetActive(true);
  frame->OnOpen();
}

}  // namespace

// For a frame shown again without going through Show: it is woken here, but gets no OnTop, no
// content and no history entry.
void HandOutAgain(const Engine::Ref<UiFrame>& frame) {
  if (!frame || !frame->sceneObject()) return;
  CloseAndOpenAgain(frame);
  frame->OnWakeUp();
}

UiPage::UiPage(const UiPage& other)
    : UiFrame(other), UiFrameContentRoot(other.UiFrameContentRoot), _openEffectType(other._openEffectType) {}

UiPage::~UiPage() = default;

// Adds only the content root to what the base reports; frames held through forms and pool handles
// are not visited here.
void UiPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(UiFrameContentRoot);
}

// Ids are unique among open frames but reused over time. With 1, 2 and 3 open, closing 2 and then
// 1 queues them in that order, so the next three openings get 2, 1 and 4. An id kept after its
// frame has closed may therefore name another frame.
int64_t UiPage::AssingnedUiFrameId() {
  IdState& s = Ids();
  if (!s._freeIdSlots.empty()) {
    const int64_t id = s._freeIdSlots.front();
    s._freeIdSlots.pop_front();
    return id;
  }
  return ++s._uiFrameId;
}

void UiPage::ReturnUiFrameId(int64_t id) { Ids()._freeIdSlots.push_back(id); }

Engine::Ref<Engine::Transform> UiPage::ContentRoot() {
  if (!UiFrameContentRoot) UiFrameContentRoot = transform();
  return UiFrameContentRoot;
}

// Made on first use, as are the history, the top cell and the disposable group, so a page that
// hosts nothing can go without them. The table stays at the same address while the page lives.
UiPage::OpenedTable& UiPage::OpenedUiFrames() {
  if (!_openedUiFrames) _openedUiFrames = std::make_unique<OpenedTable>();
  return *_openedUiFrames;
}

UiPage::History& UiPage::PageHistory() {
  if (!_pageHistory) _pageHistory = std::make_unique<History>();
  return *_pageHistory;
}

UiPage::TopCell& UiPage::CurrentTopPage() {
  if (!_currentTopPage) _currentTopPage = std::make_unique<TopCell>();
  return *_currentTopPage;
}

// OnClose takes the group away, so the next call after a close makes a fresh one and a page opened
// again starts with no old subscriptions.
Rx::CompositeDisposable& UiPage::Disposable() {
  if (!_disposables) _disposables = std::make_unique<Rx::CompositeDisposable>();
  return *_disposables;
}

Rx::Observable<Engine::Ref<UiFrame>> UiPage::OnTopPageChangedObservable() {
  return CurrentTopPage()
      .Select([](const std::shared_ptr<HistoryItem>& entry) {
        return entry && entry->Form ? entry->Form->UiFrame() : Engine::Ref<UI::UiFrame>();
      })
      .Share();
}

// Announces history entries, not openings: a frame that is not back-enabled is missed, and one
// opened again while not the top is announced again. The entry is added before SetTopUiFrameForm
// runs, so a subscriber hears of it before its content is delivered.
Rx::Observable<std::type_index> UiPage::OnOpenPageTypeObservable() {
  return PageHistory().ObserveAdd().Select(
      [](const Rx::CollectionAddEvent<std::shared_ptr<HistoryItem>>& e) { return e.Value->Form->UiFrameType(); });
}

Rx::Observable<Engine::Ref<UiFrame>> UiPage::OnOpenPageObservable() {
  return PageHistory().ObserveAdd().Select(
      [](const Rx::CollectionAddEvent<std::shared_ptr<HistoryItem>>& e) { return e.Value->Form->UiFrame(); });
}

// A derived page can supply its own kind of form here; a null result, or a form without a frame,
// makes the opening fail with nothing added to the table.
std::shared_ptr<UiPage::IUiFrameForm> UiPage::CreateUiFrameForm(std::type_index frameClass,
                                                                 const Engine::Ref<UiPage>& parentPage,
                                                                 const Engine::Ref<Engine::Transform>& parentTransform) {
  return std::make_shared<UiFrameForm>(frameClass, parentPage, parentTransform);
}

// Gives a copy that shares ownership of the forms, so callbacks may change the table during a
// loop. A form in the copy may have been closed meanwhile, hence the IsOpened tests in the
// callers.
std::vector<std::shared_ptr<UiPage::IUiFrameForm>> UiPage::OpenedForms() {
  std::vector<std::shared_ptr<IUiFrameForm>> forms;
  for (const auto& [id, item] : OpenedUiFrames()) forms.push_back(item->Form);
  return forms;
}

std::shared_ptr<UiPage::IUiFrameForm> UiPage::AddNewForm(std::type_index frameClass) {
  std::shared_ptr<IUiFrameForm> form = CreateUiFrameForm(frameClass, Engine::Ref<UiPage>(this), ContentRoot());
  Engine::Ref<UI::UiFrame> frame = form ? form->UiFrame() : Engine::Ref<UI::UiFrame>();
  if (!frame) return nullptr;  // logged by the form; nothing changes
  // The default form has already run the frame's OnOpen, so the page's table does not list the
  // frame during that step. Adding it is what triggers OnChildrenOpen.
  OpenedUiFrames().Add(frame->Id(), std::make_shared<OpenedItem>(form));
  return form;
}

Engine::Ref<UiFrame> UiPage::Show(const std::shared_ptr<IUiFrameForm>& form, bool isExclusive,
                                  const std::shared_ptr<IUiFrameContent>& content, bool reuse) {
  Engine::Ref<UI::UiFrame> frame = form->UiFrame();
  if (!frame) return {};
  if (isExclusive) {
    // Walks a copy because OnHidden runs frame code that may open or close frames in this table.
    for (const auto& [id, item] : std::vector<std::pair<int64_t, std::shared_ptr<OpenedItem>>>(
             OpenedUiFrames().begin(), OpenedUiFrames().end())) {
      if (id != frame->Id()) item->Form->OnHidden();
    }
  }
  if (reuse) {
    const std::shared_ptr<HistoryItem> top = CurrentTopPage().Value();
    // The top frame opened again keeps its single entry, so one Back closes it. A page that holds
    // frames gets only the new content here, without OnTop or OnWakeUp.
    if (top && top->Form == form) {
      // Content given to the top frame is its content from now on, also
      // when the back key shows it again.
      if (content) top->Content = content;
      if (!HoldsFrames(frame)) {
        SetTopUiFrameForm(top);
      } else if (content) {
        form->UpdateContent(content);
      }
      return frame;
    }
  }
  // A reused form that is not the top gets a second entry: A, B, then A again gives the history A,
  // B, A. Back then closes A's form and removes the last entry; the first one remains without a
  // frame, and Back passes over it.
  auto entry = std::make_shared<HistoryItem>(form, content);
  // A frame that is not back-enabled still becomes the current top but never enters the history,
  // so CurrentTopPage and GetTop can name different frames.
  if (frame->IsEnableBackAction()) PageHistory().Add(entry);
  SetTopUiFrameForm(entry);
  return frame;
}

Engine::Ref<UiFrame> UiPage::OpenUiFrameInteranl(std::type_index frameClass, bool isExclusive,
                                                 const std::shared_ptr<IUiFrameContent>& content) {
  std::shared_ptr<IUiFrameForm> form = GetOpenedUiFrameFormByType(frameClass);
  if (!form) {
    form = AddNewForm(frameClass);
    if (!form) return {};
    return Show(form, isExclusive, content, false);
  }
  // Opened again while open: a frame is handed out again for what its
  // caller fills in next, as a new one would be (asleep, set back whole, a
  // new opening, then shown and woken); a page that holds frames keeps them.
  if (Engine::Ref<UI::UiFrame> frame = form->UiFrame(); frame && frame->sceneObject() && !HoldsFrames(frame)) {
    CloseAndOpenAgain(frame);
  }
  return Show(form, isExclusive, content, true);
}

Engine::Ref<UiFrame> UiPage::OpenNewUiFrameInternal(std::type_index frameClass, bool isExclusive,
                                                    const std::shared_ptr<IUiFrameContent>& content) {
  std::shared_ptr<IUiFrameForm> form = AddNewForm(frameClass);
  if (!form) return {};
  return Show(form, isExclusive, content, false);
}

void UiPage::SetTopUiFrameForm(const std::shared_ptr<HistoryItem>& entry) {
  if (!entry || !entry->Form) return;
  // Content goes first so that OnTop and OnWakeUp already find it. The top cell changes after the
  // frame is shown, so its subscribers meet a frame that has been activated and woken.
  entry->Form->UpdateContent(entry->Content);
  entry->Form->OnTopInStack();
  CurrentTopPage().SetValue(entry);
  OnSetTopUiFrameForm(entry);
}

bool UiPage::CloseUiFrame(int64_t id) {
  std::shared_ptr<IUiFrameForm> form = GetOpenedUiForm(id);
  if (!form) return false;
  return CloseUiFrameForm(form);
}

bool UiPage::CloseUiFrame(const Engine::Ref<UiFrame>& frame) {
  if (!frame) return false;
  return CloseUiFrame(frame->Id());
}

bool UiPage::CloseUiFrameForm(const std::shared_ptr<IUiFrameForm>& form) {
  if (!form) return false;
  bool result = false;
  if (Engine::Ref<UI::UiFrame> frame = form->UiFrame()) {
    const int64_t id = frame->Id();
    // Ids are shared by all pages, so the form of a frame opened by another page is not found here
    // and the result stays false.
    if (const auto* found = OpenedUiFrames().Find(id)) {
      std::shared_ptr<OpenedItem> item = *found;
      if (--item->RefCount <= 0) {
        // Removal comes before the pop: OnChildrenClose then still gets the frame, not yet closed,
        // and a close requested from the frame's own OnClose no longer finds the id and cannot pop
        // it twice.
        OpenedUiFrames().Remove(id);
        form->OnPopFromStack();
      }
      result = true;
    }
  }
  History& history = PageHistory();
  // Runs even when the form has lost its frame, so its entry still goes. Only the newest entry of
  // the form is removed.
  for (size_t i = history.Count(); i-- > 0;) {
    if (history[i]->Form == form) {
      history.RemoveAt(i);
      break;
    }
  }
  CurrentTopPage().SetValue(history.Count() > 0 ? history[history.Count() - 1] : nullptr);
  return result;
}

// Index 0 is the oldest entry. The index selects a form, not the entry to drop: with A, B, A,
// index 0 closes A and removes the last entry.
bool UiPage::CloseUiFrameForm(int historyIndex) {
  History& history = PageHistory();
  if (historyIndex < 0 || static_cast<size_t>(historyIndex) >= history.Count()) return false;
  return CloseUiFrameForm(history[static_cast<size_t>(historyIndex)]->Form);
}

bool UiPage::CloseAllUiFrameForms() {
  const bool any = OpenedUiFrames().Count() > 0;
  // The forms are popped while still listed, and the table is emptied afterwards in one step, so
  // OnChildrenClose is not called for them.
  for (const auto& form : OpenedForms()) form->OnPopFromStack();
  OpenedUiFrames().Clear();
  PageHistory().Clear();
  CurrentTopPage().SetValue(nullptr);
  return any;
}

Engine::Ref<IUiFrame> UiPage::GetTop() {
  History& history = PageHistory();
  if (history.Count() == 0) return {};
  const auto& last = history[history.Count() - 1];
  return last->Form ? Engine::Ref<IUiFrame>(last->Form->UiFrame()) : Engine::Ref<IUiFrame>();
}

std::shared_ptr<UiPage::IUiFrameForm> UiPage::GetOpenedUiForm(int64_t id) {
  const auto* found = OpenedUiFrames().Find(id);
  return found ? (*found)->Form : nullptr;
}

Engine::Ref<UiFrame> UiPage::GetOpened(int64_t id) {
  std::shared_ptr<IUiFrameForm> form = GetOpenedUiForm(id);
  return form ? form->UiFrame() : Engine::Ref<UI::UiFrame>();
}

std::shared_ptr<UiPage::IUiFrameForm> UiPage::GetOpenedUiFrameFormByType(std::type_index frameClass) {
  for (const auto& [id, item] : OpenedUiFrames()) {
    if (item->Form->UiFrameType() == frameClass) return item->Form;
  }
  return nullptr;
}

Engine::Ref<UiFrame> UiPage::GetOpened(std::type_index frameClass) {
  std::shared_ptr<IUiFrameForm> form = GetOpenedUiFrameFormByType(frameClass);
  return form ? form->UiFrame() : Engine::Ref<UI::UiFrame>();
}

// Appends to the caller's list without clearing it, which lets the recursion gather every level in
// one list. Own frames are added in a first pass, so a match on this page precedes one inside a
// child page.
void UiPage::GetAllOpenedUiFrameFormsByTypeInChidren(std::type_index frameClass,
                                                     std::vector<std::shared_ptr<IUiFrameForm>>& found) {
  const std::vector<std::shared_ptr<IUiFrameForm>> forms = OpenedForms();
  for (const auto& form : forms) {
    if (form->UiFrameType() == frameClass) found.push_back(form);
  }
  for (const auto& form : forms) {
    if (auto page = form->UiFrame().As<UiPage>()) page->GetAllOpenedUiFrameFormsByTypeInChidren(frameClass, found);
  }
}

std::vector<Engine::Ref<UiFrame>> UiPage::GetOpenedAll(std::type_index frameClass) {
  std::vector<std::shared_ptr<IUiFrameForm>> forms;
  GetAllOpenedUiFrameFormsByTypeInChidren(frameClass, forms);
  std::vector<Engine::Ref<UI::UiFrame>> out;
  for (const auto& f : forms) {
    if (auto frame = f->UiFrame()) out.push_back(frame);
  }
  return out;
}

void UiPage::ClearUiFormHistory() { PageHistory().Clear(); }

// ---------------------------------------------------------------- life cycle

void UiPage::OnOpen() {
  Rx::CompositeDisposable& group = Disposable();
  // The subscriptions hold the page weakly, so they do not keep it in memory. A page can still be
  // referenced after the engine has destroyed it, hence the IsAlive test as well.
  std::weak_ptr<Engine::Object> self = weak_from_this();
  auto page = [self]() -> UiPage* {
    auto keep = self.lock();
    return keep && keep->IsAlive() ? static_cast<UiPage*>(keep.get()) : nullptr;
  };
  // Both subscriptions belong to the group that OnClose disposes; otherwise a page opened a second
  // time would report each child twice. They are made before the base OnOpen, so children opened
  // from there on are reported.
  group.Add(OpenedUiFrames().ObserveAdd().Subscribe(
      [page](const Rx::DictionaryAddEvent<int64_t, std::shared_ptr<OpenedItem>>& e) {
        if (UiPage* p = page()) p->OnChildrenOpen(e.Value->Form->UiFrame());
      }));
  group.Add(OpenedUiFrames().ObserveRemove().Subscribe(
      [page](const Rx::DictionaryRemoveEvent<int64_t, std::shared_ptr<OpenedItem>>& e) {
        if (UiPage* p = page()) p->OnChildrenClose(e.Value->Form->UiFrame());
      }));
  PlayPageEffect(_openEffectType);
  UiFrame::OnOpen();
}

void UiPage::CallOnTop() {
  OnTopEvent.Invoke();
  for (const auto& form : OpenedForms()) {
    // An earlier child's callback may have closed this form, and then there would be no frame to
    // call.
    if (form->IsOpened()) form->UiFrame()->OnTop();
  }
}

void UiPage::CallOnWakeUp() {
  OnWakeUpEvent.Invoke();
  for (const auto& form : OpenedForms()) {
    if (form->IsOpened()) form->UiFrame()->OnWakeUp();
  }
}

void UiPage::CallOnSleep() {
  // Sleeping runs opposite to waking: the effect and the children stop first, and the page's own
  // listeners hear of it last.
  StopPageEffect();
  for (const auto& form : OpenedForms()) {
    if (form->IsOpened()) form->UiFrame()->OnSleep();
  }
  OnSleepEvent.Invoke();
}

void UiPage::OnTop() { CallOnTop(); }

// As a frame's: the state first, so a listener's own step stands.
void UiPage::OnWakeUp() {
  // Showing an awake page again calls OnTop and OnWakeUp, but only OnTop is passed on to the
  // children; waking needs a sleep in between.
  if (_isWakedUp) return;
  _isWakedUp = true;
  CallOnWakeUp();
}

void UiPage::OnSleep() {
  // Closing a page that is already hidden calls OnSleep again through OnHidden; this test keeps
  // the children and listeners from hearing it twice.
  if (!_isWakedUp) return;
  _isWakedUp = false;
  CallOnSleep();
}

void UiPage::OnClose() {
  if (_disposables) {
    // The group is moved out before it is disposed, so code run by the disposal that asks for
    // Disposable() gets a new group. Subscriptions end before the children close, and the base
    // closes last, when no child is left open.
    std::unique_ptr<Rx::CompositeDisposable> group = std::move(_disposables);
    group->Dispose();
  }
  CloseAllUiFrameForms();
  UiFrame::OnClose();
}

// True means the key was used up. A page with only A in its history closes A and returns true; the
// next call returns false, upon which a parent page running its own Back closes this page.
bool UiPage::Back() {
  if (!IsEnableBackAction() || PageHistory().Count() == 0) return false;
  History& history = PageHistory();
  for (size_t i = history.Count(); i-- > 0;) {
    // A child's Back that returned false may still have shortened the history, so the index is
    // tested again.
    if (i >= history.Count()) continue;
    std::shared_ptr<HistoryItem> entry = history[i];
    Engine::Ref<UI::UiFrame> frame = entry->Form ? entry->Form->UiFrame() : Engine::Ref<UI::UiFrame>();
    // Passes over entries whose frame was released, is not open or does not take the back key;
    // they stay in the history.
    if (!frame || !frame->IsEnableBackAction() || !entry->Form->IsOpened()) continue;
    // The child goes first, so a nested page uses the key for its own frames before it is closed
    // itself.
    if (frame->Back()) return true;
    // The frame may have closed itself within its Back although it returned false; the key then
    // counts as used, and no second frame is closed.
    if (!entry->Form || !entry->Form->UiFrame()) return true;
    if (!CloseUiFrameForm(entry->Form)) return false;
    const std::shared_ptr<HistoryItem> top = CurrentTopPage().Value();
    // CloseUiFrameForm only names the new top; this shows and wakes it with the content of its
    // entry.
    if (top && top->Form && top->Form->UiFrame()) SetTopUiFrameForm(top);
    return true;
  }
  return false;
}

// Climbs while each page is its parent's top, then starts Back from the highest one reached. With
// C on top of P and P on top of R, a call on C becomes R.Back(), which asks P and then C first. A
// page that is not its parent's top handles the key itself.
bool UiPage::BackReverse() {
  Engine::Ref<UiPage> parent = ParentPage();
  if (parent) {
    Engine::Ref<IUiFrame> top = parent->GetTop();
    if (top.IsSet() && top.InstanceId() == GetInstanceID()) return parent->BackReverse();
  }
  return Back();
}

// ---------------------------------------------------------------- page effect

void UiPage::PlayPageEffect(const std::string& effectType) {
  if (effectType.empty() || effectType == "None") return;
  std::optional<std::type_index> effectClass = EffectUiFrameType();
  if (!effectClass) return;
  _pooledObjectEffectFrame = UiFramePool::GetUiFrameFromPool(*effectClass, ContentRoot());
  if (!_pooledObjectEffectFrame) {
    Debug::LogError("The page effect frame " + Engine::TypeFullName(*effectClass) +
                    " does not exist; check the frame template list");
    return;
  }
  Engine::Ref<UI::UiFrame> effect = _pooledObjectEffectFrame->Target();
  if (!effect) return;
  std::weak_ptr<Engine::Object> self = weak_from_this();
  // The listener is added before the effect is activated and played, so an effect that closes at
  // once still reaches OnEndPageEffect. It holds the page weakly.
  _effectCloseListener = effect->OnCloseEvent.AddListener([self] {
    auto keep = self.lock();
    if (keep && keep->IsAlive()) static_cast<UiPage*>(keep.get())->OnEndPageEffect();
  });
  // The effect frame gets no id, table entry or history entry, so the queries, Back and
  // CloseAllUiFrameForms do not see it; only the handle tracks it.
  effect->sceneObject()->SetActive(true);
  if (auto page = effect.As<UiEffectPage>()) page->Play(effectType);
}

// Only asks the effect to close. The handle stays in place for OnEndPageEffect, which the close
// listener calls to return the frame to the pool.
void UiPage::StopPageEffect() {
  if (!_pooledObjectEffectFrame) return;
  if (Engine::Ref<UI::UiFrame> effect = _pooledObjectEffectFrame->Target()) effect->Close();
}

void UiPage::OnEndPageEffect() {
  if (!_pooledObjectEffectFrame) return;
  // Moving the handle out first makes a repeated call stop at the test above.
  std::shared_ptr<PooledObject<UI::UiFrame>> handle = std::move(_pooledObjectEffectFrame);
  _pooledObjectEffectFrame.reset();
  if (Engine::Ref<UI::UiFrame> effect = handle->Target(); effect && _effectCloseListener) {
    // The pool may hand this frame to another page; a listener left on it would call this page
    // when that use closes.
    effect->OnCloseEvent.RemoveListener(*_effectCloseListener);
  }
  _effectCloseListener.reset();
  handle->RestoreToPool();
}

Engine::Ref<UiFrame> UiPage::PageEffectFrame() const {
  return _pooledObjectEffectFrame ? _pooledObjectEffectFrame->Target() : Engine::Ref<UI::UiFrame>();
}

}  // namespace Vantel::Framework::UI
