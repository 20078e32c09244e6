/*
 * Opens a council screen known only by its class name, either as a frame on a given page or as
 * titled content, then has it load itself through ICouncilScreen. Both routes give back an empty
 * reference when the name resolves to no class.
 */
#include "ui/content/council/council_screens.h"

#include "core/ui/ui_frame.h"
#include "core/ui/ui_page.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

Engine::Ref<Vantel::Framework::UI::UiFrame> FillCouncilScreen(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  // A frame of another kind is still returned, only unfilled.
  if (auto* screen = frame ? dynamic_cast<ICouncilScreen*>(frame.Get()) : nullptr) screen->SetContent();
  return frame;
}

}  // namespace

Engine::Ref<Vantel::Framework::UI::UiFrame> OpenCouncilFrame(Vantel::Framework::UI::UiPage& page,
                                                             const std::string& fullName) {
  auto type = Zov::UI_::FrameClassByName(fullName);
  if (!type) return {};
  return FillCouncilScreen(page.OpenUiFrame(*type, true));
}

Engine::Ref<Vantel::Framework::UI::UiFrame> OpenCouncilContent(const std::string& fullName, const std::string& title) {
  auto type = Zov::UI_::FrameClassByName(fullName);
  if (!type) return {};
  return FillCouncilScreen(Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(title)));
}

}  // namespace Zov::Scene::Ui::Content::Council
