// The messages of the publisher's SDK to the game. Each line is one message: its method, a space, and its argument.
#include "FuzzGame.h"
#include "ads/AdvertisementManager.h"
#include "ads/MaskMgr.h"
#include "ads/VeltaCallSDK.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Object.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/ads/PublisherStandIn.h"
#include "support/Frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame game(false);
    Object& mask = Object::Create("Mask");
    mask.SetActive(false);
    Object::Create("Mask manager").Add<MaskMgr>().mask = mask;
    Object::Create("Trigger").Add<AdvertisementManager>();
    Object::Create("SDK").Add<PublisherStandIn>(VeltaCallSDK::SDK_JAVA_CLASS, VeltaCallSDK::ObjectName);
    Object::Create(VeltaCallSDK::ObjectName).Add<VeltaCallSDK>();
    RunFrames();

    std::string_view input = Bytes(data, size);
    // At most 16 messages are sent for one input, and an empty line counts as one of them, with an
    // empty method name.
    for (int messages = 0; !input.empty() && messages < 16; ++messages) {
        const std::string_view line = input.substr(0, input.find('\n'));
        // The last line may have no newline after it, so the cut is capped at what is left.
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        const size_t space = line.find(' ');
        // A line without a space is all method. It needs its own branch because npos + 1 wraps to
        // 0, which would send the whole line as the argument too. "a b c" gives method a with
        // argument "b c".
        NativeBridge::Send(VeltaCallSDK::ObjectName, std::string(line.substr(0, space)),
                           space == std::string_view::npos ? "" : std::string(line.substr(space + 1)));
        RunFrames();
    }
    RunSeconds(1);
    return 0;
}
