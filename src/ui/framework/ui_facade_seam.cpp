#include "ui/framework/ui_facade_seam.h"

#include "platform/engine/messages.h"

#include <charconv>
#include <memory>
#include <typeindex>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include "core/ui/frame_close_once.h"
#include "core/ui/ui_page.h"
#include "platform/engine/messages.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "ui/content/fx/ui_popup_command_center_level_up.h"
#include "ui/content/option/ui_popup_option_select_login_platform.h"
#include "ui/content/fx/ui_popup_commander_level_up.h"
#include "ui/content/fx/ui_popup_first_kill_result.h"
#include "ui/content/fx/ui_popup_notify_event_personal_reward.h"
#include "ui/content/fx/ui_popup_vip_level_up.h"
#include "ui/framework/ui_content_openers.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_lock.h"
#include "ui/widgets/item_popups/ui_popup_reward.h"
#include "ui/widgets/ui_popup_review.h"

namespace Zov {

using Scene::Ui::Helper_;

namespace {
// A screen above this library, known here by its full name only.
constexpr const char* kSectorAchievementMissionClear =
    "Zov.Scene.Ui.Content.Module.SectorAchievement.UiPopupSectorAchievementMissionClear";

// The queue hands a list of levels or grades over as "1,4,7"; a part that is no number
// is left out.
std::vector<int32_t> QueuedLevels(const std::string& content) {
  std::vector<int32_t> levels;
  size_t start = 0;
  while (start <= content.size()) {
    const size_t comma = std::min(content.find(',', start), content.size());
    int32_t level = 0;
    const char* first = content.data() + start;
    const char* last = content.data() + comma;
    const auto [end, error] = std::from_chars(first, last, level);
    if (error == std::errc() && end == last && first != last) levels.push_back(level);
    start = comma + 1;
  }
  return levels;
}

// "name=value;name=value": the fields of a queued celebration.
std::map<std::string, std::string> QueuedFields(const std::string& content) {
  std::map<std::string, std::string> fields;
  size_t start = 0;
  while (start < content.size()) {
    const size_t end = std::min(content.find(';', start), content.size());
    const std::string part = content.substr(start, end - start);
    if (const size_t eq = part.find('='); eq != std::string::npos) fields[part.substr(0, eq)] = part.substr(eq + 1);
    start = end + 1;
  }
  return fields;
}

std::string Field(const std::map<std::string, std::string>& fields, const std::string& name) {
  const auto it = fields.find(name);
  return it == fields.end() ? std::string() : it->second;
}

// "id:count,id:count": items that do not read are left out.
std::vector<Zov::Data::Target::Item> QueuedItems(const std::string& text) {
  std::vector<Zov::Data::Target::Item> items;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string part = text.substr(start, end - start);
    const size_t colon = part.find(':');
    Zov::Data::Target::Item item;
    const char* first = part.data();
    const char* mid = part.data() + (colon == std::string::npos ? part.size() : colon);
    const char* last = part.data() + part.size();
    const auto id = std::from_chars(first, mid, item.Id);
    const auto count = colon == std::string::npos ? std::from_chars_result{last, std::errc::invalid_argument}
                                                  : std::from_chars(mid + 1, last, item.Count);
    if (id.ec == std::errc() && id.ptr == mid && count.ec == std::errc() && count.ptr == last) items.push_back(item);
    start = end + 1;
  }
  return items;
}
}  // namespace

void UiFacadeSeam::ActivateLock(Scene::Ui::LockType type) { Helper_::ActivateLock(type); }
void UiFacadeSeam::DeactivateLock() { Helper_::DeactivateLock(); }
void UiFacadeSeam::DisableLockForce() { Helper_::DisableLockForce(); }
void UiFacadeSeam::EnableLock() { Helper_::EnableLock(); }

void UiFacadeSeam::ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>& rewardItems, int32_t mineral,
                                         int32_t metal, int32_t gas, int32_t silver) {
  std::vector<std::pair<std::string, int32_t>> items;
  for (const auto& [key, count] : rewardItems) items.emplace_back(key, count);
  UI_::ShowToastReceiveItems(items, mineral, metal, gas, silver);
}

void UiFacadeSeam::ShowToastMessage(const std::string& message) { UI_::ShowToastMessage(message); }

