#pragma once
// A page: a frame that hosts other frames. Every screen is a tree of pages
// and frames. A page opens a child frame by its class: the frame comes from
// the frame pool, is placed under the page's content root, gets an id from
// one counter shared by all pages and enters the page's table of opened
// frames. The page keeps a back history of the back-enabled frames it
// showed and its current top, and passes its own life-cycle steps on to its
// opened children. Opening exclusively hides every other frame of the page;
// the back key and a frame's own Close are answered from the history.
//
// Order of calls when frame B opens exclusively while A is the top: B is
// taken from the pool, parented, given its id and page, activated and
// opened; the page's OnChildrenOpen(B); A (and every other opened frame) is
// deactivated and put to sleep; B's history entry is appended when B is
// back-enabled; B gets its content, is activated, made the last sibling, and
// gets OnTop and OnWakeUp; the current top becomes B's entry; then
// OnSetTopUiFrameForm. Back closes B with A below: B.Back() (false), the
// page's OnChildrenClose(B), B deactivated, asleep, closed, its id freed, back
// to the pool, its last history entry removed; then A is shown again the
// same way (content re-delivered, OnTop, OnWakeUp).
#include <functional>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "platform/rx/reactive_collection.h"
#include "platform/rx/reactive_dictionary.h"
#include "platform/rx/reactive_property.h"

namespace Vantel::Framework::UI {

class UiPage : public UiFrame {
 public:
  // Full name of the page-effect frame class, looked up in the type registry.
  static constexpr const char* EFFECT_UI_FRAME_TYPE = "Zov.Scene.Ui.Content.UiEffect.UiEffectUiPage";

  // One frame instance from its opening to its release.
  class IUiFrameForm {
   public:
    virtual ~IUiFrameForm() = default;
    virtual std::type_index UiFrameType() const = 0;
    // The frame, or none (never made, released or destroyed).
    virtual Engine::Ref<UI::UiFrame> UiFrame() const = 0;
    virtual bool IsOpened() const = 0;
    // Activates the frame, makes it the last sibling, then OnTop and OnWakeUp.
    virtual void OnTopInStack() = 0;
    // Deactivates the frame, then OnSleep.
    virtual void OnHidden() = 0;
    // Hidden, closed and released.
    virtual void OnPopFromStack() = 0;
    virtual void UpdateContent(const std::shared_ptr<IUiFrameContent>& content) = 0;
  };

  class UiFrameForm : public IUiFrameForm {
   public:
    // Takes a frame of the class from the pool under `parentTransform`, gives
    // it the next id and its page, puts it on the parent's layer, activates
    // and opens it. Without a frame it logs an error and holds none.
    UiFrameForm(std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
                const Engine::Ref<Engine::Transform>& parentTransform);
    ~UiFrameForm() override = default;
    UiFrameForm(const UiFrameForm&) = delete;
    UiFrameForm& operator=(const UiFrameForm&) = delete;

    std::type_index UiFrameType() const override { return _uiFrameType; }
    Engine::Ref<UI::UiFrame> UiFrame() const override;
    bool IsOpened() const override;
    void OnTopInStack() override;
    void OnHidden() override;
    void OnPopFromStack() override;
    void UpdateContent(const std::shared_ptr<IUiFrameContent>& content) override;
    // Frees the frame's id and returns the frame to its pool.
    void ReleaseUiFrameObject();

   protected:
    // As above, with `place` run on the frame once it is active and before it
    // opens: what the frame opens under it (its own frames) then meets the
    // size and place its holder gives it.
    UiFrameForm(std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
                const Engine::Ref<Engine::Transform>& parentTransform,
                const std::function<void(const Engine::Ref<UI::UiFrame>&)>& place);

    std::shared_ptr<PooledObject<UI::UiFrame>> _uiFrameObject;
    Engine::Ref<Engine::Transform> _parentTransform;
    std::type_index _uiFrameType;
  };

  // An entry of the opened-frames table.
  struct OpenedItem {
    explicit OpenedItem(std::shared_ptr<IUiFrameForm> form) : Form(std::move(form)) {}
    std::shared_ptr<IUiFrameForm> Form;
    int RefCount = 1;
  };
  // An entry of the back history; one form may stand in several entries.
  struct HistoryItem {
    HistoryItem(std::shared_ptr<IUiFrameForm> form, std::shared_ptr<IUiFrameContent> content)
        : Form(std::move(form)), Content(std::move(content)) {}
    std::shared_ptr<IUiFrameForm> Form;
    std::shared_ptr<IUiFrameContent> Content;
  };

