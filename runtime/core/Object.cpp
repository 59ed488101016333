#include "runtime/core/Object.h"

#include <vector>

namespace rt {
namespace {

std::vector<Object*>& heldForFrame() {
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

/// Far from zero, so that a destructor which holds its own object for a moment does not delete it again.
constexpr int referencesWhileDying = 1 << 20;

} // namespace

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::release() {
    if (--references_ > 0) return;
    references_ = referencesWhileDying;
    if (alive_) *alive_ = false;
    delete this;
}

void Object::holdForFrame() {
    retain();
    heldForFrame().push_back(this);
}

void Object::endFrame() {
    // A destructor may hold further objects.
    while (!heldForFrame().empty())
        for (Object* object : std::exchange(heldForFrame(), {})) object->release();
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(references_ < referencesWhileDying);
    return alive_;
}

} // namespace rt
