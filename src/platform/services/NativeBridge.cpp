/*
 * Routes calls between the game and the device's code through two registries, classes by name and
 * receivers in order of creation. Classes enter on waking and receivers on construction, while a
 * message looks for its receivers only when the mailbox runs it.
 */
#include "platform/services/NativeBridge.h"

#include <map>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Text.h"

namespace {

std::map<std::string, Handle<NativeClass>> classes;
std::vector<Handle<NativeReceiver>> receivers;

}  // namespace

// A later class of the same name takes the earlier one's place.
void NativeClass::OnWake() { classes[name_] = this; }

NativeReceiver::NativeReceiver() {
    std::erase_if(receivers, [](const NativeReceiver* receiver) { return !receiver; });
    receivers.push_back(this);
}

NativeClass& NativeBridge::FindClass(const std::string& name) {
    const auto found = classes.find(name);
    if (found == classes.end() || !found->second) throw std::runtime_error("no class " + name);
    return *found->second;
}

void NativeBridge::Send(std::string objectName, std::string method, std::string argument) {
    Mailbox::Post([=] {
        bool delivered = false;
        // A copy, because a message may create receivers.
        for (NativeReceiver* receiver : std::vector(receivers)) {
            // Each handle is read as its turn comes, so a receiver destroyed by an earlier message
            // is skipped.
            if (!receiver || !receiver->IsActive() || receiver->GetObject().Name != objectName) continue;
            receiver->OnNativeMessage(method, argument);
            delivered = true;
        }
        if (!delivered) Log::Error(Format("No object {0} to receive {1}", objectName, method));
    });
}
