/*
 * Turns one complete request frame into its fields, or throws. The opcode picks the header size,
 * that size decides which fields are read, and the body is decoded last, from the bytes behind the
 * header.
 */
#include "protocol/RequestFrame.h"

#include <algorithm>

#include <fmt/format.h>

#include "protocol/PBConvert.h"
#include "protocol/PacketBundle.h"

namespace PELQ {
namespace {

std::string ReadKey(const std::uint8_t* slot, std::size_t size) {
    // A key that fills its slot has no zero byte; the search then stops at the slot's end and the
    // whole slot is the key.
    const auto* end = std::find(slot, slot + size, 0);
    return std::string(slot, end);
}

}  // namespace

RequestFrame RequestFrame::Read(ByteView frame) {
    if (frame.size() < PacketBundle::simpleHeaderSize) {
        throw ProtocolError(fmt::format("a request frame of {} bytes is shorter than any header", frame.size()));
    }
    RequestFrame request;
    const std::int32_t length = BigEndian::ReadInt32(&frame[0]);
    request.opcode = BigEndian::ReadInt32(&frame[4]);
    request.headerSize = PacketBundle::HeaderSize(request.opcode);
    // A negative length must be refused before the cast below, which would turn it into a huge
    // size.
    if (length < 0) throw ProtocolError(fmt::format("the request declares a negative body length of {}", length));
    // The first test keeps the unsigned subtraction from wrapping. The second asks for equality,
    // so surplus bytes are refused as well as missing ones.
    if (frame.size() < request.headerSize || frame.size() - request.headerSize != static_cast<std::size_t>(length)) {
        throw ProtocolError(fmt::format("a request frame of {} bytes does not hold a {}-byte header and {} body bytes",
                                        frame.size(), request.headerSize, length));
    }
    if (request.headerSize >= PacketBundle::specialHeaderSize) request.serverId = BigEndian::ReadInt32(&frame[8]);
    if (request.headerSize == PacketBundle::fullHeaderSize) {
        request.playerId = BigEndian::ReadInt64(&frame[12]);
        request.playerKey = ReadKey(&frame[20], PacketBundle::keySlotSize);
        request.randomKey = ReadKey(&frame[36], PacketBundle::randomKeySize);
        request.accountLoginKey = ReadKey(&frame[42], PacketBundle::keySlotSize);
    }
    request.body = PBConvert::toObject(request.opcode, frame, request.headerSize, static_cast<std::size_t>(length));
    return request;
}

}  // namespace PELQ
