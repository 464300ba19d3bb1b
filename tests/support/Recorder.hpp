// A behaviour that writes its life-cycle calls into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace TestSupport {

using Journal = std::vector<std::string>;

// Each override passes its own name to Note, which appends one line to the journal, so several
// recorders sharing a journal show their relative order.
class Recorder : public Tavolin::Engine::Behaviour {
public:
    // The journal is borrowed, not owned. It must outlive the component, since OnDestroy still
    // writes to it.
    explicit Recorder(Journal* journal, std::string tag = "") : _journal(journal), _tag(std::move(tag)) {}
    // Without a tag the object's name is looked up on each call, so the component must already be
    // attached.
    std::string Tag() const { return _tag.empty() ? GetGameObject()->Name() : _tag; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { if (recordFrames) Note("Update"); }
    void LateUpdate() override { if (recordFrames) Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    // Off by default, so frames do not fill the journal between the other calls.
    bool recordFrames = false;

private:
    // On an object named "A" without a tag, Awake is recorded as "A.Awake".
    void Note(const char* what) { _journal->push_back(Tag() + "." + what); }
    Journal* _journal;
    std::string _tag;
};

}  // namespace TestSupport
