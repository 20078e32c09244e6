#pragma once
// A loop with a fake clock and a sound service whose clip loader serves
// clips made in memory by name, counting how often each name was asked for.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "sound/audio.h"
#include "sound/audio_handler.h"
#include "sound/audio_storage.h"
#include "sound/sound.h"
#include "support/loop_fixture.h"
#include "support/wav_bytes.h"

namespace ZovTest {

class SoundFixture : public LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Sound::Sound::SetFuctionLoadAudioClip([this](Zov::Sound::PlayType, const std::string& name) {
      ++loads[name];
      auto found = clips.find(name);
      return found == clips.end() ? nullptr : found->second;
    });
  }

  std::shared_ptr<Engine::AudioClip> AddClip(const std::string& name, double seconds, bool preload = false) {
    auto clip = std::make_shared<Engine::AudioClip>(name, WavBytes(seconds));
    clip->preloadAudioData = preload;
    clips[name] = clip;
    return clip;
  }

  // A handle on a new sound of the clip, not yet playing.
  Zov::Sound::AudioHandler Take(const std::string& name, Zov::Sound::PlayType type = Zov::Sound::PlayType::fx) {
    return Zov::Sound::Sound::GetAudio(type, Zov::Sound::SourceType::Source2D, name);
  }

  Engine::Ref<Zov::Sound::Storage::AudioStorage> Storage() { return Zov::Sound::Sound::Instance()->StorageAudio(); }
  size_t InUse() { return Storage()->GetAllPopAudios().size(); }

  std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
  std::map<std::string, int> loads;
};

}  // namespace ZovTest
