#include "core/x/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/x/field_table.h"
#include "core/x/name_compare.h"
#include "core/x/record_registry.h"
#include "support/allocation_count.h"

namespace RecordTest {

enum class Colour : int32_t { Red = 1, Blue = 2 };

struct Entry : Zov::X::XObject {
  ZOV_RECORD(Entry, Zov::X::XObject, "Zov.Test.Record.Entry")
  int32_t amount = 0;
  static void DescribeFields(Zov::X::Fields<Entry>& f) { f("amount", &Entry::amount); }
};

struct Animal : Zov::X::XObject {
  ZOV_RECORD(Animal, Zov::X::XObject, "Zov.Test.Record.Animal")
  int64_t id = 0;
  int32_t level = -1;
  std::string name;
  static void DescribeFields(Zov::X::Fields<Animal>& f) {
    f("id", &Animal::id)("level", &Animal::level)("name", &Animal::name);
  }
};

struct Dog : Animal {
  ZOV_RECORD(Dog, Animal, "Zov.Test.Record.Dog")
  Colour colour = Colour::Red;
  Entry best;
  std::shared_ptr<Animal> friend_;
  std::vector<std::vector<int32_t>> grid;
  std::map<std::string, Entry> by_name;
  std::map<int32_t, int64_t> by_id;
  std::optional<double> weight;
  int32_t NAME_ = 0;
  static void DescribeFields(Zov::X::Fields<Dog>& f) {
    f("colour", &Dog::colour)("best", &Dog::best)("friend", &Dog::friend_)("grid", &Dog::grid)(
        "by_name", &Dog::by_name)("by_id", &Dog::by_id)("weight", &Dog::weight)("_NAME", &Dog::NAME_);
  }
};

// No fields of its own; re-declares nothing.
struct Puppy : Dog {
  ZOV_RECORD(Puppy, Dog, "Zov.Test.Record.Puppy")
};

// Takes over the base's "level" with a member of its own.
struct Cat : Animal {
  ZOV_RECORD(Cat, Animal, "Zov.Test.Record.Cat")
  double level_ = 0.5;
  static void DescribeFields(Zov::X::Fields<Cat>& f) { f("level", &Cat::level_); }
};

struct Shape : Zov::X::XObject {
  ZOV_RECORD(Shape, Zov::X::XObject, "Zov.Test.Record.Shape")
  virtual double Area() const = 0;
};

// Two classes with one short name.
namespace A {
struct Twin : Zov::X::XObject {
  ZOV_RECORD(Twin, Zov::X::XObject, "Zov.Test.A.Twin")
};
}  // namespace A
namespace B {
struct Twin : Zov::X::XObject {
  ZOV_RECORD(Twin, Zov::X::XObject, "Zov.Test.B.Twin")
};
}  // namespace B

// No default constructor, so no factory: nothing to confirm a distance with.
struct Tagged : Zov::X::XObject {
  ZOV_RECORD(Tagged, Zov::X::XObject, "Zov.Test.Record.Tagged")
  explicit Tagged(int32_t tag) : tag(tag) {}
  int32_t tag;
  std::string label;
  static void DescribeFields(Zov::X::Fields<Tagged>& f) { f("tag", &Tagged::tag)("label", &Tagged::label); }
};

// Used by no other test, so its field table is first made below.
struct Untouched : Zov::X::XObject {
  ZOV_RECORD(Untouched, Zov::X::XObject, "Zov.Test.Record.Untouched")
  int64_t id = 0;
  static void DescribeFields(Zov::X::Fields<Untouched>& f) { f("id", &Untouched::id); }
};

// Another class under Animal's full name: the registry keeps the first, and
// a field declared as an Animal must not take this one.
struct FalseAnimal : Zov::X::XObject {
  ZOV_RECORD(FalseAnimal, Zov::X::XObject, "Zov.Test.Record.Animal")
};

// A Dog that declares nothing of its own: its record info is the Dog's.
struct Husky : Dog {};

// A record whose XObject part does not start the object: something else
// comes first, so the pointer to the record is not the pointer to its XObject.
struct Padding {
  virtual ~Padding() = default;
  int64_t bytes[3] = {1, 2, 3};
};
struct Shifted : Padding, Animal {
  ZOV_RECORD(Shifted, Animal, "Zov.Test.Record.Shifted")
  int32_t mark = 0;
};

// Records of one size, made and freed in numbers.
struct Counter : Zov::X::XObject {
  ZOV_RECORD(Counter, Zov::X::XObject, "Zov.Test.Record.Counter")
  int64_t value = 11;
  int64_t spare[4] = {};
};

std::vector<std::string> Names(const Zov::X::RecordInfo& info) {
  std::vector<std::string> names;
  for (const auto& f : info.Fields()) names.emplace_back(f.Name());
  return names;
}

TEST(RecordTest, FieldsComeBaseFirstInDeclarationOrder) {
  const auto& dog = Dog::StaticRecordInfo();
  EXPECT_EQ(dog.FullName(), "Zov.Test.Record.Dog");
  EXPECT_EQ(dog.ShortName(), "Dog");
  EXPECT_EQ(dog.Base(), &Animal::StaticRecordInfo());
  EXPECT_EQ(Animal::StaticRecordInfo().Base(), &Zov::X::XObject::StaticRecordInfo());
  EXPECT_EQ(Names(dog), (std::vector<std::string>{"id", "level", "name", "colour", "best", "friend", "grid",
                                                  "by_name", "by_id", "weight", "_NAME"}));
  EXPECT_EQ(Names(Puppy::StaticRecordInfo()), Names(dog));
  EXPECT_EQ(Names(Cat::StaticRecordInfo()), (std::vector<std::string>{"id", "level", "name"}));
}

TEST(RecordTest, TypeTablesDescribeEachKind) {
  using Zov::X::TypeKind;
  const auto& info = Dog::StaticRecordInfo();
  auto kind = [&](const char* name) { return info.FindField(name)->Type().kind; };
  EXPECT_EQ(kind("id"), TypeKind::Int64);
  EXPECT_EQ(kind("level"), TypeKind::Int32);
  EXPECT_EQ(kind("name"), TypeKind::String);
  EXPECT_EQ(kind("colour"), TypeKind::Enum);
  EXPECT_EQ(info.FindField("colour")->Type().inner->kind, TypeKind::Int32);
  EXPECT_EQ(kind("best"), TypeKind::Record);
  EXPECT_EQ(&info.FindField("best")->Type().record(), &Entry::StaticRecordInfo());
  EXPECT_EQ(kind("friend"), TypeKind::RecordPtr);
  const auto& grid = info.FindField("grid")->Type();
  EXPECT_EQ(grid.kind, TypeKind::List);
  EXPECT_EQ(grid.inner->kind, TypeKind::List);
  EXPECT_EQ(grid.inner->inner->kind, TypeKind::Int32);
  const auto& by_id = info.FindField("by_id")->Type();
  EXPECT_EQ(by_id.kind, TypeKind::Map);
  EXPECT_EQ(by_id.key->kind, TypeKind::Int32);
  EXPECT_EQ(by_id.try_emplace, nullptr);  // only text keys are filled from JSON
  EXPECT_NE(info.FindField("by_name")->Type().try_emplace, nullptr);
  EXPECT_EQ(kind("weight"), TypeKind::Optional);
  // One table per C++ type, shared by every field of that type.
  EXPECT_EQ(&info.FindField("level")->Type(), &Zov::X::TypeOpsOf<int32_t>());
}

TEST(RecordTest, FieldsReachTheirMembersThroughTheBase) {
  Dog dog;
  Zov::X::XObject& object = dog;
  const auto& info = object.GetRecordInfo();
  ASSERT_EQ(&info, &Dog::StaticRecordInfo());
  *info.FindField("id")->As<int64_t>(object) = 42;
  *info.FindField("_NAME")->As<int32_t>(object) = 7;
  info.FindField("by_name")->As<std::map<std::string, Entry>>(object)->emplace("a", Entry{});
  EXPECT_EQ(dog.id, 42);
  EXPECT_EQ(dog.NAME_, 7);
  EXPECT_EQ(dog.by_name.size(), 1u);
  EXPECT_EQ(info.FindField("id")->As<int32_t>(object), nullptr);  // wrong type asked
  EXPECT_EQ(Zov::X::FindField(info, "ID"), nullptr);                // names are case-sensitive
  EXPECT_EQ(info.FieldIndex("colour"), 3);

  // Type-erased list and pointer operations.
  const auto& grid = info.FindField("grid")->Type();
  void* row = grid.emplace_back(info.FindField("grid")->Get(object));
  *static_cast<int32_t*>(grid.inner->emplace_back(row)) = 5;
  EXPECT_EQ(dog.grid, (std::vector<std::vector<int32_t>>{{5}}));
  const auto& ptr = info.FindField("friend")->Type();
  void* friend_field = info.FindField("friend")->Get(object);
  EXPECT_FALSE(ptr.ptr_set(friend_field, std::make_shared<Entry>()));  // not an Animal
  EXPECT_EQ(dog.friend_, nullptr);
  EXPECT_TRUE(ptr.ptr_set(friend_field, std::make_shared<Dog>()));
  EXPECT_EQ(&ptr.ptr_get(friend_field)->GetRecordInfo(), &Dog::StaticRecordInfo());

  // A derived class's member replaces the base field of the same wire name.
  Cat cat;
  *Cat::StaticRecordInfo().FindField("level")->As<double>(cat) = 2.0;
  EXPECT_EQ(cat.level_, 2.0);
  EXPECT_EQ(cat.level, -1);
}

TEST(RecordTest, TheFieldTableReachesWhatTheAccessFunctionsReach) {
  struct Case {
    std::shared_ptr<Zov::X::XObject> built_from;
    std::shared_ptr<Zov::X::XObject> other;
    bool by_offset;
  };
  const Case cases[] = {
      {std::make_shared<Dog>(), std::make_shared<Dog>(), true},
      {std::make_shared<Puppy>(), std::make_shared<Puppy>(), true},  // the base's fields in a derived class
      {std::make_shared<Cat>(), std::make_shared<Cat>(), true},      // a base field taken over
      {std::make_shared<Tagged>(1), std::make_shared<Tagged>(2), false},
  };
  for (const Case& c : cases) {
    const auto& info = c.built_from->GetRecordInfo();
    SCOPED_TRACE(std::string(info.FullName()));
    const Zov::X::FieldEntry* table = Zov::X::FieldTableOf(info, *c.built_from);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Zov::X::FieldTableOf(info, *c.other), table);  // built once
    for (size_t i = 0; i < info.Fields().size(); ++i) {
      const Zov::X::FieldInfo& field = info.Fields()[i];
      SCOPED_TRACE(std::string(field.Name()));
      EXPECT_EQ(table[i].name, field.Name());
      EXPECT_EQ(table[i].type, &field.Type());
      EXPECT_EQ(table[i].kind, field.Type().kind);
      EXPECT_EQ(table[i].inner, field.Type().inner ? field.Type().inner->kind : field.Type().kind);
      EXPECT_EQ(table[i].options, field.Options());
      EXPECT_EQ(table[i].by_offset, c.by_offset);
      EXPECT_EQ(table[i].In(*c.other), field.Get(*c.other));
    }
  }
  // The taken-over field is the derived class's member, not the base's.
  auto cat = std::make_shared<Cat>();
  const auto& info = Cat::StaticRecordInfo();
  EXPECT_EQ(Zov::X::FieldTableOf(info, *cat)[info.FieldIndex("level")].In(*cat), &cat->level_);
}

