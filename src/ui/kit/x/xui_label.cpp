/*
 * Builds the string that one toolkit label shows from a designer's template and the values a
 * screen passes in. Init finds the label and resolves form into text_format; setters such as
 * SetCount then record the kind of text in text_type, format their value and end in Show, which
 * does nothing while no label is bound. The time setters also store time_target, and Update reads
 * that pair to redraw a running time or to end a countdown. Switching text_type to another kind is
 * what stops the refresh.
 */
#include "ui/kit/x/xui_label.h"

#include <cctype>
#include <limits>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/tables/string_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_event_fields.h"

namespace {

const bool kFields = [] {
  auto b = Engine::TemplateTypes::Register<XUILabel>()
               .Inherits<XUIComponent>()
               .Field("label", &XUILabel::label)
               .Field("form", &XUILabel::form);
  XUIEventFields::Bind(b, "onTimerEnd", [](XUILabel& l) -> XUIEventCalls& { return l.onTimerEnd.calls; });
  return true;
}();

constexpr const char* kInvalidKey = "Invalid Key : {0}";
constexpr const char* kZeroTime = "00:00:00";

// The integer between a token's prefix and its bracket, read as the game's
// integer parse reads it: blanks around it, one sign, and it must fit 32 bits.
bool ParseIndex(const std::string& s, int& out) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t digits = i;
  // Gathered in 64 bits so that a value just past the 32-bit range can be seen and refused instead
  // of wrapping.
  int64_t value = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    value = value * 10 + (s[i++] - '0');
    // The bound is one above the int32 maximum because the sign is applied later: 2147483648 has
    // to pass here for "-2147483648" to parse. Without a minus the same digits are refused by the
    // check after the sign. Stopping inside the loop also keeps a long run of digits from
    // overflowing value.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  // Blank text or a lone sign has no digits and is not a number.
  if (i == digits) return false;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  if (i != s.size()) return false;
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
  // An empty search string is found at every position, so the loop would not end.
  if (what.empty()) return;
  // The search resumes behind the inserted text. SetNeed relies on this: it replaces "{0}" by
  // "{0}[-]", which contains the searched text again.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
    s.replace(at, what.size(), with);
  }
}

// The first token of `prefix` in `str`, every occurrence of it replaced by
// `resolve(N)`; `str` unchanged when the token is malformed.
template <class Resolve>
std::string ResolveToken(const std::string& str, const char* prefix, Resolve resolve) {
  const size_t start = str.find(prefix);
  if (start == std::string::npos) return str;
  const size_t close = str.find(']', start);
  if (close == std::string::npos) return str;
  // Both prefixes in use, "[@col" and "[@key", are five characters long; a prefix of another
  // length needs another offset. For "[@col12]" at position 0, from is 5 and close is 7, so "12"
  // is parsed.
  const size_t from = start + 5;
  int n = 0;
  if (close < from || !ParseIndex(str.substr(from, close - from), n)) return str;
  std::string out = str;
  ReplaceAll(out, str.substr(start, close - start + 1), resolve(n));
  return out;
}

// A key without text stays visible on screen: key 7 gives "Invalid Key : 7".
std::string TextOrInvalid(std::string text, int key) {
  return text.empty() ? Zov::Text::Format(kInvalidKey, key) : text;
}

}  // namespace

void XUILabel::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(label);
  v(onTimerEnd.calls.targets);
}

// Runs its body once, from Awake or earlier from a setter that finds no label. The label is looked
// up before MakeTextForm because that writes the template to it. A form changed afterwards needs
// its own MakeTextForm call, as Init then returns at once.
void XUILabel::Init() {
  if (is_init) return;
  if (!label) label = GetComponent<Widgets::Label>();
  BindColorList();
  MakeTextForm();
  is_init = true;
}

void XUILabel::EnsureLabel() {
  if (!label) Init();
}

void XUILabel::Show(const std::string& text) {
  if (label) label->text(text);
}

void XUILabel::ShowFormatted(const std::string& text) {
  Show(text_format.empty() ? text : Zov::Text::FormatValues(text_format, text));
}

