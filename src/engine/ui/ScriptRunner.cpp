/*
 * Plays text commands against a host as if a user sat at it. A line is split into words and
 * executed; input commands queue their events on the host and then run frames, so the next command
 * starts only after those frames. Targets are canvas coordinates or object paths, turned into a
 * screen point before anything is queued. The first command that fails ends the run, and its
 * reason goes to the output stream.
 */
#include "engine/ui/ScriptRunner.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Host.hpp"
#include "engine/platform/TestHost.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRenderer.hpp"

namespace Tavolin::Engine {

namespace {
constexpr double FrameSeconds = 1.0 / 60.0;

// The whole word must be a number: "12" parses, while "12px" and an empty word fail. ResolvePoint
// relies on this to tell coordinates from paths.
bool ParseFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Names match exactly, in lower case. The key is written only on success; "back" and "escape" give
// the same key.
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

EventSystem& Events() { return EventSystem::CurrentOrNew(); }

// The first label on an object or below it.
const Text* FindText(const GameObject* o) {
    // A label on the object itself wins over those below it. The result is null when there is
    // none, which expect-text reports as its own failure.
    if (auto* t = o->GetComponent<Text>()) return t;
    auto all = o->GetComponentsInChildren<Text>(true);
    return all.empty() ? nullptr : all.front();
}

std::string Fmt(float v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}
}  // namespace

ScriptRunner::ScriptRunner(Host& host, std::filesystem::path shotsDir, std::ostream& out)
    : _host(host), _shotsDir(std::move(shotsDir)), _out(out) {}

// Quotes only switch splitting off and on, so a"b c"d is the single word ab cd, and an unclosed
// quote runs to the end of the line. The flag any records that a word has begun, which lets ""
// yield an empty word while repeated spaces yield nothing.
std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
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
    // The canvas covers the window at this scale, so its units map straight onto pixels.
    float s = Canvas::ScaleFactorFor({float(Screen::Width()), float(Screen::Height())}, {1080, 1920}, 0.5f);
    // Screen y grows upwards, hence the flip. With a scale of 0.5 and a screen 960 high, canvas
    // (100, 200) becomes (50, 860).
    return {p.x * s, float(Screen::Height()) - p.y * s};
}

// Every frame gets the same fixed step, so the time that passes depends on the script and not on
// the speed of the machine.
void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) _host.Frame(FrameSeconds);
}

int ScriptRunner::RunFile(const std::filesystem::path& script) {
    std::ifstream in(script);
    if (!in) {
        _out << "script: cannot read " << script.string() << "\n";
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return Run(lines);
}

int ScriptRunner::Run(const std::vector<std::string>& lines) {
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n];
        // getline leaves the carriage return of a Windows line ending, which would otherwise stick
        // to the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = Split(line);
        // Split drops leading blanks, so an indented # still marks a comment.
        if (words.empty() || words[0][0] == '#') continue;
        std::string result;
        bool ok = Execute(words, result);
        _out << (ok ? "ok   " : "FAIL ") << line << (result.empty() ? "" : "  -> " + result) << "\n";
        if (!ok) {
            _out << "script stopped at line " << n + 1 << "\n";
            return 1;
        }
    }
    return 0;
}

// Reads one target at words[i] and moves i past it: two words when both are numbers, otherwise one
// path. On failure i stays put and error holds the reason. Drag calls this twice in a row, so its
// ends may mix both forms.
bool ScriptRunner::ResolvePoint(const std::vector<std::string>& words, size_t& i, Vec2& screen, std::string& error) {
    if (i >= words.size()) {
        error = "missing target";
        return false;
    }
    float x, y;
    if (i + 1 < words.size() && ParseFloat(words[i], x) && ParseFloat(words[i + 1], y)) {
        screen = CanvasToScreen({x, y});
        i += 2;
        return true;
    }
    GameObject* o = GameObject::FindByPath(words[i]);
    if (!o) {
        error = "no object at " + words[i];
        return false;
    }
    if (!o->ActiveInHierarchy()) {
        error = words[i] + " is not active";
        return false;
    }
    screen = TestHost::CenterOf(o);
    ++i;
    return true;
}

