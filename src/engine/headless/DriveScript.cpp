/*
 * Plays a text script against an application frame by frame and reports the first line that fails.
 * Run listens to the log, RunLines cuts the script into commands, and Execute carries each one
 * out, finding its target with FindVisible or PressPoint and moving time on with Step. Trouble
 * travels as a thrown Failure, which RunLines turns into a result with file and line. Logged
 * errors gather in errors_ and fail the command during which they came. The application is held by
 * pointer because a restart or a client command may put another in its place.
 */
#include "engine/headless/DriveScript.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/assets/ImageCodec.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"

namespace engine {

namespace {

// Seconds, but the waiting loops multiply it by the target frame rate and count frames: at 30
// frames a second they give up after 9000 frames, however long those take in real time.
constexpr double kUntilLimit = 300;

// The middle of the object's rectangle in scene units, taken through its transform so that it
// holds for a moved, scaled or turned object. Input needs pixels, so callers convert it with
// UnitsToPixels.
Vec2 Centre(const GameObject& object) {
    const Rect rect = object.LocalRect();
    return object.LocalToWorld().Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

float GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        for (const CanvasGroup* group : node->GetAll<CanvasGroup>()) {
            if (group->Enabled()) alpha *= group->Alpha();
        }
    }
    return alpha;
}

// A label inside a button and the button around it count as one target, whichever of the two is
// hit.
bool Related(const GameObject& a, const GameObject& b) {
    return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}

/// Whether a tap on `hit` reaches what a tap on `target` would: the same object, or the same handler above both.
bool Reaches(GameObject& hit, GameObject& target) {
    if (Related(hit, target)) return true;
    for (const PointerKind kind : {PointerKind::Click, PointerKind::Down}) {
        GameObject* handler = EventSystem::Climb(kind, &target);
        // Two objects without a handler would both give null, so the null check keeps them from
        // passing as the same one.
        if (handler && handler == EventSystem::Climb(kind, &hit)) return true;
    }
    return false;
}

// Puts a parent before its children, which gives Tree its order of lines.
void Collect(GameObject& object, std::vector<GameObject*>& into) {
    into.push_back(&object);
    for (GameObject* child : object.Children()) Collect(*child, into);
}

}  // namespace

DriveScript::DriveScript(Application& app, ClientControl* client, std::ostream& out)
    : app_(&app), client_(client), out_(out) {}

DriveResult DriveScript::RunFile(const std::filesystem::path& file) {
    const auto text = base::ReadFile(file);
    if (!text) return {false, file.string(), 0, "cannot read the script"};
    return Run(*text, file.string());
}

DriveResult DriveScript::Run(std::string_view script, const std::string& file) {
    // One listener serves the whole run, included files too, since these go through RunLines and
    // not through Run.
    const base::LogListener listener([this](const base::LogEntry& entry) {
        if (entry.kind == base::LogKind::Error || entry.kind == base::LogKind::Exception)
            errors_.push_back(entry.message);
    });
    DriveResult result = RunLines(script, file, 0);
    if (!result.ok && !failurePicture_.empty()) {
        if (Renderer* renderer = app_->GetRenderer()) {
            // Steps the application directly: DriveScript::Step would check the log and could
            // throw a Failure here, where no RunLines is left to catch it.
            app_->Redraw();
            app_->Step();
            renderer->SavePng(failurePicture_);
        }
    }
    return result;
}

DriveResult DriveScript::RunLines(std::string_view script, const std::string& file, int depth) {
    int number = 0;
    for (const std::string& raw : base::Split(script, "\n")) {
        ++number;
        const std::string_view line = base::Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t space = line.find(' ');
        // Without a blank, find gives npos and substr takes the whole line as the command.
        const std::string_view command = line.substr(0, space);
        const std::string_view argument = space == std::string_view::npos ? "" : base::Trim(line.substr(space + 1));
        try {
            Execute(command, argument, file, depth);
            // Catches errors logged by a command that steps no frame, or after its last step.
            CheckLog();
            if (afterCommand_) afterCommand_(command);
        } catch (const Failure& failure) {
            return {false, file, number, std::string(line) + ": " + failure.message};
        } catch (const DriveResult& inner) {
            // A failed include throws its finished result, which passes through unchanged so that
            // the report names the line in the included file and not the include command.
            return inner;
        } catch (const std::exception& error) {
            return {false, file, number, std::string(line) + ": " + error.what()};
        }
    }
    return {};
}

