/*
 * Steps a coroutine to its next wait, letting the sequence it awaits run to its end before the
 * outer body goes on.
 */
#include "platform/core/Sequence.h"

bool Sequence::Resume(Wait& wait) {
    promise_type& promise = frame_.promise();
    do {
        if (promise.Inner && promise.Inner->Resume(wait)) return true;
        promise.Inner.reset();
        // If the body now awaits another sequence, the loop starts that one at once instead of a
        // frame later.
        frame_.resume();
        if (promise.Error) std::rethrow_exception(promise.Error);
    } while (promise.Inner);
    wait = promise.Waiting;
    return !frame_.done();
}
