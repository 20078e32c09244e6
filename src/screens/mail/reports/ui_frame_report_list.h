#pragma once
// The report category's mails as one virtualised list of cards: a monster
// hunt, a gathering or a defence card per mail, by the first of those
// records the mail carries; a mail with none of them has no card. Pulling
// the list past its end loads the category's next page.
//
// The kit's rows are item components and a card is a frame; one component
// cannot be both, so each card template carries a small row component
// (`UiFrameReportListRow`) that answers the card's height for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class ScrollView;
}
namespace Zov::Data::Source::Packet {
struct ExtraData;
}

namespace Zov::Scene::Ui::Content::Mail::Mail::Report {

class UiFrameReportListItem;
class UiMailReportItemDefence;
class UiMailReportItemGather;
class UiMailReportItemKill;

// The row the list sees on a card: its height is the card's.
class UiFrameReportListRow : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiFrameReportListRow";
  UiFrameReportListRow() = default;
  UiFrameReportListRow(const UiFrameReportListRow& other);
  ~UiFrameReportListRow() override;
  int Size() const override;
  Engine::Ref<UiFrameReportListItem> Card() const;
  // The mail the card shows now.
  const std::string& MailId() const { return _mailId; }
  void MailId(const std::string& id) { _mailId = id; }

 private:
  std::string _mailId;
};

class UiFrameReportList : public Vantel::Framework::UI::UiFrame,
                          public DevKit_::UI_::IUiFrameHandler,
                          public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Report.UiFrameReportList";
  using Location = DevKit_::ScrollView_::ElementScrollView::Location;
  enum class Kind { None, Kill, Gather, Defence };

  UiFrameReportList();
  UiFrameReportList(const UiFrameReportList& other);
  ~UiFrameReportList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<Widgets::ScrollView> uiScrollView;

  UiFrameReportList& Set(const std::string& categoryId);
  UiFrameReportList& Refresh(Location location);
  // How many times the list was read and built again (each Refresh).
  int RefreshCount() const { return _refreshCount; }
  const std::string& CategoryId() const { return _categoryId; }
  // The card kind of a mail's extra data: a hunt first, then a gathering,
  // then a defence; none without extra data.
  static Kind KindOf(const Zov::Data::Source::Packet::ExtraData* extra);
  // The mails that have a card, in list order.
  std::vector<std::string> CardMailIds() const;
  // The live cards in view, in list order.
  std::vector<Engine::Ref<UiFrameReportListItem>> ShownCards() const;
  // The live card of a mail; none when it is out of view.
  Engine::Ref<UiFrameReportListItem> CardOf(const std::string& mailId) const;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  struct Cards;
  void EnsureInitialized();
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> TemplateOf(Kind kind);
  void Fill(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item);
  std::string _categoryId;
  int _refreshCount = 0;
  std::unique_ptr<Cards> _cards;
  Engine::Ref<UiMailReportItemKill> _killTemplate;
  Engine::Ref<UiMailReportItemGather> _gatherTemplate;
  Engine::Ref<UiMailReportItemDefence> _defenceTemplate;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Report
