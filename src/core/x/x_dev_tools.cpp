/*
 * Runs the bodies of small scene components that mostly share no state with one another. The
 * engine's calls (Start, OnEnable, Update, OnDisable) drive them, and their members carry state
 * from one call to the next. The template linker fills a list of instances which its lookups and
 * its activation switch then read. The particle component keeps a polling routine going while its
 * object is enabled, and the JSON link manager passes a question on to the first link record whose
 * table has the wanted name.
 */
#include "core/x/x_dev_tools.h"

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "core/x/x_objects.h"
#include "core/x/x_util_scene.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/legacy_animation.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/smooth_delta_time.h"

void XDevicePlugin::InitPlugin() {
  sceneObject()->name(PLUGIN_NAME);
  // No platform object on a desktop build: nothing to create or initialise.
  has_plugin_ = false;
}

// An absent answer fails the rule in IsAvailableAnswer, so this gives false on each call.
bool XPluginAndroidUtil::IsPlayServicesAvailable() { return IsAvailableAnswer(std::nullopt); }

void XTemplateLinker::Start() {
  if (spawn_on_start) SpawnAll(false);
}

void XTemplateLinker::SpawnAll(bool deactive) {
  for (const auto& t : template_list) {
    // Empty slots are skipped, so indexes in spawn_list can differ from those in template_list:
    // templates {A, empty, B} put B's instance at index 1.
    if (!t) continue;
    auto made = XUtil::Instantiate(t, parent);
    if (!made) continue;
    // GetSpawnObject finds an instance by this name, so it has to match the template's.
    made->name(t->name());
    if (deactive) made->SetActive(false);
    spawn_list.push_back(made);
  }
}

Engine::Ref<Engine::SceneObject> XTemplateLinker::GetSpawnObject(const std::string& name) const {
  // The first match wins, so after a second SpawnAll this still returns the instance from the
  // first set.
  for (const auto& s : spawn_list) {
    if (s && s->name() == name) return s;
  }
  return {};
}

Engine::Ref<Engine::SceneObject> XTemplateLinker::GetSpawnObject(int index) const {
  if (index < 0 || index >= static_cast<int>(spawn_list.size())) return {};
  return spawn_list[static_cast<size_t>(index)];
}

void XTemplateLinker::SetActiveObject(bool b) {
  for (const auto& s : spawn_list) {
    if (s) s->SetActive(b);
  }
}

void XTemplateLinker::VisitReferences(Engine::ReferenceVisitor& v) {
  v(parent);
  v(template_list);
  v(spawn_list);
}

// ---- XAnimation ----

void XAnimation::Init(const Engine::Ref<Engine::Animation>& animation) {
  if (animation) cached_animation = animation;
  if (!cached_animation) cached_animation = GetComponent<Engine::Animation>();
  // With no animation or no default clip the name is cleared, even if an earlier Play had set one.
  _cur_animation_name = cached_animation && !cached_animation->clip.empty() ? cached_animation->clip : std::string();
}

void XAnimation::Play(const std::string& name) {
  // Recorded before the null check, so the current name tells what was asked for even when nothing
  // can play it.
  _cur_animation_name = name;
  if (cached_animation) cached_animation->Play(name);
}

void XAnimation::Play() {
  if (cached_animation) cached_animation->Play();
}

void XAnimation::Stop() {
  if (cached_animation) cached_animation->Stop();
}

void XAnimation::Sample(const std::string& name, float time) {
  _cur_animation_name = name;
  if (!cached_animation) return;
  cached_animation->Play(name);
  cached_animation->Stop();
  Engine::AnimationState* state = cached_animation->operator[](name);
  // For an unknown clip no pose is taken, but the current name has already changed and playback
  // has been stopped.
  if (!state) return;
  // Set after Play and Stop so that neither call can override these values; the state is enabled
  // for this one Sample only.
  state->time = time;
  state->enabled = true;
  state->weight = 1.0f;
  cached_animation->Sample();
  state->enabled = false;
}

Engine::AnimationState* XAnimation::GetAnimationState(const std::string& name) {
  return cached_animation ? cached_animation->operator[](name) : nullptr;
}

bool XAnimation::IsPlaying() const { return cached_animation && cached_animation->isPlaying(); }

void XAnimation::VisitReferences(Engine::ReferenceVisitor& v) { v(cached_animation); }

void XAutoDestructByTime::Update() {
  // OnEnable refills the counter, so a re-enabled object gets its full time again. With life_time
  // 1 and steps of 0.25 the fourth Update reaches 0 and deactivates it; a life_time of 0 ends at
  // the first Update.
  cur_life_time -= static_cast<float>(Engine::SmoothDeltaTime());
  if (cur_life_time <= 0.0f) sceneObject()->SetActive(false);
}

void XAutoDestructByTime::OnDisable() {
  auto object = sceneObject();
  // A disable that came from elsewhere also leaves the object's own flag off; the check skips an
  // object that is already switched off.
  if (object && object->activeSelf()) object->SetActive(false);
}

