// The video node: the file plays from the persistent data folder when it is
// there, else from the streaming assets, on the controllable layer; a file
// found nowhere plays nothing and never reports an end. The run ends at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "lobby/cinematic/ui_video_player.h"
#include "navigation/shortcut/nodes/video_player_node.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/application.h"
#include "platform/engine/video_player.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace VideoPlayerNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Page = Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer;

// Runs the video node against real files in a private pair of folders and looks at the page it
// opens. The folders are set as the application's data paths, so a test decides what is found by
// placing files.
class VideoPlayerNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiVideoPlayer"});
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder = std::filesystem::temp_directory_path() / ("zov_video_node_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "persistent");
    std::filesystem::create_directories(folder / "streaming");
    Engine::Application::SetPersistentDataPath((folder / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((folder / "streaming").string());
  }
  void TearDown() override {
    // The base fixture goes down first, so the files are removed after the UI that played them.
    // The error_code overload keeps a failed removal from throwing.
    CommonFixture::TearDown();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  void Place(const char* where, const std::string& file) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // node looks for it. The content is a placeholder; the tests check the path.
    std::ofstream(folder / where / file, std::ios::binary) << "video";
  }
  // Runs the node; 1 for a success, 100 for a failure, 0 for no end.
  int Run(const std::string& file, std::vector<std::string>* ends) {
    auto node = std::make_shared<Zov::Shortcut::Node::OpenUiVideoPlayer>();
    // The handler keeps the pointer and runs when the video ends, long after Run has returned, so
    // ends must live until the page is closed.
    node->SetURL(file).SetOnEnd([ends] { ends->push_back("end"); });
    int result = 0;
    // Results are added up, so 1 means exactly one success; a second success would give 2. The sum
    // is a local, so only an end that comes within Execute is counted.
    node->AddOnEndProcess([&result](ResultEndProcess r) { result += r == ResultEndProcess::Success ? 1 : 100; })
        .Execute();
    return result;
  }
  static Engine::Ref<Page> OpenVideo() {
    auto layer = Zov::UI_::Controllable();
    // No layer and no open page both give an empty reference, so callers test the result before
    // using it.
    if (!layer) return {};
    auto pages = layer->GetOpenedAll<Page>();
    return pages.empty() ? Engine::Ref<Page>() : pages.back();
  }
  std::filesystem::path folder;
};

TEST_F(VideoPlayerNodeTest, TheFilePlaysFromThePersistentFolderFirstAndANodeEndsAtOnce) {
  struct Case {
    const char* name;
    bool persistent, streaming;
    const char* folderPlayed;  // nullptr: nothing opens
  };
  // With both files present the persistent one wins; each folder alone is enough; with neither, no
  // page opens but the run still succeeds.
  const std::vector<Case> cases = {{"both.mp4", true, true, "persistent"},
                                   {"shipped.mp4", false, true, "streaming"},
                                   {"downloaded.mp4", true, false, "persistent"},
                                   {"missing.mp4", false, false, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.persistent) Place("persistent", c.name);
    if (c.streaming) Place("streaming", c.name);
    std::vector<std::string> ends;
    EXPECT_EQ(Run(c.name, &ends), 1) << "the run does not wait for the video";
    StepFrames(2);
    auto page = OpenVideo();
    if (!c.folderPlayed) {
      // Earlier cases have opened and closed pages, so either no page or a closed one is accepted.
      EXPECT_FALSE(page && page->IsOpened());
      EXPECT_TRUE(ends.empty()) << "nothing played: no end is reported";
      continue;
    }
    ASSERT_TRUE(page && page->IsOpened());
    ASSERT_TRUE(page->mediaplayer);
    const std::string opened = page->mediaplayer->openedPath();
    // The path must name both the folder and the file. The test's own folder prefix contains
    // neither "persistent" nor "streaming", so a match tells the two sources apart.
    EXPECT_NE(opened.find(c.folderPlayed), std::string::npos) << opened;
    EXPECT_NE(opened.find(c.name), std::string::npos) << opened;
    EXPECT_TRUE(ends.empty());
    // Closing the page ends the video, which runs the node's end handler.
    Tap(page->buttonSkip);
    // Frames for the page to close; the end handler has to have run exactly once by then.
    StepFrames(2);
    EXPECT_FALSE(page && page->IsOpened());
    EXPECT_EQ(ends, std::vector<std::string>{"end"});
  }
}

}  // namespace
}  // namespace VideoPlayerNodeTest
