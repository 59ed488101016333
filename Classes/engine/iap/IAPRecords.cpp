/*
 * Holds the data side of in-app purchases. Products, purchases and events keep text attributes
 * behind named getters, and a purchase adds typed fields that can be written to JSON and read
 * back. An action carries a list of products and one purchase; onPurchasing() copies the product's
 * name and price into that purchase, and an event built from the action reads them from there.
 * Serialize() and Deserialize() have to agree on the key names, since one reads what the other
 * wrote.
 */
#include "engine/iap/IAP.h"

#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"

#include <algorithm>

// Product.

std::string IAP::Product::getId() const {
    return get("id");
}

std::string IAP::Product::getName() const {
    return get("name");
}

// The flag is kept as text, and only an exact "1" counts: "0" or "true" both read as not
// purchased.
bool IAP::Product::wasPurchased() const {
    return get("purchased") == "1";
}

void IAP::Product::setPurchased(bool purchased) {
    set("purchased", purchased ? "1" : "0");
}

// Purchase.

bool IAP::Purchase::operator==(const Purchase& other) const {
    // Status, buyer and attributes are left out, so a purchase still equals its earlier copy after
    // its status has changed.
    return index == other.index && productId == other.productId;
}

std::string IAP::Purchase::Serialize(const std::map<unsigned, Purchase>& purchases) {
    JsonHelper::Document json;
    for (const auto& [number, purchase] : purchases) {
        JsonHelper::Document record;
        record.setValue("index", purchase.index).setValue("prodId", purchase.productId);
        // The enum is stored as its number, so renumbering Status would change the meaning of text
        // that is already saved.
        record.setValue("status", static_cast<int>(purchase.status));
        // Empty attributes and an empty buyer are not written, so Deserialize() must accept
        // records without these keys.
        if (!purchase.attributes.empty()) record.setValue("verifyInfo", purchase.attributes);
        if (!purchase.buyer.empty()) record.setValue("buyer", purchase.buyer);
        json.setValue(std::to_string(number), record);
    }
    return json.toString();
}

std::map<unsigned, IAP::Purchase> IAP::Purchase::Deserialize(const std::string& text) {
    JsonHelper::Document json;
    if (!json.parse(text)) {
        rt::log("IAP.Purchase.Deserialize() json error:%s\n%s", json.getParseError(), text.c_str());
        return {};
    }
    if (!json.view().isObject()) rt::log("IAP.Purchase.Deserialize() json is not an object.");

    std::map<unsigned, Purchase> purchases;
    for (const auto& [number, record] : json.view().members()) {
        Purchase purchase;
        purchase.index = record["index"].asInt();
        purchase.productId = record["prodId"].asString();
        purchase.status = static_cast<Status>(record["status"].asInt());
        for (const auto& [key, value] : record["verifyInfo"].members()) purchase.set(key, value.asString());
        purchase.buyer = record["buyer"].asString();
        // A record without a product id or with Status::None is dropped. A round trip can
        // therefore lose entries: Serialize() writes a purchase whose status is None, but it does
        // not come back.
        if (!purchase.productId.empty() && purchase.status != Status::None)
            purchases[util::toInt(number)] = purchase;
    }
    return purchases;
}

// Action.

void IAP::Action::setIndex(unsigned number) {
    index = purchase.index = number;
}

std::string IAP::Action::getFailedReason() const {
    return get("reason");
}

void IAP::Action::setFailedReason(const char* reason) {
    set("reason", reason ? reason : "");
}

IAP::ProductPtr IAP::Action::getProduct(std::size_t position) const {
    return position < products.size() ? products[position] : nullptr;
}

// With duplicate ids the first product in the list wins; an unknown id gives null.
IAP::ProductPtr IAP::Action::getProduct(const std::string& id) const {
    const auto found = std::ranges::find(products, id, &Product::getId);
    return found == products.end() ? nullptr : *found;
}

void IAP::Action::addProduct(ProductPtr product) {
    // Null is dropped here because the search by id calls getId() on the entries it passes.
    if (product) products.push_back(std::move(product));
}

// The products behind the removed one move down: taking position 1 out of three leaves the former
// third at position 1. A position past the end changes nothing and gives null.
IAP::ProductPtr IAP::Action::removeProduct(std::size_t position) {
    ProductPtr product = getProduct(position);
    if (product) products.erase(products.begin() + static_cast<std::ptrdiff_t>(position));
    return product;
}

// The product must not be null, since its id is read right after it is added.
void IAP::Action::onPurchasing(const ProductPtr& product) {
    addProduct(product);
    purchase.productId = product->getId();
    purchase.index = index;
    purchase.set("name", product->getName()).set("price", product->get("price"));
}

int IAP::Action::call() {
    return IAP::instance()->call(this);
}

// Event.

IAP::Event::Event() : AppEvent(PurchaseCompleted) {}

// Name and price come from the purchase, where onPurchasing() put them. Currency and amount are
// not copied there, so they are taken from the action's first product and stay unset when it has
// none.
IAP::Event::Event(const Action& action) : Event() {
    attr("name", action.purchase.get("name")).attr("price", action.purchase.get("price"));
    attr("prodId", action.purchase.productId).attr("verified", "1");
    if (const ProductPtr product = action.getProduct(0))
        attr("currency", product->get("currency")).attr("priceAmount", product->get("priceAmount"));
}

std::string IAP::Event::getId() const {
    return attr("prodId");
}

std::string IAP::Event::getName() const {
    return attr("name");
}

std::string IAP::Event::getPrice() const {
    return attr("price");
}

std::string IAP::Event::getCurrency() const {
    return attr("currency");
}

std::string IAP::Event::getPriceAmount() const {
    return attr("priceAmount");
}

bool IAP::Event::isVerified() const {
    return attr("verified") == "1";
}
