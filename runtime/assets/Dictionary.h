#pragma once

#include <map>
#include <string>

namespace rt {

/// Texts by key, kept on disk as an XML property list.
using Dictionary = std::map<std::string, std::string>;

/// Empty when the file is missing or malformed.
Dictionary readDictionary(const std::string& path);
/// Replaces the file as a whole, or leaves it as it was and gives false.
bool writeDictionary(const std::string& path, const Dictionary& dictionary);

/// One dictionary in the writable folder for whatever is too small to have a file of its own.
namespace preferences {

/// Empty when there is none.
std::string get(const std::string& key);
bool set(const std::string& key, const std::string& value);

} // namespace preferences
} // namespace rt
