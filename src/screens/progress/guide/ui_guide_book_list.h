#pragma once
// The guide book's entry screen: the event banner, the share of books whose
// reward was collected, the reward overview and a paged row of book covers,
// each opening its book. The book states are asked for on every wake-up;
// the covers follow the guide's changes while the screen is awake.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/game_guide.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Engine {
class Routine;
}
namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
class WrapContent;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Guide {

using GuideBookPtr = std::shared_ptr<Zov::Data::Target::GameGuide::Book>;

// One book cover: its picture, number and description, and the button that
// opens it, badged until its reward is collected.
class UiFrameBookCover : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiFrameBookCover";
  static constexpr int32_t kTextTitle = 102264;
  static constexpr int32_t kTextRead = 104774;
  static constexpr int32_t kTextReadAgain = 104775;
  UiFrameBookCover() = default;
  UiFrameBookCover(const UiFrameBookCover& other);

  Engine::Ref<Widgets::Sprite> sprite;
  Engine::Ref<Widgets::Label> labelTitle, labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStart;
  Engine::Ref<Widgets::Sprite> spriteButton;
  Engine::Ref<Widgets::Label> labelButton;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotButton;

  Engine::Ref<UiFrameBookCover> Set(const GuideBookPtr& book);
  // The book's key; 0 before a book.
  int32_t Index() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  GuideBookPtr _book;
};

// One book in the reward overview: its number, up to five rewards and the
// collected mark.
class UiFrameRewardByBookRead : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiFrameRewardByBookRead";
  static constexpr int32_t kTextCompleted = 101875;
  UiFrameRewardByBookRead() = default;
  UiFrameRewardByBookRead(const UiFrameRewardByBookRead& other);
  ~UiFrameRewardByBookRead() override;

  Engine::Ref<Widgets::Label> labelTitle;
  std::vector<Engine::Ref<Widgets::Widget>> widgetIcon;
  Engine::Ref<Widgets::Widget> widgetCompleted;
  Engine::Ref<Widgets::Label> labelCompleted;

  Engine::Ref<UiFrameRewardByBookRead> Set(const GuideBookPtr& book);
  int32_t Index() const;
  // The item icon of reward slot i, when the slot shows one.
  Engine::Ref<Zov::Scene::Ui::UiIconItem> Icon(size_t i) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  GuideBookPtr _book;
  std::vector<IconHandle<Zov::Scene::Ui::UiIconItem>> iconitem;
};

// Fills the five reward slots of a book (the overview's rows and the
// reading page's reward frame share the look).
void SetGuideRewardSlots(const std::vector<Engine::Ref<Widgets::Widget>>& slots,
                         std::vector<IconHandle<Zov::Scene::Ui::UiIconItem>>& icons,
                         const Zov::Data::Target::GameGuide::Book& book);

class UiPopupRewardInformation : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiPopupRewardInformation";
  static constexpr int32_t kTextTitle = 102084;
  UiPopupRewardInformation() = default;
  UiPopupRewardInformation(const UiPopupRewardInformation& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<UiFrameRewardByBookRead> uiframeRewardByBookRead;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::ScrollView> scrollView;

  const std::vector<Engine::Ref<UiFrameRewardByBookRead>>& VisibleItems() const { return visibleItems; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
  std::vector<Engine::Ref<UiFrameRewardByBookRead>> visibleItems, pool;
};

class UiGuideBookList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guide.UiGuideBookList";
  static constexpr int32_t kTextProgress = 102285;
  static constexpr int32_t kTextRewards = 102084;
  static constexpr const char* kBannerName = "117";
  UiGuideBookList() = default;
  UiGuideBookList(const UiGuideBookList& other);

  Engine::Ref<Zov::Scene::Ui::Content::Event::UiWebImage> webimage;
  Engine::Ref<Widgets::Label> labelProgressTitle, labelProgressValue;
  Engine::Ref<Widgets::Sprite> sprite;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStatus;
  Engine::Ref<Widgets::Label> labelStatusButton;
  Engine::Ref<UiFrameBookCover> uiframeBookCover;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Zov::Scene::Ui::Utility::UiIndicater> indicator;

  void Refresh(const Zov::Data::Target::GameGuide& guide);
  // "{0}%" of read (collected) over all books, cut to a tenth.
  static std::string ProgressText(int read, int total);
  const std::vector<Engine::Ref<UiFrameBookCover>>& VisibleItems() const { return visibleItems; }
  int SelectIndex() const { return _selectIndex; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Routine CenterOnSelectedLater();
  void CenterOnSelected();
  bool _built = false;
  std::vector<Engine::Ref<UiFrameBookCover>> visibleItems, pool;
  int _selectIndex = 0;
  Engine::Ref<Widgets::WrapContent> _wrapContent;
};

}  // namespace Zov::Scene::Ui::Content::Guide