// A pointer field takes its declared class and the classes under it, each
// reached at its own address, and nothing else: not another class that
// bears the declared class's name, nor a record of another family.
TEST(RecordTest, APointerFieldTakesItsClassAndTheClassesUnderItOnly) {
  const auto& ptr = Zov::X::TypeOpsOf<std::shared_ptr<Animal>>();
  struct Case {
    const char* what;
    std::shared_ptr<Zov::X::XObject> object;
    bool taken;
  };
  auto shifted = std::make_shared<Shifted>();
  shifted->mark = 5;
  shifted->id = 9;
  const Case cases[] = {
      {"the class", std::make_shared<Animal>(), true},
      {"a class under it", std::make_shared<Dog>(), true},
      {"two levels under it", std::make_shared<Puppy>(), true},
      {"a class under it without a record of its own", std::make_shared<Husky>(), true},
      {"a class whose XObject part comes second", shifted, true},
      {"another family", std::make_shared<Entry>(), false},
      {"another class of the same name", std::make_shared<FalseAnimal>(), false},
      {"the base of every record", std::make_shared<Zov::X::XObject>(), false},
  };
  for (const Case& c : cases) {
    auto before = std::make_shared<Animal>();
    std::shared_ptr<Animal> field = before;
    EXPECT_EQ(ptr.ptr_set(&field, c.object), c.taken) << c.what;
    if (c.taken) {
      EXPECT_EQ(dynamic_cast<Zov::X::XObject*>(field.get()), c.object.get()) << c.what;
      EXPECT_EQ(dynamic_cast<const void*>(field.get()), dynamic_cast<const void*>(c.object.get())) << c.what;
      EXPECT_EQ(ptr.ptr_get(&field), c.object.get()) << c.what;
      EXPECT_EQ(field.use_count(), c.object.use_count()) << c.what;  // one owner, shared
      // The unchecked store of an object known to be of the class reaches it the same way.
      std::shared_ptr<Animal> adopted;
      auto copy = c.object;
      EXPECT_EQ(ptr.ptr_adopt(&adopted, std::move(copy)), c.object.get()) << c.what;
      EXPECT_EQ(adopted, field) << c.what;
    } else {
      EXPECT_EQ(field, before) << c.what;  // left as it was
    }
  }
  std::shared_ptr<Animal> field;
  ASSERT_TRUE(ptr.ptr_set(&field, shifted));
  EXPECT_EQ(field->id, 9);
  EXPECT_EQ(static_cast<Shifted*>(field.get())->mark, 5);
  EXPECT_TRUE(ptr.ptr_set(&field, nullptr));
  EXPECT_EQ(field, nullptr);
}

