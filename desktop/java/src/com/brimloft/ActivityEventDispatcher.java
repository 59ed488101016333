package com.brimloft;

import tidewyn.desktop.Journal;

/** On a phone it passes the activity's events to the social provider. A desktop has none to pass. */
public final class ActivityEventDispatcher {
    private ActivityEventDispatcher() {}

    public static void SetSocialDelegateWithName(String name) {
        Journal.CALL.add("SetSocialDelegateWithName", name);
    }
}
