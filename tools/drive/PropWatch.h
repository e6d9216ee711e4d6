#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Follows the total of one player prop that the client holds, frame by frame, for the driver's `watch` and `rises`:
/// every answer applied changes it in a frame of its own, so each change seen is one answer's.
class PropWatch {
public:
    /// The total of the player prop `id` that the client holds; nothing while it holds no player.
    static std::optional<std::int64_t> HeldTotal(const std::string& id);

    /// Starts following `prop` afresh.
    void Watch(std::string_view prop);
    /// Follows nothing, as after a restart or a switch of client.
    void Stop() { prop_.clear(); }
    /// Notes a change of the total since the last frame.
    void Note();
    /// Exactly `times` of the changes seen were rises by `amount`; throws otherwise, and when `prop` is not followed.
    void ExpectRises(const std::string& prop, std::int64_t amount, int times);

private:
    std::string prop_;
    std::optional<std::int64_t> total_;
    std::vector<std::int64_t> changes_;
};
