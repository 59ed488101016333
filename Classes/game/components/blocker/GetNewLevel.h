#pragma once

#include "game/components/panel/FramedPanels.h"

/// What stands behind the last installed level: the offer to download more, and the download's progress.
class GetNewLevel final : public BigBrownActionPanel {
public:
    enum class State {
        NoNewLevels = 0,
        PackageTooOld = 1,
        Available = 2,
        Downloading = 3, ///< The panel cannot be closed.
        Downloaded = 4,
        DownloadFailed = 5,
        SaveFailed = 6
    };

    static GetNewLevel* create() { return rt::create<GetNewLevel>(); }
    bool init();

    State getState() const { return state; }
    /// `from` and `to` are the levels that are being downloaded.
    void setState(State newState, unsigned from = 0, unsigned to = 0);
    void setGetNewLevelCallback(Handler onGetNow);
    /// Without files, the list of them is still being fetched.
    void setProgress(int fileCount, float ratio);
    /// Shows the address in debug mode.
    void onLoadingFile(const std::string& url);

private:
    static rt::Armature* createLoading();
    void showLoading(bool shown);

    State state = State::NoNewLevels;
};