bool ScriptRunner::Execute(const std::vector<std::string>& w, std::string& result) {
    const std::string& cmd = w[0];
    auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
    if (cmd == "wait" || cmd == "frames") {
        float v;
        if (!ParseFloat(arg(1), v) || v < 0) {
            result = cmd + " needs a number";
            return false;
        }
        // A wait rounds up to whole frames: 0.5 s is 30 frames, 0.51 s is 30.6 and so 31. The tiny
        // subtraction keeps a rounding error in the division from adding a frame. A frames count
        // is cut to a whole number, 2.9 to 2.
        Frames(cmd == "wait" ? static_cast<int>(std::ceil(v / FrameSeconds - 1e-9)) : static_cast<int>(v));
        return true;
    }
    if (cmd == "tap") {
        size_t i = 1;
        Vec2 p;
        if (!ResolvePoint(w, i, p, result)) return false;
        // Press and release go into separate frames, so the interface runs a frame with the
        // pointer held down. The id -1 is the one SdlInput gives the mouse.
        _host.QueueInput([p] { Events().PointerDown(-1, p); });
        Frames(1);
        _host.QueueInput([p] { Events().PointerUp(-1, p); });
        Frames(1);
        result = "at " + Fmt(p.x) + "," + Fmt(p.y);
        return true;
    }
    if (cmd == "drag") {
        size_t i = 1;
        Vec2 from, to;
        if (!ResolvePoint(w, i, from, result) || !ResolvePoint(w, i, to, result)) return false;
        _host.QueueInput([from] { Events().PointerDown(-1, from); });
        Frames(1);
        constexpr int steps = 10;
        // Ten moves, one a frame, the last exactly on the end point: a drag over 100 pixels
        // advances 10 at a time. With the press and the release it takes 12 frames.
        for (int s = 1; s <= steps; ++s) {
            Vec2 p = Vec2::Lerp(from, to, float(s) / steps);
            _host.QueueInput([p] { Events().PointerMove(-1, p); });
            Frames(1);
        }
        _host.QueueInput([to] { Events().PointerUp(-1, to); });
        Frames(1);
        return true;
    }
    if (cmd == "type") {
        std::string text;
        // Words are joined again with single spaces, so longer gaps survive only inside quotes.
        for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
        _host.QueueInput([text] { Events().TextInput(text); });
        Frames(1);
        return true;
    }
    if (cmd == "key") {
        Key key;
        if (!ParseKey(arg(1), key)) {
            result = "unknown key \"" + arg(1) + "\"";
            return false;
        }
        _host.QueueInput([key] { Events().KeyDown(key); });
        Frames(1);
        return true;
    }
    if (cmd == "shot") {
        if (arg(1).empty()) {
            result = "shot needs a name";
            return false;
        }
        // The error code overload keeps a failed directory creation from throwing; the failed save
        // below then reports the problem.
        std::error_code ec;
        std::filesystem::create_directories(_shotsDir, ec);
        // Draws the interface as it stands into a separate target, without running a frame, so
        // taking a shot moves no animation or input along.
        OffscreenRenderer offscreen(Screen::Width(), Screen::Height());
        offscreen.BeginFrame(_host.clearColor);
        UIRenderer::Draw(offscreen);
        offscreen.EndFrame();
        auto path = _shotsDir / (arg(1) + ".png");
        if (!offscreen.SavePng(path.string())) {
            result = "cannot write " + path.string();
            return false;
        }
        result = path.string();
        return true;
    }
    if (cmd == "expect-text") {
        GameObject* o = GameObject::FindByPath(arg(1));
        if (!o) {
            result = "no object at " + arg(1);
            return false;
        }
        std::string expected;
        for (size_t i = 2; i < w.size(); ++i) expected += (i > 2 ? " " : "") + w[i];
        const Text* t = FindText(o);
        std::string actual = t ? t->text : std::string();
        // The match is exact. With no expected words the label must be empty, and an object
        // without a label fails even then.
        if (!t || actual != expected) {
            result = t ? "text is \"" + actual + "\"" : "no text on " + arg(1);
            return false;
        }
        return true;
    }
    if (cmd == "expect-active") {
        GameObject* o = GameObject::FindByPath(arg(1));
        if (!o || !o->ActiveInHierarchy()) {
            result = o ? arg(1) + " is inactive" : "no object at " + arg(1);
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
    // An inactive object hides its whole subtree from the dump. Corners 0 and 2 are opposite ones,
    // so their difference gives the printed width and height. The lambda is held in a
    // std::function so that it can call itself.
    std::function<void(const GameObject&, int)> walk = [&](const GameObject& o, int depth) {
        if (!o.ActiveInHierarchy()) return;
        auto corners = o.Transform()->GetWorldCorners();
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