void XAutoDestructParticle::OnEnable() {
  // Stops a check left over from an earlier enable, so that two loops do not watch the same
  // object.
  if (check_.IsValid()) StopCoroutine(check_);
  check_ = StartCoroutine(CheckIfAlive());
}

Engine::Routine XAutoDestructParticle::CheckIfAlive() {
  while (true) {
    co_await Engine::WaitForSeconds(kCheckSeconds);
    if (!particle_system) particle_system = GetComponent<Engine::ParticleSystem>();
    // No particle system at all counts as died, so such an object is put away at the first check.
    if (!particle_system || !particle_system->IsAlive(true)) {
      // Cleared before the object is switched off, so that a later OnEnable does not try to stop
      // this finished routine.
      check_ = {};
      if (OnlyDeactivate) {
        sceneObject()->SetActive(false);
      } else {
        Engine::ObjectOps::Destroy(Engine::Ref<Engine::Object>(sceneObject()));
      }
      co_return;
    }
  }
}

void XAutoDestructParticle::VisitReferences(Engine::ReferenceVisitor& v) { v(particle_system); }

bool XJsonViewerTableLinkInfo::MakeColumnList() {
  if (!text) return true;
  Zov::X::JsonDocument doc;
  if (!doc.Parse(text->text) || !doc.Root().IsArray()) {
    Debug::LogError("JSON viewer table '" + text->name + "': not an array of rows");
    return false;
  }
  const auto rows = doc.Root().Elements();
  // Built apart from column_list because the link lookup below still reads the old list, and
  // because a failure must leave that list untouched. If the old columns are id and item and the
  // first row has item and count, item keeps its link and count starts with none.
  std::vector<ColumnInfo> columns;
  // An empty array is valid and leaves no columns, which also drops the old links.
  if (!rows.empty()) {
    if (!rows.front().IsObject()) {
      Debug::LogError("JSON viewer table '" + text->name + "': its first row is not an object");
      return false;
    }
    for (const auto& member : rows.front().Members()) {
      ColumnInfo column;
      column.name = std::string(member.key);
      column.target_table_text = GetColumnTargetTableText(column.name);
      columns.push_back(std::move(column));
    }
  }
  column_list = std::move(columns);
  return true;
}

std::shared_ptr<XJsonViewerTableLinkInfo::TextAsset> XJsonViewerTableLinkInfo::GetColumnTargetTableText(
    const std::string& column_name) const {
  for (const auto& c : column_list) {
    if (c.name == column_name) return c.target_table_text;
  }
  return nullptr;
}

std::shared_ptr<XJsonViewerTableLinkInfo::TextAsset> XJsonViewerTableLinkManager::GetLinkTableText(
    const std::string& table_name, const std::string& column_name) const {
  for (const auto& link : link_list) {
    if (!link || !link->text || link->text->name != table_name) continue;
    // The first record with this table name decides, even when its answer is null; later records
    // of the same name are not asked.
    return link->GetColumnTargetTableText(column_name);
  }
  return nullptr;
}

void XJsonViewerTableLinkManager::VisitReferences(Engine::ReferenceVisitor& v) { v(link_list); }

Engine::Routine XRNDRoutine::LogRoutine() {
  for (int i = 0; i < 5; ++i) co_await Engine::WaitForSeconds(3.0);
}

Engine::Routine XRNDRoutine::NormalClass::StaticLogRoutine() {
  for (int i = 0; i < 2; ++i) co_await Engine::WaitForSeconds(3.0);
}

Engine::Routine XRNDRoutine::NormalClass::LogRoutine() {
  for (int i = 0; i < 2; ++i) co_await Engine::WaitForSeconds(3.0);
}

// NormalClass is no component and has no StartCoroutine, so its routines go through the handler.
void XRNDRoutine::NormalClass::StaticBegin() { XRoutineHandler::BeginRoutine(StaticLogRoutine()); }
void XRNDRoutine::NormalClass::Begin() { XRoutineHandler::BeginRoutine(LogRoutine()); }

void XRNDRoutine::Update() {
  using Engine::Input;
  using Engine::KeyCode;
  // The number keys share their character codes.
  if (Input::GetKeyDown(static_cast<KeyCode>('1'))) {
    StartCoroutine(LogRoutine());
  } else if (Input::GetKeyDown(static_cast<KeyCode>('2'))) {
    XRoutineHandler::BeginRoutine(LogRoutine());
  } else if (Input::GetKeyDown(static_cast<KeyCode>('3'))) {
    NormalClass::StaticBegin();
  } else if (Input::GetKeyDown(static_cast<KeyCode>('4'))) {
    normal_class.Begin();
  }
}

void XRNDInput::OnMouseLeftClick() { (void)Engine::Input::touches(); }

void XRNDInput::Update() {
  for (const auto& t : Engine::Input::touches()) {
    if (t.fingerId == 0 && t.phase == Engine::TouchPhase::Began) (void)t.position;
  }
}

void XRNDAnimatorTool::VisitReferences(Engine::ReferenceVisitor& v) { v(animator); }
