#pragma once
// Object templates as files: a JSON text read into the TemplateNode tree of
// platform/engine/template.h. The form (docs/architecture/ui-frames.md):
//
//   { "name": "MessageBox", "layer": 5, "active": true,
//     "components": [ { "type": "Widgets.Widget", "enabled": true,
//                       "fields": { "width": 600, "height": 400 } } ],
//     "children": [ { "name": "labelTitle", ... } ] }
//
// Every key of a node but "name" may be left out (layer 0, active, no
// components, no children; a component is enabled and has no fields).
// Field values: true/false, integers, numbers, texts and null as they stand;
// the composite kinds as an object of one tag:
//   {"vector2": [x, y]}, {"vector3": [x, y, z]}, {"vector4": [x, y, z, w]},
//   {"color": [r, g, b, a]} (a may be left out: 1), {"rect": [x, y, w, h]},
//   {"ref": "path/below/root"} or {"ref": "path", "type": "Widgets.Label"},
//   {"refs": [ref, ...]} (each as {"ref": ...}), {"strings": ["a", "b"]}.
// Files come from the asset folders, which the client does not trust more
// than any other outside input: the size, the depth and the node count are
// bounded and anything the form does not allow rejects the whole file with
// one error line "Template file '<source>': <what> at <where>". Unknown types
// and fields are the realiser's to report (Template), as for templates made
// in code.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/template.h"

namespace Vantel::Framework {

class TemplateFile {
 public:
  // The largest template file read (bytes).
  static constexpr size_t kMaxBytes = 4u << 20;
  // The deepest node, the root being level 0. Below the realiser's own bound
  // (Template::kMaxDepth) so that a file meets this one, with its clear line,
  // before the JSON reader's depth bound (a node level is two JSON levels).
  static constexpr int kMaxDepth = 32;

  // The tree of `text`; none (with the error line) when it does not read.
  // `source` names the text in the error line.
  static std::optional<Engine::TemplateNode> Read(std::string_view text, const std::string& source);
  // The same for a built-in text resource (Engine::Resources::LoadText);
  // a missing resource is an error line too.
  static std::optional<Engine::TemplateNode> Load(const std::string& resourceName);
  // A template of the resource, or none.
  static std::shared_ptr<Engine::Template> LoadTemplate(const std::string& resourceName);

  // The frames' own atlas, which the frame list read last names first: every
  // tree read or loaded after it is set gives each of its sprites that names
  // no atlas this one (as a frame's sprite draws from its frame's atlas);
  // empty, the trees stay as their files read.
  static void FramesAtlas(std::string atlasName);
  static const std::string& FramesAtlas();
};

}  // namespace Vantel::Framework
