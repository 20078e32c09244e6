#include "core/ui/ui_frame_template_list.h"

#include <typeindex>
#include <unordered_map>

#include "core/ui/template_file.h"
#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/widgets/atlas_component.h"

namespace Vantel::Framework::UI {

namespace {

void Report(const std::string& list, const std::string& what) {
  Debug::LogError("Template list '" + list + "': " + what);
}

}  // namespace

std::shared_ptr<UiFrameTemplateList> UiFrameTemplateList::Load(const std::string& resourceName) {
  const auto text = Engine::Resources::LoadText(resourceName);
  if (!text) {
    Report(resourceName, "no such resource");
    return nullptr;
  }
  return FromText(*text, resourceName);
}

std::shared_ptr<UiFrameTemplateList> UiFrameTemplateList::FromText(std::string_view text, const std::string& name) {
  if (text.size() > TemplateFile::kMaxBytes) {
    Report(name, "larger than " + std::to_string(TemplateFile::kMaxBytes) + " bytes");
    return nullptr;
  }
  Zov::X::JsonDocument doc;
  if (!doc.Parse(text)) {
    Report(name, "not JSON (" + doc.Error() + ")");
    return nullptr;
  }
  const Zov::X::JsonValue root = doc.Root();
  const auto entries = root.IsObject() ? root.Find("templates") : std::nullopt;
  if (!entries || !entries->IsArray()) {
    Report(name, "a list is {\"templates\": [resource names]}");
    return nullptr;
  }
  if (entries->Size() > kMaxTemplates) {
    Report(name, "more than " + std::to_string(kMaxTemplates) + " templates");
    return nullptr;
  }
  std::vector<std::string> resources;
  for (const auto& e : entries->Elements()) {
    if (!e.IsString()) {
      Report(name, "an entry that is not a resource name");
      return nullptr;
    }
    resources.emplace_back(e.GetString());
  }

  // The atlases the frames' sprites name come first: a sprite of a frame
  // template names its atlas, which must be known when the frame is made.
  // An atlas that does not read leaves its sprites drawn as named boxes.
  // The first is the frames' own: a sprite that names no atlas draws from it
  // (TemplateFile::FramesAtlas), in the frames of the list and in every
  // template read after it (the icons and rows made from the frame bundle).
  std::string framesAtlas;
  if (const auto atlases = root.Find("atlases")) {
    if (!atlases->IsArray()) {
      Report(name, "\"atlases\" is a list of resource names");
    } else {
      bool first = true;
      for (const auto& e : atlases->Elements()) {
        if (!e.IsString()) {
          Report(name, "an atlas entry that is not a resource name");
          first = false;
          continue;
        }
        const std::string resource(e.GetString());
        auto t = TemplateFile::LoadTemplate(resource);
        const auto atlas = t ? t->Prototype<Widgets::AtlasComponent>() : Engine::Ref<Widgets::AtlasComponent>();
        if (!atlas || !atlas->atlas) {
          Report(name, "the atlas '" + resource + "' is left out");
        } else if (first) {
          framesAtlas = atlas->atlas->name;
        }
        first = false;
      }
    }
  }
  TemplateFile::FramesAtlas(framesAtlas);

  std::vector<std::shared_ptr<Engine::Template>> templates;
  std::unordered_map<std::type_index, std::string> classes;
  for (const auto& resource : resources) {
    auto t = TemplateFile::LoadTemplate(resource);
    if (!t) {
      Report(name, "'" + resource + "' is left out: it does not read");
      continue;
    }
    Engine::Ref<UiFrame> frame = t->Prototype<UiFrame>();
    if (!frame) {
      Report(name, "'" + resource + "' is left out: its root holds no frame");
      continue;
    }
    const UiFrame& prototype = *frame.Get();
    const std::type_index type(typeid(prototype));
    auto [it, fresh] = classes.emplace(type, resource);
    if (!fresh) {
      Report(name, "'" + resource + "' is left out: '" + it->second + "' holds a frame of the same class");
      continue;
    }
    templates.push_back(std::move(t));
  }
  auto list = FromTemplates(templates);
  list->Name = name;
  list->TemplateResources = std::move(resources);
  return list;
}

}  // namespace Vantel::Framework::UI
