#pragma once

#include <map>
#include <utility>

/// Callbacks under small ids, for listeners that come and go.
template <class T>
class EventContainer final {
public:
    static constexpr unsigned maxId = 0xfffe;

    /// Returns the smallest free id. When there is none, nothing is stored and the answer is 0.
    unsigned add(T callback) {
        for (unsigned id = 0; id <= maxId; ++id)
            if (callbacks.try_emplace(id, std::move(callback)).second) return id;
        return 0;
    }

    void remove(unsigned id) { callbacks.erase(id); }

    /// Calls `visit(id, callback)` by ascending id for the entries there are now, whatever is added or
    /// removed meanwhile.
    template <class Visitor>
    void perform(Visitor visit) const {
        for (auto snapshot = callbacks; auto& [id, callback] : snapshot) visit(id, callback);
    }

private:
    std::map<unsigned, T> callbacks;
};
