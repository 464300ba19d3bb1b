// The interface text keys the game's code asks the localization table for, with the number of
// arguments each formatted text takes. The one list the content check compares the table with.
#pragma once

#include <string>
#include <vector>

namespace TavolinContent {

struct RequiredKey {
    std::string key;
    int arguments = 0;  // placeholders {0}..{n-1} the code fills in
};

// Every key of the code's key families and every error key of player operations.
const std::vector<RequiredKey>& RequiredKeys();

}  // namespace TavolinContent
