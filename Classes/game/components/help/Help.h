#pragma once

#include <string>
#include <vector>

/// One page of the guide. The pictures are sprite frames; the description is in the current language.
struct HelpInfo {
    std::string iconPath;
    std::string previewPath;
    std::string description;
};

/// The guide to the game, whose pages the configuration lists as "helpPanel".
class Help final {
public:
    /// Reads the pages anew, since the language may have changed.
    static Help* getInstance();

    void showHelpPanel() const;

private:
    Help() = default;

    std::vector<HelpInfo> pages;
};
