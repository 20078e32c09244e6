// A guild record's text, its location link and its list cell.
#include "screens/guild/membership/home/frame_recorded.h"

#include <charconv>
#include <utility>
#include <vector>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_utility.h"
#include "core/util/text/text_parser.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/store/local/chat_param.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_small_behaviours.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMain {

namespace {

using Cell = FrameRecorded;
namespace X = Zov::Scene::Ui::Extension;

// The shortcut node that OnClickLocation runs, with the values in the order given there.
constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

const bool kRecordedTypes = [] {
  Engine::TemplateTypes::Register<Cell>(Cell::FullName)
      .Field("widgetSize", &Cell::widgetSize)
      .Field("labelTime", &Cell::labelTime)
      .Field("button", &Cell::button)
      .Field("labelContents", &Cell::labelContents);
  return true;
}();

struct RecordKind {
  int32_t type;
  int32_t text;
};
// The text ids do not follow the order of the kinds: 102 maps to 300013 but 103 to 300012. Hence a
// table and not an offset. No row may use text id 0, which TextIdOf returns for a kind that is not
// listed.
constexpr RecordKind kKinds[] = {{101, 300010}, {102, 300013}, {103, 300012}, {104, 300043}, {105, 300014},
                                 {106, 300015}, {107, 300016}, {108, 300017}, {109, 300044}, {110, 300020},
                                 {111, 300065}, {112, 300081}, {113, 300033}, {114, 300085}, {115, 300087}};

// Replaces every occurrence in place. The search resumes behind the inserted text, so a
// replacement that contains the searched text is not matched again: "a" to "aa" in "aba" gives
// "aabaa" and stops.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text matches at every position, and the loop would never end.
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// Accepts the text only when all of it is one number in int32 range. "12" gives 12; "", "12a", "
// 12" and an overflowing number give nullopt.
std::optional<int32_t> ReadInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

Cell::FrameRecorded(const FrameRecorded& other)
    : IScrollViewItemSize(other), widgetSize(other.widgetSize), labelTime(other.labelTime), button(other.button),
      labelContents(other.labelContents) {}

// The height is the one SetData last wrote, so it is right for a record only after the cell has
// been filled with it.
int Cell::Size() const { return widgetSize ? widgetSize->height() : kMinSize; }

int32_t Cell::TextIdOf(int32_t logType) {
  for (const auto& kind : kKinds) {
    if (kind.type == logType) return kind.text;
  }
  return 0;
}

// Both ends count: 105 and 108 carry a link, 104 and 109 do not.
bool Cell::IsLocationType(int32_t logType) { return logType >= 105 && logType <= 108; }

// Static and bound to no cell, so the home page uses it for its single preview label too. The old
// link goes first, then the text is built from escaped parameters, and the link markup is added
// last so that the escaping cannot touch it.
void Cell::GetResultLog(const Data::Source::Packet::GuildLog& log, const Engine::Ref<Widgets::Label>& label) {
  if (!label) return;
  auto handler = label->GetComponent<UiLabelClickEventHandler>();
  // A pooled cell keeps the link handler of the record it showed last.
  if (handler) handler->SetClickEvent(nullptr);
  const int32_t textId = TextIdOf(log.log_type);
  // An unknown kind clears the label, as a reused one would otherwise keep its former text.
  if (textId == 0) {
    X::SetText(label, "");
    return;
  }
  // The parameters name members and guilds, which players typed: they reach
  // the label as text, never as markup.
  Zov::Utility::TextParser::Params params;
  for (const auto& [key, value] : log.log_params) params[key] = Widgets::EscapeMarkup(value);
  std::string text = Zov::Utility::TextParser::TextParser::ParseParam(Zov::Extension::ToLocalize(textId), params, false).Text;
  if (IsLocationType(log.log_type)) {
    using Zov::Data::Local::ChattingMessage::Source::ChatParam;
    if (auto location = ChatParam::MakeLoicationParam(text); location && location->size() >= 2) {
      // The handler component is added at the first location record a label shows, and is found
      // and reused from then on.
      if (!handler) handler = label->sceneObject()->AddComponent<UiLabelClickEventHandler>();
      if (handler) {
        handler->SetClickEvent([](const std::optional<std::string>& link) { OnClickLocation(link); });
      }
      // The position is written back as "x:y", so 120 and 45 look for "120:45". If the text spells
      // it otherwise, ReplaceAll finds nothing and the text stays plain.
      const std::string coords = std::to_string((*location)[0]) + ":" + std::to_string((*location)[1]);
      ReplaceAll(text, coords, X::UnderlineCoord(coords));
    }
  }
  X::SetText(label, text);
}

// A time that cannot be converted yields an empty string instead of an exception, so one bad
// record does not stop the rest of the list from being filled.
std::string Cell::TimeText(const Data::Source::Packet::GuildLog& log, const char* format) {
  try {
    return Zov::Utility::String::FormatDateTime(Vantel::Utility::Timer::ToEpochFromSeconds(log.log_time), format);
  } catch (const std::out_of_range&) {
    Debug::LogErrorFormat("FrameRecorded: the guild record of kind {0} at {1} seconds lies outside the range of dates",
                          log.log_type, log.log_time);
    return {};
  }
}

void Cell::SetData(const Data::Source::Packet::GuildLog& log, std::function<void()> p) {
  GetResultLog(log, labelContents);
  X::SetText(labelTime, TimeText(log, "MM/dd/yyyy hh:mm:ss"));
  if (button) {
    // The home page passes no action, and calling an empty std::function would throw, hence the
    // test inside the handler.
    X::SetClickEvent(button, [p = std::move(p)] {
      if (p) p();
    });
  }
  // The cell grows with its text, so the list measures it after filling.
  if (labelContents) labelContents->MakePixelPerfect();
  const int textHeight = labelContents ? labelContents->height() : 0;
  // A text 60 high gives 60 + 40 = 100. One 20 high gives 60, which is raised to 72. With 100,
  // `top` below is 50, so the time sits at y 34 and the text at y 16.
  const int height = std::max(kMinSize, textHeight + kTextMargin);
  if (widgetSize) widgetSize->height(height);
  // The list centres a cell on its slot: the time and the text hang from
  // the cell's top edge, wherever that lands for this height.
  const float top = static_cast<float>(height) * 0.5f;
  if (labelTime) labelTime->transform()->localPosition(Engine::Vector3(-130.0f, top - 16.0f, 0.0f));
  if (labelContents) labelContents->transform()->localPosition(Engine::Vector3(0.0f, top - 34.0f, 0.0f));
}

// Takes link data such as "120:45". Missing data, fewer than two parts or a part that is not a
// number ends the click quietly; parts after the second are ignored.
void Cell::OnClickLocation(const std::optional<std::string>& data) {
  if (!data) return;
  const auto parts = Zov::Utility::String::StringExtentions::Split(*data, ':');
  if (parts.size() < 2) return;
  const auto x = ReadInt(parts[0]);
  const auto y = ReadInt(parts[1]);
  if (!x || !y) return;
  // The node's slots: x, y, the entity id (none) and the player's own sector.
  const std::vector<std::string> values{std::to_string(*x), std::to_string(*y), "",
                                        std::to_string(Zov::Data::Source::Packet::RecordContext::MyServerId())};
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode), values);
}

void Cell::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widgetSize);
  v(labelTime);
  v(button);
  v(labelContents);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMain
