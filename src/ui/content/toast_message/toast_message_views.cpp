#include "ui/content/toast_message/toast_message_views.h"

#include <algorithm>

#include "data/records/resource_type.h"
#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/math.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/engine/frame_loop.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/hud/toast/toast_message_frame_scroll.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageCenterScroll>(ToastMessageCenterScroll::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItemList", &ToastMessageCenterScroll::uiframeItemList);
  Engine::TemplateTypes::Register<ToastMessageBottomScroll>(ToastMessageBottomScroll::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItemList", &ToastMessageBottomScroll::uiframeItemList);
  Engine::TemplateTypes::Register<ToastMessageRewardItems>(ToastMessageRewardItems::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelText", &ToastMessageRewardItems::labelText);
  return true;
}();

namespace Toast = Zov::Data::Local::ToastMessage;

constexpr int32_t kLineSound = 301005;

// "X <count>   " with thousands separators.
std::string CountPrefix(int32_t count) { return "X " + Zov::Scene::Ui::Extension::ToNumberWithComma(count) + "   "; }

std::string ItemName(int32_t itemId) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  return row ? row->NAME() : std::string();
}

std::string ItemText(int32_t itemId, int32_t count, const std::string& description) {
  if (!description.empty()) return description;
  return (count >= 1 ? CountPrefix(count) : std::string()) + ItemName(itemId);
}

std::string ResourceName(int32_t resourceType) {
  return Zov::Data::EnumExtension::ToText(static_cast<Zov::Data::EResourceType>(resourceType));
}

// Closes the frame after `seconds` of frame time.
Rx::Disposable CloseAfter(Vantel::Framework::UI::UiFrame* frame, double seconds) {
  Engine::Ref<Vantel::Framework::UI::UiFrame> self(frame);
  return Rx::Timer(std::max(0.0, seconds)).Subscribe([self](const int64_t&) {
    if (self && self->IsOpened()) self->Close();
  });
}
}  // namespace

// ---- data builders ----

ToastMessageCenterScroll::Data& ToastMessageCenterScroll::Data::SetText(const std::string& text) {
  Text = text;
  return *this;
}
ToastMessageCenterScroll::Data& ToastMessageCenterScroll::Data::SetItem(int32_t itemId, int32_t count,
                                                                        const std::string& description) {
  ItemId = itemId;
  Count = count;
  Text = ItemText(itemId, count, description);
  return *this;
}
ToastMessageCenterScroll::Data& ToastMessageCenterScroll::Data::SetResource(int32_t resourceType, int32_t count,
                                                                            const std::string& description) {
  ResourceType = resourceType;
  Count = count;
  onSetSpriteIcon = [resourceType](const Engine::Ref<Widgets::Sprite>& sprite) {
    Zov::Scene::Ui::Extension::SetIconResource(sprite, static_cast<Zov::Data::EResourceType>(resourceType));
  };
  Text = description.empty() ? CountPrefix(count) + ResourceName(resourceType) : description;
  return *this;
}

ToastMessageBottomScroll::Data& ToastMessageBottomScroll::Data::SetText(const std::string& text) {
  Text = text;
  return *this;
}
ToastMessageBottomScroll::Data& ToastMessageBottomScroll::Data::SetItem(int32_t itemId, int32_t count,
                                                                        const std::string& description) {
  ItemId = itemId;
  Count = count;
  Text = ItemText(itemId, count, description);
  return *this;
}
ToastMessageBottomScroll::Data& ToastMessageBottomScroll::Data::SetShip(int32_t shipId, const std::string& description) {
  ShipId = shipId;
  onSetSpriteIcon = [shipId](const Engine::Ref<Widgets::Sprite>& sprite) {
    Zov::Scene::Ui::Extension::SetIconShip(sprite, shipId);
  };
  Text = description;
  return *this;
}

ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddItems(
    const std::vector<std::pair<std::string, int32_t>>& items) {
  Items.insert(Items.end(), items.begin(), items.end());
  return *this;
}
ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddResource(int32_t resourceType, int32_t amount) {
  auto it = std::find_if(Resources.begin(), Resources.end(), [resourceType](const auto& r) { return r.first == resourceType; });
  if (it == Resources.end()) {
    Resources.emplace_back(resourceType, amount);
  } else {
    it->second += amount;
  }
  return *this;
}

// ---- scroll views ----

ScrollToastView::ScrollToastView(const ScrollToastView& other)
    : UiFrame(other), uiframeItemList(other.uiframeItemList) {
  (void)kTypes;
}
ScrollToastView::~ScrollToastView() { _loop.Dispose(); }

void ScrollToastView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItemList);
}

void ScrollToastView::Awake() {
  UiFrame::Awake();
  if (uiframeItemList) uiframeItemList->SetDurationShowMessage(Zov::Table::Manager::game_config.GetFloat(ShowTimeKey()));
}

void ScrollToastView::OnOpen() {
  UiFrame::OnOpen();
  AddMessage();
  if (_loop) return;
  // The first look is on the next frame, so a frame opened without a line
  // closes after its open has finished.
  _loopWait = 0.0;
  Engine::Ref<ScrollToastView> self(this);
  _loop = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (self) self->LoopStep();
  });
}

void ScrollToastView::OnClose() {
  StopLoop();
  UiFrame::OnClose();
}

void ScrollToastView::OnDestroy() {
  StopLoop();
  UiFrame::OnDestroy();
}

void ScrollToastView::StopLoop() {
  Rx::Disposable running = _loop;
  _loop = Rx::Disposable();
  running.Dispose();
}

