/*
 * Keeps one profile image entry per account id: a record for a known id refills its entry through
 * the bindings declared here, and an unknown id appends a new one.
 */
#include "data/state/commander/target_profile.h"

#include <algorithm>

namespace Zov::Data::Target::Commander {

void TargetProfile::Information::DescribeBindings(DataBindings<Information>& b) {
  b(&Information::AcountId, &Source::Commander::SourceProfile::AcountId);
  b(&Information::ImageURL, &Source::Commander::SourceProfile::ImageURL);
}

bool TargetProfile::UpdateBy(const std::shared_ptr<Source::Commander::SourceProfile>& source) {
  // The match is refilled in place, so a pointer to the entry taken earlier through Data() shows
  // the new image too.
  auto found = std::find_if(_data.begin(), _data.end(),
                            [&source](const auto& entry) { return entry->AcountId == source->AcountId; });
  if (found != _data.end()) {
    (*found)->UpdateValue({source.get()});
    return true;
  }
  auto entry = std::make_shared<Information>();
  entry->UpdateValue({source.get()});
  _data.push_back(std::move(entry));
  return true;
}

}  // namespace Zov::Data::Target::Commander
