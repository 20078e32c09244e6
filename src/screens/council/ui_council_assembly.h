#pragma once
// The council's assembly, the hub's first tab: the council's notice (which
// only the consul edits) and its activity log, read twenty entries a page as
// the list is pulled past its end; three kinds of entry jump to their place
// on the map. It always shows the player's own sector.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/content/council/council_screens.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct CouncilActivityLog;
}
namespace Rx {
class CompositeDisposable;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilAssemblyItem : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAssemblyItem";
  // The height the row never goes below, and the room round its text.
  static constexpr int kMinSize = 70;
  static constexpr int kTextMargin = 44;
  UiCouncilAssemblyItem() = default;
  UiCouncilAssemblyItem(const UiCouncilAssemblyItem& other);

  Engine::Ref<Widgets::Widget> widgetSize;
  Engine::Ref<Widgets::Label> labelTimeRecord;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDetail;
  Engine::Ref<Widgets::Label> labelTextRecord;

  int Size() const override;
  void Set(const Zov::Data::Source::Packet::CouncilActivityLog& log);
  // Back to the main screen, the map brought to (x, y) of the own sector.
  static void OnClickLocation(int32_t x, int32_t y);
  // The string-table text of a log kind; 0 for a kind without one.
  static int32_t TextIdOf(int32_t logType);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilAssembly : public Zov::Scene::Ui::UiPageForZov,
                          public ICouncilScreen,
                          public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  static constexpr const char* FullName = ICouncilScreen::AssemblyFullName;
  // The notice a consul types is cut at this length.
  static constexpr int32_t kNoticeLimit = 100;
  UiCouncilAssembly() = default;
  UiCouncilAssembly(const UiCouncilAssembly& other);
  ~UiCouncilAssembly() override;

  Engine::Ref<Widgets::Label> labelTitleNotice, labelNoticeTime, labelNoticeContext;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEdit;
  Engine::Ref<Widgets::Label> labelEdit, labelRecord;
  Engine::Ref<UiCouncilAssemblyItem> scrollviewitem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<Widgets::Label> labelEmpty;

  using UiPageForZov::SetContent;
  // The notice and the first log page of the player's own sector.
  void SetContent() override;
  // The list was pulled past its end: the next page, when one may follow.
  void OnBottomScroll();
  bool IsLock() const { return islock; }
  int64_t ServerId() const { return _serverId; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;

  // A back closes the hub, not the tab shown in it.
  bool IsEnableBackAction() override { return false; }
  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshLog();
  void OnClickEdit();
  const Zov::Data::Source::Packet::CouncilActivityLog* LogAt(int index);
  void StopUnlock();

  bool _built = false;
  bool _refreshFront = false;
  int64_t _serverId = -1;
  bool islock = false;
  std::shared_ptr<Rx::CompositeDisposable> _unlock;  // the pause after a page request
};

}  // namespace Zov::Scene::Ui::Content::Council
