/*
 * Shows the latest message of one chat channel in the HUD and lets the player swipe between
 * channels. _previewGroupIds lists the available channels, with current_index as the position in
 * it, while the chat store holds the group on show; most methods keep these two in step. Opening
 * binds the data callbacks and closing removes them, and each wake-up rebuilds index, toggles and
 * preview. A swipe adds up drag deltas, then ChangeChatGroup moves the index, switches the store's
 * group and slides two previews past each other. A click opens the chat page.
 */
#include "ui/hud/mainframe/ui_main_frame_chat.h"

#include <algorithm>
#include <cmath>

#include "data/state/commander/vip_targets.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/vip.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/hud/chat/ui_frame_chatting_preview.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/x/xui_toggle_button.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Zov::Data::Target::MyGuild;
using Zov::Data::Target::VIPInformation;
using Zov::Data::Target::DataChat::MessageNotify;

// Registers the fields by name for templates and the four input handlers as messages. OnDrag
// carries a value, so its argument type is given as well.
const bool kChatTypes = [] {
  Engine::TemplateTypes::Register<UiMainFrameChat>(UiMainFrameChat::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("tweenSlide", &UiMainFrameChat::tweenSlide)
      .Field("previewOld", &UiMainFrameChat::previewOld)
      .Field("previewNow", &UiMainFrameChat::previewNow)
      .Field("spriteChatTypeBg", &UiMainFrameChat::spriteChatTypeBg)
      .Field("gridChatType", &UiMainFrameChat::gridChatType)
      .Field("toggleGroups", &UiMainFrameChat::toggleGroups)
      .Field("widgetPanelSize", &UiMainFrameChat::widgetPanelSize)
      .Field("labelChatGroupName", &UiMainFrameChat::labelChatGroupName)
      .Field("spriteHashtag", &UiMainFrameChat::spriteHashtag);
  Engine::Messages::Register<UiMainFrameChat>("OnClick", &UiMainFrameChat::OnClick);
  Engine::Messages::Register<UiMainFrameChat>("OnDragStart", &UiMainFrameChat::OnDragStart);
  Engine::Messages::Register<UiMainFrameChat, Engine::Vector2>("OnDrag", &UiMainFrameChat::OnDrag);
  Engine::Messages::Register<UiMainFrameChat>("OnDragEnd", &UiMainFrameChat::OnDragEnd);
  return true;
}();

// Both a missing guild record and a guild_id of 0 count as having no guild.
bool InGuild() {
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  return guild && guild->guild_id != 0;
}

bool VipChatEnabled() { return Zov::Data::Manager::VIP::IsVipChatEnable(); }

std::shared_ptr<MessageNotify> Chat() { return Zov::Data::Manager::Common::ChatMessages(); }

// Does nothing for a null component or for an object without a widget, so callers need not check.
void SetWidth(const Engine::Ref<Engine::Component>& c, int width) {
  if (!c) return;
  if (auto w = c->sceneObject()->GetComponent<Widgets::Widget>()) w->width(width);
}

}  // namespace

// Keeps the callback objects, because Unbind has to pass the same ones that Bind added.
struct UiMainFrameChat::Bindings {
  Zov::Data::Callback<MessageNotify> chat;
  Zov::Data::Callback<MyGuild> guild;
  Zov::Data::Callback<VIPInformation> vip;
};

// The list starts with the all channel, which stays at index 0; the methods below only insert or
// erase behind it.
UiMainFrameChat::UiMainFrameChat() : _previewGroupIds{kGroupAll} {}

void UiMainFrameChat::RegisterTypes() { (void)kChatTypes; }

// Channel list and bindings are not taken from the source. The copy begins with the all channel
// alone and registers its own callbacks when it is opened.
UiMainFrameChat::UiMainFrameChat(const UiMainFrameChat& other)
    : UiFrame(other),
      tweenSlide(other.tweenSlide),
      previewOld(other.previewOld),
      previewNow(other.previewNow),
      spriteChatTypeBg(other.spriteChatTypeBg),
      gridChatType(other.gridChatType),
      toggleGroups(other.toggleGroups),
      widgetPanelSize(other.widgetPanelSize),
      labelChatGroupName(other.labelChatGroupName),
      spriteHashtag(other.spriteHashtag),
      _previewGroupIds{kGroupAll} {}

