#pragma once

#include <functional>

enum class eFileOperation { Open, Read, Write, Sync, Close, Rename, SyncFolder, CreateFolder };

/// Asked before each system call of Platform/Files.h; answering true makes that call fail with an I/O error. It is
/// asked on the thread of the call, on several threads at once.
using eFileFaultHook = std::function<bool(eFileOperation)>;

/// For tests; an empty hook switches faults off. Returns once no call of the old hook is under way.
void setFileFaultHook(eFileFaultHook hook);

/// Whether the operation is to fail; sets errno when it is.
bool injectFileFault(eFileOperation operation);
