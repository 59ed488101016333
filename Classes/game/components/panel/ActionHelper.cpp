/*
 * Builds the two movement sequences that the frames share, each relative to the resting place
 * passed in and each going slightly below it on the way.
 */
#include "game/components/panel/ActionHelper.h"

#include "engine/util/ActionFactory.h"
#include "runtime/actions/Actions.h"
#include "runtime/scene/Node.h"

namespace act = rt::act;

rt::Action* ActionHelper::getEnterAction(rt::Vec2 rest, const Drop& drop) {
    const rt::Vec2 top = rest + rt::Vec2(0, drop.fallHeight);
    const rt::Vec2 bottom = rest - rt::Vec2(0, drop.overshoot);
    // Placing and scaling take no time and come before the show, so the frame is never seen at its
    // resting place before it falls.
    return act::sequence({
        act::together({act::scaleTo(0, 1), act::place(top)}),
        act::show(),
        ActionCreator::getEaseMoveScale(drop.fallTime, ActionCreator::EaseType::Out, bottom,
                                        drop.landingScale),
        ActionCreator::getEaseMoveScale(drop.settleTime, ActionCreator::EaseType::In, rest, {1, 1}),
    });
}

rt::Action* ActionHelper::getExitAction(rt::Vec2 rest, const FlyOut& flight) {
    return act::sequence({
        act::ease(rt::ease::out(2), act::moveTo(flight.dipTime, rest - rt::Vec2(0, flight.dipDepth))),
        act::ease(rt::ease::in(2), act::moveTo(flight.riseTime, rest + rt::Vec2(0, flight.riseHeight))),
    });
}
