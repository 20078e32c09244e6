/*
 * Awake registers the component in one shared slot and runs Build, which fills the text list, the
 * length table, the atlas, the symbol map and the pattern in that order. The static readers go
 * through that slot and give null or empty results while it is unset; instance() alone creates the
 * object. Get takes UTF-16 text, but the symbol map is keyed by UTF-8, so each candidate slice is
 * converted before the lookup. The emoji text itself ties the steps together: it names the
 * texture, then the sprite, and ends as the map key.
 */
#include "ui/kit/emoji.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <utility>

#include "core/number/number.h"
#include "platform/engine/material.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"
#include "platform/widgets/atlas_component.h"

namespace DevKit_::Util_ {

// Defined here because the constructors and the destructor, which need the complete type for the
// unique_ptr member, are in this file too.
struct Emoji::Pattern {
  std::regex regex;
};

namespace {

// Returned by reference, so callers assign through it to register or clear the instance.
Engine::Ref<Emoji>& Instance() {
  static Engine::ResettableStatic<Engine::Ref<Emoji>> instance("DevKit_.Util_.Emoji");
  return *instance;
}

// UTF-16 units to UTF-8; a lone surrogate reads as U+FFFD, which no emoji is.
std::string ToUtf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // A pair joins into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600, written below as F0 9F 98 80.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // The low half is used up here; read again, it would count as a lone surrogate and add a
      // U+FFFD.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A text in a pattern stands for itself: the keycaps begin with '#' and '*'.
std::string Escaped(const std::string& text) {
  static const std::string kSpecial = R"(\^$.|?*+()[]{}/)";
  std::string out;
  for (char c : text) {
    if (kSpecial.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

Emoji::Emoji() = default;
// Copies the base part only: the unique_ptr member cannot be copied, and the copy's tables stay
// empty until its own Build.
Emoji::Emoji(const Emoji& other) : Engine::Component(other) {}
Emoji::~Emoji() = default;

int Emoji::Utf16Length(const std::string& text) {
  int units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    // A lead byte of F0 or more starts a code point above U+FFFF, which takes a surrogate pair:
    // the four bytes F0 9F 98 80 count as 2 units, the three of E2 83 A3 as 1.
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::vector<int> Emoji::SymbolLengthTable(const std::vector<std::string>& texts) {
  // The set both sorts and removes duplicates: lengths 4, 2, 2 become 2, 4. Get needs the
  // ascending order to try short texts first, and Build takes the front as the minimum.
  std::set<int> lengths;
  for (const std::string& t : texts) lengths.insert(Utf16Length(t));
  return std::vector<int>(lengths.begin(), lengths.end());
}

void Emoji::RenderEmoji(const std::string& text, std::vector<std::shared_ptr<Engine::Texture>>& textures) {
  textures.push_back(Engine::RenderEmojiToTexture(text, kEmojiTextureSize, kEmojiTextureSize));
  textures.back()->name = text;
}

Engine::Rect Emoji::ToSpriteRect(const Engine::Rect& packed, int atlasWidth, int atlasHeight) {
  const float w = static_cast<float>(atlasWidth), h = static_cast<float>(atlasHeight);
  // The y axis flips, so the rectangle's height is subtracted too: in a 256 x 256 atlas, y 0 and
  // height 0.0625 give (1 - 0 - 0.0625) * 256 = 240, the top edge of the bottom row.
  return Engine::Rect(packed.x * w, (1.0f - packed.y - packed.height) * h, packed.width * w, packed.height * h);
}

Engine::Ref<Emoji> Emoji::instance() {
  // A reference to the shared slot, so whatever is found or created below is registered by the
  // assignment itself.
  Engine::Ref<Emoji>& current = Instance();
  if (!current) current = Engine::FindObjectOfType<Emoji>();
  if (!current) current = Engine::SceneObject::Create(kObjectName)->AddComponent<Emoji>();
  if (current) Engine::DontDestroyOnLoad(current->sceneObject());
  return current;
}

std::optional<std::string> Emoji::AllEmojiText() {
  if (!Instance()) return std::nullopt;
  return Instance()->_pattern;
}

Engine::Ref<Widgets::AtlasComponent> Emoji::Atlas() {
  return Instance() ? Instance()->_atlas : Engine::Ref<Widgets::AtlasComponent>();
}

// The pointer leads into the instance's own vector; it must not be kept beyond the instance's
// life.
const std::vector<std::string>* Emoji::EmojiTexts() { return Instance() ? &Instance()->_emojiTexts : nullptr; }

const Widgets::FontSymbol* Emoji::Get(const std::u16string& text, int index, int text_length) {
  Engine::Ref<Emoji> self = Instance();
  if (text.empty() || !self) return nullptr;
  // The given length never reaches past the text itself.
  text_length = std::min(text_length, static_cast<int>(text.size()));
  // Also turns away an index past the end, where the difference is negative, so substr gets a
  // valid start. With a minimum of 2, index 4 of 5 units leaves 1 and ends here.
  if (index < 0 || text_length - index < self->_minSymbolNameLength) return nullptr;
  // A scratch buffer kept in the instance and shared by all calls, so two calls must not overlap.
  self->_subTexts.clear();
  for (int length : self->_symbolNameLengths) {
    if (text_length - index >= length) {
      self->_subTexts.push_back(text.substr(static_cast<size_t>(index), static_cast<size_t>(length)));
    }
  }
  for (const std::u16string& candidate : self->_subTexts) {
    // Candidates come in ascending length, so the first hit is the shortest. A slice that cuts a
    // surrogate pair in half holds U+FFFD and finds nothing.
    auto it = self->_symbols.find(ToUtf8(candidate));
    if (it != self->_symbols.end()) return it->second.get();
  }
  return nullptr;
}

// False until Build has compiled the pattern. Build anchors each alternative with ^ and $, which
// is why a search is enough.
bool Emoji::IsEmoji(const std::string& text) const { return _regex && std::regex_search(text, _regex->regex); }

void Emoji::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_atlas); }

void Emoji::Awake() {
  // The first instance keeps the slot; a later one still builds its own atlas but is not what the
  // static readers see.
  if (!Instance()) Instance() = Engine::Ref<Emoji>(this);
  Build();
}

void Emoji::OnDestroy() {
  // Compared first, so that destroying a second instance leaves the registered one in place.
  if (Instance().Get() == this) Instance() = {};
}

void Emoji::Build() {
  _emojiTexts = EmojiTable();
  _symbolNameLengths = SymbolLengthTable(_emojiTexts);

  std::vector<std::shared_ptr<Engine::Texture>> textures;
  textures.reserve(_emojiTexts.size());
  for (const std::string& text : _emojiTexts) RenderEmoji(text, textures);

  _atlasTexture = std::make_shared<Engine::Texture2D>(1, 1);
  // Rectangle i belongs to texture i; the loop below pairs them by index.
  const std::vector<Engine::Rect> packed = _atlasTexture->PackTextures(textures, kPadding, kMaximumAtlasSize);

  Engine::Ref<Engine::SceneObject> atlasObject = Engine::SceneObject::Create("Atlas");
  atlasObject->transform()->SetParent(transform(), false);
  _atlas = atlasObject->AddComponent<Widgets::AtlasComponent>();
  // The sprites are cut from the packed picture: the atlas holds it and its
  // material draws it.
  Engine::Material material{"Diffuse"};
  material.mainTexture(_atlasTexture);
  _atlas->spriteMaterial = std::move(material);
  _atlas->atlas->texture = _atlasTexture;
  for (size_t i = 0; i < packed.size() && i < textures.size(); ++i) {
    // The atlas size is read after packing, since the texture starts out as 1 x 1.
    const Engine::Rect r = ToSpriteRect(packed[i], _atlasTexture->width(), _atlasTexture->height());
    Widgets::SpriteData sprite;
    sprite.name = textures[i]->name;
    // Rounded, not cut off: a fraction times the atlas size can come out just under a whole pixel,
    // and 15.999 must give 16.
    sprite.x = Zov::Number::RoundToInt32(r.x);
    sprite.y = Zov::Number::RoundToInt32(r.y);
    sprite.width = Zov::Number::RoundToInt32(r.width);
    sprite.height = Zov::Number::RoundToInt32(r.height);
    _atlas->spriteList().push_back(sprite);
  }
  _atlas->MarkAsChanged();

  for (const Widgets::SpriteData& sprite : _atlas->spriteList()) {
    auto symbol = std::make_shared<Widgets::FontSymbol>(sprite.name, sprite.name);
    symbol->Validate(*_atlas->atlas);
    // Keyed by the UTF-8 emoji text, the form Get looks up; of two equal names the later symbol
    // stays.
    _symbols[sprite.name] = symbol;
  }
  // The table is ascending, so its front is the shortest length. With an empty table Get has no
  // lengths to try and returns null.
  _minSymbolNameLength = _symbolNameLengths.empty() ? 0 : _symbolNameLengths.front();

  // The pattern text holds the texts as they are; the compiled pattern needs
  // the keycaps' '#' and '*' escaped, since "^*" does not compile.
  _pattern.clear();
  std::string compiled;
  for (size_t i = 0; i < _emojiTexts.size(); ++i) {
    if (i) {
      _pattern += '|';
      compiled += '|';
    }
    // AllEmojiText returns this readable form, so it stays unescaped: a text "*K" adds ^*K$ here
    // and ^\*K$ to the compiled one.
    _pattern += "^" + _emojiTexts[i] + "$";
    compiled += "^" + Escaped(_emojiTexts[i]) + "$";
  }
  _regex = std::make_unique<Pattern>(Pattern{std::regex(compiled)});
}

}  // namespace DevKit_::Util_
