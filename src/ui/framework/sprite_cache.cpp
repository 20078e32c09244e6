/*
 * Keeps a two-level index, family keyword to sprite name to BundlePath, and uses it to point
 * sprites at the right atlas. Initialize empties the index and walks the bundle kinds; Load
 * fetches a bundle's objects through a seam, and Register files each atlas under the keyword that
 * ExtractKeyword cuts from its name. Lookups go through FindRecord, and SetSpriteFromCache then
 * requests the atlas through the second seam. The seams therefore have to be installed before the
 * index is filled or a sprite is set from it.
 */
#include "ui/framework/sprite_cache.h"

#include <cctype>
#include <limits>

#include "core/util/debug/debug.h"
#include "core/util/debug/profile_scope.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/sprite.h"

namespace Zov::Scene::Ui {

namespace {

using Kind = BundleDefine::bundleKind;

// A function-local static, built on first use, so it does not depend on the order in which other
// files' statics are initialised.
std::map<std::string, SpriteCache::AtlasBulk>& _atlasBulks() {
  static Engine::ResettableStatic<std::map<std::string, SpriteCache::AtlasBulk>> bulks("Zov.Scene.Ui.SpriteCache");
  return *bulks;
}

// A whole 32-bit integer as the game's integer parse reads one: blanks
// around it, one leading sign, decimal digits.
bool ParsesAsInt32(std::string_view text) {
  // The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can be.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Covers blank text and a sign with no digits after it.
  if (text.empty()) return false;
  // The limit is on the magnitude, which is one larger below zero: "-2147483648" passes and
  // "2147483648" does not. Checking after each digit keeps `value` far inside 64 bits however long
  // the text is.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > limit) return false;
  }
  return true;
}

// Uses find, not operator[], so a miss adds no empty family. The pointer leads into the map: it
// survives later insertions but not the clear in Initialize.
const SpriteCache::BundlePath* FindRecord(const std::string& keyword, const std::string& spriteName) {
  const auto& bulks = _atlasBulks();
  const auto bulk = bulks.find(keyword);
  return bulk == bulks.end() ? nullptr : bulk->second.Find(spriteName);
}

// Gives callers outside this file a value of their own, which stays valid after the index is
// cleared.
std::optional<SpriteCache::BundlePath> Copy(const SpriteCache::BundlePath* record) {
  return record ? std::optional<SpriteCache::BundlePath>(*record) : std::nullopt;
}

// A sprite without an atlas gives an empty name, from which ExtractKeyword draws no keyword, so
// the lookup finds nothing.
std::string CurrentAtlasName(const Widgets::Sprite& sprite) { return sprite.atlas ? sprite.atlas->name : ""; }

}  // namespace

SpriteCacheSeams& SpriteCacheSeamsOf() {
  static Engine::ResettableStatic<SpriteCacheSeams> seams("Zov.Scene.Ui.SpriteCacheSeams");
  return *seams;
}

namespace {

void ListSpriteCacheSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = SpriteCacheSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, LoadBundleObjects);
  ZOV_SEAM_MEMBER(visitor, seams, LoadAsset);
}
// The struct holds nothing but std::function members, so the first size divided by the second is
// their number: two, as many as the function above lists. A new seam needs a line there too.
const Engine::SeamGroup kSpriteCacheSeamsGroup("Zov::Scene::Ui::SpriteCacheSeamsOf()", &ListSpriteCacheSeams,
                                               sizeof(SpriteCacheSeams), sizeof(std::function<void()>));

}  // namespace

std::string SpriteCache::BundlePath::ToString() const {
  const auto kind = BundleDefine::BundleName(bundleKind);
  // A kind without a name is written as its number, for example "7 + icon_item_1".
  return (kind ? std::string(*kind) : std::to_string(static_cast<int32_t>(bundleKind))) + " + " + atlasName;
}

void SpriteCache::AtlasBulk::Add(Kind kind, const Widgets::Atlas& atlas) {
  for (const auto& sprite : atlas.spriteList) {
    // emplace leaves an existing entry alone, so filing order decides which atlas owns a name.
    // Filing the same atlas twice logs an error for each of its sprites.
    const bool filed = _atlases.emplace(sprite.name, BundlePath{kind, atlas.name}).second;
    if (!filed) {
      Debug::LogError("SpriteCache:: AtlasBulk has same key. name:" + sprite.name + " atlas:" + atlas.name + " ");
    }
  }
}

const SpriteCache::BundlePath* SpriteCache::AtlasBulk::Find(const std::string& spriteName) const {
  const auto it = _atlases.find(spriteName);
  return it == _atlases.end() ? nullptr : &it->second;
}

