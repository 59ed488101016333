#pragma once

/// What a host calls, on its rendering thread, besides `JNI_OnLoad` and the director's frames and input.
/// Before the first call it tells `rt::Files` where the assets and the writable folder are.
namespace tidewyn {

/// A GL surface of this many pixels exists. The first call launches the game; a later one means that the
/// context was lost, and restores what lived in it.
void nativeInit(int width, int height);

void enterBackground();
void enterForeground();

/// Ends the game in order, with the player's data saved.
void shutDown();

} // namespace tidewyn
