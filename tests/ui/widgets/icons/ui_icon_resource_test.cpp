// The resource counters over the client data store, the shortcut seams, a
// running timer on the fake clock and the effect pool: what each counter
// type shows and ignores, the store a tap opens, the planet count's rate
// and cap, the gain-or-loss effect's state and count, and a counter
// hidden mid-tween.
#include "ui/widgets/icons/ui_icon_resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "icon_fixture.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "core/pool/storage.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Data::EResourceType;
using Zov::Scene::Ui::Content::UiIconPlanetResource;
using Zov::Scene::Ui::Content::UiIconResource;
namespace Fx = Zov::Effect::EffectFrame;
using M = Zov::Data::Manager;

// Joins the counters to the real client store, while shortcuts are recorded in a list and effect
// templates come from the fixture. The replaced shortcut functions and the pool's loader are
// global, so they are put back on the way out.
class UiIconResourceTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    M::Reset();
    // The effect templates as the bundle holds them.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      // Counts each time the pool asks for the template, even when it is already cached here. A
      // count of one therefore shows that the pool kept what it was given.
      ++loads[name];
      auto& t = effects[name];
      // The map holds on to the template, because the pool is handed only its prototype and makes
      // its copies from that.
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    });
    auto& local = Zov::Data::Local::LocalSeamsOf();
    keptNode = local.RunShortcutNode;
    keptNodeSetTo = local.RunShortcutNodeSetTo;
    // Writes down the node and drops the other arguments, so a tap is checked by what it asks for
    // and no page opens.
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { runs.push_back(node); };
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      runs.push_back(node + " " + value);
    };
  }
  void TearDown() override {
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // The recording functions capture this fixture. They must be gone before it is destroyed, or a
    // later shortcut would write into a dead object; the same holds for the loader below.
    local.RunShortcutNode = keptNode;
    local.RunShortcutNodeSetTo = keptNodeSetTo;
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    M::Reset();
    IconFixture::TearDown();
  }
  // Builds a component from its frame template and keeps the template in the fixture. A template
  // that can't be loaded gives an empty reference, which the caller has to check.
  template <class T>
  Ref<T> Make(const std::string& name) {
    auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    if (!t) return {};
    kept[name] = t;
    return t->Instantiate()->GetComponent<T>();
  }
  Ref<UiIconResource> Counter(EResourceType type) {
    auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiIconResource");
    kept["UiIconResource"] = t;
    auto object = t->Instantiate();
    auto counter = object->GetComponent<UiIconResource>();
    // As a layout sets it: before the counter is shown.
    object->SetActive(false);
    counter->Type = type;
    // Activation subscribes the counter to the store and draws it once, both according to Type, so
    // the type has to be in place by now.
    object->SetActive(true);
    return counter;
  }
  // Gas is always 7, a number no mineral amount in these tests comes out as, so a counter reading
  // the wrong resource would stand out.
  static std::shared_ptr<Zov::Data::Target::Resources> Stock(int64_t mineral, int64_t protectedMineral) {
    auto resources = std::make_shared<Zov::Data::Target::Resources>();
    resources->mineral.normal = mineral;
    resources->mineral.protection = protectedMineral;
    resources->gas.normal = 7;
    return resources;
  }
  static std::shared_ptr<Zov::Data::Target::CashData> Credits(int64_t gold) {
    auto cash = std::make_shared<Zov::Data::Target::CashData>();
    cash->gold = gold;
    return cash;
  }
  // The effects placed under a pivot.
  static std::vector<Ref<Fx::Frames::EffectAnimation>> EffectsUnder(const Ref<Widgets::Widget>& pivot) {
    std::vector<Ref<Fx::Frames::EffectAnimation>> out;
    for (int i = 0; i < pivot->transform()->childCount(); ++i) {
      if (auto fx = pivot->transform()->GetChild(i)->sceneObject()->GetComponent<Fx::Frames::EffectAnimation>()) {
        out.push_back(fx);
      }
    }
    return out;
  }

  std::vector<std::string> runs;
  std::function<void(const std::string&, bool, std::function<void()>)> keptNode;
  std::function<void(const std::string&, const std::string&)> keptNodeSetTo;
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
};

