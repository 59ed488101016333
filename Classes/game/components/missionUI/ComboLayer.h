#pragma once

#include "runtime/scene/Node.h"

class Font;

/// The words "Combo x3", which float up and fade.
class ComboLayer final : public rt::Node {
public:
    static ComboLayer* create() { return rt::make<ComboLayer>(); }
    ComboLayer();

    void play(int count);

private:
    rt::Node* container = nullptr;
    rt::Node* title = nullptr;
    Font* countFont = nullptr;
};
