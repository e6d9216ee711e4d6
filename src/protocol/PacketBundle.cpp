#include "protocol/PacketBundle.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <google/protobuf/message_lite.h>

#include "base/Clock.h"
#include "base/JRandom.h"
#include "base/Strings.h"
#include "protocol/PBConvert.h"
#include "protocol/ProtocolError.h"

namespace PELQ {
namespace {

// The generator and the key it drew last, shared by every thread that builds frames.
struct RandomKeys {
    std::mutex mutex;
    std::unique_ptr<JRandom> random;
    std::string m_s6LastRandomKey;
};

RandomKeys& Keys() {
    static RandomKeys keys;
    return keys;
}

std::string GetKeyRandom(JRandom& random) {
    std::string key;
    for (std::size_t i = 0; i < PacketBundle::randomKeySize; ++i) {
        switch (random.nextInt(3)) {
            case 2: key += static_cast<char>('a' + random.nextInt(26)); break;
            case 1: key += static_cast<char>('A' + random.nextInt(26)); break;
            // Nine digits only: "9" never occurs, and the server may rely on it.
            default: key += static_cast<char>('0' + random.nextInt(9)); break;
        }
    }
    return key;
}

std::string ToAscii(const std::string& text) {
    std::string ascii;
    for (char32_t c : base::DecodeUtf8(text)) ascii += c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

// A shorter key leaves the rest of its slot zero.
void CopyKey(std::uint8_t* slot, const std::string& key) {
    std::memcpy(slot, key.data(), std::min(key.size(), PacketBundle::keySlotSize));
}

}  // namespace

bool PacketBundle::IsSim(int nOpcode) {
    return std::ranges::find(sim, nOpcode) != sim.end();
}

bool PacketBundle::IsSpe(int nOpcode) {
    return std::ranges::find(spe, nOpcode) != spe.end();
}

std::size_t PacketBundle::HeaderSize(int nOpCode) {
    if (IsSim(nOpCode)) return simpleHeaderSize;
    if (IsSpe(nOpCode)) return specialHeaderSize;
    return fullHeaderSize;
}

std::string PacketBundle::m_s6RandomKey() {
    auto& keys = Keys();
    std::lock_guard lock(keys.mutex);
    if (!keys.random) {
        const auto millisecond = base::Clock::Default().LocalNow().Ticks() / 10'000 % 1'000;
        keys.random = std::make_unique<JRandom>(millisecond);
        keys.m_s6LastRandomKey = GetKeyRandom(*keys.random);
    }
    std::string key;
    do {
        key = GetKeyRandom(*keys.random);
    } while (key == keys.m_s6LastRandomKey);
    keys.m_s6LastRandomKey = key;
    return key;
}

bool PacketBundle::ToMsg(int nOpCode, const google::protobuf::MessageLite& data, Bytes& msg) {
    const Bytes body = PBConvert::toBytes(nOpCode, data);
    const std::size_t headerSize = HeaderSize(nOpCode);

    msg.assign(headerSize + body.size(), 0);
    BigEndian::WriteInt32(&msg[0], static_cast<std::int32_t>(body.size()));
    BigEndian::WriteInt32(&msg[4], nOpCode);
    if (headerSize == specialHeaderSize) {
        BigEndian::WriteInt32(&msg[8], m_nServerID.Get());
    } else if (headerSize == fullHeaderSize) {
        BigEndian::WriteInt32(&msg[8], m_nServerID.Get());
        BigEndian::WriteInt64(&msg[12], m_lPlayerID.Get());
        CopyKey(&msg[20], ToAscii(m_sPlayerKey.Get()));
        const std::string randomKey = m_s6RandomKey();
        std::memcpy(&msg[36], randomKey.data(), randomKeySize);
        CopyKey(&msg[42], ToAscii(m_sAccountLoginKey.Get()));
    }
    std::ranges::copy(body, msg.begin() + static_cast<std::ptrdiff_t>(headerSize));
    return true;
}

bool PacketBundle::ToObject(ByteView msg, int& nOpCode, std::shared_ptr<google::protobuf::MessageLite>& obj) {
    obj = nullptr;
    if (msg.size() < replyHeaderSize) {
        nOpCode = -1;
        return false;
    }
    const std::int32_t length = BigEndian::ReadInt32(&msg[0]);
    nOpCode = BigEndian::ReadInt32(&msg[4]);
    // The length comes from the peer: it is checked before it serves as a size.
    if (length < 0) throw ProtocolError(fmt::format("the reply declares a negative body length of {}", length));
    if (static_cast<std::size_t>(length) > msg.size() - replyHeaderSize) return false;
    obj = PBConvert::toObject(nOpCode, msg, replyHeaderSize, static_cast<std::size_t>(length));
    return true;
}

int PacketBundle::GetMsgLength(ByteView msg) {
    if (msg.size() < 4) throw ProtocolError(fmt::format("{} bytes hold no length", msg.size()));
    return BigEndian::ReadInt32(msg.data());
}

}  // namespace PELQ