void DriveScript::CheckLog() {
    // Takes the errors out before judging them, so that each is judged once, even when the loop
    // below throws. The clear is needed because a moved-from vector has no promised content.
    const auto errors = std::move(errors_);
    errors_.clear();
    for (const std::string& error : errors) {
        bool announced = false;
        // An allowed text matches anywhere in the message and stays allowed for every later line.
        for (const std::string& allowed : allowed_) announced = announced || error.find(allowed) != std::string::npos;
        if (!announced) throw Failure{"unexpected error: " + error};
    }
}

void DriveScript::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app_->Step();
        if (client_) client_->AfterFrame();
        // Checked after each frame, so that a long wait stops at the frame that logged the error.
        CheckLog();
    }
}

// Compares a frame drawn in areas with a whole redraw of the same state. No step runs between the
// two reads, so a difference comes from the drawing and not from the game moving on.
void DriveScript::Areas(std::string_view file) {
    Renderer* renderer = app_->GetRenderer();
    if (!renderer) throw Failure{"this run draws nothing"};
    Painter& painter = app_->GetPainter();
    for (int frame = 0;; ++frame) {
        if (frame >= kUntilLimit * app_->TargetFrameRate()) throw Failure{"no frame was drawn in areas within 300 s"};
        const long long drawn = app_->FramesDrawn();
        Step(1);
        // A step may draw nothing and leave the statistics of an older frame, so the count of
        // drawn frames must have grown as well.
        if (app_->FramesDrawn() > drawn && painter.LastStats().areas > 0) break;
    }
    // Copies, taken before the second Draw, so that the report below still describes the frame
    // drawn in areas.
    const std::vector<PixelRect> areas = painter.LastAreas();
    const long long redrawn = painter.LastStats().pixels;
    Image inAreas;
    Image whole;
    if (!renderer->ReadPixels(inAreas)) throw Failure{"the frame could not be read"};
    painter.Draw(*renderer, true);
    if (!renderer->ReadPixels(whole)) throw Failure{"its whole redraw could not be read"};

    // Three pictures side by side: the frame as drawn in its areas, its whole redraw, and the whole redraw dimmed
    // with the areas outlined in white and every pixel that differs in red.
    const int width = whole.width;
    const int height = whole.height;
    Image sheet{.width = width * 3, .height = height, .pixels = {}};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(height));
    constexpr std::uint32_t kWhite = 0xFFFFFFFFU;
    constexpr std::uint32_t kRed = 0xFF0000FFU;
    long long differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            // The sheet is three pictures wide, so its rows start at other offsets than those of
            // the sources. With a width of 100, pixel (5, 2) is at 205 in a source and at 605, 705
            // and 805 in the sheet.
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width);
            const std::uint32_t a = inAreas.pixels[at];
            const std::uint32_t b = whole.pixels[at];
            sheet.pixels[row + static_cast<std::size_t>(x)] = a;
            sheet.pixels[row + static_cast<std::size_t>(width + x)] = b;
            if (a != b) ++differing;
            // The shift divides each channel by four, and the mask drops the bits that slid in
            // from the channel above: 0xFF804020 becomes 0xFF201008, with alpha set back to full.
            sheet.pixels[row + static_cast<std::size_t>(2 * width + x)] =
                a != b ? kRed : 0xFF000000U | ((b >> 2) & 0x003F3F3FU);
        }
    }
    for (const PixelRect& area : areas) {
        const auto mark = [&](int x, int y) {
            // An area may reach past the picture; writing there would hit another row or leave the
            // buffer.
            if (x < 0 || y < 0 || x >= width || y >= height) return;
            auto& pixel = sheet.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                                       static_cast<std::size_t>(2 * width + x)];
            // Red stays on top, so that an outline does not hide a differing pixel.
            if (pixel != kRed) pixel = kWhite;
        };
        for (int x = area.x; x < area.x + area.width; ++x) {
            mark(x, area.y);
            // The far edge is the last row inside the area: y 10 with height 5 marks rows 10 and
            // 14.
            mark(x, area.y + area.height - 1);
        }
        for (int y = area.y; y < area.y + area.height; ++y) {
            mark(area.x, y);
            mark(area.x + area.width - 1, y);
        }
    }
    // Saved before the check for differences, so that the picture exists when the command fails.
    if (!WritePng(std::filesystem::path(file), sheet)) throw Failure{"the picture could not be saved"};
    out_ << "areas " << areas.size() << " redrawn, " << redrawn << " of " << static_cast<long long>(width) * height
         << " pixels; " << differing << " differ from the whole redraw\n";
    if (differing > 0) throw Failure{std::to_string(differing) + " pixels differ from the whole redraw"};
}

