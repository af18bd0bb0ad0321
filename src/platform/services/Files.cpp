/*
 * Holds one data folder and one background writer for the whole process. Reads ask the writer for
 * waiting content before they turn to the disk. `Open` must come first, as calls that need the
 * writer throw without it, and `Close` destroys the writer, which first tries to write what still
 * waits.
 */
#include "platform/services/Files.h"

#include <fstream>
#include <sstream>

#include "platform/services/DiskWriter.h"

namespace {

std::filesystem::path folder;
std::unique_ptr<DiskWriter> writer;

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

void Files::Open(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    folder = std::filesystem::absolute(dataFolder);
    writer = std::make_unique<DiskWriter>();
}

void Files::Close() { writer.reset(); }

DiskWriter& Files::Writer() {
    if (!writer) throw std::logic_error("the data folder is not open");
    return *writer;
}

const std::filesystem::path& Files::DataFolder() { return folder; }

bool Files::Exists(const Name& name) { return Writer().Waiting(Path(name)) || IsFile(Path(name)); }

std::optional<std::string> Files::Read(const Name& name) {
    const auto path = Path(name);
    // Must come before the look at the disk: content that has left the writer is already in place
    // there.
    if (auto waiting = Writer().Waiting(path)) return waiting;
    const std::ifstream file(path, std::ios::binary);
    if (!file || !IsFile(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Files::Write(const Name& name, std::string bytes) { Writer().Queue(Path(name), {std::move(bytes)}); }

bool Files::Flush() { return Writer().Flush(); }
