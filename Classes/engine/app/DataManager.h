#pragma once

#include "engine/app/DataManagerBase.h"

/// Adds the reading of the game's data files: levels, the tutorial board, language documents.
class DataManager final : public DataManagerBase {
public:
    /// For `flags`: go by the search paths alone, without a look into the update directory first.
    static constexpr int SkipUpdates = 1;

    /// Both give the empty text when there is no such file.
    static std::string getRealPath(const std::string& name, int flags = 0);
    static std::string loadFile(const std::string& name, int flags = 0);
    /// The text of the scrambled and compressed copy in the script directory, or else of the plain file.
    static std::string loadFileCrypto(const std::string& name);

    /// How many levels the installed content offers.
    static int getAvilibleLevel();
};
