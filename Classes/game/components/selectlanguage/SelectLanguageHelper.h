#pragma once

#include <functional>
#include <string>

/// Knows the current language, and switches everything that depends on it. At first use it applies the stored
/// choice, or else the device's language.
class SelectLanguageHelper final {
public:
    /// The numbers are stored.
    enum class Type { None = 0, English = 1, Spanish = 2, Arabic = 3 };

    static SelectLanguageHelper* getInstance();
    /// Drops the font sheets and the instance, for a restart.
    static void purge();

    /// "enUS", "esES" or "arAR"; empty for any other value.
    static const char* type2CStr(Type type);
    std::string typeConvert(Type type) const { return type2CStr(type); }

    Type getCurrentType() const { return current; }
    bool isCurrentLanguageNeedReverseAlian() const { return current == Type::Arabic; }
    void setLanguage(Type type, const std::function<void()>& done = {});

    void showSelectLanguagePanel();

private:
    SelectLanguageHelper() = default;

    void init();

    static inline SelectLanguageHelper* instance = nullptr;

    Type current = Type::None;
};
