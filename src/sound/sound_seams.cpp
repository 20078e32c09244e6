/*
 * Keeps the one SoundSeams object in a resettable static, made on first use, and lists its single
 * hook to the engine's seam visitors under a group name with the sizes of both.
 */
#include "sound/sound_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Sound {

SoundSeams& SoundSeamsOf() {
  static Engine::ResettableStatic<SoundSeams> seams("Zov.Sound.SoundSeams");
  return *seams;
}

namespace {
void ListSoundSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, SoundSeamsOf(), LoadBundleAudioClip);
}
const Engine::SeamGroup kSoundSeamGroup("Zov::Sound::SoundSeamsOf()", &ListSoundSeams, sizeof(SoundSeams),
                                        sizeof(SoundSeams::LoadBundleAudioClip));
}  // namespace

}  // namespace Zov::Sound
