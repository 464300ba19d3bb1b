/*
 * Turns lines of text into frames and input for a running engine and stops at the first line that
 * fails. Run splits a line into words and hands them to Execute, which checks the arguments,
 * queues input through the driver and then runs frames so that the input is delivered before the
 * next line is read. Screen points come from ResolvePoint, given as canvas numbers or an object
 * path, and a press on a named object is hit-tested by CheckPress before it is queued. The
 * driver's three callbacks hide which host is being driven, while objects, scenes and the event
 * system are reached through global state, so the host must be set up before a script runs.
 */
#include "engine/host/ScriptRunner.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "engine/core/GameObject.hpp"
#include "engine/core/ObjectPath.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/host/Host.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRenderer.hpp"

namespace Tavolin::Engine {

namespace {
// The Host driver passes this length to each frame and the wait command divides by it, so both
// have to use the same value for a wait to last as long as it says.
constexpr double FrameSeconds = 1.0 / 60.0;

// A whole word read as a number. One too large for a double still counts as a number (an
// infinite one) so that it is refused as such rather than looked up as an object's name.
bool ParseNumber(const std::string& s, double& out) {
    // from_chars stops at the first character that does not fit, so "12px" ends at the p and is no
    // number. It does accept "inf" and "nan", which is why callers test isfinite afterwards.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (end != s.data() + s.size() || s.empty()) return false;
    // from_chars leaves `out` unset on a range error, so the infinity is put in by hand with the
    // sign of the first character: -1e999 becomes -HUGE_VAL.
    if (ec == std::errc::result_out_of_range) out = s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    else if (ec != std::errc()) return false;
    return true;
}

// Matches the exact lower-case name and leaves `key` untouched when there is no match; "back" and
// "escape" give the same key.
bool ParseKey(const std::string& name, Key& key) {
    static const std::pair<const char*, Key> names[] = {
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
        {"home", Key::Home},           {"end", Key::End},       {"enter", Key::Enter}, {"escape", Key::Escape},
        {"back", Key::Escape},         {"tab", Key::Tab},       {"up", Key::Up},       {"down", Key::Down},
        {"paste", Key::Paste},         {"copy", Key::Copy},     {"cut", Key::Cut},     {"selectall", Key::SelectAll},
    };
    for (auto& [n, k] : names)
        if (name == n) {
            key = k;
            return true;
        }
    return false;
}

// Looked up at each call instead of being kept, because the queued lambdas run in a later frame
// and must reach the event system that is current by then.
EventSystem& Events() { return EventSystem::CurrentOrNew(); }

// The first label on an object or below it.
const Text* FindText(const GameObject* o) {
    if (auto* t = o->GetComponent<Text>()) return t;
    auto all = o->GetComponentsInChildren<Text>(true);
    return all.empty() ? nullptr : all.front();
}

// Rounds to the nearest whole number, halves away from zero, so 539.5 prints as 540. Limits quoted
// in error messages are rounded in the same way.
std::string Fmt(float v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}

// The canvas covers the window at this scale, so its units map straight onto pixels.
float CanvasScale() {
    // Reads the screen size at each call, so the conversions below follow a resize without any
    // state of their own.
    return Canvas::ScaleFactorFor({float(Screen::Width()), float(Screen::Height())}, {1080, 1920}, 0.5f);
}

std::string FmtCanvas(Vec2 screen) {
    Vec2 c = ScriptRunner::ScreenToCanvas(screen);
    return Fmt(c.x) + "," + Fmt(c.y);
}
}  // namespace

// The lambdas hold the host by reference, so it must outlive the runner. The clear colour is asked
// for at each shot, so a later change of host.clearColor shows.
ScriptRunner::ScriptRunner(Host& host, std::filesystem::path shotsDir, std::ostream& out)
    : ScriptRunner(Driver{[&host] { host.Frame(FrameSeconds); },
                          [&host](std::function<void()> f) { host.QueueInput(std::move(f)); },
                          [&host] { return host.clearColor; }},
                   std::move(shotsDir), out) {}

// One driver frame is one Step of the test host. Shots are cleared to black, the colour TestHost
// clears its own frames to.
ScriptRunner::ScriptRunner(TestHost& host, std::filesystem::path shotsDir, std::ostream& out)
    : ScriptRunner(Driver{[&host] { host.Step(); }, [&host](std::function<void()> f) { host.QueueInput(std::move(f)); },
                          [] { return Color::Black(); }},
                   std::move(shotsDir), out) {}

// The stream is kept as a reference and must outlive the runner.
ScriptRunner::ScriptRunner(Driver driver, std::filesystem::path shotsDir, std::ostream& out)
    : _driver(std::move(driver)), _shotsDir(std::move(shotsDir)), _out(out) {}

std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // `any` records that a word has begun even if it holds no characters, so a pair of quotes with
    // nothing between them gives an empty word instead of vanishing. Quotes may open inside a word
    // (a"b c" is the one word ab c), and one left open runs to the end of the line.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

Vec2 ScriptRunner::CanvasToScreen(Vec2 p) {
    float s = CanvasScale();
    // y is scaled to pixels before the flip: at scale 0.5 on a screen 960 pixels high, canvas
    // (100, 200) becomes (50, 860).
    return {p.x * s, float(Screen::Height()) - p.y * s};
}

Vec2 ScriptRunner::ScreenToCanvas(Vec2 p) {
    float s = CanvasScale();
    // Undoes CanvasToScreen in reverse order, flipping in pixels and then dividing: (50, 860) at
    // scale 0.5 gives (960 - 860) / 0.5 = 200 for y.
    return {p.x / s, (float(Screen::Height()) - p.y) / s};
}

Vec2 ScriptRunner::CanvasSize() { return Vec2{float(Screen::Width()), float(Screen::Height())} / CanvasScale(); }

// Judges the name as text alone and does not look at the disk; links among the folders are dealt
// with by the shot command. `path` is set only on success.
bool ScriptRunner::ShotPath(const std::filesystem::path& shotsDir, const std::string& name, std::filesystem::path& path,
                            std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = "shot name \"" + name + "\" " + why + " (plain names and subfolders inside the shots folder only)";
        return false;
    };
    if (name.empty()) return refuse("is empty");
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') return refuse("has a control character or a backslash");
    if (name.front() == '/') return refuse("is absolute");
    // Checks the name one part at a time. "menu/../x" is refused at its second part, and "a//b"
    // and "a/" both fail on an empty part.
    for (size_t start = 0;;) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty()) return refuse("has an empty folder name");
        if (part == "." || part == "..") return refuse("leaves its folder with . or ..");
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // The ending is appended as text, so a dot in the name survives: "menu.v2" becomes
    // menu.v2.png.
    path = shotsDir / (name + ".png");
    return true;
}

