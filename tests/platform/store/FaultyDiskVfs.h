/*
 * Puts a counting layer between SQLite and its default file system so that tests can imitate a
 * full disk. The constructor registers a modified copy of the real layer as the default. Each
 * opened file is a small wrapper with the real handle behind it in one block, and its method table
 * forwards to that handle. Only Write adds behaviour, using the counter and the flag shared by all
 * files of the layer.
 */
#pragma once

#include <sqlite3.h>

namespace platform::storetest {

// While it exists, SQLite's default file layer: every call goes to the previous default, except
// that writes are counted and can be made to fail as on a full disk. Connections opened
// while it is installed use it; destroy it only after they are closed.
class FaultyDiskVfs {
 public:
  FaultyDiskVfs() : real_(sqlite3_vfs_find(nullptr)) {
    // Copying first keeps the real layer's values for members not replaced below, such as the
    // longest path length.
    vfs_ = *real_;
    // Version 1 keeps SQLite from using the members that later versions added to the structure.
    vfs_.iVersion = 1;
    // SQLite allocates this many bytes per file handle, so it must cover both the wrapper and the
    // real handle behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "prowler-faulty-disk";
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    // The callbacks have to be plain function pointers, so the lambdas capture nothing and find
    // the object through pAppData. They pass on the real layer, not this one, since its functions
    // may rely on its own data.
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
      const sqlite3_vfs* real = Owner(vfs).real_;
      return real->xDelete(const_cast<sqlite3_vfs*>(real), name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
      const sqlite3_vfs* real = Owner(vfs).real_;
      return real->xAccess(const_cast<sqlite3_vfs*>(real), name, flags, result);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
      const sqlite3_vfs* real = Owner(vfs).real_;
      return real->xFullPathname(const_cast<sqlite3_vfs*>(real), name, size, out);
    };
    // The 1 makes this the default, so connections that name no layer use it.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the previous layer again with 1 makes it the default once more.
    sqlite3_vfs_register(real_, 1);
  }
  // SQLite holds the address of vfs_, and pAppData points back to this object, so a copy would
  // refer to the wrong one.
  FaultyDiskVfs(const FaultyDiskVfs&) = delete;
  FaultyDiskVfs& operator=(const FaultyDiskVfs&) = delete;

  // Writes requested since the layer was installed, failed ones included.
  [[nodiscard]] int writes() const noexcept { return writes_; }
  // Takes effect at the next write and can be switched back. Reads, truncation and syncing still
  // go through while the disk counts as full.
  void FillDisk(bool full) noexcept { diskFull_ = full; }

 private:
  // Our file handle, followed in the same block by the real layer's handle.
  struct File {
    // Must stay the first member, because SQLite passes a sqlite3_file pointer that is cast back
    // to File.
    sqlite3_file base;
    FaultyDiskVfs* owner;
    sqlite3_file* real;
  };

  static FaultyDiskVfs& Owner(sqlite3_vfs* vfs) {
    return *static_cast<FaultyDiskVfs*>(vfs->pAppData);
  }
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    FaultyDiskVfs& owner = Owner(vfs);
    auto* wrapper = reinterpret_cast<File*>(file);
    // SQLite closes a file only if its method table is set, so it must be null until the real open
    // has run.
    wrapper->base.pMethods = nullptr;
    wrapper->owner = &owner;
    // Adding 1 moves past one whole File. With 8-byte pointers that is 24 bytes, which the size
    // given in the constructor makes room for.
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    const int result = owner.real_->xOpen(owner.real_, name, wrapper->real, flags, outFlags);
    // This follows the real handle rather than the result code: a failed open may still set its
    // methods, and SQLite then calls xClose, which has to reach the real layer.
    if (wrapper->real->pMethods != nullptr) wrapper->base.pMethods = &kMethods;
    return result;
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FaultyDiskVfs& owner = *reinterpret_cast<File*>(file)->owner;
    // Counted before the check for a full disk, so refused writes are included.
    ++owner.writes_;
    // Returns before the real layer is called, so no part of the data reaches the file.
    if (owner.diskFull_) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
  }

  // Version 2 carries the shared-memory calls that WAL mode needs.
  static constexpr sqlite3_io_methods kMethods = {
      2,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
      },
      &Write,
      [](sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
      },
      [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
      },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
      [](sqlite3_file* f, int* held) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), held);
      },
      [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
      },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
        // This and the next three calls go to the real handle unchanged, so its own method table
        // must be at least version 2 when WAL is used.
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, memory);
      },
      [](sqlite3_file* f, int offset, int count, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, count, flags);
      },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int deleteFlag) {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
      },
      nullptr,
      nullptr,
  };

  sqlite3_vfs* real_;
  // SQLite links this structure into its list of layers, so it must stay in place until it is
  // unregistered.
  sqlite3_vfs vfs_{};
  // Neither this nor the flag is atomic or locked, so the connections and the test should share
  // one thread.
  int writes_ = 0;
  bool diskFull_ = false;
};

}  // namespace platform::storetest
