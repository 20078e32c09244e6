/*
 * Fills an ordinary mail's page from the mail store and runs the collecting of its items. SetData
 * looks the mail up by id, takes the blocks it needs from the frame pool into the content table,
 * hides those left from an earlier filling and ends in the virtual ResetPosition. While the items
 * are uncollected and the mail still runs, the button bar leads to Receive, which sends one
 * request and watches completed web calls for its answer. _countdown holds the expiry timers and
 * the pending layout wait, so it has to be cleared before a new filling adds to it. StartCountdown
 * and Receive read the mail again by _mailId instead of keeping the one SetData found.
 */
#include "screens/mail/contents/ui_mail_content_normal.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_seam.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/mail/frames/ui_frame_item_container.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_mail_small_frames.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Normal {

namespace {

using ContentNormalSelf = UiMailContentNormal;
using Zov::Extension::ToLocalize;
using MailPtr = std::shared_ptr<Data::Target::DataMail::TargetMail::Mail>;

// The bool exists only so that the lambda runs during static initialization and registers both
// page types.
const bool kContentNormalTypes = [] {
  Engine::TemplateTypes::Register<ContentNormalSelf>(ContentNormalSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &ContentNormalSelf::uiscrollviewContent)
      .Field("tableContent", &ContentNormalSelf::tableContent);
  using Twin = NormalCenterText::UiMailContentNormalCenterText;
  // The twin adds no fields of its own: the scroll view and the table come with the inherited
  // registration.
  Engine::TemplateTypes::Register<Twin>(Twin::FullName).Inherits<ContentNormalSelf>();
  return true;
}();

// Accepts an unset reference, so SetData can hide a block that this page has never made.
template <class W>
void ContentNormalShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// The countdown to the mail's expiry and the one-frame layout wait: all of it
// ends when the page is hidden or filled again.
struct ContentNormalSelf::Countdown {
  Vantel::Utility::ITimerPtr timer;
  Vantel::Utility::ITimerPtr after;
  Rx::CompositeDisposable disposables;
  void Clear() {
    // The loop goes over pointers to the two members, so reset() empties the members themselves
    // and not copies of them.
    for (auto* t : {&timer, &after}) {
      if (*t) (*t)->Stop();
      t->reset();
    }
    // Clearing leaves the container usable: the next filling adds its subscriptions to the same
    // object.
    disposables.Clear();
  }
};

ContentNormalSelf::UiMailContentNormal() : _countdown(std::make_unique<Countdown>()) {}
// A copy takes over only the template fields. It gets a Countdown of its own, and the pooled
// blocks, the mail id and the receive watch start at their defaults, so destroying the copy can't
// stop the timers or remove the watch of the page it was copied from.
ContentNormalSelf::UiMailContentNormal(const UiMailContentNormal& other)
    : UiPageForZov(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent),
      _countdown(std::make_unique<Countdown>()) {}
// Defined here, where Countdown is a complete type, because the header only declares it and the
// unique_ptr needs the full type to delete it.
ContentNormalSelf::~UiMailContentNormal() {
  if (_countdown) _countdown->Clear();
  EndReceiveWatch();
}

void ContentNormalSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent);
}

