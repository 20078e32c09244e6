#pragma once
// The slots layouts use to show one captain: each takes one pooled captain
// icon (or card) on first use and keeps it, fills it from the player's own
// captains or from another player's captain record, picks the details it
// shows, and reports clicks with the captain's keys.
#include <functional>
#include <string>

#include "ui/widgets/icons/ui_icon_captain.h"

namespace Zov::Data::Source::Packet {
struct OtherHero;
}

namespace Zov::Scene::Ui::Content {

// Called with (hero_base key, hero_list key).
using CaptainClick = std::function<void(const std::string&, const std::string&)>;

class UiCaptain : public Engine::Component {
 public:
  UiCaptain() = default;
  // A copy holds no handle of its own.
  UiCaptain(const UiCaptain& other)
      : Engine::Component(other), IconRoot(other.IconRoot), _heroId(other._heroId),
        _heroListKey(other._heroListKey) {}

  Engine::Ref<Engine::Transform> IconRoot;
  CaptainClick delegateOnClick;

  // Takes the icon when it has none yet.
  void Generate();
  const IconHandle<UiIconCaptain>& PooledIconCaptain();
  Engine::Ref<UiIconCaptain> IconCaptain();
  const std::string& HeroId() const { return _heroId; }
  const std::string& HeroListKey() const { return _heroListKey; }

  Engine::Ref<UiCaptain> SetMyCaptain(const Zov::Table::hero_baseTableItem* row, bool isShowDetail,
                                      bool isShowNeedNum);
  Engine::Ref<UiCaptain> SetMyCaptain(const std::string& heroKey, bool isShowDetail, bool isShowNeedNum);
  Engine::Ref<UiCaptain> SetOtherCaptain(const Zov::Data::Source::Packet::OtherHero& hero, bool isShowDetail);
  Engine::Ref<UiCaptain> SetOtherCaptain(const std::string& heroKey, int32_t level, bool isShowDetail);
  // Portrait, frame and tier badge only.
  Engine::Ref<UiCaptain> SetOtherCaptainGrade(const Zov::Data::Source::Packet::OtherHero& hero);
  Engine::Ref<UiCaptain> SetOtherCaptainGrade(const std::string& heroKey, int32_t level);
  // Hides the slot; the keys stay.
  Engine::Ref<UiCaptain> SetEmpty();
  // Replaces the slot button's click handlers (when it has a button).
  Engine::Ref<UiCaptain> AddClickAction(CaptainClick onClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  const Zov::Table::hero_baseTableItem* SetOther(const std::string& heroKey, int32_t level);

  IconHandle<UiIconCaptain> _pooledIconCaptain;
  std::string _heroId;
  std::string _heroListKey;
};

class UiCaptainCard : public Engine::Component {
 public:
  UiCaptainCard() = default;
  UiCaptainCard(const UiCaptainCard& other)
      : Engine::Component(other), IconRoot(other.IconRoot), _heroId(other._heroId),
        _heroListKey(other._heroListKey) {}

  Engine::Ref<Engine::Transform> IconRoot;
  CaptainClick delegateOnClick;

  const IconHandle<UiIconCaptainCard>& PooledIconCaptainCard();
  Engine::Ref<UiIconCaptainCard> IconCaptain();
  const std::string& HeroId() const { return _heroId; }
  const std::string& HeroListKey() const { return _heroListKey; }

  Engine::Ref<UiCaptainCard> SetMyCaptain(const Zov::Table::hero_baseTableItem* row, bool isShowDetail);
  Engine::Ref<UiCaptainCard> SetMyCaptain(const std::string& heroKey, bool isShowDetail);
  // A missing record reads as an empty key at level 0.
  Engine::Ref<UiCaptainCard> SetOtherCaptain(const Zov::Data::Source::Packet::OtherHero* hero, bool isShowDetail);
  Engine::Ref<UiCaptainCard> SetOtherCaptain(const std::string& heroKey, int32_t level, bool isShowDetail);
  // Hides the slot and forgets the keys.
  Engine::Ref<UiCaptainCard> SetEmpty();
  Engine::Ref<UiCaptainCard> SetClickAction(CaptainClick onClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconCaptainCard> _pooledIconCaptainCard;
  std::string _heroId;
  std::string _heroListKey;
};

}  // namespace Zov::Scene::Ui::Content
