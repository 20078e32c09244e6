/*
 * Turns integer sound keys into clip names, play types and volumes, and asks the sound service for
 * handles or clips with them. Sound rows are found through FindSoundBaseRow, which tries the
 * preloaded asset before the table, and GetAudio puts the row's volume on the handle. The UI and
 * voice calls build on GetAudio and start the sound themselves; other callers of GetAudio have to
 * start it. The asset is cached in one resettable state that row and group lookups share.
 */
#include "sound/sound_helper.h"

#include "core/util/debug/debug.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "sound/preloaded_sound_asset.h"
#include "sound/sound.h"

namespace Zov::Sound {

namespace {
struct SoundHelperState {
  std::shared_ptr<Zov::Sound::Component::PreloadedSoundAsset> _cachedPreloadedSoundData;
  bool reportedMissing = false;
};
SoundHelperState& Helper() {
  static Engine::ResettableStatic<SoundHelperState> state("Zov.Sound.SoundHelper");
  return *state;
}

const Table::sound_baseTableItem* FindSoundBaseRow(int32_t key, bool onlyPreloaded) {
  if (key == 0) return nullptr;
  // A preloaded row hides the table row with the same key, even when the caller allows the table.
  if (auto asset = SoundHelper::PreloadedSoundData()) {
    if (const auto* row = asset->GetBaseItem(key)) return row;
  }
  if (onlyPreloaded) return nullptr;
  return Table::Manager::sound_base.GetItem(key);
}
}  // namespace

std::shared_ptr<Zov::Sound::Component::PreloadedSoundAsset> SoundHelper::PreloadedSoundData() {
  auto& s = Helper();
  if (!s._cachedPreloadedSoundData) {
    if (auto text = Engine::Resources::LoadText(Zov::Sound::Component::PreloadedSoundAsset::kResource)) {
      s._cachedPreloadedSoundData = Zov::Sound::Component::PreloadedSoundAsset::FromJson(*text);
    } else if (!s.reportedMissing) {
      // Told once: every sound lookup asks for it, and the table still serves.
      s.reportedMissing = true;
      // Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
      std::string line("SoundHelper: no preloaded sound data at ");
      line += Zov::Sound::Component::PreloadedSoundAsset::kResource;
      ZOV_LOG_WARNING("{0}", line);
    }
  }
  return s._cachedPreloadedSoundData;
}

void SoundHelper::SetPreloadedSoundData(std::shared_ptr<Zov::Sound::Component::PreloadedSoundAsset> asset) {
  Helper()._cachedPreloadedSoundData = std::move(asset);
}

AudioHandler SoundHelper::GetAudio(int32_t key, SourceType sourceType, bool onlySearchPreloadeData) {
  const auto* row = FindSoundBaseRow(key, onlySearchPreloadeData);
  if (row == nullptr) {
    // Key 0 passes silently as "no sound"; any other key without a row is logged.
    if (key != 0) ZOV_LOG_WARNING("{0}", "SoundHelper: sound key " + std::to_string(key) + " has no sound_base row");
    return AudioHandler();
  }
  const auto type = ParsePlayType(row->PLAY_TYPE);
  // A play type that does not parse still gives a handle with the row's clip name, but with no
  // audio object behind it.
  if (!type) return AudioHandler(Engine::Ref<Zov::Sound::Component::Audio>(), row->NAME);
  AudioHandler handler = Sound::GetAudio(*type, sourceType, row->NAME);
  handler.SetAudioVolume(static_cast<float>(row->VOLUME));
  return handler;
}

std::shared_ptr<Engine::AudioClip> SoundHelper::GetAudioClip(int32_t key, bool onlySearchPreloadeData) {
  const auto* row = FindSoundBaseRow(key, onlySearchPreloadeData);
  if (row == nullptr) return nullptr;
  const auto type = ParsePlayType(row->PLAY_TYPE);
  return type ? Sound::GetAudioClip(*type, row->NAME) : nullptr;
}

std::optional<std::vector<Table::sound_groupTableItem>> SoundHelper::GetSoundGroupItemsByGroup(int32_t group, bool) {
  std::vector<Table::sound_groupTableItem> rows;
  // The two sources are not merged: if the preloaded data has one row of a group and the table has
  // ten, the result is that one row. Rows are copied, so the result does not depend on the asset
  // staying cached.
  if (auto asset = PreloadedSoundData()) {
    for (const auto* row : asset->GroupItems()) {
      if (row->GROUP == group) rows.push_back(*row);
    }
  }
  // The table serves a group that the preloaded data lacks, whatever the
  // flag says (the music, the only caller, asks with it off).
  if (rows.empty()) {
    for (auto entry : Table::Manager::sound_group.dicData) {
      if (entry.value->GROUP == group) rows.push_back(*entry.value);
    }
  }
  if (rows.empty()) return std::nullopt;
  return rows;
}

AudioHandler SoundHelper::PlaySoundUI(int32_t audioKey) { return PlaySoundUI(audioKey, 0, false); }

AudioHandler SoundHelper::PlaySoundUI(int32_t audioKey, int maxCount, bool isLoop) {
  AudioHandler handler = GetAudio(audioKey, SourceType::Source2D, false);
  // A handle that reports being in the pool is returned as it is, with neither loop nor play
  // applied.
  if (!handler.IsOnAudioPool()) {
    handler.SetLoop(isLoop);
    handler.PlayOverlap(maxCount, false);
  }
  return handler;
}

std::optional<AudioHandler> Extension::PlayVoiceSound(int32_t stringKey, const Engine::Ref<Engine::Transform>& target3DVoice) {
  const auto* row = Table::Manager::sound_voice.GetItem(stringKey);
  // No row, or a base key of 0, means no voice line and gives none. A nonzero base key without a
  // sound row still gives a handle, though an empty one.
  if (row == nullptr || row->BASE_KEY == 0) return std::nullopt;
  AudioHandler handler =
      SoundHelper::GetAudio(row->BASE_KEY, target3DVoice ? SourceType::Source3D : SourceType::Source2D, false);
  // Passed on even when it is null, in which case the sound was requested as 2D above.
  handler.SetTraceTarget(target3DVoice);
  handler.Play();
  return handler;
}

}  // namespace Zov::Sound