template <class TUiFrame>
Engine::Ref<TUiFrame> ContentNormalSelf::CreateContent(Engine::Ref<TUiFrame>& field) {
  if (!field) {
    if (!tableContent) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(tableContent->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  field->sceneObject()->SetActive(true);
  return field;
}

Engine::Ref<UiFrameBanner> ContentNormalSelf::BannerFrame() { return CreateContent(_bannerFrame); }
Engine::Ref<UiFrameSprite> ContentNormalSelf::SpriteFrame() { return CreateContent(_spriteFrame); }
Engine::Ref<UiFrameMainText> ContentNormalSelf::MainTextFrame() { return CreateContent(_mainTextFrame); }
Engine::Ref<UiFrameCoin> ContentNormalSelf::CoinFrame() { return CreateContent(_coinFrame); }
Engine::Ref<UiFrameItemContainer> ContentNormalSelf::ItemContainerFrame() { return CreateContent(_itemContainerFrame); }
Engine::Ref<UiFrameItemContainer> ContentNormalSelf::ItemContainerSubFrame() { return CreateContent(_itemContainerSubFrame); }
Engine::Ref<UiFrameShortcut> ContentNormalSelf::buttonShortcut() { return CreateContent(_buttonShortcut); }

Engine::Ref<UiFrameButton> ContentNormalSelf::buttonFrame() {
  // The bar opened on this page now: a pooled page's last bar went back to
  // the frame pool when the page closed, and may serve another page since.
  _buttonFrame = GetOpened<UiFrameButton>();
  if (!_buttonFrame) _buttonFrame = OpenUiFrame<UiFrameButton>(false);
  if (_buttonFrame) _buttonFrame->sceneObject()->SetActive(true);
  return _buttonFrame;
}

void ContentNormalSelf::OnTableReposition() {
  if (tableContent) tableContent->Reposition();
}

// Ends both sources of late callbacks, the timers with their subscriptions and the web call watch,
// so that neither changes a hidden page.
void ContentNormalSelf::OnDisable() {
  UiPageForZov::OnDisable();
  StopCountdown();
  EndReceiveWatch();
}

void ContentNormalSelf::StopCountdown() {
  if (_countdown) _countdown->Clear();
}

// An unknown id leaves the page as it was. Otherwise the state of the previous filling is dropped
// before anything new is set up. The blocks are asked for in the order they should stand in the
// table, because a new one is placed when first touched.
void ContentNormalSelf::SetData(const std::string& mail_id) {
  const MailPtr mail = Data::Manager::Mail::GetMailById(mail_id);
  if (!mail) return;
  _mailId = mail_id;
  _receiveSent = false;
  // The old watch has to go together with the flag: an answer to an earlier request would
  // otherwise clear _receiveSent for the request of this filling.
  EndReceiveWatch();
  StopCountdown();
  if (auto banner = BannerFrame()) banner->Set(mail->Banner);
  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);

  const auto& params = mail->MessageParams();
  // The icon's sprite name travels in the message parameters; a mail without that key shows no
  // picture block.
  if (const auto icon = params.find(kBookmarkIconParam); icon != params.end()) {
    if (auto sprite = SpriteFrame()) sprite->Set("base", icon->second);
  } else {
    ContentNormalShow(_spriteFrame, false);
  }

  if (!mail->ContentsMainText().empty()) {
    if (auto text = MainTextFrame()) text->SetAlignment(TextAlignment()).Set(mail);
  } else {
    ContentNormalShow(_mainTextFrame, false);
  }

  // Either value is enough to show the button: a type of 2 with a shortcut of 0 still does.
  if (mail->Shortcut != 0 || mail->ShortcutType != 0) {
    if (auto shortcut = buttonShortcut()) {
      const Engine::Ref<ContentNormalSelf> self(this);
      // The page closes after the button's action has run.
      shortcut->SetText(kTextShortcut).SetShortcut(mail->ShortcutType, mail->Shortcut).SetOnButtonActionAfter([self] {
        if (self) self->Close();
      });
    }
  } else {
    ContentNormalShow(_buttonShortcut, false);
  }

  const auto& attached = mail->AttachedItems();
  // Paid gold has a block of its own, looked up by its key among the attachments and shown whether
  // or not the item block below is.
  if (const auto gold = attached.find(UiFrameItemContainer::kGoldPaid); gold != attached.end()) {
    if (auto coin = CoinFrame()) coin->Set(gold->second);
  } else {
    ContentNormalShow(_coinFrame, false);
  }

  if (mail->ExistAttachedItem()) {
    if (auto items = ItemContainerFrame()) {
      std::map<std::string, int32_t> byKey;
      // The copy into a std::map hands the items over in key order.
      for (const auto& [key, count] : attached) byKey.emplace(key, count);
      items->SetTitle(ToLocalize(kTextItems)).SetTitle(1).SetItems(byKey);
    }
    if (mail->Type == kGuildRankRewardType) {
      if (auto sub = ItemContainerSubFrame()) {
        // The reward count comes from the extra data's gp3; a mail without extra data shows a
        // count of 0.
        const auto extra = mail->ExtraData();
        sub->SetTitle(ToLocalize(kTextGuildRankReward))
            .SetTitle(1)
            .SetItems(std::map<std::string, int32_t>{{kGuildRankRewardItem, extra ? extra->gp3 : 0}});
      }
    } else {
      ContentNormalShow(_itemContainerSubFrame, false);
    }
    // Only an uncollected mail opens the bar. The other branches use GetOpened, which finds a bar
    // already on the page, where buttonFrame() would open and show one just to have it hidden.
    if (!mail->IsReceived) {
      if (auto bar = buttonFrame()) {
        bar->SetOneButtonActive(true);
        if (mail->IsAvailable()) {
          const Engine::Ref<ContentNormalSelf> self(this);
          bar->SetEnable(true).SetOneButtonOnClick([self] {
            if (self) self->Receive();
          });
          // With a visible time limit StartCountdown writes the label, time and caption together;
          // otherwise the caption stands alone.
          if (mail->IsViewAvailableTime()) {
            StartCountdown();
          } else {
            bar->SetOneButtonText(ToLocalize(kTextReceive));
          }
        } else {
          // Expired: the button stays, grey, and does nothing.
          bar->SetEnable(false).SetOneButtonOnClick(nullptr).SetOneButtonText(ToLocalize(kTextExpired));
        }
      }
    } else {
      ContentNormalShow(GetOpened<UiFrameButton>(), false);
    }
  } else {
    ContentNormalShow(_itemContainerFrame, false);
    ContentNormalShow(_itemContainerSubFrame, false);
    ContentNormalShow(GetOpened<UiFrameButton>(), false);
  }
  ResetPosition();
}

// Expects a cleared _countdown, which SetData provides by calling StopCountdown first. The first
// timer runs from the synchronized time to the mail's expiry and rewrites the button's label every
// second. Its end starts a second, short timer, whose end requests the mail again. Both timers and
// their subscriptions live in _countdown, so one Clear stops the whole chain at any stage.
void ContentNormalSelf::StartCountdown() {
  const MailPtr mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail) return;
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  _countdown->timer = Vantel::Utility::Timer::CreateFromSeconds(now, mail->ExpiredTimeSeconds, int64_t{0});
  const Engine::Ref<ContentNormalSelf> self(this);
  auto show = [self](const Vantel::Utility::ITimerPtr& timer) {
    if (!self || !timer) return;
    // The bar is looked up on every tick and not captured, because the page may no longer have it
    // open.
    const auto bar = self->GetOpened<UiFrameButton>();
    if (!bar) return;
    // Adding 0.999 before truncating rounds a started second up: 4.2 seconds left gives 5.199 and
    // shows 5, while exactly 4 gives 4.999 and shows 4. So the label doesn't reach zero while a
    // noticeable part of a second remains. Negative results are shown as 0.
    const int64_t seconds = Zov::Number::TruncToInt64(timer->RemainSeconds() + 0.999);
    bar->SetOneButtonText(
        Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds > 0 ? seconds : 0)) + "\n" +
        ToLocalize(kTextReceive));
  };
  _countdown->disposables.Add(_countdown->timer->ObservableOnEverySecond().Subscribe(show));
  _countdown->disposables.Add(_countdown->timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    // A second after the end the server has let the mail run out: reading it
    // again brings the expired mail, which fills the page once more.
    auto after = Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false);
    self->_countdown->after = after;
    self->_countdown->disposables.Add(after->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (!self) return;
      // The mail is looked up again, since it may have left the store while the timers ran; then
      // there is nothing to request.
      const MailPtr expired = Data::Manager::Mail::GetMailById(self->_mailId);
      if (!expired) return;
      using Read = Net::Web::Protocol::MailRead;
      Net::Web::Manager::Send(std::make_shared<Read>(expired->CategoryId, expired->Id, true), LockType::Delayed);
    }));
    after->Start();
  }));
  // Writes the label once by hand, so the button has its text before the first tick arrives.
  show(_countdown->timer);
  _countdown->timer->Start();
}

