#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Application;
class GameObject;
struct InputEvent;

/// What a script needs of the game client beyond the engine: starting it again, moving its calendar and its server's,
/// and faults on the way to the server. The client's start-up provides it; a run without the client has none, and
/// the commands that need it fail.
class ClientControl {
public:
    /// `LoseReply` loses the reply to the next request sent; `LoseTouchReply` the reply to the first request sent
    /// once the next touch, key, text or jump is delivered, so that a request the game sends unasked in between does
    /// not take the loss.
    enum class NetFault { Down, Up, LoseReply, LoseTouchReply };

    virtual ~ClientControl() = default;
    /// The application of the client that the script drives: after one of the client's own commands it may be
    /// another.
    virtual Application& App() = 0;
    /// Starts the client again on the same profile and returns its new application.
    virtual Application& Restart() = 0;
    virtual void MoveCalendar(double seconds) = 0;
    virtual void SetNet(NetFault fault) = 0;
    /// Called before every command with its name; throws std::runtime_error to refuse it.
    virtual void BeforeCommand(std::string_view /*command*/) {}
    /// Called before each touch, key or text is delivered; may step the client until it is ready for one, as a
    /// player waits for a busy game.
    virtual void BeforeInput(const InputEvent& /*event*/) {}
    /// Called after each frame that the script steps, so that a client that runs elsewhere keeps pace with it and
    /// what the frame changed is noted.
    virtual void AfterFrame() {}
    /// Hands the command to the current client when that one runs in a process of its own, and says whether it did;
    /// the other process answers for it, its failure thrown as std::runtime_error.
    virtual bool Forward(std::string_view /*command*/, std::string_view /*argument*/) { return false; }
    /// Runs a command of the client's own, such as one that works its server or its store; false when it has no
    /// command of that name. Throws std::runtime_error when the command fails.
    virtual bool Run(std::string_view command, std::string_view argument) = 0;
};

/// How a script ended.
struct DriveResult {
    bool ok = true;
    std::string file;
    int line = 0;
    std::string message;
};

/// Runs a script of driving commands, one a line, against an application in the stepped mode. A target is a visible
/// text or a `/node/path`, where a part `KEY@@*` is the last child named KEY and a running number. Commands: `tap T`,
/// `drag T1 T2`, `type TEXT`, `key NAME`, `wait S`, `until T` (or `until T1
/// || T2`, until any shows), `expect T`, `refute T`, `shot FILE`, `tree`, `where T` (the point that a tap on T presses,
/// in window pixels from the upper-left corner), `include FILE`, `allow-error TEXT` (an error line containing TEXT is
/// expected), `answer PROMPT with BUTTON` (when the text PROMPT shows before a tap, a drag, typing or a key, or while
/// `until` waits, BUTTON is tapped first, for a prompt that may or may not come), and, with a client, `restart`, `clock
/// +S`, `clock at HH:MM [even|odd]` (on to the next such local time of day, on a day whose number in the year is even
/// or odd when one is given), `net down|up|lose-reply` (lose-reply: the reply to the first request that the next touch,
/// key, text or jump sends is lost) and the client's own commands. A failed command, an exception or an error line that
/// the script did not allow ends the run with its file and line, and a picture when one is asked for.
class DriveScript {
public:
    DriveScript(Application& app, ClientControl* client, std::ostream& out);

    /// Where the picture of a failure goes; none when empty.
    void SetFailurePicture(std::filesystem::path file) { failurePicture_ = std::move(file); }
    /// Called with the command's name after every command that went through, to look at the screen as it stands
    /// between two commands.
    void SetAfterCommand(std::function<void(std::string_view command)> look) { afterCommand_ = std::move(look); }
    DriveResult Run(std::string_view script, const std::string& file);
    DriveResult RunFile(const std::filesystem::path& file);

    /// A visible object that shows `target` or lies at `/target`, for tests.
    GameObject* FindVisible(std::string_view target) const;
    /// Seconds from now on to the next local time of day `HH:MM`, with ` even` or ` odd` on a day whose number in the
    /// year is so; a text that is no such time fails the script's line.
    double SecondsUntil(std::string_view when) const;

private:
    struct Failure {
        std::string message;
    };
    struct Answer {
        std::string prompt;
        std::string button;
    };

    DriveResult RunLines(std::string_view script, const std::string& file, int depth);
    void Execute(std::string_view command, std::string_view argument, const std::string& file, int depth);
    void Step(int frames);
    /// A press and a release at `point`, in window pixels.
    /// Hands an input event to the application once the client is ready for it.
    void Deliver(InputEvent event);
    void Tap(Vec2 point);
    /// Taps the answer of each prompt given to `answer` that shows.
    void AnswerPrompts();
    void CheckLog();
    /// The point to press on the target, in window pixels; throws Failure when it is off screen or covered.
    Vec2 PressPoint(std::string_view target) const;
    bool Visible(const GameObject& object) const;
    void Tree() const;
    /// Steps to the next frame drawn in areas, redraws it whole and writes both, with what differs, to `file`;
    /// throws Failure when a pixel differs.
    void Areas(std::string_view file);

    Application* app_;
    ClientControl* client_;
    std::ostream& out_;
    std::filesystem::path failurePicture_;
    std::function<void(std::string_view command)> afterCommand_;
    std::vector<std::string> allowed_;
    std::vector<Answer> answers_;
    std::vector<std::string> errors_;
};

}  // namespace engine
