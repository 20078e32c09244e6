#pragma once
// The client's UI while it runs without a screen: the real UI facade, plus
// one printed line per toast and message box (the text as the string table
// gives it, its text id included when the texts carry ids) and an answer
// policy: an OK box is acknowledged one frame after it opened, a Yes/No box
// answered by a fixed policy. Boxes must close, or a retry box never retries
// and a quit box never quits. A box that opened as a frame is answered by a
// tap injected on its button, as a player would; one that could not open (no
// template list installed) is answered by calling its callback.
//
// `HeadlessToastPage` stands in for the toast views not built as frames (the
// top notice, the battle alarm): it shows the head of such a category as one
// printed line and closes it a frame later, so the category moves on. Views
// built as frames are the toast page's: they show and move their lane on
// themselves. `OpenClientPages` opens it and the ordered-toast page's driver
// for the running client.
#include <cstdio>
#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "ui/framework/ui_facade_seam.h"
#include "data/store/local_manager.h"

namespace Zov::Startup {

class HeadlessUi final : public UiFacadeSeam {
 public:
  // `yesNoAnswer` answers every Yes/No box; `agreeTerms` answers the terms
  // popup with all-agree (else it stays open); lines go to `out`.
  explicit HeadlessUi(Scene::Ui::Result yesNoAnswer = Scene::Ui::Result::No, std::FILE* out = stdout,
                      bool agreeTerms = false);

  void ShowToastMessage(const std::string& message) override;
  void ShowToastMessageBottomShip(int32_t shipId, const std::string& message) override;
  void OpenMessageBoxOk(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback,
                        bool isHideBackground, bool isCloseOnBgClick, const std::string& ok) override;
  void OpenMessageBoxYesNo(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback,
                           const std::string& ok, const std::string& cancel, bool isHideBackground,
                           bool isCloseOnBgClick, int okAudioKey, int cancelAudioKey) override;
  void OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                             bool isHideBackground, bool isCloseOnBgClick, const std::string& use) override;
  // The start-up's popups: the terms popup (answered Ok, all agreed, one
  // frame later when the policy agrees; else left open) and the patch
  // question (its OK tapped once it shows the size). Others open as the
  // facade opens them.
  bool OpenPopup(const std::string& popupClass, const std::string& content, Scene::Ui::ResultCallback onClosed) override;

 private:
  void Print(const char* kind, const std::string& title, const std::string& message);
  // Runs the box's callback in the next frame, as a player's tap would.
  static void Answer(Scene::Ui::ResultCallback callback, Scene::Ui::Result result);

  Scene::Ui::Result yesNoAnswer_;
  std::FILE* out_;
  bool agreeTerms_;
};

class HeadlessToastPage {
 public:
  // Lines go to `out`.
  explicit HeadlessToastPage(std::FILE* out = stdout);
  HeadlessToastPage(const HeadlessToastPage&) = delete;
  HeadlessToastPage& operator=(const HeadlessToastPage&) = delete;
  ~HeadlessToastPage() { Close(); }

  // Enters the views it shows with the toast queue and follows the queue.
  void Open();
  // Stops following; a toast still on show no longer moves its category.
  void Close();

 private:
  void OnQueueChanged();

  std::FILE* out_;
  Zov::Data::Local::LocalCallback onChange_;
  // Cleared on close, so a close posted for an earlier queue does nothing.
  std::shared_ptr<bool> live_;
};

// Opens the pages the running client keeps open: the toast page (lines to
// stdout) and the ordered-toast page's driver, which starts the ordered
// popups once the game mode has loaded. Pages opened before are closed
// first, so this also reopens them after the stores were reset.
void OpenClientPages();

}  // namespace Zov::Startup