void SpriteCache::Initialize() {
  using Zov::Utility::Profile::ProfileScope;
  using Zov::Utility::Profile::ProfileType;
  // The three scopes are named locals, so they last until the function returns and span all the
  // loading below.
  ProfileScope realTime(ProfileType::RealtimeSinceStartup, "SpriteCache");
  ProfileScope systemMemory(ProfileType::SystemMemorySize, "SpriteCache");
  ProfileScope graphicMemory(ProfileType::GraphicMemorySize, "SpriteCache");
  // Needed before a refill: Add never overwrites, so old records would win over the new ones.
  _atlasBulks().clear();
  for (int32_t i = 0; i < static_cast<int32_t>(Kind::Max); ++i) {
    const auto kind = static_cast<Kind>(i);
    const auto name = BundleDefine::BundleName(kind);
    // The text may stand anywhere in the bundle name; kinds without a name are passed over.
    if (name && name->find("ui_atlas_icon") != std::string_view::npos) Load(kind);
  }
}

// Adds to the index without clearing it. Null objects and those without an atlas component are
// skipped.
void SpriteCache::Load(Kind kind) {
  if (!BundleDefine::BundleName(kind)) return;
  const auto objects = ZOV_CALL_SEAM(SpriteCacheSeamsOf().LoadBundleObjects, kind);
  for (const auto& object : objects) {
    if (!object) continue;
    if (const auto atlas = object->GetComponent<Widgets::AtlasComponent>()) Register(kind, *atlas->atlas);
  }
}

bool SpriteCache::Register(Kind kind, const Widgets::Atlas& atlas) {
  const auto keyword = ExtractKeyword(atlas.name);
  if (!keyword) return false;
  // operator[] creates the family when its first atlas arrives; later ones join the same bulk.
  _atlasBulks()[*keyword].Add(kind, atlas);
  return true;
}

// The keyword must be given as filed: atlas "icon_item_1" is filed under "icon_item", so asking
// for "icon_item_1" here does not reach its sprites.
bool SpriteCache::IsContains(const std::string& keyword, const std::string& spriteName) {
  return FindRecord(keyword, spriteName) != nullptr;
}

std::optional<SpriteCache::BundlePath> SpriteCache::GetBundlePathByKey(const std::string& keyword,
                                                                       const std::string& spriteName) {
  return Copy(FindRecord(keyword, spriteName));
}

std::optional<SpriteCache::BundlePath> SpriteCache::GetBundlePath(const std::string& atlasName,
                                                                  const std::string& spriteName) {
  const auto keyword = ExtractKeyword(atlasName);
  return keyword ? Copy(FindRecord(*keyword, spriteName)) : std::nullopt;
}

std::optional<SpriteCache::BundlePath> SpriteCache::GetBundlePath(const Widgets::Sprite& sprite,
                                                                  const std::string& spriteName) {
  return GetBundlePath(CurrentAtlasName(sprite), spriteName);
}

void SpriteCache::SetSpriteFromCache(Widgets::Sprite& sprite, const std::string& keyword,
                                     const std::string& spriteName) {
  const auto key = ExtractKeyword(keyword);
  // Read in place, not copied: a list row sets its icons each time it comes
  // into view. The atlas name goes through a kept buffer, as loading the
  // asset may register atlases.
  const BundlePath* found = key ? FindRecord(*key, spriteName) : nullptr;
  if (found) {
    thread_local std::string atlasName;
    atlasName = found->atlasName;
    // Copied along with the name, so `found` is not read again once the load has begun.
    const Kind bundleKind = found->bundleKind;
    const auto object = ZOV_CALL_SEAM(SpriteCacheSeamsOf().LoadAsset, bundleKind, atlasName);
    const auto atlas = object ? object->GetComponent<Widgets::AtlasComponent>() : Engine::Ref<Widgets::AtlasComponent>();
    if (!object) {
      Debug::LogError("SpriteCache::SetSpriteFromCache - Atlas Asset not found");
    } else if (!atlas) {
      Debug::LogError("SpriteCache::SetSpriteFromCache - UiAtlas not found");
    } else {
      sprite.atlas = atlas->atlas;
    }
  }
  // Reached on every path. When the name is not indexed or the load fails, the sprite keeps its
  // current atlas and only its name changes.
  sprite.spriteName = spriteName;
}

void SpriteCache::SetSpriteFromCache(Widgets::Sprite& sprite, const std::string& spriteName) {
  SetSpriteFromCache(sprite, CurrentAtlasName(sprite), spriteName);
}

// Cuts one suffix at most, at the last underscore: "icon_item_12" gives "icon_item", and
// "icon_2_3" gives "icon_2". The tail must parse as a whole number, so "icon_item", "icon_" and
// "icon_99999999999" come back unchanged. "_5" gives a keyword that is present but empty, unlike
// an empty name, which gives none.
std::optional<std::string> SpriteCache::ExtractKeyword(std::string_view atlasName) {
  if (atlasName.empty()) return std::nullopt;
  const auto last = atlasName.rfind('_');
  if (last == std::string_view::npos) return std::string(atlasName);
  if (ParsesAsInt32(atlasName.substr(last + 1))) return std::string(atlasName.substr(0, last));
  return std::string(atlasName);
}

}  // namespace Zov::Scene::Ui
