/*
 * Runs the music playlists of the current category, one routine per layer. Play remembers the
 * category, fades out what was playing through Stop and starts PlayLayer for both layers;
 * PlayLayer picks the rows and loops over them until stopped. The layer map links the two, holding
 * the routine and the current track so that Stop can end both.
 */
#include "sound/bgm_player.h"

#include <memory>

#include "data/tables/system_tables.h"
#include "platform/engine/random.h"
#include "sound/sound_helper.h"

namespace Zov::Sound::Content {

std::optional<BGMPlayer::BGMCategoryData> BGMPlayer::GroupSound(BGMLayer layer, BGMCategory category) {
  if (layer == BGMLayer::Melody) {
    switch (category) {
      case BGMCategory::Intro:
        return BGMCategoryData{1, false};
      case BGMCategory::Lobby:
        return BGMCategoryData{2, false};
      case BGMCategory::Field:
        return BGMCategoryData{4, false};
      case BGMCategory::LobbyBattle:
        return BGMCategoryData{3, false};
      case BGMCategory::FieldBattle:
        // The one playlist that is shuffled.
        return BGMCategoryData{5, true};
      case BGMCategory::FieldScout:
        return BGMCategoryData{6, false};
      case BGMCategory::None:
        return std::nullopt;
    }
    return std::nullopt;
  }
  // Ambience groups are the melody groups plus 1000, as with Lobby at 2 and 1002; Intro and
  // FieldScout have none.
  switch (category) {
    case BGMCategory::Lobby:
      return BGMCategoryData{1002, false};
    case BGMCategory::Field:
      return BGMCategoryData{1004, false};
    case BGMCategory::LobbyBattle:
      return BGMCategoryData{1003, false};
    case BGMCategory::FieldBattle:
      return BGMCategoryData{1005, false};
    default:
      return std::nullopt;
  }
}

void BGMPlayer::Awake() {
  _layerDataDictionary[BGMLayer::Melody].Layer = BGMLayer::Melody;
  _layerDataDictionary[BGMLayer::Ambience].Layer = BGMLayer::Ambience;
}

void BGMPlayer::OnEnable() { Play(_currentBGMCategory, 0.0f); }
void BGMPlayer::OnDisable() { Stop(0.0f); }

void BGMPlayer::SetEnable(bool isEnable) {
  enabled(isEnable);
  // Harmless if disabling has already stopped the layers, as their handles are empty by then.
  if (!isEnable) Stop(0.0f);
}

void BGMPlayer::Play(BGMCategory category, float fadeInTime) {
  if (_isPlaying && category == _currentBGMCategory) return;
  // Stored before the enabled check, so a category chosen while disabled starts on the next
  // OnEnable.
  _currentBGMCategory = category;
  // Must come before _isPlaying is set, because Stop clears it.
  Stop(fadeInTime);
  if (!isActiveAndEnabled() || category == BGMCategory::None) return;
  _isPlaying = true;
  for (BGMLayer layer : {BGMLayer::Melody, BGMLayer::Ambience}) {
    auto handle = StartCoroutine(PlayLayer(layer, fadeInTime));
    if (Engine::Routines::IsRunning(handle)) _layerDataDictionary[layer].RoutinePlay = handle;
  }
}

void BGMPlayer::Stop(float fadeOutTime) {
  _isPlaying = false;
  for (auto& [layer, data] : _layerDataDictionary) {
    // The routine goes first, so that it cannot take the end of its track as a cue to start the
    // next.
    if (data.RoutinePlay.IsValid()) StopCoroutine(data.RoutinePlay);
    data.RoutinePlay = {};
    if (data.PlayingAudioHandler) data.PlayingAudioHandler->Stop(fadeOutTime, fadeOutTime);
    data.PlayingAudioHandler.reset();
  }
}

Engine::Routine BGMPlayer::PlayLayer(BGMLayer layer, float fadeInTime) {
  const BGMCategory category = _currentBGMCategory;
  const auto entry = GroupSound(layer, category);
  if (!entry) co_return;
  auto found = SoundHelper::GetSoundGroupItemsByGroup(entry->Group, false);
  if (!found || found->empty()) co_return;
  std::vector<Table::sound_groupTableItem> rows = std::move(*found);
  if (entry->IsRandomPlay) {
    std::vector<Table::sound_groupTableItem> shuffled;
    // Drawing without replacement puts each row in the new order once; that order then repeats on
    // every round.
    while (!rows.empty()) {
      const int pick = Engine::Random::Range(0, static_cast<int>(rows.size()));
      shuffled.push_back(rows[static_cast<size_t>(pick)]);
      rows.erase(rows.begin() + pick);
    }
    rows = std::move(shuffled);
  }
  float gap = 0.0f;
  if (layer == BGMLayer::Melody && category != BGMCategory::Intro && category != BGMCategory::FieldScout) {
    // Drawn once per start, so the same pause follows each track of this run.
    gap = Engine::Random::Range(30.0f, 40.0f);
  }
  size_t index = 0;
  float fade = fadeInTime;
  size_t emptyInARow = 0;
  while (true) {
    // A fresh shared flag per track lets a late callback fire after the routine is gone, or during
    // a later track, without harm.
    auto ended = std::make_shared<bool>(false);
    AudioHandler track = SoundHelper::GetAudio(rows[index].BASE_KEY, SourceType::Source2D, false);
    const bool played = !track.IsOnAudioPool();
    if (!played) {
      // A track that does not load is passed over; a playlist none of whose
      // tracks loads leaves the layer silent instead of asking every frame.
      if (++emptyInARow >= rows.size()) co_return;
    } else {
      emptyInARow = 0;
      _layerDataDictionary[layer].PlayingAudioHandler = track;
      // Registered before Play so that an immediate end is not missed.
      track.AddOnStoped([ended] { *ended = true; });
      track.SetTimeFadeInOnStart(fade).Play();
      while (!*ended) co_await Engine::WaitForNextFrame{};
      _layerDataDictionary[layer].PlayingAudioHandler.reset();
      // The fade belongs to the first track that plays; later ones start without it.
      fade = 0.0f;
    }
    index = (index + 1) % rows.size();
    if (played && gap > 0.0f) {
      co_await Engine::WaitForSeconds(gap);
    } else if (played) {
      co_await Engine::WaitForNextFrame{};
    }
  }
}

}  // namespace Zov::Sound::Content
