#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/services/NativeBridge.h"

/// Takes the place of the publisher's SDK on a device that has none. It shows nothing, and answers as it is told to.
class PublisherStandIn : public NativeClass {
public:
    /// What it says about one ad point.
    struct Point {
        std::string State = "0";
        std::string TimeInterval = "30", Act = "0";
        /// The code that it sends back when the point has been requested, such as that of the closed ad.
        std::string Reply;
        float ReplyDelay = 0;
        /// When set, the point reads as off unless this holds.
        std::function<bool()> OnlyWhen;
        /// When set, `Reply` is also sent unasked each time this comes to hold.
        std::function<bool()> OfferWhen;
    };

    PublisherStandIn(std::string className, std::string receiverName)
        : NativeClass(std::move(className)), receiverName_(std::move(receiverName)) {}

    std::string InitAnswer = "801";  ///< empty: it never answers
    std::optional<std::string> CompanyName;
    /// Methods of the receiver that it calls by name once it has answered the init point.
    std::vector<std::string> CallsAfterInit;
    /// Real seconds before it answers the init point or a state query.
    float AnswerDelay = 0;
    /// By id. Any other point is off.
    std::map<std::string, Point> Points;

    std::string CallStatic(const std::string& method, const std::vector<std::string>& arguments) override;

private:
    void OnFrame() override;

    void Initialise();
    void Request(const std::string& id);
    void AnswerQuery(const std::string& id);
    /// The point as it stands now.
    Point Describe(const std::string& id) const;
    void Send(float delay, std::string method, std::string argument);
    Sequence SendLater(float delay, std::string method, std::string argument);

    std::string receiverName_;
    std::map<std::string, bool> offered_;
};
