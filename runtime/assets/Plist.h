#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct XmlElement;

/// A value of an XML property list. Asking for what is not there gives an absent value, so look-ups chain:
/// `sheet["metadata"]["realTextureFileName"].text()`.
class Plist final {
public:
    /// The file's top value. A missing or malformed file gives nothing and a log line.
    static std::optional<Plist> read(std::string_view file);

    explicit operator bool() const { return present_; }
    const Plist& operator[](std::string_view key) const;

    /// The members of a dictionary, or the items of an array, in document order.
    const std::vector<Plist>& items() const { return items_; }
    /// What a dictionary calls this member.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool flag() const;
    /// The numbers of a text such as "{{1,2},{3,4}}".
    std::vector<float> numbers() const;

private:
    static Plist from(const XmlElement& element);

    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
    bool present_ = false;
};

} // namespace rt
