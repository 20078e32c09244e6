#pragma once
// Helpers of the record tests: a scoped set of answers for RecordContext.
#include "data/records/record_context.h"

namespace ZovTest {

class ScopedRecordContext {
 public:
  explicit ScopedRecordContext(Zov::Data::Source::Packet::RecordContext::Providers providers)
      : previous_(Zov::Data::Source::Packet::RecordContext::Install(std::move(providers))) {}
  ~ScopedRecordContext() { Zov::Data::Source::Packet::RecordContext::Install(std::move(previous_)); }
  ScopedRecordContext(const ScopedRecordContext&) = delete;
  ScopedRecordContext& operator=(const ScopedRecordContext&) = delete;

 private:
  Zov::Data::Source::Packet::RecordContext::Providers previous_;
};

}  // namespace ZovTest
