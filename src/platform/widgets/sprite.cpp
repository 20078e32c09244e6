/*
 * Resolves what a sprite draws by name in two steps: a shared table leads from an atlas name to
 * the atlas, and the atlas's list leads from a sprite name to its sizes and borders. A template
 * takes the first step when it sets the atlas; the sprite keeps that atlas and repeats the second
 * step on each query, so answers follow its current name.
 */
#include "platform/widgets/sprite.h"

#include <algorithm>
#include <map>

#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Widgets {

namespace {

std::map<std::string, std::shared_ptr<Atlas>>& Atlases() {
  static Engine::ResettableStatic<std::map<std::string, std::shared_ptr<Atlas>>> atlases("Widgets.Atlas");
  return *atlases;
}

const bool kFields = [] {
  Engine::TemplateTypes::Register<Sprite>()
      .Inherits<Widget>()
      .Custom("atlas",
              [](Sprite& s, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                const std::string name = Engine::TemplateValueAs<std::string>(v, r);
                s.atlas = Atlas::Find(name);
                // An unknown name is an error, but an empty one may leave the sprite without an
                // atlas.
                if (!s.atlas && !name.empty()) throw Engine::TemplateError("no atlas named '" + name + "'");
              })
      .Field("spriteName", &Sprite::spriteName)
      .Field("type", &Sprite::type)
      .Field("fillDirection", &Sprite::fillDirection)
      .Field("invert", &Sprite::invert)
      .Property("fillAmount", static_cast<void (Sprite::*)(float)>(&Sprite::fillAmount));
  return true;
}();

}  // namespace

const SpriteData* Atlas::GetSprite(const std::string& spriteName) const {
  // A sprite without a name shows no cell: most sprites of a frame name
  // none, and the frames' atlas they draw from holds a thousand.
  if (spriteName.empty()) return nullptr;
  // The first of several equal names wins. The result points into spriteList, so it must not
  // outlive a change to that list.
  for (const auto& s : spriteList) {
    if (s.name == spriteName) return &s;
  }
  return nullptr;
}

std::vector<std::string> Atlas::GetListOfSprites() const {
  std::vector<std::string> names;
  names.reserve(spriteList.size());
  for (const auto& s : spriteList) names.push_back(s.name);
  return names;
}

void Atlas::Register(const std::shared_ptr<Atlas>& atlas) {
  // A later atlas replaces one of the same name; sprites already holding the earlier one keep it.
  if (atlas) Atlases()[atlas->name] = atlas;
}

std::shared_ptr<Atlas> Atlas::Find(const std::string& name) {
  auto& all = Atlases();
  auto it = all.find(name);
  return it == all.end() ? nullptr : it->second;
}

void Sprite::fillAmount(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping: 1.5 on a full sprite becomes 1 and causes no invalidation.
  if (value == fillAmount_) return;
  fillAmount_ = value;
  Invalidate(false);
}

void Sprite::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (type != Type::Simple && type != Type::Filled) return;
  if (!atlas) return;
  if (const SpriteData* s = atlas->GetSprite(spriteName)) SetDimensions(s->width, s->height);
}

Engine::Vector4 Sprite::border() const {
  const SpriteData* d = GetAtlasSprite();
  if (!d) return {};
  // The order here is left, bottom, right, top, unlike the declaration order in SpriteData.
  return {static_cast<float>(d->borderLeft), static_cast<float>(d->borderBottom), static_cast<float>(d->borderRight),
          static_cast<float>(d->borderTop)};
}

}  // namespace Widgets
