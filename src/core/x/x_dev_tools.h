#pragma once
// The X framework's small tool components: build hooks, the device plug-in
// front ends, a template linker that makes instances of object templates,
// components that put their own object away after a time or when their
// particles have died, the link records of a JSON table viewer, and a few
// research components kept for scenes that still carry them. No game code
// refers to them; a scene may.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/mono_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace Engine {
class Animation;
struct AnimationState;
class ParticleSystem;
class Texture;
}  // namespace Engine

class XBuildManager : public Engine::Component {
 public:
  static constexpr const char* project_name = "PYM";
  std::vector<std::shared_ptr<Engine::Texture>> compressed_tex_list;
  static void OnPreBuild() {}
  static void OnPostBuild() {}
};

// The device plug-in. Its platform object lives in the application's
// platform part; a desktop build has none, so `HasPlugin` stays false.
class XDevicePlugin : public MonoSingleton<XDevicePlugin> {
 public:
  static inline const std::string PLUGIN_NAME = "xdevice_plugin";
  void InitPlugin();
  void OpenMarket() {}
  bool HasPlugin() const { return has_plugin_; }

 private:
  bool has_plugin_ = false;
};

class old_XDevicePlugin : public MonoSingleton<old_XDevicePlugin> {};
class old_XDevicePluginAndroid : public old_XDevicePlugin {};
class old_XDevicePluginEditor : public old_XDevicePlugin {};

struct XPluginAndroidUtil {
  // Whether the phone's play services answer "available"; false wherever
  // the services are missing, which is every desktop build.
  static bool IsPlayServicesAvailable();
  // The rule on the services' answer: only 0 (success) is available.
  static bool IsAvailableAnswer(std::optional<int32_t> answer) { return answer && *answer == 0; }
};

// Makes an instance of each of its templates under `parent`.
class XTemplateLinker : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> parent;
  std::vector<Engine::Ref<Engine::SceneObject>> template_list;
  bool spawn_on_start = true;
  std::vector<Engine::Ref<Engine::SceneObject>> spawn_list;

  // One instance per template present, named as its template, inactive with
  // `deactive`; a second call appends a second set.
  void SpawnAll(bool deactive);
  Engine::Ref<Engine::SceneObject> GetSpawnObject(const std::string& name) const;
  Engine::Ref<Engine::SceneObject> GetSpawnObject(int index) const;
  void SetActiveObject(bool b);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

// A wrapper of the legacy clip animation that remembers the clip it was last
// asked for.
class XAnimation : public Engine::Component {
 public:
  Engine::Ref<Engine::Animation> cached_animation;
  const std::string& cur_animation_name() const { return _cur_animation_name; }

  // A given animation replaces the cached one; with none cached, the one on
  // this object is taken; the current name becomes the default clip's.
  void Init(const Engine::Ref<Engine::Animation>& animation = {});
  void Play(const std::string& name);
  // The default clip; the current name stays.
  void Play();
  void Stop();
  // Shows the clip's pose at `time` (seconds) without leaving it playing.
  void Sample(const std::string& name, float time);
  Engine::AnimationState* GetAnimationState(const std::string& name);
  bool IsPlaying() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _cur_animation_name;
};

// Deactivates its object once `life_time` seconds have passed since it was
// enabled; it never destroys anything.
class XAutoDestructByTime : public Engine::Component {
 public:
  float life_time = 0.0f;
  float cur_life_time = 0.0f;

 protected:
  void OnEnable() override { cur_life_time = life_time; }
  void Update() override;
  void OnDisable() override;
};

// Puts its object away (deactivated, or destroyed without OnlyDeactivate)
// once its particle system has died, checked every half second.
class XAutoDestructParticle : public Engine::Component {
 public:
  static constexpr double kCheckSeconds = 0.5;
  Engine::Ref<Engine::ParticleSystem> particle_system;
  bool OnlyDeactivate = true;
  Engine::Routine CheckIfAlive();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  Engine::RoutineHandle check_;
};

class XWebNetwork : public Engine::Component {
 public:
  void Send() {}
};

// A table of the JSON viewer: its text (an array of row objects) and, per
// column, the table that column links to.
class XJsonViewerTableLinkInfo : public Engine::Component {
 public:
  // A text asset: a name and its text.
  struct TextAsset {
    std::string name;
    std::string text;
  };
  struct ColumnInfo {
    std::string name;
    std::shared_ptr<TextAsset> target_table_text;
  };
  std::shared_ptr<TextAsset> text;
  std::vector<ColumnInfo> column_list;

  // The columns become the keys of the first row, keeping the links of the
  // columns that remain. A text that is no array of objects changes nothing
  // (false, with an error line).
  bool MakeColumnList();
  std::shared_ptr<TextAsset> GetColumnTargetTableText(const std::string& column_name) const;
};

class XJsonViewerTableLinkManager : public Engine::Component {
 public:
  std::vector<Engine::Ref<XJsonViewerTableLinkInfo>> link_list;
  std::shared_ptr<XJsonViewerTableLinkInfo::TextAsset> GetLinkTableText(const std::string& table_name,
                                                                        const std::string& column_name) const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Research components: routines started on the component, on the routine
// handler and from a plain class, by the keys 1 to 4.
class XRNDRoutine : public Engine::Component {
 public:
  class NormalClass {
   public:
    static Engine::Routine StaticLogRoutine();
    Engine::Routine LogRoutine();
    static void StaticBegin();
    void Begin();
  };
  NormalClass normal_class;
  Engine::Routine LogRoutine();

 protected:
  void Update() override;
};

class XRNDInput : public Engine::Component {
 public:
  static constexpr int mouse_button_left = 0;
  static constexpr int mouse_button_right = 1;
  static constexpr int mouse_button_center = 2;
  void OnMouseLeftClick();

 protected:
  void Update() override;
};

class XRNDAnimator : public Engine::Component {};

namespace Engine {
class Animator;
}
class XRNDAnimatorTool : public Engine::Component {
 public:
  static constexpr const char* controller_path = "Assets/anim_test.controller";
  Engine::Ref<Engine::Animator> animator;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
