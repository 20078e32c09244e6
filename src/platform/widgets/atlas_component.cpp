#include "platform/widgets/atlas_component.h"

#include <sstream>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/template.h"

namespace Widgets {

namespace {

// One sprite entry as a template lists it: "name x y width height", the
// place in pixels from the atlas texture's top left.
SpriteData ParseSpriteEntry(const std::string& entry) {
  std::istringstream in(entry);
  SpriteData data;
  std::string rest;
  if (!(in >> data.name >> data.x >> data.y >> data.width >> data.height) || (in >> rest) || data.x < 0 ||
      data.y < 0 || data.width <= 0 || data.height <= 0) {
    throw Engine::TemplateError("a sprite entry must be 'name x y width height' with a positive size, not '" +
                                entry + "'");
  }
  return data;
}

// A template either names one of the registered atlases ("atlas"), or
// describes an atlas of its own ("name" and "sprites"): the icon atlases of
// the asset bundles are objects of such templates, and a described atlas is
// registered so that sprites of other templates can name it too.
const bool kFields = [] {
  Engine::TemplateTypes::Register<AtlasComponent>()
      .Custom("atlas",
              [](AtlasComponent& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                const std::string name = Engine::TemplateValueAs<std::string>(v, r);
                auto atlas = Atlas::Find(name);
                if (!atlas) throw Engine::TemplateError("no atlas named '" + name + "'");
                a.atlas = std::move(atlas);
              })
      .Custom("name",
              [](AtlasComponent& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                const std::string name = Engine::TemplateValueAs<std::string>(v, r);
                if (name.empty()) throw Engine::TemplateError("an atlas needs a name that is not empty");
                a.atlas = std::make_shared<Atlas>(name);
                Atlas::Register(a.atlas);
              })
      .Custom("sprites",
              [](AtlasComponent& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                if (a.atlas->name.empty()) throw Engine::TemplateError("an atlas's sprites need its name before them");
                std::vector<SpriteData> sprites;
                for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(v, r)) {
                  sprites.push_back(ParseSpriteEntry(entry));
                }
                // Whole or not at all: a bad entry leaves the atlas as it was.
                for (auto& sprite : sprites) a.atlas->spriteList.push_back(std::move(sprite));
              })
      // The picture its sprites are cut from: a PNG among the built-in
      // resources, named with its extension. One that cannot be read leaves
      // the atlas without a picture (its sprites draw as named boxes) and
      // says so; the sprites' places and sizes still hold.
      .Custom("page", [](AtlasComponent& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        const std::string name = Engine::TemplateValueAs<std::string>(v, r);
        const auto bytes = Engine::Resources::LoadText(name);
        auto page = std::make_shared<Engine::Texture2D>(0, 0);
        if (!bytes || !page->LoadImage(*bytes)) {
          Engine::LogSink::Write(Engine::LogLevel::Error,
                                 "AtlasComponent: the page '" + name + "' of atlas '" + a.atlas->name +
                                     "' is not a readable PNG resource");
          return;
        }
        a.atlas->texture = std::move(page);
      });
  return true;
}();

}  // namespace

AtlasComponent::~AtlasComponent() = default;

void AtlasComponent::MarkAsChanged() {
  ++changeCount_;
  for (const Engine::Ref<Sprite>& sprite : Engine::FindObjectsOfType<Sprite>(true)) {
    if (sprite->atlas == atlas) sprite->Invalidate(false);
  }
}

bool FontSymbol::Validate(const Atlas& atlas) {
  const SpriteData* data = atlas.GetSprite(spriteName);
  valid_ = data != nullptr;
  width = data ? data->width : 0;
  height = data ? data->height : 0;
  return valid_;
}

}  // namespace Widgets
