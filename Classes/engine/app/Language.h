#pragma once

#include "engine/app/LanguageData.h"

#include <string_view>

/// The texts and tables of the current language. The application owns it, and loads it anew when the language
/// changes, which ends the life of every reference into it.
class Language final {
public:
    /// A document that does not parse leaves the tables empty.
    bool LoadXml(std::string_view document);
    bool LoadXml(const char* data, unsigned length) { return LoadXml(std::string_view(data, length)); }
    bool LoadXml(const std::vector<char>& data) {
        return LoadXml(std::string_view(data.data(), data.size()));
    }

    /// A missing key reads as empty and is logged as a fault: ask `hasValue` about one that is optional.
    std::string getValue(const std::string& key) const;
    bool hasValue(const std::string& key) const { return data.texts.contains(key); }
    /// The text as a printf format, cut at 1023 characters. One that holds "%n" gives the empty text.
    std::string getFormatValue(const char* key, ...) const;
    /// The text with each {name} replaced by its value, or by the bare name when it has none.
    std::string getReplacedValue(const std::string& key,
                                 const std::map<std::string, std::string>& values) const;
    std::map<std::string, std::string> getAllValue() const { return data.texts; }

    /// The first record with that id, or an empty one.
    const FeedInfo& getFeed(int id) const;
    const GoodsInfo& getGoods(int id) const;
    const RegionReward& getRegionReward(int id) const;
    const FtueItem& getFtue(int id) const;

    const std::vector<GoodsInfo>& getAllGoods() const { return data.goods; }
    const std::vector<FtueItem>& getAllFtue() const { return data.ftue; }

private:
    LanguageData data;
};