TEST_F(UiIconResourceTest, EachCounterShowsItsOwnResourceAndIgnoresTheOthers) {
  auto gold = Counter(EResourceType::gold);
  auto mineral = Counter(EResourceType::mineral);
  auto titanium = Counter(EResourceType::titanium);
  // Enabling has already drawn each counter, so the marker is written afterwards. A label that
  // still reads "-" was not touched by the update.
  for (const auto& c : {gold, mineral, titanium}) c->labelValue->text("-");

  // 1,200,000 normal and 300,000 protected add up to 1,500,000, drawn as "1.5M". Gold is written
  // in full with commas instead of being shortened.
  for (const auto& c : {gold, mineral, titanium}) c->OnUpdateResource(Stock(1'200'000, 300'000));
  EXPECT_EQ(gold->labelValue->text(), "-") << "gold ignores resources";
  EXPECT_EQ(mineral->labelValue->text(), "1.5M") << "normal plus protected";
  EXPECT_EQ(titanium->labelValue->text(), "-") << "not a counted resource";

  for (const auto& c : {gold, mineral, titanium}) c->OnUpdateCash(Credits(1'234'567));
  EXPECT_EQ(gold->labelValue->text(), "1,234,567");
  EXPECT_EQ(mineral->labelValue->text(), "1.5M") << "mineral ignores credits";
}

TEST_F(UiIconResourceTest, AnEnabledCounterFollowsTheStoreAndAHiddenOneDoesNot) {
  // The store is filled before the counters exist, so their first text can only come from the draw
  // done on enabling.
  M::Common::SetResources(Stock(900, 0));
  M::Common::SetCash(Credits(5));
  auto mineral = Counter(EResourceType::mineral);
  auto gold = Counter(EResourceType::gold);
  EXPECT_EQ(mineral->labelValue->text(), "900") << "drawn once when enabled";
  EXPECT_EQ(gold->labelValue->text(), "5");

  // No counter is called here; the new amounts arrive through the subscription. 2,500 shortens to
  // "2.5K", and gold reads "12,000".
  M::Common::SetResources(Stock(2'500, 0));
  M::Common::SetCash(Credits(12'000));
  EXPECT_EQ(mineral->labelValue->text(), "2.5K");
  EXPECT_EQ(gold->labelValue->text(), "12,000");

  mineral->sceneObject()->SetActive(false);
  // This change comes while the counter is hidden. It must not show at once, but the draw on the
  // next activation has to pick it up as "7K".
  M::Common::SetResources(Stock(7'000, 0));
  EXPECT_EQ(mineral->labelValue->text(), "2.5K") << "unsubscribed while hidden";
  mineral->sceneObject()->SetActive(true);
  EXPECT_EQ(mineral->labelValue->text(), "7K") << "drawn again when shown";
}

TEST_F(UiIconResourceTest, ATapOpensTheMatchingStore) {
  struct Case {
    EResourceType type;
    const char* run;
  } cases[] = {
      {EResourceType::gold, "Zov.Shortcut.Node.OpenUiCreditStore"},
      {EResourceType::gas, "Zov.Shortcut.Node.OpenUiResourceStore gas"},
      {EResourceType::mineral, "Zov.Shortcut.Node.OpenUiResourceStore mineral"},
  };
  for (const auto& c : cases) {
    // Cleared for each type, so the comparison below also fails if a tap runs a second shortcut.
    runs.clear();
    auto counter = Counter(c.type);
    // Gold runs a node without a value; gas and mineral go through the form that takes one,
    // recorded as the node, a space and the resource name.
    counter->sceneObject()->GetComponent<Widgets::Button>()->onClick.Execute();
    EXPECT_EQ(runs, std::vector<std::string>{c.run});
  }
}

TEST_F(UiIconResourceTest, ThePlanetCounterCountsAtItsRateUpToItsMaximum) {
  struct Case {
    float rate;
    int64_t max;
    std::string after9s;
  } cases[] = {{0.5f, 100, "4"},
               {0.5f, 3, "3"},
               {2.0f, 1'000'000, "18"},
               // A rate from the server whose product passes 64 bits is held at the top, never wrapped.
               {1e30f, INT64_MAX, XUtil::GetStrNumberWithKMB(INT64_MAX)}};
  // After nine seconds a rate of 0.5 gives 4.5, shown as "4" with the fraction cut. The same rate
  // with a maximum of 3 stops at "3", and a rate of 2 gives "18".
  for (const auto& c : cases) {
    auto planet = Make<UiIconPlanetResource>("UiIconPlanetResource");
    ASSERT_TRUE(planet);
    // Sixty seconds is well beyond the eleven each case runs for, so the timer is still going when
    // the hidden counter is checked.
    auto timer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{60}, int64_t{0}, false);
    timer->Start();
    planet->Set(timer, c.rate, c.max);
    RunFor(9.0);
    EXPECT_EQ(planet->labelValue->text(), c.after9s) << c.rate << " " << c.max;

    planet->sceneObject()->SetActive(false);
    // Setting a value works while hidden. Two more seconds at any of these rates would overwrite
    // 77 if the counter were still following the timer.
    planet->SetValue(77);
    RunFor(2.0);
    EXPECT_EQ(planet->labelValue->text(), "77") << "no counting once hidden";
    timer->Dispose();
  }
}

TEST_F(UiIconResourceTest, TheEffectPlaysPlusForAGainAndMinusOtherwiseAndGoesBackToThePool) {
  using Effect = Fx::FrameData::FxUiUiTopResourceResourcesE01;
  auto counter = Counter(EResourceType::mineral);
  // The sign picks the animation: 120 starts the plus state and is written "+120", -40 starts the
  // minus state, and 0 counts as no gain and also plays minus.
  counter->PlayChangeResourceEffect(120);
  auto placed = EffectsUnder(counter->widgetPivotEffect);
  ASSERT_EQ(placed.size(), 1u);
  auto fx = placed[0];
  EXPECT_EQ(fx->startStateName(), Effect::kStatePlus);
  auto data = fx->sceneObject()->GetComponent<Effect>();
  ASSERT_TRUE(data && data->labelValue);
  EXPECT_EQ(data->labelValue->text(), "+120");
  EXPECT_EQ(fx->transform()->localPosition(), Engine::Vector3());

  // Playing effects stay the counter's; each change plays one more.
  counter->PlayChangeResourceEffect(-40);
  placed = EffectsUnder(counter->widgetPivotEffect);
  ASSERT_EQ(placed.size(), 2u);
  const auto second = placed[1];
  EXPECT_EQ(second->startStateName(), Effect::kStateMinus);
  EXPECT_EQ(placed[1]->sceneObject()->GetComponent<Effect>()->labelValue->text(), "-40");

  // A hidden counter gives its effects back; the next change takes one
  // from the pool rather than making a third.
  counter->sceneObject()->SetActive(false);
  // The frames pass while the counter is hidden, giving the effects time to return to the pool
  // before the next one is asked for.
  StepFrames(2);
  counter->sceneObject()->SetActive(true);
  counter->PlayChangeResourceEffect(0);
  placed = EffectsUnder(counter->widgetPivotEffect);
  // One effect under the pivot means that both earlier ones have left it; they are not merely
  // hidden there.
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_TRUE(placed[0] == fx || placed[0] == second) << "one of the pooled effects";
  EXPECT_EQ(placed[0]->startStateName(), Effect::kStateMinus);
  // Three effects were played from a single request to the loader, so the pool made its copies
  // from the prototype it already had.
  EXPECT_EQ(loads[Effect::kEffectName], 1);
}

TEST_F(UiIconResourceTest, HidingACounterMidTweenLeavesTheValueAtTheTweensStart) {
  auto counter = Counter(EResourceType::mineral);
  // The tween sits on the value label itself and stays off until a change plays.
  auto tween = counter->labelValue->sceneObject()->GetComponent<Widgets::TweenScale>();
  ASSERT_TRUE(tween);
  EXPECT_FALSE(tween->enabled());
  counter->PlayChangeResourceEffect(5);
  // Three frames are enough to move the scale off its start but not to finish, so the counter is
  // hidden halfway through.
  StepFrames(3);
  EXPECT_TRUE(tween->enabled());
  EXPECT_NE(counter->labelValue->transform()->localScale(), tween->from) << "mid-tween";
  // Hiding must stop the tween and put the scale back to its start. Stopping alone would leave the
  // label at the in-between size when the counter is shown again.
  counter->sceneObject()->SetActive(false);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(counter->labelValue->transform()->localScale(), tween->from);
}

}  // namespace
}  // namespace IconsTest
