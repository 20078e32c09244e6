#pragma once
// What the registry tests compare of a frame: one line per shown object with
// what its own components show, and the lines only one of two trees has.
#include <algorithm>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "display/effect/effect_frame.h"
#include "looks/looks.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"

namespace UiWidgetsTest {

// The text with its clock readings ("12:34", "1:02:03") made alike, so a
// countdown that moved between two drawings compares equal.
inline std::string Untimed(const std::string& text) {
  static const std::regex clock(R"(\d+:\d\d(:\d\d)?)");
  return std::regex_replace(text, clock, "#:#");
}

// The object's name as the trees compare it. The effect pool names each
// frame it makes after its template with the pool's running number ("fx (3)"),
// and which frame a page is handed depends on when earlier plays gave theirs
// back: the number is the pool's history, not what the page shows.
inline std::string ShownName(const Engine::Ref<Engine::SceneObject>& o) {
  const std::string& name = o->name();
  if (!o->GetComponent<Zov::Effect::EffectFrame::Frames::EffectFrameBase>()) return name;
  static const std::regex number(R"( \(\d+\)$)");
  return std::regex_replace(name, number, "");
}

// A colour as a player tells it apart: each channel in hundredths.
inline std::string ShownColor(const Engine::Color& c) {
  const auto hundredths = [](float v) { return std::to_string(static_cast<int>(v * 100.0f + (v < 0 ? -0.5f : 0.5f))); };
  return hundredths(c.r) + "," + hundredths(c.g) + "," + hundredths(c.b) + "," + hundredths(c.a);
}

// The object's line: its path, then what its own components show and what
// a tap on it does: each enabled widget's size and colour (a panel's alpha),
// enabled labels' texts (untimed), sprites and textures, progress values,
// each button's enabled flag and click handler count, whether a touch can
// hit it (an enabled box collider), toggles and inputs.
inline std::string ShownLine(const Engine::Ref<Engine::SceneObject>& o, const std::string& path) {
  std::ostringstream line;
  line << path;
  for (const auto& widget : o->GetComponents<Widgets::Widget>()) {
    if (widget->enabled()) line << " size=" << widget->width() << "x" << widget->height() << " color=" << ShownColor(widget->color);
  }
  for (const auto& panel : o->GetComponents<Widgets::Panel>()) {
    if (panel->enabled()) line << " alpha=" << static_cast<int>(panel->alpha() * 100.0f + 0.5f);
  }
  for (const auto& label : o->GetComponents<Widgets::Label>()) {
    if (label->enabled()) line << " text=\"" << Untimed(label->text()) << "\"";
  }
  for (const auto& sprite : o->GetComponents<Widgets::Sprite>()) {
    if (sprite->enabled()) line << " sprite=" << sprite->spriteName;
  }
  for (const auto& texture : o->GetComponents<Widgets::TextureWidget>()) {
    if (texture->enabled()) line << " texture=" << (texture->mainTexture() ? texture->mainTexture()->name : std::string("-"));
  }
  for (const auto& bar : o->GetComponents<Widgets::ProgressBar>()) {
    if (bar->enabled()) line << " progress=" << static_cast<int>(bar->value() * 1000.0f + 0.5f);
  }
  for (const auto& button : o->GetComponents<Widgets::Button>()) {
    line << " button=" << (button->isEnabled() ? "on" : "off") << "/" << button->onClick.size();
  }
  for (const auto& collider : o->GetComponents<Widgets::BoxCollider>()) line << " touch=" << (collider->enabled() ? "on" : "off");
  for (const auto& toggle : o->GetComponents<Widgets::Toggle>()) line << " toggle=" << toggle->value();
  for (const auto& input : o->GetComponents<Widgets::InputField>()) line << " input=\"" << input->value() << "\"";
  return line.str();
}

// The lines only one of two sorted lists has, at most six of each, each
// after its side's label.
inline std::string LinesDifference(const std::vector<std::string>& first, const std::vector<std::string>& second,
                            const std::string& firstLabel, const std::string& secondLabel) {
  std::vector<std::string> onlyFirst, onlySecond;
  std::set_difference(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(onlyFirst));
  std::set_difference(second.begin(), second.end(), first.begin(), first.end(), std::back_inserter(onlySecond));
  std::ostringstream out;
  size_t shown = 0;
  for (const auto& l : onlyFirst) {
    if (shown++ < 6) out << "\n  " << firstLabel << l;
  }
  shown = 0;
  for (const auto& l : onlySecond) {
    if (shown++ < 6) out << "\n  " << secondLabel << l;
  }
  return out.str();
}

// One line per shown object of `root` (ShownLine), sorted: rows handed out
// again keep their place among their siblings, so what is shown is compared,
// not in which order the rows were made.
inline std::vector<std::string> ShownTree(const Engine::Ref<Engine::SceneObject>& root) {
  std::vector<std::string> lines;
  std::function<void(const Engine::Ref<Engine::Transform>&, const std::string&)> walk =
      [&](const Engine::Ref<Engine::Transform>& t, const std::string& path) {
        auto o = t->sceneObject();
        if (!o->activeSelf()) return;
        // The caret and the selection of a field being typed into.
        if (o->name().rfind("Input ", 0) == 0) return;
        lines.push_back(ShownLine(o, path));
        for (int i = 0; i < t->childCount(); ++i) {
          auto child = t->GetChild(i);
          walk(child, path + "/" + ShownName(child->sceneObject()));
        }
      };
  walk(root->transform(), root->name());
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Whether a drawing opens one of the pool's frames: the roots, the input
// lock and the pad are made once and kept by the facade, not handed out.
inline bool PoolHandsOut(const Variant& v) {
  return v.where != Where::MainRoot && v.where != Where::SystemRoot && v.where != Where::Root3d &&
         v.where != Where::InputLock && v.where != Where::NumberKeypad;
}

}  // namespace UiWidgetsTest