// Records made after others of their size were freed take the freed blocks
// instead of new ones, start at their own defaults, and never share a block
// with a record still held; blocks freed on another thread, or by a thread
// that has ended, come back whole.
TEST(RecordTest, RecordsMadeAgainTakeTheBlocksOfThoseFreedAndStartAfresh) {
  const auto& info = Counter::StaticRecordInfo();
  constexpr int kCount = 24;
  auto make = [&](int n) {
    std::vector<std::shared_ptr<Zov::X::XObject>> made;
    for (int i = 0; i < n; ++i) made.push_back(info.Create());
    return made;
  };
  auto held = std::static_pointer_cast<Counter>(info.Create());
  held->value = 77;
  auto first = make(kCount);
  for (auto& r : first) static_cast<Counter&>(*r).value = -1;
  first.clear();
  std::vector<std::shared_ptr<Zov::X::XObject>> again;
  again.reserve(kCount);
  {
    ZovTest::AllocationCount count;
    for (int i = 0; i < kCount; ++i) again.push_back(info.Create());
    if (ZovTest::AllocationCount::Available()) {
      EXPECT_EQ(count.Count(), 0u);
    }
  }
  for (auto& r : again) {
    EXPECT_EQ(static_cast<Counter&>(*r).value, 11);
    EXPECT_NE(r.get(), held.get());
  }
  EXPECT_EQ(held->value, 77);

  // Made on a thread that then ends, freed here; and made here, freed by a
  // thread that then ends.
  std::vector<std::shared_ptr<Zov::X::XObject>> fromThread;
  std::thread([&] { fromThread = make(kCount); }).join();
  fromThread.clear();
  auto mine = make(kCount);
  std::thread([&] {
    auto taken = std::move(mine);
    taken.clear();
    auto own = make(kCount);  // from the blocks this thread was just given
    for (auto& r : own) EXPECT_EQ(static_cast<Counter&>(*r).value, 11);
  }).join();
  for (auto& r : make(kCount)) EXPECT_EQ(static_cast<Counter&>(*r).value, 11);
  EXPECT_EQ(held->value, 77);
}

