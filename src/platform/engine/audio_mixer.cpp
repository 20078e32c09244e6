/*
 * Builds mixer groups from a text resource, finds them by path, and adds the sound of the playing
 * sources into a stereo buffer. The group tree exists in the path strings alone, so lookups
 * compare text. Mix is static and goes through all playing sources, whichever mixer their group
 * belongs to. It reads clip, position and volumes from the sources and the listener and changes
 * none of them.
 */
#include "platform/engine/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"

namespace Engine {

std::string AudioMixerGroup::name() const {
  const size_t slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groupPaths) : name_(std::move(name)) {
  // Groups keep a plain pointer back to this mixer, valid while the mixer lives at this address.
  for (const auto& path : groupPaths) groups_.push_back(std::make_shared<AudioMixerGroup>(path, this));
}

// The first pass collects matches and the second their descendants. With "Master", "Master/fx" and
// "Master/fx/ui", asking for "fx" finds "Master/fx", then "Master/fx/ui" below it.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  if (subPath.empty()) return groups_;
  const std::string tail = "/" + subPath;
  std::vector<std::string> roots;
  for (const auto& g : groups_) {
    const std::string& p = g->path();
    // The slash in `tail` makes whole path parts match, so "fx" does not find "Master/sfx".
    if (p == subPath || (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0)) {
      found.push_back(g);
      // The closing slash keeps a sibling such as "Master/fx2" from counting as a descendant of
      // "Master/fx".
      roots.push_back(p + "/");
    }
  }
  for (const auto& g : groups_) {
    const std::string& p = g->path();
    for (const auto& root : roots) {
      // A group may already be a match itself or lie below two roots; the search keeps it from
      // being listed twice.
      if (p.rfind(root, 0) == 0 && std::find(found.begin(), found.end(), g) == found.end()) found.push_back(g);
    }
  }
  return found;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadResource(const std::string& resourceName) {
  auto text = Resources::LoadText(resourceName);
  if (!text) return nullptr;
  std::vector<std::string> paths;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    paths.push_back(line);
  }
  if (paths.empty()) return nullptr;
  const size_t slash = resourceName.find_last_of('/');
  return std::make_shared<AudioMixer>(slash == std::string::npos ? resourceName : resourceName.substr(slash + 1), paths);
}

// Adds to what `out` already holds and does not clamp, so several loud sources can sum beyond
// -1..1.
void AudioMixer::Mix(std::span<float> out, int sampleRate) {
  if (sampleRate <= 0) return;
  const size_t frames = out.size() / 2;
  const bool paused = AudioListener::pause();
  for (const auto& source : AudioSource::Playing()) {
    if (paused && !source->ignoreListenerPause) continue;
    const auto& clip = source->clip;
    // A loaded clip has passed ReadWav, so it has one or two channels and the division by
    // `channels` below is defined.
    if (!clip || clip->loadState() != AudioDataLoadState::Loaded || clip->frequency() <= 0) continue;
    const auto& samples = clip->Samples();
    const int channels = clip->channels();
    const uint64_t clipFrames = samples.size() / channels;
    if (clipFrames == 0) continue;
    float gain = source->volume * AudioListener::volume();
    if (source->outputAudioMixerGroup) gain *= source->outputAudioMixerGroup->volume;
    // Clip frames to advance per output frame: a 22050 Hz clip at 44100 Hz and pitch 1 steps by
    // 0.5, so each clip frame is heard twice. A negative pitch counts as 0 and repeats one frame.
    const double step = static_cast<double>(clip->frequency()) / sampleRate * std::max(0.0f, source->pitch);
    double position = source->time() * clip->frequency();
    for (size_t f = 0; f < frames; ++f, position += step) {
      uint64_t at = static_cast<uint64_t>(position);
      if (at >= clipFrames) {
        if (!source->loop) break;
        // Wraps to the loop's start: frame 103 of a 100-frame clip reads frame 3.
        at %= clipFrames;
      }
      // Takes the nearest earlier frame, without interpolation; a mono clip feeds both sides.
      const float left = samples[at * channels];
      const float right = channels > 1 ? samples[at * channels + 1] : left;
      out[2 * f] += left * gain;
      out[2 * f + 1] += right * gain;
    }
  }
}

}  // namespace Engine
