#pragma once
// The Messenger category: the private-message rooms and their messages.
#include <memory>
#include <string>
#include <vector>

#include "data/state/social/mail_targets.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::Messenger : public Manager::IDataCategory {
 public:
  using Room = Target::DataMessenger::TargetMessengerRoom::Information;
  using Message = Target::DataMessenger::TargetMessengerMessage::Information;

  Messenger() { Init(); }
  // Makes the room container, then the message container (a room removal
  // drops the room first, then its messages, in one dispatch).
  void Init() override;
  void Reset() override { Init(); }

  static const std::vector<std::shared_ptr<Room>>& Rooms();
  static bool ExistRoom();
  static std::shared_ptr<Room> GetRoomById(const std::string& room_id);
  static bool ExistRoomById(const std::string& room_id);
  // Most recent last message first; equal times keep list order.
  static std::vector<std::shared_ptr<Room>> GetRecentRooms();
  static const std::vector<std::shared_ptr<Message>>& Messages();
  // Oldest first; equal times keep list order.
  static std::vector<std::shared_ptr<Message>> GetMessagesByRoomId(const std::string& room_id);

 private:
  static std::shared_ptr<IManagedData<Target::DataMessenger::TargetMessengerRoom>> _room;
  static std::shared_ptr<IManagedData<Target::DataMessenger::TargetMessengerMessage>> _message;
};

}  // namespace Zov::Data