void UiFacadeSeam::ShowToastMessageBottomShip(int32_t shipId, const std::string& message) {
  UI_::ShowToastMessageBottomShip(shipId, message);
}

void UiFacadeSeam::OpenMessageBoxOk(const std::string& title, const std::string& message,
                                    Scene::Ui::ResultCallback callback, bool isHideBackground, bool isCloseOnBgClick,
                                    const std::string& ok) {
  UI_::OpenMessageBoxOk(title, message, std::move(callback), isHideBackground, isCloseOnBgClick, ok, 0);
}

void UiFacadeSeam::OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                                       Scene::Ui::ResultCallback callback, const std::string& ok,
                                       const std::string& cancel, bool isHideBackground, bool isCloseOnBgClick,
                                       int okAudioKey, int cancelAudioKey) {
  UI_::OpenMessageBoxYesNo(title, message, std::move(callback), ok, cancel, isHideBackground, isCloseOnBgClick,
                           okAudioKey, cancelAudioKey);
}

void UiFacadeSeam::OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                                         bool isHideBackground, bool isCloseOnBgClick, const std::string& use) {
  UI_::OpenMessageboxUseGold(message, gold, std::move(callback), use, "", isHideBackground, isCloseOnBgClick,
                             false);
}

void UiFacadeSeam::OpenMainPage() { UI_::OpenMainPage(); }
bool UiFacadeSeam::IsOpenedPage() { return UI_::IsOpenedPage(); }
bool UiFacadeSeam::IsOpenedPageOrPopup() { return UI_::IsOpenedPageOrPopup(); }
bool UiFacadeSeam::IsOpenedFocus() { return UI_::IsOpenedFocus(); }

bool UiFacadeSeam::IsTopContent(const std::string& contentClass) {
  auto type = UI_::FindFrameClass(contentClass);  // a class not built cannot be on top
  return type && UI_::IsTopContent(*type);
}

namespace {
std::map<std::type_index, UiContentOpeners::Opener>& UiContentOpenersByClass() {
  static std::map<std::type_index, UiContentOpeners::Opener> openers;
  return openers;
}

// The caller hears the frame's next close as the answer Closed.
void CallOnceOnClosed(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, Scene::Ui::ResultCallback onClosed) {
  if (!onClosed) return;
  Vantel::Framework::UI::CallOnceOnClose(
      frame, [onClosed = std::move(onClosed)] { onClosed(Scene::Ui::Result::Closed); });
}
}  // namespace

void UiContentOpeners::Register(std::type_index screen, Opener opener) {
  UiContentOpenersByClass()[screen] = std::move(opener);
}

const UiContentOpeners::Opener* UiContentOpeners::Find(std::type_index screen) {
  const auto& openers = UiContentOpenersByClass();
  const auto found = openers.find(screen);
  return found == openers.end() || !found->second ? nullptr : &found->second;
}

