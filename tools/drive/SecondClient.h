#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "base/Clock.h"
#include "tools/drive/DriveClient.h"

/// One end of the socket between the driver and its second client: lines of text each way.
class DriveLine {
public:
    explicit DriveLine(int socket) : socket_(socket) {}
    ~DriveLine() { Close(); }
    DriveLine(const DriveLine&) = delete;
    DriveLine& operator=(const DriveLine&) = delete;

    /// Throws std::runtime_error when the other end is gone.
    void Send(std::string_view line);
    /// The next line; none once the other end has closed.
    std::optional<std::string> Receive();
    /// Closes this end, which the other end reads as the last line.
    void Close();

private:
    int socket_;
    std::string buffer_;
};

/// The clock as one process hands it to the other, "STEADY UTC", and the clock set to such a reading.
std::string ClockReading(const base::Clock& clock);
void SetClock(base::Clock& clock, std::string_view reading);

/// The script's second client, which runs in a process of its own (the client's managers are one a process): this
/// same program, started with `--follow`, on a clock that the driver's sets. Every frame that either client runs
/// the other runs too before the script goes on: while the first is driven the second follows its frames, and while
/// the second is driven the first follows the second's. Closing the socket, or the driver's end, ends the process.
class SecondClient {
public:
    /// `options` are those of the second client: its profile, the server's address as it reaches it (through its
    /// own proxy), its shape and the picture of its failure. `follow` runs one frame of the driver's client, on the
    /// clock as the second set it; `loseNextReply` arms the second client's proxy. Returns once the second client has
    /// started and shows its login page.
    SecondClient(const DriveClient::Options& options, base::Clock& clock, std::function<void()> follow,
                 std::function<void()> loseNextReply);
    ~SecondClient();
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    /// Runs one line of a script in the second client, while the driver's client follows its frames; throws
    /// std::runtime_error with its failure. Its printing goes to the standard output that both share.
    void Run(std::string_view line);
    /// The driver's client ran a frame: the second runs it too, meanwhile.
    void Stepped();
    /// Waits until the second client has run every frame handed to it.
    void Settle();
    /// The player whom the second client is logged in as.
    std::optional<std::int64_t> Player() const { return player_; }

private:
    /// Reads until the line of `kind` comes, following the frames that the second client leads in between, and
    /// gives what follows the player on it.
    std::string Await(std::string_view kind);
    void Stop();

    base::Clock& clock_;
    std::function<void()> follow_;
    std::function<void()> loseNextReply_;
    pid_t pid_ = -1;
    std::optional<DriveLine> line_;
    bool stepping_ = false;
    std::optional<std::int64_t> player_;
};

/// The second client's end of the socket: hands each frame that it runs while driven to the driver, whose client
/// runs it too.
class DriverLink {
public:
    DriverLink(DriveLine& line, const base::Clock& clock) : line_(line), clock_(clock) {}

    /// A frame was run: the driver's client runs it, meanwhile.
    void Stepped();
    /// Waits until the driver's client has run every frame handed to it.
    void Settle();
    /// The driver's proxy for this client loses the reply to the next request.
    void LoseNextReply();

private:
    DriveLine& line_;
    const base::Clock& clock_;
    bool stepping_ = false;
};