// Checks the mail's state afresh, because it can be collected or expire between the filling and
// the tap. A mail whose items were bought asks for confirmation first; others send at once.
void ContentNormalSelf::Receive() {
  const MailPtr mail = Data::Manager::Mail::GetMailById(_mailId);
  // One request per filling: the answer fills the page again.
  if (!mail || mail->IsReceived || !mail->IsAvailable() || _receiveSent) return;
  // The ids are copied into the callback, so the request names the mail that was tapped even if
  // _mailId changes while the message box is open.
  const std::string categoryId = mail->CategoryId;
  const std::string mailId = mail->Id;
  const Engine::Ref<ContentNormalSelf> self(this);
  auto receive = [self, categoryId, mailId] {
    // Tested again because the box is answered later: if two boxes were opened, the first Yes sets
    // the flag and the second sends nothing.
    if (!self || self->_receiveSent) return;
    self->_receiveSent = true;
    // The watch is set before the request goes out, so an answer that arrives before the call
    // returns is still seen.
    self->WatchReceive(categoryId, mailId);
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kReceiveNode),
                  std::vector<std::string>{categoryId, mailId});
  };
  if (mail->BuyedIsAttachedItem()) {
    Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextAskPackage), [receive](Result result) {
      if (result == Result::Yes) receive();
    });
    return;
  }
  receive();
}

