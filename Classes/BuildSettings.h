#pragma once

/// The secrets that are chosen when the game is built. The content packer is given the same ones.
namespace BuildSettings {

/// The 32 characters that scramble saves, scripts and data files.
const char* scrambleKey();
/// The 16 characters shared with the game server.
const char* serverSecret();

} // namespace BuildSettings
