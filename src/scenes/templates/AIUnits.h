#pragma once

#include "platform/core/Template.h"

class AIAirForce;
class AIGroundForce;

/// Both leave their clones switched off, and without a skin until they are set up.
Template<AIAirForce> AIAirForceTemplate();
Template<AIGroundForce> AIGroundForceTemplate();