// Judges an object by its centre alone: one whose centre lies off screen or outside a clip counts
// as hidden even if an edge of it shows.
bool DriveScript::Visible(const GameObject& object) const {
    if (!object.Drawn() || GroupAlpha(object) <= 0.01F) return false;
    const Vec2 screen = app_->GetScene().ScreenSize();
    const Vec2 centre = Centre(object);
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
    // Outside a clipping ancestor, such as the viewport of a list, it cannot be seen.
    for (const GameObject* node = object.Parent(); node; node = node->Parent()) {
        const auto clip = node->Get<Clip>();
        if (!clip || !clip->Enabled()) continue;
        // The clip's rectangle is in its own space, so the centre is taken back through the
        // inverse transform before the test.
        const Vec2 local = node->LocalToWorld().Inverse().Apply(centre);
        if (!node->LocalRect().Contains(local)) return false;
    }
    return true;
}

namespace {

/// A path whose part "KEY@@*" stands for a box or page opened under a running number ("RewardPage@@3"): the
/// last such child of its parent, in tree order, with the rest of the path below it.
GameObject* FindNumbered(const Scene& scene, std::string_view path) {
    const std::size_t star = path.find("@@*");
    if (star == std::string_view::npos) return scene.Find(path).Get();
    const std::size_t slash = path.rfind('/', star);
    if (slash == std::string_view::npos || slash == 0) return nullptr;
    GameObject* parent = scene.Find(path.substr(0, slash)).Get();
    if (!parent) return nullptr;
    const std::string_view prefix = path.substr(slash + 1, star + 2 - slash - 1);
    const std::string_view rest = path.substr(std::min(path.size(), star + 4));
    GameObject* found = nullptr;
    for (GameObject* child : parent->Children()) {
        if (!child->Name().starts_with(prefix)) continue;
        GameObject* below = rest.empty() ? child : child->Find(rest).Get();
        // A later child replaces an earlier one only if it has the rest of the path.
        if (below) found = below;
    }
    return found;
}

}  // namespace

GameObject* DriveScript::FindVisible(std::string_view target) const {
    Scene& scene = app_->GetScene();
    if (target.starts_with("/")) {
        // A path is not tested for being covered; PressPoint does that for commands that press.
        GameObject* object = FindNumbered(scene, target);
        return object && Visible(*object) ? object : nullptr;
    }
    // "~TEXT" is any text that holds TEXT, such as a line of a long text or a toast naming what it gives.
    const bool part = target.starts_with("~") && target.size() > 1;
    // A lone "~" is looked for as it stands. Whole texts are compared without the blanks around
    // them.
    const std::string_view wanted = part ? target.substr(1) : target;
    const auto matches = [&](const std::string& plain) {
        return part ? plain.find(wanted) != std::string::npos : base::Trim(plain) == wanted;
    };
    GameObject* covered = nullptr;
    for (Text* text : scene.FindComponents<Text>()) {
        if (!text->Enabled() || text->GetColor().a <= 0.01F || !matches(text->PlainText())) continue;
        GameObject& object = text->Owner();
        if (!Visible(object)) continue;
        // Of several, the one that a tap would reach.
        const auto hits = app_->GetPainter().HitStack(Centre(object));
        // A text where nothing takes a tap is good enough to be seen, though PressPoint will
        // refuse to press it.
        if (hits.empty() || Reaches(*hits.front(), object)) return &object;
        // Keeps the first covered match as a fallback: "expect" still finds it, and PressPoint can
        // then name what covers it.
        covered = covered ? covered : &object;
    }
    return covered;
}

Vec2 DriveScript::PressPoint(std::string_view target) const {
    GameObject* object = FindVisible(target);
    if (!object) {
        // Only a path can be looked up apart from its visibility, so only a path gets the "is not
        // visible" message.
        const bool exists = target.starts_with("/") && app_->GetScene().Find(target);
        throw Failure{exists ? "\"" + std::string(target) + "\" is not visible"
                             : "no visible \"" + std::string(target) + "\""};
    }
    const Vec2 centre = Centre(*object);
    const auto hits = app_->GetPainter().HitStack(centre);
    if (hits.empty()) throw Failure{"nothing at \"" + std::string(target) + "\" takes a tap"};
    // The topmost hit need not be the target itself: a label passes when the tap lands on the
    // button that handles it.
    if (!Reaches(*hits.front(), *object)) {
        throw Failure{"\"" + std::string(target) + "\" is covered by " + hits.front()->Path()};
    }
    return app_->GetScene().UnitsToPixels(centre);
}

