#pragma once
// The page of an ordinary mail in the mail popup: banner, an optional
// picture, the text with its links, a shortcut button, the paid gold and the
// attached items with the button that collects them (with a countdown while
// the mail's time runs). The twin centres its text.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameBanner;
class UiFrameButton;
class UiFrameCoin;
class UiFrameItemContainer;
class UiFrameMainText;
class UiFrameShortcut;
class UiFrameSprite;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::Normal {

class UiMailContentNormal : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Normal.UiMailContentNormal";
  static constexpr const char* kBookmarkIconParam = "alliance_bookmark_icon";
  static constexpr const char* kGuildRankRewardType = "revolution_report_guild_rank_reward";
  static constexpr const char* kGuildRankRewardItem = "360101";
  static constexpr int32_t kTextShortcut = 101782;
  static constexpr int32_t kTextItems = 100559;
  static constexpr int32_t kTextGuildRankReward = 103197;
  static constexpr int32_t kTextReceive = 101552;
  static constexpr int32_t kTextExpired = 106117;
  static constexpr int32_t kTextAskPackage = 102025;
  static constexpr const char* kReceiveNode = "Zov.Shortcut.Node.SendMailReceiveItem";

  UiMailContentNormal();
  UiMailContentNormal(const UiMailContentNormal& other);
  ~UiMailContentNormal() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  void OnTableReposition();

  // Each made on first touch, under the content table, in the order touched.
  Engine::Ref<UiFrameBanner> BannerFrame();
  Engine::Ref<UiFrameSprite> SpriteFrame();
  Engine::Ref<UiFrameMainText> MainTextFrame();
  Engine::Ref<UiFrameCoin> CoinFrame();
  Engine::Ref<UiFrameItemContainer> ItemContainerFrame();
  Engine::Ref<UiFrameItemContainer> ItemContainerSubFrame();
  Engine::Ref<UiFrameShortcut> buttonShortcut();
  // Opened on the page, not in the scrolling content.
  Engine::Ref<UiFrameButton> buttonFrame();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The text's alignment (the toolkit's Left 1, Center 2).
  virtual int TextAlignment() const { return 1; }
  // Lays the table out and puts the scroll view back at its start.
  virtual void ResetPosition();
  void OnDisable() override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  void Receive();
  // Follows the web calls until the receive of this mail has been answered,
  // whatever the outcome: a refused receive leaves the button as it was, ready
  // for another tap, while a granted one fills the page again from the store.
  void WatchReceive(const std::string& categoryId, const std::string& mailId);
  void EndReceiveWatch();
  void StartCountdown();
  void StopCountdown();

  Engine::Ref<UiFrameBanner> _bannerFrame;
  Engine::Ref<UiFrameSprite> _spriteFrame;
  Engine::Ref<UiFrameMainText> _mainTextFrame;
  Engine::Ref<UiFrameCoin> _coinFrame;
  Engine::Ref<UiFrameItemContainer> _itemContainerFrame;
  Engine::Ref<UiFrameItemContainer> _itemContainerSubFrame;
  Engine::Ref<UiFrameShortcut> _buttonShortcut;
  Engine::Ref<UiFrameButton> _buttonFrame;
  struct Countdown;
  std::unique_ptr<Countdown> _countdown;
  std::string _mailId;
  bool _receiveSent = false;
  uint64_t _receiveWatch = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Normal

namespace Zov::Scene::Ui::Content::Mail::Mail::NormalCenterText {

class UiMailContentNormalCenterText : public Normal::UiMailContentNormal {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Mail.Mail.NormalCenterText.UiMailContentNormalCenterText";
  UiMailContentNormalCenterText() = default;
  UiMailContentNormalCenterText(const UiMailContentNormalCenterText& other) = default;

 protected:
  int TextAlignment() const override { return 2; }
  // Lays the table out at once, the scroll view one frame later.
  void ResetPosition() override;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::NormalCenterText
