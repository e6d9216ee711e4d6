/*
 * Starts a second client as a child process and keeps it in step with the driver by lines of text
 * over a socket pair. The driver sends `start`, `run` and `step`, and the child answers with `end`
 * or `stepped`; while a command runs in the child, the lead turns round, and the child sends
 * `frame` and `arm` for the driver to answer with `ok`. Whoever leads a frame sends its clock
 * reading and goes on without waiting. The answer is collected by Settle before the next message,
 * so at most one is ever owed.
 */
#include "tools/drive/SecondClient.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/frame/Application.h"
#include "engine/headless/DriveScript.h"
#include "tools/drive/PagePictures.h"

namespace {

/// Where the second client finds its socket.
constexpr int kChildSocket = 3;

/// The first word of a line, and the rest.
std::pair<std::string_view, std::string_view> Head(std::string_view line) {
    // Only the first blank splits, so `end 7 fail no page` gives `end` and `7 fail no page`, which
    // can be split again. Both views point into the caller's text, which has to outlive them.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

/// A text on one line.
std::string OneLine(std::string text) {
    // A line break inside a text would end its message early, and the remainder would be read as a
    // message of its own.
    for (char& character : text) {
        if (character == '\n' || character == '\r') character = ' ';
    }
    return text;
}

std::string PlayerWord(const std::optional<std::int64_t>& player) {
    // 0 stands for no player logged in; Await turns it back into nothing.
    return std::to_string(player.value_or(0));
}

}  // namespace

void DriveLine::Send(std::string_view line) {
    std::string bytes(line);
    bytes += '\n';
    // One send may take only part of the bytes, so the loop goes on from where the last one
    // stopped.
    for (std::size_t sent = 0; sent < bytes.size();) {
        // No SIGPIPE when the other end is gone: a failure to report instead.
        const ssize_t written = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw std::runtime_error("the other client's process is gone");
        sent += static_cast<std::size_t>(written);
    }
}

std::optional<std::string> DriveLine::Receive() {
    for (;;) {
        if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            // One read can bring several lines or a part of one; what follows the line break stays
            // for the next call. Half a line left when the other end closes is dropped.
            buffer_.erase(0, end + 1);
            return line;
        }
        if (socket_ < 0) return std::nullopt;
        char chunk[4096];
        const ssize_t read = ::recv(socket_, chunk, sizeof chunk, 0);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(read));
    }
}

void DriveLine::Close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

