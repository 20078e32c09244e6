/*
 * Chooses the concrete class of a record by finding the family of its declared type, reading that
 * family's type key from the JSON and passing the text to the family's create function.
 * ClassByTextOf exposes the same family's table without reading any JSON.
 */
#include "data/records/json_activator.h"

#include <stdexcept>

#include "data/records/packet_factory.h"

namespace Zov::Net {

std::shared_ptr<JsonActivator> JsonActivator::Instance() { return std::make_shared<JsonActivator>(); }

std::shared_ptr<Zov::X::XObject> JsonActivator::CreateInstance(const Zov::X::RecordInfo& type,
                                                               const Zov::X::JsonValue& json_dic) {
  const auto* family = Zov::Data::Source::Packet::FamilyOf(type);
  // Types outside a family need no type key, so the base activator makes them.
  if (!family) return XJsonActivator::CreateInstance(type, json_dic);
  const auto value = json_dic.Find(family->key);
  if (!value) throw std::runtime_error(std::string("The type key \"") + family->key + "\" is missing");
  if (!value->IsString()) throw std::runtime_error(std::string("The type key \"") + family->key + "\" is not a text");
  return family->create(value->GetString());
}

// The member key plays no part in the choice.
std::shared_ptr<Zov::X::XObject> JsonActivator::CreateInstance(const Zov::X::RecordInfo& type, const std::string&,
                                                               const Zov::X::JsonValue& json_dic) {
  return CreateInstance(type, json_dic);
}

const Zov::X::ClassByText* JsonActivator::ClassByTextOf(const Zov::X::RecordInfo& type) {
  // The result points into the family entry, so it must not outlive it.
  const auto* family = Zov::Data::Source::Packet::FamilyOf(type);
  return family ? &family->byText : nullptr;
}

}  // namespace Zov::Net
