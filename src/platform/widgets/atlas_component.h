#pragma once
// An atlas built at run time on a scene object: the atlas data (sprite
// entries added in code) with the material its sprites draw with, and the
// font symbols that draw a text sequence as one of its sprites.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/widgets/sprite.h"

namespace Widgets {

class AtlasComponent : public Engine::Component {
 public:
  AtlasComponent() = default;
  // A copy shares the atlas data, as sprites share an atlas.
  AtlasComponent(const AtlasComponent&) = default;
  // Out of line: its type information, and with it the template
  // registration beside it, is linked wherever the class is named.
  ~AtlasComponent() override;

  // Never none; named after nothing until given a name.
  std::shared_ptr<Atlas> atlas = std::make_shared<Atlas>("");
  // What the atlas's sprites draw with (its texture is the atlas's).
  std::optional<Engine::Material> spriteMaterial;

  std::vector<SpriteData>& spriteList() { return atlas->spriteList; }
  // After its entries changed: every sprite drawn from this atlas is marked
  // changed, so it is filled again.
  void MarkAsChanged();
  // How often it was marked.
  int changeCount() const { return changeCount_; }

 private:
  int changeCount_ = 0;
};

// A text sequence a label draws as a sprite of an atlas (an emoji, an icon).
struct FontSymbol {
  FontSymbol() = default;
  FontSymbol(std::string sequenceText, std::string sprite)
      : sequence(std::move(sequenceText)), spriteName(std::move(sprite)) {}

  std::string sequence;
  std::string spriteName;
  // The sprite's size in pixels, known once validated.
  int width = 0;
  int height = 0;

  // Looks the sprite up in the atlas and takes its size; false (and a size
  // of nothing) when the atlas holds no sprite of that name.
  bool Validate(const Atlas& atlas);
  bool isValid() const { return valid_; }

 private:
  bool valid_ = false;
};

}  // namespace Widgets
