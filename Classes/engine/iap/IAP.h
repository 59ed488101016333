#pragma once

#include "engine/app/AppEvent.h"
#include "engine/util/AttributeSet.h"
#include "runtime/core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Purchases, whatever the store. Each request is a numbered `Action` that the back end answers through
/// `call`. One buy runs at a time; it is on disk from its start until its goods are, and `processPurchases`
/// resumes what an earlier run left. Main thread only.
class IAP final : public util::attribute_set {
public:
    enum class Status {
        None = 0,
        Forbidden = 1,
        Loading = 2,
        Done = 3,
        Failed = 4,
        Refused = 5, ///< Another buy is running.
        NotFound = 7
    };
    static bool isFinished(Status status);

    /// "id", "title", "price", "desc", "currency", "priceAmount", "purchased" and, in some stores, "name".
    class Product final : public util::attribute_set {
    public:
        std::string getId() const;
        std::string getName() const;
        bool wasPurchased() const;
        void setPurchased(bool purchased);
    };
    using ProductPtr = std::shared_ptr<Product>;

    /// What is saved of a buy. The attributes are the product's "name" and "price".
    class Purchase final : public util::attribute_set {
    public:
        static std::string Serialize(const std::map<unsigned, Purchase>& purchases);
        static std::map<unsigned, Purchase> Deserialize(const std::string& json);

        bool operator==(const Purchase& other) const;
        bool isStatusEqual(const Purchase& other) const { return status == other.status; }

        unsigned index = 0;
        std::string productId;
        Status status = Status::None;
        /// Whose goods these are: `buyerCallback` when the buy began. A record that names nobody goes to
        /// whoever plays when it is granted.
        std::string buyer;
    };

    /// One request, with the attributes "reason", "invalidIds" and "tranId". `IAP` holds it until it has
    /// finished; whoever reads it after that holds it in a `Ref`.
    class Action final : public rt::Object, public util::attribute_set {
    public:
        enum class Type { ListProducts = 1, Buy = 2 };
        using Callback = std::function<void(Action*)>;

        Action(Type type, Callback callback) : type(type), callback(std::move(callback)) {}

        void setIndex(unsigned number);
        Status getStatus() const { return purchase.status; }
        void setStatus(Status status) { purchase.status = status; }
        bool isPurchasing() const { return getStatus() == Status::Loading; }
        bool isFinished() const { return IAP::isFinished(getStatus()); }
        std::string getFailedReason() const;
        void setFailedReason(const char* reason);

        ProductPtr getProduct(std::size_t position) const;
        ProductPtr getProduct(const std::string& id) const;
        void addProduct(ProductPtr product);
        ProductPtr removeProduct(std::size_t position);
        void onPurchasing(const ProductPtr& product);

        int call();

        Type type;
        Callback callback;
        unsigned index = 0;
        Purchase purchase;
        std::vector<ProductPtr> products;
        bool resumed = false; ///< An earlier run began it.
        bool keepsRecord =
            false; ///< The player may still be owed its goods, so the next run takes it up again.
    };

    /// Fired for a buy that the store reports done, before the buyer's callback.
    class Event final : public AppEvent {
    public:
        Event();
        explicit Event(const Action& action);

        std::string getId() const;
        std::string getName() const;
        std::string getPrice() const;
        std::string getCurrency() const;
        std::string getPriceAmount() const;
        bool isVerified() const;
    };

    /// A store. It answers each request it accepts, on the main thread: it finds the action by its number,
    /// sets the status and passes it to `IAP::call`.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual bool isEnabled() { return false; }
        virtual void listProducts(const std::vector<std::string>& /*ids*/, Action* /*action*/) {}
        /// Buys the action's first product; tells whether that started.
        virtual bool buy(Action* /*action*/) { return false; }
    };

    /// Is told (Loading, action) while a resumed buy runs, of the present player's purchases alone, (Done,
    /// action) when it has finished, however it ended, and (Done, null) after the last. A buy that the store
    /// forbids is left open, and the run goes on. A paid one whose goods the function cannot grant is marked
    /// `keepsRecord`, for a later run.
    using Progress = std::function<void(Status, Action*)>;

    static IAP* instance();
    void setAppId(const std::string& id);

    /// These give the action, or null when it was refused or there is no store. One that has been answered
    /// at once may have finished already: it can be read to the end of the frame. The callback hears of every
    /// answer, and grants the goods before it returns.
    Action* listProducts(const std::vector<std::string>& ids, Action::Callback callback);
    Action* buy(const char* productId, Action::Callback callback);
    Action* buy(Action* action);

    Action* addAction(Action::Type type, Action::Callback callback);
    Action* getAction(unsigned number) const;
    Action* getAction(Action::Type type) const;
    unsigned nextActionSeed();
    /// Reports the action's status. Returns 1 when it finished, -1 while it runs, 0 when there is nobody to
    /// tell.
    int call(Action* action);

    const std::map<std::string, ProductPtr>& getProducts() const { return products; }
    ProductPtr getProduct(const std::string& id) const;
    void setProduct(ProductPtr product);
    bool wasPurchased(const std::string& id) const;
    std::vector<std::string> getPurchasedIds() const;

    void initProcessingPurchases(int seed, const std::string& json);
    void saveProcessingPurchases() const;
    void setProcessingPurchases(const Action* action);
    const std::map<unsigned, Purchase>& getProcessingPurchases() const { return pendingPurchases; }
    const Purchase* getProcessingPurchase(const Action* action) const;
    /// Keeps a purchase that the store reports unasked for the next `processPurchases`. Needs "prodId".
    void onUnhandledPurchased(const std::map<std::string, std::string>& attributes);
    void processPurchases(const Progress& progress);
    /// Whether `processPurchases` has anything of the present player's to take up.
    bool hasPurchasesOfThePlayer() const;
    /// What is owed to one player goes to another from now on, as when a guest, whose save nothing loads
    /// again, signs in.
    void handOverPurchases(const std::string& from, const std::string& to);

    Delegate* delegate = nullptr; ///< Not owned.
    std::function<void(int actionSeed, const std::string& pendingJson)> saveCallback;
    /// Puts the player's data on disk now. The record of a paid purchase is dropped only if that worked.
    std::function<bool()> saveGoodsCallback;
    /// Names the player whose data is loaded now; empty when nobody's is. A buy that the store reports done
    /// while another player's data is loaded leaves its goods with its record, until the buyer's comes back.
    std::function<std::string()> buyerCallback;

private:
    void onListedForBuy(unsigned buyNumber, const Action& list);
    bool isForThePlayer(const Purchase& purchase) const;
    void holdForBuyer(Action& action);
    void retire(Action& action);
    /// Tries until it works, and then drops the records of the unsaved purchases.
    void saveGoods();
    void processNextPurchase(const Progress& progress, unsigned lowestNumber);
    void onResumedPurchase(Action& action, const Progress& progress);

    std::map<std::string, ProductPtr> products;
    std::map<unsigned, rt::Ref<Action>> actions;
    int actionSeed = 0;
    std::map<unsigned, Purchase> pendingPurchases;
    /// Granted, but their goods are not on disk yet. Their records stay, for the next run to grant them.
    std::map<unsigned, Purchase> unsavedPurchases;
    std::optional<Purchase> unhandledPurchase;
};
