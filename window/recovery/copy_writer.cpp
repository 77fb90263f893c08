/*
 * Runs one worker thread fed from a single slot guarded by mutex_. Submit overwrites the slot and
 * wakes the worker; Run takes the job out and does it with the lock released; idle_ tells Wait
 * when the slot is empty and no job is running.
 */
#include "window/recovery/copy_writer.h"

#include <exception>
#include <utility>

#include "files/work_file.h"
#include "window/recovery/recovery_text.h"

namespace {

RecoveryFacts FactsOf(const WorkSnapshot& snapshot, const QByteArray& workText) {
    RecoveryFacts facts{std::nullopt, snapshot.exactView};
    if (snapshot.tie.Tied()) facts.file = {snapshot.tie.Path(), snapshot.tie.ChangedSince(workText)};
    return facts;
}

bool NothingToKeep(const RecoveryFacts& facts, const QByteArray& workText, const QByteArray& blankText) {
    // A work tied to a file needs a copy only while it differs from that file. An untied one needs
    // a copy only while its text differs from a new window's blank text.
    return facts.file ? !facts.file->changed : workText == blankText;
}

}  // namespace

CopyWriter::CopyWriter(OwnedCopy copy, std::function<void(const std::string&)> failed)
    : copy_(std::move(copy)), failed_(std::move(failed)), thread_([this] { Run(); }) {}

CopyWriter::~CopyWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CopyWriter::Write(WorkSnapshot snapshot) { Submit({std::move(snapshot)}); }

void CopyWriter::Remove() { Submit({std::nullopt}); }

void CopyWriter::Submit(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
    }
    wake_.notify_one();
}

void CopyWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void CopyWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // Stopping does not end the loop while a job still waits, so the destructor lets that
        // newest job run first.
        if (!waiting_) return;
        const Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        // The lock is released during the job, so a Submit from the window never waits on the
        // disk.
        lock.unlock();
        Do(job);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void CopyWriter::Do(const Job& job) {
    try {
        if (!job.keep) {
            copy_.Remove();
            return;
        }
        const WorkSnapshot& snapshot = *job.keep;
        const QByteArray workText = bazis::WorkFileText(snapshot.WholeWork());
        const RecoveryFacts facts = FactsOf(snapshot, workText);
        if (NothingToKeep(facts, workText, snapshot.blankText)) {
            copy_.Remove();
        } else {
            copy_.Write(RecoveryCopyText(workText, facts));
        }
    } catch (const std::exception& error) {
        // Failures are reported and swallowed, so the worker keeps serving later jobs.
        failed_(error.what());
    }
}
