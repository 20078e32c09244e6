#pragma once
// The project's colour preset: colours by index, for code and for the colour
// tokens of label templates. Entry 0 marks a count below its need, entry 8 a
// count that is enough; the other entries are the screens' choice.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/mono_singleton.h"
#include "platform/engine/math.h"
#include "ui/kit/x/xui_gray_scaler.h"

struct XUIColorEntry {
  Engine::Color color = Engine::Color::white();
  std::string comment;
};

struct XUIColorPreset {
  std::vector<XUIColorEntry> color_list;
};

// The scene's colour list. In template data its field "preset" is a list of
// strings "RRGGBB" or "RRGGBBAA" (hexadecimal), one per entry, in order.
class XUIColorList : public MonoSingleton<XUIColorList> {
 public:
  XUIColorList() = default;
  XUIColorList(const XUIColorList& other) : MonoSingleton<XUIColorList>(other), preset(other.preset) {}

  XUIColorPreset preset;

  // The entry's colour; white past the end (or before the start).
  Engine::Color GetColor(int index) const;
  // "[RRGGBB]" of the entry (channels clamped and rounded, alpha left out);
  // "[-]" past the end.
  std::string GetColorString(int index) const;

  // "RRGGBB" or "RRGGBBAA" in hexadecimal (either case); none otherwise.
  static std::optional<Engine::Color> FromHex(std::string_view hex);

  // The colour preset asset built into the client, read once from the
  // resource "XUIColorList": a JSON array of [red, green, blue] or
  // [red, green, blue, alpha] bytes (empty when missing or unreadable).
  static constexpr const char* kResource = "XUIColorList";
  static const XUIColorPreset& BuiltInPreset();
  // `GetColor` and `GetColorString` of the built-in preset, for code that
  // colours by index without a component of its own (the label and sprite
  // helpers).
  static Engine::Color SharedColor(int index);
  static std::string SharedColorString(int index);
};

// A panel that follows the pointer while a hold lasts.
class XUIToolTip : public Engine::Component {
 public:
  XUIToolTip() = default;
  XUIToolTip(const XUIToolTip& other) = default;

  // Only its presence counts: without it the tooltip never shows. In
  // template data a ref to a widget.
  std::optional<XUIWidget> target_widget;
  float screen_size[2] = {0, 0};

  // Shows or hides the panel; shown, it centres itself on the pointer.
  void ShowToolTip(bool bState);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};
