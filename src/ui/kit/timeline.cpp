/*
 * Plays one timeline prefab at a time through a single shared component. Play instantiates the
 * prefab and wraps the caller's callback in _onStoped. The end arrives either from Update, once
 * time reaches the duration, or from the director's stopped event through Stop. Both run that
 * wrapper, which empties _onStoped first, so whichever comes second finds nothing left to report.
 */
#include "ui/kit/timeline.h"

#include <utility>

#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace DevKit_::_Timeline {

namespace {
Engine::Ref<Timeline>& Current() {
  static Engine::ResettableStatic<Engine::Ref<Timeline>> current("DevKit_._Timeline.Timeline");
  return *current;
}
}  // namespace

Engine::Ref<Timeline> Timeline::instance() {
  Engine::Ref<Timeline>& current = Current();
  if (current) return current;
  current = Engine::FindObjectOfType<Timeline>();
  if (!current) current = Engine::SceneObject::Create(kObjectName)->AddComponent<Timeline>();
  Engine::DontDestroyOnLoad(current->sceneObject());
  return current;
}

void Timeline::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_playableDirector);
  visitor(_subscribed);
}

void Timeline::Unsubscribe() {
  // Removal goes through _subscribed, the director the handle came from; emptying it makes a
  // repeated call do nothing.
  if (_subscribed) _subscribed->stopped.RemoveListener(_stoppedHandle);
  _subscribed = {};
}

void Timeline::OnDestroy() {
  Unsubscribe();
  // A second Timeline being destroyed must not clear the slot of the current one.
  if (Current().Get() == this) Current() = {};
}

Timeline& Timeline::Play(const std::string& name, OnStoped onStoped) {
  _isStop = false;
  if (_playableDirector) {
    // Unsubscribing comes before Destroy, so a stopped event of the replaced director cannot reach
    // Stop.
    Unsubscribe();
    Engine::Destroy(_playableDirector->sceneObject());
    _playableDirector = {};
  }
  _onStoped = nullptr;
  Engine::Ref<Engine::SceneObject> asset = Core_::Manager_::Storage_::Pool::LoadBundleAsset(kBundleKind, name);
  Engine::Ref<Engine::PlayableDirector> source =
      asset ? asset->GetComponent<Engine::PlayableDirector>() : Engine::Ref<Engine::PlayableDirector>();
  // By now the previous timeline is already gone; the callback gets an empty reference.
  if (!source) {
    Debug::LogError("Timeline: no timeline '" + name + "'");
    _isStop = true;
    if (onStoped) onStoped(Engine::Ref<Engine::PlayableDirector>());
    return *this;
  }
  Engine::Ref<Engine::SceneObject> object = Engine::Instantiate(source->sceneObject(), transform(), false);
  object->name(name);
  Engine::Ref<Engine::PlayableDirector> director = object->GetComponent<Engine::PlayableDirector>();
  director->time = director->initialTime;
  object->SetActive(true);
  director->Play();
  _playableDirector = director;

  Engine::Ref<Timeline> self(this);
  // State is settled before the caller's callback runs, because that callback may call Play and
  // set these members anew.
  _onStoped = [self, onStoped = std::move(onStoped)](const Engine::Ref<Engine::PlayableDirector>& ended) {
    if (!self) return;
    self->Unsubscribe();
    self->_onStoped = nullptr;
    self->_isStop = true;
    if (onStoped) onStoped(ended);
  };
  _subscribed = director;
  _stoppedHandle = director->stopped.AddListener([self](Engine::PlayableDirector& stoppedDirector) {
    if (self) self->Stop(Engine::Ref<Engine::PlayableDirector>(&stoppedDirector));
  });
  return *this;
}

void Timeline::Update() {
  // With a duration of 4.0, a time of 3.98 waits and 4.01 reports; afterwards _isStop ends each
  // Update here until the next Play.
  if (_isStop || !_playableDirector || !_onStoped) return;
  if (_playableDirector->time >= _playableDirector->duration) {
    OnStoped end = _onStoped;  // the handler clears the member
    end(_playableDirector);
  }
}

void Timeline::Stop(const Engine::Ref<Engine::PlayableDirector>& director) {
  // An empty director stands for the current one, which is how Clear gets through.
  if (director && director.Get() != _playableDirector.Get()) return;
  // What goes is the director that stopped. Its end may play the next
  // timeline (a shortcut flow's next step): Play has then replaced and
  // destroyed this one, and the new one plays on.
  const Engine::Ref<Engine::PlayableDirector> stopped = _playableDirector;
  if (_onStoped) {
    // The copy keeps the closure alive while it empties _onStoped.
    OnStoped end = _onStoped;
    end(stopped);
  }
  if (!stopped || _playableDirector.Get() != stopped.Get()) return;
  Unsubscribe();
  Engine::Destroy(stopped->sceneObject());
  _playableDirector = {};
}

Timeline& Timeline::Clear() {
  Stop(Engine::Ref<Engine::PlayableDirector>());
  return *this;
}

}  // namespace DevKit_::_Timeline