  using OpenedTable = Rx::ReactiveDictionary<int64_t, std::shared_ptr<OpenedItem>>;
  using History = Rx::ReactiveCollection<std::shared_ptr<HistoryItem>>;
  using TopCell = Rx::ReactiveProperty<std::shared_ptr<HistoryItem>>;

  UiPage() = default;
  // A clone keeps the page's settings; its tables start empty.
  UiPage(const UiPage& other);
  ~UiPage() override;

  // Where child frames are placed (set in the template).
  Engine::Ref<Engine::Transform> UiFrameContentRoot;

  // ---- opening ----
  // Reuses an opened frame of exactly that class; the typed forms give none
  // when the frame is not a TUiFrame. A reused frame is given new content:
  // it is handed out again (asleep and closed, set back whole, a new
  // opening, opened; see core/ui/frame_hand_out.h) and shown and woken as a
  // new one, with the content given, if any, which the page's top keeps as
  // its entry's; a reused page that holds open frames keeps them, and
  // itself, as it stands.
  template <class TUiFrame>
  Engine::Ref<TUiFrame> OpenUiFrame(bool isExclusive = true, const std::shared_ptr<IUiFrameContent>& content = nullptr) {
    return OpenUiFrameInteranl(std::type_index(typeid(TUiFrame)), isExclusive, content).template As<TUiFrame>();
  }
  Engine::Ref<UI::UiFrame> OpenUiFrame(std::type_index frameClass, bool isExclusive = true,
                                       const std::shared_ptr<IUiFrameContent>& content = nullptr) {
    return OpenUiFrameInteranl(frameClass, isExclusive, content);
  }
  // Always a new instance.
  template <class TUiFrame>
  Engine::Ref<TUiFrame> OpenNewUiFrame(bool isExclusive = true,
                                       const std::shared_ptr<IUiFrameContent>& content = nullptr) {
    return OpenNewUiFrameInternal(std::type_index(typeid(TUiFrame)), isExclusive, content).template As<TUiFrame>();
  }
  Engine::Ref<UI::UiFrame> OpenNewUiFrame(std::type_index frameClass, bool isExclusive = true,
                                          const std::shared_ptr<IUiFrameContent>& content = nullptr) {
    return OpenNewUiFrameInternal(frameClass, isExclusive, content);
  }

  // ---- closing ----
  // Closes the opened frame with that id; false when no such id is open.
  virtual bool CloseUiFrame(int64_t id);
  bool CloseUiFrame(const Engine::Ref<UI::UiFrame>& frame);
  // True when the form was in the opened-frames table. Does not show the new top.
  bool CloseUiFrameForm(const std::shared_ptr<IUiFrameForm>& form);
  bool CloseUiFrameForm(int historyIndex);
  void CloseAllUiFrame() { CloseAllUiFrameForms(); }
  // Every opened frame that is a TUiFrame (subclasses too), in table order.
  template <class TUiFrame>
  void CloseAllUiFrame() {
    std::vector<std::shared_ptr<IUiFrameForm>> forms;
    for (const auto& [id, item] : OpenedUiFrames()) {
      if (item->Form->UiFrame().template As<TUiFrame>()) forms.push_back(item->Form);
    }
    for (const auto& f : forms) CloseUiFrameForm(f);
  }
  // Pops every opened form, empties the table (no removal notices), the
  // history and the top; true when a frame was open.
  bool CloseAllUiFrameForms();

  // ---- queries ----
  // The frame of the last history entry, or none.
  virtual Engine::Ref<IUiFrame> GetTop();
  Engine::Ref<UI::UiFrame> GetOpened(int64_t id);
  std::shared_ptr<IUiFrameForm> GetOpenedUiForm(int64_t id);
  // The first opened frame of exactly that class.
  Engine::Ref<UI::UiFrame> GetOpened(std::type_index frameClass);
  template <class TUiFrame>
  Engine::Ref<TUiFrame> GetOpened() {
    return GetOpened(std::type_index(typeid(TUiFrame))).template As<TUiFrame>();
  }
  std::shared_ptr<IUiFrameForm> GetOpenedUiFrameFormByType(std::type_index frameClass);
  // This page's opened frames of exactly that class, then those of every
  // opened child page, recursively, in table order.
  std::vector<Engine::Ref<UI::UiFrame>> GetOpenedAll(std::type_index frameClass);
  template <class TUiFrame>
  std::vector<Engine::Ref<TUiFrame>> GetOpenedAll() {
    std::vector<Engine::Ref<TUiFrame>> out;
    for (auto& f : GetOpenedAll(std::type_index(typeid(TUiFrame)))) out.push_back(f.template As<TUiFrame>());
    return out;
  }
  void GetAllOpenedUiFrameFormsByTypeInChidren(std::type_index frameClass,
                                               std::vector<std::shared_ptr<IUiFrameForm>>& found);
  // Empties the history; closes nothing and leaves the top as it is.
  void ClearUiFormHistory();

