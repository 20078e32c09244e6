#pragma once
// The audio mixer: one tree of groups found by path ("Master/fx"), read from
// a built-in text resource with one group path per line. A source plays into
// one group (or straight to the master when it has none).
//
// There is no sound card headless: sources keep their exact state and the
// mixer mixes nothing unless asked. An output (the window's) pulls the mix
// with Mix, which reads every playing source's decoded samples from its
// current position without moving it: the frame loop's clock alone advances
// playback, so what is heard and what the game reads never drift apart.
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string path, AudioMixer* mixer) : path_(std::move(path)), mixer_(mixer) {}
  // The last part of the path.
  std::string name() const;
  const std::string& path() const { return path_; }
  AudioMixer* audioMixer() const { return mixer_; }
  // A factor on everything played into the group (1 at first).
  float volume = 1.0f;

 private:
  std::string path_;
  AudioMixer* mixer_;
};

class AudioMixer {
 public:
  AudioMixer(std::string name, const std::vector<std::string>& groupPaths);
  const std::string& name() const { return name_; }

  // The groups whose path equals `subPath` or ends with "/" + subPath, then
  // their descendants, in the order the resource lists them. Empty text
  // matches every group.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

  // The built-in mixer resource (a text file of group paths, blank lines and
  // lines starting with '#' skipped); none when it is missing or lists none.
  static std::shared_ptr<AudioMixer> LoadResource(const std::string& resourceName);

  // Adds `frames` stereo frames (interleaved left, right) of every playing
  // source at `sampleRate` to `out` (which must hold 2 × frames floats).
  static void Mix(std::span<float> out, int sampleRate);

 private:
  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace Engine
