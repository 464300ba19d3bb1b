// Life-cycle order, activation cascades and deferred destruction.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/host/TestHost.hpp"
#include "support/Recorder.hpp"

using namespace Tavolin::Engine;
using TestSupport::Journal;
using TestSupport::Recorder;

// Checks when components get their life-cycle calls and how objects behave in the hierarchy. A
// TestHost supplies the world and Step runs frames; Recorder components write each call as
// "name.call" to a Journal, which the tests compare as a whole, so order and missing calls both
// count. Awake and OnEnable come at once on an active object, while Start, Update and LateUpdate
// need a Step. The journal is declared before the host, because destroying the host still makes
// recorders write.
TEST(LifeCycle, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&j);
    // Update and LateUpdate are journalled only with this flag on; the other calls are written
    // regardless.
    r->recordFrames = true;
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    host.Step(2);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(LifeCycle, InactiveObjectWaitsForActivationAndCascadesToChildren) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    auto* parent = GameObject::Create("P");
    // The parent is switched off before anything is added, so no component below it may awake yet.
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    auto* hidden = GameObject::Create("H", parent);
    hidden->SetActive(false);
    parent->AddComponent<Recorder>(&j);
    child->AddComponent<Recorder>(&j);
    hidden->AddComponent<Recorder>(&j);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    // The parent comes before its child, and H is absent because its own flag is still off.
    EXPECT_EQ(j, (Journal{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    EXPECT_FALSE(hidden->ActiveInHierarchy());

    j.clear();
    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"P.OnDisable", "C.OnDisable"}));
    j.clear();
    parent->SetActive(true);  // Awake happens once only
    EXPECT_EQ(j, (Journal{"P.OnEnable", "C.OnEnable"}));
}

TEST(LifeCycle, DisabledBehaviourGetsNoUpdateAndStartsOnlyWhenEnabled) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&j);
    r->recordFrames = true;
    // The component was enabled on being added, so this gives an OnDisable; Start stays pending
    // until it is enabled again.
    r->SetEnabled(false);
    host.Step();
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    j.clear();
    r->SetEnabled(true);
    host.Step();
    EXPECT_EQ(j, (Journal{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(LifeCycle, DestructionIsDeferredToTheEndOfTheFrame) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    auto* victim = GameObject::Create("V");
    victim->AddComponent<Recorder>(&j);
    GameObject::Create("Child", victim)->AddComponent<Recorder>(&j);
    WeakRef<GameObject> weak = victim;

    // Destroys its target from inside Update, to see that the object remains usable for the rest
    // of that frame.
    struct Killer : Behaviour {
        GameObject* target = nullptr;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!target) return;
            Object::Destroy(target);
            // Reading the target after Destroy works only because the removal waits for the end of
            // the frame.
            sawAliveAfterDestroy = target->GetComponent<Recorder>() != nullptr;
            // The target is gone after this frame, so the pointer must not be used again.
            target = nullptr;
        }
    };
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    killer->target = victim;
    // Drops the Awake and OnEnable entries, leaving only what the frame itself writes.
    j.clear();
    host.Step();
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_EQ(weak.Get(), nullptr);
    // Start ran in the same frame, before the Update that destroyed them.
    EXPECT_EQ(j, (Journal{"V.Start", "Child.Start", "V.OnDisable", "Child.OnDisable", "V.OnDestroy", "Child.OnDestroy"}));
    // Only K is left as a root; the victim took its child with it.
    EXPECT_EQ(SceneManager::ActiveScene()->RootCount(), 1u);
}

TEST(LifeCycle, DestroyedComponentIsRemovedAndItsWeakRefClears) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    auto* go = GameObject::Create("A");
    WeakRef<Recorder> r = go->AddComponent<Recorder>(&j);
    Object::Destroy(r.Get());  // outside a frame: at once
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST(LifeCycle, ObjectsCreatedDuringUpdateStartOnTheNextFrame) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    struct Spawner : Behaviour {
        // A local struct cannot use the test's local variables, so the journal is handed in
        // through this pointer.
        Journal* j = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // The new object is active, so Awake and OnEnable run inside this Update, but Start
            // waits for the next frame.
            GameObject::Create("New")->AddComponent<Recorder>(j)->recordFrames = true;
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>()->j = &j;
    host.Step();
    EXPECT_EQ(j, (Journal{"New.Awake", "New.OnEnable"}));
    host.Step();
    EXPECT_EQ(j, (Journal{"New.Awake", "New.OnEnable", "New.Start", "New.Update", "New.LateUpdate"}));
}

TEST(Hierarchy, SiblingOrderFindAndReparenting) {
    // Declared before the host, since B's recorder can still write while the host is torn down.
    Journal j;
    TestHost host;
    auto* root = GameObject::Create("Canvas");
    auto* a = GameObject::Create("A", root);
    auto* b = GameObject::Create("B", root);
    auto* c = GameObject::Create("C", root);
    GameObject::Create("Deep", b);
    // Moves A behind its siblings: A, B, C becomes B, C, A.
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(root->Child(2), a);
    EXPECT_EQ(a->SiblingIndex(), 2);
    // Moves C to the front: B, C, A becomes C, B, A.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), c);

    // Find takes a path relative to the object, FindDeep a bare name at a lower level, and
    // FindByPath a path that starts with the root's name.
    EXPECT_EQ(root->Find("B/Deep"), b->Child(0));
    EXPECT_EQ(root->Find("B/Missing"), nullptr);
    EXPECT_EQ(root->FindDeep("Deep"), b->Child(0));
    EXPECT_EQ(GameObject::FindByPath("Canvas/B/Deep"), b->Child(0));
    EXPECT_EQ(b->Child(0)->Path(), "Canvas/B/Deep");

    // A subtree moved under an inactive parent becomes inactive in the hierarchy.
    b->AddComponent<Recorder>(&j);
    a->SetActive(false);
    // B stays active itself, but its new parent is not, so its recorder gets a single OnDisable.
    b->SetParent(a);
    EXPECT_EQ(j, (Journal{"B.Awake", "B.OnEnable", "B.OnDisable"}));
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_EQ(GameObject::FindByPath("Canvas/A/B/Deep"), b->Child(0));

    // Deep is a child of B, so the move would make B its own ancestor; B keeps A as its parent.
    b->SetParent(b->Child(0));  // a cycle is refused
    EXPECT_EQ(b->Parent(), a);
}

TEST(Hierarchy, ComponentLookupsUpAndDown) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    auto* root = GameObject::Create("R");
    auto* mid = GameObject::Create("M", root);
    auto* leaf = GameObject::Create("L", mid);
    auto* off = GameObject::Create("Off", mid);
    root->AddComponent<Recorder>(&j, "root");
    leaf->AddComponent<Recorder>(&j, "leaf");
    off->AddComponent<Recorder>(&j, "off");
    off->SetActive(false);
    // The search upwards begins at the object itself, so the leaf finds its own recorder; M has
    // none and gets the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>()->Tag(), "leaf");
    EXPECT_EQ(mid->GetComponentInParent<Recorder>()->Tag(), "root");
    // The search includes the object itself and skips inactive ones by default, giving root and
    // leaf; passing true adds "off".
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    // No RectTransform was added here, so Create supplies it, and it is the same object that
    // Transform returns.
    EXPECT_NE(leaf->GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(leaf->GetComponent<RectTransform>(), leaf->Transform());
}
