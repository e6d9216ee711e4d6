// cloudstair-drive: runs a script of taps, drags, typing and checks against the client in the stepped mode.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <CLI/CLI.hpp>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/headless/DriveScript.h"
#include "engine/headless/WidgetBench.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "tools/drive/DriveClient.h"
#include "tools/drive/PagePictures.h"
#include "tools/drive/Soak.h"

// SDL asks the session bus about input methods; with no bus there, libdbus keeps the buffer of its failed attempt
// for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name, hence the C linkage; a build without the
    // sanitizer has no use for it. The rule drops leak reports whose stack passes through libdbus,
    // whatever their cause, while leaks elsewhere are still reported.
    return "leak:libdbus-1.so\n";
}

namespace {

// Filled from the command line in main and then read by the one run that is chosen; a default
// holds when its option is omitted. The mode is not stored as such: main tells it from `follow`,
// `templateFile`, `soakSteps` and `script`, so the defaults of these four must stay values that
// mean "not given".
struct Options {
    std::string script;
    std::string profile;
    std::string server;
    std::string templateFile;
    // Added to the templates in the order of the command line.
    std::vector<std::string> styles;
    // A relative path, so without the option the picture lands in the working directory.
    std::string failurePicture = "drive-failure.png";
    std::string pagePictures;
    // Opens a window for a template run only; main refuses it for the soak and for a client
    // script.
    bool window = false;
    // 0 means no soak; the option itself accepts positive numbers only.
    int soakSteps = 0;
    // Printed when a soak fails, so that the same seed can be given again.
    std::uint64_t seed = 1;
    // Reaches the soak turned round, as `loseReplies`: replies may be lost unless this is set.
    bool keepReplies = false;
    bool untilEveryPage = false;
    bool traceSoak = false;
    int width = 640;
    int height = 1136;
    /// The socket to the driver, for a script's second client.
    int follow = -1;
};

/// The script's commands, one a line, for --help.
constexpr const char* kCommands = R"(A script has one command a line; a target is a visible text or a /node/path.
  tap T, drag T1 T2, type TEXT, key NAME      touch and type on the screen
  wait S, until T, expect T, refute T         step S seconds, step until T shows, check T now
  until T1 || T2 ...                          step until any of them shows
  until-gone T                                step until T no longer shows
  ~PART as a target                           any visible text that holds PART, such as a line of it
  /path/KEY@@*/rest as a target               the last page opened under KEY and a running number
  shot FILE, tree                             a picture of the screen, the visible paths and texts
  where T                                     the window pixel that a tap on T presses
  bounds T                                    the window pixels that T covers, seen or covered: left top
                                              right bottom
  areas FILE                                  the next frame drawn in areas beside its whole redraw and
                                              what differs (in red; the areas outlined), failing if a pixel does
  include FILE, allow-error TEXT              run another script, expect error lines holding TEXT
  answer PROMPT with BUTTON                   tap BUTTON whenever PROMPT shows before a touch or in an until
  restart                                     start the current client again on its profile
  clock +S                                    move the calendar of client and server S seconds on
  clock at HH:MM [even|odd]                   move it on to the next local time of day HH:MM, on a day whose
                                              number in the year is even or odd when one is given
  net down|up                                 cut the current client's network, or mend it
  net lose-reply                              lose the reply to the first request that the next tap, drag,
                                              typing, key or action sends (not one the game sent unasked before)
  client first|second                         drive the other client; both run side by side on the one clock,
                                              the second from its login page when first taken
  server restart, server set NAME VALUE       start the local server again, with a setting changed
  server publish TABLE KEY VALUE              offer a changed data table for download
  server grant [--player NAME] WHAT ...       write a grant into the server's store for the current client's
                                              player (or the last logged in), or NAME; a logged-in client sees all
                                              but a mail (which its tick pull brings) only at its next login, and
                                              until its restart or return-to-login a command that reads its
                                              screen, or leaves it for the other client, fails:
    server grant prop ID COUNT                the total of a player prop (coin, ruby, menpai_id, ...)
    server grant level N                      the player level, with no experience towards the next
    server grant good ID COUNT                the count of a stack of goods
    server grant equip ID [COUNT]             new pieces of equipment, with their skills
    server grant hero ID [LEVEL [STAR]]       a new hero with its skills, or the one held raised
    server grant vip N                        the donation total of VIP level N
    server grant mail TITLE REWARDS           a mail, rewards as class,prop,object,count joined by #
  store paid|failed|canceled|silent           how the desktop store answers the next purchases
  pay ID, await-grant                         buy recharge item ID, step until a verified grant is on its way
  return-to-login                             tear the current client down to a fresh login
  opened URL, refute-secrets                  the last address opened; no secret in the log or profiles
  action TYPE PARAM...                        run a jump-to action as a table row names it
  watch PROP, rises PROP AMOUNT TIMES         record each change of a player prop's total the client holds;
                                              exactly TIMES of them were rises by AMOUNT
  agree PROP                                  step until the client holds the server's total of PROP
  state time-scale|music|clip VALUE           the game clock's scale, the music's or the effects' volume)";

std::string ReadScript(const std::string& script) {
    // Standard input is read to its end before the first command runs, so a script cannot be fed
    // line by line in answer to what the run prints.
    if (script == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const auto text = base::ReadFile(script);
    // Only a failed read throws here; an empty text goes on to the driver as a script without
    // commands.
    if (!text) throw std::runtime_error("cannot read the script " + script);
    return *text;
}

/// Runs the script against one template, as the widget tests do.
int RunTemplate(const Options& options) {
    engine::WidgetBench::Register();
    base::Clock clock;
    // With the clock stopped, the time that the machine takes over a frame does not count as time
    // in the scene.
    clock.Stop();
    engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.headless = !options.window;
    const auto window = engine::Window::Open(windowOptions);
    const auto fonts = engine::FreeTypeTextEngine::Open();
    const auto assets = engine::PackedAssetStore::BuiltIn();
    // The application is given bare pointers to the window, its renderer, the fonts, the assets
    // and the clock. All of them are declared before it, because locals are destroyed in reverse
    // order and the application has to go first.
    engine::Application app({window.get(), &window->GetRenderer(), fonts.get(), &assets, &clock});
    // The game's look: dark panels on rice paper.
    app.GetPainter().SetClearColor({0x1B, 0x22, 0x26, 255});
    // The switch is at 9 to 16, which is 0.5625. The default 640 by 1136 gives about 0.5634 and so
    // 1; 720 by 1280 gives exactly 0.5625, which is not greater, and so 0, as does any narrower
    // window.
    app.GetScene().SetMatchWidthOrHeight(
        static_cast<float>(options.width) / static_cast<float>(options.height) > 0.5625F ? 1.0F : 0.0F);
    engine::Templates templates(app);
    // The sheets go in before the template is parsed. The first one that cannot be read ends the
    // run, so a script is never checked against a template that lacks part of its styles.
    for (const std::string& styles : options.styles) {
        const auto text = base::ReadFile(styles);
        if (!text) throw std::runtime_error("cannot read the style sheet " + styles);
        templates.AddStyles(*text, styles);
    }
    const auto text = base::ReadFile(options.templateFile);
    if (!text) throw std::runtime_error("cannot read the template " + options.templateFile);
    const auto prototype = templates.Parse(*text, options.templateFile);
    // Parsing gives a prototype outside the scene; what the script touches is this copy of it.
    app.GetScene().Copy(*prototype);
    // One step runs before the script starts, so that its first command meets a scene that has
    // already been through a frame.
    app.Step();

    // There is no game client behind a template, so the driver gets null where RunClient passes
    // one.
    engine::DriveScript driver(app, nullptr, std::cout);
    driver.SetFailurePicture(options.failurePicture);
    const engine::DriveResult result = driver.Run(ReadScript(options.script), options.script);
    if (result.ok) return 0;
    // The file is taken from the result and not from the options, because an include may have put
    // the failing command in another script than the one named on the command line.
    std::cerr << result.file << ":" << result.line << ": " << result.message << "\n";
    return 1;
}

/// Runs the script against the real client and server.
int RunClient(const Options& options) {
    // Declared before the driver and the pictures, which both refer to the client, so that it is
    // destroyed after them.
    DriveClient client({.profile = options.profile,
                        .server = options.server,
                        .width = options.width,
                        .height = options.height,
                        .failurePicture = options.failurePicture,
                        .pagePictures = options.pagePictures});
    engine::DriveScript driver(client.App(), &client, std::cout);
    driver.SetFailurePicture(options.failurePicture);
    // Attached before the run, so that the first pages are not missed, and kept in a variable
    // although nothing reads it: dropping the result would destroy it at once instead of after the
    // script.
    const auto pictures = PagePictures::Attach(driver, client, options.pagePictures);
    const engine::DriveResult result = driver.Run(ReadScript(options.script), options.script);
    if (result.ok) return 0;
    std::cerr << result.file << ":" << result.line << ": " << result.message << "\n";
    return 1;
}

/// Runs the soak against the real client and server.
int RunSoak(const Options& options) {
    // No failure picture is passed on, since this function saves its own below, and no folder for
    // page pictures, since the parser refuses that option together with --soak.
    DriveClient client(
        {.profile = options.profile, .server = options.server, .width = options.width, .height = options.height});
    // The soak writes to standard output while the failure below goes to standard error, so a long
    // trace can be sent elsewhere without hiding the verdict.
    Soak soak(client,
              {.steps = options.soakSteps,
               .seed = options.seed,
               .loseReplies = !options.keepReplies,
               .untilEveryPage = options.untilEveryPage,
               .trace = options.traceSoak},
              std::cout);
    const Soak::Result result = soak.Run();
    if (result.ok) return 0;
    std::cerr << "soak, seed " << options.seed << ", step " << result.step << ": " << result.message << "\n";
    // A client without a renderer has nothing to take a picture from; the message and the exit
    // code are then all that a failure leaves.
    if (client.App().GetRenderer()) {
        // The order matters: the redraw is asked for first, the step then runs a frame, and only
        // after that is the picture saved, so that it shows the state at the failure rather than
        // an earlier frame.
        client.App().Redraw();
        client.App().Step();
        client.App().GetRenderer()->SavePng(options.failurePicture);
    }
    return 1;
}

}  // namespace

// Declares the options and then hands over to a closure that picks one of four runs. The first
// that applies wins: a script's second client, a template, the soak, and last a script against the
// client.
int main(int argc, char** argv) {
    CLI::App cli("Runs a script of taps, drags, typing and checks against the client, without a window.",
                 "cloudstair-drive");
    // Puts the script commands at the end of --help, so a new command has to be added to that text
    // to be found there.
    cli.footer(kCommands);
    Options options;
    // Not marked as required, because the soak and --follow run without a script. A missing one is
    // reported further down, once the mode is known.
    auto* script = cli.add_option("SCRIPT", options.script, "The script, or - for standard input");
    // The option is kept in a variable so that the ones below can be tied to it. Giving both a
    // script and --soak is refused by the parser, and so is a step count of 0, which would look
    // like no soak at all.
    auto* soak = cli.add_option("--soak", options.soakSteps,
                                "Instead of a script, this many random steps with faults, and a new login at the end")
                     ->check(CLI::PositiveNumber)
                     ->excludes(script);
    // Tied to --soak, so that a seed without a soak is an error instead of being ignored without a
    // word; the other soak flags are tied in the same way.
    cli.add_option("--seed", options.seed, "The soak's seed")->needs(soak);
    cli.add_flag("--keep-replies", options.keepReplies,
                 "The soak loses no reply, so that the client must end with what a new login gives")
        ->needs(soak);
    cli.add_flag("--until-every-page", options.untilEveryPage,
                 "The soak stops stepping once every page that a tap can open has opened")
        ->needs(soak);
    cli.add_flag("--trace", options.traceSoak, "The soak writes a line for each tap and each disturbance")->needs(soak);
    cli.add_option("--profile", options.profile, "The client's profile folder; a fresh one when omitted");
    cli.add_option("--server", options.server, "The game server's address instead of a fresh local one");
    cli.add_option("--template", options.templateFile, "Runs one template file instead of the client");
    // An option bound to a vector would otherwise go on taking the words after it. With these
    // settings "--styles a.css run.txt" takes a.css alone and leaves run.txt to be the script, and
    // a repeated --styles adds to the list instead of replacing it.
    cli.add_option("--styles", options.styles, "A style sheet for --template; may be given more than once")
        ->type_size(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // The bounds keep both sides above 0, which RunTemplate needs, as it divides the width by the
    // height.
    cli.add_option("--width", options.width, "Window pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", options.height, "Window pixels")->check(CLI::Range(64, 8192));
    cli.add_flag("--window", options.window,
                 "Draws in a real window (on a display, or under Xvfb) instead of off screen");
    cli.add_option("--failure-picture", options.failurePicture, "Where the picture of a failure goes");
    cli.add_option("--page-pictures", options.pagePictures,
                   "A folder that takes one picture of each page the script reaches, unless it holds one already")
        ->excludes(soak);
    // How the driver starts a script's second client, in a process of its own.
    cli.add_option("--follow", options.follow)->group("");
    // The options still hold their defaults here. They are filled when the command line is parsed,
    // so code that depends on them belongs inside the closure.
    return base::RunProgram(cli, argc, argv, [&] {
        // 0 is a valid descriptor, so the test is for at least 0 and -1 stands for none.
        if (options.follow >= 0) {
            return DriveClient::Follow(options.follow, {.profile = options.profile,
                                                        .server = options.server,
                                                        .width = options.width,
                                                        .height = options.height,
                                                        .failurePicture = options.failurePicture,
                                                        .pagePictures = options.pagePictures});
        }
        // Stands before the checks on `window`, since a template is the run that may have one.
        if (!options.templateFile.empty()) return RunTemplate(options);
        if (options.soakSteps > 0) {
            // Refused rather than ignored, so that nobody waits for a window that will not open.
            if (options.window) throw std::runtime_error("--window serves --template; the soak runs off screen");
            return RunSoak(options);
        }
        // Reached when no other mode was asked for, so a script is all that is left to run. The
        // "-" for standard input is not empty and passes.
        if (options.script.empty()) throw std::runtime_error("a SCRIPT or --soak is needed");
        if (options.window) throw std::runtime_error("--window serves --template; the client is driven off screen");
        return RunClient(options);
    });
}
