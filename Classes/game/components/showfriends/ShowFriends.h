#pragma once

#include <functional>
#include <string>
#include <vector>

// TODO(unbuilt)
/// The friend picker.
class ShowFriends final {
public:
    /// The first two say whom to offer, the others how the picker was closed.
    enum class State { All = 0, NotInstalled = 1, Confirmed = 2, Cancelled = 3 };
    using Ids = std::vector<std::string>;

    static void showMultiFriends(State /*mode*/, std::string /*titleKey*/, Ids /*excluded*/,
                                 std::function<void(State, Ids chosen)> answer) {
        answer(State::Cancelled, {});
    }
};
