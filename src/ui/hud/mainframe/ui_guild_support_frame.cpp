/*
 * Keeps the guild-help button in step with the data store while the frame is open. Opening
 * registers two change callbacks and then runs both handlers on the present data; closing or
 * destroying removes the callbacks. The support list can show or hide the root, the guild data can
 * only hide it, and both go through ShowRoot, which tells the parents when the visibility really
 * changed.
 */
#include "ui/hud/mainframe/ui_guild_support_frame.h"

#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Zov::Data::Target::GuildSupport;
using Zov::Data::Target::MyGuild;

const bool kSupportTypes = [] {
  Engine::TemplateTypes::Register<UiGuildSupportFrame>(UiGuildSupportFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &UiGuildSupportFrame::widgetRoot)
      .Field("buttonSupport", &UiGuildSupportFrame::buttonSupport)
      .Field("widgetSupport", &UiGuildSupportFrame::widgetSupport)
      .Field("labelSupport", &UiGuildSupportFrame::labelSupport);
  return true;
}();

}  // namespace

// The two callbacks are added and removed together, so one pointer tells whether the frame is
// bound.
struct UiGuildSupportFrame::Bindings {
  Zov::Data::Callback<GuildSupport> support;
  Zov::Data::Callback<MyGuild> guild;
};

void UiGuildSupportFrame::RegisterTypes() { (void)kSupportTypes; }

// The copy has no bindings; it registers callbacks of its own when it opens.
UiGuildSupportFrame::UiGuildSupportFrame(const UiGuildSupportFrame& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonSupport(other.buttonSupport),
      widgetSupport(other.widgetSupport),
      labelSupport(other.labelSupport) {}

// Does nothing when closing or OnDestroy has unbound already.
UiGuildSupportFrame::~UiGuildSupportFrame() { Unbind(); }

void UiGuildSupportFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonSupport);
  v(widgetSupport);
  v(labelSupport);
}

bool UiGuildSupportFrame::IsShow() { return widgetRoot && widgetRoot->sceneObject()->activeSelf(); }

void UiGuildSupportFrame::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiGuildSupportFrame> self(this);
  if (buttonSupport) {
    Extension::SetClickEvent(buttonSupport, [self] {
      if (self) self->OnClickSupport();
    });
  }
  OnOpenEvent.AddListener([this] {
    // The order decides the outcome: the list may show the button, then the guild has the last
    // word. With 3 requests but a guild_id of 0, the first handler shows the root and the second
    // hides it again.
    Bind();
    OnRecvGuildSupportList(Zov::Data::Manager::Guild::GuildSupport());
    OnRecvMyGuild(Zov::Data::Manager::Guild::MyGuild());
  });
  OnCloseEvent.AddListener([this] { Unbind(); });
}

void UiGuildSupportFrame::OnDestroy() {
  Unbind();
  UiFrame::OnDestroy();
}

void UiGuildSupportFrame::Bind() {
  // Drops an earlier pair first; overwriting _bindings while registered would lose the objects
  // needed to remove those callbacks.
  Unbind();
  Engine::Ref<UiGuildSupportFrame> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->support = Zov::Data::MakeCallback<GuildSupport>([self](const std::shared_ptr<GuildSupport>& s) {
    if (self) self->OnRecvGuildSupportList(s);
  });
  _bindings->guild = Zov::Data::MakeCallback<MyGuild>([self](const std::shared_ptr<MyGuild>& g) {
    if (self) self->OnRecvMyGuild(g);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<GuildSupport>(_bindings->support);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<MyGuild>(_bindings->guild);
}

void UiGuildSupportFrame::Unbind() {
  if (!_bindings) return;
  // Both removals need the stored callback objects, so the reset comes last.
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<GuildSupport>(_bindings->support);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<MyGuild>(_bindings->guild);
  _bindings.reset();
}

// Compares the real state before and after instead of trusting the argument, so a repeated call
// sends no message, and neither does a frame without a root.
void UiGuildSupportFrame::ShowRoot(bool shown) {
  const bool before = IsShow();
  if (widgetRoot) widgetRoot->sceneObject()->SetActive(shown);
  if (IsShow() != before) {
    Engine::Messages::SendUpwards(sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

void UiGuildSupportFrame::OnRecvGuildSupportList(const std::shared_ptr<GuildSupport>& support) {
  const int32_t count = support ? support->GetSupportCount() : 0;
  // At 0 the old text is left, as the root gets hidden. With the limit of 99, a count of 99 reads
  // "99" and 100 reads "+99".
  if (count > 0 && labelSupport) {
    labelSupport->text(count > kMaxShownCount ? "+" + std::to_string(kMaxShownCount) : std::to_string(count));
  }
  ShowRoot(count > 0);
  ReportHudFrame("UiGuildSupportFrame", count > 0 ? std::to_string(count) + " help requests" : "no help requests");
}

void UiGuildSupportFrame::OnRecvMyGuild(const std::shared_ptr<MyGuild>& guild) {
  // Out of a guild the button goes at once; only the next list brings it back.
  if (!guild || guild->guild_id == 0) ShowRoot(false);
}

void UiGuildSupportFrame::OnClickSupport() {
  auto call = std::make_shared<Zov::Net::Web::Protocol::GuildActionSupport>(true, 0);
  // The help given is told whatever is open: the answer may hide this frame.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), call,
      [](Zov::Net::Web::Protocol::GuildActionSupport& done, const Vantel::Framework::UI::Opening&) {
        // Uses neither the frame nor its opening, so it does not matter if they are gone by then;
        // an unsuccessful answer shows no toast here.
        if (done.IsSuccess()) Zov::UI_::ShowToastMessage(Zov::Extension::ToLocalize(kTextHelpedAll));
      });
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