void DriveScript::Execute(std::string_view command, std::string_view argument, const std::string& file, int depth) {
    const auto seconds = [&](std::string_view text) {
        const auto value = base::TryParse<double>(text);
        if (!value || *value < 0) throw Failure{"\"" + std::string(text) + "\" is not a number of seconds"};
        return *value;
    };
    // The client may refuse the command by throwing here. Once Forward takes a command, nothing of
    // it runs in this process.
    if (client_) client_->BeforeCommand(command);
    if (client_ && client_->Forward(command, argument)) return;
    // Done before the target is looked up, since an open prompt could cover it and make PressPoint
    // fail.
    if (command == "tap" || command == "drag" || command == "type" || command == "key") AnswerPrompts();
    if (command == "tap") {
        Tap(PressPoint(argument));
    } else if (command == "drag") {
        // Two targets: split at the first blank outside a path, or at " to ".
        std::string_view from = argument;
        std::string_view to;
        // " to " is tried first so that texts with blanks can be dragged: "Old Sword to Slot"
        // gives "Old Sword" and "Slot". Without it, the first blank splits two paths.
        if (const std::size_t split = argument.find(" to "); split != std::string_view::npos) {
            from = base::Trim(argument.substr(0, split));
            to = base::Trim(argument.substr(split + 4));
        } else if (const std::size_t blank = argument.find(' '); blank != std::string_view::npos) {
            from = argument.substr(0, blank);
            to = base::Trim(argument.substr(blank + 1));
        }
        if (to.empty()) throw Failure{"drag needs two targets"};
        const Vec2 start = PressPoint(from);
        // The end has to be visible but may be covered or take no taps, as nothing is pressed
        // there.
        GameObject* end = FindVisible(to);
        if (!end) throw Failure{"no visible \"" + std::string(to) + "\""};
        const Vec2 finish = app_->GetScene().UnitsToPixels(Centre(*end));
        Deliver({InputKind::PointerDown, start});
        Step(1);
        // One move a frame, evenly spaced, the last exactly on the end before the release: from x
        // 100 to 300 the moves go to 120, 140 and so on up to 300.
        constexpr int kMoves = 10;
        for (int i = 1; i <= kMoves; ++i) {
            const float t = static_cast<float>(i) / kMoves;
            Deliver({InputKind::PointerMove, start + (finish - start) * t});
            Step(1);
        }
        Deliver({InputKind::PointerUp, finish});
        Step(1);
    } else if (command == "type") {
        InputEvent event{InputKind::Text};
        // RunLines has trimmed the argument, so blanks at either end of the text are not typed.
        event.text = argument;
        Deliver(event);
        Step(1);
    } else if (command == "key") {
        static constexpr std::pair<std::string_view, Key> names[] = {
            {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},  {"right", Key::Right},
            {"home", Key::Home},           {"end", Key::End},       {"enter", Key::Enter}};
        const auto* named = std::ranges::find(names, argument, &std::pair<std::string_view, Key>::first);
        if (named == std::end(names)) throw Failure{"key takes backspace, delete, left, right, home, end or enter"};
        InputEvent event{InputKind::Key};
        event.key = named->second;
        Deliver(event);
        Step(1);
    } else if (command == "wait") {
        // Rounded to whole frames: at 30 frames a second, 0.5 s steps 15 frames and 0.01 s steps
        // none.
        Step(static_cast<int>(std::lround(seconds(argument) * app_->TargetFrameRate())));
    } else if (command == "until") {
        // Several targets joined by " || ": until any of them shows, for an outcome that may read one way or another.
        std::vector<std::string_view> targets;
        for (std::string_view rest = argument;;) {
            const std::size_t split = rest.find(" || ");
            targets.push_back(base::Trim(rest.substr(0, split)));
            if (split == std::string_view::npos) break;
            rest = rest.substr(split + 4);
        }
        const auto shown = [&] {
            return std::ranges::any_of(targets,
                                       [&](std::string_view target) { return FindVisible(target) != nullptr; });
        };
        // Looks before it steps, so a target that already shows costs no frame.
        for (int frame = 0; !shown(); ++frame) {
            if (frame >= kUntilLimit * app_->TargetFrameRate()) throw Failure{"did not show within 300 s"};
            Step(1);
            // A prompt that may or may not come can come while the script waits, and hide what it waits for.
            AnswerPrompts();
        }
    } else if (command == "until-gone") {
        // For what goes by itself: the wait mask once its request is answered or has failed, a toast, a page.
        for (int frame = 0; FindVisible(argument); ++frame) {
            if (frame >= kUntilLimit * app_->TargetFrameRate()) throw Failure{"still visible after 300 s"};
            Step(1);
            AnswerPrompts();
        }
    } else if (command == "expect") {
        if (!FindVisible(argument)) throw Failure{"not visible"};
    } else if (command == "refute") {
        if (FindVisible(argument)) throw Failure{"visible"};
    } else if (command == "shot") {
        Renderer* renderer = app_->GetRenderer();
        if (!renderer) throw Failure{"this run draws nothing"};
        // Asks for a redraw and steps one frame, so the game moves on by a frame before the
        // picture is saved.
        app_->Redraw();
        Step(1);
        if (!renderer->SavePng(std::string(argument))) throw Failure{"the picture could not be saved"};
    } else if (command == "bounds") {
        const GameObject* object = FindVisible(argument);
        if (!object) throw Failure{"not visible"};
        const Rect rect = object->LocalRect();
        const Affine toWorld = object->LocalToWorld();
        const Scene& scene = app_->GetScene();
        // Two opposite corners are converted, and min and max then put them in order, whichever
        // way the axes of the scene and the window run.
        const Vec2 a = scene.UnitsToPixels(toWorld.Apply({rect.x, rect.y}));
        const Vec2 b = scene.UnitsToPixels(toWorld.Apply({rect.x + rect.width, rect.y + rect.height}));
        out_ << "bounds " << std::lround(std::min(a.x, b.x)) << " " << std::lround(std::min(a.y, b.y)) << " "
             << std::lround(std::max(a.x, b.x)) << " " << std::lround(std::max(a.y, b.y)) << " " << argument << "\n";
    } else if (command == "areas") {
        Areas(argument);
    } else if (command == "tree") {
        Tree();
    } else if (command == "where") {
        // Fails just as a tap on the target would, but presses nothing.
        const Vec2 point = PressPoint(argument);
        out_ << "where " << std::lround(point.x) << " " << std::lround(point.y) << " " << argument << "\n";
    } else if (command == "include") {
        std::filesystem::path path(argument);
        // Relative to the including file: "b.txt" named in "a/main.txt" is read from "a/b.txt".
        if (path.is_relative()) path = std::filesystem::path(file).parent_path() / path;
        // The first script has depth 0 and each include adds one. The limit ends a script that
        // includes itself, directly or in a circle.
        if (depth > 16) throw Failure{"includes nest too deep"};
        const auto text = base::ReadFile(path);
        if (!text) throw Failure{"cannot read " + path.string()};
        const DriveResult inner = RunLines(*text, path.string(), depth + 1);
        // Thrown as a DriveResult rather than a Failure, so that the outer RunLines calls hand on
        // the innermost file and line.
        if (!inner.ok) throw inner;
    } else if (command == "answer") {
        const std::size_t split = argument.find(" with ");
        const std::string_view prompt = base::Trim(argument.substr(0, split));
        const std::string_view button = split == std::string_view::npos ? "" : base::Trim(argument.substr(split + 6));
        if (prompt.empty() || button.empty()) throw Failure{"answer takes PROMPT with BUTTON"};
        // Kept for all later lines, and tried in the order given.
        answers_.push_back({std::string(prompt), std::string(button)});
    } else if (command == "allow-error") {
        // An empty text is found in every message and would allow all errors.
        if (argument.empty()) throw Failure{"allow-error needs the text of the error"};
        allowed_.emplace_back(argument);
    } else if (command == "restart" || command == "clock" || command == "net") {
        if (!client_) throw Failure{"this run has no game client"};
        if (command == "restart") {
            // From here on the script drives the new application; pointers to objects of the
            // former one must not be kept across this command.
            app_ = &client_->Restart();
        } else if (command == "clock") {
            if (argument.starts_with("at ")) {
                client_->MoveCalendar(SecondsUntil(base::Trim(argument.substr(3))));
            } else if (argument.starts_with("+")) {
                client_->MoveCalendar(seconds(argument.substr(1)));
            } else {
                throw Failure{"clock takes +SECONDS or at HH:MM [even|odd]"};
            }
        } else if (argument == "down") {
            client_->SetNet(ClientControl::NetFault::Down);
        } else if (argument == "up") {
            client_->SetNet(ClientControl::NetFault::Up);
        } else if (argument == "lose-reply") {
            client_->SetNet(ClientControl::NetFault::LoseTouchReply);
        } else {
            throw Failure{"net takes down, up or lose-reply"};
        }
    } else if (!client_ || !client_->Run(command, argument)) {
        throw Failure{"unknown command"};
    } else {
        app_ = &client_->App();
    }
}

