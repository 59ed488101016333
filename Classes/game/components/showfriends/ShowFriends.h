#pragma once

#include <functional>
#include <string>
#include <vector>

/// The friend picker.
class ShowFriends final {
public:
    /// The first two say whom to offer, the others how the picker was closed.
    enum class State { All = 0, NotInstalled = 1, Confirmed = 2, Cancelled = 3 };
    using Ids = std::vector<std::string>;
    /// The ids are in the order in which they were ticked, however the picker was closed.
    using Answer = std::function<void(State, Ids chosen)>;

    static void showMultiFriends(State mode, const std::string& titleKey, Ids excluded, Answer answer);
};
