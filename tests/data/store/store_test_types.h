#pragma once
// Small records and targets for the store's tests: each record carries one
// number, each target writes what it was given into a shared trace.
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "data/records/source_data.h"
#include "data/state/target_data.h"

namespace StoreTest {

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

struct RecA : Zov::Data::SourceData {
  ZOV_RECORD(RecA, Zov::Data::SourceData, "StoreTest.RecA")
  int value = 0;
  RecA() = default;
  explicit RecA(int v) : value(v) {}
};

struct RecB : Zov::Data::SourceData {
  ZOV_RECORD(RecB, Zov::Data::SourceData, "StoreTest.RecB")
  int value = 0;
  RecB() = default;
  explicit RecB(int v) : value(v) {}
};

// A subclass of RecA: its key is its own name.
struct RecA2 : RecA {
  ZOV_RECORD(RecA2, RecA, "StoreTest.RecA2")
  RecA2() = default;
  explicit RecA2(int v) : RecA(v) {}
};

// A record with keys of its own choosing.
class KeyedRec : public Zov::Data::ISourceData {
 public:
  explicit KeyedRec(std::vector<std::string> keys, int v = 0) : keys_(std::move(keys)), value(v) {}
  void WriteDataKeys(std::vector<std::string>& keys) const override { keys = keys_; }

 private:
  std::vector<std::string> keys_;

 public:
  int value;
};

// Accepts RecA (changed unless the value is negative).
class TargetA : public Zov::Data::ITargetData<RecA> {
 public:
  static constexpr const char* FullName = "StoreTest.TargetA";
  explicit TargetA(std::string name = "A") : name(std::move(name)) {}
  bool UpdateBy(const std::shared_ptr<RecA>& source) override {
    total += source->value;
    Trace().push_back(name + ".UpdateBy(" + std::to_string(source->value) + ")");
    return source->value >= 0;
  }
  std::string name;
  int total = 0;
};

// Accepts RecA and RecB (the two-record form).
class TargetAB : public Zov::Data::ITargetData<RecA, RecB> {
 public:
  static constexpr const char* FullName = "StoreTest.TargetAB";
  bool UpdateBy(const std::shared_ptr<RecA>& source) override {
    a += source->value;
    Trace().push_back("AB.A(" + std::to_string(source->value) + ")");
    return source->value >= 0;
  }
  bool UpdateBy(const std::shared_ptr<RecB>& source) override {
    b += source->value;
    Trace().push_back("AB.B(" + std::to_string(source->value) + ")");
    return source->value >= 0;
  }
  int a = 0;
  int b = 0;
};

// Lists its record types for the one-parameter container.
class TargetMany : public Zov::Data::TargetOf<RecA, RecB> {
 public:
  static constexpr const char* FullName = "StoreTest.TargetMany";
  bool UpdateBy(const std::shared_ptr<RecA>& source) override {
    a += source->value;
    return source->value >= 0;
  }
  bool UpdateBy(const std::shared_ptr<RecB>& source) override {
    b += source->value;
    return source->value >= 0;
  }
  int a = 0;
  int b = 0;
};

}  // namespace StoreTest
