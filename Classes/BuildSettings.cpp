/*
 * Returns two texts fixed at build time as static C strings, once the compiler has checked their
 * lengths; the extra 1 counts the terminating null.
 */
#include "BuildSettings.h"

static_assert(sizeof(TIDEWYN_SCRAMBLE_KEY) == 32 + 1, "TIDEWYN_SCRAMBLE_KEY must have 32 characters");
static_assert(sizeof(TIDEWYN_SERVER_SECRET) == 16 + 1, "TIDEWYN_SERVER_SECRET must have 16 characters");

const char* BuildSettings::scrambleKey() {
    return TIDEWYN_SCRAMBLE_KEY;
}

const char* BuildSettings::serverSecret() {
    return TIDEWYN_SERVER_SECRET;
}