  // The content root; the page's own transform when none is set (then stored).
  Engine::Ref<Engine::Transform> ContentRoot();
  OpenedTable& OpenedUiFrames();
  History& PageHistory();
  TopCell& CurrentTopPage();
  // What must end when the page closes.
  Rx::CompositeDisposable& Disposable();

  // The current top frame: a new shared stream on each read whose first
  // subscriber gets the current top (or none) at once, then every change.
  Rx::Observable<Engine::Ref<UI::UiFrame>> OnTopPageChangedObservable();
  // The class, or the frame, of every entry appended to the history.
  Rx::Observable<std::type_index> OnOpenPageTypeObservable();
  Rx::Observable<Engine::Ref<UI::UiFrame>> OnOpenPageObservable();

  // ---- ids shared by all pages ----
  // The id freed longest ago, else the next from the counter (the first is 1).
  static int64_t AssingnedUiFrameId();
  static void ReturnUiFrameId(int64_t id);

  // ---- hooks ----
  virtual void InitializePage() {}
  virtual void OnChildrenOpen(const Engine::Ref<UI::UiFrame>& frame) { (void)frame; }
  virtual void OnChildrenClose(const Engine::Ref<UI::UiFrame>& frame) { (void)frame; }
  virtual std::shared_ptr<IUiFrameForm> CreateUiFrameForm(std::type_index frameClass,
                                                          const Engine::Ref<UiPage>& parentPage,
                                                          const Engine::Ref<Engine::Transform>& parentTransform);
  // Delivers the entry's content, shows its frame on top, makes it the
  // current top, then OnSetTopUiFrameForm.
  virtual void SetTopUiFrameForm(const std::shared_ptr<HistoryItem>& entry);
  virtual void OnSetTopUiFrameForm(const std::shared_ptr<HistoryItem>& entry) { (void)entry; }

  // ---- life cycle ----
  bool IsEnableBackAction() override { return true; }
  void OnOpen() override;
  void OnTop() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  bool Back() override;
  bool BackReverse() override;
  void CallOnTop();
  void CallOnWakeUp();
  void CallOnSleep();

  // ---- page effect ----
  const std::string& openEffectType() const { return _openEffectType; }
  void openEffectType(const std::string& value) { _openEffectType = value; }
  void PlayPageEffect(const std::string& effectType);
  void StopPageEffect();
  // The running effect frame, or none.
  Engine::Ref<UI::UiFrame> PageEffectFrame() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override { InitializePage(); }

  Engine::Ref<UI::UiFrame> OpenUiFrameInteranl(std::type_index frameClass, bool isExclusive,
                                               const std::shared_ptr<IUiFrameContent>& content);
  Engine::Ref<UI::UiFrame> OpenNewUiFrameInternal(std::type_index frameClass, bool isExclusive,
                                                  const std::shared_ptr<IUiFrameContent>& content);

 private:
  // Adds a new form to the table; none when it holds no frame.
  std::shared_ptr<IUiFrameForm> AddNewForm(std::type_index frameClass);
  Engine::Ref<UI::UiFrame> Show(const std::shared_ptr<IUiFrameForm>& form, bool isExclusive,
                                const std::shared_ptr<IUiFrameContent>& content, bool reuse);
  std::vector<std::shared_ptr<IUiFrameForm>> OpenedForms();
  void OnEndPageEffect();

  std::string _openEffectType = "None";
  std::unique_ptr<OpenedTable> _openedUiFrames;
  std::unique_ptr<History> _pageHistory;
  std::unique_ptr<TopCell> _currentTopPage;
  std::unique_ptr<Rx::CompositeDisposable> _disposables;
  std::shared_ptr<PooledObject<UI::UiFrame>> _pooledObjectEffectFrame;
  std::optional<Engine::EngineEvent<>::Handle> _effectCloseListener;
};

template <class TUiPage>
Engine::Ref<TUiPage> IUiFrame::FindParentUpwards() {
  Engine::Ref<UiPage> page = ParentPage();
  while (page) {
    if (auto wanted = page.template As<TUiPage>()) return wanted;
    page = page->ParentPage();
  }
  return {};
}

}  // namespace Vantel::Framework::UI
