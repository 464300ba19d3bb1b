// Script paths: '/' for a direct child, '//' for any depth, the first active match preferred,
// later branches tried when an earlier one has no match, and malformed paths refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/ObjectPath.hpp"
#include "engine/host/TestHost.hpp"

using namespace Tavolin::Engine;

namespace {

GameObject* Make(const char* name, GameObject* parent = nullptr) { return GameObject::Create(name, parent); }

std::vector<std::string> Paths(const std::vector<GameObject*>& objects) {
    std::vector<std::string> paths;
    for (GameObject* o : objects) paths.push_back(o->Path());
    return paths;
}

// Canvas
//   Menu / Popup (inactive) / Ok
//   Panel / Frame / Popup            (active, but without an Ok)
//   Dialogs / Popup / Body / Ok
//                   / Ok
// Overlay / Ok
class ObjectPaths : public ::testing::Test {
protected:
    TestHost host;
    void SetUp() override {
        auto* canvas = Make("Canvas");
        Make("Ok", Make("Popup", Make("Menu", canvas)))->Parent()->SetActive(false);
        Make("Popup", Make("Frame", Make("Panel", canvas)));
        dialogs = Make("Dialogs", canvas);
        auto* popup = Make("Popup", dialogs);
        Make("Ok", Make("Body", popup));
        Make("Ok", popup);
        Make("Ok", Make("Overlay"));
    }
    GameObject* dialogs = nullptr;
};

}  // namespace

TEST_F(ObjectPaths, ResolveDirectChildrenAndAnyDepth) {
    struct Case {
        const char* path;
        const char* found;  // the object's own path, or null when nothing matches
        const char* error = "";
    };
    const Case cases[] = {
        {"Canvas/Menu", "Canvas/Menu"},
        {"Canvas", "Canvas"},
        {"Canvas//Popup", "Canvas/Panel/Frame/Popup"},        // the inactive Menu/Popup comes first
        {"Canvas//Popup//Ok", "Canvas/Dialogs/Popup/Body/Ok"},  // past the Popup without an Ok
        {"Canvas//Popup/Ok", "Canvas/Dialogs/Popup/Ok"},       // Body/Ok is not a direct child
        {"Canvas/Dialogs//Ok", "Canvas/Dialogs/Popup/Body/Ok"},
        {"//Ok", "Canvas/Dialogs/Popup/Body/Ok"},
        {"Overlay/Ok", "Overlay/Ok"},
        {"Canvas/Popup", nullptr, "(Canvas is there, but no Popup directly below it)"},
        {"Canvas//Popup//Nope", nullptr, "(Canvas//Popup is there, but no Nope below it)"},
        {"Nowhere//Ok", nullptr, "no object at Nowhere//Ok"},
        {"", nullptr, "empty path"},
        {"/Canvas", nullptr, "malformed"},
        {"Canvas/", nullptr, "malformed"},
        {"Canvas///Ok", nullptr, "malformed"},
        {"//", nullptr, "malformed"},
    };
    for (const Case& c : cases) {
        ObjectPath::Lookup r = ObjectPath::Find(c.path);
        if (c.found) {
            ASSERT_NE(r.object, nullptr) << c.path << ": " << r.error;
            EXPECT_EQ(r.object->Path(), c.found) << c.path;
            EXPECT_EQ(r.error, "") << c.path;
        } else {
            EXPECT_EQ(r.object, nullptr) << c.path;
            EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
        }
    }
}

TEST_F(ObjectPaths, ListEveryMatchInChildOrderAndFallBackToAnInactiveOne) {
    EXPECT_EQ(Paths(ObjectPath::Find("Canvas//Ok").matches),
              (std::vector<std::string>{"Canvas/Menu/Popup/Ok", "Canvas/Dialogs/Popup/Body/Ok", "Canvas/Dialogs/Popup/Ok"}));
    dialogs->SetActive(false);
    ObjectPath::Lookup r = ObjectPath::Find("Canvas//Popup//Ok");
    ASSERT_NE(r.object, nullptr);
    EXPECT_EQ(r.object->Path(), "Canvas/Menu/Popup/Ok");  // the first one, so a script can say it is inactive
    EXPECT_FALSE(r.object->ActiveInHierarchy());
}

TEST(ObjectPathNesting, NestedMatchesAreListedOnce) {
    TestHost host;
    auto* outer = Make("X", Make("A"));
    auto* inner = Make("X", outer);
    auto* y = Make("Y", inner);
    EXPECT_EQ(ObjectPath::Find("A//X//Y").matches, (std::vector<GameObject*>{y}));
    EXPECT_EQ(ObjectPath::Find("//X").matches, (std::vector<GameObject*>{outer, inner}));
    EXPECT_EQ(ObjectPath::Find("A//X/X").matches, (std::vector<GameObject*>{inner}));
}