// Removes callbacks still registered if the frame goes away without being closed.
UiMainFrameChat::~UiMainFrameChat() { Unbind(); }

void UiMainFrameChat::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tweenSlide);
  v(previewOld);
  v(previewNow);
  v(spriteChatTypeBg);
  v(gridChatType);
  for (auto& t : toggleGroups) v(t);
  v(widgetPanelSize);
  v(labelChatGroupName);
  v(spriteHashtag);
}

void UiMainFrameChat::Awake() {
  (void)kChatTypes;
  UiFrame::Awake();
  // Rebuilds the list from scratch. The guild channel takes index 1 here, and the VIP channel is
  // appended later, so the order is all, guild, VIP.
  _previewGroupIds = {kGroupAll};
  if (InGuild()) _previewGroupIds.push_back(kGroupGuild);
  if (previewOld) previewOld->sceneObject()->SetActive(false);
  Engine::Ref<UiMainFrameChat> self(this);
  if (tweenSlide) {
    tweenSlide->onFinished.Add([self] {
      if (self) self->OnEndTweenPosition();
    });
    // Remembers the starting width, so that Update resizes the previews only once the panel
    // differs from it.
    if (auto w = tweenSlide->sceneObject()->GetComponent<Widgets::Widget>()) viewSize = w->width();
  }
  OnOpenEvent.AddListener([this] { Bind(); });
  OnCloseEvent.AddListener([this] { Unbind(); });
  OnWakeUpEvent.AddListener([this] { OnWake(); });
}

void UiMainFrameChat::OnDestroy() {
  Unbind();
  UiFrame::OnDestroy();
}

