#pragma once

#include "runtime/assets/Dictionary.h"

#include <optional>

/// Preferences, and small files named relative to the writable directory.
class FileDao final {
public:
    class Listener {
    public:
        static constexpr int CannotOpenFile = 6;

        virtual void onError(int code) = 0;

    protected:
        ~Listener() = default;
    };

    /// Not held; may be null.
    void setListener(Listener* value) { listener = value; }

    void savePreferences(const std::string& key, const std::string& value);
    /// Empty when there is none.
    std::string getPreferences(const std::string& key) const;

    void saveCharsAsFile(const std::string& name, const std::string& text, bool append);
    std::optional<std::string> getCharsFromFile(const std::string& name) const;

    /// Scrambled against a casual look, no more. Of several appended texts the first is read.
    void saveCharsAsBinFile(const std::string& name, const std::string& text, bool append);
    std::optional<std::string> getCharsFromBinFile(const std::string& name) const;

    void saveDictAsFile(const std::string& name, const rt::Dictionary& dictionary);
    rt::Dictionary getDictFromFile(const std::string& name) const;

private:
    bool write(const std::string& name, const std::string& bytes, bool append);
    void reportFailure() const;

    Listener* listener = nullptr;
};
