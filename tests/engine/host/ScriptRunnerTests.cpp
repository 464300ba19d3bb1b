// Scripted runs: paths at any depth, taps and drags refused where a finger would not reach the
// object, numbers and shot names out of bounds refused, and script files that run nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/ScriptRunner.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::TempFolder;

namespace {

// Runs script lines against a small canvas scene and checks the exit code, the printed messages
// and the presses that objects received. Script builds the host, a temporary folder and a
// full-screen backdrop; a test adds boxes, steps a frame where layout matters, then calls Run and
// looks through the output with Said. Presses counts what arrived, which separates a refused press
// from one that was sent and reported badly. Run returns 0 when the lines succeed and 1 when one
// fails.
struct Presses : Behaviour, IPointerDownHandler, IPointerClickHandler {
    int downs = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Canvas units are pixels on the test screen (1080 x 1920); boxes are placed y up.
GameObject* Box(const char* name, GameObject* parent, Vec2 centre, Vec2 size, bool image = true) {
    // Both anchors sit at the parent's bottom-left corner, so the position is measured from there
    // and not from the parent's centre. Nested boxes therefore add up from corner to corner.
    auto* go = GameObject::Create(name, parent);
    auto* t = go->Transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetAnchoredPosition(centre);
    t->SetSizeDelta(size);
    if (image) go->AddComponent<Image>();
    return go;
}

// The host is declared first, so it exists before the constructor body creates objects and is
// destroyed after the other members.
struct Script {
    TestHost host;
    TempFolder folder;
    std::ostringstream out;
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;  // a full-screen picture under everything that takes presses

    // Back has to be the first child: siblings made later are drawn over it. A press that misses
    // the other objects then lands on Back, which the refusal messages name.
    Script() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        back = Box("Back", canvas, {540, 960}, {1080, 1920});
    }
    // Clearing the output first means Said sees the latest run alone. The runner is new each time,
    // but the host and scene carry over, so press counts add up across calls.
    int Run(const std::vector<std::string>& lines) {
        out.str("");
        ScriptRunner runner(host, folder.Path() / "shots", out);
        return runner.Run(lines);
    }
    bool Said(const std::string& text) const { return out.str().find(text) != std::string::npos; }
};

}  // namespace

TEST(ScriptPaths, EveryCommandTakesPathsAtAnyDepth) {
    Script s;
    // This inactive Popup comes before the active one in the hierarchy and has the same names
    // below it. A search that took the first match by name would pick the wrong Ok.
    auto* hidden = Box("Popup", Box("Menu", s.canvas, {200, 200}, {10, 10}), {540, 300}, {400, 200});
    auto* hiddenOk = Box("Ok", hidden, {200, 100}, {200, 100});
    hiddenOk->AddComponent<Presses>();
    hidden->SetActive(false);
    auto* popup = Box("Popup", Box("Dialogs", s.canvas, {0, 0}, {0, 0}, false), {540, 1200}, {600, 400});
    auto* ok = Box("Ok", Box("Body", popup, {300, 200}, {600, 400}, false), {300, 200}, {300, 120});
    Presses* presses = ok->AddComponent<Presses>();
    // The text sits on a child, so expect-text on Ok has to find it below the named object.
    GameObject::Create("Label", ok)->AddComponent<Text>()->text = "Fine";
    s.host.Step();

    EXPECT_EQ(s.Run({"expect-active Canvas//Popup//Ok", "expect-text Canvas//Popup//Ok Fine", "tap Canvas//Popup//Ok",
                     "drag Canvas//Popup//Ok 540 100"}),
              0)
        << s.out.str();
    EXPECT_EQ(presses->clicks, 1);
    // The tap gives a down and a click. The drag gives a second down but no click, since it is
    // released away from the button.
    EXPECT_EQ(presses->downs, 2);
    EXPECT_EQ(hiddenOk->GetComponent<Presses>()->downs, 0);
    EXPECT_EQ(s.Run({"expect-text Canvas//Popup//Nope x"}), 1);
    EXPECT_TRUE(s.Said("Canvas//Popup is there, but no Nope below it")) << s.out.str();
    // The start of this drag is fine and its end is inactive. The count staying at 2 shows that
    // both ends are checked before any press is sent.
    EXPECT_EQ(s.Run({"drag Canvas//Popup//Ok Canvas/Menu/Popup/Ok"}), 1);
    EXPECT_TRUE(s.Said("Canvas/Menu/Popup/Ok is not active")) << s.out.str();
    EXPECT_EQ(presses->downs, 2);
}

