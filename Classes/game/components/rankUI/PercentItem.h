#pragma once

#include <functional>

/// Something that stands at a fraction of its way, and can tell a follower.
class PercentItem {
public:
    virtual ~PercentItem() = default;

    virtual void setPercent(float value) {
        percent = value;
        if (notify) notify(value);
    }
    virtual void setPercentUnNotify(float value) { percent = value; }
    float getPercent() const { return percent; }

    std::function<void(float)> notify;

private:
    float percent = 0;
};
