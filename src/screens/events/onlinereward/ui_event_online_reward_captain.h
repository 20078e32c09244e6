/*
 * Declares the page and the frames it is put together from. The page takes the whole reward info
 * in RefreshInfo, while its frames take plain keys, numbers and lists, so a frame can be filled
 * without the info object. A list row gets its table row and a State through SetItem, and its
 * claim action by a separate call. The page overrides the wake and sleep calls and keeps its event
 * bindings in a private struct whose body is left to the source file.
 */
#pragma once
// The online reward event's page in the reward centre: rewards given step by
// step for staying in the game, each step claimable once its waiting time
// has passed, leading to a captain. Three frames: the captain's recruitment
// item collected against what is needed, the captain and its skills, and the
// list of steps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_list_view.h"

namespace Widgets {
// Names are enough here, because this header only holds references or pointers to these types.
// Code that touches their members has to include the real headers.
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class OnlineRewardCaptainInfo;
}
namespace Zov::Table {
struct event_online_rewardTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiCaptainCard;
class UiItem;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Event {

class UiProgressEventReward;

// One skill of the captain: icon, name, description and its stars.
class UiScrollViewItemSkillInfo : public Vantel::Framework::UI::UiFrame {
 public:
  // A plain literal that spells the C++ scope with dots. Renaming or moving the class doesn't
  // change it, so the two have to be kept in step by hand.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiScrollViewItemSkillInfo";
  UiScrollViewItemSkillInfo() = default;
  UiScrollViewItemSkillInfo(const UiScrollViewItemSkillInfo& other);
  ~UiScrollViewItemSkillInfo() override;

  Engine::Ref<Widgets::Sprite> spriteSkill;
  Engine::Ref<Widgets::Label> labelName, labelDesc;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStars;

  void SetContents(const std::string& skillKey, int32_t starCount);
  // Returns a reference to the member: it is valid only while this frame lives, and a later change
  // of the key shows through it.
  const std::string& SkillKey() const { return _skillKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _skillKey;
};

// The caller hands over the captain's key alone, so the item and the amounts shown here have to be
// found from that key.
class UiFrameOnlineRewardEventPointInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameOnlineRewardEventPointInfo";
  static constexpr int32_t kTextInfo = 102639;
  // One reward box per this many items.
  static constexpr int32_t kItemsPerBox = 50;
  UiFrameOnlineRewardEventPointInfo() = default;
  UiFrameOnlineRewardEventPointInfo(const UiFrameOnlineRewardEventPointInfo& other);
  ~UiFrameOnlineRewardEventPointInfo() override;

  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<Widgets::Label> labelInfo, labelCount;
  Engine::Ref<UiProgressEventReward> progressReward;

