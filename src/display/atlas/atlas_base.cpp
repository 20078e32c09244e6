/*
 * Builds one atlas set from its packed-atlas file and answers lookups from it. A concrete set's
 * constructor runs Load, which reads the file and passes the tree to Init; Init gives each page a
 * new key, loads its channel textures and files its bodies by name with that key. A caller then
 * finds pack data by model key and takes the texture key in it to reach the page. The key counter
 * has no lock, so sets must be built one at a time.
 */
#include "display/atlas/atlas_base.h"

#include <algorithm>
#include <cctype>

#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "display/atlas/atlas_texture_packer.h"
#include "display/display_seams.h"
#include "platform/engine/seam.h"
#include "platform/engine/texture2d.h"

namespace Zov::Utility::Atlas {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative value, which a plain
// char above 0x7F can be.
std::string LowerOfModelKey(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Shared by every set and never reset, so a key names one page for the life
// of the process.
int32_t AtlasBase::_atlasTextureCreatedIndex = -1;

int32_t AtlasBase::LastTextureKey() { return _atlasTextureCreatedIndex; }

void AtlasBase::Load(int32_t bundleKind, const std::string& assetName) {
  // Set before Init runs, because MakeTexture reads the kind to pick the bundle.
  _bundleKind = bundleKind;
  auto packer = AtlasTexturePacker::LoadPackerXml(bundleKind, assetName);
  if (!packer) {
    Debug::LogError(assetName + " atlasPacker null");
    return;
  }
  Init(packer);
}

// A second call drops the earlier pages and hands out new keys; a null packer leaves the tables as
// they were.
void AtlasBase::Init(const std::optional<AtlasPacker>& atlasPacker) {
  if (!atlasPacker) {
    Debug::LogError("AtlasPacker null");
    return;
  }
  _atlasTextures.emplace();
  _atlasStringUVs.emplace();
  const auto& head = atlasPacker->Head;
  // The reader refuses a count beyond the pages the file holds; the bound
  // keeps a tree made in code just as safe.
  const int32_t pages = std::min<int32_t>(head.AtlasCount, static_cast<int32_t>(atlasPacker->BodyBodies.size()));
  // With the counter at 4, three pages take the keys 5, 6 and 7. A negative count runs no round.
  for (int32_t a = 0; a < pages; ++a) {
    const int32_t key = ++_atlasTextureCreatedIndex;
    AtlasTexture& page = (*_atlasTextures)[key];
    for (int channel = 0; channel < AtlasDefine::kChannelCount; ++channel) {
      page.textures[static_cast<size_t>(channel)] =
          MakeTexture(head.HeadName, static_cast<AtlasDefine::eFROMAT>(channel), a);
    }
    for (const auto& body : atlasPacker->BodyBodies[static_cast<size_t>(a)]) {
      // A nameless body could not be asked for. When two names differ only in case, or repeat on a
      // later page, the later body replaces the earlier.
      if (body.bodyname.empty()) continue;
      (*_atlasStringUVs)[LowerOfModelKey(body.bodyname)] = std::make_shared<const PackData>(
          key, body.rectX, body.rectY, body.rectWidth, body.rectHeight, body.emission, body.specularIntensity,
          body.power, Engine::Color{body.colorR, body.colorG, body.colorB, body.colorA});
    }
  }
}

std::shared_ptr<Engine::Texture2D> AtlasBase::MakeTexture(const std::string& headName, AtlasDefine::eFROMAT channel,
                                                          int32_t index) const {
  const std::string name =
      headName + "_" + AtlasDefine::ChannelName[static_cast<size_t>(channel)] + "_" + std::to_string(index);
  auto& seams = Scene::Display::DisplaySeamsOf();
  std::optional<std::string> bytes = ZOV_CALL_SEAM(seams.LoadText, _bundleKind, name + ".png");
  if (!bytes) bytes = ZOV_CALL_SEAM(seams.LoadText, _bundleKind, name);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Engine::Texture2D>(0, 0);
  if (!texture->LoadImage(*bytes)) {
    Debug::LogError("The atlas page " + name + " is no image");
    return nullptr;
  }
  texture->name = name;
  return texture;
}

// The pointer leads into the map and holds until Init replaces the tables or the set is destroyed.
const AtlasBase::AtlasTexture* AtlasBase::GetTextures(int32_t textureKey) const {
  if (!_atlasTextures) return nullptr;
  auto it = _atlasTextures->find(textureKey);
  return it == _atlasTextures->end() ? nullptr : &it->second;
}

std::shared_ptr<Engine::Texture2D> AtlasBase::GetTexture(int32_t textureKey, AtlasDefine::eFROMAT channel) const {
  const AtlasTexture* page = GetTextures(textureKey);
  const auto index = static_cast<size_t>(channel);
  // A negative channel wraps to a huge index in the cast, so this one comparison covers both ends.
  if (page == nullptr || index >= page->textures.size()) return nullptr;
  return page->textures[index];
}

std::shared_ptr<const PackData> AtlasBase::GetPackData(const std::string& modelKey) const {
  if (!_atlasStringUVs) return nullptr;
  auto it = _atlasStringUVs->find(modelKey);
  return it == _atlasStringUVs->end() ? nullptr : it->second;
}

AtlasShipLobby::AtlasShipLobby() {
  Load(static_cast<int32_t>(BundleDefine::bundleKind::atlas_lobbyship), "Atlas_LobbyShip");
}

AtlasFieldObjects::AtlasFieldObjects() {
  Load(static_cast<int32_t>(BundleDefine::bundleKind::atlas_fieldobjects), "Atlas_FieldObjects");
}

AtlasFieldObjectsStation::AtlasFieldObjectsStation() {
  Load(static_cast<int32_t>(BundleDefine::bundleKind::atlas_fieldobjects_station), "Atlas_FieldObjects_Station");
}

}  // namespace Zov::Utility::Atlas
