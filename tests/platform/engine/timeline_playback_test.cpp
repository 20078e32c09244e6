// The timeline player's clips on the fake clock: when each is told it
// starts, each frame and when it stops; and the video stand-in's files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/video_player.h"
#include "support/loop_fixture.h"

namespace {

using Engine::FrameData;

// Writes down what it is told, with the director's time.
class RecordingClip : public Engine::TimelineClip {
 public:
  // Points at the fixture's list and is not owned. AddClip sets it before the director plays, and
  // the callbacks use it without a null check.
  std::vector<std::string>* trace = nullptr;
  std::string name;
  int frames = 0;
  // The mark for a start outside the frame rule becomes part of the text, so such a start would
  // fail the exact comparisons below.
  void OnBehaviourPlay(const FrameData& info) override {
    trace->push_back(name + " start at " + Format(director()->time) + (FollowsFrameRule(info) ? "" : " (still)"));
  }
  // Frames are counted but not written down, which keeps the trace to starts and stops.
  void ProcessFrame(const FrameData&) override { ++frames; }
  void OnBehaviourPause(const FrameData&) override { trace->push_back(name + " stop at " + Format(director()->time)); }
  // Two decimals hide the rounding error that builds up when steps of 0.1 are summed, so the
  // traces can be compared as text.
  static std::string Format(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    return text;
  }
};

class TimelinePlaybackTest : public ZovTest::LoopFixture {
 protected:
  Engine::Ref<Engine::PlayableDirector> MakeTimeline(double duration) {
    auto object = Engine::SceneObject::Create("timeline");
    auto director = object->AddComponent<Engine::PlayableDirector>();
    director->duration = duration;
    return director;
  }
  Engine::Ref<RecordingClip> AddClip(const Engine::Ref<Engine::PlayableDirector>& director, const std::string& name,
                                     double start, double duration) {
    auto track = Engine::SceneObject::Create("track " + name);
    // Parenting the track under the director is the only link made between the two; the clip is
    // never handed to the director directly.
    track->transform()->SetParent(director->transform());
    auto clip = track->AddComponent<RecordingClip>();
    clip->trace = &trace;
    clip->name = name;
    clip->start = start;
    clip->duration = duration;
    return clip;
  }
  // Shared by all clips of a test, so the order of entries is the order of calls across clips.
  std::vector<std::string> trace;
};

TEST_F(TimelinePlaybackTest, ClipsStartAndStopAtTheFramesTheirSpansAreEnteredAndLeft) {
  auto director = MakeTimeline(3.0);
  auto first = AddClip(director, "first", 0.0, 1.0);
  auto second = AddClip(director, "second", 0.5, 2.0);
  director->Play();
  RunFor(2.9, 0.1);
  // The first evaluated frame is at 0.10, so a clip that starts at 0 is entered there. A span
  // includes its start and excludes its end: first runs from 0.1 to 0.9, which is 9 frames, and
  // second from 0.5 to 2.4, which is 20.
  EXPECT_EQ(trace, (std::vector<std::string>{"first start at 0.10", "second start at 0.50", "first stop at 1.00",
                                             "second stop at 2.50"}));
  EXPECT_EQ(first->frames, 9) << "each evaluated frame inside the span, the start frame included";
  EXPECT_EQ(second->frames, 20);
  EXPECT_TRUE(director->isPlaying());
  // This would carry the time to 3.9, past the duration of 3.
  RunFor(1.0, 0.1);
  EXPECT_DOUBLE_EQ(director->time, 3.0) << "the end holds until stopped";
}

TEST_F(TimelinePlaybackTest, PausingStopsTheActiveClipsAndPlayingStartsThemAgainWhereTheTimeIs) {
  auto director = MakeTimeline(5.0);
  AddClip(director, "hold", 1.0, 2.0);
  director->Play();
  // The clip spans 1.0 to 3.0, so the pause falls in the middle of it and has to end it.
  RunFor(1.5, 0.1);
  director->Pause();
  EXPECT_EQ(trace.back(), "hold stop at 1.50");
  RunFor(1.0, 0.1);
  EXPECT_NEAR(director->time, 1.5, 1e-9) << "a paused director's time stands";
  // Resumed past the clip: the clip is not entered again.
  director->time = 3.5;
  director->Play();
  RunFor(0.5, 0.1);
  // Still the start at 1.00 and the stop at 1.50: from 3.5 on, the time is beyond the clip's end.
  EXPECT_EQ(trace.size(), 2u);
  director->Stop();
  EXPECT_DOUBLE_EQ(director->time, 0.0) << "a stop goes back to the initial time";
}

TEST_F(TimelinePlaybackTest, AStopEndsTheActiveClipsAndIsReportedOnce) {
  auto director = MakeTimeline(5.0);
  AddClip(director, "a", 0.0, 5.0);
  int stops = 0;
  director->stopped.AddListener([&stops](Engine::PlayableDirector&) { ++stops; });
  director->Play();
  StepFrames(3, 0.1);
  // The clip writes the director's time as it stops, so the 0.30 below shows that clips are told
  // before the time goes back. The second call finds nothing playing and raises no event.
  director->Stop();
  director->Stop();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a start at 0.10", "a stop at 0.30"}));
}

// A minimal MP4: "ftyp", then "moov" holding a version-0 movie header.
std::string Mp4WithDuration(uint32_t timescale, uint32_t duration) {
  auto be32 = [](uint32_t v) {
    std::string s(4, '\0');
    // Writes the highest byte first, with shifts of 24, 16, 8 and 0: 1000 becomes 00 00 03 e8.
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    return s;
  };
  // Version and flags, two times, the time scale and the duration take 20 bytes, and 80 bytes of
  // zeros fill the body to 100.
  std::string mvhdBody = std::string(4, '\0') + be32(0) + be32(0) + be32(timescale) + be32(duration) +
                         std::string(80, '\0');
  // A box's size counts its own 8 bytes of size and type: 108 for mvhd, then 116 for the moov
  // around it.
  std::string mvhd = be32(static_cast<uint32_t>(8 + mvhdBody.size())) + "mvhd" + mvhdBody;
  std::string moov = be32(static_cast<uint32_t>(8 + mvhd.size())) + "moov" + mvhd;
  std::string ftyp = be32(16) + "ftyp" + "isom" + be32(0);
  return ftyp + moov;
}

TEST_F(TimelinePlaybackTest, TheVideoPlayerPlaysAFileOfEitherFolderForTheLengthItsHeaderStates) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const auto root = std::filesystem::temp_directory_path() / ("zov_video_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "persistent");
  std::filesystem::create_directories(root / "streaming");
  Engine::Application::SetPersistentDataPath((root / "persistent").string());
  Engine::Application::SetStreamingAssetsPath((root / "streaming").string());
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // player opens it.
  std::ofstream(root / "streaming" / "tutorial_video.mp4", std::ios::binary) << Mp4WithDuration(1000, 2500);
  std::ofstream(root / "persistent" / "plain.mp4", std::ios::binary) << std::string(64, 'x');

  auto player = Engine::SceneObject::Create("video")->AddComponent<Engine::VideoPlayer>();
  std::vector<Engine::VideoPlayer::EventType> events;
  player->Events().AddListener([&events](Engine::VideoPlayer&, Engine::VideoPlayer::EventType e) { events.push_back(e); });
  using Location = Engine::VideoPlayer::FileLocation;
  using E = Engine::VideoPlayer::EventType;

  EXPECT_FALSE(player->OpenMedia(Location::PersistentDataFolder, "tutorial_video.mp4", true)) << "not in that folder";
  // The path leads back to a file that exists, so it is the step out of the folder that is
  // refused.
  EXPECT_FALSE(player->OpenMedia(Location::StreamingAssetsFolder, "../streaming/tutorial_video.mp4", true));
  EXPECT_EQ(events, (std::vector<E>{E::Error, E::Error}));
  events.clear();

  ASSERT_TRUE(player->OpenMedia(Location::StreamingAssetsFolder, "tutorial_video.mp4", true));
  // 2500 units at 1000 a second.
  EXPECT_DOUBLE_EQ(player->clipLength, 2.5);
  // Stops just short of the 2.5 seconds; the next 0.15 carry playback past the end.
  RunFor(2.45, 0.05);
  EXPECT_TRUE(player->isPlaying());
  RunFor(0.15, 0.05);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(events.back(), E::FinishedPlaying);

  // A file without a movie header keeps the player's own length.
  const double ownLength = player->clipLength;
  events.clear();
  ASSERT_TRUE(player->OpenMedia(Location::PersistentDataFolder, "plain.mp4", false));
  EXPECT_EQ(events.front(), E::Closing) << "the previous file is closed first";
  EXPECT_DOUBLE_EQ(player->clipLength, ownLength);
  // The last argument was false, so the file is opened without being started.
  EXPECT_FALSE(player->isPlaying());
  std::filesystem::remove_all(root);
}

TEST_F(TimelinePlaybackTest, AMovieHeaderIsReadOnlyWithinItsBoxes) {
  const std::string good = Mp4WithDuration(600, 1800);
  // 1800 units at 600 a second.
  EXPECT_EQ(Engine::VideoPlayer::StatedLength(good), 3.0);
  // The time scale and duration come before the cut and are still readable, but the boxes now
  // claim more bytes than there are, and that alone rules the header out.
  EXPECT_FALSE(Engine::VideoPlayer::StatedLength(good.substr(0, good.size() - 10))) << "cut inside the header";
  EXPECT_FALSE(Engine::VideoPlayer::StatedLength(Mp4WithDuration(0, 100))) << "no time scale";
  // A box that claims 4294967295 bytes, in a file of eight.
  EXPECT_FALSE(Engine::VideoPlayer::StatedLength(std::string("\xff\xff\xff\xffmoov", 8)));
  EXPECT_FALSE(Engine::VideoPlayer::StatedLength(""));
}

}  // namespace
