// The words with which a script checks what a mission has paid, and what the server has been told of it.

#include "data/GameClient.h"
#include "drive/Fingers.h"
#include "drive/Verbs.h"
#include "net/PacketManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "support/Frames.h"

namespace {

// A path that matches several widgets is read from the first of them, so "Row@2/Price" is the way
// to name a later one.
const Probe numberProbe("number LABEL: what it shows, without its plus sign and separators", [](const Args& args) {
    const std::vector<Widget*> found = VisibleWidgets(args.Text(0));
    // The cast gives null for a widget that is not a Label, so that case ends in the same error as
    // an absent one.
    const Label* label = found.empty() ? nullptr : dynamic_cast<const Label*>(found.front());
    if (!label) throw std::runtime_error("no such label is visible");
    // "+1,250" comes out as "1250", which a script can compare as a number.
    return ReplaceAll(ReplaceAll(label->Text, ",", ""), "+", "");
});

const Probe storedProbe("stored KEY | ammo INDEX: of the profile that the server holds", [](const Args& args) {
    // The answer is loaded into a client of its own, so the running game's profile stays as it is.
    const auto copy = std::make_shared<GameClient>();
    // Empty means no reply yet, false a reply without a value, true a loaded profile. It is shared
    // with the callback because a reply may still arrive after the wait below has given up and
    // this function has returned.
    const auto answered = std::make_shared<std::optional<bool>>();
    PacketManager::ClientLoad(GameClient::MainId(), copy,
                              [answered](const Reply& reply) { *answered = reply.has_value(); });
    if (!RunUntil([&] { return answered->has_value(); }) || !**answered)
        throw std::runtime_error("the server did not answer");
    if (args.Text(0) == "ammo") return std::to_string(copy->missiles_data.at(args.Int(1)).Ammo);
    return copy->StringColumn(args[0], "");
});

}  // namespace
