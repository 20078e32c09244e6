// The resource store's node as a shortfall runs it: the store opens on the
// resource of its first value, with the amount of its second as the one
// shortfall when that amount is above 0; an unknown name reaches the store
// as no resource, which shows the mineral tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "navigation/shortcut/nodes/store_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/store/resource/ui_resource_store.h"
#include "ui/widgets/inventory/inventory_fixture.h"

namespace ResourceStoreNodeTest {
namespace {

using Zov::Data::EResourceType;
using Zov::Shortcut::ResultEndProcess;
using Page = Zov::Scene::Ui::Content::Store::Resource::UiResourceStore;

class ResourceStoreNodeTest : public InventoryTest::InventoryFixture {
 protected:
  void SetUp() override {
    extraFrames = {"UiResourceStore", "UiTopResource"};
    InventoryFixture::SetUp();
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = [](const std::string&, bool) {};
  }
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = nullptr;
    Zov::Data::Manager::Reset();
    InventoryFixture::TearDown();
  }
};

TEST_F(ResourceStoreNodeTest, TheStoreOpensOnTheNodesResourceWithItsShortfall) {
  struct Case {
    const char* resource;
    int64_t amount;
    EResourceType shown;
    size_t needs;
  } cases[] = {{"metal", 0, EResourceType::metal, 0},
               {"metal", 1500, EResourceType::metal, 1},
               {"Metal", 1500, EResourceType::mineral, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.resource) + " " + std::to_string(c.amount));
    std::vector<std::string> ends;
    auto node = Zov::Shortcut::Shortcut::Create<Zov::Shortcut::Node::OpenUiResourceStore>();
    node->SetResource(c.resource).SetNeedResourceQuantity(c.amount);
    node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Run(0.5);
    EXPECT_EQ(ends, std::vector<std::string>{"ok"});
    auto page = Zov::UI_::GetTopContent<Page>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedResourceType(), c.shown);
    ASSERT_EQ(page->NeedList().size(), c.needs);
    if (c.needs) {
      EXPECT_EQ(page->NeedList()[0].second, 1500);
    }
    Zov::UI_::ContentRoot()->Back();
    Run(0.5);
    EXPECT_FALSE(Zov::UI_::GetTopContent<Page>());
  }
}

}  // namespace
}  // namespace ResourceStoreNodeTest
