#pragma once
// A shell: a page that exists only to hold content frames. It shows its next
// frame again whenever one closes, and leaves its own page with its last
// frame: one back key removes the last content frame together with the
// shell (the shell declines, so the page that holds it closes it).
#include "core/ui/ui_page.h"

namespace Vantel::Framework::UI {

// The shell behaviour over any page class.
template <class TPage>
class UiShell : public TPage {
 public:
  UiShell() = default;
  UiShell(const UiShell&) = default;
  using TPage::CloseUiFrame;

  bool Back() override {
    if (!this->IsEnableBackAction() || this->PageHistory().Count() == 0) return false;
    auto& history = this->PageHistory();
    for (size_t i = history.Count(); i-- > 0;) {
      if (i >= history.Count()) continue;
      std::shared_ptr<UiPage::HistoryItem> entry = history[i];
      Engine::Ref<UiFrame> frame = entry->Form ? entry->Form->UiFrame() : Engine::Ref<UiFrame>();
      if (!frame || !frame->IsEnableBackAction() || !entry->Form->IsOpened()) continue;
      if (frame->Back()) return true;
      if (!this->CloseUiFrameForm(entry->Form)) return false;
      const std::shared_ptr<UiPage::HistoryItem> top = this->CurrentTopPage().Value();
      if (top && top->Form && top->Form->UiFrame()) {
        this->SetTopUiFrameForm(top);
        return true;
      }
      return false;
    }
    return false;
  }

  bool CloseUiFrame(int64_t id) override {
    if (!UiPage::CloseUiFrame(id)) return false;
    if (this->OpenedUiFrames().Count() == 0) {
      this->Close();
      return true;
    }
    const std::shared_ptr<UiPage::HistoryItem> top = this->CurrentTopPage().Value();
    if (top && top->Form && top->Form->UiFrame()) this->SetTopUiFrameForm(top);
    return true;
  }
};

class UiShellPage : public UiShell<UiPage> {
 public:
  UiShellPage() = default;
  UiShellPage(const UiShellPage&) = default;
};

}  // namespace Vantel::Framework::UI
