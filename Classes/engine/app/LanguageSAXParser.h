#pragma once

#include "engine/app/LanguageData.h"
#include "runtime/assets/Xml.h"

/// Fills the language tables from the elements of a document. Elements that it does not know are passed over
/// as if their tags were not there.
class LanguageSAXParser final : public rt::XmlListener {
public:
    explicit LanguageSAXParser(LanguageData& tables) : tables(tables) {}

    void startElement(const rt::XmlElement& element) override;
    void endElement(const rt::XmlElement& element) override;

private:
    enum class Kind {
        None,
        Item,
        Booster,
        Feeds,
        RegionReward,
        GoodsRem,
        Ftue,
        Layer,
        Multilingual,
        Lanmark,
        Infos
    };

    static Kind kindOf(const rt::XmlElement& element);
    void readRecord(Kind section, Kind kind, const rt::XmlElement& element);
    void readTutorialElement(Kind kind, const rt::XmlElement& element);

    LanguageData& tables;
    std::vector<Kind> open; ///< The root, the section, the record, and what lies within it.
    Kind lastStarted = Kind::None;
    FtueItem step; ///< In the making.
};