TEST(ScriptPresses, RefusedWhereAFingerWouldNotReachTheObject) {
    struct Case {
        const char* name;
        std::function<void(Script&, GameObject* target)> arrange;
        // Each fragment must appear in the output. Refusals usually give two: why the target
        // cannot be pressed, and what a finger there would hit instead.
        std::vector<const char*> said;  // empty: the press goes through
        const char* command = "tap Canvas/Group/Target";
    };
    const Case cases[] = {
        {"nothing in the way", [](Script&, GameObject*) {}, {}},
        {"a sibling drawn on top", [](Script& s, GameObject*) { Box("Cover", s.canvas, {540, 960}, {100, 100}); },
         {"Canvas/Group/Target is covered", "would land on Canvas/Cover"}},
        {"a transparent touch-blocking group in front",
         [](Script& s, GameObject*) {
             // Zero alpha hides the shield but does not let presses through; that depends on
             // blocksRaycasts, which is left alone here.
             auto* shield = Box("Shield", s.canvas, {540, 960}, {1080, 1920});
             shield->AddComponent<CanvasGroup>()->alpha = 0;
         },
         {"is covered", "would land on Canvas/Shield"}},
        {"an enclosing group letting presses through",
         [](Script&, GameObject* target) { target->Parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {"lets presses through (the canvas group on Canvas/Group", "would land on Canvas/Back"}},
        {"an enclosing group that is not interactable",
         [](Script&, GameObject* target) { target->Parent()->AddComponent<CanvasGroup>()->interactable = false; },
         {"is not interactable (the canvas group on Canvas/Group)", "would land on Canvas/Group/Target"}},
        {"inactive", [](Script&, GameObject* target) { target->SetActive(false); },
         {"Canvas/Group/Target is not active", "would land on Canvas/Back"}},
        {"clipped away by its mask",
         [](Script&, GameObject* target) { target->Parent()->AddComponent<RectMask>(); },
         {"is covered", "would land on Canvas/Back"}},
        {"off the screen", [](Script&, GameObject* target) { target->Transform()->SetAnchoredPosition({3000, 500}); },
         {"Canvas/Group/Target is off the screen: its centre (3000,1420) is outside the canvas"}},
        {"not a raycast target, over another object",
         [](Script&, GameObject* target) { target->GetComponent<Image>()->raycastTarget = false; },
         {"Canvas/Group/Target is covered", "would land on Canvas/Back"}},
        {"not a raycast target, over its own parent",
         [](Script&, GameObject* target) {
             target->GetComponent<Image>()->raycastTarget = false;
             auto* t = target->Parent()->Transform();
             // The parent now spans 340..740 by 760..1160, so (200, 200) from its corner is again
             // the screen centre. The press point stays the same while the object behind it
             // becomes the parent instead of Back.
             t->SetAnchoredPosition({540, 960});
             t->SetSizeDelta({400, 400});
             target->Parent()->AddComponent<Image>();
             target->Transform()->SetAnchoredPosition({200, 200});  // the middle of its parent
         },
         {"Canvas/Group/Target takes no presses itself", "would land on Canvas/Group"}},
        {"nothing at all under it",
         [](Script& s, GameObject* target) {
             target->GetComponent<Image>()->raycastTarget = false;
             s.back->SetActive(false);
         },
         {"Canvas/Group/Target takes no presses itself", "would land on nothing"}},
        {"the start of a drag", [](Script& s, GameObject*) { Box("Cover", s.canvas, {540, 960}, {100, 100}); },
         {"is covered", "would land on Canvas/Cover"}, "drag Canvas/Group/Target 100 100"},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps one arrangement from leaking into the next.
        Script s;
        // The group is a small box at the bottom left; the target sits outside it at the centre
        // of the screen unless something moves it, so a mask on the group clips it away.
        auto* group = Box("Group", s.canvas, {50, 50}, {100, 100}, false);
        // Group is 100 wide around (50, 50), so its corner is the canvas origin and (540, 960) is
        // also the canvas position. The off-screen case moves this to (3000, 500), reported as
        // (3000,1420) because script coordinates run downwards: 1920 - 500.
        auto* target = Box("Target", group, {540, 960}, {200, 200});
        Presses* presses = target->AddComponent<Presses>();
        c.arrange(s, target);
        s.host.Step();
        int code = s.Run({c.command});
        if (c.said.empty()) {
            EXPECT_EQ(code, 0) << c.name << "\n" << s.out.str();
            EXPECT_EQ(presses->clicks, 1) << c.name;
            continue;
        }
        EXPECT_EQ(code, 1) << c.name;
        for (const char* text : c.said) EXPECT_TRUE(s.Said(text)) << c.name << ": wanted \"" << text << "\"\n" << s.out.str();
        // A refusal must come before the pointer goes down; a press sent and then reported as
        // failed would still have changed the game.
        EXPECT_EQ(presses->downs, 0) << c.name;
    }
}

TEST(ScriptCommands, NumbersOutOfBoundsAreRefused) {
    struct Case {
        const char* line;
        const char* said;
    };
    // Several entries get past simple checks: 1e400 and 1e999 are too large for a double, and nan
    // makes every ordered comparison false, so a test for below the minimum or above the maximum
    // would let it through.
    const Case cases[] = {
        {"frames 99999999999", "frames takes a whole number from 0 to 216000"},
        {"frames 216001", "frames takes a whole number"},
        {"frames -1", "frames takes a whole number"},
        {"frames 2.5", "frames takes a whole number"},
        {"frames", "frames takes a whole number"},
        {"wait 99999999999", "wait takes seconds from 0 to 3600"},
        {"wait 1e400", "wait takes seconds"},
        {"wait nan", "wait takes seconds"},
        {"wait inf", "wait takes seconds"},
        {"wait -0.5", "wait takes seconds"},
        {"tap nan nan", "nan nan: coordinates must be finite numbers"},
        {"tap 1e999 10", "coordinates must be finite numbers"},
        {"tap -1 100", "-1 100 is outside the canvas (0..1080 x 0..1920)"},
        {"tap 100 1921", "is outside the canvas"},
        {"drag 100 100 1081 100", "1081 100 is outside the canvas"},
    };
    for (const Case& c : cases) {
        Script s;
        // Read after the scene is built, so the later comparison covers the script line alone. A
        // refused number must not run part of its frames first.
        int64_t frame = Time::FrameCount();
        EXPECT_EQ(s.Run({c.line}), 1) << c.line;
        EXPECT_TRUE(s.Said(std::string("FAIL ") + c.line)) << s.out.str();
        EXPECT_TRUE(s.Said(c.said)) << c.line << ": " << s.out.str();
        EXPECT_EQ(Time::FrameCount(), frame) << c.line << " ran frames";
    }
    Script s;
    // The limits themselves are accepted: zero frames, and both corners of the canvas, although
    // 1081 and 1921 were refused above.
    EXPECT_EQ(s.Run({"frames 0", "wait 0.05", "tap 0 0", "tap 1080 1920"}), 0) << s.out.str();
}

TEST(ScriptShots, NamesStayInsideTheShotsFolder) {
    Script s;
    s.host.SetScreenSize(270, 480);  // small pictures: this is about where they go
    const auto shots = s.folder.Path() / "shots";
    const auto outside = s.folder.Path() / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(shots);
    // The name link/x looks harmless as text, yet it leads out of the folder. Catching it takes a
    // check of where the path really ends up, not just of its spelling.
    std::filesystem::create_directory_symlink(outside, shots / "link");
    // Counts from the temporary root, so a picture written to outside is found too. The iterator
    // does not follow directory links by default, so nothing is counted twice through link.
    auto pngs = [&] {
        int n = 0;
        for (auto& e : std::filesystem::recursive_directory_iterator(s.folder.Path()))
            n += e.path().extension() == ".png";
        return n;
    };
    const std::string refused[] = {
        "../x", "a/../../x", "./x", "a//b", "a/", "x\\y", (outside / "abs").string(), "\"\"", "link/x",
    };
    for (const std::string& name : refused) {
        EXPECT_EQ(s.Run({"shot " + name}), 1) << name;
        // Two messages are possible: one for a name that is badly formed, one for a well-formed
        // name whose folder resolves elsewhere.
        EXPECT_TRUE(s.Said("shot name") || s.Said("would land outside")) << name << ": " << s.out.str();
    }
    EXPECT_EQ(pngs(), 0);
    // Missing subfolders are created, and .png is appended rather than replacing what follows the
    // last dot: name.v2 becomes name.v2.png.
    EXPECT_EQ(s.Run({"shot plain", "shot sub/deeper/name.v2"}), 0) << s.out.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(shots / "plain.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(shots / "sub" / "deeper" / "name.v2.png"));
    EXPECT_EQ(pngs(), 2);
}

TEST(ScriptFiles, AFileMustHoldCommands) {
    TestHost host;
    TempFolder folder;
    struct Case {
        std::filesystem::path file;
        int code;
        const char* said;
    };
    // A file with comments alone must fail, or a script that checks nothing would count as a pass.
    // The last file has Windows line endings, and its carriage return must not become part of the
    // number.
    const Case cases[] = {
        {folder.Path(), 1, "is a folder, not a script file"},
        {folder.Path() / "missing.txt", 1, "cannot read"},
        {folder.Write("comments.txt", "# nothing but a comment\n\n"), 1, "no commands to run"},
        {folder.Write("one.txt", "# one frame\r\nframes 1\r\n"), 0, "ok   frames 1"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ScriptRunner runner(host, folder.Path() / "shots", out);
        EXPECT_EQ(runner.RunFile(c.file), c.code) << c.file;
        EXPECT_NE(out.str().find(c.said), std::string::npos) << c.file << ": " << out.str();
    }
}