double DriveScript::SecondsUntil(std::string_view when) const {
    // "HH:MM", or "HH:MM even" / "HH:MM odd" for a day whose number in the year is so: schedules that alternate by
    // day (the sect boss's) then meet a script on the same turn whatever day it runs on.
    const std::size_t space = when.find(' ');
    const std::string_view timeOfDay = when.substr(0, space);
    const std::string_view parity = space == std::string_view::npos ? "" : base::Trim(when.substr(space + 1));
    if (!parity.empty() && parity != "even" && parity != "odd") {
        throw Failure{"\"" + std::string(parity) + "\" is not even or odd"};
    }
    const std::size_t colon = timeOfDay.find(':');
    const auto hour = base::TryParse<int>(timeOfDay.substr(0, colon));
    const auto minute =
        colon == std::string_view::npos ? std::nullopt : base::TryParse<int>(timeOfDay.substr(colon + 1));
    // The minutes must have two digits: "7:05" passes, with the colon at 1 and a size of 4, while
    // "7:5" does not. Without a colon, minute is empty and the test ends before colon is used in
    // the sum.
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 || colon + 3 != timeOfDay.size()) {
        throw Failure{"\"" + std::string(timeOfDay) + "\" is not a time of day HH:MM"};
    }
    // On the local calendar, so that the day, the weekday and the month move on as the game reads them.
    const base::DateTime now = app_->Clock().LocalNow();
    base::DateTime next = now.Date() + std::chrono::hours(*hour) + std::chrono::minutes(*minute);
    // A time equal to now means tomorrow, so the result is not zero: at 22:30, "05:00" is 6.5
    // hours ahead, and at 05:00 sharp it is 24.
    if (next <= now) next = next + std::chrono::hours(24);
    // Two days in a row can share a parity (the last day of a year and the first of the next), so step day by day.
    while (!parity.empty() && next.DayOfYear() % 2 != (parity == "odd" ? 1 : 0)) next = next + std::chrono::hours(24);
    // Subtracted in UTC, so that the result is elapsed time even if the local offset differs
    // between the two moments.
    return base::TotalSeconds(next.ToUtc() - now.ToUtc());
}

