#pragma once
// The two pages on the uncontrollable layer that turn the local store's
// queues into screens. The toast page opens one toast view per category at
// a time, the oldest first, and moves the category on when the view closes;
// categories show side by side. The ordered toast page runs the ordered
// popup queue one process after another, from the first load-end signal of
// the game mode after it opened. Neither takes the back key.
#include <memory>
#include <unordered_map>

#include "data/store/local/toast_message.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Data::Local::OrderedToast {
class OrderedToastDriver;
}

namespace Zov::Scene::Ui {

class UiToastPage : public UiPageForZov {
 public:
  UiToastPage() = default;
  UiToastPage(const UiToastPage& other);

  bool IsEnableBackAction() override { return false; }
  void OnOpen() override;
  void OnClose() override;
  void OnChildrenClose(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) override;
  // Opens the view of the category that the queue's last change opened.
  void UpdateToassMessage(const Zov::Data::Local::ITargetDataPtr& target);

 private:
  Zov::Data::Local::LocalCallback _onChange;
  // The view class each open view was opened for, by frame id: a view
  // class's category is the one it was registered with in the queue.
  std::unordered_map<int64_t, Zov::Data::Local::ToastMessage::ToastViewTypePtr> _views;
};

class UiOrderedToastPage : public UiPageForZov {
 public:
  UiOrderedToastPage();
  UiOrderedToastPage(const UiOrderedToastPage& other);
  ~UiOrderedToastPage() override;

  bool IsEnableBackAction() override { return false; }
  void InitializePage() override;
  // Following the queue (the mode has loaded since the page opened).
  bool IsFollowing() const;

 private:
  std::unique_ptr<Zov::Data::Local::OrderedToast::OrderedToastDriver> _driver;
};

}  // namespace Zov::Scene::Ui