// Threads that map the same class for the first time at once (the socket's
// and the main thread) all get the one table kept.
TEST(RecordTest, TheFieldTableIsMadeOnceWhenThreadsAskTogether) {
  const auto& info = Untouched::StaticRecordInfo();
  constexpr int kThreads = 8;
  std::atomic<int> ready{0};
  const Zov::X::FieldEntry* got[kThreads] = {};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      Untouched object;
      ready.fetch_add(1);
      while (ready.load() < kThreads) {
      }
      got[t] = Zov::X::FieldTableOf(info, object);
    });
  }
  for (auto& thread : threads) thread.join();
  Untouched object;
  for (const Zov::X::FieldEntry* table : got) EXPECT_EQ(table, Zov::X::FieldTableOf(info, object));
  EXPECT_EQ(got[0][0].In(object), &object.id);
}

// Field names are matched word by word with an overlapping last word: a byte
// that differs anywhere, at any length and any alignment, tells them apart.
TEST(RecordTest, NamesMatchOnlyWhenEveryByteDoes) {
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
  for (size_t start = 0; start < 3; ++start) {
    for (size_t n = 0; n <= 24; ++n) {
      const std::string_view a(text.data() + start, n);
      std::string b(a);
      EXPECT_TRUE(Zov::X::SameName(a, b)) << n;
      EXPECT_FALSE(Zov::X::SameName(a, std::string_view(text.data() + start, n + 1))) << n;
      for (size_t k = 0; k < n; ++k) {
        std::string changed = b;
        changed[k] = static_cast<char>(changed[k] ^ 0x20);
        EXPECT_FALSE(Zov::X::SameName(a, changed)) << n << " at " << k;
      }
    }
  }
}

