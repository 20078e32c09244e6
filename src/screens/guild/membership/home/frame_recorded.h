#pragma once
// One guild record as a line of text with its date, the cell of the guild
// home page's records list. A record names its kind (`log_type`), which picks
// a text template of the string table, and the template's parameters; a
// record of the four location kinds turns the first map position of its text
// into an underlined link that moves the field view there.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct GuildLog;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMain {

class FrameRecorded : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMain.FrameRecorded";
  // The height the cell never goes below, and the room round its text.
  static constexpr int kMinSize = 72;
  static constexpr int kTextMargin = 40;

  FrameRecorded() = default;
  FrameRecorded(const FrameRecorded& other);

  Engine::Ref<Widgets::Widget> widgetSize;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Label> labelContents;

  int Size() const override;
  void SetData(const Data::Source::Packet::GuildLog& log, std::function<void()> p);

  // The string-table text of a record kind (0 for a kind without one).
  static int32_t TextIdOf(int32_t logType);
  static bool IsLocationType(int32_t logType);
  // Writes the record's text into the label, with the map-position link of
  // the location kinds.
  static void GetResultLog(const Data::Source::Packet::GuildLog& log, const Engine::Ref<Widgets::Label>& label);
  // The record's time in the format; a time outside the range of dates is
  // logged with its record and gives no text.
  static std::string TimeText(const Data::Source::Packet::GuildLog& log, const char* format);
  // Moves the field view to "x:y" of the player's own sector.
  static void OnClickLocation(const std::optional<std::string>& data);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMain
