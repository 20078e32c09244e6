#pragma once
// A scope that samples one counter at its start and its end.
//   { Zov::Utility::Profile::ProfileScope s(ProfileType::RealtimeSinceStartup, "atlas");
//     ... }  // s.end sampled here; s.end - s.start is the time taken
#include <string>

namespace Zov::Utility::Profile {

enum class ProfileType {
  None = 0,
  RealtimeSinceStartup = 1,
  FrameCount = 2,
  RenderedFrameCount = 3,
  Time = 4,
  UnscaledTime = 5,
  SystemMemorySize = 6,
  GraphicMemorySize = 7,
};

class ProfileScope {
 public:
  // Samples the counter into `start`.
  explicit ProfileScope(ProfileType option, std::string name = "");
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;
  // Disposing samples the end (once).
  ~ProfileScope() { Dispose(); }
  void Dispose();

  // Samples the counter into `end`. None and unknown types sample nothing.
  void Sample();

  ProfileType option;
  float start = 0.0f;
  float end = 0.0f;
  std::string name;

 private:
  bool disposed_ = false;
};

// The counter's current value; false for None and unknown types. Memory sizes
// are in megabytes; the headless client has no graphics memory (0).
bool ReadProfileCounter(ProfileType type, float& value);

}  // namespace Zov::Utility::Profile
