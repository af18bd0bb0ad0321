#pragma once

#include <filesystem>

/// Claims a data folder for as long as it lives. Two games on one folder would each save their own copy of the
/// profile over the other's. The system drops the claim when the process ends, however it ends.
class FolderLock {
public:
    /// Creates the folder. Throws when it is claimed already.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};