TEST(RecordTest, RegistryMakesAClassFromItsName) {
  Zov::X::RegisterRecord<Dog>();
  const Zov::X::RecordInfo* info = Zov::X::FindRecord("Zov.Test.Record.Dog");
  ASSERT_NE(info, nullptr);
  auto made = info->Create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&made->GetRecordInfo(), &Dog::StaticRecordInfo());
  EXPECT_EQ(std::static_pointer_cast<Dog>(made)->level, -1);  // member initialisers apply
  EXPECT_TRUE(info->IsA(Animal::StaticRecordInfo()));
  EXPECT_FALSE(Animal::StaticRecordInfo().IsA(*info));

  // A short name that no other registered record shares finds its class (this
  // program's JSON tests register a "Dog" of their own).
  Zov::X::RegisterRecord<Puppy>();
  EXPECT_EQ(Zov::X::FindRecordByShortName("Puppy"), &Puppy::StaticRecordInfo());
  EXPECT_EQ(Zov::X::FindRecord("Zov.Test.Record.Nope"), nullptr);
  EXPECT_EQ(Zov::X::FindRecord("Dog"), nullptr);

  Zov::X::RegisterRecord<A::Twin>();
  Zov::X::RegisterRecord<B::Twin>();
  EXPECT_EQ(Zov::X::FindRecordByShortName("Twin"), nullptr);  // ambiguous
  EXPECT_EQ(Zov::X::FindRecordsByShortName("Twin").size(), 2u);

  const auto& shape = Zov::X::RegisterRecord<Shape>();
  EXPECT_TRUE(shape.IsAbstract());
  EXPECT_EQ(shape.Create(), nullptr);
}