std::string ClockReading(const base::Clock& clock) {
    char steady[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so the other process gets the exact value.
    const auto written = std::to_chars(steady, steady + sizeof steady, clock.Seconds());
    return std::string(steady, written.ptr) + " " + std::to_string(clock.UtcNow().Ticks());
}

void SetClock(base::Clock& clock, std::string_view reading) {
    const auto [steadyText, utcText] = Head(reading);
    double steady = 0;
    const auto parsed = std::from_chars(steadyText.data(), steadyText.data() + steadyText.size(), steady);
    const auto utc = base::TryParse<std::int64_t>(utcText);
    if (parsed.ec != std::errc() || !utc) throw std::runtime_error("a clock reading that does not parse");
    // The steady time moves by the difference: at 10.0, a reading of 10.5 advances it by 0.5. The
    // calendar is then set outright, whatever the advance made of it.
    clock.Advance(base::FromSeconds(steady - clock.Seconds()));
    clock.SetUtcNow(base::DateTime(*utc));
}

SecondClient::SecondClient(const DriveClient::Options& options, base::Clock& clock, std::function<void()> follow,
                           std::function<void()> loseNextReply)
    : clock_(clock), follow_(std::move(follow)), loseNextReply_(std::move(loseNextReply)) {
    // Both ends close on exec. The copy that dup2 makes lacks that flag, but dup2 of a descriptor
    // onto itself changes nothing, so an end that already has the child's number gets its flag
    // cleared instead.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket for the second client");
    // Everything that the child needs is made before the fork: between fork and exec it may only make system calls.
    const std::string binary = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments{binary,
                                       "--follow",
                                       std::to_string(kChildSocket),
                                       "--profile",
                                       options.profile.string(),
                                       "--server",
                                       options.server,
                                       "--width",
                                       std::to_string(options.width),
                                       "--height",
                                       std::to_string(options.height),
                                       "--failure-picture",
                                       options.failurePicture.string()};
    if (!options.pagePictures.empty()) {
        arguments.emplace_back("--page-pictures");
        arguments.push_back(options.pagePictures.string());
    }
    // These pointers lead into the strings of `arguments`, which must not change from here to the
    // exec.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // A driver killed outright takes its second client with it; one that ends closes the socket, which does.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is not sent for a parent that ended before it was asked for; a changed
        // parent id shows that case.
        if (::getppid() != parent) ::_exit(127);
        // It keeps its socket and the standard streams alone: a copy of a connection of the driver's proxies or
        // server would keep that connection open after they close it, and its client would wait for ever.
        if (ends[1] == kChildSocket ? ::fcntl(ends[1], F_SETFD, 0) != 0 : ::dup2(ends[1], kChildSocket) < 0)
            ::_exit(127);
        if (::close_range(kChildSocket + 1, ~0U, 0) != 0) ::_exit(127);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    line_.emplace(ends[0]);
    if (pid_ < 0) throw std::runtime_error("the second client did not start");
    try {
        line_->Send("start " + ClockReading(clock_));
        if (const std::string rest = Await("end"); rest != "ok") throw std::runtime_error(rest);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the child has to be ended
        // and reaped here.
        Stop();
        throw;
    }
}

SecondClient::~SecondClient() {
    Stop();
}

void SecondClient::Stop() {
    // Closing the socket comes first, as it is what makes the child's loop in Follow end.
    line_.reset();
    if (pid_ <= 0) return;
    // It ends once it reads the closed socket, after its frame in hand; one that hangs is killed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The result is 0 only while the child still runs; once it has ended, this same call reaps it.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
}

void SecondClient::Run(std::string_view line) {
    // A `stepped` still owed has to be read first, or Await would meet it in place of `end` and
    // throw.
    Settle();
    line_->Send("run " + ClockReading(clock_) + " " + std::string(line));
    const std::string rest = Await("end");
    if (rest == "ok") return;
    // The answer `end 7 fail no page` arrives here as `fail no page` and is thrown as `no page`.
    throw std::runtime_error(rest.starts_with("fail ") ? rest.substr(5) : rest);
}

void SecondClient::Stepped() {
    Settle();
    // Nothing waits here, so both processes can work on their frames at the same time. Errors of
    // the child's frame and a change of its player become known only at the next Settle.
    line_->Send("step " + ClockReading(clock_));
    stepping_ = true;
}

void SecondClient::Settle() {
    // The flag is cleared before the wait, so that a failed wait is not repeated for an answer
    // that will not come.
    if (!std::exchange(stepping_, false)) return;
    Await("stepped");
}

// Serves the child's requests until the answer of the given kind comes, and takes the player's id
// from its first word. A command that steps many frames thus drives this process from inside the
// loop.
std::string SecondClient::Await(std::string_view kind) {
    for (;;) {
        const auto message = line_->Receive();
        if (!message) throw std::runtime_error("the second client stopped");
        const auto [head, rest] = Head(*message);
        if (head == "error") {
            // Checked by the script as the driver's own errors are.
            base::LogError("the second client: " + std::string(rest));
        } else if (head == "frame") {
            // The child leads this frame, so its time is taken over before the driver's own client
            // follows.
            SetClock(clock_, rest);
            follow_();
            line_->Send("ok");
        } else if (head == "arm") {
            loseNextReply_();
            line_->Send("ok");
        } else if (head == kind) {
            const auto [player, after] = Head(rest);
            const auto id = base::TryParse<std::int64_t>(player);
            player_ = id && *id != 0 ? id : std::nullopt;
            return std::string(after);
        } else {
            throw std::runtime_error("the second client said " + *message);
        }
    }
}

void DriverLink::Stepped() {
    // Waits for the driver to finish the frame before, so that the child never runs more than one
    // frame ahead.
    Settle();
    line_.Send("frame " + ClockReading(clock_));
    stepping_ = true;
}

void DriverLink::Settle() {
    if (!std::exchange(stepping_, false)) return;
    const auto answer = line_.Receive();
    if (!answer) throw std::runtime_error("the driver is gone");
    if (*answer != "ok") throw std::runtime_error("the driver said " + *answer);
}

void DriverLink::LoseNextReply() {
    Settle();
    line_.Send("arm");
    // The flag makes Settle wait for the `ok` at once, so the loss is armed by the time this
    // returns and the request goes out.
    stepping_ = true;
    Settle();
}

int DriveClient::Follow(int socket, Options options) {
    base::Clock& clock = base::Clock::Default();
    // The clock is stopped and set to the driver's reading before the client is built, so that the
    // client begins at the driver's time.
    clock.Stop();
    DriveLine line(socket);
    const auto start = line.Receive();
    if (!start || !start->starts_with("start ")) return 1;
    SetClock(clock, start->substr(6));
    // An error of a frame that the driver's client leads is handed to the driver, which checks it as its own; one of
    // a command run here, the script here checks.
    std::mutex mutex;
    std::vector<std::string> errors;
    bool following = false;
    // Declared after the lock, the list and the flag that it uses, so that it is destroyed before
    // them.
    const base::LogListener listener([&](const base::LogEntry& entry) {
        if (entry.kind != base::LogKind::Error && entry.kind != base::LogKind::Exception) return;
        const std::lock_guard lock(mutex);
        if (following) errors.push_back(OneLine(entry.message));
    });
    DriverLink link(line, clock);
    options.link = &link;
    DriveClient client(options);
    engine::DriveScript driver(client.App(), &client, std::cout);
    driver.SetFailurePicture(options.failurePicture);
    const auto pictures = PagePictures::Attach(driver, client, options.pagePictures);
    // If building the client stepped a frame, its `ok` is still to come, and the loop below would
    // reject it as an unknown message. The same holds after each command.
    link.Settle();
    line.Send("end " + PlayerWord(client.LoggedInPlayer()) + " ok");
    while (const auto message = line.Receive()) {
        const auto [head, rest] = Head(*message);
        if (head == "step") {
            SetClock(clock, rest);
            {
                const std::lock_guard lock(mutex);
                following = true;
            }
            client.App().RunFrame();
            std::vector<std::string> found;
            {
                const std::lock_guard lock(mutex);
                // Ended under the same lock that takes the list, so that no error slips in between
                // and is sent with a later frame.
                following = false;
                found = std::exchange(errors, {});
            }
            // Errors go before `stepped`, as Await stops reading there; the driver has thus logged
            // them when its Settle returns.
            for (const std::string& error : found) line.Send("error " + error);
            line.Send("stepped " + PlayerWord(client.LoggedInPlayer()));
        } else if (head == "run") {
            // From `run 12.5 900 expect Some Page`, 12.5 and 900 are the clock reading, and the
            // command keeps its own blanks.
            const auto [steady, after] = Head(rest);
            const auto [utc, command] = Head(after);
            SetClock(clock, std::string(steady) + " " + std::string(utc));
            const engine::DriveResult result = driver.Run(command, "second client");
            link.Settle();
            std::cout.flush();
            // The driver names the line itself.
            std::string failure = result.message;
            if (const std::string named = std::string(command) + ": "; failure.starts_with(named))
                failure.erase(0, named.size());
            line.Send("end " + PlayerWord(client.LoggedInPlayer()) + (result.ok ? " ok" : " fail " + OneLine(failure)));
        } else {
            throw std::runtime_error("the driver said " + *message);
        }
    }
    // The loop ends when the driver closes its socket, which is the normal end of the run.
    return 0;
}