void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) _driver.frame();
}

int ScriptRunner::RunFile(const std::filesystem::path& script) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fails only when read, so it is told apart
    // here to give a clear message.
    if (std::filesystem::is_directory(script, ec)) {
        _out << "script: " << script.string() << " is a folder, not a script file\n";
        return 1;
    }
    std::ifstream in(script);
    if (!in) {
        _out << "script: cannot read " << script.string() << "\n";
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // getline ends the loop on a read error as well as at the end of the file. Without this check
    // a script cut short by an error would run as if it were whole.
    if (in.bad()) {
        _out << "script: cannot read " << script.string() << "\n";
        return 1;
    }
    return Run(lines);
}

int ScriptRunner::Run(const std::vector<std::string>& lines) {
    int commands = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n];
        // getline removes only the line feed. In a file with CRLF endings the carriage return
        // would otherwise stick to the last word, and "frames 1" would fail as no whole number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = Split(line);
        // The # marks a comment only at the start of the first word; further along it is part of
        // an argument. An empty quoted first word is let through here and ends as an unknown
        // command.
        if (words.empty() || words[0][0] == '#') continue;
        ++commands;
        std::string result;
        bool ok = Execute(words, result);
        // Written once the command has run, so the output of dump stands above its own ok line.
        _out << (ok ? "ok   " : "FAIL ") << line << (result.empty() ? "" : "  -> " + result) << "\n";
        if (!ok) {
            _out << "script stopped at line " << n + 1 << "\n";
            return 1;
        }
    }
    // A script that checks nothing must not pass as one that checked everything.
    if (commands == 0) {
        _out << "script: no commands to run\n";
        return 1;
    }
    return 0;
}