TEST(RecordTest, TheWholeRegistryIsListedOnceEachByFullName) {
  const auto& dog = Zov::X::RegisterRecord<Dog>();
  const auto& first = Zov::X::RegisterRecord<A::Twin>();
  const auto& second = Zov::X::RegisterRecord<B::Twin>();
  const std::vector<const Zov::X::RecordInfo*> all = Zov::X::RegisteredRecords();
  for (const Zov::X::RecordInfo* info : {&dog, &first, &second, &Zov::X::XObject::StaticRecordInfo()}) {
    EXPECT_EQ(std::count(all.begin(), all.end(), info), 1) << info->FullName();
  }
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const Zov::X::RecordInfo* a, const Zov::X::RecordInfo* b) {
    return a->FullName() < b->FullName();
  }));
}

}  // namespace RecordTest

namespace {

// A record declared in a header and defined in one source file.
struct SplitRecord : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SplitRecord, Zov::X::XObject, "Zov.Test.SplitRecord")
  int32_t level = 0;
  std::string name;
  template <typename F>
  static void DescribeFields(F& f) {
    f("LEVEL", &SplitRecord::level)("_NAME", &SplitRecord::name);
  }
};

}  // namespace

ZOV_RECORD_DEFINE(SplitRecord)

namespace {

TEST(RecordTest, DeclaredAndDefinedApartIsTheSameRecord) {
  SplitRecord r;
  const Zov::X::RecordInfo& info = r.GetRecordInfo();
  EXPECT_EQ(&info, &SplitRecord::StaticRecordInfo());
  EXPECT_EQ(info.FullName(), "Zov.Test.SplitRecord");
  ASSERT_EQ(info.Fields().size(), 2u);
  EXPECT_EQ(info.Fields()[1].Name(), "_NAME");
  EXPECT_EQ(Zov::X::FindRecord("Zov.Test.SplitRecord"), &info);
}

}  // namespace

namespace {

struct Part : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Part, Zov::X::XObject, "Zov.Test.Part")
  ZOV_FIELDS(
    (int32_t, level, -1)
    (std::string, name, "guest")
    (Zov::X::Dict<int32_t>, ships)
    (std::vector<int32_t>, slots, Zov::X::kNullCollection)
    (std::string, friend_, Zov::X::Wire{"friend"})
    (bool, active))
  int32_t not_a_field = 7;
};

}  // namespace

ZOV_RECORD_DEFINE(Part)

namespace {

// The one-place declaration: every entry is a member with its initial value
// and a field in entry order, with its options and its wire name.
TEST(RecordTest, FieldsDeclaredOnceAreMembersAndFieldsInOrder) {
  Part part;
  EXPECT_EQ(part.level, -1);
  EXPECT_EQ(part.name, "guest");
  EXPECT_TRUE(part.ships.empty());
  EXPECT_EQ(part.friend_, "");
  EXPECT_FALSE(part.active);
  const Zov::X::RecordInfo& info = Part::StaticRecordInfo();
  std::vector<std::string> names;
  for (const auto& field : info.Fields()) names.emplace_back(field.Name());
  EXPECT_EQ(names, (std::vector<std::string>{"level", "name", "ships", "slots", "friend", "active"}));
  EXPECT_EQ(info.FindField("slots")->Options(), Zov::X::kNullCollection);
  EXPECT_EQ(info.FindField("name")->Options(), Zov::X::kNoFieldOption);
  part.friend_ = "yes";
  EXPECT_EQ(*info.FindField("friend")->As<std::string>(part), "yes");
  EXPECT_EQ(info.FindField("ships")->Type().kind, Zov::X::TypeKind::Map);
}

}  // namespace
