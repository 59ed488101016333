/*
 * Turns the configured "helpPanel" entries into pages and opens a panel that shows them.
 */
#include "game/components/help/Help.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "game/components/help/HelpPanel.h"
#include "game/components/panel/PanelManager.h"

namespace {

std::string textOf(const LuaVal& field) {
    return field.isString() ? field.getString() : "";
}

std::vector<HelpInfo> readPages() {
    const LuaVal& entries = Config::at("helpPanel");
    std::vector<HelpInfo> pages;
    // Lua tables count from 1, so entry 1 becomes `pages[0]`.
    for (int i = 1; i <= entries.length(); ++i) {
        const std::string key = textOf(entries[i]["description"]);
        // An entry without a description skips the lookup and gets an empty text.
        pages.push_back({textOf(entries[i]["iconPath"]), textOf(entries[i]["previewPath"]),
                         key.empty() ? "" : Application::shared()->getLanguage()->getValue(key)});
    }
    return pages;
}

} // namespace

Help* Help::getInstance() {
    static auto* instance = new Help;
    instance->pages = readPages();
    return instance;
}

void Help::showHelpPanel() const {
    HelpPanel* panel = HelpPanel::create();
    if (!panel) return;
    // The panel gets its own copy, so a later `getInstance` can replace `pages` while the panel is
    // open.
    panel->setInfos(pages);
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
}
