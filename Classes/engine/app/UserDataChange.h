#pragma once

#include "engine/app/Application.h"

/// Tells the application, which tells the screens and saves. The player's data also works without one.
inline void reportUserDataChange(UserDataType type) {
    if (Application* application = Application::shared()) application->onUserDataChange(type);
}