  void SetContents(const std::string& captainKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Both arguments of SetContents are strings, first captain then last captain, so the compiler
// doesn't notice if they are swapped.
class UiFrameOnlineRewardEventCaptainInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameOnlineRewardEventCaptainInfo";
  static constexpr int32_t kTextSkill = 100560;
  UiFrameOnlineRewardEventCaptainInfo() = default;
  UiFrameOnlineRewardEventCaptainInfo(const UiFrameOnlineRewardEventCaptainInfo& other);
  ~UiFrameOnlineRewardEventCaptainInfo() override;

  Engine::Ref<Widgets::Label> labelCaptainName, labelSkillCaption;
  Engine::Ref<Zov::Scene::Ui::Content::UiCaptainCard> captainCard;
  Engine::Ref<Widgets::ScrollView> scrollviewSkill;
  Engine::Ref<Widgets::Grid> gridSkill;
  std::vector<Engine::Ref<UiScrollViewItemSkillInfo>> skillInfos;

  void SetContents(const std::string& firstCaptainKey, const std::string& lastCaptainKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// One step of the list. Besides its widgets a row holds a subscription, a callback and its current
// state, so reusing a row for another step means dealing with all three.
class UiOnlineRewardEventRewardListViewItem : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiOnlineRewardEventRewardListViewItem";
  // The numbers are written out, so adding a state doesn't shift the values of the others.
  enum class State : int32_t { Lock = 0, Process = 1, ReadyToReward = 2, Complete = 3 };
  static constexpr int32_t kTextStep = 101483;
  static constexpr int32_t kTextReceive = 101552;
  static constexpr int32_t kTextLock = 100917;
  static constexpr int32_t kTextComplete = 101551;

  UiOnlineRewardEventRewardListViewItem() = default;
  UiOnlineRewardEventRewardListViewItem(const UiOnlineRewardEventRewardListViewItem& other);
  ~UiOnlineRewardEventRewardListViewItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelStep;
  Engine::Ref<Widgets::Widget> widgetRemainTime;
  Engine::Ref<Widgets::Label> labelRemainTime;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceive;
  Engine::Ref<Widgets::Label> labelReceive;
  Engine::Ref<Widgets::Widget> widgetDisable;
  Engine::Ref<Widgets::Sprite> spriteDisable;
  Engine::Ref<Widgets::Label> labelDisable;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> uiItem;
  Engine::Ref<Widgets::Sprite> spriteOverlay;

  // Shows the step in its state; none without a row.
  Engine::Ref<UiOnlineRewardEventRewardListViewItem> SetItem(const Zov::Table::event_online_rewardTableItem* row,
                                                             State state);
  // SetItem takes no action, so the claim action has to be handed over with this call.
  void SetClickReceive(std::function<void()> action);
  // A row that was never given a step also answers Lock, since that is the starting value. Lock
  // alone doesn't prove that a locked step is on show.
  State CurrentState() const { return _state; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
  void OnClose() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EndCountdown();
  // A single subscription, not a composite as on the personal event page, so the row has room for
  // one at a time.
  Rx::Disposable _disposable;
  std::function<void()> _onClickReceive;
  State _state = State::Lock;
};

class UiFrameOnlineRewardEventRewardInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameOnlineRewardEventRewardInfo";
  UiFrameOnlineRewardEventRewardInfo() = default;
  UiFrameOnlineRewardEventRewardInfo(const UiFrameOnlineRewardEventRewardInfo& other);
  ~UiFrameOnlineRewardEventRewardInfo() override;

  Engine::Ref<XUIListView> listView;

  // Kind and step are both 32-bit integers, so swapped arguments still compile. The frame is
  // returned by reference, which lets calls be chained.
  UiFrameOnlineRewardEventRewardInfo& SetContents(int32_t kind, int32_t step, int64_t endTime,
                                                  const std::vector<int32_t>& taken);
  // The rows shown, in step order.
  std::vector<Engine::Ref<UiOnlineRewardEventRewardListViewItem>> Rows() const;
  // Empty until a row has been chosen, so test it before use.
  Engine::Ref<UiOnlineRewardEventRewardListViewItem> FocusRow() const { return _focusRow; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiOnlineRewardEventRewardListViewItem> _focusRow;
};

class UiEventOnlineRewardCaptain : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventOnlineRewardCaptain";
  static constexpr const char* kCaptainSetting = "ONLINE_CAPTAIN_REWARD";

  UiEventOnlineRewardCaptain() = default;
  // Has to be written by hand: the unique_ptr to the bindings can't be copied, so the compiler
  // would not generate a copy constructor for this class.
  UiEventOnlineRewardCaptain(const UiEventOnlineRewardCaptain& other);
  // Must be defined in the source file after Bindings is complete. The unique_ptr deletes the
  // struct there, and a default body in this header would fail to compile on the incomplete type.
  ~UiEventOnlineRewardCaptain() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<UiFrameOnlineRewardEventPointInfo> uiframePointInfo;
  Engine::Ref<UiFrameOnlineRewardEventCaptainInfo> uiframeCaptainInfo;
  Engine::Ref<UiFrameOnlineRewardEventRewardInfo> uiframeRewardInfo;

  void RefreshInfo(const std::shared_ptr<Zov::Data::Target::OnlineRewardCaptainInfo>& info);

  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Event
