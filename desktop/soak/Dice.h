#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace desktop::soak {

/// Chance that follows from its seed alone, whatever the standard library.
class Dice final {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// A seed for something else.
    std::uint32_t roll() { return engine_(); }
    int below(int limit) { return static_cast<int>(roll() % limit); }
    bool oneIn(int cases) { return below(cases) == 0; }
    float upTo(float limit) { return limit * static_cast<float>(roll() / 0x1p32); }
    const auto& among(const auto& items) { return items[below(std::ssize(items))]; }

    /// One of the items, each as likely as its weight says.
    const auto& among(const auto& items, const auto& weightOf) {
        float total = 0;
        for (const auto& item : items) total += weightOf(item);
        float left = upTo(total);
        for (const auto& item : items)
            if ((left -= weightOf(item)) < 0) return item;
        return items[0];
    }

private:
    std::mt19937 engine_;
};

} // namespace desktop::soak
