// Chat lines as the chat panel takes them: two answers to the same channel, the second compared with the first, and
// each line's sender, target and text shown as its row shows them.
#include "model/requests/NetChatUtil.h"
#include "protocol/schema/Social.pb.h"
#include "tests/fuzz/GameAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::Game& game = fuzz::Game::Fresh();
    // The first byte splits the rest into the two answers.
    const std::size_t split = 1 + data[0] % size;
    const std::size_t ends[] = {split, size};
    std::size_t from = 1;
    for (const std::size_t end : ends) {
        const auto answer = fuzz::Parsed<pb::SCChatGet>(data + from, end - from);
        from = end;
        if (!answer) continue;
        const auto show = [](std::int32_t, const std::vector<pb::ChatListItem>& lines) {
            for (const pb::ChatListItem& line : lines) {
                fuzz::Shown("[" + line.sendnickname() + "]:", 200);
                fuzz::Shown("对[" + line.baseinfo().targetnickname() + "]说:", 200);
                fuzz::Shown(line.baseinfo().chatcontent(), 420);
            }
        };
        PELQ::NetChatUtil::UpdateChat(game.channel, 0, show);
        game.channel.Answer(answer);
        FUZZ_CHECK(fuzz::Game::OwnPlayerUntouched());
    }
    return 0;
}
