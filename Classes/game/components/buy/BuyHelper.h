#pragma once

#include <functional>

// TODO(unbuilt)
class BuyHelper final {
public:
 static BuyHelper* getInstance() { static auto* instance = new BuyHelper; return instance; }
void showBuyCashPanelAutoExit(std::function<void()>) {}
};
