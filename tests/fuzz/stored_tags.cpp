// The stored tags. Whatever the record holds, the start-up and every later reading of a tag go on.
#include "GameOnDisk.h"
#include "data/Cipher.h"
#include "net/TarvikAnalytics.h"
#include "platform/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartGameData();
    TarvikAnalytics::AnalyticsDic = {};
    Settings::SetString("TarvikAnalytics", Cipher::Encrypt(TextOf(data, size)));
    // As the start-up does it, once the profile is in. An exception that escapes ends the run as a crash.
    TarvikAnalytics::InitializeOrStartFresh();
    TarvikAnalytics::AddTag("sessions", 1);
    TarvikAnalytics::SetTag("version", 1);
    for (const char* tag : {"tut_finished", "sessions", "rate_us", "rate_us_delay", "gdpr_consent", "CamView"})
        TarvikAnalytics::GetTag(tag, 0);
    Settings::Delete("TarvikAnalytics-Damaged");
    return 0;
}
