// Reply frames as the client reads them off HTTP, and the same bytes as the TCP channel's stream, split where the
// first byte says.
#include <memory>

#include "protocol/PBConvert.h"
#include "protocol/PacketBundle.h"
#include "protocol/ProtocolError.h"
#include "protocol/TcpFrameReader.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Text(data, size);
    const PELQ::ByteView bytes(data, size);
    try {
        int opcode = 0;
        std::shared_ptr<google::protobuf::MessageLite> message;
        if (PELQ::PacketBundle::ToObject(bytes, opcode, message) && message) {
            // What was read can be written again.
            PELQ::PBConvert::toBytes(opcode, *message);
        }
    } catch (const PELQ::ProtocolError&) {
    }
    PELQ::TcpFrameReader reader;
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    try {
        reader.Feed(bytes.subspan(0, split), [](PELQ::Packet) {});
        reader.Feed(bytes.subspan(split), [](PELQ::Packet) {});
    } catch (const PELQ::ProtocolError&) {
    }
    return 0;
}
