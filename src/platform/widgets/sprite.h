#pragma once
// Sprites: a named image of an atlas, drawn simple, sliced, tiled or filled
// (a fill amount from 0 to 1 shows that part of it). Atlases are data: a
// name and the sizes of their sprites; templates name an atlas, which is
// found among the registered ones.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/texture.h"
#include "platform/widgets/widget.h"

namespace Widgets {

struct SpriteData {
  std::string name;
  int width = 0;
  int height = 0;
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
  // Its place in the atlas's texture, pixels from the top left.
  int x = 0, y = 0;
};

class Atlas {
 public:
  explicit Atlas(std::string name, std::vector<SpriteData> sprites = {})
      : name(std::move(name)), spriteList(std::move(sprites)) {}
  std::string name;
  std::vector<SpriteData> spriteList;
  // The image its sprites are cut from; none where only the sizes matter.
  std::shared_ptr<Engine::Texture> texture;
  // The sprite of that name, or none.
  const SpriteData* GetSprite(const std::string& spriteName) const;
  // The names of its sprites, in list order.
  std::vector<std::string> GetListOfSprites() const;

  // Atlases that templates can name.
  static void Register(const std::shared_ptr<Atlas>& atlas);
  static std::shared_ptr<Atlas> Find(const std::string& name);
};

class Sprite : public Widget {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
  enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  Sprite() = default;
  Sprite(const Sprite&) = default;

  std::shared_ptr<Atlas> atlas;
  std::string spriteName;
  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 .. 1.
  void fillAmount(float value);

  // The named sprite of the atlas, or none.
  const SpriteData* GetAtlasSprite() const { return atlas ? atlas->GetSprite(spriteName) : nullptr; }
  // The named sprite's borders as (left, bottom, right, top); zero without
  // one.
  Engine::Vector4 border() const;
  // The atlas holds the named sprite.
  bool isValid() const { return atlas && atlas->GetSprite(spriteName) != nullptr; }
  // Simple and filled sprites take the sprite's own size.
  void MakePixelPerfect() override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace Widgets
