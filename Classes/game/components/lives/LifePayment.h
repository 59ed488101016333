#pragma once

namespace rt {
class Node;
}

/// What cash buys for the player's lives. The numbers are those that tracking knows them by.
enum class LifeItem { Refill = 1, Slot = 2 };

/// Takes the cash, reports it and floats it up from the label. Without enough it opens the shop and gives
/// false.
bool payForLifeItem(LifeItem item, int price, const rt::Node* priceLabel);