void DriveScript::Deliver(InputEvent event) {
    // This may step the client, so the event goes in only afterwards.
    if (client_) client_->BeforeInput(event);
    app_->Inject(std::move(event));
}

void DriveScript::Tap(Vec2 point) {
    Deliver({InputKind::PointerDown, point});
    // The press gets a frame of its own before the release.
    Step(1);
    Deliver({InputKind::PointerUp, point});
    Step(1);
}

void DriveScript::AnswerPrompts() {
    for (const Answer& answer : answers_) {
        if (!FindVisible(answer.prompt)) continue;
        // Calls Tap directly and not through Execute, so answering a prompt does not start another
        // round of answers. A button that cannot be pressed fails the script's current line.
        Tap(PressPoint(answer.button));
        // Waits until the prompt has gone, so that it neither covers the next target nor gets a
        // second tap.
        for (int frame = 0; FindVisible(answer.prompt); ++frame) {
            if (frame >= kUntilLimit * app_->TargetFrameRate()) {
                throw Failure{"\"" + answer.prompt + "\" stayed after \"" + answer.button + "\" was tapped"};
            }
            Step(1);
        }
    }
}

void DriveScript::Tree() const {
    std::vector<GameObject*> all;
    for (GameObject* top : app_->GetScene().TopLevel()) Collect(*top, all);
    for (GameObject* object : all) {
        // Each object is judged by itself, so a child can be listed although its parent is not.
        if (!Visible(*object)) continue;
        // The leading slash makes the printed path usable as a target.
        out_ << "/" << object->Path();
        for (const Text* text : object->GetAll<Text>()) {
            if (text->Enabled() && !text->GetText().empty()) out_ << " \"" << text->PlainText() << "\"";
        }
        out_ << "\n";
    }
}

}  // namespace engine
