#include "runtime/assets/Dictionary.h"

#include "runtime/assets/Files.h"
#include "runtime/assets/Plist.h"
#include "runtime/core/Log.h"

#include <cstdio>
#include <fstream>

namespace rt {
namespace {

/// Blanks are escaped too, since a reader drops or folds them.
std::string escaped(const std::string& text) {
    std::string result;
    for (const unsigned char c : text)
        result += c <= ' ' || c == '&' || c == '<' || c == '>' ? format("&#%d;", c) : std::string(1, char(c));
    return result;
}

std::string preferencesPath() {
    return files::writableDir() + "preferences.plist";
}

} // namespace

Dictionary readDictionary(const std::string& path) {
    Dictionary dictionary;
    if (const auto list = files::exists(path) ? Plist::read(path) : std::nullopt)
        for (const Plist& member : list->items()) dictionary[member.key()] = member.text();
    return dictionary;
}

bool writeDictionary(const std::string& path, const Dictionary& dictionary) {
    const std::string draft = path + ".new";
    std::ofstream out(draft, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, text] : dictionary)
        out << "<key>" << escaped(key) << "</key><string>" << escaped(text) << "</string>\n";
    out << "</dict></plist>\n";
    out.close();
    if (out && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    std::remove(draft.c_str());
    log("Cannot write %s", path.c_str());
    return false;
}

std::string preferences::get(const std::string& key) {
    return readDictionary(preferencesPath())[key];
}

bool preferences::set(const std::string& key, const std::string& value) {
    Dictionary all = readDictionary(preferencesPath());
    all[key] = value;
    return writeDictionary(preferencesPath(), all);
}

} // namespace rt
