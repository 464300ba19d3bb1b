// Object paths as scripts and tools write them: names joined by '/' (a direct child) or '//'
// (at any depth below), from the roots of the loaded scenes and the kept objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavolin::Engine {

class GameObject;

namespace ObjectPath {

// "Canvas/Buttons/Play", "Canvas//ConfirmPopup//ConfirmButton", "//ConfirmButton" (any root
// or below). Names may hold spaces; an empty name ("a///b", "a/", "/a") is malformed.
struct Step {
    std::string name;
    bool anyDepth = false;  // '//' before the name: anywhere below, not only a direct child
};

// The steps of a path; false with the reason in `error` when the path is malformed.
bool Parse(std::string_view path, std::vector<Step>& steps, std::string& error);

struct Lookup {
    // Every object the path names, depth first in child order (scenes in load order, then
    // kept objects), inactive ones included.
    std::vector<GameObject*> matches;
    // The first match active in the hierarchy, else the first match, else null.
    GameObject* object = nullptr;
    // Empty when found; otherwise why not (malformed, or how far the path got).
    std::string error;
};

Lookup Find(std::string_view path);

}  // namespace ObjectPath

}  // namespace Tavolin::Engine
