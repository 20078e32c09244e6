#pragma once
// The background music of the current situation, in two independent layers
// (a melody and an ambience bed), each a playlist from a numbered group of
// sound_group rows played track after track for as long as the category
// lasts. A change of category cross-fades: the old tracks fade out while
// the new ones fade in over the same time. The sound player chooses the
// category; disabling this component silences it at once, enabling it
// starts the remembered category without a fade.
#include <map>
#include <optional>

#include "platform/engine/component.h"
#include "sound/audio_handler.h"

namespace Zov::Sound::Content {

class BGMPlayer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Content.BGMPlayer";

  enum class BGMCategory : int32_t { None = 0, Intro = 1, Lobby = 2, Field = 3, LobbyBattle = 4, FieldBattle = 5, FieldScout = 6 };
  enum class BGMLayer : int32_t { Melody = 0, Ambience = 1 };
  struct BGMCategoryData {
    int Group = 0;
    bool IsRandomPlay = false;
  };
  struct BGMLayerData {
    BGMLayer Layer = BGMLayer::Melody;
    std::optional<AudioHandler> PlayingAudioHandler;
    Engine::RoutineHandle RoutinePlay;
  };

  // The fixed table of groups: none for a layer that stays silent.
  static std::optional<BGMCategoryData> GroupSound(BGMLayer layer, BGMCategory category);

  bool IsPlaying() const { return _isPlaying; }
  BGMCategory CurrentCategory() const { return _currentBGMCategory; }
  const BGMLayerData& LayerData(BGMLayer layer) const { return _layerDataDictionary.at(layer); }

  void Play(BGMCategory category, float fadeInTime);
  void Stop(float fadeOutTime);
  void SetEnable(bool isEnable);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine PlayLayer(BGMLayer layer, float fadeInTime);
  bool _isPlaying = false;
  std::map<BGMLayer, BGMLayerData> _layerDataDictionary;
  BGMCategory _currentBGMCategory = BGMCategory::None;
};

}  // namespace Zov::Sound::Content
