// The layout pass: each frame after LateUpdate, rebuilds only the layout roots that were marked
// or whose controllers saw a change, horizontal first, then vertical.
#pragma once

#include <cstdint>

namespace Tavolin::Engine {

class LayoutController;
class RectTransform;

class LayoutRebuilder {
public:
    // Queues the layout that `rect` takes part in: the outermost of the unbroken chain of
    // parent layout groups above it, or the rect itself when it has a controller of its own.
    // Cheap and safe to call any number of times a frame; the work happens in the pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `layoutRoot` and the controllers below it now, for code that needs the sizes at
    // once. Does nothing for an inactive object.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The pass itself; World raises it every frame after LateUpdate, so callers rarely need it.
    static void PerformPendingLayout();

    // Layout roots rebuilt so far (by the pass or forced), to see that idle frames do no work.
    static uint64_t RebuildCount();

private:
    friend class LayoutController;
    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);
    static void Rebuild(RectTransform& root);
};

}  // namespace Tavolin::Engine
