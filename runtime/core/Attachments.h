#pragma once

#include "runtime/core/Object.h"

#include <vector>

namespace rt {

/// Objects that live as long as their host, one of each type, so that unrelated users never evict each other.
class Attachments final {
public:
    /// Holds the object in place of an earlier one of its type. Null empties that slot.
    template <class T>
    void set(T* object) {
        const Ref<Object> previous = get<T>();
        std::erase_if(objects_, [&](const Ref<Object>& held) { return held.get() == previous.get(); });
        if (object) objects_.emplace_back(object);
    }

    template <class T>
    T* get() const {
        for (const Ref<Object>& held : objects_)
            if (auto* object = dynamic_cast<T*>(held.get())) return object;
        return nullptr;
    }

private:
    std::vector<Ref<Object>> objects_;
};

} // namespace rt
