// The facade's content screens: the content root on the mode page, a shell
// per screen, the guide contents page and the opening cinematic's frames.
#include "core/util/text/string_format.h"
#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"

namespace Zov {

namespace {

using Scene::Ui::UiContentPage;
using Scene::Ui::UiContentsRoot;
using Scene::Ui::UiGuideContentsPage;

constexpr int kModuleNotReady = 103186;
// This class and the next are looked up by full name at run time, so the strings must match the
// registered names exactly. When a lookup finds nothing, the functions below return empty or do
// nothing.
constexpr const char* kFocus = "Zov.Scene.Ui.Content.Focus.UiFocus";
constexpr const char* kTutorialCinematic = "Zov.Scene.Ui.Content.TutorialCinematic.Main.UiTutorialCinematic";

// Compares the exact class of the live object: a frame derived from `type` does not match. An
// empty frame gives false.
bool IsOf(const Engine::Ref<Vantel::Framework::UI::IUiFrame>& frame, std::type_index type) {
  auto* object = frame ? dynamic_cast<Vantel::Framework::UI::UiFrame*>(frame.Get()) : nullptr;
  return object && std::type_index(typeid(*object)) == type;
}

// The top shell of the content root, or none.
Engine::Ref<UiContentPage> TopShell() {
  // Only looks for the root. Asking what is on top must not open a content root as a side effect.
  auto root = UI_::ContentRoot();
  if (!root) return {};
  auto top = root->GetTop();
  // A top frame that is not a content page counts as no shell.
  auto* shell = top ? dynamic_cast<UiContentPage*>(top.Get()) : nullptr;
  return shell ? Engine::Ref<UiContentPage>(shell) : Engine::Ref<UiContentPage>();
}

}  // namespace

// Opens the root on the mode page, while ContentRoot below only finds one already open. Use this
// to show a screen and the other to ask about one. Both are empty without a mode page.
Engine::Ref<Scene::Ui::UiContentsRoot> UI_::OpenContentRoot() {
  auto mode = Mode();
  return mode ? mode->OpenUiFrame<UiContentsRoot>(true) : Engine::Ref<UiContentsRoot>();
}

Engine::Ref<Scene::Ui::UiContentsRoot> UI_::ContentRoot() {
  auto mode = Mode();
  return mode ? mode->GetOpened<UiContentsRoot>() : Engine::Ref<UiContentsRoot>();
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenContent(std::type_index screen,
                                                             const std::shared_ptr<ContentData>& data) {
  // The root is opened first, so a caller needs no preparation beyond a mode page. The root then
  // puts the screen in its shell.
  auto root = OpenContentRoot();
  return root ? root->OpenContent(screen, data) : Engine::Ref<UiFrame>();
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenContentOnce(std::type_index screen,
                                                                 const std::shared_ptr<ContentData>& data) {
  auto root = OpenContentRoot();
  return root ? root->OpenContentOnce(screen, data) : Engine::Ref<UiFrame>();
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf() { return std::make_shared<ContentData>(); }

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(const std::string& name) {
  // The builders stack: each takes a simpler one and sets its own fields, leaving the others at
  // the ContentData defaults.
  auto data = ContentDataOf();
  data->Title = name;
  return data;
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(const std::string& name, EContentType contentType) {
  auto data = ContentDataOf(name);
  data->ContentType = contentType;
  return data;
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(const std::string& name, const std::string& spriteName) {
  // A sprite name is only given together with the sprite content type, so the two cannot disagree
  // here.
  auto data = ContentDataOf(name, EContentType::sprite);
  data->SpriteName = spriteName;
  return data;
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(const std::string& name, Data::EResourceType resource) {
  auto data = ContentDataOf(name);
  data->ResourceType = resource;
  return data;
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData) {
  // The module forms all end in the one with three arguments. What is left out becomes resource
  // none and content type close, set explicitly rather than left to the ContentData defaults.
  return ContentDataOf(std::move(moduleData), Data::EResourceType::none, EContentType::close);
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData,
                                                     Data::EResourceType resource) {
  return ContentDataOf(std::move(moduleData), resource, EContentType::close);
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData,
                                                     EContentType contentType) {
  return ContentDataOf(std::move(moduleData), Data::EResourceType::none, contentType);
}

std::shared_ptr<UI_::ContentData> UI_::ContentDataOf(std::shared_ptr<Data::Target::ModuleData> moduleData,
                                                     Data::EResourceType resource, EContentType contentType) {
  // No title is set: the screen has the module itself to go by.
  auto data = ContentDataOf();
  data->ModuleData = std::move(moduleData);
  data->ResourceType = resource;
  data->ContentType = contentType;
  return data;
}

// Looks two levels down: the top shell of the root, then the top frame inside that shell. A screen
// of the right class lying lower in either stack is not returned.
Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::GetTopContent(std::type_index screen) {
  auto shell = TopShell();
  if (!shell) return {};
  auto top = shell->GetTop();
  if (!IsOf(top, screen)) return {};
  // IsOf has already made this same cast with success, so the pointer is not null here.
  return Engine::Ref<UiFrame>(dynamic_cast<UiFrame*>(top.Get()));
}

bool UI_::IsTopContent(std::type_index screen) { return static_cast<bool>(GetTopContent(screen)); }

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenModuleTypeContent(std::type_index screen,
                                                                       Data::EModuleType moduleType) {
  auto module = Data::Manager::Module::GetUnique(moduleType);
  // The module must exist, be constructed and be open to interaction. If one of these fails, the
  // player gets a toast naming the module type and the caller an empty frame.
  if (module && module->IsConstructed() && module->IsInteractable()) {
    return OpenContent(screen, ContentDataOf(module, Data::EResourceType::none));
  }
  ShowToastMessage(Text::Format(Extension::ToLocalize(kModuleNotReady), Data::EnumExtension::ToText(moduleType)));
  return {};
}

// ---- guide contents ----

Engine::Ref<Scene::Ui::UiGuideContentsPage> UI_::OpenGuideContentsPage() {
  auto layer = Uncontrollerble();
  if (!layer) return {};
  // An open page is reused, so guide frames opened one after another share a page and can be found
  // and closed together.
  if (auto open = layer->GetOpened<UiGuideContentsPage>()) return open;
  return layer->OpenUiFrame<UiGuideContentsPage>(false);
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenGuideContent(std::type_index frame) {
  auto page = OpenGuideContentsPage();
  return page ? page->OpenNewUiFrame(frame, false) : Engine::Ref<UiFrame>();
}

namespace {
// The asking side of OpenGuideContentsPage: it never opens the page, so the queries below leave
// the screen as it was.
Engine::Ref<UiGuideContentsPage> OpenedGuidePage() {
  auto layer = UI_::Uncontrollerble();
  return layer ? layer->GetOpened<UiGuideContentsPage>() : Engine::Ref<UiGuideContentsPage>();
}
}  // namespace

bool UI_::IsOpenedGuideContent(std::type_index frame) {
  auto page = OpenedGuidePage();
  return page && page->GetOpened(frame);
}

// No value means there is no guide page; an empty list means the page is open but holds no such
// frame.
std::optional<std::vector<Engine::Ref<Vantel::Framework::UI::UiFrame>>> UI_::GetOpenedAllGuideContent(
    std::type_index frame) {
  auto page = OpenedGuidePage();
  if (!page) return std::nullopt;
  return page->GetOpenedAll(frame);
}

bool UI_::IsOpenedFocus() {
  // No focus class built: none can be open.
  auto focus = FindFrameClass(kFocus);
  return focus && IsOpenedGuideContent(*focus);
}

void UI_::CloseAllFocus() {
  auto focus = FindFrameClass(kFocus);
  if (!focus) return;
  auto opened = GetOpenedAllGuideContent(*focus);
  if (!opened) return;
  // The loop runs over a list of its own, so closing a frame may change what the page holds
  // without disturbing the iteration.
  for (auto& frame : *opened) {
    if (frame) frame->Close();
  }
}

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenTutorialCinematicContent(std::type_index frame) {
  auto layer = Controllable();
  auto cinematicClass = FindFrameClass(kTutorialCinematic);
  if (!layer || !cinematicClass) return {};
  // The cinematic must already be running: it is looked up and never started here. If it is
  // absent, not a page or no longer open, the frame is not opened and the return is empty.
  auto cinematic = layer->GetOpened(*cinematicClass).As<Vantel::Framework::UI::UiPage>();
  if (!cinematic || !cinematic->IsOpened()) return {};
  return cinematic->OpenUiFrame(frame, true);
}

}  // namespace Zov
