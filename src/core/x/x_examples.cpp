/*
 * Holds separate samples that do not build on one another: fixed collections, a name comparison,
 * an enum parser, life-cycle log lines, input tests and an on-screen clock. Only the clock has a
 * flow of its own. Awake calls SetClock, which starts the framework clock from the component's
 * fields, and OnGUI then draws what NowText reads back from that clock.
 */
#include "core/x/x_examples.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/x/x_date_time.h"
#include "platform/engine/date_time.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

std::map<std::string, int> XExampleCSharp::FuncDic() {
  std::map<std::string, int> dic{{"a", 0}, {"b", 1}, {"c", 2}};
  for ([[maybe_unused]] const auto& entry : dic) {
  }
  return dic;
}

std::vector<std::string> XExampleCSharp::FuncArray() { return {"aaa", "bbb", "ccc"}; }

// Cuts the comparison down to -1, 0 or 1; ListSort turns it into the "less than" that std::sort
// needs by testing for a negative result. Both references must be set, as their names are read
// without a check.
int XExampleCSharp::SortByName(const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
  const int c = a->name().compare(b->name());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void XExampleCSharp::ListSort() {
  std::vector<Engine::Ref<Engine::Transform>> list;
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SortByName(a, b) < 0; });
}

std::optional<XExampleCSharp::EColor> XExampleCSharp::ParseColor(std::string_view text, bool ignore_case) {
  static constexpr std::pair<EColor, std::string_view> kNames[] = {
      {EColor::None, "None"}, {EColor::Red, "Red"}, {EColor::Green, "Green"}, {EColor::Blue, "Blue"}};
  for (const auto& [value, name] : kNames) {
    // Equal lengths keep text[i] in range below and stop "Re" or "Reds" from matching "Red".
    if (name.size() != text.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      // std::tolower is undefined for negative values, which a plain char can hold, hence the
      // casts.
      same = ignore_case ? std::tolower(static_cast<unsigned char>(name[i])) ==
                               std::tolower(static_cast<unsigned char>(text[i]))
                         : name[i] == text[i];
    }
    if (same) return value;
  }
  // Only the names are understood: "1" or " Red" gives no colour.
  return std::nullopt;
}

std::pair<std::optional<XExampleCSharp::EColor>, std::optional<XExampleCSharp::EColor>> XExampleCSharp::EnumParse() {
  return {ParseColor("Red", false), ParseColor("blue", true)};
}

Engine::Routine XExampleMono::RoutineSample() { co_return; }
void XExampleMono::OnValidate() { Engine::LogSink::Write(Engine::LogLevel::Log, "inspector changed"); }
void XExampleMono::OnEnable() { Engine::LogSink::Write(Engine::LogLevel::Log, "script was enabled"); }
void XExampleMono::OnDisable() { Engine::LogSink::Write(Engine::LogLevel::Log, "script was removed"); }
void XExampleMono::OnDestroy() { Engine::LogSink::Write(Engine::LogLevel::Log, "Script was destroyed"); }
void XExampleMono::OnApplicationQuit() {
  Engine::LogSink::Write(Engine::LogLevel::Log, "application quit");
}

void XDemoLoadAsset::Update() {
  using Engine::Input;
  using Engine::KeyCode;
  // Each test leads to no action: the demo only shows where loads would go.
  if (Input::GetKeyDown(static_cast<KeyCode>('1'))) return;
  if (Input::touchCount() == 1) return;
  if (Input::GetKeyDown(static_cast<KeyCode>('2'))) return;
  if (Input::touchCount() == 2) return;
  if (Input::GetKeyDown(static_cast<KeyCode>('3'))) return;
  if (Input::GetKeyDown(static_cast<KeyCode>('q'))) return;
  if (Input::GetKeyDown(static_cast<KeyCode>('w'))) return;
}

XDateTimeExample::XDateTimeExample() = default;

void XDateTimeExample::SetClock() { XDateTime::Init(Engine::DateTime(year, month, day, hour, minute, 0)); }

std::string XDateTimeExample::NowText() {
  // Read once, so that all six fields belong to the same moment even when a second passes
  // meanwhile.
  const Engine::DateTime now = XDateTime::Now();
  char text[32];
  // The month comes before the day: 1 March 1999, 09:30 is written 03/01/1999 09:30:00.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", now.Month(), now.Day(), now.Year(), now.Hour(),
                now.Minute(), now.Second());
  return text;
}

void XDateTimeExample::OnGUI() {
  if (!style) {
    Engine::GUIStyle s;
    // The font is 20 at a width of 1280 and scales with it, so 1920 gives 30. It is worked out
    // only while no style is set, so a later change of width does not alter it.
    s.fontSize = static_cast<int>(static_cast<float>(Engine::Screen::width()) / 1280.0f * 20.0f);
    style = s;
  }
  Engine::GUI::Label(rect, NowText(), *style);
}
