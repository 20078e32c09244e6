#include "data/state/commander/skin_targets.h"

#include <limits>
#include <stdexcept>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "data/state/state_seams.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target::Skin {

namespace P = Source::Packet;
using Vantel::Utility::Timer;

namespace {

// The time left until an expiry in epoch seconds; a moment beyond the
// calendar counts as far ahead or long past by its sign.
double LeftSeconds(int64_t epochSeconds) {
  try {
    return Extension::LeftSeconds(Timer::ToEpochFromSeconds(epochSeconds));
  } catch (const std::out_of_range&) {
    return epochSeconds > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  }
}

bool HeldItem(int32_t itemKey) { return InventoryItemCount(itemKey) > 0; }

}  // namespace

// ---- TargetSkinMine ----

void TargetSkinMine::Group::DescribeBindings(DataBindings<Group>& b) {
  using Row = Table::skin_groupTableItem;
  b(&Group::Key, &Row::KEY);
  b(&Group::_nameKey, &Row::NAME_);
  b(&Group::_descriptionKey, &Row::DESC_);
  b(&Group::Category, &Row::CATEGORY);
  b(&Group::Type, &Row::KIND);
  b(&Group::SetNumber, &Row::SET_NUM);
  b(&Group::PreviewImageName, &Row::PREVIEW_IMAGE);
  b(&Group::ItemIcon, &Row::ICON);
  b(&Group::PreviewName, &Row::PREVIEW);
  b(&Group::TemplateName, &Row::PREFAB);
  b(&Group::AbilityKey, &Row::ABILITY);
}

void TargetSkinMine::Group::Skin::DescribeBindings(DataBindings<Skin>& b) {
  using Row = Table::skin_baseTableItem;
  b(&Skin::Key, &Row::KEY);
  b(&Skin::Category, &Row::CATEGORY);
  b(&Skin::Type, &Row::KIND);
  b(&Skin::Group, &Row::GROUP);
  b(&Skin::DurationTime, &Row::TIME);
  b(&Skin::ItemBaseKey, &Row::CHECK_ITEM);
  b(&Skin::Apply, &P::DataSkinInformation::Apply);
  b(&Skin::_expireTime, &P::DataSkinInformation::ExpireTime);
}

TargetSkinMine::Group::Skin::Skin() : _subscriptions(std::make_unique<Rx::CompositeDisposable>()) {}

TargetSkinMine::Group::Skin::~Skin() { _subscriptions->Dispose(); }

Engine::DateTime TargetSkinMine::Group::Skin::ExpireTime() const {
  try {
    return Timer::ToEpochFromSeconds(_expireTime);
  } catch (const std::out_of_range&) {
    return _expireTime > 0 ? Engine::DateTime::MaxValue() : Engine::DateTime::MinValue();
  }
}

void TargetSkinMine::Group::Skin::OnAfterUpdateValue(const X::XObject* source) {
  if (!source || !source->GetRecordInfo().IsA(P::DataSkinInformation::StaticRecordInfo())) return;
  _subscriptions->Clear();
  auto timers = EventTimer::Instance();
  timers->Cancel(Key);
  ExpireTimer = nullptr;
  const double left = LeftSeconds(_expireTime);
  if (left > 0.0 && left < 1e11) ExpireTimer = timers->AddOrSetWithSeconds(Key, left);
}

bool TargetSkinMine::Group::Skin::OwndItem() const { return HeldItem(ItemBaseKey); }

bool TargetSkinMine::Group::Skin::IsExpiration() const {
  if (IsPermanent()) return false;
  return LeftSeconds(_expireTime) < 0.0;
}

std::string TargetSkinMine::Group::Name() const { return Extension::ToLocalize(_nameKey); }
std::string TargetSkinMine::Group::Description() const { return Extension::ToLocalize(_descriptionKey); }

std::shared_ptr<TargetSkinMine::Group::Skin> TargetSkinMine::Group::ActivateSkin() const {
  for (const auto& skin : Skins) {
    if (skin->Activate) return skin;
  }
  return nullptr;
}

std::shared_ptr<TargetSkinMine::Group::Skin> TargetSkinMine::Group::ApplySkin() const {
  for (const auto& skin : Skins) {
    if (skin->Apply) return skin;
  }
  return nullptr;
}

bool TargetSkinMine::Group::OwndItem() const {
  for (const auto& skin : Skins) {
    if (skin->OwndItem()) return true;
  }
  return false;
}

bool TargetSkinMine::Group::IsActivateSkinOnPermanent() const {
  const auto skin = ActivateSkin();
  return skin && skin->IsPermanent();
}

bool TargetSkinMine::Group::IsActivateSkinOnExpiration() const {
  const auto skin = ActivateSkin();
  return !skin || skin->IsExpiration();
}

bool TargetSkinMine::Group::IsActivateSkinOwndExpireTime() const {
  return !IsActivateSkinOnPermanent() && !IsActivateSkinOnExpiration();
}

bool TargetSkinMine::UpdateBy(const std::shared_ptr<P::SourceSkinMine>& source) {
  _groups.clear();
  for (const auto& entry : Table::Manager::skin_group.dicData) {
    if (!entry.value) continue;
    auto group = std::make_shared<Group>();
    group->UpdateValue({entry.value});
    for (const auto& skinEntry : Table::Manager::skin_base.dicData) {
      if (!skinEntry.value || skinEntry.value->GROUP != entry.value->KEY) continue;
      auto skin = std::make_shared<Group::Skin>();
      skin->UpdateValue({skinEntry.value});
      for (const auto& info : source->ActivateSkins) {
        if (info.Key != skin->Key) continue;
        skin->UpdateValue({&info});
        skin->Activate = true;
        break;
      }
      group->Skins.push_back(std::move(skin));
    }
    _groups.push_back(std::move(group));
  }
  return true;
}

// ---- TargetSkinView ----

void TargetSkinView::Information::DescribeBindings(DataBindings<Information>& b) {
  using Info = P::DataSkinInformation;
  b(&Information::Key, &Info::Key);
  b(&Information::OwnerAccountId, &Info::OwnerAccountId);
  b(&Information::_expireTime, &Info::ExpireTime);
  b(&Information::Type, &Table::skin_baseTableItem::KIND);
  b(&Information::Group, &Table::skin_baseTableItem::GROUP);
}

bool TargetSkinView::Information::IsView() const { return _expireTime == 0 || LeftSeconds(_expireTime) > 0.0; }

bool TargetSkinView::UpdateBy(const std::shared_ptr<P::SourceViewSkins>& source) {
  for (const P::DataSkinInformation& skin : source->Skins) {
    const auto* row = Table::Manager::skin_base.GetItem(skin.Key);
    // The kind comes from the row; a key without one is kept under kind 0.
    const int32_t kind = row ? row->KIND : 0;
    std::shared_ptr<Information> info;
    for (const auto& held : _informations) {
      if (held->OwnerAccountId == skin.OwnerAccountId && held->Type == kind) {
        info = held;
        break;
      }
    }
    if (!info) {
      info = std::make_shared<Information>();
      _informations.push_back(info);
    }
    if (row) info->UpdateValue({row});
    info->UpdateValue({&skin});
  }
  return true;
}

}  // namespace Zov::Data::Target::Skin
