/*
 * Answers the game's calls from the table of points, either at once as a returned state or later
 * as messages to the named receiver. Calls are told apart by method name and then by id, and
 * delayed answers run as sequences. Apart from any call, each frame checks the offer conditions
 * and sends the replies of those that have just come to hold.
 */
#include "platform/services/ads/PublisherStandIn.h"

#include "platform/services/Json.h"

namespace {

constexpr char InitPoint[] = "800";
constexpr char Notify[] = "SDKCallK7Q";

}  // namespace

std::string PublisherStandIn::CallStatic(const std::string& method, const std::vector<std::string>& arguments) {
    // Throws when there are no arguments, whatever the method.
    const std::string& id = arguments.at(0);
    if (method == "K7qCallIOSBackString") return Describe(id).State;
    if (method == "K7qCallIOS")
        id == InitPoint ? Initialise() : Request(id);
    else if (method == "getAndRe")
        AnswerQuery(id);
    else if (method != "getGameProgress" && method != "getGameProgressQVSDK")
        throw std::runtime_error("no method " + method);
    return "";
}

void PublisherStandIn::OnFrame() {
    for (const auto& [id, point] : Points) {
        if (!point.OfferWhen) continue;
        const bool holds = point.OfferWhen();
        // The exchange stores the present state and yields the previous one, so false, true, true,
        // false, true sends twice. A new id starts as false, so a condition that holds on its
        // first check sends at once.
        if (!std::exchange(offered_[id], holds) && holds) Send(0, Notify, point.Reply);
    }
}

void PublisherStandIn::Initialise() {
    if (CompanyName) Send(AnswerDelay, "GetCompanyName", *CompanyName);
    // Without an init answer the follow-up calls are dropped too, but the company name has already
    // been sent.
    if (InitAnswer.empty()) return;
    Send(AnswerDelay, Notify, InitAnswer);
    for (const std::string& method : CallsAfterInit) Send(AnswerDelay, method, "");
}

void PublisherStandIn::Request(const std::string& id) {
    const Point point = Describe(id);
    if (!point.Reply.empty()) Send(point.ReplyDelay, Notify, point.Reply);
}

void PublisherStandIn::AnswerQuery(const std::string& id) {
    const Point point = Describe(id);
    const Json answer = {{"id", id},
                         {"state", point.State},
                         {"timeInterval", point.TimeInterval},
                         {"totalClickTime", "0"},
                         {"act", point.Act}};
    Send(AnswerDelay, "ThreadGetState", DumpJson(answer));
}

PublisherStandIn::Point PublisherStandIn::Describe(const std::string& id) const {
    const auto found = Points.find(id);
    // An unknown point and one switched off look alike: state "0" and no reply.
    if (found == Points.end() || (found->second.OnlyWhen && !found->second.OnlyWhen())) return {};
    return found->second;
}

void PublisherStandIn::Send(float delay, std::string method, std::string argument) {
    StartSequence(SendLater(delay, std::move(method), std::move(argument)));
}

// The texts are taken by value because the sequence outlives the call that started it.
Sequence PublisherStandIn::SendLater(float delay, std::string method, std::string argument) {
    if (delay > 0) co_await RealSeconds(delay);
    NativeBridge::Send(receiverName_, method, argument);
}
