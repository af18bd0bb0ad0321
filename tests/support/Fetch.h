#pragma once

#include "platform/core/Mailbox.h"
#include "platform/services/Http.h"

/// Sends a request and waits for its outcome, without running a frame.
inline HttpResponse Fetch(HttpRequest request) {
    const auto call = Http::Send(std::move(request));
    Mailbox::WaitForExpected();
    Mailbox::Deliver();
    return call->Response;
}
