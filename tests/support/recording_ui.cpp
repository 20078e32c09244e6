/*
 * Keeps what is asked of the UI in lists and counters, and answers a box or popup only when it is
 * closed by a call here. Install makes the object the seam, requests through the seam append open
 * entries, and Close or ClosePopup marks an entry closed and then runs its stored callback. No
 * method here removes an entry, so an index keeps naming the same box or popup.
 */
#include "support/recording_ui.h"

namespace ZovTest {

using Zov::Scene::Ui::LockType;
using Zov::Scene::Ui::Result;

std::shared_ptr<RecordingUi> RecordingUi::Install() {
  auto ui = std::make_shared<RecordingUi>();
  Zov::UI::SetSeam(ui);
  return ui;
}

void RecordingUi::Close(size_t index, Result result) {
  if (index >= boxes.size() || !boxes[index].open) return;
  // Marked closed before the callback runs, so closing the same index again, even from inside the
  // callback, does nothing.
  boxes[index].open = false;
  auto callback = boxes[index].callback;  // the callback may open further boxes
  if (callback) callback(result);
}

void RecordingUi::CloseLast(Result result) {
  // The test compares before it decrements, so the unsigned index starts at size - 1, ends at 0
  // and never wraps; an empty list makes no pass.
  for (size_t i = boxes.size(); i-- > 0;) {
    if (boxes[i].open) {
      Close(i, result);
      return;
    }
  }
}

size_t RecordingUi::OpenBoxCount() const {
  size_t n = 0;
  for (const auto& b : boxes) n += b.open ? 1 : 0;
  return n;
}

std::vector<std::string> RecordingUi::BoxMessages() const {
  std::vector<std::string> out;
  for (const auto& b : boxes) out.push_back(b.message);
  return out;
}

void RecordingUi::ActivateLock(LockType type) {
  lockCalls.push_back("Activate:" + std::to_string(static_cast<int>(type)));
  // The call is logged above even while the lock is disabled, but then neither the count nor the
  // level changes.
  if (!lockEnabled) return;
  ++lockCount;
  // The level only rises while locks overlap: type value 2 followed by 1 leaves 2.
  if (static_cast<int>(type) > static_cast<int>(lockLevel)) lockLevel = type;
}

void RecordingUi::DeactivateLock() {
  lockCalls.push_back("Deactivate");
  // Stops at zero, so a late release after DisableLockForce does not make the count negative.
  if (lockCount > 0) --lockCount;
  // The level drops only with the last lock; releasing one of two keeps the highest level reached.
  if (lockCount == 0) lockLevel = LockType::None;
}

void RecordingUi::DisableLockForce() {
  lockCalls.push_back("DisableForce");
  lockEnabled = false;
  lockCount = 0;
  lockLevel = LockType::None;
}

void RecordingUi::EnableLock() {
  lockCalls.push_back("Enable");
  // Locks dropped by DisableLockForce do not come back: counting starts again from zero.
  lockEnabled = true;
}

void RecordingUi::OpenMessageBoxOk(const std::string& title, const std::string& message,
                                   Zov::Scene::Ui::ResultCallback callback, bool isHideBackground,
                                   bool isCloseOnBgClick, const std::string& ok) {
  Box b;
  b.title = title;
  b.message = message;
  b.ok = ok;
  b.isHideBackground = isHideBackground;
  b.isCloseOnBgClick = isCloseOnBgClick;
  b.callback = std::move(callback);
  boxes.push_back(std::move(b));
}

void RecordingUi::OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                                      Zov::Scene::Ui::ResultCallback callback, const std::string& ok,
                                      const std::string& cancel, bool isHideBackground, bool isCloseOnBgClick, int,
                                      int) {
  Box b;
  b.yesNo = true;
  b.title = title;
  b.message = message;
  b.ok = ok;
  b.cancel = cancel;
  b.isHideBackground = isHideBackground;
  b.isCloseOnBgClick = isCloseOnBgClick;
  b.callback = std::move(callback);
  boxes.push_back(std::move(b));
}

void RecordingUi::OpenMessageboxUseGold(const std::string& message, int64_t gold,
                                        Zov::Scene::Ui::ResultCallback callback, bool isHideBackground,
                                        bool isCloseOnBgClick, const std::string& use) {
  // Recorded as a yes/no box with the price as its ok text, so 500 gold gives "500" and an empty
  // cancel text. The call always appends a box, which makes back() below the one just added.
  OpenMessageBoxYesNo("", message, std::move(callback), std::to_string(gold), "", isHideBackground, isCloseOnBgClick,
                      0, 0);
  boxes.back().use = use;
}

bool RecordingUi::OpenPopup(const std::string& popupClass, const std::string& content,
                            Zov::Scene::Ui::ResultCallback onClosed) {
  // A refused popup leaves no entry and its callback is not run.
  if (failOpen) return false;
  popups.push_back(Popup{popupClass, content, std::move(onClosed), true});
  return true;
}

void RecordingUi::ClosePopup(size_t index, Result result) {
  if (index >= popups.size() || !popups[index].open) return;
  popups[index].open = false;
  auto callback = popups[index].onClosed;  // the callback may open further popups
  if (callback) callback(result);
}

void RecordingUi::ClosePopupByClass(const std::string& popupClass) {
  closedClasses.push_back(popupClass);
  // Goes by index and reads the size at each pass, because a close callback may append to the
  // list; a popup of this class opened that way is reached by the same loop.
  for (size_t i = 0; i < popups.size(); ++i) {
    if (popups[i].popupClass == popupClass) ClosePopup(i);
  }
}

void RecordingUi::CloseAllPopUp() {
  ++allPopupsClosed;
  for (size_t i = 0; i < popups.size(); ++i) {
    if (popups[i].open) ClosePopup(i);
  }
}

size_t RecordingUi::OpenPopupCount() const {
  size_t count = 0;
  for (const auto& popup : popups) count += popup.open ? 1 : 0;
  return count;
}

std::vector<std::string> RecordingUi::PopupClasses() const {
  std::vector<std::string> classes;
  for (const auto& popup : popups) classes.push_back(popup.popupClass);
  return classes;
}

}  // namespace ZovTest
