#pragma once

// Codes of the device library's backup, restore and fill notifications, as the signal
// hub hands them to the erase flows (the first argument of signalBackupDevData,
// signalRestoreDevData and signalFillDataSignal), and the error a stopped backup ends with.
namespace EraseNotify {
enum Code : int {
    FillDone = 12,
    FillProgress = 14,
    BackupDone = 20,
    RestoreRestarts = 22,
    RestoreFailed = 23,
    BackupFailed = 24,
    BackupProgress = 66,
    RestoreProgress = 68,
};
constexpr int kBackupStopped = 1003;
} // namespace EraseNotify