// Moves `i` past the words it used, and only on success, so drag can call it twice in a row: in
// "drag 100 200 Menu/Slot" the index goes from 1 to 3 and then to 4.
bool ScriptRunner::ResolvePoint(const std::vector<std::string>& words, size_t& i, bool pressed, Vec2& screen,
                                std::string& error) {
    if (i >= words.size()) {
        error = "missing target";
        return false;
    }
    double x, y;
    // Both words must be numbers to count as a point; a single number followed by something else
    // is looked up as an object path.
    if (i + 1 < words.size() && ParseNumber(words[i], x) && ParseNumber(words[i + 1], y)) {
        std::string point = words[i] + " " + words[i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) {
            error = point + ": coordinates must be finite numbers";
            return false;
        }
        Vec2 canvas = CanvasSize();
        // The edges belong to the canvas: with a canvas of 1080 x 1920, the point 1080 1920 is
        // accepted.
        if (x < 0 || y < 0 || x > canvas.x || y > canvas.y) {
            error = point + " is outside the canvas (0.." + Fmt(canvas.x) + " x 0.." + Fmt(canvas.y) + ")";
            return false;
        }
        screen = CanvasToScreen({float(x), float(y)});
        i += 2;
        return true;
    }
    ObjectPath::Lookup found = ObjectPath::Find(words[i]);
    if (!found.object) {
        error = found.error;
        return false;
    }
    screen = TestHost::CenterOf(found.object);
    // CheckPress comes before the plain activity test because its message for an inactive object
    // also says what the press would hit. The end of a drag skips it, so that object may be
    // covered or take no presses but still has to be active.
    if (pressed && !CheckPress(*found.object, words[i], screen, error)) return false;
    if (!found.object->ActiveInHierarchy()) {
        error = words[i] + " is not active";
        return false;
    }
    ++i;
    return true;
}

// The tests run from the plainest cause to the subtlest, so the message names the first thing to
// put right: inactive, off the screen, not reached by the press, then not interactable.
bool ScriptRunner::CheckPress(const GameObject& object, const std::string& path, Vec2 screen, std::string& error) const {
    GameObject* hit = Events().Raycast(screen);
    std::string lands = "a press at its centre (" + FmtCanvas(screen) + ") would land on " + (hit ? hit->Path() : "nothing");
    if (!object.ActiveInHierarchy()) {
        error = path + " is not active; " + lands;
        return false;
    }
    // The event system would hit-test any point; a finger only touches the screen.
    if (screen.x < 0 || screen.y < 0 || screen.x > float(Screen::Width()) || screen.y > float(Screen::Height())) {
        Vec2 canvas = CanvasSize();
        error = path + " is off the screen: its centre (" + FmtCanvas(screen) + ") is outside the canvas (0.." +
                Fmt(canvas.x) + " x 0.." + Fmt(canvas.y) + ")";
        return false;
    }
    // A hit on a descendant counts as a hit on the object, as when a press on a button lands on
    // its label.
    if (!hit || (hit != &object && !hit->IsChildOf(&object))) {
        if (const CanvasGroup* g = CanvasGroup::NotBlockingRaycastsAt(&object))
            error = path + " lets presses through (the canvas group on " + g->GetGameObject()->Path() +
                    " does not block raycasts); " + lands;
        else if (!hit || object.IsChildOf(hit))
            error = path + " takes no presses itself (nothing of it is a raycast target there); " + lands;
        else
            error = path + " is covered: " + lands;
        return false;
    }
    // Asked of the object that was hit and not the one named, so a group sitting between the two
    // counts as well.
    if (const CanvasGroup* g = CanvasGroup::NotInteractableAt(hit)) {
        error = path + " is not interactable (the canvas group on " + g->GetGameObject()->Path() + "); " + lands;
        return false;
    }
    return true;
}

