/*
 * Holds the message rooms and the messages in two static containers and serves filtered or sorted
 * views of them. Rooms and Messages expose the targets' lists by reference, with a static empty
 * list when there is no target, and the other look-ups are built on those two. Sorted results are
 * separate vectors that share the room and message objects with the store, so changing an object
 * through a result changes the stored one.
 */
#include "data/store/categories/messenger.h"

#include <algorithm>

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace TMessenger = Target::DataMessenger;
using detail::ValueOf;

std::shared_ptr<IManagedData<TMessenger::TargetMessengerRoom>> Manager::Messenger::_room;
std::shared_ptr<IManagedData<TMessenger::TargetMessengerMessage>> Manager::Messenger::_message;

// Both containers are replaced together, so rooms and messages start afresh at the same time.
// References obtained earlier from Rooms or Messages must not be used afterwards.
void Manager::Messenger::Init() {
  _room = ManagedData<TMessenger::TargetMessengerRoom>::Create();
  _message = ManagedData<TMessenger::TargetMessengerMessage>::Create();
}

const std::vector<std::shared_ptr<Manager::Messenger::Room>>& Manager::Messenger::Rooms() {
  static const std::vector<std::shared_ptr<Room>> none;
  const auto target = ValueOf(_room);
  return target ? target->Informations() : none;
}

// Looks at the list's size only, so a null entry counts here, although GetRoomById passes over it.
bool Manager::Messenger::ExistRoom() { return !Rooms().empty(); }

std::shared_ptr<Manager::Messenger::Room> Manager::Messenger::GetRoomById(const std::string& room_id) {
  for (const auto& room : Rooms()) {
    if (room && room->Id == room_id) return room;
  }
  return nullptr;
}

bool Manager::Messenger::ExistRoomById(const std::string& room_id) { return GetRoomById(room_id) != nullptr; }

std::vector<std::shared_ptr<Manager::Messenger::Room>> Manager::Messenger::GetRecentRooms() {
  // A copy of the pointers, because sorting must not reorder the list that Rooms refers to.
  std::vector<std::shared_ptr<Room>> rooms = Rooms();
  // An empty entry sorts after every room (and keeps its place among the
  // others), so the look-up never reads through it.
  std::stable_sort(rooms.begin(), rooms.end(), [](const std::shared_ptr<Room>& a, const std::shared_ptr<Room>& b) {
    // Two null entries compare as equal, and a null never precedes a room, which keeps the
    // ordering consistent as the sort requires. Null, 5, 9 becomes 9, 5, null.
    if (!a || !b) return a != nullptr && b == nullptr;
    return a->LastMessageSendTimeSeconds > b->LastMessageSendTimeSeconds;
  });
  return rooms;
}

const std::vector<std::shared_ptr<Manager::Messenger::Message>>& Manager::Messenger::Messages() {
  static const std::vector<std::shared_ptr<Message>> none;
  const auto target = ValueOf(_message);
  return target ? target->Informations() : none;
}

std::vector<std::shared_ptr<Manager::Messenger::Message>> Manager::Messenger::GetMessagesByRoomId(
    const std::string& room_id) {
  std::vector<std::shared_ptr<Message>> messages;
  for (const auto& message : Messages()) {
    if (message && message->RoomId == room_id) messages.push_back(message);
  }
  // This order is the reverse of GetRecentRooms: send times 30, 10, 20 become 10, 20, 30. Nulls
  // were dropped while collecting, so no null case is needed here.
  std::stable_sort(messages.begin(), messages.end(),
                   [](const std::shared_ptr<Message>& a, const std::shared_ptr<Message>& b) { return a->SendTime < b->SendTime; });
  return messages;
}

}  // namespace Zov::Data