// The completion event reports web calls of every kind, so the callback narrows them down: a
// receive call, with this category, whose id list contains this mail. A call without a category
// name compares as an empty string. Only a match clears _receiveSent and ends the watch.
void ContentNormalSelf::WatchReceive(const std::string& categoryId, const std::string& mailId) {
  EndReceiveWatch();
  const Engine::Ref<ContentNormalSelf> self(this);
  _receiveWatch = Net::Web::Manager::OnCompleteProtocol().Add([self, categoryId, mailId](Net::Web::IProtocol& done) {
    auto* call = dynamic_cast<Net::Web::Protocol::MailReceiveItem*>(&done);
    if (!self || !call || call->Send.category_name.value_or("") != categoryId) return;
    const auto& ids = call->Send.message_ids;
    if (std::find(ids.begin(), ids.end(), mailId) == ids.end()) return;
    self->_receiveSent = false;
    self->EndReceiveWatch();
  });
}

void ContentNormalSelf::EndReceiveWatch() {
  // Zero means that no watch is set, which makes repeated calls harmless; SetData, OnDisable,
  // WatchReceive and the destructor all rely on that.
  if (_receiveWatch == 0) return;
  Net::Web::Manager::OnCompleteProtocol().Remove(_receiveWatch);
  _receiveWatch = 0;
}

// Waits one frame, then lays out the table before resetting the scroll view, which needs the new
// layout to find its start. The wait is kept in _countdown, so hiding or refilling the page
// cancels it.
void ContentNormalSelf::ResetPosition() {
  const Engine::Ref<ContentNormalSelf> self(this);
  _countdown->disposables.Add(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (!self) return;
    self->OnTableReposition();
    if (self->uiscrollviewContent) self->uiscrollviewContent->ResetPosition();
  }));
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Normal

namespace Zov::Scene::Ui::Content::Mail::Mail::NormalCenterText {

// The base keeps _countdown private, so the delayed scroll reset goes through the shared helper
// and StopCountdown has no hold on it.
void UiMailContentNormalCenterText::ResetPosition() {
  OnTableReposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollviewContent);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::NormalCenterText