void UiMainFrameChat::Bind() {
  // Opening twice must not register the callbacks twice, so earlier ones are removed first.
  Unbind();
  Engine::Ref<UiMainFrameChat> self(this);
  _bindings = std::make_unique<Bindings>();
  // A chat change redraws the incoming preview only; the channel list and index stay as they are.
  _bindings->chat = Zov::Data::MakeCallback<MessageNotify>([self](const std::shared_ptr<MessageNotify>& chat) {
    if (!self || !self->previewNow) return;
    self->previewNow->OnRefresh(chat);
    self->ReportShown();
  });
  _bindings->guild = Zov::Data::MakeCallback<MyGuild>([self](const std::shared_ptr<MyGuild>&) {
    if (self) self->RefreshGuild();
  });
  _bindings->vip = Zov::Data::MakeCallback<VIPInformation>([self](const std::shared_ptr<VIPInformation>&) {
    if (self) self->RefreshVip();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<MessageNotify>(_bindings->chat);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<MyGuild>(_bindings->guild);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<VIPInformation>(_bindings->vip);
}

// Without bindings this returns at once, so close, destroy and the destructor may all call it.
void UiMainFrameChat::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<MessageNotify>(_bindings->chat);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<MyGuild>(_bindings->guild);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<VIPInformation>(_bindings->vip);
  _bindings.reset();
}

// Returns -1 for a channel that is not listed, which callers use as the test for absence.
int UiMainFrameChat::IndexOf(const std::string& id) const {
  auto it = std::find(_previewGroupIds.begin(), _previewGroupIds.end(), id);
  return it == _previewGroupIds.end() ? -1 : static_cast<int>(it - _previewGroupIds.begin());
}

void UiMainFrameChat::OnWake() {
  auto chat = Chat();
  if (InGuild()) {
    auto group = chat ? chat->lastMessageGroup() : nullptr;
    const std::string id = group ? group->Id() : std::string();
    // The range is checked before the list is read, since current_index can be -1 after an earlier
    // lookup failed.
    const bool same = current_index >= 0 && current_index < static_cast<int>(_previewGroupIds.size()) &&
                      _previewGroupIds[static_cast<size_t>(current_index)] == id;
    if (!same) current_index = IndexOf(id);
  } else if (IndexOf(kGroupGuild) >= 0) {
    // The player has left the guild while its channel was still listed; RefreshGuild drops it and
    // moves the index.
    RefreshGuild();
  }
  if (VipChatEnabled() && IndexOf(kGroupVip) < 0) _previewGroupIds.push_back(kGroupVip);
  RefreshVip();
  // Counted only after RefreshVip, which may add or remove a channel.
  const int listed = static_cast<int>(_previewGroupIds.size());
  if (spriteChatTypeBg && gridChatType) {
    // One cell per channel plus 10 for the margin: three channels with a cell width of 40 give
    // 130.
    spriteChatTypeBg->width(static_cast<int>(gridChatType->cellWidth * static_cast<float>(listed)) + 10);
  }
  // Toggles match channels by position. With three toggles and two channels, the third is hidden.
  for (size_t i = 0; i < toggleGroups.size(); ++i) {
    if (toggleGroups[i]) toggleGroups[i]->sceneObject()->SetActive(static_cast<int>(i) < listed);
  }
  RefreshNow();
  UpdateIndicators();
}

void UiMainFrameChat::RefreshNow() {
  auto chat = Chat();
  // The channel on show is drawn whatever it holds: an empty one shows blank.
  if (previewNow) previewNow->Set(chat ? chat->lastMessage() : nullptr);
  auto group = chat ? chat->lastMessageGroup() : nullptr;
  if (labelChatGroupName) labelChatGroupName->text(group ? group->prevName() : std::string());
  if (spriteHashtag) spriteHashtag->sceneObject()->SetActive(group && group->tagMeCount() > 0);
  ReportShown();
}

void UiMainFrameChat::ReportShown() {
  if (!previewNow) return;
  auto chat = Chat();
  auto group = chat ? chat->lastMessageGroup() : nullptr;
  // As the player reads it: the labels' texts without their escapes.
  auto shown = [](const Engine::Ref<Widgets::Label>& label) {
    return label ? Widgets::ParseMarkup(label->text(), true).plain : std::string();
  };
  const std::string name = shown(previewNow->labelName);
  const std::string text = shown(previewNow->labelMessage);
  // Gives the group id followed by "name: text", or "(no message)" when both labels are empty.
  // Without a group the all channel's id stands in.
  ReportHudFrame("UiMainFrameChat",
                 std::string(group ? group->Id() : kGroupAll) + " " + (name.empty() && text.empty() ? "(no message)" : name + ": " + text));
}

// An index of -1 matches no toggle, so none is highlighted.
void UiMainFrameChat::UpdateIndicators() {
  for (size_t i = 0; i < toggleGroups.size(); ++i) {
    if (toggleGroups[i]) toggleGroups[i]->SetHighlight(static_cast<int>(i) == current_index);
  }
}

// Brings the VIP channel in line with the current VIP state, then redraws. On removal its stored
// messages are cleared too. With all, guild and VIP listed and index 2 on show, the index falls
// back to 0; index 1 would stay.
void UiMainFrameChat::RefreshVip() {
  const int vip = IndexOf(kGroupVip);
  if (VipChatEnabled()) {
    if (vip < 0) _previewGroupIds.push_back(kGroupVip);
  } else if (vip >= 0) {
    if (auto chat = Chat()) chat->ClearMessageGroup(kGroupVip);
    _previewGroupIds.erase(_previewGroupIds.begin() + vip);
    if (vip < current_index) {
      current_index -= 1;
    } else if (vip == current_index) {
      current_index = 0;
    }
  }
  RefreshNow();
}

void UiMainFrameChat::RefreshGuild() {
  const int guild = IndexOf(kGroupGuild);
  if (InGuild()) {
    if (guild >= 0) return;
    // Always goes in at position 1, behind the all channel. If VIP was on show at index 1, it
    // moves to 2 and the index follows it.
    _previewGroupIds.insert(_previewGroupIds.begin() + 1, kGroupGuild);
    if (current_index >= 1) {
      current_index += 1;
      if (current_index >= static_cast<int>(_previewGroupIds.size())) current_index = 0;
    }
  } else if (guild >= 0) {
    if (auto chat = Chat()) chat->ClearMessageGroup(kGroupGuild);
    _previewGroupIds.erase(_previewGroupIds.begin() + guild);
    // With all, guild and VIP listed, index 2 becomes 1 and still means VIP, while index 1, the
    // guild itself, becomes 0. The all channel at 0 needs no change.
    if (current_index >= 1) current_index -= 1;
  }
}

// With a single channel there is nothing to switch to. A left slide goes to the next channel, a
// right slide to the previous one.
void UiMainFrameChat::ChangeChatGroup(bool isLeftSlide) {
  if (_previewGroupIds.size() < 2) return;
  if (!VipChatEnabled()) {
    const int vip = IndexOf(kGroupVip);
    if (vip >= 0) _previewGroupIds.erase(_previewGroupIds.begin() + vip);
  }
  if (previewOld) previewOld->sceneObject()->SetActive(true);
  const float width = widgetPanelSize ? static_cast<float>(widgetPanelSize->width()) : 0.0f;
  float distance = 0.0f;
  if (isLeftSlide) {
    current_index += 1;
    distance = width;
  } else {
    current_index -= 1;
    distance = -width;
  }
  // The offsets work with both previews as children of the sliding object. For a left slide at
  // width 300, the old preview sits at -300 and the parent starts at 300, so the old one begins in
  // view at 0 and the new one at 300. When the parent reaches 0, they have moved to -300 and 0.
  if (previewOld) previewOld->transform()->localPosition(Engine::Vector3(-distance, 0, 0));
  if (previewNow) previewNow->transform()->localPosition(Engine::Vector3(0, 0, 0));
  const int count = static_cast<int>(_previewGroupIds.size());
  // Wraps at both ends: with three channels, 3 becomes 0 and -1 becomes 2. This must come before
  // the index is used to read the list.
  if (current_index >= count) current_index = 0;
  if (current_index < 0) current_index = count - 1;
  auto chat = Chat();
  if (chat) {
    // The outgoing group is read before SetLastMessageGroup replaces it; otherwise the old preview
    // would show the new channel. RefreshNow then draws the new one.
    auto old = chat->lastMessageGroup();
    if (previewOld) previewOld->SetContent(old, old ? old->lastMessage() : nullptr);
    chat->SetLastMessageGroup(chat->GetMessageGroups(_previewGroupIds[static_cast<size_t>(current_index)]));
  }
  RefreshNow();
  if (tweenSlide) {
    tweenSlide->sceneObject()->SetActive(true);
    // The end points are set before the reset, so the slide begins at this swipe's offset and not
    // at that of the last one.
    tweenSlide->from = Engine::Vector3(distance, 0, 0);
    tweenSlide->to = Engine::Vector3(0, 0, 0);
    tweenSlide->duration = kSlideSeconds;
    tweenSlide->ResetToBeginning();
    tweenSlide->PlayForward();
  }
  UpdateIndicators();
}

// Runs when the slide finishes: the old preview is no longer in view and stays hidden until the
// next switch.
void UiMainFrameChat::OnEndTweenPosition() {
  if (previewOld) previewOld->sceneObject()->SetActive(false);
  if (previewNow) previewNow->transform()->localPosition(Engine::Vector3(0, 0, 0));
}

void UiMainFrameChat::OnDragStart() { drag_delta = Engine::Vector2(0, 0); }

void UiMainFrameChat::OnDrag(Engine::Vector2 delta) {
  drag_delta.x += delta.x;
  drag_delta.y += delta.y;
}

void UiMainFrameChat::OnDragEnd() {
  // Only the sign of the summed x counts. Deltas of -30 and 10 give -20 and move to the next
  // channel; a sum of 0 or more moves to the previous one.
  ChangeChatGroup(drag_delta.x < 0);
  drag_delta = Engine::Vector2(0, 0);
}

// Opens the chat page unless the VIP channel is still listed although VIP chat has ended. In that
// case RefreshVip removes the channel and a message tells the player; the next click finds it gone
// and opens the page.
void UiMainFrameChat::OnClick() {
  auto chat = Chat();
  if (VipChatEnabled() || IndexOf(kGroupVip) < 0) {
    auto page = Zov::UI_::FrameClassByName(kChatPage);
    // An unknown page class makes the click do nothing.
    if (!page) return;
    auto group = chat ? chat->lastMessageGroup() : nullptr;
    Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(group ? group->name() : std::string(),
                                                         Zov::UI_::EContentType::close));
    return;
  }
  RefreshVip();
  Zov::UI_::OpenMessageBoxOk(Zov::Extension::ToLocalize(kTextVipChatExpired));
}

// Compares the panel width on each update and does the resizing only when it has changed, for
// example from 600 to 720. Storing the new width last keeps the next update from repeating the
// work.
void UiMainFrameChat::Update() {
  UiFrame::Update();
  if (!widgetPanelSize) return;
  const int width = widgetPanelSize->width();
  if (width == viewSize) return;
  if (tweenSlide) SetWidth(tweenSlide, width);
  SetWidth(previewNow, width);
  SetWidth(previewOld, width);
  viewSize = width;
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
