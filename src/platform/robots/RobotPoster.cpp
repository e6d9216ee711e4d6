#include "platform/robots/RobotPoster.h"

#include <algorithm>

#include "protocol/PacketBundle.h"

namespace PELQ {
namespace {

constexpr std::size_t serverIdAt = 8;
constexpr std::size_t playerIdAt = 12;
constexpr std::size_t playerKeyAt = 20;
constexpr std::size_t accountKeyAt = playerKeyAt + PacketBundle::keySlotSize + PacketBundle::randomKeySize;

void WriteKey(Bytes& frame, std::size_t at, const std::string& key) {
    const auto slot = frame.begin() + static_cast<std::ptrdiff_t>(at);
    std::fill_n(slot, PacketBundle::keySlotSize, 0);
    std::copy_n(key.begin(), std::min(key.size(), PacketBundle::keySlotSize), slot);
}

}  // namespace

void RobotPoster::Stamp(Bytes& frame, const RobotKeys& keys) {
    if (frame.size() < PacketBundle::simpleHeaderSize) return;
    const auto header = PacketBundle::HeaderSize(BigEndian::ReadInt32(&frame[4]));
    if (frame.size() < header) return;
    if (header >= PacketBundle::specialHeaderSize) BigEndian::WriteInt32(&frame[serverIdAt], keys.serverId);
    if (header < PacketBundle::fullHeaderSize) return;
    BigEndian::WriteInt64(&frame[playerIdAt], keys.playerId);
    WriteKey(frame, playerKeyAt, keys.playerKey);
    WriteKey(frame, accountKeyAt, keys.accountLoginKey);
}

bool RobotPoster::Send(Bytes data) {
    Stamp(data, keys_);
    return poster_.Send(std::move(data));
}

}  // namespace PELQ
