#pragma once

#include <array>
#include <bit>
#include <cstdlib>
#include <memory>

/// A number that a memory scanner cannot find: it lives masked in a heap cell, and every write makes a new
/// cell with a new mask. It reads, compares and orders as the plain number. Main thread only.
template <class T>
class SafeValueT final {
public:
    SafeValueT(T value = T()) { set(value); }
    SafeValueT(const SafeValueT& other) : SafeValueT(other.toValue()) {}
    /// The source may only be assigned to or destroyed afterwards.
    SafeValueT(SafeValueT&&) noexcept = default;

    SafeValueT& operator=(SafeValueT&&) noexcept = default;
    SafeValueT& operator=(const SafeValueT& other) { return *this = other.toValue(); }
    SafeValueT& operator=(T value) {
        set(value);
        return *this;
    }

    void set(T value) { cell = std::make_unique<SafeMemHelper>(value); }
    T toValue() const { return cell->getValue(); }
    operator T() const { return toValue(); }

    SafeValueT& operator+=(T delta) { return *this = static_cast<T>(toValue() + delta); }
    SafeValueT& operator-=(T delta) { return *this = static_cast<T>(toValue() - delta); }
    SafeValueT& operator++() { return *this += 1; }
    SafeValueT& operator--() { return *this -= 1; }

private:
    class SafeMemHelper final {
    public:
        explicit SafeMemHelper(T value) {
            for (unsigned char& byte : mask) byte = static_cast<unsigned char>(lrand48());
            masked = applyMask(std::bit_cast<Bytes>(value));
        }

        T getValue() const { return std::bit_cast<T>(applyMask(masked)); }

    private:
        using Bytes = std::array<unsigned char, sizeof(T)>;

        Bytes applyMask(Bytes bytes) const {
            for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] ^= mask[i];
            return bytes;
        }

        Bytes masked;
        Bytes mask;
    };

    std::unique_ptr<SafeMemHelper> cell;
};
