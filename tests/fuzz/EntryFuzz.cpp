// What the server's entry address receives. The first byte decides: even, the rest is posted as it came; odd, the
// next two bytes pick a request opcode and the rest is its body, framed under the keys of a player who is logged in,
// so that the input reaches the opcode's handler.
#include <memory>
#include <optional>
#include <vector>

#include "base/TemporaryFolder.h"
#include "protocol/Bytes.h"
#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"
#include "server/GameServer.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/server/FixtureRules.h"
#include "tests/server/TestClient.h"

namespace {

struct World {
    World() {
        clock.Stop();
        clock.SetUtcNow(base::DateTime(2024, 3, 5, 4, 0, 0));
        server = std::make_unique<PELQ::GameServer>(PELQ::GameServerOptions{folder.Path()}, rules, clock);
        player.emplace(server->Entry(), "fuzz");
        player->Enter();
#define CLOUDSTAIR_REQUEST_OPCODE(name, number) \
    if (std::string_view(#name).starts_with("CS")) requests.push_back(number);
        CLOUDSTAIR_OPCODES(CLOUDSTAIR_REQUEST_OPCODE)
#undef CLOUDSTAIR_REQUEST_OPCODE
    }

    base::TemporaryFolder folder;
    base::Clock clock;
    test::FixtureRules rules;
    std::unique_ptr<PELQ::GameServer> server;
    std::optional<test::TestClient> player;
    std::vector<int> requests;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Text(data, size);
    static World world;
    if (size < 3 || data[0] % 2 == 0) {
        world.player->PostBytes(PELQ::ByteView(data, size).subspan(size == 0 ? 0 : 1));
        return 0;
    }
    const int opcode = world.requests[(data[1] * 256U + data[2]) % world.requests.size()];
    // The frame of an empty body, with the input in its place.
    const auto empty = PELQ::PBConvert::Create(opcode);
    if (!empty) return 0;
    PELQ::Bytes frame = world.player->Frame(opcode, *empty);
    frame.insert(frame.end(), data + 3, data + size);
    PELQ::BigEndian::WriteInt32(&frame[0], static_cast<std::int32_t>(size - 3));
    world.player->PostBytes(frame);
    return 0;
}
