#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system that has no locks is no reason to refuse to play.
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw std::runtime_error("another game is already using " + folder.string() +
                             "; close it, or choose another folder with --data-dir");
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}
