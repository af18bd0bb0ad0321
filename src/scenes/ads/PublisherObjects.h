#pragma once

/// Creates the publisher bridge, the delayed trigger and the video-ad manager, with stand-ins for the SDKs that answer
/// as the section "publisher" of the configuration says. They outlive scene loads.
void BuildPublisherObjects();