bool UiFacadeSeam::OpenPopup(const std::string& popupClass, const std::string& content,
                             Scene::Ui::ResultCallback onClosed) {
  auto type = UI_::FrameClassByName(popupClass);
  if (!type) return false;
  // A content screen opens on its shell, never as a popup.
  if (const auto* opener = UiContentOpeners::Find(*type)) {
    auto screen = (*opener)(content);
    if (!screen) return false;
    if (onClosed) CallOnceOnClosed(screen, std::move(onClosed));
    return true;
  }
  // The review and the patch questions wait for one of their own buttons: a
  // stray tap beside them does not count as an answer. The patch question
  // also hides what is under it. The sector achievement clear notices were
  // already announced to the server: a stray tap must not skip the rest.
  const bool isPatch = *type == std::type_index(typeid(Scene::Ui::Content::Intro::UiPopupPatch));
  const bool closeOnBackground = !isPatch &&
                                 *type != std::type_index(typeid(Scene::Ui::Content::Popup::UiPopupReview)) &&
                                 popupClass != kSectorAchievementMissionClear;
  auto popup = UI_::OpenPopUp(*type, isPatch, closeOnBackground);
  if (!popup) return false;
  // The ordered popup queue hands a mail's compensation over as text; the
  // other popups that take a content are filled by their own callers.
  if (auto zeroing = popup.As<Scene::Ui::Content::Popup::UiPopupZeroingReward>()) {
    std::string desc;
    Zov::X::OrderedMap<std::string, int32_t> items;
    Scene::Ui::Content::Popup::UiPopupZeroingReward::ParseQueueContent(content, desc, items);
    zeroing->SetContent(desc, items, nullptr);
  } else if (!content.empty()) {
    // Popups that read their state from the queue's text take it as a message.
    Engine::Messages::Send(popup->sceneObject(), "SetQueueContent", content,
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
  // A question that answers through its own buttons takes the caller's
  // callback and gives it Yes or No itself; its close then adds no Closed.
  const bool answersItself =
      onClosed && Engine::Messages::Send(popup->sceneObject(), "SetQueueAnswer", onClosed,
                                         Engine::SendMessageOptions::DontRequireReceiver);
  if (onClosed && !answersItself) CallOnceOnClosed(popup, std::move(onClosed));
  // Filled once the close is watched: a celebration with nothing to show
  // closes at once, and the queue must hear it.
  if (auto commander = popup.As<Scene::Ui::Content::Fx::CommanderLevelUp::UiPopupCommanderLevelUp>()) {
    commander->SetData(QueuedLevels(content));
  } else if (auto center = popup.As<Scene::Ui::Content::Fx::CommandCenterLevelUp::UiPopupCommandCenterLevelUp>()) {
    center->SetData(QueuedLevels(content));
  } else if (auto vip = popup.As<Scene::Ui::Content::Fx::VIPLevelUp::UiPopupVIPLevelUp>()) {
    vip->SetData(QueuedLevels(content));
  } else if (auto kill = popup.As<Scene::Ui::Content::Fx::FirstKill::UiPopupFirstKillResult>()) {
    const auto fields = QueuedFields(content);
    kill->SetData(QueuedItems(Field(fields, "items")), Field(fields, "enemy"));
  } else if (auto reward =
                 popup.As<Scene::Ui::Content::Fx::NotifyEventPersonalReward::UiPopupNotifyEventPersonalReward>()) {
    const auto fields = QueuedFields(content);
    const auto number = [](const std::string& text) {
      const auto values = QueuedLevels(text);
      return values.size() == 1 ? values[0] : 0;
    };
    reward->SetData(number(Field(fields, "mission")), number(Field(fields, "point")),
                    QueuedLevels(Field(fields, "reward")));
  }
  return true;
}

bool UiFacadeSeam::OpenLoginProviderChoice(const std::string& popupClass,
                                           std::function<void(const std::string&)> onProvider) {
  namespace Option = Scene::Ui::Content::Option;
  auto type = UI_::FrameClassByName(popupClass);
  // Only a provider choice answers with a provider: any other popup would
  // open and leave its caller waiting for an answer that never comes.
  if (!type || (*type != std::type_index(typeid(Option::UiPopupOptionSelectLoginPlatformAndroid)) &&
                *type != std::type_index(typeid(Option::UiPopupOptionSelectLoginPlatformIOS)))) {
    return false;
  }
  auto choice = UI_::OpenPopUp(*type, false, true).As<Option::UiPopupOptionSelectLoginPlatform>();
  if (!choice) return false;
  choice->SetContent(std::move(onProvider));
  return true;
}

void UiFacadeSeam::ClosePopupByClass(const std::string& popupClass) {
  auto type = UI_::FindFrameClass(popupClass);  // not built: none can be open
  if (!type) return;
  // ClosePopUp takes the top one of the class first: count what is open, so
  // a popup that refuses to close ends the loop.
  auto openCount = [type] {
    auto page = UI_::PopupPage();
    return page ? page->GetOpenedAll(*type).size() : size_t{0};
  };
  for (size_t open = openCount(); open > 0;) {
    UI_::ClosePopUp(*type);
    const size_t left = openCount();
    if (left >= open) break;  // it refused to close
    open = left;
  }
}

bool UiFacadeSeam::IsTopPopup(const std::string& popupClass) {
  const auto type = UI_::FrameClassByName(popupClass);
  return type && static_cast<bool>(UI_::GetTopPopup(*type));
}

void UiFacadeSeam::CloseAllPopUp() { UI_::CloseAllPopUp(); }
void UiFacadeSeam::CloseAllFocus() { UI_::CloseAllFocus(); }

}  // namespace Zov
