/*
 * Counts free places in one semaphore for the whole process; a `Place` whose constructor throws
 * gives none back.
 */
#include "HashGate.h"

#include <semaphore>

#include "Refusal.h"

namespace {

std::counting_semaphore<HashGate::Width> places(HashGate::Width);

}  // namespace

HashGate::Place::Place() {
    if (!places.try_acquire_for(Patience)) throw Refusal(Status::Busy, "the server is busy; try again later");
}

HashGate::Place::~Place() { places.release(); }
