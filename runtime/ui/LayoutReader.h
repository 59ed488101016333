#pragma once

#include "runtime/ui/Widget.h"

namespace rt::ui {

/// Builds the widget tree of a layout file (docs/layouts.md) and binds the file's named actions to it. Null,
/// with a logged fault, for a missing or malformed file.
Widget* readLayout(const std::string& file);

/// The same for a text that was read from `file`.
Widget* parseLayout(std::string_view json, const std::string& file);

} // namespace rt::ui
