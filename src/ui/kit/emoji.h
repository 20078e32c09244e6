#pragma once
// The process-wide emoji atlas: when made, it draws every emoji of its fixed
// list into a small texture, packs them into one run-time atlas of the widget
// toolkit, registers one font symbol per emoji (a label then draws the text
// as the atlas sprite) and builds a pattern matching any one emoji text.
// `Get` finds the emoji that begins at a place of a text.
//
// Texts are UTF-8; lengths and places are counted in UTF-16 code units, the
// unit text places are given in by the labels' callers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture;
class Texture2D;
}  // namespace Engine
namespace Widgets {
class AtlasComponent;
struct FontSymbol;
}  // namespace Widgets

namespace DevKit_::Util_ {

class Emoji : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_.Util_.Emoji";
  static constexpr const char* kObjectName = "Singleton - [CreateAtlas]";
  static constexpr int kEmojiTextureSize = 16;
  static constexpr int kPadding = 1;
  static constexpr int kMaximumAtlasSize = 2048;

  Emoji();
  Emoji(const Emoji&);
  ~Emoji() override;

  // The live instance; else one found in the loaded scenes; else a new one
  // (which builds its atlas at once). Kept across scene loads.
  static Engine::Ref<Emoji> instance();
  // The text of the pattern; none without an instance.
  static std::optional<std::string> AllEmojiText();
  static Engine::Ref<Widgets::AtlasComponent> Atlas();
  // None without an instance.
  static const std::vector<std::string>* EmojiTexts();
  // The symbol of the shortest emoji text that begins at `index` of the
  // first `text_length` UTF-16 units of `text`; none when none does.
  static const Widgets::FontSymbol* Get(const std::u16string& text, int index, int text_length);

  // Whether the whole text is one emoji, by the pattern.
  bool IsEmoji(const std::string& text) const;

  // ---- the build's steps ----
  // The emoji texts, in table order.
  static std::vector<std::string> EmojiTable();
  // The distinct lengths of the texts in UTF-16 units, ascending.
  static std::vector<int> SymbolLengthTable(const std::vector<std::string>& texts);
  // Draws the text into a new 16 x 16 texture, appends it and names it after the text.
  static void RenderEmoji(const std::string& text, std::vector<std::shared_ptr<Engine::Texture>>& textures);
  // A packed place (fractions of the atlas, from the bottom left) as a
  // sprite rectangle in pixels from the top left.
  static Engine::Rect ToSpriteRect(const Engine::Rect& packed, int atlasWidth, int atlasHeight);
  static int Utf16Length(const std::string& text);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build();

  std::vector<std::u16string> _subTexts;
  std::vector<int> _symbolNameLengths;
  int _minSymbolNameLength = 0;
  Engine::Ref<Widgets::AtlasComponent> _atlas;
  std::shared_ptr<Engine::Texture2D> _atlasTexture;
  std::map<std::string, std::shared_ptr<Widgets::FontSymbol>> _symbols;
  std::vector<std::string> _emojiTexts;
  // The pattern compiled (kept out of this header).
  struct Pattern;
  std::string _pattern;
  std::unique_ptr<Pattern> _regex;
};

}  // namespace DevKit_::Util_
