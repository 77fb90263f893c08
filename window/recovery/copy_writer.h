#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "window/recovery/owned_copy.h"
#include "window/recovery/work_snapshot.h"

// Writes the recovery copy on a thread of its own, so that the window never
// waits on the disk, nor on the work's text (10 ms for 200 steps of
// 15 × 15). Only the newest job waits: a write asked for while another is
// under way replaces the one waiting, if any.
class CopyWriter {
public:
    // failed is told, on the writer's thread, why a write failed.
    CopyWriter(OwnedCopy copy, std::function<void(const std::string& reason)> failed);
    // Finishes what is under way and what waits first.
    ~CopyWriter();
    CopyWriter(const CopyWriter&) = delete;
    CopyWriter& operator=(const CopyWriter&) = delete;

    // Keeps snapshot in the copy, or removes the copy when the snapshot has
    // nothing a file does not hold: the work is what its file holds, or a
    // new window's.
    void Write(WorkSnapshot snapshot);
    // Removes the copy.
    void Remove();
    // Until nothing waits and nothing is under way.
    void Wait();

private:
    struct Job {
        // The snapshot to keep; none when the copy goes.
        std::optional<WorkSnapshot> keep;
    };

    void Submit(Job job);
    void Run();
    void Do(const Job& job);

    OwnedCopy copy_;
    std::function<void(const std::string&)> failed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
