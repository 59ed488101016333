/*
 * Eases an action so that half the time already shows three quarters of it.
 */
#include "engine/extensions/MEaseSimpleOut.h"

#include "runtime/actions/Actions.h"

rt::Action* MEaseSimpleOut::create(rt::Action* action, float /*rate*/) {
    return rt::act::ease([](float t) { return t * (2 - t); }, action);
}