// Splits form at single spaces, resolves each piece and joins them again. Empty pieces are kept,
// so a double space survives: "[@col0]  {0}" gives "[@col0]", "" and "{0}". Since ResolveToken
// handles one distinct token per call, tokens of the same kind with different numbers belong in
// separate pieces. With keys false the text tokens stay as written.
std::string XUILabel::ResolveForm(bool keys) {
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (;;) {
    const size_t space = form.find(' ', begin);
    pieces.push_back(form.substr(begin, space == std::string::npos ? std::string::npos : space - begin));
    if (space == std::string::npos) break;
    begin = space + 1;
  }
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string& piece = pieces[i];
    if (!piece.empty()) {
      if (piece.find("@col") != std::string::npos) piece = ParseColorString(piece);
      if (keys && piece.find("@key") != std::string::npos) piece = ParseTableString(piece);
    }
    if (i > 0) joined += ' ';
    joined += piece;
  }
  return joined;
}

// Puts the bare template on the label, placeholders included, until a setter supplies values. An
// empty form clears text_format, after which texts are shown as they come.
void XUILabel::MakeTextForm() {
  BindColorList();
  if (form.empty()) {
    text_format.clear();
    return;
  }
  text_format = ResolveForm(true);
  if (label && !text_format.empty()) label->text(text_format);
}

void XUILabel::TestFormat() {
  if (form.empty()) return;
  const std::string shown = ResolveForm(false);
  if (label) label->text(shown);
}

std::string XUILabel::ParseColorString(const std::string& str) {
  if (str.empty()) return str;
  return ResolveToken(str, "[@col", [this](int n) { return GetColorString(n); });
}

std::string XUILabel::ParseTableString(const std::string& str) {
  if (str.empty()) return std::string();
  return ResolveToken(str, "[@key", [](int n) { return TextOrInvalid(Zov::Extension::ToLocalize(n), n); });
}

std::string XUILabel::TestParseTableString(const std::string& str, const Zov::Table::stringTable& table) {
  if (str.empty()) return std::string();
  return ResolveToken(str, "[@key", [&table](int n) { return TextOrInvalid(table.GetText(n, "KOR", false), n); });
}

// Stores the format as given: tokens are not resolved and the label is not redrawn. A later
// MakeTextForm overwrites it from form.
void XUILabel::SetTextFormat(const std::string& _form) { text_format = _form; }

void XUILabel::Set(const std::string& _text) {
  EnsureLabel();
  text_type = EType::Normal;
  Show(_text);
}

void XUILabel::SetByTableKey(int32_t _key) {
  EnsureLabel();
  Show(TextOrInvalid(Zov::Extension::ToLocalize(_key), _key));
}

void XUILabel::SetParams(const std::vector<Zov::Text::ValueArg>& list) {
  // Parameters need a template, so an empty one is also a reason to try Init.
  if (text_format.empty() || !label) Init();
  text_type = EType::Params;
  Show(Zov::Text::FormatValueList(text_format, list));
}

void XUILabel::SetColor(int index) {
  EnsureLabel();
  if (label) label->color = GetColor(index);
}

void XUILabel::SetColor(Engine::Color _color) {
  EnsureLabel();
  if (label) label->color = _color;
}

void XUILabel::SetCount(int64_t count, int _type) {
  EnsureLabel();
  text_type = EType::Count;
  ShowFormatted(Zov::Scene::Ui::Extension::ToCount(count, _type));
}

bool XUILabel::SetNeed(int64_t _count, int64_t _need, int _type) {
  EnsureLabel();
  text_type = EType::CountNeed;
  const bool enough = _count >= _need;
  const std::string v = Zov::Scene::Ui::Extension::ToCount(_need, _type);
  const std::string m = GetColorString(0);
  std::string text;
  // Without a template a short need is wrapped in colour 0 and closed by "[-]"; a sufficient one
  // is plain.
  if (text_format.empty()) {
    text = enough ? v : m + v + "[-]";
  } else if (text_format.find("{0") == std::string::npos) {
    // The leading "[-]" closes the colour the template opened before colour 0 starts.
    text = enough ? text_format + " " + v : text_format + " [-]" + m + v + "[-]";
  } else {
    text = Zov::Text::FormatValues(enough ? text_format : [&] {
      std::string f = text_format;
      // Colour 0 goes in front of the first placeholder and "[-]" behind it, so with m as the
      // colour markup "Cost {0}" becomes "Cost [-]m{0}[-]" before the value is filled in.
      f.insert(f.find("{0"), "[-]" + m);
      ReplaceAll(f, "{0}", "{0}[-]");
      return f;
    }(), v);
  }
  Show(text);
  return enough;
}