void ScrollToastView::AddMessage() {
  const std::shared_ptr<ScrollToastData> data = CurrentData();
  if (!data) return;
  Zov::Data::PlaySoundUI(kLineSound);
  if (!uiframeItemList) return;
  Frame::ToastMessageFrameScrollItemData line;
  line.itemId = data->ItemId;
  line.onSetSpriteIcon = data->onSetSpriteIcon;
  line.text = data->Text;
  uiframeItemList->AddData(line, Toast::ToastMessage::GetDataCount(Lane()) > 1);
}

// The list shows the lane's first message last; while more wait, each
// finished addition takes the next one.
void ScrollToastView::LoopStep() {
  if (_loopWait > 0.0) {
    _loopWait -= Engine::FrameLoop::Main().Time().deltaTime;
    if (_loopWait > 1e-9) return;
    _loopWait = 0.0;
  }
  if (!uiframeItemList || uiframeItemList->CountVisibleItem() == 0) {
    StopLoop();
    if (IsOpened()) Close();
    return;
  }
  if (uiframeItemList->IsAbleAddData() && Toast::ToastMessage::GetDataCount(Lane()) > 1) {
    RemoveCurrentData();
    AddMessage();
    _loopWait = kNextLineWait;
  }
}

ToastMessageCenterScroll::ToastMessageCenterScroll(const ToastMessageCenterScroll& other) : ScrollToastView(other) {}
ToastMessageCenterScroll::~ToastMessageCenterScroll() = default;
std::shared_ptr<ScrollToastData> ToastMessageCenterScroll::CurrentData() const {
  return Toast::ToastMessage::GetData<Data>();
}
void ToastMessageCenterScroll::RemoveCurrentData() const { Toast::ToastMessage::RemoveData<Data>(); }

ToastMessageBottomScroll::ToastMessageBottomScroll(const ToastMessageBottomScroll& other) : ScrollToastView(other) {}
ToastMessageBottomScroll::~ToastMessageBottomScroll() = default;
std::shared_ptr<ScrollToastData> ToastMessageBottomScroll::CurrentData() const {
  return Toast::ToastMessage::GetData<Data>();
}
void ToastMessageBottomScroll::RemoveCurrentData() const { Toast::ToastMessage::RemoveData<Data>(); }

// ---- reward burst ----

ToastMessageRewardItems::ToastMessageRewardItems(const ToastMessageRewardItems& other)
    : UiFrame(other), labelText(other.labelText) {}
ToastMessageRewardItems::~ToastMessageRewardItems() = default;

void ToastMessageRewardItems::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelText);
}

void ToastMessageRewardItems::OnOpen() {
  UiFrame::OnOpen();
  StartPage();
}

void ToastMessageRewardItems::OnDestroy() {
  _pageRoutine->Dispose();
  UiFrame::OnDestroy();
}

void ToastMessageRewardItems::StartPage() {
  const std::shared_ptr<Data> data = Toast::ToastMessage::GetData<Data>();
  if (!data) {
    _pageRoutine->Set(CloseAfter(this, 0));
    return;
  }
  std::vector<std::string> lines;
  for (const auto& [type, amount] : data->Resources) lines.push_back(CountPrefix(amount) + ResourceName(type));
  for (const auto& [id, count] : data->Items) {
    int32_t key = 0;
    try {
      key = std::stoi(id);
    } catch (...) {
      continue;  // an id that is no number shows nothing
    }
    lines.push_back(CountPrefix(count) + ItemName(key));
  }
  const int shown = std::min(static_cast<int>(lines.size()), kMaxItemCountPerPage);
  std::string text;
  for (int i = 0; i < shown; ++i) text += (i ? "\n" : "") + lines[static_cast<size_t>(i)];
  if (labelText) labelText->text(text);
  // One page stays 2 s (one entry) to 5 s (a full page), then leaves in 1 to 3 s.
  const float t = Engine::Mathf::InverseLerp(1.0f, static_cast<float>(kMaxItemCountPerPage), static_cast<float>(shown));
  const double seconds = Engine::Mathf::Lerp(2.0f, 5.0f, t) + Engine::Mathf::Lerp(1.0f, 3.0f, t);
  _pageRoutine->Set(CloseAfter(this, seconds));
  // Bursts overlap: the lane moves on as soon as one opens.
  Toast::ToastMessage::GoToNext(Toast::ToastCategory::OverlapEffect);
}

void RegisterFacadeToastViews() {
  (void)kTypes;
  // Once per queue: a second registration of a data class is refused.
  if (Toast::ToastMessage::GetViewType(typeid(ToastMessageCenterScroll::Data))) return;
  Toast::ToastMessage::RegisterView<ToastMessageCenterScroll::Data>(ToastMessageCenterScroll::FullName,
                                                                    Toast::ToastCategory::CenterScroll);
  Toast::ToastMessage::RegisterView<ToastMessageBottomScroll::Data>(ToastMessageBottomScroll::FullName,
                                                                    Toast::ToastCategory::BottomScroll);
  // Its own lane: a burst that closes moves the overlap lane, not the centre one.
  Toast::ToastMessage::RegisterView<ToastMessageRewardItems::Data>(ToastMessageRewardItems::FullName,
                                                                   Toast::ToastCategory::OverlapEffect);
  Toast::ToastMessage::RegisterView<ToastMessageGetManufactureProduction::Data>(
      ToastMessageGetManufactureProduction::FullName, Toast::ToastCategory::FullSceneEffect);
  Toast::ToastMessage::RegisterView<ToastMessageTrailEffect::Data>(ToastMessageTrailEffect::FullName,
                                                                   Toast::ToastCategory::OverlapEffect);
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage
