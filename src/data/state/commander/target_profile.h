#pragma once
// Profile images by account: one entry per account id, filled again in place
// when a newer image of that account arrives; entries are never removed.
#include <memory>
#include <string>
#include <vector>

#include "data/state/data_binding.h"
#include "data/state/local_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target::Commander {

class TargetProfile : public TargetOf<Source::Commander::SourceProfile> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Commander.TargetProfile";

  class Information : public BaseDataBinding<Information> {
   public:
    std::string AcountId;
    std::string ImageURL;
    static void DescribeBindings(DataBindings<Information>& b);
  };

  const std::vector<std::shared_ptr<Information>>& Data() const { return _data; }
  bool UpdateBy(const std::shared_ptr<Source::Commander::SourceProfile>& source) override;

 private:
  std::vector<std::shared_ptr<Information>> _data;
};

}  // namespace Zov::Data::Target::Commander
