#pragma once
// The X framework's label: one toolkit label and the game's recurring text
// shapes. A template written by the designer (`form`) is resolved once: its
// colour tokens "[@colN]" become the preset's colour markup and its text
// tokens "[@keyN]" the string table's text N. Texts then go through the
// resolved template when it is set: as argument 0 of its composite format.
// Counts come in three number styles (0 digits, 1 grouped "{0:N0}", 2 the
// K/M/B form); a count below its need is marked with the preset's colour 0.
// Passed times and countdowns refresh once a second on the game's frame time;
// a countdown that passes its moment runs `onTimerEnd` once.
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/text/value_format.h"
#include "platform/engine/date_time.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Label;
}
namespace Zov::Table {
class stringTable;
}

class XUILabel : public XUIComponent {
 public:
  enum class EType { Normal = 0, Params = 1, Time = 2, TimePassed = 3, TimeLeft = 4, Count = 5, CountNeed = 6 };

  static constexpr float _FindCoolMAX = 1.0f;

  XUILabel() = default;
  XUILabel(const XUILabel& other) = default;

  // The label written to; the label of the own object when left empty.
  Engine::Ref<Widgets::Label> label;
  // The designer's template, e.g. "[@col0] [@key100000] {0}".
  std::string form;
  // The resolved template; a composite format when it holds "{0".
  std::string text_format;
  bool is_init = false;
  EType text_type = EType::Normal;
  Engine::DateTime time_target = Engine::DateTime::MinValue();
  XUIEvent<> onTimerEnd;
  // Seconds since the last refresh; starting full makes the first frame refresh.
  float _FindCoolTime = 1.0f;

  void Init();
  void MakeTextForm();
  void SetTextFormat(const std::string& _form);
  void Set(const std::string& _text);
  void SetByTableKey(int32_t _key);
  void SetParams(const std::vector<Zov::Text::ValueArg>& list);
  template <class... Args>
  void SetParamsOf(const Args&... args) {
    SetParams(std::vector<Zov::Text::ValueArg>{Zov::Text::ToValueArg(args)...});
  }
  void SetColor(int index);
  void SetColor(Engine::Color _color);
  void SetCount(int64_t count, int _type);
  // Shows the need; true when the count is enough.
  bool SetNeed(int64_t _count, int64_t _need, int _type);
  // Shows "count/need"; true when the count is enough.
  bool SetCountNeed(int64_t _count, int64_t _need, int _type);
  // Kind 0 a one-off remaining time, 1 a refreshed passed time, 2 a countdown.
  void SetTime(const Engine::DateTime& time, int _type);
  // `time` seconds from now.
  void SetTime(int64_t time, int type);
  void SetTimeLeft(const Engine::DateTime& time);
  void UpdateLeftTime();
  void UpdatePassedTime();
  bool UpdateCheckCoolTime(float elapsedTime);

  std::string ParseColorString(const std::string& str);
  std::string ParseTableString(const std::string& str);
  // As ParseTableString with the Korean column of the given table.
  std::string TestParseTableString(const std::string& str, const Zov::Table::stringTable& table);
  // Shows the template with its colour tokens resolved, storing nothing.
  void TestFormat();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override { Init(); }
  void Update() override;

 private:
  void EnsureLabel();
  void Show(const std::string& text);
  // Through the template: its format with `text` as argument 0.
  void ShowFormatted(const std::string& text);
  std::string ResolveForm(bool keys);
};
