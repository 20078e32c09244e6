#pragma once
// The toast queue: any code hands a toast's data to `ToastMessage`, which finds
// the view that shows that kind of data, picks a category and posts a record
// to the device-local store. `TargetToastMessage` keeps one first-in,
// first-out queue read per category and says when the head of a category is
// to be opened: within a category toasts show one after another, categories
// show at the same time. The queue has no capacity limit. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/store/local_manager.h"

namespace Zov::Data::Local::ToastMessage {

enum class ToastCategory : int32_t {
  Notice = 0,
  Center = 1,
  Bottom = 2,
  FullSceneEffect = 3,
  OverlapEffect = 4,
  CenterScroll = 5,
  BottomScroll = 6,
};
inline constexpr int32_t kToastCategoryCount = 7;

// The marker of every toast's data.
class IToastData {
 public:
  virtual ~IToastData() = default;
};

// A toast view class as the queue knows it: its full name and the category
// of its option attribute (none: the view has no attribute).
struct ToastViewType {
  std::string Name;
  std::optional<ToastCategory> Category;
  // The category its frame advances when it closes: its own, else Center.
  ToastCategory CloseCategory() const { return Category.value_or(ToastCategory::Center); }
};
using ToastViewTypePtr = std::shared_ptr<const ToastViewType>;

namespace Source {

struct SourceToastMessage : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.ToastMessage.Source.SourceToastMessage";
  ToastViewTypePtr UiType;
  std::shared_ptr<IToastData> Data;
  ToastCategory Category = ToastCategory::Center;
};

struct SourceToastMessageNext : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.ToastMessage.Source.SourceToastMessageNext";
  explicit SourceToastMessageNext(ToastCategory category = ToastCategory::Center) : Category(category) {}
  ToastCategory Category;
};

}  // namespace Source

namespace Target {

class TargetToastMessage : public TargetOf<Source::SourceToastMessage, Source::SourceToastMessageNext> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.ToastMessage.Target.TargetToastMessage";

  struct OpenState {
    bool IsOpen = false;     // the head of the category is to be opened now
    bool IsOpening = false;  // a toast of the category is on screen or opening
  };

  TargetToastMessage();

  bool UpdateBy(const std::shared_ptr<Source::SourceToastMessage>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::SourceToastMessageNext>& source) override;

  const std::vector<std::shared_ptr<Source::SourceToastMessage>>& Messages() const { return _messages; }
  const std::unordered_map<ToastCategory, OpenState>& OpenStates() const { return _openState; }
  const OpenState& StateOf(ToastCategory category) const { return _openState.at(category); }
  ToastCategory OpenCategory() const { return _openCategory; }

  // Removes the first queued toast that `match` accepts; no change notice.
  template <class F>
  bool RemoveFirst(F&& match) {
    for (auto it = _messages.begin(); it != _messages.end(); ++it) {
      if (match(**it)) {
        _messages.erase(it);
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<std::shared_ptr<Source::SourceToastMessage>> _messages;
  std::unordered_map<ToastCategory, OpenState> _openState;
  ToastCategory _openCategory = ToastCategory::Notice;
};

}  // namespace Target

class ToastMessage {
 public:
  // Enters the view that shows TToastData (one view per data class; a
  // second registration for the same data class is refused with an error line).
  template <class TToastData>
  static void RegisterView(const std::string& viewName, std::optional<ToastCategory> category) {
    RegisterView(std::type_index(typeid(TToastData)), viewName, category);
  }
  static ToastViewTypePtr GetViewType(std::type_index dataType);

  // Posts the toast under the view registered for the declared type
  // TToastData; data of a class without a view is dropped. The category is
  // the one given, else the view's, else Center.
  template <class TToastData>
  static void AddMessage(const std::shared_ptr<TToastData>& data, std::optional<ToastCategory> category = std::nullopt) {
    AddMessage(std::type_index(typeid(TToastData)), std::static_pointer_cast<IToastData>(data), category);
  }
  // The head of the category is done.
  static void GoToNext(ToastCategory category);

  static bool Exist(ToastCategory category);
  template <class TToastData>
  static bool Exist() {
    return GetData<TToastData>() != nullptr;
  }
  static std::shared_ptr<Source::SourceToastMessage> GetData(ToastCategory category);
  template <class TToastData>
  static std::shared_ptr<TToastData> GetData() {
    auto target = GetTarget();
    if (!target) return nullptr;
    for (const auto& message : target->Messages()) {
      if (auto typed = std::dynamic_pointer_cast<TToastData>(message->Data)) return typed;
    }
    return nullptr;
  }
  static int GetDataCount(ToastCategory category);
  // Takes the first queued toast of that data class out of the queue without
  // a change notice.
  template <class TToastData>
  static void RemoveData() {
    if (auto target = GetTarget()) {
      target->RemoveFirst([](const Source::SourceToastMessage& m) {
        return std::dynamic_pointer_cast<TToastData>(m.Data) != nullptr;
      });
    }
  }

  static std::shared_ptr<Target::TargetToastMessage> GetTarget();

 private:
  static void RegisterView(std::type_index dataType, const std::string& viewName,
                           std::optional<ToastCategory> category);
  static void AddMessage(std::type_index dataType, std::shared_ptr<IToastData> data,
                         std::optional<ToastCategory> category);
};

}  // namespace Zov::Data::Local::ToastMessage
