#include "core/ui/ui_frame_pool.h"

#include "core/ui/frame_hand_out.h"
#include "core/ui/ui_opening.h"
#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/template_state.h"

namespace Vantel::Framework::UI {

namespace {

struct PoolState {
  Engine::Ref<UiFramePool> instance;
  bool isInit = false;
  std::optional<Engine::EngineEvent<Engine::Scene>::Handle> unloadHandler;
};

PoolState& State() {
  static Engine::ResettableStatic<PoolState> state("Vantel.Framework.UI.UiFramePool", [](PoolState& s) {
    if (s.unloadHandler) Engine::SceneManager::sceneUnloaded().RemoveListener(*s.unloadHandler);
    s = PoolState{};
  });
  return *state;
}

// Marks a held piece's root. A copy of it (a card row cloned from a piece
// that serves as a template) holds nothing.
class HeldPart : public Engine::Component, public Widgets::MadeStateListener {
 public:
  HeldPart() = default;
  HeldPart(const HeldPart&) : Engine::Component() {}
  bool isHeld = false;
  void OnMadeStateRestored() override {
    if (!isHeld || !sceneObject()) return;
    sceneObject()->SetActive(false);
    // Its own size too: a screen sizes its piece as it fills it (a report card
    // as wide as its report, rows laid out for that width), and the next use
    // starts from the made size, as a piece new from the pool does. One its
    // holder stretches over a part of its own takes that part's sides again
    // when it is shown.
    Widgets::TemplateStateHolder::RestoreRootSize(sceneObject());
    Opening::Begin(sceneObject());
  }
};

}  // namespace

std::shared_ptr<PooledObject<UI::UiFrame>> UiFramePool::TakePiece(std::type_index frameClass,
                                                                 const Engine::Ref<Engine::Transform>& parent) {
  auto handle = GetUiFrameFromPool(frameClass, parent);
  Engine::Ref<UI::UiFrame> frame = handle ? handle->Target() : Engine::Ref<UI::UiFrame>();
  if (!frame) return handle;
  HandOutHeldPart(frame->sceneObject());
  return handle;
}

void HandOutHeldPart(const Engine::Ref<Engine::SceneObject>& part) {
  if (!part) return;
  const Engine::Ref<HeldPart> mark = part->GetOrAddComponent<HeldPart>();
  const bool again = mark->isHeld && Widgets::TemplateStateHolder::Restore(part);
  part->SetActive(true);
  if (again) return;
  // First handed out: recorded as it stands, woken and not yet filled.
  mark->isHeld = true;
  Widgets::TemplateStateHolder::Capture(part, Widgets::TemplateState::Scope::Own);
}

Engine::Ref<UiFramePool> UiFramePool::Instance() {
  PoolState& s = State();
  if (!s.isInit) {
    Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create("UiFramePool");
    Engine::DontDestroyOnLoad(o);
    s.instance = o->AddComponent<UiFramePool>();
    if (!s.unloadHandler) {
      s.unloadHandler = Engine::SceneManager::sceneUnloaded().AddListener([](Engine::Scene) {
        if (auto pool = State().instance) pool->_uiFramePool.reset();
      });
    }
    s.isInit = true;
  }
  if (s.instance && !s.instance->_uiFramePool) s.instance->_uiFramePool = std::make_unique<FramePool>();
  return s.instance;
}

bool UiFramePool::IsInit() { return State().isInit; }
void UiFramePool::IsInit(bool value) { State().isInit = value; }

UiFramePool::FramePool& UiFramePool::Pools() {
  if (!_uiFramePool) _uiFramePool = std::make_unique<FramePool>();
  return *_uiFramePool;
}

void UiFramePool::Initialize(std::shared_ptr<UI::UiFrameTemplateList> templateList) {
  if (auto pool = Instance()) pool->UiFrameTemplateList = std::move(templateList);
}

void UiFramePool::ClearTemplateList() {
  if (auto pool = Instance()) pool->UiFrameTemplateList.reset();
  Clear();
}

void UiFramePool::Clear() {
  if (auto pool = Instance()) pool->Pools().ClearAllPool();
}

std::shared_ptr<PooledObject<UI::UiFrame>> UiFramePool::GetUiFrameFromPool(std::type_index frameClass,
                                                                          const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<UiFramePool> self = Instance();
  if (!self) return nullptr;
  FramePool& pools = self->Pools();
  if (!pools.IsContainsSource(frameClass)) {
    if (!self->UiFrameTemplateList) {
      Debug::LogError("UiFramePool: the frame template list is not set");
      return nullptr;
    }
    if (Engine::Ref<UI::UiFrame> t = self->UiFrameTemplateList->GetTemplate(frameClass)) {
      pools.AddToInstantiateSource(frameClass, t, 1);
    }
  }
  return pools.GetPooledObject(frameClass, [parent](const Engine::Ref<UI::UiFrame>& frame) {
    // A hand-out begins the frame's opening; nothing sent by its last one reaches it.
    Opening::Begin(frame->sceneObject());
    // Nor does it belong to the page it last belonged to: a page's frame form
    // names its page next; a screen that takes the frame as a piece of its
    // content keeps it out of every page, so that a close, or a call sent
    // for the page beneath, never reaches the last page.
    frame->ParentPage(Engine::Ref<UiPage>());
    if (!parent) return;
    frame->transform()->SetParent(parent, false);
    frame->transform()->localScale({1, 1, 1});
  });
}

}  // namespace Vantel::Framework::UI
