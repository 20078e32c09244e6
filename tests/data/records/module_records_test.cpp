#include "data/records/module_records.h"

#include <gtest/gtest.h>

#include "data/records/packet_factory.h"

namespace Zov::Data::Source::Packet {
// A record whose name looks like a module's but that is no module.
struct fake_module : Zov::X::XObject {
  ZOV_RECORD(fake_module, Zov::X::XObject, "Zov.Data.Source.Packet.fake_module")
};
}  // namespace Zov::Data::Source::Packet

namespace {

using namespace Zov::Data::Source::Packet;
using Zov::Data::EModuleType;

TEST(ModuleRecordsTest, ModuleTypeTextChoosesTheClass) {
  Zov::X::RegisterRecord<fake_module>();
  struct Case {
    const char* module_type;
    const char* full_name;  // null: no record
  };
  const Case cases[] = {
      {"harbor", "Zov.Data.Source.Packet.harbor_module"},
      {"mine", "Zov.Data.Source.Packet.mine_module"},
      {"commandcenter", "Zov.Data.Source.Packet.commandcenter_module"},
      {"shipfactory_2", "Zov.Data.Source.Packet.shipfactory_2_module"},
      {"sectorarchive", "Zov.Data.Source.Packet.sectorarchive_module"},
      {"Harbor", "Zov.Data.Source.Packet.ModuleBase"},
      {"", "Zov.Data.Source.Packet.ModuleBase"},
      {"nothing", "Zov.Data.Source.Packet.ModuleBase"},
      {"fake", nullptr},
  };
  for (const auto& c : cases) {
    auto made = ModuleBase::CreateModule(c.module_type);
    if (!c.full_name) {
      EXPECT_EQ(made, nullptr) << c.module_type;
      continue;
    }
    ASSERT_NE(made, nullptr) << c.module_type;
    EXPECT_EQ(made->GetRecordInfo().FullName(), c.full_name) << c.module_type;
  }
  EXPECT_STREQ(PolymorphicTypeKey(ModuleBase::StaticRecordInfo()), "module_type");
  EXPECT_EQ(PolymorphicTypeKey(harbor_module::StaticRecordInfo()), nullptr);
}

TEST(ModuleRecordsTest, DataKeyIsTheOwnClassNameAndTheId) {
  mine_module mine;
  mine.module_id = "m-4";
  EXPECT_EQ(mine.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.mine_module.m-4"});
  shipfactory_2_module factory;
  factory.module_id = "9";
  EXPECT_TRUE(factory.GetRecordInfo().IsA(shipfactory_module::StaticRecordInfo()));
  EXPECT_EQ(factory.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.shipfactory_2_module.9"});
  ModuleBase plain;
  plain.module_id = "x";
  EXPECT_EQ(plain.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.ModuleBase.x"});
  EXPECT_EQ(plain.level, -1);
}

TEST(ModuleRecordsTest, ModuleTypeNamesAreExact) {
  EXPECT_EQ(ModuleBase::StringToModuleType("harbor"), EModuleType::harbor);
  EXPECT_EQ(static_cast<int>(ModuleBase::StringToModuleType("harbor")), 18);
  EXPECT_EQ(ModuleBase::StringToModuleType("Harbor"), EModuleType::none);
  EXPECT_EQ(ModuleBase::StringToModuleType(""), EModuleType::none);
  EXPECT_EQ(ModuleBase::StringToModuleType("18"), EModuleType::none);
  // Every member reads back from its own name.
  for (int v = 0; v <= 36; ++v) {
    auto member = static_cast<EModuleType>(v);
    EXPECT_EQ(ModuleBase::StringToModuleType(Zov::Data::ModuleTypeName(member)), member) << v;
  }
  harbor_module harbor;
  harbor.module_type = "harbor";
  EXPECT_EQ(harbor.ModuleType(), EModuleType::harbor);
}

TEST(ModuleRecordsTest, MineResourceType) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {{"mineral", 1}, {"metal", 2}, {"gas", 3},           {"silver", 4}, {"gold", 10},
                        {"credit", 10}, {"wrecked_ship", 11}, {"titanium", 0}, {"", 0}};
  for (const auto& c : cases) {
    mine_module mine;
    mine.resource_type = c.text;
    EXPECT_EQ(static_cast<int>(mine.ResourceType()), c.expected) << c.text;
  }
}

}  // namespace