bool XUILabel::SetCountNeed(int64_t _count, int64_t _need, int _type) {
  EnsureLabel();
  text_type = EType::CountNeed;
  const bool enough = _count >= _need;
  const std::string c = Zov::Scene::Ui::Extension::ToCount(_count, _type);
  const std::string v = Zov::Scene::Ui::Extension::ToCount(_need, _type);
  const std::string m = GetColorString(0);
  // Here the count is marked, not the need: 3 of 5 gives m, "3", "[-]/5".
  const std::string pair = enough ? c + "/" + v : m + c + "[-]/" + v;
  std::string text;
  if (text_format.empty()) {
    text = pair;
  } else if (text_format.find("{0") == std::string::npos) {
    text = text_format + " " + pair;
  } else {
    std::string f = text_format;
    if (!enough) {
      f.insert(f.find("{0"), "[-]" + m);
      ReplaceAll(f, "{0}", "{0}[-]");
    }
    // The count is argument 0 and the need argument 1, so the template supplies its own separator,
    // as in "{0}/{1}".
    text = Zov::Text::FormatValues(f, c, v);
  }
  Show(text);
  return enough;
}

void XUILabel::SetTime(const Engine::DateTime& time, int _type) {
  EnsureLabel();
  if (time == Engine::DateTime::MinValue()) {
    ShowFormatted(kZeroTime);
    return;
  }
  // Stored before the switch because UpdateLeftTime and UpdatePassedTime read the member. Kind 0
  // is printed once, as Update has no branch for EType::Time.
  time_target = time;
  switch (_type) {
    case 2:
      text_type = EType::TimeLeft;
      UpdateLeftTime();
      break;
    case 1:
      text_type = EType::TimePassed;
      UpdatePassedTime();
      break;
    case 0:
      text_type = EType::Time;
      ShowFormatted(Zov::Scene::Ui::Extension::ToLeftDHMS(time));
      break;
    default:
      break;
  }
}

void XUILabel::SetTime(int64_t time, int type) {
  // Turns the offset into a moment on the clock: 90 with type 2 counts down from a minute and a
  // half.
  SetTime(XDateTime::EpochToDateTime(Zov::Number::Add(time, XDateTime::DateTimeToEpoch(XDateTime::Now()))), type);
}

void XUILabel::SetTimeLeft(const Engine::DateTime& time) {
  EnsureLabel();
  text_type = EType::TimeLeft;
  time_target = time;
  UpdateLeftTime();
}

void XUILabel::UpdateLeftTime() { ShowFormatted(Zov::Scene::Ui::Extension::ToLeftDHMS(time_target)); }

void XUILabel::UpdatePassedTime() {
  if (text_type != EType::TimePassed && !(time_target > Engine::DateTime::MinValue())) return;
  ShowFormatted(Zov::Scene::Ui::Extension::ToDHMS(time_target));
}

bool XUILabel::UpdateCheckCoolTime(float elapsedTime) {
  const float sum = _FindCoolTime + elapsedTime;
  // Anything above the limit is dropped, not carried over: 0.75 + 0.5 returns true and restarts at
  // 0. With frames of 0.25 seconds every fourth call returns true.
  if (sum >= _FindCoolMAX) {
    _FindCoolTime = 0;
    return true;
  }
  _FindCoolTime = sum;
  return false;
}

void XUILabel::Update() {
  if (!UpdateCheckCoolTime(static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime))) return;
  if (!(time_target > Engine::DateTime::MinValue())) return;
  if (text_type == EType::TimePassed) {
    UpdatePassedTime();
  } else if (text_type == EType::TimeLeft) {
    if (!(time_target < XDateTime::Now())) {
      UpdateLeftTime();
    } else {
      // Reached at the first check after the target has passed, so up to about a second late. The
      // change to Normal keeps the next check from running the event again.
      onTimerEnd.Invoke();
      text_type = EType::Normal;
    }
  }
}
