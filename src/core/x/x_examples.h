#pragma once
// The X framework's examples: language usage samples, a component that logs
// its life-cycle, two asset-loading demos with empty actions, and a component
// that sets the framework clock to a fixed moment and shows it running.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/gui.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

class XExampleCSharp {
 public:
  enum class EColor : int32_t { None = 0, Red = 1, Green = 2, Blue = 3 };

  static std::map<std::string, int> FuncDic();
  static std::vector<std::string> FuncArray();
  static int SortByName(const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b);
  static void ListSort();
  // "Red" with exact case and "blue" with case ignored: Red and Blue.
  static std::pair<std::optional<EColor>, std::optional<EColor>> EnumParse();
  static std::optional<EColor> ParseColor(std::string_view text, bool ignore_case);
};

class XExampleMono : public Engine::Component {
 public:
  struct Info {
    std::string key;
  };
  int32_t hp = 0;
  int32_t attack = 0;
  int32_t def = 0;
  float total_attack() const { return static_cast<float>(attack); }
  void Execute() {}
  Engine::Routine RoutineSample();
  // The editor's inspector changed a value.
  void OnValidate();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
};

class XDemoLoadAsset : public Engine::Component {
 public:
  std::string bundle_name;
  std::string asset_name;
  Engine::Ref<Engine::Object> loaded_object;

 protected:
  void Update() override;
};

class XDemoLoadObject : public Engine::Component {};

class XDateTimeExample : public Engine::Component {
 public:
  XDateTimeExample();
  int32_t year = 1999;
  int32_t month = 3;
  int32_t day = 1;
  int32_t hour = 9;
  int32_t minute = 30;
  std::optional<Engine::GUIStyle> style;
  Engine::Rect rect{300, 300, 500, 100};

  // Sets the framework clock to the moment of the fields.
  void SetClock();
  // The clock's now as the invariant culture writes a date and time.
  static std::string NowText();

 protected:
  void Awake() override { SetClock(); }
  void OnGUI() override;
};