// Needs at least one word, which Run ensures. `result` carries the reason on failure and an
// optional note on success.
bool ScriptRunner::Execute(const std::vector<std::string>& w, std::string& result) {
    const std::string& cmd = w[0];
    auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
    if (cmd == "frames") {
        const std::string count = arg(1);
        int64_t n = -1;
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        // The end check turns down "10.5", where parsing stops at the dot. The range is tested
        // while the count is still 64 bits wide, so the cast to int below cannot lose anything.
        if (count.empty() || ec != std::errc() || end != count.data() + count.size() || n < 0 || n > MaxFrames) {
            result = "frames takes a whole number from 0 to " + std::to_string(MaxFrames);
            return false;
        }
        Frames(static_cast<int>(n));
        return true;
    }
    if (cmd == "wait") {
        constexpr double maxSeconds = MaxFrames * FrameSeconds;
        double v;
        if (!ParseNumber(arg(1), v) || !std::isfinite(v) || v < 0 || v > maxSeconds) {
            result = "wait takes seconds from 0 to " + Fmt(float(maxSeconds));
            return false;
        }
        // Part of a frame counts as a whole one: 0.02 s is 1.2 frames and runs 2. The small
        // subtraction keeps a quotient that rounding left just above a whole number, such as
        // 6.0000000001, from costing an extra frame.
        Frames(static_cast<int>(std::ceil(v / FrameSeconds - 1e-9)));
        return true;
    }
    if (cmd == "tap") {
        size_t i = 1;
        Vec2 p;
        if (!ResolvePoint(w, i, true, p, result)) return false;
        // The press and the release go into separate frames, so the game gets an update with the
        // pointer down. The point is captured by value because the lambda runs later, inside
        // Frames.
        _driver.queueInput([p] { Events().PointerDown(-1, p); });
        Frames(1);
        _driver.queueInput([p] { Events().PointerUp(-1, p); });
        Frames(1);
        result = "at " + FmtCanvas(p);
        return true;
    }
    if (cmd == "drag") {
        size_t i = 1;
        Vec2 from, to;
        // Both ends are resolved before anything is queued, so a bad second target does not leave
        // the pointer pressed.
        if (!ResolvePoint(w, i, true, from, result) || !ResolvePoint(w, i, false, to, result)) return false;
        _driver.queueInput([from] { Events().PointerDown(-1, from); });
        Frames(1);
        constexpr int steps = 10;
        for (int s = 1; s <= steps; ++s) {
            // `s` runs from 1 to 10, so the last move lands on `to` itself before the release:
            // from x 100 to 200 the moves go to 110, 120 and so on up to 200.
            Vec2 p = Vec2::Lerp(from, to, float(s) / steps);
            _driver.queueInput([p] { Events().PointerMove(-1, p); });
            Frames(1);
        }
        _driver.queueInput([to] { Events().PointerUp(-1, to); });
        Frames(1);
        return true;
    }
    if (cmd == "type") {
        std::string text;
        // Words are joined again with single spaces, so a run of spaces has to be quoted to be
        // typed as it stands.
        for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
        _driver.queueInput([text] { Events().TextInput(text); });
        Frames(1);
        return true;
    }
    if (cmd == "key") {
        Key key;
        if (!ParseKey(arg(1), key)) {
            result = "unknown key \"" + arg(1) + "\"";
            return false;
        }
        _driver.queueInput([key] { Events().KeyDown(key); });
        Frames(1);
        return true;
    }
    if (cmd == "shot") {
        std::filesystem::path path;
        if (!ShotPath(_shotsDir, arg(1), path, result)) return false;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        // A folder inside DIR may still be a link to somewhere else.
        auto base = std::filesystem::weakly_canonical(_shotsDir, ec);
        auto folder = std::filesystem::weakly_canonical(path.parent_path(), ec);
        // Compares whole path components, so a folder shots-old does not pass as being inside
        // shots. Reaching the end of `base` means that the resolved folder starts with all of it.
        auto [b, f] = std::mismatch(base.begin(), base.end(), folder.begin(), folder.end());
        if (ec || b != base.end()) {
            result = "shot " + path.string() + " would land outside " + _shotsDir.string();
            return false;
        }
        // Draws the present state into a surface of its own at screen size and runs no frame, so a
        // shot also works when the host draws nothing. Changes that need another frame call for a
        // frames command first.
        OffscreenRenderer offscreen(Screen::Width(), Screen::Height());
        offscreen.BeginFrame(_driver.clearColor());
        UIRenderer::Draw(offscreen);
        offscreen.EndFrame();
        if (!offscreen.SavePng(path.string())) {
            result = "cannot write " + path.string();
            return false;
        }
        result = path.string();
        return true;
    }
    if (cmd == "expect-text") {
        ObjectPath::Lookup found = ObjectPath::Find(arg(1));
        GameObject* o = found.object;
        if (!o) {
            result = found.error;
            return false;
        }
        std::string expected;
        for (size_t i = 2; i < w.size(); ++i) expected += (i > 2 ? " " : "") + w[i];
        const Text* t = FindText(o);
        std::string actual = t ? t->text : std::string();
        // The comparison is exact, including case. With no words after the path it passes only if
        // a label exists and is empty, since a missing label fails separately.
        if (!t || actual != expected) {
            result = t ? "text is \"" + actual + "\"" : "no text on " + arg(1);
            return false;
        }
        return true;
    }
    if (cmd == "expect-active") {
        ObjectPath::Lookup found = ObjectPath::Find(arg(1));
        GameObject* o = found.object;
        // An object that is itself switched on still fails here when one of its ancestors is
        // inactive.
        if (!o || !o->ActiveInHierarchy()) {
            result = o ? arg(1) + " is inactive" : found.error;
            return false;
        }
        return true;
    }
    if (cmd == "dump") {
        _out << Dump();
        return true;
    }
    result = "unknown command";
    return false;
}

std::string ScriptRunner::Dump() const {
    std::ostringstream s;
    // A std::function, so that the lambda can call itself by name. It lists a parent before its
    // children, two spaces deeper per level, and an inactive object hides its whole subtree.
    std::function<void(const GameObject&, int)> walk = [&](const GameObject& o, int depth) {
        if (!o.ActiveInHierarchy()) return;
        auto corners = o.Transform()->GetWorldCorners();
        // Corners 0 and 2 are used as opposite ones: (10, 20) and (110, 70) print as [10,20
        // 100x50]. The values are not converted to the canvas units that tap and drag take.
        s << std::string(size_t(depth) * 2, ' ') << o.Name() << " [" << Fmt(corners[0].x) << "," << Fmt(corners[0].y)
          << " " << Fmt(corners[2].x - corners[0].x) << "x" << Fmt(corners[2].y - corners[0].y) << "]";
        if (auto* t = o.GetComponent<Text>()) s << " \"" << t->text << "\"";
        s << "\n";
        for (size_t i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i), depth + 1);
    };
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* sc : scenes)
        for (GameObject* root : sc->RootObjects()) walk(*root, 0);
    return s.str();
}

}  // namespace Tavolin::Engine
