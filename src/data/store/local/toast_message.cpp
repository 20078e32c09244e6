/*
 * Holds the registry of toast views and the rules by which queued toasts open. AddMessage looks up
 * the view and posts a record; the local store's dispatch hands it to TargetToastMessage, which
 * queues it, sets the category's flags and has the change callbacks run. When a toast is done,
 * GoToNext sends the second record type along the same path to advance that category. The read
 * methods look at the target's current queue and change nothing.
 */
#include "data/store/local/toast_message.h"

#include <map>
#include <utility>

#include "core/util/debug/debug.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Local::ToastMessage {

namespace {

// The views by data class. Views register once for the program, so the
// registry is kept across resets.
std::map<std::type_index, ToastViewTypePtr>& ToastViewTypes() {
  static std::map<std::type_index, ToastViewTypePtr> _toastViewTypes;
  return _toastViewTypes;
}

void Post(const std::shared_ptr<Source::SourceToastMessage>& record) {
  // One record per call matters: callbacks run after a whole list is applied, so with two Center
  // toasts in one list the second would clear IsOpen before a callback saw it.
  Manager::UpdateSourceData<Source::SourceToastMessage>({record});
}

}  // namespace

// ---- TargetToastMessage ----

Target::TargetToastMessage::TargetToastMessage() {
  // Enters all categories, values 0 to 6, because StateOf uses at(), which throws for a missing
  // key.
  for (int32_t i = 0; i < kToastCategoryCount; ++i) _openState.emplace(static_cast<ToastCategory>(i), OpenState());
}

bool Target::TargetToastMessage::UpdateBy(const std::shared_ptr<Source::SourceToastMessage>& source) {
  _messages.push_back(source);
  _openCategory = source->Category;
  OpenState& state = _openState[source->Category];
  // On an idle category the first toast gives IsOpen true and IsOpening true; a second one then
  // gives IsOpen false and just waits. Callbacks run in both cases, so they must check IsOpen.
  state.IsOpen = !state.IsOpening;
  if (state.IsOpen) state.IsOpening = true;
  return true;
}

bool Target::TargetToastMessage::UpdateBy(const std::shared_ptr<Source::SourceToastMessageNext>& source) {
  const ToastCategory category = source->Category;
  // With A and B queued in Center, the first call removes A and leaves both flags true for B; the
  // next removes B and clears both, so a later toast opens at once.
  RemoveFirst([category](const Source::SourceToastMessage& m) { return m.Category == category; });
  _openCategory = category;
  bool more = false;
  for (const auto& message : _messages) more |= message->Category == category;
  OpenState& state = _openState[category];
  state.IsOpen = more;
  state.IsOpening = more;
  return true;
}

// ---- ToastMessage ----

void ToastMessage::RegisterView(std::type_index dataType, const std::string& viewName,
                                std::optional<ToastCategory> category) {
  auto& views = ToastViewTypes();
  const auto found = views.find(dataType);
  if (found != views.end() && found->second->Name != viewName) {
    Debug::LogError("ToastMessage: a second view for one toast data class: " + viewName);
    return;
  }
  // Registering the same name again replaces the entry, category included; toasts already queued
  // keep the view object they were given.
  views[dataType] = std::make_shared<const ToastViewType>(ToastViewType{viewName, category});
}

ToastViewTypePtr ToastMessage::GetViewType(std::type_index dataType) {
  const auto& views = ToastViewTypes();
  const auto found = views.find(dataType);
  return found == views.end() ? nullptr : found->second;
}

void ToastMessage::AddMessage(std::type_index dataType, std::shared_ptr<IToastData> data,
                              std::optional<ToastCategory> category) {
  ToastViewTypePtr view = GetViewType(dataType);
  if (!view) return;
  auto record = std::make_shared<Source::SourceToastMessage>();
  record->UiType = view;
  record->Data = std::move(data);
  record->Category = category ? *category : view->Category.value_or(ToastCategory::Center);
  Post(record);
}

void ToastMessage::GoToNext(ToastCategory category) {
  Manager::UpdateSourceData<Source::SourceToastMessageNext>({std::make_shared<Source::SourceToastMessageNext>(category)});
}

std::shared_ptr<Target::TargetToastMessage> ToastMessage::GetTarget() {
  return Manager::GetTargetData<Target::TargetToastMessage>();
}

bool ToastMessage::Exist(ToastCategory category) { return GetDataCount(category) > 0; }

std::shared_ptr<Source::SourceToastMessage> ToastMessage::GetData(ToastCategory category) {
  auto target = GetTarget();
  if (!target) return nullptr;
  for (const auto& message : target->Messages()) {
    if (message->Category == category) return message;
  }
  return nullptr;
}

int ToastMessage::GetDataCount(ToastCategory category) {
  auto target = GetTarget();
  if (!target) return 0;
  int count = 0;
  // The toast on screen counts too, since it stays queued until GoToNext removes it.
  for (const auto& message : target->Messages()) count += message->Category == category ? 1 : 0;
  return count;
}

}  // namespace Zov::Data::Local::ToastMessage
